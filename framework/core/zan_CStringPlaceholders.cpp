// zan_CString: string-list items and the numbered "<n>" placeholders in a text.
#include "zan_CString.h"

#include "zan_CStringList.h"

#include <cstring>

namespace {

constexpr std::int32_t kNone = -1;

// The placeholder whose '<' is at iOpen and '>' at iClose: its number, or kNone when the bytes between
// are not one or more digits with a value from 1 to INT32_MAX.
std::int32_t PlaceholderNumber(const char* iText, std::int32_t iOpen, std::int32_t iClose) {
    if (iClose - iOpen < 2) {
        return kNone;
    }
    std::int64_t value = 0;
    for (std::int32_t k = iOpen + 1; k < iClose; ++k) {
        char c = iText[k];
        if (c < '0' || c > '9') {
            return kNone;
        }
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) {
            return kNone;
        }
    }
    return value > 0 ? static_cast<std::int32_t>(value) : kNone;
}

} // namespace

zan_CString zan_CString::LoadListItem(std::int32_t iList, std::int32_t iItem) {
    zan_CString text;
    zan_CStringList(iList).GetItem(iItem, text);
    return text;
}

std::int32_t zan_CString::FindNextPlaceholder(std::int32_t& ioPosition, std::int32_t& oLength) const {
    const char* text = CStr();
    const std::int32_t length = GetLength();
    std::int32_t p = ioPosition < 0 ? 0 : ioPosition;
    while (p < length) {
        const void* open = std::memchr(text + p, '<', static_cast<std::size_t>(length - p));
        if (open == nullptr) {
            break;
        }
        auto a = static_cast<std::int32_t>(static_cast<const char*>(open) - text);
        const void* close = std::memchr(text + a, '>', static_cast<std::size_t>(length - a));
        if (close == nullptr) {
            break;
        }
        auto b = static_cast<std::int32_t>(static_cast<const char*>(close) - text);
        std::int32_t number = PlaceholderNumber(text, a, b);
        if (number > 0) {
            ioPosition = a;
            oLength = b - a + 1;
            return number;
        }
        p = a + 1;
    }
    ioPosition = kNone;
    oLength = kNone;
    return kNone;
}

std::int32_t zan_CString::GetHighestPlaceholder() const {
    std::int32_t highest = 0;
    std::int32_t p = 0;
    std::int32_t length = 0;
    for (std::int32_t number = FindNextPlaceholder(p, length); number > 0;
         number = FindNextPlaceholder(p, length)) {
        highest = number > highest ? number : highest;
        p += length;
    }
    return highest;
}

std::int32_t zan_CString::ReplacePlaceholder(std::int32_t iNumber, const zan_CString& iText) {
    // One pass over the original text: scanning resumes after each replacement, so inserted text is never
    // searched again, and building the result once keeps the work linear.
    std::int32_t count = 0;
    std::int32_t copied = 0;
    std::int32_t p = 0;
    std::int32_t length = 0;
    zan_CString result;
    for (std::int32_t number = FindNextPlaceholder(p, length); number > 0;
         number = FindNextPlaceholder(p, length)) {
        if (number == iNumber) {
            result.AppendBytes(CStr() + copied, p - copied);
            result.Append(iText);
            copied = p + length;
            ++count;
        }
        p += length;
    }
    if (count > 0) {
        result.AppendBytes(CStr() + copied, GetLength() - copied);
        *this = result;
    }
    return count;
}

std::int32_t zan_CString::ReplacePlaceholder(std::int32_t iNumber, const char* iText) {
    return ReplacePlaceholder(iNumber, zan_CString(iText));
}
