// zan_CStdLayoutHelper: the standard drawing and hit-testing of table cells.
#pragma once

#include "framework/ui/table/zan_CTableLayoutHelper.h"

#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SColor.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"

/// Draws a white background, the selection in the highlight colour, the grid lines the options ask for and
/// each cell's text 3 units in from its edges, placed by the alignment and shortened to the cell. Cells are
/// not editable here.
class zan_CStdLayoutHelper : public zan_CTableLayoutHelper {
public:
    static constexpr double kTextMargin = 3.0;

    zan_CStdLayoutHelper();
    ~zan_CStdLayoutHelper() override = default;

    void SetStyle(const zan_SColor& iBackground) { mBackground = iBackground; }
    [[nodiscard]] const zan_SColor& GetStyle() const { return mBackground; }
    void SetAlignment(const zan_CTextAlignment& iAlignment) { mAlignment = iAlignment; }
    [[nodiscard]] const zan_CTextAlignment& GetAlignment() const { return mAlignment; }
    /// The fill and pen of the grid lines.
    void SetAppearance(const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
        mLineFill = iFill;
        mLinePen = iPen;
    }
    [[nodiscard]] const zan_SFillStyle& GetLineFill() const { return mLineFill; }
    [[nodiscard]] const zan_SPenStyle& GetLinePen() const { return mLinePen; }

    /// Fills the range's rectangle, limited to the drawable bounds; nothing for an empty range.
    void DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) override;
    /// Fills the parts of the selection's ranges inside the drawn range; nothing without a selection.
    void DrawSelection(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) override;
    void DrawGrid(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) override;
    /// A line 1 unit left of the left edge of each column iFirst … iLast + 1.
    void DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                         std::int32_t iLast) override;
    /// A line 1 unit above the top of each row iFirst … iLast + 1.
    void DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                      std::int32_t iLast) override;
    /// The column whose right edge lies up to 4 units right of the point, or the previous column when the
    /// point lies up to 1 unit right of a left edge other than the first; else undefined.
    [[nodiscard]] std::int32_t ColumnDividerAt(const zan_SPoint& iPoint) const override;
    [[nodiscard]] std::int32_t RowDividerAt(const zan_SPoint& iPoint) const override;
    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    /// The cell rectangle inset by 2 and 1, its top then moved down by 2.
    void GetEditRect(const zan_CTableCell& iCell, zan_SRect& oRect) const override;
    /// The first standard text style.
    [[nodiscard]] zan_STextStyle GetTextStyle(const zan_CTableCell& iCell) const override;
    /// The largest text size in the column plus 8 in width and 4 in height, measured on the screen.
    [[nodiscard]] virtual zan_SPoint GetPreferredColumnSize(std::int32_t iColumn) const;

private:
    zan_SColor mBackground{255, 255, 255};
    zan_SColor mHighlight;
    zan_CTextAlignment mAlignment;
    zan_SFillStyle mTextFill;
    zan_SFillStyle mSelectedTextFill;
    zan_SFillStyle mLineFill = zan_kBlackOnWhiteFill;
    zan_SPenStyle mLinePen = zan_kDefaultPen;
};
