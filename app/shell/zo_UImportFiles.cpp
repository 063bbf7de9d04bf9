// zo_UImportFiles: the file names the importer takes and the locations of internet shortcut files.
#include "zo_UImportFiles.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_UTextUtilities.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CFile.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "platform/zan_CUrl.h"

#include <string>
#include <string_view>

namespace {

// 1 << 20 is 1,048,576 bytes. It is both the size of the buffer and the limit of the read, and it
// must fit a 32-bit signed count because it is cast to one for the read.
constexpr std::size_t kMaxShortcutBytes = 1 << 20;
// The length test refuses values of 2048 - 1 = 2,047 characters or more, so the longest location
// accepted has 2,046.
constexpr std::size_t kUrlBufferSize = 2048;

// Compares the last characters of the name with the ending. The size test comes first because the
// subtraction is unsigned and would wrap for a name shorter than the ending. "DATA.CSV" with
// ".csv" compares from 8 - 4 = 4, which is ".CSV", and matches; "a.html" does not match ".htm",
// since its last four characters are "html".
bool PrivHasEnding(const zan_CFileSpec& iFile, std::string_view iEnding) {
    zan_CString name;
    iFile.GetName(name);
    const std::string_view text = name.View();
    return text.size() >= iEnding.size() &&
           zan_EqualNoCase(zan_CString(std::string(text.substr(text.size() - iEnding.size()))),
                           zan_CString(std::string(iEnding)));
}

// The result is a view into the caller's text, so it lives only as long as that text. A carriage
// return is dropped only at the end, where a line that ended in CR LF leaves one after the split
// at the line feed.
std::string_view PrivTrim(std::string_view iText) {
    while (!iText.empty() && (iText.front() == ' ' || iText.front() == '\t'))
        iText.remove_prefix(1);
    while (!iText.empty() && (iText.back() == ' ' || iText.back() == '\t' || iText.back() == '\r'))
        iText.remove_suffix(1);
    return iText;
}

bool PrivEqualNoCase(std::string_view iA, std::string_view iB) {
    return zan_EqualNoCase(zan_CString(std::string(iA)), zan_CString(std::string(iB)));
}

/// The value of the key in the section of an INI text; empty when there is none.
std::string PrivIniValue(std::string_view iText, std::string_view iSection, std::string_view iKey) {
    // Starts as false so that keys above the first section header are ignored.
    bool inSection = false;
    std::size_t start = 0;
    while (start < iText.size()) {
        std::size_t end = iText.find('\n', start);
        // A last line without a line feed runs to the end of the text; start then becomes size + 1
        // and the loop ends.
        if (end == std::string_view::npos)
            end = iText.size();
        const std::string_view line = PrivTrim(iText.substr(start, end - start));
        start = end + 1;
        if (line.starts_with('[')) {
            const std::size_t close = line.find(']');
            // A header without a closing bracket matches no section, and it still ends the section
            // before it.
            inSection = close != std::string_view::npos &&
                        PrivEqualNoCase(PrivTrim(line.substr(1, close - 1)), iSection);
            continue;
        }
        // Only the first equals sign divides the line, so "URL=a?x=1" gives the key "URL" and the
        // value "a?x=1".
        const std::size_t equals = line.find('=');
        // The first matching key wins, even with an empty value, which the caller cannot tell from
        // a missing key.
        if (inSection && equals != std::string_view::npos &&
            PrivEqualNoCase(PrivTrim(line.substr(0, equals)), iKey))
            return std::string(PrivTrim(line.substr(equals + 1)));
    }
    return {};
}

} // namespace

bool zo_IsImportFileName(const zan_CFileSpec& iFile) {
    return PrivHasEnding(iFile, ".txt") || PrivHasEnding(iFile, ".htm") || PrivHasEnding(iFile, ".html") ||
           PrivHasEnding(iFile, ".dat") || PrivHasEnding(iFile, ".csv") || PrivHasEnding(iFile, ".tsv");
}

bool zo_IsUrlFileName(const zan_CFileSpec& iFile) {
    return PrivHasEnding(iFile, ".url");
}

bool zo_ReadUrlFromShortcutFile(const zan_CFileSpec& iFile, zan_CUrl& oUrl, zan_CString* oMessage) {
    if (oMessage != nullptr)
        oMessage->Clear();
    if (!zo_IsUrlFileName(iFile))
        return false;
    // A file that cannot be read (missing, a FIFO, a device) holds no location.
    std::string text;
    try {
        zan_CFile file(iFile, zan_CFile::kAccessRead, 1, false);
        text.resize(kMaxShortcutBytes);
        // Shrinks the buffer to the bytes really read; otherwise the zero bytes of the resize
        // would be searched as text.
        text.resize(static_cast<std::size_t>(
            file.ReadAvailable(text.data(), static_cast<std::int32_t>(kMaxShortcutBytes))));
    } catch (const zan_XPlatformError&) {
        text.clear();
    }
    const std::string value = PrivIniValue(text, "InternetShortcut", "URL");
    zan_CString name;
    iFile.GetName(name);
    // On this and the next failure oUrl is left as the caller passed it.
    if (value.size() >= kUrlBufferSize - 1) {
        if (oMessage != nullptr)
            *oMessage = zan_CString("The URL contained in " + name.ToStdString() + " is too long");
        return false;
    }
    if (value.empty()) {
        if (oMessage != nullptr)
            *oMessage = zan_CString("No URL found in " + name.ToStdString());
        return false;
    }
    oUrl.SetText(zan_CString(value));
    return true;
}
