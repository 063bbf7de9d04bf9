// zo_CHtmlTextImporter: turns the first HTML table of a text range into attributes and cases.
#include "zo_CHtmlTextImporter.h"

#include "zo_CImportResults.h"
#include "zo_UHtmlText.h"

#include "app/text_source/zo_CTextSource.h"
#include "app/text_source/zo_UImportTextEncoding.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/zo_ValueText.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>
#include <string>

/// The value a spanning cell's text converts to, made at the cell's first data row.
struct zo_SHtmlCellValue {
    // The slots of a spanning cell share one object, so a conversion made through one of them is
    // seen by the others.
    bool mConverted = false;
    zo_CAttributeValue mValue;
};

namespace {

// The order matters: GetConfidence requires the first four, while the two cell tags are only
// registered.
constexpr const char* kKeywords[] = {"<table", "</table", "<tr", "</tr", "<td", "<th"};

/// Keeps printing text and whole UTF-8 sequences, line feeds too.
void KeepPrinting(zan_CString& ioText) {
    std::string text(ioText.View());
    std::string kept;
    kept.reserve(text.size());
    // The text is filtered line by line and each line feed put back, so the filter never sees one.
    // A last line without a line feed sets start past the size, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        zo_KeepPrintingText(line);
        kept += line;
        if (end < text.size())
            kept.push_back('\n');
        start = end + 1;
    }
    ioText = zan_CString(kept);
}

/// A cell's text as a name: references decoded, and the parts between line breaks trimmed and joined
/// with "_", as names hold no spaces.
zan_CString NameText(const zan_CString& iText) {
    zan_CString text = iText;
    zo_DecodeHtmlEntities(text);
    const std::string_view all = text.View();
    zan_CString name;
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        zan_CString part{all.substr(start, end - start)};
        zan_TrimSpace(part);
        // Empty parts add no "_", so two breaks in a row between "Unit" and "price" still give
        // "Unit_price".
        if (!part.IsEmpty()) {
            if (!name.IsEmpty())
                name.Append('_');
            name.Append(part);
        }
        start = end + 1;
    }
    return name;
}

} // namespace

zo_CHtmlTextImporter::zo_CHtmlTextImporter() = default;

zo_CHtmlTextImporter::~zo_CHtmlTextImporter() = default;

void zo_CHtmlTextImporter::Prepare(zo_CTextSource& ioSource) {
    for (const char* keyword : kKeywords)
        ioSource.AddKeyword(keyword);
}

double zo_CHtmlTextImporter::GetConfidence(zo_CTextSource& ioSource) {
    // The counts settle most of the question without reading the range; only then is its first tag
    // read and compared.
    for (int i = 0; i < 4; ++i)
        if (ioSource.GetKeywordCount(kKeywords[i]) == 0)
            return 0.0;
    zan_CString tag;
    return zo_ReadHtmlTag(ioSource, tag, nullptr) && zo_HtmlTagIs(tag, "<table") ? 1.0 : 0.0;
}

// Clears what an earlier import left, so the object can be used again. mSource must be set before,
// as the room for cells comes from the text still available.
void zo_CHtmlTextImporter::BeginImport() {
    mCaseArray = std::make_unique<zo_CHomoCaseArray>();
    mAttributes.clear();
    mNames.Clear();
    mValueCount = 0;
    // 10,000 bytes allow 40,000 slots; 500 bytes would allow 2,000 and are raised to 4,096.
    mCellRoom =
        std::max<int64_t>(kMinCellRoom, kCellsPerByte * static_cast<int64_t>(mSource->GetAvailable()));
}

void zo_CHtmlTextImporter::EndImport() {
    // These are plain pointers to attributes of mCaseArray, so they are dropped before the array
    // is handed over.
    mAttributes.clear();
    mNames.Clear();
    // With no case, the results get no cases, importer or quality from here; a name from the
    // caption or a comment stays.
    if (!mCaseArray || mCaseArray->GetCaseCount() < 1)
        return;
    auto cases = std::make_unique<zo_CCollectionCases>();
    cases->AddHolder(std::move(mCaseArray), false);
    mResults->SetCases(std::move(cases));
    mResults->SetImporter(this);
    // The quality grows with the number of stored values: one gives 0.5, nine give 0.9, and it
    // stays below 1.
    mResults->SetQuality(1.0 - 1.0 / (static_cast<double>(mValueCount) + 1.0));
}

void zo_CHtmlTextImporter::Import(zo_CTextSource& ioSource, zo_CImportResults& ioResults, bool) {
    mSource = &ioSource;
    mResults = &ioResults;
    BeginImport();
    zan_CString text;
    zan_CString tag;
    bool table = false;
    while (zo_ReadHtmlTag(ioSource, tag, &text)) {
        if (zo_HtmlTagIs(tag, "<table")) {
            table = true;
            break;
        }
    }
    if (table)
        PrivReadTable(text);
    // Reads on to the end of the range just to gather visible text, so the text of any later table
    // ends up in the comment too.
    while (zo_ReadHtmlTag(ioSource, tag, &text)) {
    }
    KeepPrinting(text);
    if (!text.IsEmpty())
        mResults->AppendComment(text);
    EndImport();
}

// Gives the next tag that belongs to the current table, passing over inner tables in one of two
// ways: a table listed in mTableEnds is jumped by moving the read point, any other is read through
// with its text going to oText. Returns false when the text ends first.
bool zo_CHtmlTextImporter::PrivReadTagOutsideTables(zan_CString& oTag, zan_CString* oText) {
    for (;;) {
        if (!zo_ReadHtmlTag(*mSource, oTag, oText))
            return false;
        if (!zo_HtmlTagIs(oTag, "<table"))
            return true;
        const zo_CTextSource::SReadPoint at = mSource->GetReadPoint();
        if (mTableEnds != nullptr) {
            // The search relies on the list ascending by mTagEnd, and only an exact match with the
            // position just after the opening tag counts as the same table.
            const auto end = std::lower_bound(
                mTableEnds->begin(), mTableEnds->end(), at.mPosition,
                [](const zo_SHtmlTableEnd& iEnd, int32_t iPosition) { return iEnd.mTagEnd < iPosition; });
            if (end != mTableEnds->end() && end->mTagEnd == at.mPosition) {
                mSource->SetReadPoint({end->mEndPosition, end->mEndLine});
                continue;
            }
        }
        // Depth starts at 1 for the table just opened. Its closing tag ends this loop but isn't
        // returned, as the outer loop reads another tag; otherwise the caller would take it for
        // the end of its own table.
        for (int64_t depth = 1; depth > 0;) {
            if (!zo_ReadHtmlTag(*mSource, oTag, oText))
                return false;
            if (zo_HtmlTagIs(oTag, "<table"))
                ++depth;
            else if (zo_HtmlTagIs(oTag, "</table"))
                --depth;
        }
    }
}

bool zo_CHtmlTextImporter::PrivFindTag(const char* iName, zan_CString* oText, bool iBreaks) {
    zan_CString tag;
    while (PrivReadTagOutsideTables(tag, oText)) {
        if (zo_HtmlTagIs(tag, iName))
            return true;
        if (iBreaks && oText != nullptr && zo_HtmlTagIs(tag, "<br"))
            oText->Append('\n');
    }
    return false;
}

// Reads the table in two passes: the first measures its digit share, which must be known before
// the first row can be judged a header, and the second reads the rows.
void zo_CHtmlTextImporter::PrivReadTable(zan_CString& ioText) {
    mInHeaderZone = true;
    mHadHeaderRow = false;
    mDataStarted = false;
    mColumns.clear();
    const zo_CTextSource::SReadPoint start = mSource->GetReadPoint();
    mTableStats.Reset();
    zan_CString tag;
    zan_CString visible;
    for (int32_t rows = 0; rows < 20;) {
        visible.Clear();
        if (!PrivReadTagOutsideTables(tag, &visible) || zo_HtmlTagIs(tag, "</table"))
            break;
        if (zo_HtmlTagIs(tag, "<tr"))
            ++rows;
        for (char c : visible.View())
            mTableStats.CountChar(c, '\0');
    }
    // Goes back to just after the opening tag, so that the second pass sees the rows already
    // measured.
    mSource->SetReadPoint(start);
    // A row can also begin at a cell. When a row has no closing tag, the next row's opening tag
    // ends it and is used up, so that next row is met here at its first cell.
    while (PrivReadTagOutsideTables(tag, &ioText)) {
        if (zo_HtmlTagIs(tag, "</table"))
            break;
        if (zo_HtmlTagIs(tag, "<tr"))
            PrivReadRow(ioText, kRowItem, tag);
        else if (zo_HtmlTagIs(tag, "<th"))
            PrivReadRow(ioText, kHeaderCellItem, tag);
        else if (zo_HtmlTagIs(tag, "<td"))
            PrivReadRow(ioText, kDataCellItem, tag);
        else if (zo_HtmlTagIs(tag, "<caption"))
            PrivReadRow(ioText, kCaptionItem, tag);
        // Once the room is spent the rest of the table is skipped, its text not even added to the
        // comment.
        if (mCellRoom < 0) {
            (void)PrivFindTag("</table", nullptr);
            break;
        }
    }
}

// Reads one row into the column slots, then uses them as a header or a data row.
void zo_CHtmlTextImporter::PrivReadRow(zan_CString& ioText, EItem iKind, const zan_CString& iOpenTag) {
    const int64_t claimed = PrivReadRowItems(ioText, iKind, iOpenTag);
    // A caption makes no row. Reading goes on after it up to the next row's opening tag, and that
    // row then starts at its first cell.
    if (iKind == kCaptionItem)
        return;
    // Each row costs at least 1, so empty rows use up the room too. With 4,096 slots and 50
    // columns, 81 rows cost 4,050 and fit; the next one is dropped.
    mCellRoom -= std::max<int64_t>(static_cast<int64_t>(mColumns.size()), 1);
    if (mCellRoom < 0) {
        mResults->SetFieldsDropped(true);
        return;
    }
    // Attributes must exist before a header row can name them. After the header zone,
    // PrivReadDataRow adds them one by one as wider rows come.
    if (mInHeaderZone)
        EnsureAttributes(claimed);
    bool stored = false;
    if (mDataStarted) {
        stored = PrivReadDataRow();
    } else if (PrivIsHeaderRow()) {
        PrivReadHeaderRow();
        mHadHeaderRow = true;
    } else {
        stored = PrivReadDataRow();
        mDataStarted = stored;
    }
    // A row without values stores nothing and leaves the header zone open, so a header may still
    // follow it.
    if (stored)
        mInHeaderZone = false;
}

// Steps through the row's items as a small state machine, where each item read decides the next
// kind. Returns the number of columns the row's own cells claim, leaving out those still covered
// from rows above.
int64_t zo_CHtmlTextImporter::PrivReadRowItems(zan_CString& ioText, EItem iKind,
                                               const zan_CString& iOpenTag) {
    // A cell spanning 3 rows holds 3 in its own row, then 2 and 1, and frees its slot at the
    // fourth.
    for (zo_SHtmlCell& slot : mColumns)
        slot.mRowsLeft = slot.mRowsLeft > 0 ? slot.mRowsLeft - 1 : 0; // an invalid span is INT32_MIN
    std::size_t cursor = 0;
    int64_t claimed = 0;
    EItem kind = iKind;
    // A row entered at a cell: the cell's opening tag was read by the table, and is taken here.
    zan_CString cellTag = iOpenTag;
    zan_CString tag;
    while (kind != kRowEnd) {
        switch (kind) {
        case kRowItem: {
            zan_CString visible;
            const bool read = PrivReadTagOutsideTables(tag, &visible);
            ioText.Append(visible);
            if (!read || zo_HtmlTagIs(tag, "</tr") || zo_HtmlTagIs(tag, "<tr"))
                kind = kRowEnd;
            else if (zo_HtmlTagIs(tag, "<th"))
                kind = kHeaderCellItem;
            else if (zo_HtmlTagIs(tag, "<td"))
                kind = kDataCellItem;
            else if (zo_HtmlTagIs(tag, "<caption"))
                kind = kCaptionItem;
            cellTag = tag;
            break;
        }
        case kHeaderCellItem:
        case kDataCellItem: {
            zo_SHtmlCell cell;
            cell.mIsHeader = kind == kHeaderCellItem;
            // A cell the text ends in is dropped and ends the row.
            if (!PrivFindTag(cell.mIsHeader ? "</th" : "</td", &cell.mText, true)) {
                kind = kRowEnd;
                break;
            }
            zo_GetHtmlCellSpans(cellTag, cell.mRowsLeft, cell.mColumnsLeft);
            KeepPrinting(cell.mText);
            if (cell.mRowsLeft > 1 || cell.mColumnsLeft > 1)
                cell.mValue = std::make_shared<zo_SHtmlCellValue>();
            // Must come before the cell is placed, as PrivPlaceCell counts mColumnsLeft down.
            claimed += cell.mColumnsLeft;
            PrivPlaceCell(cell, cursor);
            kind = kRowItem;
            break;
        }
        case kCaptionItem: {
            zan_CString caption;
            if (!PrivFindTag("</caption", &caption)) {
                kind = kRowEnd;
                break;
            }
            mResults->SetName(NameText(caption));
            kind = kRowItem;
            break;
        }
        case kRowEnd:
            break;
        }
    }
    return claimed;
}

void zo_CHtmlTextImporter::PrivPlaceCell(zo_SHtmlCell& ioCell, std::size_t& ioCursor) {
    // Slots still covered from a row above are passed over: if the first column is held by such a
    // cell, this row's first cell goes to the second.
    while (ioCursor < mColumns.size() && mColumns[ioCursor].mRowsLeft > 0)
        ++ioCursor;
    for (; ioCell.mColumnsLeft > 0; --ioCell.mColumnsLeft) {
        if (ioCursor >= mColumns.size()) {
            // At the limit the rest of the cell's columns are dropped and flagged.
            if (mColumns.size() >= static_cast<std::size_t>(zo_CImportResults::kMaxAttributes)) {
                mResults->SetFieldsDropped(true);
                return;
            }
            mColumns.push_back(ioCell);
        } else {
            mColumns[ioCursor] = ioCell;
        }
        ++ioCursor;
    }
}

bool zo_CHtmlTextImporter::PrivIsHeaderRow() const {
    if (!mInHeaderZone)
        return false;
    zo_CTextLineStats row;
    for (const zo_SHtmlCell& slot : mColumns)
        for (char c : slot.mText.View())
            row.CountChar(c, '\0');
    if (row.Printable() == 0 || mTableStats.Printable() == 0)
        return false;
    // One digit in 20 characters gives 0.065, below a table share of 0.3, so the row is a header.
    // In a table without digits both sides are 0 and no row is a header.
    return static_cast<double>(row.Digits()) / row.Printable() * 1.3 <
           static_cast<double>(mTableStats.Digits()) / mTableStats.Printable();
}

// The first header row replaces the default names and further ones extend them: "Mass" followed by
// "kg" gives "Mass_kg".
void zo_CHtmlTextImporter::PrivReadHeaderRow() {
    const std::size_t count = std::min(mAttributes.size(), mColumns.size());
    for (std::size_t i = 0; i < count; ++i) {
        zan_CString old;
        mAttributes[i]->GetName(old);
        // A further header row can't lengthen a name already at the longest.
        if (mHadHeaderRow && old.GetLength() >= zo_kMaxAttributeNameLength)
            continue;
        zan_CString name;
        if (mHadHeaderRow) {
            name = old;
            name.Append('_');
        }
        name.Append(NameText(mColumns[i].mText));
        // A header that names its column as it is already named keeps that name. The column's own name is
        // free for it, so a header that can't change the name leaves it as it is.
        if (!mHadHeaderRow && name == old)
            continue;
        // MakeValidRename may alter the name, so it is compared again. mNames is updated along
        // with the attribute to keep later names distinct.
        if (mNames.MakeValidRename(old, name) && name != old) {
            mAttributes[i]->SetName(name);
            mNames.Rename(old, name);
        }
    }
}

bool zo_CHtmlTextImporter::PrivReadDataRow() {
    const int32_t index = mCaseArray->GetCaseCount();
    bool added = false;
    zo_CAttributeValue value;
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        // A row wider than any before adds an attribute here; at the limit the rest of the row is
        // left out.
        if (i >= mAttributes.size() && PrivAddMoreAttributes(1) < 0)
            break;
        const zo_SHtmlCell& slot = mColumns[i];
        // Slots that no cell covers in this row still hold an older cell, whose value must not be
        // repeated.
        if (slot.mRowsLeft <= 0 || mAttributes[i]->HasFormula())
            continue;
        if (zo_SHtmlCellValue* kept = slot.mValue.get()) {
            if (!kept->mConverted) {
                ConvertValue(slot.mText, kept->mValue);
                kept->mConverted = true;
            }
            value = kept->mValue;
        } else {
            ConvertValue(slot.mText, value);
        }
        if (value.IsEmpty())
            continue;
        // The case is inserted at the first value found, so a row of empty cells makes no case and
        // returns false.
        if (!added) {
            mCaseArray->InsertCases(index, 1);
            added = true;
        }
        mAttributes[i]->SetValue(index, value);
        ++mValueCount;
    }
    return added;
}

void zo_CHtmlTextImporter::EnsureAttributes(int64_t iCount) {
    const int64_t missing = iCount - static_cast<int64_t>(mAttributes.size());
    if (missing > 0)
        (void)PrivAddMoreAttributes(missing);
}

// Returns the index of the first attribute added, or -1 when none could be. With 3 attributes
// present, a call for 2 more makes "Attr4" and "Attr5" unless those names are taken.
int32_t zo_CHtmlTextImporter::PrivAddMoreAttributes(int64_t iCount) {
    const auto first = static_cast<int32_t>(mAttributes.size());
    const int64_t room = zo_CImportResults::kMaxAttributes - static_cast<int64_t>(first);
    if (iCount > room)
        mResults->SetFieldsDropped(true);
    const int64_t count = std::min(iCount, room);
    if (count <= 0)
        return -1;
    zan_CString number;
    for (int64_t k = 1; k <= count; ++k) {
        zan_IntegerToText(static_cast<int32_t>(first + k), number);
        zan_CString name("Attr");
        name.Append(number);
        (void)mNames.MakeValidName(name);
        zo_CAttributeReference reference;
        mCaseArray->AddAttribute(reference, name, 0);
        mAttributes.push_back(static_cast<zo_CHomoCaseAttribute*>(reference.GetAttribute()));
        // Added at once, so that the next name in the loop is checked against this one.
        mNames.Add(name);
    }
    return first;
}

void zo_CHtmlTextImporter::ConvertValue(const zan_CString& iText, zo_CAttributeValue& oValue) {
    zan_CString text = iText;
    zan_TrimSpace(text);
    zan_StripQuotes(text, '"');
    // Decoding comes after the quotes are stripped, so quotes written as references stay in the
    // value, and before the sign test, so a minus sign written as a reference is found too.
    zo_DecodeHtmlEntities(text);
    // A number written with the minus sign U+2212.
    if (text.View().substr(0, 3) == "\xE2\x88\x92") {
        zan_CString minus("-");
        minus.Append(zan_CString(text.View().substr(3)));
        text = minus;
    }
    zo_TextToValue(text, oValue);
}
