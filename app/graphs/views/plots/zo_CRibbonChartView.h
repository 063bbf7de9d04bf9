// The view of a ribbon chart: each category a band of its share of the cases, split into tiles.
#pragma once

#include "zo_CBarChartView.h"

struct zo_CRibbonGeometry;

/**
 * Draws every category as a band along the proportional axis from where the band before it ended, as
 * long as its share of all cases, split across its width into one tile per legend category as wide as the
 * category's share of the band, selected cases drawn again in red. A press on a tile's side drags the
 * width of every band (one undo step), a click selects a tile's cases (Shift or Control to add or remove
 * them), a marquee the tiles it meets. The proportional axis takes no configuration from the view.
 */
class zo_CRibbonChartView : public zo_CBarChartView {
public:
    zo_CRibbonChartView() = default;

    void Draw(zan_CCanvas& ioCanvas) override;
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;
    /// No field for the bar formula.
    [[nodiscard]] bool WantsValueFormulaView() const override { return false; }
    /// The proportional axis keeps its own range.
    void ConfigureCountAxis() override {}
    /// The tile under the point (local).
    bool HitBar(const zan_SPoint& iPoint, std::int32_t& oRow, std::int32_t& oColumn) override;

    /// A side of a band: the row and the edge (1 the low side across the cells, 2 the high side).
    bool FindTileEdge(const zan_SPoint& iPoint, std::int32_t& oRow, std::int32_t& oEdge);
    bool IsOnSelectedPart(const zan_SPoint& iPoint);
    /// Whether the proportional axis runs horizontally.
    [[nodiscard]] bool IsTransposed() const;
    /// A geometry for one pass, its running count at 0.
    [[nodiscard]] zo_CRibbonGeometry MakeRibbonGeometry() const;

protected:
    /// A press or the cursor on a band's side (FindTileEdge) drags the width of every band.
    [[nodiscard]] bool HitDragSide(const zan_SPoint& iPoint, std::int32_t& oRow) override;
    [[nodiscard]] bool HitSelectedPart(const zan_SPoint& iPoint) override { return IsOnSelectedPart(iPoint); }
    /// The side cursor across the bands: upright unless the proportional axis runs horizontally.
    [[nodiscard]] bool HasUprightSides() const override { return !IsTransposed(); }
};
