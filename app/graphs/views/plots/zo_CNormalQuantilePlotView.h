// The view of a normal quantile plot: each value at its normal score, the reference line and its equation.
#pragma once

#include "zo_CCellPlotView.h"

class zan_COneLineTextView;
class zo_CCellLinearAxisView;
class zo_CNormalQuantilePlot;

/**
 * The view of a normal quantile plot ('plnq'): one symbol per value at (value, normal score) in its cell,
 * unselected cases first; the grey line score = (value − mean) / sd of all values, drawn in the first
 * cell's band (none without a finite mean and sd); its equation in a text view the graph layout view owns.
 * A press on a point selects it (Shift or Control toggles) and drags the selected values along the value
 * axis (one "Undo Drag"); elsewhere a marquee. The value axis is the primary one, vertical when swapped.
 */
class zo_CNormalQuantilePlotView : public zo_CCellPlotView {
public:
    zo_CNormalQuantilePlotView() = default;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /// The value and the score under the local point.
    void UpdateStatusBar(const zan_SPoint& iPoint) override;
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;
    /// The equation text view, not selectable, filled in.
    void AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) override;
    void GraphChanged() override { UpdateEquation(); }
    /// A plot change refreshes the equation; the equation view's end forgets it.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// The case whose symbol box holds the local point, first by cell and value; its value and score.
    [[nodiscard]] std::int32_t FindPointAt(const zan_SPoint& iPoint, double& oValue, double& oScore);
    /// "Normal Quantile = <slope><value label> ± <intercept>" of score = (value − mean) / sd.
    void UpdateEquation();

    [[nodiscard]] zo_CNormalQuantilePlot* GetNormalQuantilePlot() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetValueAxisView() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetScoreAxisView() const;
    [[nodiscard]] zan_COneLineTextView* GetEquationView() const { return mEquationView; }
    [[nodiscard]] bool IsPlottable() const;

private:
    zan_COneLineTextView* mEquationView = nullptr;
};
