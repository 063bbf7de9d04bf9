// Base of the text functions.
#include "zo_CStringFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ValueText.h"

// Tests for missing and error values first, so that neither reaches the formatter and puts text of
// its own into a result.
void zo_CStringFunction::GetArgumentText(const zo_CAttributeValue& iValue, zan_CString& oText) {
    if (zo_UFunctionLibrary::IsMissingOrError(iValue)) {
        oText = zan_CString();
        return;
    }
    zo_ValueToTextDefault(iValue, oText);
}
