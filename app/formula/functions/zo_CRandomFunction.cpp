// The random function.
#include "zo_CRandomFunction.h"

#include "app/formula/evaluation/zo_MRandomSource.h"
#include "zo_USimpleFunctions.h"

// Reads the arguments as numbers, turns them into bounds and scales one uniform draw onto them.
zo_CAttributeValue zo_CRandomFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double numbers[2] = {0.0, 0.0};
    // When the scan refuses the arguments, result holds what to return and no random number is
    // drawn.
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, numbers, result))
        return result;
    double low = 0.0;
    double high = 1.0;
    zo_USimpleFunctions::GetRandomBounds(numbers, iCount, low, high);
    const double u = zo_GetRandomSource().NextUniformDouble();
    // With bounds 2 and 6, a draw of 0.25 gives 2 + 0.25 * 4 = 3.
    return zo_UFunctionLibrary::MakeNumber(low + u * (high - low));
}
