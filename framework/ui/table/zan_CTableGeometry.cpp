// zan_CTableGeometry: the sizes and positions of a table's columns and rows.
#include "zan_CTableGeometry.h"

// Combines the column and row queries of the derived geometry into cells and rectangles, adding no
// state of its own.
zan_CTableCell zan_CTableGeometry::GetCellAt(const zan_SPoint& iPoint) const {
    return {GetColumnAt(iPoint.h), GetRowAt(iPoint.v)};
}

zan_SRect zan_CTableGeometry::GetCellRect(const zan_CTableCell& iCell) const {
    zan_SRect rect;
    GetColumnExtent(iCell.column, rect.left, rect.right);
    GetRowExtent(iCell.row, rect.top, rect.bottom);
    return rect;
}

zan_SRect zan_CTableGeometry::GetRangeRect(const zan_CTableRange& iRange) const {
    if (iRange.IsEmpty())
        return {};
    // Takes the edge that is not wanted: a range needs only the outer edges of its corner cells,
    // whatever lies between them.
    double ignored = 0.0;
    zan_SRect rect;
    GetColumnExtent(iRange.left, rect.left, ignored);
    GetColumnExtent(iRange.right, ignored, rect.right);
    GetRowExtent(iRange.top, rect.top, ignored);
    GetRowExtent(iRange.bottom, ignored, rect.bottom);
    return rect;
}
