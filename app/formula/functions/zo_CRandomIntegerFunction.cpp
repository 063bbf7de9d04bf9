// The randomInteger function.
#include "zo_CRandomIntegerFunction.h"

#include "app/formula/evaluation/zo_MRandomSource.h"
#include "zo_USimpleFunctions.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Rounds the bounds inward to whole numbers and maps one uniform draw onto the whole numbers
// between them.
zo_CAttributeValue zo_CRandomIntegerFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double numbers[2] = {0.0, 0.0};
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, numbers, result))
        return result;
    double low = 0.0;
    double high = 1.0;
    zo_USimpleFunctions::GetRandomBounds(numbers, iCount, low, high);
    // Exchanged before rounding, as ceil must act on the smaller bound and floor on the larger.
    if (low > high)
        std::swap(low, high);
    const double lowest = std::ceil(low);
    // One past the largest whole number allowed: bounds 1.2 and 4.7 give lowest 2 and end 5, so 2,
    // 3 and 4 share the range equally.
    const double end = std::floor(high) + 1;
    // Bounds 1.2 and 1.8 give lowest 2 and end 2, so nothing is drawn.
    if (lowest >= end)
        return zo_UFunctionLibrary::MakeNumber(lowest);
    const double u = zo_GetRandomSource().NextUniformDouble();
    // Rounding in the product must not reach the excluded end.
    const double drawn = std::floor(lowest + u * (end - lowest));
    return zo_UFunctionLibrary::MakeNumber(std::min(drawn, end - 1));
}
