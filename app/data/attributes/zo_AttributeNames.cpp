// Rules for attribute names and the test for internal attributes.
#include "zo_AttributeNames.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"

bool zo_IsNameStartChar(char iChar) {
    return (iChar >= 'A' && iChar <= 'Z') || (iChar >= 'a' && iChar <= 'z') || iChar == '_';
}

bool zo_IsNameChar(char iChar) {
    return zo_IsNameStartChar(iChar) || (iChar >= '0' && iChar <= '9');
}

bool zo_SanitizeAttributeName(zan_CString& ioName) {
    zan_CString output;
    const int32_t n = ioName.GetLength();
    for (int32_t i = 0; i < n && output.GetLength() < 63; ++i) {
        const char c = *ioName.CharAt(i);
        if (zo_IsNameChar(c) && (!output.IsEmpty() || zo_IsNameStartChar(c)))
            output.Append(c);
    }
    if (output.GetLength() < n)
        ioName = output;
    return !output.IsEmpty();
}

bool zo_IsFlaggedAttributeRef(const zo_CAttributeReference& iReference) {
    return iReference.IsResolved() && (iReference.GetAttribute()->GetFlags() &
                                       (zo_CAttribute::kAttrNotData | zo_CAttribute::kAttrNotInTable));
}

int32_t zo_CountFlaggedAttributes(const zo_CAttributeList* iList) {
    int32_t count = 0;
    for (int32_t i = 0; iList && i < iList->GetCount(); ++i)
        if (zo_IsFlaggedAttributeRef(
                zo_CAttributeReference(const_cast<zo_CAttributeList*>(iList), iList->GetAt(i))))
            ++count;
    return count;
}
