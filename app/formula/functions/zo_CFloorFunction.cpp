// The floor function.
#include "zo_CFloorFunction.h"

#include "zo_USimpleFunctions.h"

#include <cmath>

// Rounds toward minus infinity, so 2.7 gives 2 and -2.3 gives -3; when the number scan fails, its
// result is passed on.
zo_CAttributeValue zo_CFloorFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double x = 0.0;
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, &x, result))
        return result;
    return zo_UFunctionLibrary::MakeNumber(std::floor(x));
}
