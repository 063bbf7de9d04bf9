// The view of a normal quantile plot: each value at its normal score, the reference line and its equation.
#pragma once

#include "zo_CPercentilePlotView.h"

class zan_COneLineTextView;
class zo_CNormalQuantilePlot;

/**
 * The view of a normal quantile plot ('plnq'): the percentile view's points, hit tests, clicks, drags and
 * marquee over the plot's (value, normal score) pairs; over them the grey line score = (value − mean) / sd
 * of all values, drawn through the first cell's mapping (none without a finite mean and sd), and its
 * equation in a text view that the graph layout view owns. The view forgets the text view when it goes.
 */
class zo_CNormalQuantilePlotView : public zo_CPercentilePlotView {
public:
    zo_CNormalQuantilePlotView() = default;

    /// The percentile view's drawing, then the reference line.
    void Draw(zan_CCanvas& ioCanvas) override;
    /// The cell plot's widgets, then the equation text view, not selectable, filled in.
    void AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) override;
    void GraphChanged() override;
    /// A plot change refreshes the equation; the equation view's end forgets it.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// The case whose symbol box holds the local point, first by cell and value; its value and score.
    [[nodiscard]] std::int32_t FindPointAt(const zan_SPoint& iPoint, double& oValue, double& oScore) {
        return FindCaseAtPoint(iPoint, oValue, oScore);
    }
    /// "Normal Quantile = <slope><value label> ± <intercept>" of score = (value − mean) / sd.
    void UpdateEquation();

    [[nodiscard]] zo_CNormalQuantilePlot* GetNormalQuantilePlot() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetScoreAxisView() const { return GetPositionAxisView(); }
    [[nodiscard]] zan_COneLineTextView* GetEquationView() const { return mEquationView; }

protected:
    /// The plot's (value, normal score) pairs, cell by cell in ascending value.
    void DoToEachPair(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc) override;
    std::int32_t FindPair(zo_UAnalysis::CTestEachPairedValueFunc& ioTest) override;

private:
    zan_COneLineTextView* mEquationView = nullptr;
};
