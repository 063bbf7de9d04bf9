// The view of the line plot: the values against their case index, joined in case order per cell.
#pragma once

#include "zo_CDotPlotView.h"

/**
 * The view of the "Line Plot" ('plod'): each case at its value on the primary axis and at its case index
 * plus one on the secondary "Case Index" axis (numeric, whole-number ticks, one cell per category), the
 * cases of each cell joined by straight segments in case order, symbols on top.
 */
class zo_COrderedDotPlotView : public zo_CDotPlotView {
public:
    zo_COrderedDotPlotView() = default;

    void Draw(zan_CCanvas& ioCanvas) override;
    /// Also makes the axis whole-numbered and labels it with the plot's label for role 1.
    void SetSecondaryAxisView(zo_CAxisView* iView) override;

    [[nodiscard]] std::unique_ptr<CPlotFunc> MakePlotAPointFunc(zan_CGraphicsContext& ioContext, bool iPass,
                                                                bool* oDrew) override;
    [[nodiscard]] std::unique_ptr<zo_UAnalysis::CTestEachValueFunc>
    MakeIsInPointTestFunc(const zan_SPoint& iPoint, double* oValue, double* oSecond) override;
    [[nodiscard]] std::unique_ptr<zo_UAnalysis::CDoToEachValueFunc>
    MakeSelectAPointFunc(const zan_SRect& iRect, zan_CRunSet& ioHits) override;

    /// The case's position (h, v) in the view: value and case index + 1.
    [[nodiscard]] zan_SPoint GetPosition(double iValue, std::int32_t iCell, std::int32_t iCase) const;
};
