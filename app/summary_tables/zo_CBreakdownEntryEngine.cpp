// A contingency table typed in by the user.
#include "zo_CBreakdownEntryEngine.h"

#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_XFormatError.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Keeps a table of counts with names for its two axes and computes totals, expected counts and
// chi-square values from the counts on demand, so no result is cached. The table decides the size
// of each axis, and the category name lists are made to follow it through PrivRepairNames, after a
// resize as well as after reading. GetChiSquare picks one of three private calculations by the
// table's shape. The independence test and the count of small expected cells both build on
// GetColumnProportions. Axis 0 means columns and axis 1 rows throughout, while cells are addressed
// row first.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Both name containers hold an entry per axis from the start, because the accessors check the axis
// number but not the containers' length.
zo_CBreakdownEntryEngine::zo_CBreakdownEntryEngine() : mCategoryNames(2) {
    mAttributeNames.Append(zan_CString());
    mAttributeNames.Append(zan_CString());
}

zo_CBreakdownEntryEngine::~zo_CBreakdownEntryEngine() = default;

void zo_CBreakdownEntryEngine::SetCategoryCount(int32_t iAxis, int32_t iCount) {
    if (!PrivIsAxis(iAxis))
        return;
    // A negative count is treated as 0.
    const int32_t count = std::max(iCount, 0);
    if (iAxis == 0)
        mFrequencies.SetColumnCount(count);
    else
        mFrequencies.SetRowCount(count);
    // Has to follow the resize above, since PrivRepairNames takes the wanted length from the
    // table.
    PrivRepairNames(iAxis);
    zan_CStringVector& names = mCategoryNames[static_cast<size_t>(iAxis)];
    // PrivRepairNames leaves existing names alone, blank ones included, so those are filled here.
    // Growing from the names "A" and "" to 3 categories gives "A" and the defaults numbered 2 and
    // 3.
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (names[i].IsEmpty())
            PrivMakeDefaultCategoryName(iAxis, i, names[i]);
}

int32_t zo_CBreakdownEntryEngine::GetCategoryCount(int32_t iAxis) const {
    return iAxis == 1 ? mFrequencies.GetRowCount() : iAxis == 0 ? mFrequencies.GetColumnCount() : 0;
}

void zo_CBreakdownEntryEngine::SetAttributeName(int32_t iAxis, const zan_CString& iName) {
    if (PrivIsAxis(iAxis))
        mAttributeNames[iAxis] = iName;
}

void zo_CBreakdownEntryEngine::GetAttributeName(int32_t iAxis, zan_CString& oName) const {
    if (PrivIsAxis(iAxis))
        oName = mAttributeNames[iAxis];
}

void zo_CBreakdownEntryEngine::SetCategoryName(int32_t iAxis, int32_t iIndex, const zan_CString& iName) {
    if (!PrivIsAxis(iAxis))
        return;
    zan_CStringVector& names = mCategoryNames[static_cast<size_t>(iAxis)];
    if (iIndex >= 0 && iIndex < names.GetCount())
        names[iIndex] = iName;
}

void zo_CBreakdownEntryEngine::GetCategoryName(int32_t iAxis, int32_t iIndex, zan_CString& oName) const {
    if (!PrivIsAxis(iAxis))
        return;
    const zan_CStringVector& names = mCategoryNames[static_cast<size_t>(iAxis)];
    if (iIndex >= 0 && iIndex < names.GetCount())
        oName = names[iIndex];
}

bool zo_CBreakdownEntryEngine::HasCategoryName(int32_t iAxis, const zan_CString& iName) const {
    if (!PrivIsAxis(iAxis))
        return false;
    for (const zan_CString& name : mCategoryNames[static_cast<size_t>(iAxis)])
        if (name.View() == iName.View())
            return true;
    return false;
}

void zo_CBreakdownEntryEngine::SetFrequency(int32_t iRow, int32_t iColumn, int32_t iValue) {
    if (mFrequencies.IsValidCell(iRow, iColumn))
        mFrequencies.Set(iRow, iColumn, iValue);
}

int32_t zo_CBreakdownEntryEngine::GetFrequency(int32_t iRow, int32_t iColumn) const {
    // The -1 keeps a cell outside the table apart from a real count of 0; GetCellValue depends on
    // that.
    return mFrequencies.IsValidCell(iRow, iColumn) ? mFrequencies.Get(iRow, iColumn) : -1;
}

int32_t zo_CBreakdownEntryEngine::GetRowTotal(int32_t iRow) const {
    return mFrequencies.IsValidRow(iRow) ? mFrequencies.GetRowSum(iRow) : 0;
}

int32_t zo_CBreakdownEntryEngine::GetColumnTotal(int32_t iColumn) const {
    return mFrequencies.IsValidColumn(iColumn) ? mFrequencies.GetColumnSum(iColumn) : 0;
}

double zo_CBreakdownEntryEngine::GetExpectedCount(int32_t iRow, int32_t iColumn) const {
    const double total = GetGrandTotal();
    if (total == 0.0)
        return kNaN;
    // The totals are converted before multiplying, so the product can't overflow an integer. For
    // rows 10, 20 and 30, 40, cell (0, 0) gives 30 * 40 / 100 = 12.
    return static_cast<double>(GetRowTotal(iRow)) * static_cast<double>(GetColumnTotal(iColumn)) / total;
}

// Gives each column's share of the grand total; a row total times that share is the cell's
// expected count. Column totals 40 and 60 give 0.4 and 0.6. With a grand total of 0 the shares are
// 0 / 0, which is NaN.
void zo_CBreakdownEntryEngine::GetColumnProportions(std::vector<double>& oProportions) const {
    const double total = GetGrandTotal();
    oProportions.resize(static_cast<size_t>(mFrequencies.GetColumnCount()));
    for (int32_t c = 0; c < mFrequencies.GetColumnCount(); ++c)
        oProportions[static_cast<size_t>(c)] = GetColumnTotal(c) / total;
}

void zo_CBreakdownEntryEngine::GetCellValue(zo_CAttributeValue& oValue, int32_t iFormula, int32_t iRow,
                                            int32_t iColumn) const {
    // Here the caller's value stays as it was, whereas a cell outside the table, below, clears it.
    if (iRow == -1 || iColumn == -1 || iFormula != 0)
        return;
    const int32_t f = GetFrequency(iRow, iColumn);
    if (f < 0) {
        oValue = zo_CAttributeValue();
        return;
    }
    // With a single row or column the value stays a real integer; larger tables get text. A count
    // of 10 with an expected count of 12 reads "10 (12.0)".
    if (mFrequencies.GetRowCount() <= 1 || mFrequencies.GetColumnCount() <= 1) {
        oValue.SetInteger(f);
        return;
    }
    zan_CString text;
    zan_IntegerToText(f, text);
    const double e = GetExpectedCount(iRow, iColumn);
    // With a grand total of 0 there is no expected count, so the text is the bare count.
    if (!std::isnan(e)) {
        zan_CString expected;
        zan_RealToFixedText(e, 1, expected);
        text.Append(" (");
        text.Append(expected);
        text.Append(")");
    }
    oValue.SetText(text);
}

void zo_CBreakdownEntryEngine::GetMarginValue(int32_t iAxis, zo_CAttributeValue& oValue,
                                              int32_t iIndex) const {
    // Cleared first, so a bad axis or index leaves an empty value and not the caller's old one.
    oValue = zo_CAttributeValue();
    if (iAxis == 0 && mFrequencies.IsValidColumn(iIndex))
        oValue.SetInteger(GetColumnTotal(iIndex));
    else if (iAxis == 1 && mFrequencies.IsValidRow(iIndex))
        oValue.SetInteger(GetRowTotal(iIndex));
}

void zo_CBreakdownEntryEngine::GetGrandTotalValue(zo_CAttributeValue& oValue, int32_t iFormula) const {
    if (iFormula == 0)
        oValue.SetDouble(static_cast<double>(GetGrandTotal()));
}

void zo_CBreakdownEntryEngine::GetGrandTotalText(zan_CString& oText) const {
    zo_CAttributeValue value;
    GetGrandTotalValue(value, 0);
    zo_ValueToTextDefault(value, oText);
}

// A single row or column loses one degree for its fixed total, so 1 x 4 gives 3. A 3 x 4 table
// gives 2 * 3 = 6, and a single cell gives 0.
int32_t zo_CBreakdownEntryEngine::GetDegreesOfFreedom() const {
    const int32_t rows = mFrequencies.GetRowCount();
    const int32_t columns = mFrequencies.GetColumnCount();
    if (rows <= 1 && columns <= 1)
        return 0;
    if (rows <= 1)
        return columns - 1;
    if (columns <= 1)
        return rows - 1;
    return (rows - 1) * (columns - 1);
}

void zo_CBreakdownEntryEngine::CountSmallExpectedCells(int32_t iThreshold, int32_t& oSmall,
                                                       int32_t& oCells) const {
    oSmall = 0;
    oCells = 0;
    std::vector<double> proportions;
    GetColumnProportions(proportions);
    for (int32_t r = 0; r < mFrequencies.GetRowCount(); ++r) {
        const double rowTotal = GetRowTotal(r);
        for (int32_t c = 0; c < mFrequencies.GetColumnCount(); ++c) {
            const double e = rowTotal * proportions[static_cast<size_t>(c)];
            // Strictly below: an expected count equal to the threshold is not small. Rows 10, 20
            // and 30, 40 expect 12, 18, 28 and 42, so a threshold of 15 gives 1 small cell of 4.
            // When the shares are NaN the comparison is false, and the cells are counted but not
            // as small.
            if (iThreshold > e)
                ++oSmall;
            ++oCells;
        }
    }
}

double zo_CBreakdownEntryEngine::GetChiSquare(const std::vector<double>* iProportions) const {
    const int32_t rows = mFrequencies.GetRowCount();
    const int32_t columns = mFrequencies.GetColumnCount();
    // Sorting out empty tables and single cells first means the tests below meet exactly one row
    // or one column with at least two cells. The proportions matter only to those two cases; the
    // independence test ignores them.
    if (rows <= 0 || columns <= 0 || (rows <= 1 && columns <= 1))
        return kNaN;
    if (rows <= 1)
        return PrivRowFitChiSquare(iProportions);
    if (columns <= 1)
        return PrivColumnFitChiSquare(iProportions);
    return PrivIndependenceChiSquare();
}

// Sums (count - expected)² / expected along row 0. Counts 10, 20, 30, 40 with equal shares expect
// 25 each, giving 9 + 1 + 1 + 9 = 20. Proportions are used as passed, without scaling them to add
// up to 1, and surplus ones are ignored.
double zo_CBreakdownEntryEngine::PrivRowFitChiSquare(const std::vector<double>* iProportions) const {
    const int32_t columns = mFrequencies.GetColumnCount();
    if (iProportions && static_cast<int32_t>(iProportions->size()) < columns)
        return kNaN;
    const double total = GetRowTotal(0);
    double sum = 0.0;
    for (int32_t i = 0; i < columns; ++i) {
        const double expected =
            iProportions ? total * (*iProportions)[static_cast<size_t>(i)] : total / columns;
        const double d = mFrequencies.Get(0, i) - expected;
        sum += d * d / expected;
    }
    return sum;
}

// The same sum down column 0, with one proportion per row. Counts 30 and 10 with shares 0.5 and
// 0.5 expect 20 each, giving 5 + 5 = 10.
double zo_CBreakdownEntryEngine::PrivColumnFitChiSquare(const std::vector<double>* iProportions) const {
    const int32_t rows = mFrequencies.GetRowCount();
    if (iProportions && static_cast<int32_t>(iProportions->size()) < rows)
        return kNaN;
    const double total = GetColumnTotal(0);
    double sum = 0.0;
    for (int32_t i = 0; i < rows; ++i) {
        const double expected = iProportions ? total * (*iProportions)[static_cast<size_t>(i)] : total / rows;
        const double d = mFrequencies.Get(i, 0) - expected;
        sum += d * d / expected;
    }
    return sum;
}

// Expected counts come from the row total times the column's share. Rows 10, 20 and 30, 40 expect
// 12, 18, 28 and 42; each cell is off by 2, so the sum is 4/12 + 4/18 + 4/28 + 4/42, about 0.79.
double zo_CBreakdownEntryEngine::PrivIndependenceChiSquare() const {
    std::vector<double> proportions;
    GetColumnProportions(proportions);
    double sum = 0.0;
    for (int32_t r = 0; r < mFrequencies.GetRowCount(); ++r) {
        const double rowTotal = GetRowTotal(r);
        for (int32_t c = 0; c < mFrequencies.GetColumnCount(); ++c) {
            const double expected = rowTotal * proportions[static_cast<size_t>(c)];
            const double d = mFrequencies.Get(r, c) - expected;
            sum += d * d / expected;
        }
    }
    return sum;
}

int32_t zo_CBreakdownEntryEngine::GetLevelSize() const {
    // The 4 is the list count that WriteLevel puts before the category names. This sum has to
    // change along with whatever WriteLevel writes.
    int32_t size = 4 + mAttributeNames.GetStreamedSize() + mFrequencies.GetStreamedSize();
    for (const zan_CStringVector& names : mCategoryNames)
        size += names.GetStreamedSize();
    return size;
}

// ReadLevel takes the parts in this same order, so the two must be changed together.
void zo_CBreakdownEntryEngine::WriteLevel(zan_CWriteStream& ioStream) const {
    mAttributeNames.Write(ioStream);
    ioStream.WriteUInt32(static_cast<uint32_t>(mCategoryNames.size()));
    for (const zan_CStringVector& names : mCategoryNames)
        names.Write(ioStream);
    mFrequencies.Write(ioStream);
}

void zo_CBreakdownEntryEngine::ReadLevel(zan_CReadStream& ioStream) {
    try {
        // Everything is read into locals and assigned at the end, so a record that fails halfway
        // leaves the engine as it was.
        zan_CStringVector attributeNames;
        attributeNames.Read(ioStream);
        ioStream.CheckReadable(4);
        // The count is checked against the bytes left before it sizes a vector, so a damaged
        // record can't ask for a huge allocation. With 100 readable bytes at most 100 / 14 = 7
        // lists pass.
        const uint32_t count = ioStream.ReadUInt32();
        // A name list takes at least its record's header and its count.
        if (count > static_cast<uint32_t>(std::max(ioStream.GetSink().GetReadableCount(), 0)) / 14)
            throw zan_XFormatError("zo_CBreakdownEntryEngine: bad category list count");
        std::vector<zan_CStringVector> categoryNames(count);
        for (zan_CStringVector& names : categoryNames)
            names.Read(ioStream);
        zan_C2DLongVector frequencies;
        frequencies.Read(ioStream);
        mAttributeNames = attributeNames;
        mCategoryNames = std::move(categoryNames);
        mFrequencies = frequencies;
    } catch (const std::underflow_error&) {
        // Running out of data is turned into the same error type as a bad list count, so callers
        // see one kind of format failure for both.
        throw zan_XFormatError("zo_CBreakdownEntryEngine: short level");
    }
    // Every other operation needs two axis names and two name lists as long as the table's sides.
    while (mAttributeNames.GetCount() < 2)
        mAttributeNames.Append(zan_CString());
    // Drops surplus lists and adds empty ones for missing axes; the repairs index this vector by
    // axis and so have to come afterwards.
    mCategoryNames.resize(2);
    PrivRepairNames(0);
    PrivRepairNames(1);
}

// Keeps names by position, cuts those beyond the table's side and adds defaults for the rest: two
// names for three categories keep their places and the third gets a default ending in 3. A list of
// the right length is left untouched, even with blank names in it.
void zo_CBreakdownEntryEngine::PrivRepairNames(int32_t iAxis) {
    zan_CStringVector& names = mCategoryNames[static_cast<size_t>(iAxis)];
    const int32_t count = GetCategoryCount(iAxis);
    if (names.GetCount() == count)
        return;
    zan_CStringVector resized;
    for (int32_t i = 0; i < count; ++i) {
        zan_CString name;
        if (i < names.GetCount())
            name = names[i];
        else
            PrivMakeDefaultCategoryName(iAxis, i, name);
        resized.Append(name);
    }
    names = resized;
}

void zo_CBreakdownEntryEngine::PrivMakeDefaultCategoryName(int32_t iAxis, int32_t iIndex,
                                                           zan_CString& oName) {
    // Joins a word for the axis, the list's item 9 and a number counted from 1, so index 0 ends in
    // 1.
    oName = zan_CString::LoadListItem(772, iAxis == 1 ? 7 : 8);
    oName.Append(zan_CString::LoadListItem(772, 9));
    zan_CString number;
    zan_IntegerToText(iIndex + 1, number);
    oName.Append(number);
}
