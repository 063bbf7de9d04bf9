// zo_CTextLineStats: how many characters of each kind one line of text holds.
#include "zo_CTextLineStats.h"

namespace {

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void zo_CTextLineStats::CountChar(char iChar, char iNext) noexcept {
    const auto c = static_cast<unsigned char>(iChar);
    const auto next = static_cast<unsigned char>(iNext);
    ++mCounts[kChars];
    if (c >= 32 && c <= 126)
        ++mCounts[kPrintable];
    if (IsLetter(c)) {
        ++mCounts[kLetters];
    } else if (IsDigit(c)) {
        ++mCounts[kDigits];
        if (IsDigit(next))
            ++mCounts[kDigitPairs];
    } else if ((c >= 9 && c <= 13) || c == ' ') {
        ++mCounts[kWhitespace];
    }
    switch (c) {
    case ' ':
        ++mCounts[kSpaces];
        if (next == ' ')
            ++mCounts[kDoubleSpaces];
        break;
    case '\t':
        ++mCounts[kTabs];
        break;
    case '-':
    case '_':
        ++mCounts[kDashes];
        break;
    case ',':
        ++mCounts[kCommas];
        break;
    default:
        break;
    }
}
