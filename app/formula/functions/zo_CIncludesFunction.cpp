// The includes function.
#include "zo_CIncludesFunction.h"

#include "zo_UFunctionLibrary.h"

#include "framework/core/zan_UTextUtilities.h"

// Compares the texts of both arguments, not their values; the empty part is decided first, so that
// answer does not depend on zan_ContainsTextNoCase.
zo_CAttributeValue zo_CIncludesFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    (void)iCount;
    zan_CString text;
    zan_CString part;
    GetArgumentText(iArguments[0], text);
    GetArgumentText(iArguments[1], part);
    return zo_UFunctionLibrary::MakeBoolean(part.IsEmpty() || zan_ContainsTextNoCase(text, part));
}
