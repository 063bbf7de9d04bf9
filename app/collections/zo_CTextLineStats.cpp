// zo_CTextLineStats: how many characters of each kind one line of text holds.
#include "zo_CTextLineStats.h"

#include <algorithm>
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

/// Each class bit of a byte moved to its own byte lane (bit b to lane b), so that sums of many bytes'
/// classes add lane by lane in one word.
constexpr auto kSpread = [] {
    std::array<uint64_t, 256> spread{};
    for (std::size_t f = 0; f < 256; ++f)
        for (int b = 0; b < 8; ++b)
            if ((f >> b) & 1)
                spread[f] |= uint64_t{1} << (8 * b);
    return spread;
}();

uint32_t Lane(uint64_t iSums, int iLane) {
    return static_cast<uint32_t>((iSums >> (8 * iLane)) & 0xFF);
}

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

void zo_CTextLineStats::CountPlainRun(const char* iBytes, std::size_t iCount, char iNext) noexcept {
    // Lanes hold up to 255, so the sums go into the counters every 255 bytes.
    constexpr uint32_t kPairBits = kSpaceBit | kDigitBit;
    std::size_t i = 0;
    while (i < iCount) {
        const std::size_t end = i + std::min<std::size_t>(iCount - i, 255);
        uint64_t classes = 0;
        uint64_t pairs = 0;
        for (; i < end; ++i) {
            const uint32_t f = kClasses[static_cast<unsigned char>(iBytes[i])];
            const char next = i + 1 < iCount ? iBytes[i + 1] : iNext;
            const uint32_t g = kClasses[static_cast<unsigned char>(next)];
            classes += kSpread[f];
            pairs += kSpread[f & g & kPairBits];
        }
        mCounts[kPrintable] += Lane(classes, 0);
        mCounts[kLetters] += Lane(classes, 1);
        mCounts[kDigits] += Lane(classes, 2);
        mCounts[kWhitespace] += Lane(classes, 3);
        mCounts[kSpaces] += Lane(classes, 4);
        mCounts[kTabs] += Lane(classes, 5);
        mCounts[kDashes] += Lane(classes, 6);
        mCounts[kCommas] += Lane(classes, 7);
        mCounts[kDoubleSpaces] += Lane(pairs, 4);
        mCounts[kDigitPairs] += Lane(pairs, 2);
    }
    mCounts[kChars] += static_cast<uint32_t>(iCount);
}
