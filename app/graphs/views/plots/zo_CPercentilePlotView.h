// The view of the percentile plot: each value against its percentile within its cell.
#pragma once

#include "zo_CCellPlotView.h"

#include "app/analysis/zo_UAnalysis.h"

#include <memory>

class zo_CCellLinearAxisView;
class zo_CPercentilePlot;

/**
 * The view of 'plpr': a symbol per finite value at (value, 100 (i − 0.5) / n) in its cell of the percentile
 * axis, unselected cases first and selected ones on top, in the case's legend colour. Hit tests use a
 * square of the symbol size + 1 about each point; a press selects the case under it (or starts a marquee),
 * Control-presses zoom both axes; the status bar shows the case's value and percentile, or those under the
 * mouse. The percentile axis is labelled "Percentile". Its three function objects, made for one pass each,
 * are the normal quantile view's too, over its own pairs.
 */
class zo_CPercentilePlotView : public zo_CCellPlotView {
public:
    zo_CPercentilePlotView() = default;

    /// Stores the axis view and labels its axis with the plot's role-1 label.
    void SetSecondaryAxisView(zo_CAxisView* iView) override;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /// The value and the percentile under the local point, with an empty label.
    void UpdateStatusBar(const zan_SPoint& iPoint) override;
    /// Adds the cases whose points lie in the rectangle (edges included) and sets the selection once.
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;

    /// The first case, in pair order, whose hit square holds the local point, with its value and y; -1.
    virtual std::int32_t FindCaseAtPoint(const zan_SPoint& iPoint, double& oValue, double& oY);

    [[nodiscard]] bool IsPlottable() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetValueAxisView() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetPositionAxisView() const;

protected:
    /// The pairs of the plot: the percentile plot's (value, percentile) pairs.
    virtual void DoToEachPair(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc);
    virtual std::int32_t FindPair(zo_UAnalysis::CTestEachPairedValueFunc& ioTest);
};
