/*
 * Makes the name line of a mode 1 row axis look like one tall cell per attribute. Drawing is kept
 * to the row of category 0, while the span covers the attribute's whole block of rows. Both find a
 * row's place in its block through the shared layout.
 */
#include "zo_CMTRowHeaderLayout.h"

#include "zo_CMTSharedLayout.h"

#include "framework/ui/table/zan_CTable.h"

#include <algorithm>

bool zo_CMTRowHeaderLayout::IsCellShown(const zan_CTableCell& iCell) const {
    if (GetAxisMode() != 1 || iCell.column != 0)
        return true;
    zan_CTableCell attributes;
    zan_CTableCell categories;
    int32_t own = -1;
    GetSharedLayout()->LocateCell(zan_CTableCell(0, iCell.row), attributes, categories, own);
    return categories.row == 0;
}

void zo_CMTRowHeaderLayout::GetCellSpan(const zan_CTableCell& iCell, zan_CTableRange& oRange) const {
    zo_CMTHeaderLayout::GetCellSpan(iCell, oRange);
    if (GetAxisMode() != 1 || iCell.column != 0)
        return;
    zan_CTableCell attributes;
    zan_CTableCell categories;
    int32_t own = -1;
    GetSharedLayout()->LocateCell(zan_CTableCell(0, iCell.row), attributes, categories, own);
    const int32_t count = GetSharedLayout()->GetCategoryCount(1, attributes.row);
    // Stepping back by the category gives the block's first row: row 5 at category 2 of 4 spans
    // rows 3 to 6. A negative category counts as 0 and an empty attribute as one row.
    const int32_t first = iCell.row - std::max(categories.row, 0);
    const int32_t last = std::min(first + std::max(count, 1) - 1, GetTable()->GetRowCount() - 1);
    oRange = zan_CTableRange(iCell.column, first, iCell.column, std::max(first, last));
}

void zo_CMTRowHeaderLayout::DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                         std::int32_t iFirst, std::int32_t iLast) {
    if (GetAxisMode() != 1)
        zo_CMTHeaderLayout::DrawRowLines(ioContext, iRect, iFirst, iLast);
    else
        PrivDrawAxisLines(ioContext, iRect, iFirst, iLast);
}
