// The round function.
#include "zo_CRoundFunction.h"

#include "zo_USimpleFunctions.h"

#include <cmath>

// Scales x by a power of ten, rounds it to a whole number and scales it back.
zo_CAttributeValue zo_CRoundFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double numbers[2] = {0.0, 0.0};
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, numbers, result))
        return result;
    const double digits = iCount > 1 ? std::trunc(numbers[1]) : 0.0;
    // nearbyint follows the current rounding mode, by default to nearest with ties to even, so 2.5
    // gives 2.
    if (digits == 0)
        return zo_UFunctionLibrary::MakeNumber(std::nearbyint(numbers[0]));
    // Negative digits round to the left of the point: 1234 with digits -2 becomes 12.34, rounds to
    // 12 and gives 1200.
    const double scale = std::pow(10.0, digits);
    return zo_UFunctionLibrary::MakeNumber(std::nearbyint(numbers[0] * scale) / scale);
}
