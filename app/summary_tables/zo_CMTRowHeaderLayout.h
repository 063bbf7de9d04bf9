// The row header of a summary table (axis 1).
#pragma once

#include "zo_CMTHeaderLayout.h"

/** Axis 1: its lines are columns, column 0 the name line; selection kind 2. */
class zo_CMTRowHeaderLayout : public zo_CMTHeaderLayout {
public:
    using zo_CMTHeaderLayout::zo_CMTHeaderLayout;

    [[nodiscard]] int32_t GetAxis() const override { return 1; }
    /** On a broken-down axis a name-line cell other than an attribute's first category draws nothing. */
    [[nodiscard]] bool IsCellShown(const zan_CTableCell& iCell) const override;
    [[nodiscard]] bool IsNameCell(const zan_CTableCell& iCell) const override { return iCell.column == 0; }
    /** A name-line cell of a broken-down axis spans its attribute's categories. */
    void GetCellSpan(const zan_CTableCell& iCell, zan_CTableRange& oRange) const override;
    [[nodiscard]] int32_t GetIndexAlongAxis(const zan_CTableCell& iCell) const override { return iCell.row; }
    [[nodiscard]] int32_t GetSelectionKind() const override { return 2; }
    void DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                      std::int32_t iLast) override;
};
