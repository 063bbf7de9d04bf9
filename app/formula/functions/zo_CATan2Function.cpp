// The atan2 function.
#include "zo_CATan2Function.h"

#include "zo_USimpleFunctions.h"

#include <cmath>

// Scans both arguments into doubles and hands the second to std::atan2 as y, the first as x:
// atan2(1, 0) gives 0.
zo_CAttributeValue zo_CATan2Function::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double numbers[2] = {0.0, 0.0};
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, numbers, result))
        return result;
    return zo_UFunctionLibrary::MakeNumber(std::atan2(numbers[1], numbers[0]));
}
