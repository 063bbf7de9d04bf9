// zo_CCaseTableSelection: the selection of a case table's body, read from its cases and columns.
#include "zo_CCaseTableSelection.h"

#include "zo_CCaseTableSharedLayout.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableNotification.h"

namespace {
// Answers what is selected in a case table's body by combining three sources: the cell ranges of
// the base class, the cases selected in the node and the columns selected in the shared layout.
// Only the ranges belong to this object; the other two are read afresh on each query. The first
// and next methods form a walk whose only state is the cell or range passed back in, and selected
// cases take precedence over selected columns in it. Notices from the shared layout drop the
// ranges.
constexpr std::int32_t kUndefined = zan_CTableCell::kUndefined;
} // namespace

zo_CCaseTableSelection::zo_CCaseTableSelection(zo_CCaseTableSharedLayout* iSharedLayout)
    : mSharedLayout(iSharedLayout) {
    ListenTo(mSharedLayout, zo_kCaseTableSelectionKind);
    ListenTo(mSharedLayout, zo_kCaseTableAttributeSelection);
}

bool zo_CCaseTableSelection::IsEmpty() const {
    return PrivSelectedCaseCount() == 0 && zan_CTableRangeSelection::IsEmpty() &&
           mSharedLayout->IsAttributeSelectionEmpty();
}

// The new-attribute column and the new-case row are ruled out before any source is asked, so they
// never count as selected, even inside a range or a selected column. After that, one source
// holding the cell is enough.
bool zo_CCaseTableSelection::Contains(const zan_CTableCell& iCell) const {
    if (mSharedLayout->GetCaseIndexOfRow(iCell.row) == -1)
        return false;
    if (mSharedLayout->IsNewAttributeColumn(iCell.column) || mSharedLayout->IsNewCaseRow(iCell.row))
        return false;
    if (zan_CTableRangeSelection::Contains(iCell))
        return true;
    if (zo_CCaseDataNode* node = PrivCaseNode(); node != nullptr && iCell.row >= 0 &&
                                                 node->IsValidCaseIndex(iCell.row) &&
                                                 node->IsCaseSelected(mSharedLayout->GetCaseIndexOfRow(iCell.row)))
        return true;
    return mSharedLayout->IsColumnSelected(iCell.column);
}

// Looks at ranges first, then cases, then columns. For cases it gives column 0 of the first
// selected case's row, and for columns it gives row 0 of the first selected column. It can return
// false although IsEmpty is false, when columns are selected but there are no case rows.
bool zo_CCaseTableSelection::GetFirstCell(zan_CTableCell& oCell) const {
    oCell.SetUndefined();
    if (IsEmpty())
        return false;
    if (!zan_CTableRangeSelection::IsEmpty())
        return zan_CTableRangeSelection::GetFirstCell(oCell);
    if (PrivSelectedCaseCount() > 0) {
        // A positive count implies a node, since PrivSelectedCaseCount gives 0 without one, so
        // PrivCaseNode needs no null check here.
        const zan_CRunSet* cases = PrivCaseNode()->GetSelection();
        oCell = zan_CTableCell(0, mSharedLayout->GetRowOfCaseIndex(cases->First()));
        return true;
    }
    zan_CTableRange run;
    if (!PrivColumnRun(0, run))
        return false;
    oCell = zan_CTableCell(run.left, 0);
    return true;
}

bool zo_CCaseTableSelection::GetNextCell(zan_CTableCell& ioCell) const {
    if (IsEmpty() || !ioCell.IsDefined() || !zan_CTableRangeSelection::IsEmpty()) {
        ioCell.SetUndefined();
        return false;
    }
    if (PrivSelectedCaseCount() > 0) {
        const std::int32_t c = mSharedLayout->GetCaseIndexOfRow(ioCell.row);
        if (c == -1)
            return false;
        // Cases are walked across each row. With 3 columns and the cases in rows 2 and 5 selected,
        // column 2 of row 2 is followed by column 0 of row 5, and the walk ends after column 2 of
        // that row.
        if (++ioCell.column >= PrivColumns()) {
            const zan_CRunSet* cases = PrivCaseNode()->GetSelection();
            const std::int32_t next = cases->NextAfter(c);
            if (next == cases->GetEndValue()) {
                ioCell = zan_CTableCell(-1, -1);
                return false;
            }
            ioCell = zan_CTableCell(0, mSharedLayout->GetRowOfCaseIndex(next));
        }
        return true;
    }
    if (mSharedLayout->IsAttributeSelectionEmpty())
        return false;
    // Columns are walked downwards. With 4 case rows and columns 1 and 3 selected, row 3 of column
    // 1 is followed by row 0 of column 3.
    if (++ioCell.row >= PrivCaseRows()) {
        zan_CTableRange run;
        if (!PrivColumnRun(ioCell.column + 1, run)) {
            ioCell.SetUndefined();
            return false;
        }
        ioCell = zan_CTableCell(run.left, 0);
    }
    return true;
}

bool zo_CCaseTableSelection::GetFirstRange(zan_CTableRange& oRange) const {
    oRange = zan_CTableRange();
    if (IsEmpty() || !zan_CTableRangeSelection::IsEmpty())
        return false;
    if (PrivSelectedCaseCount() > 0) {
        oRange = PrivCaseRun(PrivCaseNode()->GetSelection()->First());
        return true;
    }
    return PrivColumnRun(0, oRange);
}

bool zo_CCaseTableSelection::GetNextRange(zan_CTableRange& ioRange) const {
    if (IsEmpty() || ioRange.IsEmpty() || !zan_CTableRangeSelection::IsEmpty()) {
        ioRange = zan_CTableRange();
        return false;
    }
    if (PrivSelectedCaseCount() > 0) {
        if (ioRange.bottom == kUndefined)
            return false;
        const std::int32_t last = mSharedLayout->GetCaseIndexOfRow(ioRange.bottom);
        if (last == -1)
            return false;
        const zan_CRunSet* cases = PrivCaseNode()->GetSelection();
        // PrivCaseRun has already taken in all adjoining cases, so the next selected case after
        // the bottom row starts a new run beyond a gap.
        const std::int32_t first = cases->NextAfter(last);
        if (first == cases->GetEndValue()) {
            ioRange.left = ioRange.right = -1;
            return false;
        }
        ioRange = PrivCaseRun(first);
        return true;
    }
    if (mSharedLayout->IsAttributeSelectionEmpty())
        return false;
    // The start column is computed before the call, so the same range can serve as both input and
    // output.
    return PrivColumnRun(ioRange.right + 1, ioRange);
}

void zo_CCaseTableSelection::SelectAllCells() {
    mSharedLayout->SetSelectionKind(1);
}

// The cell is ignored, as is the range in AddRange: these methods only switch the shared selection
// kind and store no range here.
void zo_CCaseTableSelection::ExtendToCell(const zan_CTableCell& /*iCell*/) {
    mSharedLayout->SetSelectionKind(1);
}

void zo_CCaseTableSelection::AddRange(const zan_CTableRange& /*iRange*/) {
    mSharedLayout->SetSelectionKind(1);
}

void zo_CCaseTableSelection::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetSender() != mSharedLayout)
        return;
    if (ioNotification.GetCode() == zo_kCaseTableSelectionKind) {
        DeselectAll();
    } else if (ioNotification.GetCode() == zo_kCaseTableAttributeSelection) {
        // The column selection lives in the shared layout, so dropping the ranges doesn't tell the
        // table about it. The notice over the table's whole bounds does.
        DeselectAll();
        if (GetTable() != nullptr)
            NotifyRange(zan_kTableSelection, GetTable()->GetBounds());
    }
}

// A node without a root source is treated as no node, so its selected cases don't count anywhere
// in this class.
zo_CCaseDataNode* zo_CCaseTableSelection::PrivCaseNode() const {
    zo_CCaseDataNode* node = mSharedLayout->GetSource();
    return node != nullptr && node->HasRootSource() ? node : nullptr;
}

std::int32_t zo_CCaseTableSelection::PrivSelectedCaseCount() const {
    zo_CCaseDataNode* node = PrivCaseNode();
    return node != nullptr ? node->GetSelectedCount() : 0;
}

std::int32_t zo_CCaseTableSelection::PrivColumns() const {
    return GetTable() != nullptr ? GetTable()->GetColumnCount() : mSharedLayout->GetColumnCount();
}

std::int32_t zo_CCaseTableSelection::PrivCaseRows() const {
    const std::int32_t rows =
        GetTable() != nullptr ? GetTable()->GetRowCount() : mSharedLayout->GetRowCount();
    // The trailing new-case row is left out: 6 rows ending in it give 5. Testing for rows first
    // avoids asking about row -1 in an empty table.
    return rows > 0 && mSharedLayout->IsNewCaseRow(rows - 1) ? rows - 1 : rows;
}

zan_CTableRange zo_CCaseTableSelection::PrivCaseRun(std::int32_t iFirst) const {
    const zan_CRunSet* cases = PrivCaseNode()->GetSelection();
    std::int32_t last = iFirst;
    // Grows the run while the next selected case adjoins the last. For cases 2, 3, 4 and 7
    // starting at 2, it stops at 4 because 7 is not 5.
    for (std::int32_t next = cases->NextAfter(last); next != cases->GetEndValue() && next == last + 1;
         next = cases->NextAfter(last))
        last = next;
    return {0, mSharedLayout->GetRowOfCaseIndex(iFirst), PrivColumns() - 1, mSharedLayout->GetRowOfCaseIndex(last)};
}

// Finds the first run of neighbouring selected columns at or after iFrom. With columns 1, 2 and 4
// selected, starting at 0 gives 1 to 2, starting at 3 gives 4 alone, and starting at 5 gives false
// with an empty range.
bool zo_CCaseTableSelection::PrivColumnRun(std::int32_t iFrom, zan_CTableRange& oRange) const {
    const std::int32_t columns = mSharedLayout->GetColumnCount();
    std::int32_t column = std::max(iFrom, 0);
    while (column < columns && !mSharedLayout->IsColumnSelected(column))
        ++column;
    if (column >= columns) {
        oRange = zan_CTableRange();
        return false;
    }
    const std::int32_t rows = PrivCaseRows();
    // Without case rows a column has no cells to cover, so the result is false even though a
    // selected column was found.
    if (rows <= 0) {
        oRange = zan_CTableRange();
        return false;
    }
    std::int32_t right = column;
    while (right + 1 < columns && mSharedLayout->IsColumnSelected(right + 1))
        ++right;
    oRange = zan_CTableRange(column, 0, right, rows - 1);
    return true;
}
