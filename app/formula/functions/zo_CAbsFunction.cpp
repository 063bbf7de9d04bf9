// The abs function.
#include "zo_CAbsFunction.h"

#include "zo_USimpleFunctions.h"
#include "app/formula/evaluation/zo_UValue.h"

// Copies the one argument and lets zo_UValue::Abs change the copy in place, as the arguments are
// const.
zo_CAttributeValue zo_CAbsFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    (void)iCount;
    zo_CAttributeValue result = iArguments[0];
    zo_UValue::Abs(result);
    return result;
}
