// zan_CTableRangeSelection: a table selection of one rectangular range.
#include "zan_CTableRangeSelection.h"

#include "zan_CTableNotification.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>

namespace {
// Shifts or widens [ioLow, ioHigh] for iCount indexes inserted at iAt.
void Inserted(std::int32_t& ioLow, std::int32_t& ioHigh, std::int32_t iAt, std::int32_t iCount) {
    // An insertion at the low edge counts as before the range, so it shifts; one at the high edge
    // still widens. With 2 inserted, [2, 5] becomes [4, 7] at 2, [2, 7] at 5, and stays at 6.
    if (iAt <= ioLow) {
        ioLow += iCount;
        ioHigh += iCount;
    } else if (iAt <= ioHigh) {
        ioHigh += iCount;
    }
}

// Shifts or shrinks [ioLow, ioHigh] for indexes iFirst … iFirst + iCount − 1 removed; false when nothing
// of it stays.
bool Removed(std::int32_t& ioLow, std::int32_t& ioHigh, std::int32_t iFirst, std::int32_t iCount) {
    const std::int32_t last = iFirst + iCount - 1;
    // A low edge inside the removed block lands on iFirst, where the first survivor after the
    // block ends up; a high edge inside it lands just before. For [2, 5], removing 4..6 gives [2,
    // 3], while removing 1..6 gives [1, 0], which answers false.
    const std::int32_t low = ioLow < iFirst ? ioLow : (ioLow > last ? ioLow - iCount : iFirst);
    const std::int32_t high = ioHigh < iFirst ? ioHigh : (ioHigh > last ? ioHigh - iCount : iFirst - 1);
    ioLow = low;
    ioHigh = high;
    return low <= high;
}
} // namespace

void zan_CTableRangeSelection::ColumnsInserted(std::int32_t iAt, std::int32_t iCount) {
    if (!mRange.IsEmpty() && iCount > 0)
        Inserted(mRange.left, mRange.right, iAt, iCount);
}

void zan_CTableRangeSelection::RowsInserted(std::int32_t iAt, std::int32_t iCount) {
    if (!mRange.IsEmpty() && iCount > 0)
        Inserted(mRange.top, mRange.bottom, iAt, iCount);
}

void zan_CTableRangeSelection::ColumnsRemoved(std::int32_t iFirst, std::int32_t iCount) {
    // Removed changes the edges while the condition is evaluated and leaves them inverted when it
    // answers false, so SetEmpty restores the plain empty range.
    if (!mRange.IsEmpty() && iCount > 0 && !Removed(mRange.left, mRange.right, iFirst, iCount))
        mRange.SetEmpty();
}

void zan_CTableRangeSelection::RowsRemoved(std::int32_t iFirst, std::int32_t iCount) {
    if (!mRange.IsEmpty() && iCount > 0 && !Removed(mRange.top, mRange.bottom, iFirst, iCount))
        mRange.SetEmpty();
}

void zan_CTableRangeSelection::ColumnsMoved(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) {
    // The moved columns leave the range; the others close up around the place they go to.
    ColumnsRemoved(iFrom, iCount);
    // The destination applies to indexes already closed up by the removal, so the order matters.
    // For range 2..5, moving column 0 to 5 gives 1..4, which the insertion at 5 leaves alone. When
    // the whole range was moved it is empty by now, and this does nothing.
    ColumnsInserted(iTo, iCount);
}

void zan_CTableRangeSelection::RowsMoved(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) {
    RowsRemoved(iFrom, iCount);
    RowsInserted(iTo, iCount);
}

bool zan_CTableRangeSelection::GetFirstCell(zan_CTableCell& oCell) const {
    if (mRange.IsEmpty()) {
        oCell.SetUndefined();
        return false;
    }
    oCell = mRange.TopLeft();
    return true;
}

bool zan_CTableRangeSelection::GetNextCell(zan_CTableCell& ioCell) const {
    if (!mRange.Contains(ioCell)) {
        ioCell.SetUndefined();
        return false;
    }
    ioCell.StepForwards(mRange.left, mRange.right);
    // The step runs within the range's columns, so leaving the last cell shows up as a row below
    // the bottom edge.
    if (ioCell.row > mRange.bottom) {
        ioCell.SetUndefined();
        return false;
    }
    return true;
}

bool zan_CTableRangeSelection::GetFirstRange(zan_CTableRange& oRange) const {
    if (mRange.IsEmpty()) {
        oRange.SetEmpty();
        return false;
    }
    // The inherited GetNextRange answers false, so a walk over ranges yields just this one.
    oRange = mRange;
    return true;
}

void zan_CTableRangeSelection::SelectAllCells() {
    PrivSetRange(PrivTableBounds());
}

void zan_CTableRangeSelection::ExtendToCell(const zan_CTableCell& iCell) {
    if (!iCell.IsDefined())
        return;
    PrivSetRange(mRange.Union(zan_CTableRange(iCell)));
}

void zan_CTableRangeSelection::AddRange(const zan_CTableRange& iRange) {
    PrivSetRange(mRange.Union(iRange));
}

void zan_CTableRangeSelection::DeselectRange(const zan_CTableRange& iRange) {
    const zan_CTableRange part = mRange.Intersect(iRange);
    if (part.IsEmpty())
        return;
    const zan_CTableRange former = mRange;
    zan_CTableRange kept = mRange;
    const bool spansColumns = part.left == kept.left && part.right == kept.right;
    const bool spansRows = part.top == kept.top && part.bottom == kept.bottom;
    // Full cover must be tested first, because it also meets the conditions below and would leave
    // an inverted range there. For rows 0..9, cutting rows 0..2 across all columns sets top to 3.
    if (spansColumns && spansRows) {
        kept.SetEmpty();
    } else if (spansColumns && part.top == kept.top) {
        kept.top = part.bottom + 1;
    } else if (spansColumns && part.bottom == kept.bottom) {
        kept.bottom = part.top - 1;
    } else if (spansRows && part.left == kept.left) {
        kept.left = part.right + 1;
    } else if (spansRows && part.right == kept.right) {
        kept.right = part.left - 1;
    } else {
        // A hole, a corner or a middle band would leave something that is not one rectangle, so
        // nothing changes and nothing is broadcast.
        return;
    }
    mRange = kept;
    NotifyRange(zan_kTableSelection, former);
}

void zan_CTableRangeSelection::PrivSetRange(const zan_CTableRange& iRange) {
    // Equality compares the four edges, so every form of empty is first reduced to the same one;
    // otherwise two empty ranges could differ and cause a broadcast.
    const zan_CTableRange range = iRange.IsEmpty() ? zan_CTableRange() : iRange;
    if (range == mRange)
        return;
    // Taken before mRange is overwritten, so that the notification also covers cells that lose
    // their selection.
    const zan_CTableRange touched = mRange.Union(range);
    mRange = range;
    NotifyRange(zan_kTableSelection, touched);
}

void zan_CTableRangeSelection::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(mRange.left);
    ioStream.WriteInt32(mRange.top);
    ioStream.WriteInt32(mRange.right);
    ioStream.WriteInt32(mRange.bottom);
}

void zan_CTableRangeSelection::ReadLevel(zan_CReadStream& ioStream) {
    // The order must match WriteLevel. The edges go straight into mRange without a broadcast.
    mRange.left = ioStream.ReadInt32();
    mRange.top = ioStream.ReadInt32();
    mRange.right = ioStream.ReadInt32();
    mRange.bottom = ioStream.ReadInt32();
}
