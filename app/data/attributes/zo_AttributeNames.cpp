// Rules for attribute names and the test for internal attributes.
#include "zo_AttributeNames.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"

#include <string_view>

// Filters attribute names down to ASCII letters, digits and underscores, and counts attributes
// whose flags mark them as internal. The character tests compare ranges directly, so the locale
// has no influence.
bool zo_IsNameStartChar(char iChar) {
    return (iChar >= 'A' && iChar <= 'Z') || (iChar >= 'a' && iChar <= 'z') || iChar == '_';
}

bool zo_IsNameChar(char iChar) {
    return zo_IsNameStartChar(iChar) || (iChar >= '0' && iChar <= '9');
}

// For example, "2nd Name!" becomes "ndName": the digit is dropped while the output is empty, then
// the space and the exclamation mark.
bool zo_SanitizeAttributeName(zan_CString& ioName) {
    char output[zo_kMaxAttributeNameLength];
    std::int32_t length = 0;
    const std::string_view name = ioName.View();
    for (std::size_t i = 0; i < name.size() && length < zo_kMaxAttributeNameLength; ++i) {
        const char c = name[i];
        if (zo_IsNameChar(c) && (length > 0 || zo_IsNameStartChar(c)))
            output[length++] = c;
    }
    // Equal lengths mean that nothing was dropped, so the string is left as it is.
    if (static_cast<std::size_t>(length) < name.size())
        ioName = zan_CString(std::string_view(output, static_cast<std::size_t>(length)));
    return length > 0;
}

bool zo_IsFlaggedAttributeRef(const zo_CAttributeReference& iReference) {
    return iReference.IsResolved() && (iReference.GetAttribute()->GetFlags() &
                                       (zo_CAttribute::kAttrNotData | zo_CAttribute::kAttrNotInTable));
}

// A null list counts as 0. The const_cast just satisfies the reference's constructor.
int32_t zo_CountFlaggedAttributes(const zo_CAttributeList* iList) {
    int32_t count = 0;
    for (int32_t i = 0; iList && i < iList->GetCount(); ++i)
        if (zo_IsFlaggedAttributeRef(
                zo_CAttributeReference(const_cast<zo_CAttributeList*>(iList), iList->GetAt(i))))
            ++count;
    return count;
}
