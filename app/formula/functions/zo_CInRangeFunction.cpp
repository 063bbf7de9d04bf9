// The inRange function.
#include "zo_CInRangeFunction.h"

#include "zo_USimpleFunctions.h"

// Returns whatever ScanNumbers left in result when it fails, and otherwise tests the half-open
// interval: for 1 to 5, 1 passes and 5 fails.
zo_CAttributeValue zo_CInRangeFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double numbers[3] = {0.0, 0.0, 0.0};
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, numbers, result))
        return result;
    return zo_UFunctionLibrary::MakeBoolean(numbers[1] <= numbers[0] && numbers[0] < numbers[2]);
}
