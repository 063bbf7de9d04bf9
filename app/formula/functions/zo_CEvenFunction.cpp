// The even function.
#include "zo_CEvenFunction.h"

#include "zo_USimpleFunctions.h"

#include "app/data/zo_ErrorValues.h"

#include <cmath>

// Tests the remainder by 2 of a whole number: -4 leaves -0.0, which equals 0, and is even, while
// -3 leaves -1 and is not. A failed number scan returns its own result.
zo_CAttributeValue zo_CEvenFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double x = 0.0;
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, &x, result))
        return result;
    if (x != std::trunc(x))
        return zo_UFunctionLibrary::MakeNumber(zo_DomainErrorValue());
    return zo_UFunctionLibrary::MakeBoolean(std::fmod(x, 2.0) == 0);
}
