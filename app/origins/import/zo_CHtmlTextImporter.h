// zo_CHtmlTextImporter: turns the first HTML table of a text range into attributes and cases.
#pragma once

#include "zo_CTextImporter.h"
#include "zo_CUniqueAttributeNames.h"

#include "app/text_source/zo_CTextLineStats.h"
#include "framework/core/zan_CString.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CAttributeValue;
class zo_CHomoCaseArray;
class zo_CHomoCaseAttribute;

struct zo_SHtmlCellValue;

/// One column slot of a table: the cell that last covered the column.
struct zo_SHtmlCell {
    int32_t mRowsLeft = 0;
    int32_t mColumnsLeft = 0;
    zan_CString mText;
    bool mIsHeader = false;
    /// A cell covering more than one slot or row converts its text once, for every slot it fills.
    std::shared_ptr<zo_SHtmlCellValue> mValue;
};

/// Where a table of the text ends: the position just after its opening tag, and the position and line just
/// after its closing tag.
struct zo_SHtmlTableEnd {
    int32_t mTagEnd = 0;
    int32_t mEndPosition = 0;
    int32_t mEndLine = 0;
};

/// Every column becomes an attribute and every data row a case. Leading rows whose digit share, times
/// 1.3, stays below that of the table's first twenty rows are header rows and name the attributes
/// (several are joined with "_"); the caption names the collection; a spanning cell repeats its value
/// into the rows and columns it covers; the visible text outside the cells goes to the comment. Cell
/// texts keep UTF-8 and have their character references decoded; a line-break tag is a line feed in a
/// value and a space in a name, and a leading minus sign (U+2212) reads as "-". At most
/// zo_CImportResults::kMaxAttributes columns are taken.
class zo_CHtmlTextImporter : public zo_CTextImporter {
public:
    zo_CHtmlTextImporter();
    ~zo_CHtmlTextImporter() override;

    void Prepare(zo_CTextSource& ioSource) override;
    /// 1 when the four table keywords occur and the range's first tag is a table tag, else 0.
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;
    void Import(zo_CTextSource& ioSource, zo_CImportResults& ioResults, bool iStripTags) override;
    /// The ends of the tables that are imported on their own, by the position after their opening tags,
    /// ascending: a table among them inside the table read is passed over unread, its text left out of
    /// the cells. Other inner tables are read through, their text in the cell that holds them. Null for none.
    void SetTableEnds(const std::vector<zo_SHtmlTableEnd>* iEnds) noexcept { mTableEnds = iEnds; }

protected:
    enum EItem : int32_t { kRowItem, kHeaderCellItem, kDataCellItem, kCaptionItem, kRowEnd };

    virtual void BeginImport();
    virtual void EndImport();
    virtual void EnsureAttributes(int64_t iCount);
    virtual void ConvertValue(const zan_CString& iText, zo_CAttributeValue& oValue);

private:
    /// zo_ReadHtmlTagOutsideTables and zo_FindHtmlTag, passing over the tables imported on their own.
    bool PrivReadTagOutsideTables(zan_CString& oTag, zan_CString* oText);
    /// With the flag, each line-break tag passed adds a line feed to the text.
    bool PrivFindTag(const char* iName, zan_CString* oText, bool iBreaks = false);
    void PrivReadTable(zan_CString& ioText);
    void PrivReadRow(zan_CString& ioText, EItem iKind, const zan_CString& iOpenTag);
    int64_t PrivReadRowItems(zan_CString& ioText, EItem iKind, const zan_CString& iOpenTag);
    void PrivPlaceCell(zo_SHtmlCell& ioCell, std::size_t& ioCursor);
    [[nodiscard]] bool PrivIsHeaderRow() const;
    void PrivReadHeaderRow();
    bool PrivReadDataRow();
    int32_t PrivAddMoreAttributes(int64_t iCount);

    zo_CTextSource* mSource = nullptr;
    zo_CImportResults* mResults = nullptr;
    std::unique_ptr<zo_CHomoCaseArray> mCaseArray;
    std::vector<zo_CHomoCaseAttribute*> mAttributes;
    zo_CUniqueAttributeNames mNames;
    bool mInHeaderZone = false;
    bool mHadHeaderRow = false;
    bool mDataStarted = false;
    std::vector<zo_SHtmlCell> mColumns;
    int64_t mValueCount = 0;
    zo_CTextLineStats mTableStats;
    const std::vector<zo_SHtmlTableEnd>* mTableEnds = nullptr;
    /// The column slots the rows may still visit, each row all of them: kCellsPerByte a byte of the text
    /// read, at least kMinCellRoom. Spans repeat cells, so this, not the text's length, bounds the cases
    /// times the attributes; the rows past it are dropped and flagged.
    static constexpr int64_t kCellsPerByte = 4;
    static constexpr int64_t kMinCellRoom = int64_t{1} << 12;
    int64_t mCellRoom = 0;
};
