// zan_CFileTypeGroup: one kind of file that an open dialog offers and a chosen file is tested against.
#include "zan_CFileTypeGroup.h"

#include "zan_CFileSpec.h"

#include <string_view>

namespace {

// Decides whether a file belongs to a kind, first by its type code and, failing that, by looking
// for its extension in a list of patterns separated by semicolons. Both lists stay as plain text
// and are scanned anew on each call. Letter case is ignored for ASCII letters only.
char PrivLower(char iChar) {
    return (iChar >= 'A' && iChar <= 'Z') ? static_cast<char>(iChar - 'A' + 'a') : iChar;
}

// Does no bounds check: the caller must ensure that the part fits into the text from the given
// position, as the loop in MatchesExtension does.
bool PrivEqualNoCaseAt(std::string_view iText, std::size_t iAt, std::string_view iPart) {
    for (std::size_t i = 0; i < iPart.size(); ++i) {
        if (PrivLower(iText[iAt + i]) != PrivLower(iPart[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

zan_CFileTypeGroup::zan_CFileTypeGroup(const zan_CString& iName, const zan_CString& iPatterns,
                                       const zan_CString& iTypeCodes)
    : mName(iName), mPatterns(iPatterns), mTypeCodes(iTypeCodes) {}

zan_CFileTypeGroup::~zan_CFileTypeGroup() = default;

bool zan_CFileTypeGroup::Matches(const zan_CFileSpec& iSpec) const {
    // File specs report type 0, so this succeeds only for a group holding a zero code; other
    // groups are decided by the extension.
    if (HasType(iSpec.GetFileType())) {
        return true;
    }
    zan_CString extension;
    iSpec.GetExtension(extension);
    return MatchesExtension(extension);
}

bool zan_CFileTypeGroup::HasType(std::uint32_t iCode) const {
    const std::string_view codes = mTypeCodes.View();
    // Codes are packed four bytes each, the first byte highest: "TEXT" becomes 0x54455854. A zero
    // code matches any type, and leftover bytes at the end are ignored.
    for (std::size_t at = 0; at + 4 <= codes.size(); at += 4) {
        std::uint32_t code = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            code = (code << 8) | static_cast<unsigned char>(codes[at + i]);
        }
        if (code == iCode || code == 0) {
            return true;
        }
    }
    return false;
}

bool zan_CFileTypeGroup::MatchesExtension(const zan_CString& iExtension) const {
    const std::string_view patterns = mPatterns.View();
    const std::string_view extension = iExtension.View();
    // An empty extension must be refused here, since it would otherwise match at the first
    // separator or at the end of the list.
    if (patterns.empty() || extension.empty() || extension.size() > patterns.size()) {
        return false;
    }
    for (std::size_t at = 0; at + extension.size() <= patterns.size(); ++at) {
        if (PrivEqualNoCaseAt(patterns, at, extension)) {
            const std::size_t end = at + extension.size();
            // A match must reach the end of its pattern: in "*.jpeg;*.png" the extension ".jpe" is
            // found at 1 but is followed by "g", so it is refused.
            if (end == patterns.size() || patterns[end] == ';') {
                return true;
            }
        }
    }
    return false;
}

void zan_CFileTypeGroup::GetDefaultExtension(zan_CString& oExtension) const {
    const std::string_view patterns = mPatterns.View();
    const std::size_t dot = patterns.find('.');
    if (dot == std::string_view::npos) {
        return;
    }
    std::size_t end = patterns.find_first_of("; ", dot + 1);
    if (end == std::string_view::npos) {
        end = patterns.size();
    }
    // "*.jpg;*.png" yields "jpg", without the dot. When nothing follows the dot, the caller's
    // string keeps its value, as it does when there is no dot.
    if (end > dot + 1) {
        oExtension = zan_CString(patterns.substr(dot + 1, end - dot - 1));
    }
}
