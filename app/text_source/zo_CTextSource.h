// zo_CTextSource: the character reader through which every text importer and parser reads.
#pragma once

#include "zo_CTextLineStats.h"
#include "zo_STextRange.h"

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class zan_CSink;

/// The text being imported, taken whole from a byte sink and made UTF-8 (zo_DecodeImportText), read one
/// character or one line at a time with every line end folded to a single line feed. A range restricts
/// reading to a block of the text and Rewind returns to its start. One preliminary pass (Prescan) records
/// a zo_CTextLineStats per line (a UTF-8 sequence counts as one printable character), the byte length
/// of the longest line and how often each registered keyword occurs, letter case ignored.
class zo_CTextSource {
public:
    /// Where reading stands: a position in the text and the current line.
    struct SReadPoint {
        int32_t mPosition = 0;
        int32_t mLine = 0;
    };

    /// Reads every byte the sink still holds. With the flag a carriage return and a following line feed
    /// are one line end; without it two. A text too large to hold raises zan_XFormatError.
    zo_CTextSource(zan_CSink& ioSink, bool iCrLfIsOneLineEnd);
    /// The same over bytes in memory.
    zo_CTextSource(std::string_view iBytes, bool iCrLfIsOneLineEnd);
    /// Reads the bytes where they are, without a copy, when they need no decoding: they stay readable for
    /// as long as the source lives (a file's mapped pages, say).
    struct SBorrowed {};
    zo_CTextSource(std::string_view iBytes, bool iCrLfIsOneLineEnd, SBorrowed);
    zo_CTextSource(const zo_CTextSource&) = delete;
    zo_CTextSource& operator=(const zo_CTextSource&) = delete;
    ~zo_CTextSource();

    /// Characters left in the range.
    [[nodiscard]] int32_t GetAvailable() const noexcept;
    [[nodiscard]] bool AtEnd() const noexcept { return GetAvailable() <= 0; }
    /// The i-th character ahead, not consumed; 0 past the text's end.
    [[nodiscard]] char Peek(int32_t iIndex) const noexcept;
    /// Consumes one character: a carriage return (with its line feed when they are one line end) comes as
    /// a line feed, and a line feed counts a line. 0 past the text's end.
    char GetChar() noexcept;
    /// Stores characters until ioCount are stored, the source ends or the stop character has been stored;
    /// a character 0 is not stored unless it is the stop character. ioCount becomes the number stored.
    void ReadUntil(char iStop, char* oBuffer, int32_t& ioCount) noexcept;
    void ReadLine(char* oBuffer, int32_t& ioCount) noexcept { ReadUntil('\n', oBuffer, ioCount); }
    /// The rest of the current line, whole, with its line end as one line feed (none when the range ends
    /// first); character 0 is dropped. False when nothing was left to read.
    bool ReadWholeLine(std::string& oLine);
    /// Ends the fields' texts at their characters 0 instead of the text there: each character 0 leaves
    /// the text together with what follows it up to the next line end, tab, space, comma, semicolon,
    /// double quote or "<". Called before Prescan, which would stop at the first of them.
    void CutFieldsAtZeros();
    /// Consumes characters until it has consumed the character or the source is at its end.
    void SkipPast(char iChar) noexcept;

    /// Back to the range's start and first line.
    void Rewind() noexcept;
    void SetRange(const zo_STextRange& iRange) noexcept { mRange = iRange; }
    [[nodiscard]] const zo_STextRange& GetRange() const noexcept { return mRange; }
    /// The range starts at the first unconsumed character, on the current line.
    void MarkStart(zo_STextRange& ioRange) const noexcept;
    /// The range ends after the last consumed character.
    void MarkEnd(zo_STextRange& ioRange) const noexcept;
    [[nodiscard]] SReadPoint GetReadPoint() const noexcept { return {mPosition, mRange.mLine}; }
    void SetReadPoint(const SReadPoint& iPoint) noexcept;

    /// Registers the text, lower-cased, as a keyword with count 0 (an existing one's count returns to 0).
    void AddKeyword(const zan_CString& iKeyword);
    void AddKeyword(const char* iKeyword) { AddKeyword(zan_CString(iKeyword)); }
    /// Occurrences found by the last Prescan, letter case ignored; 0 for a text never registered.
    [[nodiscard]] int32_t GetKeywordCount(const zan_CString& iKeyword) const;
    [[nodiscard]] int32_t GetKeywordCount(const char* iKeyword) const {
        return GetKeywordCount(zan_CString(iKeyword));
    }
    /// The preliminary pass from the current position to the end or the first character 0: line
    /// statistics, the longest line and the keyword counts. It does not rewind.
    void Prescan();

    /// Recorded lines in the range.
    [[nodiscard]] int32_t GetLineCount() const noexcept;
    /// The statistics of line i of the range; zeros outside the range's lines.
    void GetLineStats(int32_t iIndex, zo_CTextLineStats& oStats) const noexcept;
    [[nodiscard]] const zo_CTextLineStats& LineStats(int32_t iIndex) const noexcept;
    /// Calls the visitor once for each kind of statistics among the range's lines, with the number of those
    /// lines that have it, kinds in no set order: what sums and histograms over the lines need.
    void VisitLineStatsKinds(const std::function<void(const zo_CTextLineStats&, int64_t)>& iVisit) const;
    /// Bytes of the longest line the pass recorded, its line-end characters included.
    [[nodiscard]] int32_t GetMaxLineLength() const noexcept { return mMaxLineLength; }
    /// Characters consumed so far by GetChar and the line reads, whatever the range or read point.
    [[nodiscard]] int64_t GetCharsRead() const noexcept { return mCharsRead; }
    /// The whole text, as decoded.
    [[nodiscard]] std::string_view GetText() const noexcept { return mText; }

private:
    struct SKeyword {
        std::string mText;
        int32_t mCount = 0;
    };
    class CStatsTable;
    struct SPrescanPart;

    /// Adds the keywords that begin at the position to the counts, one per keyword in order.
    void PrivCountKeywordsAt(std::size_t iPosition, int32_t* ioCounts) const;
    /// The pass over one part of the text, which begins a line.
    void PrivScanPart(SPrescanPart& ioPart) const;
    /// Room for the bytes of a text, not cleared, with a 0 after them.
    [[nodiscard]] char* PrivNewBytes(std::size_t iCount);
    /// The text is the bytes as they are or, where they need it, their decoded copy.
    void PrivTakeBytes(std::string_view iBytes);

    /// The bytes taken (null when there are none, when they are borrowed or when they were decoded into
    /// mDecoded).
    std::unique_ptr<char, void (*)(char*)> mBytes;
    std::string mDecoded;
    std::string_view mText{""};
    bool mCrLfIsOneLineEnd;
    int32_t mPosition = 0;
    int64_t mCharsRead = 0;
    zo_STextRange mRange;
    int32_t mMaxLineLength = 0;
    std::unique_ptr<CStatsTable> mStats;
    std::vector<SKeyword> mKeywords;
    bool mKeywordStarts[256] = {};
};
