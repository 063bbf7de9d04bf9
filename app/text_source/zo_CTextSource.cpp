// zo_CTextSource: the character reader through which every text importer and parser reads.
#include "zo_CTextSource.h"

#include "zo_CImportStopScope.h"
#include "zo_UImportTextEncoding.h"
#include "zo_URunInParts.h"

#include "framework/core/zan_CSink.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <new>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

struct SStatsHash {
    std::size_t operator()(const zo_CTextLineStats& iStats) const noexcept {
        // Each counter by its own odd factor, the products independent of one another, then mixed.
        std::size_t h = 0;
        for (int32_t i = 0; i < zo_CTextLineStats::kCounterCount; ++i)
            h += iStats.GetCount(i) *
                 (0x9E3779B97F4A7C15ULL + 2 * static_cast<std::size_t>(i) * 0x632BE59BD9B4E019ULL);
        return h ^ (h >> 29);
    }
};

/// Bit i of each mask stands for byte i of a block of 64.
struct SBlockMasks {
    uint64_t mPrintable = 0, mLetters = 0, mDigits = 0, mWhite = 0, mSpaces = 0, mTabs = 0, mDashes = 0,
             mCommas = 0, mLf = 0, mCr = 0, mZero = 0, mLead = 0, mFollow = 0, mKeys = 0;
};

/// The three classes of a block of 64 bytes that are all digits, points, tabs and line feeds, as most
/// blocks of a table of numbers are: the other classes are empty, the printable bytes are all but the tabs
/// and line feeds, and the white space is those.
struct SPlainMasks {
    uint64_t mDigits = 0, mTabs = 0, mLf = 0;
};

/// The bytes that may begin a keyword, as the block scan compares them: at most kMaxKeyBytes values, else
/// a table looked up byte by byte.
struct SKeyBytes {
    static constexpr int kMaxKeyBytes = 8;
    bool mAny = false;
    bool mByTable = false;
    int mCount = 0;
    char mBytes[kMaxKeyBytes] = {};
    /// Each byte repeated, for comparing many bytes at once.
    alignas(32) char mSplat[kMaxKeyBytes][32] = {};
    const bool* mTable = nullptr;
    /// A digit, a point, a tab or a line feed may begin a keyword: no block is taken as plain.
    bool mPlainKey = false;
};

#if defined(__SSE2__)
uint64_t Bits(__m128i iMatches, int iBlock) {
    return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(iMatches))) << (16 * iBlock);
}

__m128i Between(__m128i v, char iLow, char iHigh) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(iLow - 1))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(iHigh + 1))));
}

__m128i Is(__m128i v, char c) {
    return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}
#endif

/// The classes of 64 bytes, sixteen at a time where the processor allows.
void ClassifyBlock(const char* iBytes, const SKeyBytes& iKeys, SBlockMasks& oMasks) {
    oMasks = SBlockMasks();
#if defined(__SSE2__)
    for (int b = 0; b < 4; ++b) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iBytes + 16 * b));
        const __m128i space = Is(v, ' ');
        oMasks.mPrintable |= Bits(Between(v, ' ', '~'), b);
        oMasks.mLetters |= Bits(Between(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z'), b);
        oMasks.mDigits |= Bits(Between(v, '0', '9'), b);
        oMasks.mWhite |= Bits(_mm_or_si128(Between(v, '\t', '\r'), space), b);
        oMasks.mSpaces |= Bits(space, b);
        oMasks.mTabs |= Bits(Is(v, '\t'), b);
        oMasks.mDashes |= Bits(_mm_or_si128(Is(v, '-'), Is(v, '_')), b);
        oMasks.mCommas |= Bits(Is(v, ','), b);
        oMasks.mLf |= Bits(Is(v, '\n'), b);
        oMasks.mCr |= Bits(Is(v, '\r'), b);
        oMasks.mZero |= Bits(Is(v, '\0'), b);
        // Signed, bytes from 0xC0 up and ASCII are above 0xBF; the top bit marks every byte from 0x80 up.
        const uint64_t high = Bits(v, b);
        const uint64_t aboveFollow = Bits(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(0xBF))), b);
        oMasks.mLead |= high & aboveFollow;
        oMasks.mFollow |= high & ~aboveFollow;
        if (iKeys.mAny && !iKeys.mByTable) {
            __m128i keys = _mm_setzero_si128();
            for (int k = 0; k < iKeys.mCount; ++k)
                keys = _mm_or_si128(keys, Is(v, iKeys.mBytes[k]));
            oMasks.mKeys |= Bits(keys, b);
        }
    }
#else
    for (int i = 0; i < 64; ++i) {
        const auto c = static_cast<unsigned char>(iBytes[i]);
        const uint64_t bit = uint64_t{1} << i;
        const auto lower = static_cast<unsigned char>(c | 0x20);
        oMasks.mPrintable |= c >= ' ' && c <= '~' ? bit : 0;
        oMasks.mLetters |= lower >= 'a' && lower <= 'z' ? bit : 0;
        oMasks.mDigits |= c >= '0' && c <= '9' ? bit : 0;
        oMasks.mWhite |= (c >= '\t' && c <= '\r') || c == ' ' ? bit : 0;
        oMasks.mSpaces |= c == ' ' ? bit : 0;
        oMasks.mTabs |= c == '\t' ? bit : 0;
        oMasks.mDashes |= c == '-' || c == '_' ? bit : 0;
        oMasks.mCommas |= c == ',' ? bit : 0;
        oMasks.mLf |= c == '\n' ? bit : 0;
        oMasks.mCr |= c == '\r' ? bit : 0;
        oMasks.mZero |= c == 0 ? bit : 0;
        oMasks.mLead |= c >= 0xC0 ? bit : 0;
        oMasks.mFollow |= c >= 0x80 && c < 0xC0 ? bit : 0;
        if (iKeys.mAny && !iKeys.mByTable)
            for (int k = 0; k < iKeys.mCount; ++k)
                oMasks.mKeys |= c == static_cast<unsigned char>(iKeys.mBytes[k]) ? bit : 0;
    }
#endif
    if (iKeys.mByTable)
        for (int i = 0; i < 64; ++i)
            oMasks.mKeys |= iKeys.mTable[static_cast<unsigned char>(iBytes[i])] ? uint64_t{1} << i : 0;
}

/// True when the 64 bytes are all digits, points, tabs and line feeds; then their masks.
bool PlainBlock(const char* iBytes, SPlainMasks& oMasks) {
#if defined(__SSE2__)
    __m128i digits[4];
    __m128i tabs[4];
    __m128i lfs[4];
    __m128i all = _mm_set1_epi8(-1);
    for (int b = 0; b < 4; ++b) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iBytes + 16 * b));
        digits[b] = Between(v, '0', '9');
        tabs[b] = Is(v, '\t');
        lfs[b] = Is(v, '\n');
        all = _mm_and_si128(all,
                            _mm_or_si128(_mm_or_si128(digits[b], tabs[b]), _mm_or_si128(lfs[b], Is(v, '.'))));
    }
    if (_mm_movemask_epi8(all) != 0xFFFF)
        return false;
    oMasks = SPlainMasks();
    for (int b = 0; b < 4; ++b) {
        oMasks.mDigits |= Bits(digits[b], b);
        oMasks.mTabs |= Bits(tabs[b], b);
        oMasks.mLf |= Bits(lfs[b], b);
    }
    return true;
#else
    SPlainMasks masks;
    for (int i = 0; i < 64; ++i) {
        const char c = iBytes[i];
        const uint64_t bit = uint64_t{1} << i;
        if (c >= '0' && c <= '9')
            masks.mDigits |= bit;
        else if (c == '\t')
            masks.mTabs |= bit;
        else if (c == '\n')
            masks.mLf |= bit;
        else if (c != '.')
            return false;
    }
    oMasks = masks;
    return true;
#endif
}

/// Adds the bytes the mask names to the line's counts: a UTF-8 sequence is one printable character,
/// counted at its first byte, and each byte pairs with the byte after it.
void CountMasked(const SBlockMasks& iMasks, uint64_t iPairSpaces, uint64_t iPairDigits, uint64_t iBits,
                 zo_CTextLineStats& ioStats) {
    // Classes that most texts lack in most blocks are looked at only where present.
    const auto count = [iBits](uint64_t iMask) {
        return static_cast<uint32_t>(std::popcount(iBits & iMask));
    };
    ioStats.AddToCharCount(count(~uint64_t{0}) - (iMasks.mFollow != 0 ? count(iMasks.mFollow) : 0));
    ioStats.AddToPrintableCount(count(iMasks.mPrintable) + (iMasks.mLead != 0 ? count(iMasks.mLead) : 0));
    ioStats.AddToDigitCount(count(iMasks.mDigits));
    ioStats.AddToWhitespaceCount(count(iMasks.mWhite));
    ioStats.AddToDigitPairCount(count(iPairDigits));
    if (iMasks.mLetters != 0)
        ioStats.AddToLetterCount(count(iMasks.mLetters));
    if (iMasks.mSpaces != 0) {
        ioStats.AddToSpaceCount(count(iMasks.mSpaces));
        ioStats.AddToDoubleSpaceCount(count(iPairSpaces));
    }
    if (iMasks.mTabs != 0)
        ioStats.AddToTabCount(count(iMasks.mTabs));
    if ((iMasks.mDashes | iMasks.mCommas) != 0) {
        ioStats.AddToDashCount(count(iMasks.mDashes));
        ioStats.AddToCommaCount(count(iMasks.mCommas));
    }
}

/// Where the pass stands and the line it counts; the owner ends lines and counts keywords.
struct SScan {
    const char* mText = nullptr;
    std::size_t mSize = 0;
    std::size_t mPosition = 0;
    bool mCrLfIsOneLineEnd = true;
    const SKeyBytes* mKeys = nullptr;
    zo_CTextLineStats mLine;
    int32_t mLineBytes = 0;
    void* mOwner = nullptr;
    /// The byte length of the longest line ended so far, line ends included.
    int32_t mLongest = 0;
    /// Takes lines that have ended, in order, many at a time; each line is followed by as many more lines
    /// alike as its repeat count says.
    void (*mEndLines)(void* ioOwner, const zo_CTextLineStats* iLines, const int32_t* iRepeats,
                      int32_t iCount) = nullptr;
    void (*mKeywordAt)(void* ioOwner, std::size_t iPosition) = nullptr;
};

using ClassifyFunction = void (*)(const char*, const SKeyBytes&, SBlockMasks&);
using PlainFunction = bool (*)(const char*, SPlainMasks&);

/// Adds a part of a line lying in plain blocks: its bytes, digits, tabs, digit pairs and line feeds.
void AddPlain(zo_CTextLineStats& ioStats, uint32_t iBytes, uint32_t iDigits, uint32_t iTabs, uint32_t iPairs,
              uint32_t iLineFeeds) {
    ioStats.AddToCharCount(iBytes);
    ioStats.AddToPrintableCount(iBytes - iTabs - iLineFeeds);
    ioStats.AddToDigitCount(iDigits);
    ioStats.AddToWhitespaceCount(iTabs + iLineFeeds);
    ioStats.AddToTabCount(iTabs);
    ioStats.AddToDigitPairCount(iPairs);
}

/// Blocks of 64 bytes, each byte's classes a bit in a mask; a line's counts are the masks' bits from its
/// first byte to its line end. Runs of plain blocks take three masks and count a line from four numbers,
/// a line alike the one before it only raising that one's repeat count. The last block is copied with
/// zeros behind, which end the pass as a zero byte in the text does.
template <ClassifyFunction Classify, PlainFunction Plain> void ScanBlocks(SScan& ioScan) {
    // The place, the line's counts and the ended lines stay in this function's own variables, which
    // nothing else sees, so that one block's work need not wait for the last one's stores.
    const char* const text = ioScan.mText;
    const std::size_t size = ioScan.mSize;
    const bool crLfIsOneLineEnd = ioScan.mCrLfIsOneLineEnd;
    const SKeyBytes& keyBytes = *ioScan.mKeys;
    std::size_t pos = ioScan.mPosition;
    zo_CTextLineStats line = ioScan.mLine;
    int32_t lineBytes = ioScan.mLineBytes;
    int32_t longest = ioScan.mLongest;
    // Ended lines go to the owner once a batch is full; a plain block may end 64 more.
    constexpr int32_t kBatch = 64;
    zo_CTextLineStats ended[2 * kBatch];
    int32_t repeats[2 * kBatch];
    int32_t endedCount = 0;
    // The last ended line, when it lay wholly in plain blocks: its bytes, digits, tabs and digit pairs.
    bool lastIsPlain = false;
    uint32_t lastBytes = 0, lastDigits = 0, lastTabs = 0, lastPairs = 0;
    const auto flush = [&] {
        if (endedCount > 0)
            ioScan.mEndLines(ioScan.mOwner, ended, repeats, endedCount);
        endedCount = 0;
        lastIsPlain = false;
    };
    constexpr uint64_t kNextBit = uint64_t{1} << 63;
    // Plain blocks while they last, the last 64 bytes left and the batch not full.
    const auto plainBlocks = [&] {
        // The line's counts before the run stay in line until the line ends.
        bool before = lineBytes != 0;
        uint32_t bytes = 0, digits = 0, tabs = 0, pairs = 0;
        SPlainMasks masks;
        while (size - pos > 64 && endedCount < kBatch && Plain(text + pos, masks)) {
            const char next = text[pos + 64];
            const uint64_t pairBits =
                masks.mDigits & ((masks.mDigits >> 1) | (next >= '0' && next <= '9' ? kNextBit : 0));
            // The bits from the line's first byte in this block up.
            uint64_t from = ~uint64_t{0};
            int first = 0;
            for (uint64_t ends = masks.mLf; ends != 0; ends &= ends - 1) {
                const int end = std::countr_zero(ends);
                const uint64_t part = from & (ends ^ (ends - 1));
                bytes += static_cast<uint32_t>(end + 1 - first);
                digits += static_cast<uint32_t>(std::popcount(masks.mDigits & part));
                tabs += static_cast<uint32_t>(std::popcount(masks.mTabs & part));
                pairs += static_cast<uint32_t>(std::popcount(pairBits & part));
                longest = std::max(longest, (before ? lineBytes : 0) + static_cast<int32_t>(bytes));
                if (!before && lastIsPlain && bytes == lastBytes && digits == lastDigits &&
                    tabs == lastTabs && pairs == lastPairs) {
                    ++repeats[endedCount - 1];
                } else {
                    if (!before)
                        line.Reset();
                    AddPlain(line, bytes, digits, tabs, pairs, 1);
                    ended[endedCount] = line;
                    repeats[endedCount] = 0;
                    ++endedCount;
                    lastIsPlain = !before;
                    lastBytes = bytes;
                    lastDigits = digits;
                    lastTabs = tabs;
                    lastPairs = pairs;
                    before = false;
                }
                bytes = digits = tabs = pairs = 0;
                first = end + 1;
                from = ~(ends ^ (ends - 1));
            }
            bytes += static_cast<uint32_t>(64 - first);
            digits += static_cast<uint32_t>(std::popcount(masks.mDigits & from));
            tabs += static_cast<uint32_t>(std::popcount(masks.mTabs & from));
            pairs += static_cast<uint32_t>(std::popcount(pairBits & from));
            pos += 64;
        }
        if (!before) {
            line.Reset();
            lineBytes = 0;
        }
        AddPlain(line, bytes, digits, tabs, pairs, 0);
        lineBytes += static_cast<int32_t>(bytes);
    };
    SBlockMasks masks;
    // The block's bytes below the limit, each byte with the one after it (next, after the block).
    const auto count = [&](char iNext, int iLimit) {
        const uint64_t inside = iLimit == 64 ? ~uint64_t{0} : (uint64_t{1} << iLimit) - 1;
        const uint64_t pairSpaces = masks.mSpaces & ((masks.mSpaces >> 1) | (iNext == ' ' ? kNextBit : 0));
        const uint64_t pairDigits =
            masks.mDigits & ((masks.mDigits >> 1) | (iNext >= '0' && iNext <= '9' ? kNextBit : 0));
        // A carriage return that a line feed follows leaves the line end to the line feed.
        const uint64_t joinedCr =
            crLfIsOneLineEnd ? masks.mCr & ((masks.mLf >> 1) | (iNext == '\n' ? kNextBit : 0)) : 0;
        uint64_t ends = (masks.mLf | (masks.mCr & ~joinedCr)) & inside;
        for (uint64_t k = masks.mKeys & ~masks.mFollow & inside; k != 0; k &= k - 1)
            ioScan.mKeywordAt(ioScan.mOwner, pos + static_cast<std::size_t>(std::countr_zero(k)));
        int first = 0;
        for (; ends != 0; ends &= ends - 1) {
            const int end = std::countr_zero(ends);
            const uint64_t through = end == 63 ? ~uint64_t{0} : (uint64_t{1} << (end + 1)) - 1;
            CountMasked(masks, pairSpaces, pairDigits, through & ~((uint64_t{1} << first) - 1), line);
            ended[endedCount] = line;
            repeats[endedCount] = 0;
            ++endedCount;
            lastIsPlain = false;
            longest = std::max(longest, lineBytes + end + 1 - first);
            if (endedCount >= kBatch)
                flush();
            line.Reset();
            lineBytes = 0;
            first = end + 1;
        }
        if (first < iLimit) {
            CountMasked(masks, pairSpaces, pairDigits, inside & ~((uint64_t{1} << first) - 1), line);
            lineBytes += iLimit - first;
        }
    };
    // Whole blocks with a byte after them; a zero byte ends the pass.
    bool stopped = false;
    while (size - pos > 64) {
        if (!keyBytes.mPlainKey) {
            plainBlocks();
            if (endedCount >= kBatch) {
                flush();
                continue;
            }
            if (size - pos <= 64)
                break;
        }
        Classify(text + pos, keyBytes, masks);
        if (masks.mZero != 0) {
            const int limit = std::countr_zero(masks.mZero);
            count(text[pos + 64], limit);
            pos += static_cast<std::size_t>(limit);
            stopped = true;
            break;
        }
        count(text[pos + 64], 64);
        pos += 64;
    }
    // The last bytes, copied with zeros behind, which end the pass as a zero byte in the text does.
    alignas(32) char last[65];
    while (!stopped) {
        const std::size_t left = size - pos;
        std::memset(last, 0, sizeof last);
        std::memcpy(last, text + pos, left);
        Classify(last, keyBytes, masks);
        const int limit = masks.mZero != 0 ? std::countr_zero(masks.mZero) : 64;
        count(last[64], limit);
        pos += static_cast<std::size_t>(limit);
        stopped = limit < 64;
    }
    flush();
    ioScan.mPosition = pos;
    ioScan.mLine = line;
    ioScan.mLineBytes = lineBytes;
    ioScan.mLongest = longest;
}

void ScanBlocksPlain(SScan& ioScan) {
    ScanBlocks<ClassifyBlock, PlainBlock>(ioScan);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Processors with AVX2 classify 32 bytes at a time and count the masks' bits in one instruction.
[[gnu::target("avx2")]] uint64_t Bits32(__m256i iMatches, int iHalf) {
    return static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(iMatches))) << (32 * iHalf);
}

[[gnu::target("avx2")]] __m256i Between32(__m256i v, char iLow, char iHigh) {
    return _mm256_and_si256(_mm256_cmpgt_epi8(v, _mm256_set1_epi8(static_cast<char>(iLow - 1))),
                            _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(iHigh + 1)), v));
}

[[gnu::target("avx2")]] __m256i Is32(__m256i v, char c) {
    return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(c));
}

[[gnu::target("avx2")]] bool PlainBlockAvx2(const char* iBytes, SPlainMasks& oMasks) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(iBytes));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(iBytes + 32));
    const __m256i lowDigits = Between32(low, '0', '9');
    const __m256i highDigits = Between32(high, '0', '9');
    const __m256i lowTabs = Is32(low, '\t');
    const __m256i highTabs = Is32(high, '\t');
    const __m256i lowLf = Is32(low, '\n');
    const __m256i highLf = Is32(high, '\n');
    const __m256i plain = _mm256_and_si256(
        _mm256_or_si256(_mm256_or_si256(lowDigits, lowTabs), _mm256_or_si256(lowLf, Is32(low, '.'))),
        _mm256_or_si256(_mm256_or_si256(highDigits, highTabs), _mm256_or_si256(highLf, Is32(high, '.'))));
    if (_mm256_movemask_epi8(plain) != -1)
        return false;
    oMasks.mDigits = Bits32(lowDigits, 0) | Bits32(highDigits, 1);
    oMasks.mTabs = Bits32(lowTabs, 0) | Bits32(highTabs, 1);
    oMasks.mLf = Bits32(lowLf, 0) | Bits32(highLf, 1);
    return true;
}

[[gnu::target("avx2")]] void ClassifyBlockAvx2(const char* iBytes, const SKeyBytes& iKeys,
                                               SBlockMasks& oMasks) {
    oMasks = SBlockMasks();
    for (int h = 0; h < 2; ++h) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(iBytes + 32 * h));
        const __m256i tab = Is32(v, '\t');
        const __m256i lf = Is32(v, '\n');
        const uint64_t tabs = Bits32(tab, h);
        const uint64_t lfs = Bits32(lf, h);
        oMasks.mDigits |= Bits32(Between32(v, '0', '9'), h);
        oMasks.mTabs |= tabs;
        oMasks.mLf |= lfs;
        // Letters, spaces, dashes and commas, absent from most blocks of numbers, are tested at once.
        const __m256i space = Is32(v, ' ');
        const __m256i letter = Between32(_mm256_or_si256(v, _mm256_set1_epi8(0x20)), 'a', 'z');
        const __m256i dash = _mm256_or_si256(Is32(v, '-'), Is32(v, '_'));
        const __m256i comma = Is32(v, ',');
        uint64_t spaces = 0;
        if (!_mm256_testz_si256(_mm256_or_si256(_mm256_or_si256(space, letter), _mm256_or_si256(dash, comma)),
                                _mm256_set1_epi8(-1))) {
            spaces = Bits32(space, h);
            oMasks.mSpaces |= spaces;
            oMasks.mLetters |= Bits32(letter, h);
            oMasks.mDashes |= Bits32(dash, h);
            oMasks.mCommas |= Bits32(comma, h);
        }
        // Bytes below 32 other than tab and line feed, 127, bytes from 0x80 up (below 32 as signed bytes)
        // and keyword starts are rare: without them the printable bytes are all but tabs and line feeds,
        // and the white space is tabs, line feeds and spaces.
        const __m256i rare = _mm256_or_si256(
            _mm256_andnot_si256(_mm256_or_si256(tab, lf), _mm256_cmpgt_epi8(_mm256_set1_epi8(32), v)),
            Is32(v, 127));
        __m256i keys = _mm256_setzero_si256();
        if (iKeys.mAny && !iKeys.mByTable)
            for (int k = 0; k < iKeys.mCount; ++k)
                keys = _mm256_or_si256(
                    keys, _mm256_cmpeq_epi8(
                              v, _mm256_load_si256(reinterpret_cast<const __m256i*>(iKeys.mSplat[k]))));
        const uint64_t half = uint64_t{0xFFFFFFFF} << (32 * h);
        if (_mm256_testz_si256(_mm256_or_si256(rare, keys), _mm256_set1_epi8(-1))) {
            oMasks.mPrintable |= ~(tabs | lfs) & half;
            oMasks.mWhite |= tabs | lfs | spaces;
            continue;
        }
        oMasks.mPrintable |= Bits32(Between32(v, ' ', '~'), h);
        oMasks.mWhite |= Bits32(_mm256_or_si256(Between32(v, '\t', '\r'), space), h);
        oMasks.mCr |= Bits32(Is32(v, '\r'), h);
        oMasks.mZero |= Bits32(Is32(v, '\0'), h);
        oMasks.mKeys |= Bits32(keys, h);
        const uint64_t high = Bits32(v, h);
        const uint64_t aboveFollow =
            Bits32(_mm256_cmpgt_epi8(v, _mm256_set1_epi8(static_cast<char>(0xBF))), h);
        oMasks.mLead |= high & aboveFollow;
        oMasks.mFollow |= high & ~aboveFollow;
    }
    if (iKeys.mByTable)
        for (int i = 0; i < 64; ++i)
            oMasks.mKeys |= iKeys.mTable[static_cast<unsigned char>(iBytes[i])] ? uint64_t{1} << i : 0;
}

[[gnu::target("avx2,popcnt"), gnu::flatten]] void ScanBlocksAvx2(SScan& ioScan) {
    ScanBlocks<ClassifyBlockAvx2, PlainBlockAvx2>(ioScan);
}

void ScanAllBlocks(SScan& ioScan) {
    static const bool kAvx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    }();
    if (kAvx2)
        ScanBlocksAvx2(ioScan);
    else
        ScanBlocksPlain(ioScan);
}
#else
void ScanAllBlocks(SScan& ioScan) {
    ScanBlocksPlain(ioScan);
}
#endif

/// Room for n bytes, not cleared. A large text takes whole huge pages that the kernel may back as such:
/// its first touch then faults once per 2 MiB instead of once per 4 KiB.
char* NewTextBytes(std::size_t iCount) {
    constexpr std::size_t kHugePage = std::size_t{1} << 21;
    void* bytes = nullptr;
#if defined(__linux__)
    if (iCount >= kHugePage) {
        const std::size_t room = (iCount + kHugePage - 1) & ~(kHugePage - 1);
        bytes = std::aligned_alloc(kHugePage, room);
        if (bytes != nullptr)
            (void)::madvise(bytes, room, MADV_HUGEPAGE);
    }
#endif
    if (bytes == nullptr)
        bytes = std::malloc(iCount);
    if (bytes == nullptr)
        throw std::bad_alloc();
    return static_cast<char*>(bytes);
}

void FreeTextBytes(char* iBytes) {
    std::free(iBytes);
}

} // namespace

/// The lines' statistics: one index per line into a table of records, a record shared by the lines
/// alike that a small cache of recent records finds, so that a text of many alike lines (blank ones above
/// all) costs four bytes a line while a table of distinct lines costs no hashing into a growing map.
class zo_CTextSource::CStatsTable {
public:
    void Clear() {
        mLines.clear();
        mDistinct.clear();
        std::fill(std::begin(mCache), std::end(mCache), kNone);
    }
    void Append(const zo_CTextLineStats& iStats) {
        // Neighbouring lines are alike most often of all.
        if (!mLines.empty() && mDistinct[mLines.back()] == iStats) {
            mLines.push_back(mLines.back());
            return;
        }
        const std::size_t slot = SStatsHash()(iStats) % kCacheSize;
        uint32_t index = mCache[slot];
        if (index == kNone || !(mDistinct[index] == iStats)) {
            index = static_cast<uint32_t>(mDistinct.size());
            mDistinct.push_back(iStats);
            mCache[slot] = index;
        }
        mLines.push_back(index);
    }
    /// The last line's record, as many more times.
    void Repeat(int32_t iCount) {
        if (iCount <= 0)
            return;
        const uint32_t last = mLines.back();
        mLines.insert(mLines.end(), static_cast<std::size_t>(iCount), last);
    }
    /// Room for lines in all, so that appending up to them moves none.
    void Reserve(std::size_t iLines) { mLines.reserve(iLines); }
    /// The other's lines after these, the other left empty.
    void Take(CStatsTable& ioOther) {
        if (mLines.empty()) {
            mLines.swap(ioOther.mLines);
            mDistinct.swap(ioOther.mDistinct);
        } else {
            const auto offset = static_cast<uint32_t>(mDistinct.size());
            mDistinct.insert(mDistinct.end(), ioOther.mDistinct.begin(), ioOther.mDistinct.end());
            std::transform(ioOther.mLines.begin(), ioOther.mLines.end(), std::back_inserter(mLines),
                           [offset](uint32_t iIndex) { return iIndex + offset; });
        }
        ioOther.Clear();
        // Records of the other are not in this cache: at worst a later line alike one of them is stored
        // again.
        std::fill(std::begin(mCache), std::end(mCache), kNone);
    }
    /// Each record with the number of lines first .. first + count - 1 that have it, where any do.
    void VisitKinds(int32_t iFirst, int32_t iCount,
                    const std::function<void(const zo_CTextLineStats&, int64_t)>& iVisit) const {
        const auto begin = mLines.begin() + iFirst;
        // A few lines of a text of many kinds, as a block of a page is: their kinds sorted, so that the
        // work follows the lines visited, not the kinds of the whole text.
        if (static_cast<std::size_t>(iCount) * 8 < mDistinct.size()) {
            std::vector<uint32_t> kinds(begin, begin + iCount);
            std::sort(kinds.begin(), kinds.end());
            for (std::size_t k = 0; k < kinds.size();) {
                std::size_t end = k;
                while (end < kinds.size() && kinds[end] == kinds[k])
                    ++end;
                iVisit(mDistinct[kinds[k]], static_cast<int64_t>(end - k));
                k = end;
            }
            return;
        }
        std::vector<uint32_t> lines(mDistinct.size(), 0);
        std::for_each(begin, begin + iCount, [&](uint32_t iIndex) { ++lines[iIndex]; });
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k] > 0)
                iVisit(mDistinct[k], lines[k]);
    }
    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(mLines.size()); }
    [[nodiscard]] const zo_CTextLineStats& Get(int32_t iLine) const {
        return mDistinct[mLines[static_cast<std::size_t>(iLine)]];
    }

private:
    static constexpr std::size_t kCacheSize = 251;
    static constexpr uint32_t kNone = UINT32_MAX;

    std::vector<uint32_t> mLines;
    std::vector<zo_CTextLineStats> mDistinct;
    uint32_t mCache[kCacheSize] = {};
};

zo_CTextSource::zo_CTextSource(zan_CSink& ioSink, bool iCrLfIsOneLineEnd)
    : mBytes(nullptr, &FreeTextBytes), mCrLfIsOneLineEnd(iCrLfIsOneLineEnd),
      mStats(std::make_unique<CStatsTable>()) {
    mStats->Clear();
    const int32_t count = std::max(ioSink.GetReadableCount(), 0);
    char* bytes = nullptr;
    if (count > 0)
        ioSink.Read(bytes = PrivNewBytes(static_cast<std::size_t>(count)), count);
    PrivTakeBytes(std::string_view(bytes != nullptr ? bytes : "", static_cast<std::size_t>(count)));
}

zo_CTextSource::zo_CTextSource(std::string_view iBytes, bool iCrLfIsOneLineEnd)
    : mBytes(nullptr, &FreeTextBytes), mCrLfIsOneLineEnd(iCrLfIsOneLineEnd),
      mStats(std::make_unique<CStatsTable>()) {
    mStats->Clear();
    char* bytes = nullptr;
    if (!iBytes.empty())
        std::memcpy(bytes = PrivNewBytes(iBytes.size()), iBytes.data(), iBytes.size());
    PrivTakeBytes(std::string_view(bytes != nullptr ? bytes : "", iBytes.size()));
}

zo_CTextSource::zo_CTextSource(std::string_view iBytes, bool iCrLfIsOneLineEnd, SBorrowed)
    : mBytes(nullptr, &FreeTextBytes), mCrLfIsOneLineEnd(iCrLfIsOneLineEnd),
      mStats(std::make_unique<CStatsTable>()) {
    mStats->Clear();
    PrivTakeBytes(iBytes.empty() ? std::string_view("") : iBytes);
}

char* zo_CTextSource::PrivNewBytes(std::size_t iCount) {
    mBytes.reset(NewTextBytes(iCount + 1));
    mBytes.get()[iCount] = '\0';
    return mBytes.get();
}

void zo_CTextSource::PrivTakeBytes(std::string_view iBytes) {
    if (!zo_ImportTextAsIs(iBytes, mText)) {
        mDecoded.assign(iBytes);
        mBytes.reset();
        zo_DecodeImportText(mDecoded);
        mText = mDecoded;
    }
    if (mText.size() > static_cast<std::size_t>(zan_CString::kMaxLength))
        throw zan_XFormatError();
}

zo_CTextSource::~zo_CTextSource() = default;

int32_t zo_CTextSource::GetAvailable() const noexcept {
    return static_cast<int32_t>(mText.size()) - mPosition - mRange.mCharsAfter;
}

char zo_CTextSource::Peek(int32_t iIndex) const noexcept {
    const auto at = static_cast<std::size_t>(mPosition) + static_cast<std::size_t>(std::max(iIndex, 0));
    return at < mText.size() ? mText[at] : '\0';
}

char zo_CTextSource::GetChar() noexcept {
    if (static_cast<std::size_t>(mPosition) >= mText.size())
        return '\0';
    char c = mText[static_cast<std::size_t>(mPosition++)];
    ++mCharsRead;
    if (c == '\r') {
        if (mCrLfIsOneLineEnd && static_cast<std::size_t>(mPosition) < mText.size() &&
            mText[static_cast<std::size_t>(mPosition)] == '\n')
            ++mPosition;
        c = '\n';
    }
    if (c == '\n')
        ++mRange.mLine;
    return c;
}

void zo_CTextSource::ReadUntil(char iStop, char* oBuffer, int32_t& ioCount) noexcept {
    int32_t stored = 0;
    while (stored < ioCount && !AtEnd()) {
        const char c = GetChar();
        if (c != '\0' || iStop == '\0')
            oBuffer[stored++] = c;
        if (c == iStop)
            break;
    }
    ioCount = stored;
}

bool zo_CTextSource::ReadWholeLine(std::string& oLine) {
    oLine.clear();
    const int32_t available = GetAvailable();
    if (available <= 0)
        return false;
    const char* start = mText.data() + mPosition;
    const auto n = static_cast<std::size_t>(available);
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', n));
    const char* cr = static_cast<const char*>(std::memchr(start, '\r', lf != nullptr ? lf - start : n));
    const char* stop = cr != nullptr ? cr : lf;
    const std::size_t length = stop != nullptr ? static_cast<std::size_t>(stop - start) : n;
    // Room for the line end too, so that a line that is most of the text is never copied twice.
    oLine.reserve(length + 1);
    if (std::memchr(start, '\0', length) == nullptr) {
        oLine.assign(start, length);
    } else {
        oLine.reserve(length + 1);
        for (std::size_t i = 0; i < length; ++i)
            if (start[i] != '\0')
                oLine.push_back(start[i]);
    }
    mPosition += static_cast<int32_t>(length);
    mCharsRead += static_cast<int64_t>(length);
    if (stop != nullptr)
        oLine.push_back(GetChar());
    return true;
}

void zo_CTextSource::CutFieldsAtZeros() {
    if (std::memchr(mText.data(), '\0', mText.size()) == nullptr)
        return;
    std::string kept;
    kept.reserve(mText.size());
    for (std::size_t i = 0; i < mText.size();) {
        const std::size_t zero = std::min(mText.find('\0', i), mText.size());
        kept.append(mText, i, zero - i);
        i = zero;
        while (i < mText.size() && (mText[i] == '\0' || std::strchr("\n\r\t ,;\"<", mText[i]) == nullptr))
            ++i;
    }
    mDecoded = std::move(kept);
    mBytes.reset();
    mText = mDecoded;
    mPosition = std::min(mPosition, static_cast<int32_t>(mText.size()));
}

void zo_CTextSource::SkipPast(char iChar) noexcept {
    while (!AtEnd())
        if (GetChar() == iChar)
            break;
}

void zo_CTextSource::Rewind() noexcept {
    mPosition = std::clamp(mRange.mStart, 0, static_cast<int32_t>(mText.size()));
    mRange.mLine = mRange.mFirstLine;
}

void zo_CTextSource::MarkStart(zo_STextRange& ioRange) const noexcept {
    ioRange.mStart = mPosition;
    ioRange.mFirstLine = mRange.mLine;
}

void zo_CTextSource::MarkEnd(zo_STextRange& ioRange) const noexcept {
    ioRange.mCharsAfter = static_cast<int32_t>(mText.size()) - mPosition;
    ioRange.mLinesAfter = std::max(mStats->GetCount() - mRange.mLine - 1, 0);
}

void zo_CTextSource::SetReadPoint(const SReadPoint& iPoint) noexcept {
    mPosition = std::clamp(iPoint.mPosition, 0, static_cast<int32_t>(mText.size()));
    mRange.mLine = iPoint.mLine;
}

void zo_CTextSource::AddKeyword(const zan_CString& iKeyword) {
    std::string text(iKeyword.View());
    for (char& c : text)
        c = LowerAscii(c);
    if (text.empty())
        return;
    mKeywordStarts[static_cast<unsigned char>(text[0])] = true;
    for (SKeyword& keyword : mKeywords) {
        if (keyword.mText == text) {
            keyword.mCount = 0;
            return;
        }
    }
    mKeywords.push_back({std::move(text), 0});
}

int32_t zo_CTextSource::GetKeywordCount(const zan_CString& iKeyword) const {
    const std::string_view text = iKeyword.View();
    for (const SKeyword& keyword : mKeywords) {
        if (keyword.mText.size() != text.size())
            continue;
        if (std::equal(text.begin(), text.end(), keyword.mText.begin(),
                       [](char a, char b) { return LowerAscii(a) == b; }))
            return keyword.mCount;
    }
    return 0;
}

void zo_CTextSource::PrivCountKeywordsAt(std::size_t iPosition, int32_t* ioCounts) const {
    const char* at = mText.data() + iPosition;
    const std::size_t left = mText.size() - iPosition;
    const char first = LowerAscii(*at);
    for (std::size_t n = 0; n < mKeywords.size(); ++n) {
        const std::string& k = mKeywords[n].mText;
        if (k[0] != first || k.size() > left)
            continue;
        std::size_t i = 1;
        while (i < k.size() && LowerAscii(at[i]) == k[i])
            ++i;
        if (i == k.size() && ioCounts[n] < INT32_MAX)
            ++ioCounts[n];
    }
}

/// One part of the pre-scan: its bytes, the lines it ends, its keyword counts and where its pass stopped.
struct zo_CTextSource::SPrescanPart {
    const zo_CTextSource* mSource = nullptr;
    SScan mScan;
    /// The source's own table for the first part, a table of the part's own for the others.
    CStatsTable* mTable = nullptr;
    std::unique_ptr<CStatsTable> mOwnTable;
    std::vector<int32_t> mKeywordCounts;
    int32_t mLines = 0;
    std::exception_ptr mError;
};

void zo_CTextSource::PrivScanPart(SPrescanPart& ioPart) const {
    try {
        SScan& scan = ioPart.mScan;
        scan.mOwner = &ioPart;
        scan.mEndLines = [](void* ioOwner, const zo_CTextLineStats* iLines, const int32_t* iRepeats,
                            int32_t iCount) {
            auto& part = *static_cast<SPrescanPart*>(ioOwner);
            zo_CImportStopScope::Poll();
            for (int32_t i = 0; i < iCount; ++i) {
                part.mTable->Append(iLines[i]);
                part.mTable->Repeat(iRepeats[i]);
                part.mLines += 1 + iRepeats[i];
            }
        };
        ScanAllBlocks(scan);
    } catch (...) {
        ioPart.mError = std::current_exception();
    }
}

void zo_CTextSource::Prescan() {
    mStats->Clear();
    mMaxLineLength = 0;
    mRange.mLine = 0;
    bool keyTable[256] = {};
    SKeyBytes keys;
    keys.mTable = keyTable;
    for (int b = 0; b < 256 && !mKeywords.empty(); ++b) {
        if (!mKeywordStarts[static_cast<unsigned char>(LowerAscii(static_cast<char>(b)))])
            continue;
        keyTable[b] = true;
        keys.mAny = true;
        keys.mPlainKey = keys.mPlainKey || (b >= '0' && b <= '9') || b == '.' || b == '\t' || b == '\n';
        if (keys.mCount < SKeyBytes::kMaxKeyBytes)
            keys.mBytes[keys.mCount] = static_cast<char>(b);
        else
            keys.mByTable = true;
        ++keys.mCount;
    }
    for (int k = 0; k < std::min(keys.mCount, SKeyBytes::kMaxKeyBytes); ++k)
        std::memset(keys.mSplat[k], keys.mBytes[k], sizeof keys.mSplat[k]);
    SScan scan;
    scan.mText = mText.data();
    scan.mSize = mText.size();
    scan.mPosition = static_cast<std::size_t>(mPosition);
    scan.mCrLfIsOneLineEnd = mCrLfIsOneLineEnd;
    scan.mKeys = &keys;
    std::vector<int32_t> keywordCounts;
    for (const SKeyword& keyword : mKeywords)
        keywordCounts.push_back(keyword.mCount);
    // The text is UTF-8 throughout; a start inside a sequence counts those bytes one by one.
    while (scan.mPosition < scan.mSize &&
           (static_cast<unsigned char>(scan.mText[scan.mPosition]) & 0xC0) == 0x80) {
        if (keyTable[static_cast<unsigned char>(scan.mText[scan.mPosition])])
            PrivCountKeywordsAt(scan.mPosition, keywordCounts.data());
        scan.mLine.CountSequence();
        ++scan.mLineBytes;
        ++scan.mPosition;
    }
    // A large text is scanned in parts on threads of their own, each part from a line's start after a line
    // feed; a part that stops at a character 0 ends the pass, and the parts after it count for nothing.
    constexpr std::size_t kPartBytes = std::size_t{1} << 18;
    constexpr std::size_t kMaxParts = 8;
    std::vector<std::size_t> ends;
    const std::size_t bytes = scan.mSize - scan.mPosition;
    const std::size_t wanted = std::min(
        {kMaxParts, bytes / kPartBytes, static_cast<std::size_t>(std::thread::hardware_concurrency())});
    for (std::size_t k = 1; k < wanted; ++k) {
        const std::size_t from =
            std::max(scan.mPosition + bytes / wanted * k, ends.empty() ? 0 : ends.back());
        const auto* lf = static_cast<const char*>(std::memchr(scan.mText + from, '\n', scan.mSize - from));
        if (lf == nullptr)
            break;
        const auto end = static_cast<std::size_t>(lf - scan.mText) + 1;
        if (end < scan.mSize && (ends.empty() || end > ends.back()))
            ends.push_back(end);
    }
    ends.push_back(scan.mSize);
    std::vector<SPrescanPart> parts(ends.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        SPrescanPart& part = parts[k];
        if (k == 0) {
            part.mScan = scan;
            part.mTable = mStats.get();
        } else {
            part.mScan.mText = scan.mText;
            part.mScan.mPosition = ends[k - 1];
            part.mScan.mCrLfIsOneLineEnd = mCrLfIsOneLineEnd;
            part.mScan.mKeys = &keys;
            part.mOwnTable = std::make_unique<CStatsTable>();
            part.mOwnTable->Clear();
            part.mTable = part.mOwnTable.get();
        }
        part.mSource = this;
        part.mScan.mSize = ends[k];
        part.mKeywordCounts.assign(mKeywords.size(), 0);
        part.mScan.mKeywordAt = [](void* ioOwner, std::size_t iPosition) {
            auto& owner = *static_cast<SPrescanPart*>(ioOwner);
            owner.mSource->PrivCountKeywordsAt(iPosition, owner.mKeywordCounts.data());
        };
    }
    zo_RunInParts(parts.size(), [&](std::size_t k) { PrivScanPart(parts[k]); });
    std::size_t lines = 1;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        lines += static_cast<std::size_t>(parts[k].mTable->GetCount());
        if (parts[k].mScan.mPosition < parts[k].mScan.mSize)
            break;
    }
    mStats->Reserve(lines);
    std::size_t last = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        SPrescanPart& part = parts[k];
        if (part.mError)
            std::rethrow_exception(part.mError);
        if (k > 0)
            mStats->Take(*part.mTable);
        mRange.mLine += part.mLines;
        scan.mLongest = std::max(scan.mLongest, part.mScan.mLongest);
        for (std::size_t n = 0; n < mKeywords.size(); ++n)
            keywordCounts[n] = static_cast<int32_t>(
                std::min<int64_t>(int64_t{keywordCounts[n]} + part.mKeywordCounts[n], INT32_MAX));
        last = k;
        if (part.mScan.mPosition < part.mScan.mSize)
            break;
    }
    for (std::size_t n = 0; n < mKeywords.size(); ++n)
        mKeywords[n].mCount = keywordCounts[n];
    const SScan& end = parts[last].mScan;
    // The last line has no line end of its own.
    mMaxLineLength = std::max(scan.mLongest, end.mLineBytes);
    mStats->Append(end.mLine);
    mPosition = static_cast<int32_t>(end.mPosition);
}

int32_t zo_CTextSource::GetLineCount() const noexcept {
    return std::max(mStats->GetCount() - mRange.mFirstLine - mRange.mLinesAfter, 0);
}

const zo_CTextLineStats& zo_CTextSource::LineStats(int32_t iIndex) const noexcept {
    static const zo_CTextLineStats kNone;
    const int64_t line = static_cast<int64_t>(mRange.mFirstLine) + iIndex;
    if (iIndex < 0 || line < 0 || iIndex >= GetLineCount() || line >= mStats->GetCount())
        return kNone;
    return mStats->Get(static_cast<int32_t>(line));
}

void zo_CTextSource::VisitLineStatsKinds(
    const std::function<void(const zo_CTextLineStats&, int64_t)>& iVisit) const {
    const int32_t first = std::max(mRange.mFirstLine, 0);
    const int32_t count = std::min(GetLineCount(), std::max(mStats->GetCount() - first, 0));
    if (count > 0)
        mStats->VisitKinds(first, count, iVisit);
}

void zo_CTextSource::GetLineStats(int32_t iIndex, zo_CTextLineStats& oStats) const noexcept {
    oStats = LineStats(iIndex);
}
