// The isNumber function.
#include "zo_CIsNumberFunction.h"

#include "zo_USimpleFunctions.h"

// Answers with the success of GetNumber; the number it reads into x is dropped.
zo_CAttributeValue zo_CIsNumberFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    (void)iCount;
    double x = 0.0;
    return zo_UFunctionLibrary::MakeBoolean(zo_UFunctionLibrary::GetNumber(iArguments[0], x));
}
