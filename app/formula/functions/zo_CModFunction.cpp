// The modulo function.
#include "zo_CModFunction.h"

#include "zo_USimpleFunctions.h"

#include "app/data/zo_ErrorValues.h"

#include <cmath>

// Returns early when the arguments fail to scan. floor rounds towards minus infinity, not towards
// zero: modulo(-7, 3) is -7 - (-3) × 3 = 2.
zo_CAttributeValue zo_CModFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double numbers[2] = {0.0, 0.0};
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, numbers, result))
        return result;
    const double a = numbers[0];
    const double b = numbers[1];
    if (b == 0)
        return zo_UFunctionLibrary::MakeNumber(zo_DomainErrorValue());
    return zo_UFunctionLibrary::MakeNumber(a - std::floor(a / b) * b);
}
