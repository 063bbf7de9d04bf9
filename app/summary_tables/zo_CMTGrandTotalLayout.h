// The grand-total cell of a summary table: the formulas over all cases.
#pragma once

#include "zo_CMTSummaryLayout.h"

class zo_CMTGrandTotalLayout : public zo_CMTSummaryLayout {
public:
    zo_CMTGrandTotalLayout(zan_CTable* iTable, zo_CMTSharedLayout* iSharedLayout)
        : zo_CMTSummaryLayout(iTable, iSharedLayout, -1) {}

    /** Line i of the grand total for the table's one cell; empty for any other. */
    void GetCellLineText(const zan_CTableCell& iCell, int32_t iLine, zan_CString& oText) const override;
    /** Empty: the grand total has no plain text. */
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
};
