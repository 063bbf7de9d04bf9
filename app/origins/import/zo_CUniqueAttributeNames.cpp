// zo_CUniqueAttributeNames: the names an import has given its attributes, for making new ones unique.
#include "zo_CUniqueAttributeNames.h"

#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/attributes/zo_CWellKnownNames.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr auto kMaxNameLength = static_cast<std::size_t>(zo_kMaxAttributeNameLength);

} // namespace

std::string zo_CUniqueAttributeNames::PrivKey(const zan_CString& iName) {
    std::string key(iName.View());
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return key;
}

bool zo_CUniqueAttributeNames::PrivIsTaken(const std::string& iKey) const {
    // Every case of a collection carries the hidden appearance attribute "Display": a column of that name
    // took its place, and its values were shown nowhere.
    static const std::string display = PrivKey(zo_CWellKnownNames::GetDisplay());
    return iKey == display || mNames.count(iKey) != 0;
}

void zo_CUniqueAttributeNames::AddNumbered(const char* iPrefix, int32_t iCount) {
    PrivEnterNumbered();
    mNumberedPrefix = iPrefix;
    mNumberedCount = std::max(iCount, 0);
}

void zo_CUniqueAttributeNames::PrivEnterNumbered() {
    const int32_t count = mNumberedCount;
    if (count == 0)
        return;
    mNumberedCount = 0;
    mNames.reserve(mNames.size() + static_cast<std::size_t>(count));
    // The keys as PrivKey makes them: the prefix's letters lower-cased, then the number.
    std::string key = PrivKey(zan_CString(mNumberedPrefix));
    const std::size_t prefix = key.size();
    char digits[16];
    for (int32_t i = 1; i <= count; ++i) {
        const auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
        key.resize(prefix);
        key.append(digits, end);
        mNames.insert(key);
    }
}

bool zo_CUniqueAttributeNames::MakeValidName(zan_CString& ioName) {
    PrivEnterNumbered();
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
    const std::string key = PrivKey(ioName);
    if (!PrivIsTaken(key))
        return true;
    // Underscores while the name stays within the length of names, then a number after one underscore.
    const std::string base(ioName.View());
    std::size_t& next = mNextSuffix[key];
    next = std::max<std::size_t>(next, 1);
    for (;;) {
        std::string candidate;
        if (base.size() + next <= kMaxNameLength) {
            candidate = base + std::string(next, '_');
        } else {
            const std::string number = std::to_string(next);
            candidate = base.substr(0, kMaxNameLength - 1 - number.size()) + "_" + number;
        }
        ++next;
        if (!PrivIsTaken(PrivKey(zan_CString(candidate)))) {
            ioName = zan_CString(candidate);
            return true;
        }
    }
}

bool zo_CUniqueAttributeNames::MakeValidRename(const zan_CString& iOld, zan_CString& ioName) {
    PrivEnterNumbered();
    const std::string old = PrivKey(iOld);
    const bool held = mNames.erase(old) > 0;
    const bool valid = MakeValidName(ioName);
    if (held)
        mNames.insert(old);
    return valid;
}
