/*
 * Works out a table's selection from the column and row flags of a shared layout instead of
 * storing cells. The two booleans given at construction choose which axes count. Walking the
 * selection follows one axis at a time: PrivUsesColumns picks it, PrivNextSelected searches its
 * flags, and the first and next methods turn the index found into cells or ranges. Notifications
 * from the shared layout make the table announce that its selection changed.
 */
#include "zo_CMTItemSelection.h"

#include "zo_CMTSharedLayout.h"

#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableNotification.h"

zo_CMTItemSelection::zo_CMTItemSelection(zo_CMTSharedLayout* iSharedLayout, bool iColumns, bool iRows)
    : mSharedLayout(iSharedLayout), mColumns(iColumns), mRows(iRows) {
    ListenTo(*iSharedLayout, zo_CAnalTableSharedLayout::kSelectionModeChanged);
    ListenTo(*iSharedLayout, zo_CAnalTableSharedLayout::kColumnSelected);
    ListenTo(*iSharedLayout, zo_CAnalTableSharedLayout::kRowSelected);
}

// Without rows the columns are the axis to walk even when none is selected; the search then simply
// finds nothing. With both axes in use, a selected column takes precedence over selected rows.
bool zo_CMTItemSelection::PrivUsesColumns() const {
    if (!mRows)
        return true;
    return mColumns && !mSharedLayout->NoColumnSelected();
}

bool zo_CMTItemSelection::IsEmpty() const {
    if (!zan_CTableRangeSelection::IsEmpty())
        return false;
    const bool columns = mColumns && !mSharedLayout->NoColumnSelected();
    const bool rows = mRows && !mSharedLayout->NoRowSelected();
    return !columns && !rows;
}

bool zo_CMTItemSelection::Contains(const zan_CTableCell& iCell) const {
    if (zan_CTableRangeSelection::Contains(iCell))
        return true;
    return (mColumns && mSharedLayout->IsColumnSelected(iCell.column)) ||
           (mRows && mSharedLayout->IsRowSelected(iCell.row));
}

// A negative iFrom starts at 0, and one at or past the count gives -1 without reading a flag.
int32_t zo_CMTItemSelection::PrivNextSelected(bool iColumns, int32_t iFrom) const {
    const int32_t count = iColumns ? mSharedLayout->GetColumnCount() : mSharedLayout->GetRowCount();
    for (int32_t index = std::max(iFrom, 0); index < count; ++index) {
        if (iColumns ? mSharedLayout->IsColumnSelected(index) : mSharedLayout->IsRowSelected(index))
            return index;
    }
    return -1;
}

bool zo_CMTItemSelection::GetFirstCell(zan_CTableCell& oCell) const {
    oCell = zan_CTableCell();
    if (IsEmpty())
        return false;
    const bool columns = PrivUsesColumns();
    const int32_t first = PrivNextSelected(columns, 0);
    if (first < 0)
        return false;
    oCell = columns ? zan_CTableCell(first, 0) : zan_CTableCell(0, first);
    return true;
}

// Walks down a selected column, then on to the next one; for rows, along the row first. With
// columns 2 and 3 selected in a table of two rows the cells come as (2,0), (2,1), (3,0), (3,1),
// and then false.
bool zo_CMTItemSelection::GetNextCell(zan_CTableCell& ioCell) const {
    const zan_CTableCell given = ioCell;
    // Cleared before the checks, so that each false return leaves an undefined cell and not the
    // old one.
    ioCell = zan_CTableCell();
    if (IsEmpty() || given.column == zan_CTableCell::kUndefined || given.row == zan_CTableCell::kUndefined)
        return false;
    const bool columns = PrivUsesColumns();
    if (columns) {
        if (given.row + 1 < GetTable()->GetRowCount()) {
            ioCell = zan_CTableCell(given.column, given.row + 1);
            return true;
        }
        const int32_t next = PrivNextSelected(true, given.column + 1);
        if (next < 0)
            return false;
        ioCell = zan_CTableCell(next, 0);
        return true;
    }
    if (given.column + 1 < GetTable()->GetColumnCount()) {
        ioCell = zan_CTableCell(given.column + 1, given.row);
        return true;
    }
    const int32_t next = PrivNextSelected(false, given.row + 1);
    if (next < 0)
        return false;
    ioCell = zan_CTableCell(0, next);
    return true;
}

bool zo_CMTItemSelection::GetFirstRange(zan_CTableRange& oRange) const {
    oRange = zan_CTableRange();
    if (IsEmpty())
        return false;
    const bool columns = PrivUsesColumns();
    const int32_t first = PrivNextSelected(columns, 0);
    if (first < 0)
        return false;
    oRange = columns ? zan_CTableRange(first, 0, first, GetTable()->GetRowCount() - 1)
                     : zan_CTableRange(0, first, GetTable()->GetColumnCount() - 1, first);
    return true;
}

// Neighbouring columns are not merged: with columns 2 and 3 selected, the range of column 2 is
// followed by a search from 3, which gives a second range one column wide.
bool zo_CMTItemSelection::GetNextRange(zan_CTableRange& ioRange) const {
    const zan_CTableRange given = ioRange;
    ioRange = zan_CTableRange();
    if (IsEmpty() || given.IsEmpty())
        return false;
    const bool columns = PrivUsesColumns();
    const int32_t next = PrivNextSelected(columns, (columns ? given.right : given.top) + 1);
    if (next < 0)
        return false;
    ioRange = columns ? zan_CTableRange(next, 0, next, GetTable()->GetRowCount() - 1)
                      : zan_CTableRange(0, next, GetTable()->GetColumnCount() - 1, next);
    return true;
}

void zo_CMTItemSelection::ReceiveNotification(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    if (code == zo_CAnalTableSharedLayout::kSelectionModeChanged) {
        DeselectAll();
    } else if (code == zo_CAnalTableSharedLayout::kColumnSelected ||
               code == zo_CAnalTableSharedLayout::kRowSelected) {
        // The flags have already changed where the base class cannot see it, so the whole table is
        // announced; without a table there is nobody to tell.
        DeselectAll();
        if (GetTable() != nullptr)
            NotifyTable(zan_kTableSelection, GetTable()->GetBounds());
    }
}
