/*
 * Fetches the lines of the grand-total cell from the shared layout, clearing the output first so
 * that a cell outside the table gives an empty line.
 */
#include "zo_CMTGrandTotalLayout.h"

#include "zo_CMTSharedLayout.h"

#include "framework/ui/table/zan_CTable.h"

void zo_CMTGrandTotalLayout::GetCellLineText(const zan_CTableCell& iCell, int32_t iLine,
                                             zan_CString& oText) const {
    oText.Clear();
    if (GetTable()->IsValidCell(iCell))
        GetSharedLayout()->GetGrandTotalLineText(iLine, oText);
}

void zo_CMTGrandTotalLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    if (!GetTable()->IsValidCell(iCell))
        oText.Clear();
}
