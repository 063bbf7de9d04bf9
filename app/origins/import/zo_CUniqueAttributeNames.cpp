// zo_CUniqueAttributeNames: the names an import has given its attributes, for making new ones unique.
#include "zo_CUniqueAttributeNames.h"

#include "app/data/zo_AttributeNames.h"

std::string zo_CUniqueAttributeNames::PrivKey(const zan_CString& iName) {
    std::string key(iName.View());
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return key;
}

bool zo_CUniqueAttributeNames::MakeValidName(zan_CString& ioName) const {
    if (ioName.IsEmpty())
        return false;
    const char first = *ioName.CStr();
    if (first >= '0' && first <= '9') {
        zan_CString prefixed("_");
        prefixed.Append(ioName);
        ioName = prefixed;
    }
    if (!zo_SanitizeAttributeName(ioName))
        return false;
    std::string key = PrivKey(ioName);
    while (mNames.count(key) != 0) {
        ioName.Append('_');
        key.push_back('_');
    }
    return true;
}
