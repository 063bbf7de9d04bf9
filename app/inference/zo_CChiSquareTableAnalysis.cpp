// The analysis of a goodness-of-fit table.
#include "zo_CChiSquareTableAnalysis.h"

#include "app/summary_tables/zo_CBreakdownEntryEngine.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/table/zan_CTableCell.h"

#include <cmath>
#include <limits>

namespace {

// Extends the summary-table analysis with an optional last column of hypothesised probabilities.
// The flag mEquallyLikely decides whether that column exists, and most overrides ask
// IsProbabilityColumn first and pass other cells to the base. Typed probabilities go into a vector
// that is completed lazily: an edit or a switch clears mProbabilitiesValid, and
// PrivRefreshProbabilities then sizes the vector to the rows and lets one row balance the sum to
// 1. GetEnteredChiSquare hands the completed vector, or null for equal shares, to the entry
// engine.
constexpr int32_t kHeaderList = 844;

} // namespace

zo_CChiSquareTableAnalysis::zo_CChiSquareTableAnalysis(uint32_t iDocumentKey)
    : zo_CMeasuresAnalysis(iDocumentKey) {}

zo_CChiSquareTableAnalysis::~zo_CChiSquareTableAnalysis() = default;

void zo_CChiSquareTableAnalysis::SetEquallyLikely(bool iEquallyLikely) {
    if (iEquallyLikely == mEquallyLikely)
        return;
    // The flag changes before the broadcast, so a listener that asks for the column count gets the
    // new one. The probabilities are kept, so values typed earlier return when the column does, if
    // the number of rows is unchanged.
    mEquallyLikely = iEquallyLikely;
    mProbabilitiesValid = false;
    BroadcastCode(iEquallyLikely ? kEnteredColumnsRemoved : kEnteredColumnsInserted);
}

const std::vector<double>* zo_CChiSquareTableAnalysis::GetProbabilities() const {
    if (mEquallyLikely)
        return nullptr;
    PrivRefreshProbabilities();
    // Points into the analysis itself, so later edits or a new row count change what the caller
    // sees.
    return &mProbabilities;
}

bool zo_CChiSquareTableAnalysis::IsProbabilityColumn(int32_t iColumn) const {
    // GetColumnCount already includes the extra column, so its last index is the probability
    // column: with one count column the total is 2 and the index is 1.
    return !mEquallyLikely && iColumn == GetColumnCount() - 1;
}

void zo_CChiSquareTableAnalysis::PrivRefreshProbabilities() const {
    const auto k = static_cast<size_t>(std::max(0, GetCellCount(1)));
    if (k != mProbabilities.size()) {
        // Only added rows get the value 1/k, and rows already present keep theirs. Going from none
        // to 4 rows gives 0.25 each.
        mProbabilities.resize(k, k == 0 ? 0.0 : 1.0 / static_cast<double>(k));
        mProbabilitiesValid = false;
    }
    if (mProbabilitiesValid || k == 0)
        return;
    if (k == 1) {
        // A single category must have probability 1, whatever was typed.
        mProbabilities[0] = 1.0;
    } else {
        const auto last = static_cast<int32_t>(k) - 1;
        // The balancing row is the last, unless that was typed most recently; then it is the one
        // before, so the typed value survives. With three rows at 1/3, typing 0.5 in row 0 makes
        // row 2 about 0.167, while typing 0.5 in row 2 makes row 1 about 0.167.
        const size_t rest = static_cast<size_t>(mLastEditedRow == last ? last - 1 : last);
        double sum = 0.0;
        for (size_t i = 0; i < k; ++i) {
            if (i != rest)
                sum += mProbabilities[i];
        }
        mProbabilities[rest] = 1.0 - sum;
    }
    mProbabilitiesValid = true;
}

int32_t zo_CChiSquareTableAnalysis::GetColumnCount() const {
    return zo_CMeasuresAnalysis::GetColumnCount() + (mEquallyLikely ? 0 : 1);
}

void zo_CChiSquareTableAnalysis::LocatePosition(int32_t iAxis, int32_t iPosition, int32_t& oEntry,
                                                int32_t& oCategory, int32_t& ioNumeric) const {
    // The base knows nothing of the extra column, so its position is answered here. Axis 1 is left
    // to the base, since a row number could equal the column's index.
    if (iAxis != 1 && IsProbabilityColumn(iPosition)) {
        oEntry = 0;
        oCategory = 0;
        ioNumeric = 0;
        return;
    }
    zo_CMeasuresAnalysis::LocatePosition(iAxis, iPosition, oEntry, oCategory, ioNumeric);
}

void zo_CChiSquareTableAnalysis::PrivGetProbabilityText(int32_t iRow, zan_CString& oText) const {
    PrivRefreshProbabilities();
    if (iRow >= 0 && static_cast<size_t>(iRow) < mProbabilities.size())
        zan_RealToFixedText(mProbabilities[static_cast<size_t>(iRow)], 3, oText);
}

void zo_CChiSquareTableAnalysis::GetCellLineText(const zan_CTableCell& iCell, int32_t iFormula,
                                                 zan_CString& oText) {
    if (!IsProbabilityColumn(iCell.column)) {
        zo_CMeasuresAnalysis::GetCellLineText(iCell, iFormula, oText);
        return;
    }
    PrivGetProbabilityText(iCell.row, oText);
}

void zo_CChiSquareTableAnalysis::GetSummaryLineText(const zan_CTableCell& iCell, int32_t iFormula,
                                                    int32_t iAxis, zan_CString& oText) {
    if (iAxis != 1 && IsProbabilityColumn(iCell.column)) {
        // A constant is enough, because the balancing row makes the probabilities add up to 1.
        oText = zan_CString("1.000");
        return;
    }
    zo_CMeasuresAnalysis::GetSummaryLineText(iCell, iFormula, iAxis, oText);
}

void zo_CChiSquareTableAnalysis::GetHeaderText(int32_t iAxis, const zan_CTableCell& iHeaderCell,
                                               zan_CString& oText) const {
    if (iAxis != 0) {
        zo_CMeasuresAnalysis::GetHeaderText(iAxis, iHeaderCell, oText);
        return;
    }
    // Column 0 takes item 28 and column 1 item 29; for other columns the text stays as it was.
    if (iHeaderCell.column == 0 || iHeaderCell.column == 1)
        zan_CStringList(kHeaderList).GetItem(28 + iHeaderCell.column, oText);
}

double zo_CChiSquareTableAnalysis::GetEnteredCount(const zan_CTableCell& iCell) const {
    if (IsProbabilityColumn(iCell.column)) {
        if (iCell.row >= 0 && static_cast<size_t>(iCell.row) < mProbabilities.size())
            return mProbabilities[static_cast<size_t>(iCell.row)];
        return std::numeric_limits<double>::quiet_NaN();
    }
    return zo_CMeasuresAnalysis::GetEnteredCount(iCell);
}

void zo_CChiSquareTableAnalysis::GetEnteredCellText(const zan_CTableCell& iCell, zan_CString& ioText) const {
    if (!IsProbabilityColumn(iCell.column)) {
        zo_CMeasuresAnalysis::GetEnteredCellText(iCell, ioText);
        return;
    }
    PrivGetProbabilityText(iCell.row, ioText);
}

void zo_CChiSquareTableAnalysis::SetEnteredCount(const zan_CTableCell& iCell, double iValue) {
    if (!IsProbabilityColumn(iCell.column)) {
        // What is no count (a fraction, NaN, beyond 32 bits) is kept as -1, which the test refuses.
        const bool count = iValue >= 0 && iValue <= 2147483647.0 && std::trunc(iValue) == iValue;
        zo_CMeasuresAnalysis::SetEnteredCount(iCell, count ? iValue : -1.0);
        return;
    }
    // Refreshing first sizes the vector to the present rows, so the range check below is against
    // the current table.
    PrivRefreshProbabilities();
    if (iCell.row < 0 || static_cast<size_t>(iCell.row) >= mProbabilities.size())
        return;
    // Recording the row matters as much as the value, as it decides which row balances at the next
    // refresh. The balance is not worked out here but when the probabilities are next refreshed.
    mLastEditedRow = iCell.row;
    mProbabilities[static_cast<size_t>(iCell.row)] = iValue;
    mProbabilitiesValid = false;
    BroadcastCode(kEnteredCellChanged);
}

bool zo_CChiSquareTableAnalysis::IsBodyCellEditable(const zan_CTableCell& iCell) const {
    if (IsProbabilityColumn(iCell.column))
        return true;
    const zo_CBreakdownEntryEngine* entries = GetEntryTable();
    // Axis 1 holds the rows, so counts need at least two categories and one column before they can
    // be edited.
    return IsEnteredTable() && entries != nullptr && entries->GetCategoryCount(1) > 1 &&
           entries->GetCategoryCount(0) >= 1;
}

double zo_CChiSquareTableAnalysis::GetEnteredChiSquare() const {
    const zo_CBreakdownEntryEngine* entries = GetEntryTable();
    if (entries == nullptr)
        return std::numeric_limits<double>::quiet_NaN();
    return entries->GetChiSquare(GetProbabilities());
}

int32_t zo_CChiSquareTableAnalysis::GetLevelSize() const {
    // One byte for the flag, four for the count and eight per probability: three rows take 29
    // bytes.
    return 5 + 8 * static_cast<int32_t>(mProbabilities.size());
}

void zo_CChiSquareTableAnalysis::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteBool(mEquallyLikely);
    ioStream.WriteUInt32(static_cast<uint32_t>(mProbabilities.size()));
    for (double p : mProbabilities)
        ioStream.WriteDouble(p);
}

void zo_CChiSquareTableAnalysis::ReadLevel(zan_CReadStream& ioStream) {
    const bool equallyLikely = ioStream.ReadBool();
    const uint32_t count = ioStream.ReadUInt32();
    // Checked before the vector is allocated, so a false count cannot ask for huge memory. With 20
    // bytes left at most 2 doubles are accepted.
    if (count > static_cast<uint32_t>(std::max(0, ioStream.GetSink().GetReadableCount())) / 8)
        throw zan_XFormatError();
    std::vector<double> probabilities(count);
    for (double& p : probabilities)
        p = ioStream.ReadDouble();
    // The members change only after all reads have succeeded, so an exception leaves the analysis
    // as it was.
    mEquallyLikely = equallyLikely;
    mProbabilities = std::move(probabilities);
    mProbabilitiesValid = false;
}
