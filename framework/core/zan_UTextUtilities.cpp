// Text utilities over zan_CString: ASCII-only no-case comparison and search, trimming and cleaning.
#include "zan_UTextUtilities.h"

#include <algorithm>
#include <cstring>

namespace {

// Byte-wise text helpers built on three small character tests, so no result depends on the process
// locale. Comparisons and searches work on views or pointers into the strings and allocate
// nothing. The editing functions change their argument only when the text would differ: most look
// for a first offending byte or compare the ends beforehand, while line-end normalizing builds the
// whole result and then compares it. New text is built in a separate string and moved in, because
// the view being read points into the original.
constexpr char PrivLower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
// Bytes 128 to 255 fail whichever way plain char is signed: as negative values they miss the lower
// bound, as positive ones the upper.
constexpr bool PrivIsPrinting(char c) noexcept {
    return c >= 32 && c <= 126;
}
// Unlike std::isspace, this takes negative char values and ignores the locale.
constexpr bool PrivIsSpace(char c) noexcept {
    return c == ' ' || (c >= 9 && c <= 13);
}

/// Rebuilds the string from the bytes that iKeep accepts, without copying when every byte stays.
template <typename KeepFunc> void PrivFilter(zan_CString& ioString, KeepFunc iKeep) {
    // The view points into ioString, so ioString must stay unchanged until the result is complete.
    const std::string_view text = ioString.View();
    const auto first = std::find_if_not(text.begin(), text.end(), iKeep);
    if (first == text.end()) {
        return;
    }
    zan_CString result;
    result.Reserve(ioString.GetLength());
    // The accepted prefix is copied in one piece. The loop then starts at the rejected byte
    // itself, which iKeep turns down again: with "ab", a control byte and "c", "ab" is copied, the
    // control byte skipped and "c" appended.
    result.AppendBytes(text.data(), static_cast<std::int32_t>(first - text.begin()));
    for (auto it = first; it != text.end(); ++it) {
        if (iKeep(*it)) {
            result.Append(*it);
        }
    }
    ioString = std::move(result);
}

} // namespace

[[gnu::hot]] bool zan_EqualNoCase(const zan_CString& a, const zan_CString& b) noexcept {
    const std::string_view x = a.View();
    const std::string_view y = b.View();
    // The size test must come first: std::equal with three iterators reads as many bytes from y as
    // x has.
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(),
                                              [](char p, char q) { return PrivLower(p) == PrivLower(q); });
}

bool zan_LessNoCase(const zan_CString& a, const zan_CString& b) noexcept {
    const std::string_view x = a.View();
    const std::string_view y = b.View();
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The cast fixes the order whatever the sign of plain char: byte 0xE9 becomes -23 and
        // sorts before 'a', which is 97.
        const auto p = static_cast<signed char>(PrivLower(x[i]));
        const auto q = static_cast<signed char>(PrivLower(y[i]));
        if (p != q) {
            return p < q;
        }
    }
    // Reached when the common part matches, so "ab" is less than "ABC", and texts of equal length
    // are not less.
    return x.size() < y.size();
}

int zan_CompareNoCase(const zan_CString& a, const zan_CString& b) noexcept {
    if (zan_LessNoCase(a, b)) {
        return -1;
    }
    return zan_EqualNoCase(a, b) ? 0 : 1;
}

bool zan_ContainsText(const zan_CString& iText, const zan_CString& iPart) noexcept {
    // Tested before the text, so an empty part is found even in an empty text.
    if (iPart.IsEmpty()) {
        return true;
    }
    if (iText.IsEmpty()) {
        return false;
    }
    // The search ends at the first NUL, so bytes after an embedded NUL are not seen.
    return std::strstr(iText.CStr(), iPart.CStr()) != nullptr;
}

bool zan_ContainsTextNoCase(const zan_CString& iText, const zan_CString& iPart) noexcept {
    if (iPart.IsEmpty()) {
        return true;
    }
    if (iText.IsEmpty()) {
        return false;
    }
    // Built from CStr rather than View, so that both texts end at their first NUL as in
    // zan_ContainsText.
    const std::string_view text(iText.CStr());
    const std::string_view part(iPart.CStr());
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char p, char q) { return PrivLower(p) == PrivLower(q); }) != text.end();
}

void zan_LowerCaseInPlace(zan_CString* ioString) {
    if (ioString == nullptr) {
        return;
    }
    const std::string_view text = ioString->View();
    // Looking first means that mutable access is requested only when some byte will change.
    const auto first = std::find_if(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (first == text.end()) {
        return;
    }
    const auto start = static_cast<std::int32_t>(first - text.begin());
    const std::int32_t length = ioString->GetLength();
    char* bytes = ioString->PrivMutableData();
    for (std::int32_t i = start; i < length; ++i) {
        bytes[i] = PrivLower(bytes[i]);
    }
}

void zan_KeepPrintingChars(zan_CString& ioString) {
    PrivFilter(ioString, PrivIsPrinting);
}

void zan_NormalizeLineEnds(zan_CString& ioString) {
    const std::string_view text = ioString.View();
    zan_CString result;
    // Only a starting size: a lone line feed grows to two bytes, so "a\nb" goes from 3 bytes to 4.
    result.Reserve(ioString.GetLength());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (PrivIsPrinting(c) || c == '\t' || c == '\v' || c == '\f') {
            result.Append(c);
        } else if (c == '\r' || c == '\n') {
            // Skipping the line feed of a pair makes it one line end. A line feed followed by a
            // carriage return is no pair and gives two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            result.AppendBytes("\r\n", 2);
        }
    }
    if (!(result == ioString)) {
        ioString = std::move(result);
    }
}

void zan_TrimSpace(zan_CString& ioString) {
    const std::string_view text = ioString.View();
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && PrivIsSpace(text[begin])) {
        ++begin;
    }
    // For text that is all white space, begin has already reached end, so this loop does not run
    // and the substring has length 0.
    while (end > begin && PrivIsSpace(text[end - 1])) {
        --end;
    }
    if (begin == 0 && end == text.size()) {
        return;
    }
    ioString.AssignSubstring(ioString, static_cast<std::int32_t>(begin),
                             static_cast<std::int32_t>(end - begin));
}

void zan_StripQuotes(zan_CString& ioString, char iQuote) {
    const std::int32_t length = ioString.GetLength();
    // The length test keeps both CharAt positions in range and stops a single quote character from
    // counting as both ends. A text of just two quotes becomes empty.
    if (length >= 2 && *ioString.CharAt(0) == iQuote && *ioString.CharAt(length - 1) == iQuote) {
        ioString.AssignSubstring(ioString, 1, length - 2);
    }
}
