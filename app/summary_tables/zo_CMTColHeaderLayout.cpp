/*
 * Merges the name line of the column header when the axis is in mode 1. Row 0 cells above one
 * attribute's categories then share a single span, and the one at category 0 is reported as shown.
 * Other rows and modes keep the base class's span.
 */
#include "zo_CMTColHeaderLayout.h"

#include "zo_CMTSharedLayout.h"

#include "framework/ui/table/zan_CTable.h"

#include <algorithm>

bool zo_CMTColHeaderLayout::IsCellShown(const zan_CTableCell& iCell) const {
    if (GetAxisMode() != 1 || iCell.row != 0)
        return true;
    zan_CTableCell attributes;
    zan_CTableCell categories;
    int32_t own = -1;
    GetSharedLayout()->LocateCell(zan_CTableCell(iCell.column, 0), attributes, categories, own);
    return categories.column == 0;
}

void zo_CMTColHeaderLayout::GetCellSpan(const zan_CTableCell& iCell, zan_CTableRange& oRange) const {
    zo_CMTHeaderLayout::GetCellSpan(iCell, oRange);
    if (GetAxisMode() != 1 || iCell.row != 0)
        return;
    zan_CTableCell attributes;
    zan_CTableCell categories;
    int32_t own = -1;
    GetSharedLayout()->LocateCell(zan_CTableCell(iCell.column, 0), attributes, categories, own);
    const int32_t count = GetSharedLayout()->GetCategoryCount(0, attributes.column);
    // Steps back to the attribute's first column: column 7 holding category 2 of 4 gives first 5
    // and last 8, cut to the table's last column. A negative category counts as 0.
    const int32_t first = iCell.column - std::max(categories.column, 0);
    const int32_t last = std::min(first + std::max(count, 1) - 1, GetTable()->GetColumnCount() - 1);
    oRange = zan_CTableRange(first, iCell.row, std::max(first, last), iCell.row);
}

void zo_CMTColHeaderLayout::DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                            std::int32_t iFirst, std::int32_t iLast) {
    if (GetAxisMode() != 1)
        zo_CMTHeaderLayout::DrawColumnLines(ioContext, iRect, iFirst, iLast);
    else
        PrivDrawAxisLines(ioContext, iRect, iFirst, iLast);
}
