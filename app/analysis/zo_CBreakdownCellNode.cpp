// The case-data node that stands for one cell, row or column of a breakdown engine, or all its cells.
#include "zo_CBreakdownCellNode.h"

#include "zo_CBreakdownAnalysisEngine.h"

#include "app/formula/functions/zo_CFunctionNamespace.h"

#include "framework/core/zan_StringTable.h"

#include <algorithm>
#include <limits>

// Turns the choice of one table cell into a list of source case numbers and six operand values
// that formulas can read. SetCell does the work: it points the shared case list either at the
// engine's own storage or at a private copy, then derives the operands from the engine's totals.
// The case lookups, the selection count and the bulk read of doubles then go through that list,
// which has to ascend without repeats. Since the list is taken when the cell is chosen, SetCell
// must run again after the engine's cells change.
zo_CBreakdownCellNode::zo_CBreakdownCellNode(zo_CBreakdownAnalysisEngine& iEngine, bool iReadsInPlace)
    : zo_CAnalysisCellNode(iEngine), mReadsInPlace(iReadsInPlace) {
    static_assert(zan_UsesStringItems(768, 18, 23));
    // The list owns the operands; the array only finds them by figure.
    for (size_t i = 0; i < mOperandValues.size(); ++i) {
        // The item number rises with the index, so the order of EOperand must match the order of
        // the strings: kExpected, 5, takes 18 + 5 = 23, the last item asserted above.
        mOperandValues[i] = new zo_COperand(768, 18 + static_cast<int32_t>(i), 0.0, 0, false);
        mOperands.AddOperand(mOperandValues[i]);
    }
}

zo_CBreakdownCellNode::~zo_CBreakdownCellNode() = default;

// The row and column are stored as given, since GetCellKind works from them alone further down.
// The old list is dropped before the engine is asked for, so without an engine the node is left
// with no cases rather than with those of the previous cell.
void zo_CBreakdownCellNode::SetCell(int32_t iRow, int32_t iColumn) {
    mRow = iRow;
    mColumn = iColumn;
    mCases = nullptr;
    mCaseCount = 0;
    mTotalCount = 0;
    mOwnCases.clear();
    auto* engine = static_cast<zo_CBreakdownAnalysisEngine*>(GetEngine());
    if (!engine)
        return;
    // Totals span several cells, so no single stored list holds their cases; a negative row or
    // column therefore goes through CollectCases.
    const bool inPlace = mReadsInPlace && iRow >= 0 && iColumn >= 0;
    // Only cases kept in four bytes each can be read in place.
    const zo_CCellCaseList* cell = inPlace ? engine->FindCell(iRow, iColumn) : nullptr;
    if (cell && cell->GetWideCases()) {
        // This borrows the engine's memory. The pointer holds only until the engine changes that
        // cell, so KeepOwnCases has to run before such a change.
        mCases = cell->GetWideCases();
        mCaseCount = cell->GetCaseCount();
    } else {
        engine->CollectCases(iRow, iColumn, mOwnCases);
        mCases = mOwnCases.data();
        mCaseCount = static_cast<int32_t>(mOwnCases.size());
    }
    MarkSelectionStale();

    mTotalCount = engine->GetTotalCount();
    const double n = static_cast<double>(mCaseCount);
    const double total = mTotalCount;
    const auto store = [this](EOperand iOperand, double iValue) {
        zo_CAttributeValue value;
        value.SetDouble(iValue);
        mOperandValues[static_cast<size_t>(iOperand)]->StoreValue(value);
    };
    store(kGrandTotal, total);
    const int32_t kind = GetCellKind();
    // With no cell chosen only the grand total is stored; the other five operands keep their
    // values.
    if (kind == 0)
        return;
    // A total row or column has no opposite total of its own, so the grand total stands in for it.
    // Both values are doubles, which keeps the divisions and the product below out of integer
    // arithmetic.
    const double rowTotal = kind == 1 || kind == 2 ? engine->GetRowTotal(iRow) : total;
    const double columnTotal = kind == 1 || kind == 3 ? engine->GetColumnTotal(iColumn) : total;
    // For a cell of 5 cases with row total 20, column total 10 and grand total 40, the row
    // proportion is 5 / 20 = 0.25, the column proportion 5 / 10 = 0.5 and the expected count 20 *
    // 10 / 40 = 5. For that row's total, n is 20, so the proportions are 1 and 20 / 40 = 0.5.
    store(kRowProportion, kind == 1 ? n / rowTotal : kind == 3 ? n / total : 1.0);
    store(kColumnProportion, kind == 1 ? n / columnTotal : kind == 2 ? n / total : 1.0);
    store(kRowTotal, rowTotal);
    store(kColumnTotal, columnTotal);
    store(kExpected, kind == 1   ? rowTotal * columnTotal / total
                     : kind == 2 ? rowTotal
                     : kind == 3 ? columnTotal
                                 : total);
}

// A second call does nothing, because the list then already points at the private copy. SetCell
// leaves that copy empty when it borrows, so the assignment never reads from the vector it fills.
void zo_CBreakdownCellNode::KeepOwnCases() {
    if (mCaseCount == 0 || mCases == mOwnCases.data())
        return;
    mOwnCases.assign(mCases, mCases + mCaseCount);
    mCases = mOwnCases.data();
}

int32_t zo_CBreakdownCellNode::GetCellKind() const {
    if (mRow == -2 && mColumn == -2)
        return 0;
    // This test must come before the single ones, or the whole table would be taken for a column
    // total. Row 3 with column -1 falls through to kind 2.
    if (mRow == -1 && mColumn == -1)
        return 4;
    if (mRow == -1)
        return 3;
    if (mColumn == -1)
        return 2;
    return 1;
}

double zo_CBreakdownCellNode::GetOperandValue(EOperand iOperand) const {
    return mOperandValues[static_cast<size_t>(iOperand)]->GetValue().GetDouble();
}

std::unique_ptr<zo_CFunctionNamespace> zo_CBreakdownCellNode::CreateFunctionNamespace() {
    const uint32_t key = GetEngine() ? GetEngine()->GetDocumentKey() : 0;
    auto space = std::make_unique<zo_CFunctionNamespace>(key, this, &mOperands);
    space->SetUseDummyBinding(false);
    return space;
}

// Without a source the node reports no cases, even while the list from the last SetCell is still
// held.
int32_t zo_CBreakdownCellNode::GetCaseCount() const {
    return GetSource() ? mCaseCount : 0;
}

int32_t zo_CBreakdownCellNode::GetProportionBase() const {
    return GetSource() ? mTotalCount : 0;
}

int32_t zo_CBreakdownCellNode::ToSourceIndex(int32_t iCase) const {
    if (!GetSource() || iCase < 0 || iCase >= mCaseCount)
        return -1;
    return mCases[iCase];
}

// The reverse of ToSourceIndex, by binary search, which is why the list must ascend. With cases 3,
// 7 and 9, source case 7 gives 1, while 8 lands on 9, fails the equality test and gives -1.
int32_t zo_CBreakdownCellNode::FromSourceIndex(int32_t iSourceIndex) const {
    const int32_t* end = mCases + mCaseCount;
    const int32_t* at = std::lower_bound(mCases, end, iSourceIndex);
    return GetSource() && at != end && *at == iSourceIndex ? static_cast<int32_t>(at - mCases) : -1;
}

[[gnu::hot]] void zo_CBreakdownCellNode::SetColumnCache(bool iOn) {
    mCacheColumns = iOn;
    if (!iOn)
        mColumns.clear();
}

void zo_CBreakdownCellNode::GetCaseDoubles(int32_t iFirst, int32_t iCount,
                                           const zo_CAttributeReference& iReference, double* oValues) {
    zo_CCaseDataNode* source = GetSource();
    if (!mCacheColumns || !source || !iReference.IsResolved() || iCount <= 0) {
        zo_CAnalysisCellNode::GetCaseDoubles(iFirst, iCount, iReference, oValues);
        return;
    }
    // A column is known by its list and attribute alone, not by the cell, so one read serves every
    // cell chosen while the cache is on.
    auto found = std::find_if(mColumns.begin(), mColumns.end(), [&](const SColumn& iColumn) {
        return iColumn.mList == iReference.GetList() && iColumn.mAttribute == iReference.GetAttribute();
    });
    if (found == mColumns.end()) {
        // The source's own block read gives every case what a case-by-case read would; a column the
        // source stores packed is read where it lies.
        SColumn column{iReference.GetList(), iReference.GetAttribute(), {}, nullptr, 0};
        column.mCount = static_cast<size_t>(std::max(source->GetCaseCount(), 0));
        if (column.mCount > 0)
            column.mInPlace =
                source->GetCaseDoublesInPlace(0, static_cast<int32_t>(column.mCount), iReference);
        if (column.mCount > 0 && !column.mInPlace) {
            column.mValues.resize(column.mCount);
            source->GetCaseDoubles(0, static_cast<int32_t>(column.mCount), iReference, column.mValues.data());
        }
        mColumns.push_back(std::move(column));
        // push_back may move the vector's storage, so the iterator is taken anew.
        found = mColumns.end() - 1;
    }
    const double* values = found->mInPlace ? found->mInPlace : found->mValues.data();
    const size_t count = found->mCount;
    // ToSourceIndex with the source known to be there: positions outside the cell, and source cases
    // outside the column, read NaN.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const int64_t cases = mCaseCount;
    // The request is cut to the positions the cell has. With 10 cases, first -2 and count 5 give
    // begin 2 and end 5, so two NaN values precede cases 0 to 2; first 8 and count 5 give begin 0
    // and end 2, so three NaN values follow. The 64-bit arithmetic keeps extreme positions from
    // overflowing.
    const int32_t begin = static_cast<int32_t>(std::clamp<int64_t>(-int64_t{iFirst}, 0, iCount));
    const int32_t end = static_cast<int32_t>(std::clamp<int64_t>(cases - iFirst, begin, iCount));
    std::fill(oValues, oValues + begin, kNone);
    if (end > begin) {
        const int32_t* rows = mCases + (int64_t{iFirst} + begin);
        double* out = oValues + begin;
        const int32_t n = end - begin;
        // The cases ascend without repeats: a run whose ends lie n - 1 apart is consecutive.
        const int64_t low = rows[0];
        const int64_t high = rows[n - 1];
        // Rows 4, 5 and 6 give 6 - 4 = 3 - 1 and are copied as one block. Checking both ends
        // against the column covers every row between them.
        if (low >= 0 && high - low == int64_t{n} - 1 && static_cast<size_t>(high) < count) {
            std::copy_n(values + low, n, out);
            std::fill(oValues + end, oValues + iCount, kNone);
            return;
        }
        // A cell's cases ascend with gaps of a cache line or more: each value is asked for well ahead.
        constexpr int32_t kAhead = 64;
        for (int32_t k = 0; k < n; ++k) {
            if (k + kAhead < n)
                __builtin_prefetch(values + static_cast<uint32_t>(rows[k + kAhead]));
            // The unsigned cast turns a negative row into a number beyond any column count, so one
            // comparison rejects both ends of the range.
            const auto s = static_cast<size_t>(static_cast<uint32_t>(rows[k]));
            out[k] = s < count ? values[s] : kNone;
        }
    }
    std::fill(oValues + end, oValues + iCount, kNone);
}

std::unique_ptr<zo_CCaseIterator>
zo_CBreakdownCellNode::NewValueIterator(const zo_CAttributeReference& iReference) {
    if (!GetSource())
        return nullptr;
    return std::make_unique<zo_CClientCaseIterator>(*this, iReference);
}

// Asks the source about each chosen case on every call, passing source numbers, not positions
// within the cell.
int32_t zo_CBreakdownCellNode::GetSelectedCount() const {
    zo_CCaseDataNode* source = GetSource();
    if (!source)
        return 0;
    int32_t selected = 0;
    for (int32_t k = 0; k < mCaseCount; ++k)
        selected += source->IsCaseSelected(mCases[k]) ? 1 : 0;
    return selected;
}
