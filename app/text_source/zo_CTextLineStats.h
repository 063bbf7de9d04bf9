// zo_CTextLineStats: how many characters of each kind one line of text holds.
#pragma once

#include <cstddef>
#include <cstdint>

/// Eleven counters of the characters of one line, by fixed ASCII classes; the text importers judge a text
/// by them. A plain value. The counters are 32 bits wide, so no line's counts wrap.
class zo_CTextLineStats {
public:
    enum : int32_t {
        kChars,
        kPrintable,
        kLetters,
        kDigits,
        kWhitespace,
        kSpaces,
        kTabs,
        kDashes,
        kCommas,
        kDoubleSpaces,
        kDigitPairs,
        kCounterCount
    };

    zo_CTextLineStats() = default;

    /// Counts one character; iNext is the one that follows it in the line, 0 when the caller has none.
    void CountChar(char iChar, char iNext) noexcept;
    /// CountChar for each of the bytes, each with the byte after it and the last with iNext; for runs of
    /// bytes below 0x80 with no line end, many bytes at a time.
    void CountPlainRun(const char* iBytes, std::size_t iCount, char iNext) noexcept;
    /// Counts a whole UTF-8 sequence as one printable character.
    void CountSequence() noexcept {
        ++mCounts[kChars];
        ++mCounts[kPrintable];
    }
    /// The counter at the index (0 to 10); 0 for any other index.
    [[nodiscard]] uint32_t GetCount(int32_t iIndex) const noexcept {
        return iIndex >= 0 && iIndex < kCounterCount ? mCounts[iIndex] : 0;
    }
    void Reset() noexcept { *this = zo_CTextLineStats(); }
    /// Adds the other's counts, as for a record that spans several lines.
    zo_CTextLineStats& operator+=(const zo_CTextLineStats& iOther) noexcept {
        for (int32_t i = 0; i < kCounterCount; ++i)
            mCounts[i] += iOther.mCounts[i];
        return *this;
    }

    uint32_t AddToCharCount(uint32_t n) noexcept { return PrivAdd(kChars, n); }
    uint32_t AddToPrintableCount(uint32_t n) noexcept { return PrivAdd(kPrintable, n); }
    uint32_t AddToLetterCount(uint32_t n) noexcept { return PrivAdd(kLetters, n); }
    uint32_t AddToDigitCount(uint32_t n) noexcept { return PrivAdd(kDigits, n); }
    uint32_t AddToWhitespaceCount(uint32_t n) noexcept { return PrivAdd(kWhitespace, n); }
    uint32_t AddToSpaceCount(uint32_t n) noexcept { return PrivAdd(kSpaces, n); }
    uint32_t AddToTabCount(uint32_t n) noexcept { return PrivAdd(kTabs, n); }
    uint32_t AddToDashCount(uint32_t n) noexcept { return PrivAdd(kDashes, n); }
    uint32_t AddToCommaCount(uint32_t n) noexcept { return PrivAdd(kCommas, n); }
    uint32_t AddToDoubleSpaceCount(uint32_t n) noexcept { return PrivAdd(kDoubleSpaces, n); }
    uint32_t AddToDigitPairCount(uint32_t n) noexcept { return PrivAdd(kDigitPairs, n); }

    [[nodiscard]] uint32_t Chars() const noexcept { return mCounts[kChars]; }
    [[nodiscard]] uint32_t Printable() const noexcept { return mCounts[kPrintable]; }
    [[nodiscard]] uint32_t Letters() const noexcept { return mCounts[kLetters]; }
    [[nodiscard]] uint32_t Digits() const noexcept { return mCounts[kDigits]; }
    [[nodiscard]] uint32_t Whitespace() const noexcept { return mCounts[kWhitespace]; }
    [[nodiscard]] uint32_t Spaces() const noexcept { return mCounts[kSpaces]; }
    [[nodiscard]] uint32_t Tabs() const noexcept { return mCounts[kTabs]; }
    [[nodiscard]] uint32_t Commas() const noexcept { return mCounts[kCommas]; }

    friend bool operator==(const zo_CTextLineStats&, const zo_CTextLineStats&) = default;

private:
    /// Counts the run sixteen bytes at a time where the processor allows; the bytes counted.
    std::size_t PrivCountBlocks(const char* iBytes, std::size_t iCount, char iNext) noexcept;
    uint32_t PrivAdd(int32_t iIndex, uint32_t n) noexcept {
        mCounts[iIndex] += n;
        return n;
    }

    uint32_t mCounts[kCounterCount] = {};
};
