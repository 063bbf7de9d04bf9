// The concat function.
#include "zo_CConcatFunction.h"

#include "zo_UFunctionLibrary.h"

#include <string>

// Appends each argument's text to one string by its explicit length, then sets the joined text as
// the result; with no arguments the loop is skipped and that text is empty.
zo_CAttributeValue zo_CConcatFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    std::string joined;
    zan_CString part;
    for (int32_t i = 0; i < iCount; ++i) {
        GetArgumentText(iArguments[i], part);
        joined.append(part.CStr(), static_cast<size_t>(part.GetLength()));
    }
    zo_CAttributeValue result;
    result.SetText(zan_CString(joined));
    return result;
}
