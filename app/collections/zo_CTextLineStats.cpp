// zo_CTextLineStats: how many characters of each kind one line of text holds.
#include "zo_CTextLineStats.h"

#include <array>
#include <cstddef>

namespace {

enum : uint8_t {
    kPrintableBit = 1,
    kLetterBit = 2,
    kDigitBit = 4,
    kWhiteBit = 8,
    kSpaceBit = 16,
    kTabBit = 32,
    kDashBit = 64,
    kCommaBit = 128
};

/// The classes of every byte; bytes from 128 up belong to none.
constexpr auto kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int c = 32; c <= 126; ++c)
        classes[static_cast<std::size_t>(c)] |= kPrintableBit;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[static_cast<std::size_t>(c)] |= kLetterBit;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[static_cast<std::size_t>(c)] |= kLetterBit;
    for (int c = '0'; c <= '9'; ++c)
        classes[static_cast<std::size_t>(c)] |= kDigitBit;
    for (int c = 9; c <= 13; ++c)
        classes[static_cast<std::size_t>(c)] |= kWhiteBit;
    classes[' '] |= kWhiteBit | kSpaceBit;
    classes['\t'] |= kTabBit;
    classes['-'] |= kDashBit;
    classes['_'] |= kDashBit;
    classes[','] |= kCommaBit;
    return classes;
}();

} // namespace

void zo_CTextLineStats::CountChar(char iChar, char iNext) noexcept {
    // Without branches: the pre-scan counts every byte of an imported text this way.
    const uint32_t f = kClasses[static_cast<unsigned char>(iChar)];
    const uint32_t g = kClasses[static_cast<unsigned char>(iNext)];
    ++mCounts[kChars];
    mCounts[kPrintable] += f & kPrintableBit;
    mCounts[kLetters] += (f >> 1) & 1;
    mCounts[kDigits] += (f >> 2) & 1;
    mCounts[kWhitespace] += (f >> 3) & 1;
    mCounts[kSpaces] += (f >> 4) & 1;
    mCounts[kTabs] += (f >> 5) & 1;
    mCounts[kDashes] += (f >> 6) & 1;
    mCounts[kCommas] += (f >> 7) & 1;
    mCounts[kDoubleSpaces] += (f >> 4) & (g >> 4) & 1;
    mCounts[kDigitPairs] += (f >> 2) & (g >> 2) & 1;
}
