// The column header of a summary table (axis 0).
#pragma once

#include "zo_CMTHeaderLayout.h"

/** Axis 0: its lines are rows, row 0 the name line; selection kind 1. */
class zo_CMTColHeaderLayout : public zo_CMTHeaderLayout {
public:
    using zo_CMTHeaderLayout::zo_CMTHeaderLayout;

    [[nodiscard]] int32_t GetAxis() const override { return 0; }
    /** On a broken-down axis a name-line cell other than an attribute's first category draws nothing. */
    [[nodiscard]] bool IsCellShown(const zan_CTableCell& iCell) const override;
    [[nodiscard]] bool IsNameCell(const zan_CTableCell& iCell) const override { return iCell.row == 0; }
    /** A name-line cell of a broken-down axis spans its attribute's categories. */
    void GetCellSpan(const zan_CTableCell& iCell, zan_CTableRange& oRange) const override;
    [[nodiscard]] int32_t GetIndexAlongAxis(const zan_CTableCell& iCell) const override {
        return iCell.column;
    }
    [[nodiscard]] int32_t GetSelectionKind() const override { return 1; }
    void DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                         std::int32_t iLast) override;
};
