// zo_CTextLineStats: how many characters of each kind one line of text holds.
#include "zo_CTextLineStats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
namespace {

/// The bytes of v from iLow to iHigh (signed, so bytes from 128 up are never inside).
__m128i InRange(__m128i v, char iLow, char iHigh) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(iLow - 1))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(iHigh + 1))));
}

__m128i Equal(__m128i v, char c) {
    return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}

uint32_t Sum(__m128i iCounts) {
    const __m128i sums = _mm_sad_epu8(iCounts, _mm_setzero_si128());
    return static_cast<uint32_t>(_mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}

} // namespace

std::size_t zo_CTextLineStats::PrivCountBlocks(const char* iBytes, std::size_t iCount, char iNext) noexcept {
    // Sixteen bytes at a time, each with the byte after it; the class tests are kClasses' written as
    // comparisons. Byte lanes hold up to 255 blocks. The last block is copied with iNext after it and
    // zeros (which are in no class) behind, its lanes past the run masked off.
    std::size_t i = 0;
    while (i < iCount) {
        const std::size_t whole = i + 17 <= iCount ? std::min<std::size_t>((iCount - 1 - i) / 16, 255) : 0;
        const std::size_t blocks = whole > 0 ? whole : 1;
        __m128i printable = _mm_setzero_si128(), letters = printable, digits = printable, white = printable,
                spaces = printable, tabs = printable, dashes = printable, commas = printable,
                doubleSpaces = printable, digitPairs = printable;
        alignas(16) char last[32] = {};
        __m128i inside = _mm_set1_epi8(-1);
        const char* bytes = iBytes + i;
        if (whole == 0) {
            const std::size_t left = iCount - i;
            std::memcpy(last, bytes, left);
            last[left] = iNext;
            bytes = last;
            inside = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(left)),
                                    _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
            i = iCount;
        } else {
            i += 16 * whole;
        }
        for (std::size_t b = 0; b < blocks; ++b, bytes += 16) {
            const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), inside);
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 1));
            const __m128i space = Equal(v, ' ');
            const __m128i digit = InRange(v, '0', '9');
            // A match is -1 in its lane, so subtracting counts it.
            printable = _mm_sub_epi8(printable, InRange(v, ' ', '~'));
            letters = _mm_sub_epi8(letters, InRange(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z'));
            digits = _mm_sub_epi8(digits, digit);
            white = _mm_sub_epi8(white, _mm_or_si128(InRange(v, '\t', '\r'), space));
            spaces = _mm_sub_epi8(spaces, space);
            tabs = _mm_sub_epi8(tabs, Equal(v, '\t'));
            dashes = _mm_sub_epi8(dashes, _mm_or_si128(Equal(v, '-'), Equal(v, '_')));
            commas = _mm_sub_epi8(commas, Equal(v, ','));
            doubleSpaces = _mm_sub_epi8(doubleSpaces, _mm_and_si128(space, Equal(next, ' ')));
            digitPairs = _mm_sub_epi8(digitPairs, _mm_and_si128(digit, InRange(next, '0', '9')));
        }
        mCounts[kPrintable] += Sum(printable);
        mCounts[kLetters] += Sum(letters);
        mCounts[kDigits] += Sum(digits);
        mCounts[kWhitespace] += Sum(white);
        mCounts[kSpaces] += Sum(spaces);
        mCounts[kTabs] += Sum(tabs);
        mCounts[kDashes] += Sum(dashes);
        mCounts[kCommas] += Sum(commas);
        mCounts[kDoubleSpaces] += Sum(doubleSpaces);
        mCounts[kDigitPairs] += Sum(digitPairs);
    }
    return i;
}
#else
std::size_t zo_CTextLineStats::PrivCountBlocks(const char*, std::size_t, char) noexcept {
    return 0;
}
#endif

void zo_CTextLineStats::CountPlainRun(const char* iBytes, std::size_t iCount, char iNext) noexcept {
    // Lanes hold up to 255, so the sums go into the counters every 255 bytes.
    constexpr uint32_t kPairBits = kSpaceBit | kDigitBit;
    std::size_t i = PrivCountBlocks(iBytes, iCount, iNext);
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
