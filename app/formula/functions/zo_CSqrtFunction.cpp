// The sqrt function.
#include "zo_CSqrtFunction.h"

#include "zo_USimpleFunctions.h"
#include "app/formula/evaluation/zo_UValue.h"

// Works on a copy of the argument, which SquareRoot changes in place, so the caller's value stays
// as it was.
zo_CAttributeValue zo_CSqrtFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    (void)iCount;
    zo_CAttributeValue result = iArguments[0];
    zo_UValue::SquareRoot(result);
    return result;
}
