// The view of a normal quantile plot: each value at its normal score, the reference line and its equation.
#include "zo_CNormalQuantilePlotView.h"

#include "zo_ULineGeometry.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/plots/zo_CNormalQuantilePlot.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/graphs/model/zo_GraphsCodes.h"

namespace {

// Adds a reference line and its equation to the percentile view, using the plot's normal scores in
// place of percentiles. DoToEachPair and FindPair supply the pairs to the base class, whose
// drawing and hit tests run on them. The line and the text both come from the plot's mean and
// standard deviation, read afresh at each use. The equation view is created in AddLayoutViews,
// refreshed on plot changes, and dropped when it announces its own end, since it is not owned
// here.
const zan_SFillStyle kGreyOnWhite(zan_SColor(128, 128, 128), zan_SColor(255, 255, 255), 0);

} // namespace

zo_CNormalQuantilePlot* zo_CNormalQuantilePlotView::GetNormalQuantilePlot() const {
    return dynamic_cast<zo_CNormalQuantilePlot*>(GetPlot());
}

void zo_CNormalQuantilePlotView::DoToEachPair(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc) {
    if (zo_CNormalQuantilePlot* plot = GetNormalQuantilePlot())
        plot->DoToEachNormalQuantilePoint(ioFunc);
}

std::int32_t zo_CNormalQuantilePlotView::FindPair(zo_UAnalysis::CTestEachPairedValueFunc& ioTest) {
    zo_CNormalQuantilePlot* plot = GetNormalQuantilePlot();
    // Gives -1, the answer for no case, when there is no plot.
    return plot != nullptr ? plot->TestEachNormalQuantilePoint(ioTest) : -1;
}

void zo_CNormalQuantilePlotView::Draw(zan_CCanvas& ioCanvas) {
    // The base draws first, so the reference line lies over the points.
    zo_CPercentilePlotView::Draw(ioCanvas);
    zo_CCellLinearAxisView* values = GetValueAxisView();
    zo_CCellLinearAxisView* scores = GetScoreAxisView();
    zo_CNormalQuantilePlot* plot = GetNormalQuantilePlot();
    if (plot == nullptr || values == nullptr || scores == nullptr || !IsPlottable())
        return;
    zan_CViewContext context(ioCanvas, *this);
    double mean = 0.0;
    double sd = 0.0;
    plot->GetMeanAndStdDev(mean, sd);
    // With the value axis vertical the horizontal variable is the score.
    if (IsSwapped())
        zo_DrawLineAcrossAxes(context, sd, mean, *scores, *values, kGreyOnWhite);
    else
        zo_DrawLineAcrossAxes(context, 1.0 / sd, -mean / sd, *values, *scores, kGreyOnWhite);
}

void zo_CNormalQuantilePlotView::AddLayoutViews(zan_CSuperView* iLayoutView,
                                                std::vector<zan_CView*>& ioViews) {
    zo_CPercentilePlotView::AddLayoutViews(iLayoutView, ioViews);
    if (iLayoutView == nullptr)
        return;
    mEquationView = zo_MakeEquationTextView(*iLayoutView, kGreyOnWhite);
    mEquationView->SetSelectable(false);
    // Without this notice the raw pointer would dangle once the layout view destroys the text
    // view.
    ListenTo(static_cast<zan_MNotifier*>(mEquationView), zan_kNotifierDyingCode);
    ioViews.push_back(mEquationView);
    UpdateEquation();
}

void zo_CNormalQuantilePlotView::GraphChanged() {
    zo_CPercentilePlotView::GraphChanged();
    UpdateEquation();
}

// Does nothing until AddLayoutViews has made the text view, so early plot changes do no harm. The
// text gives score in terms of value whichever way the axes are turned, unlike the arguments in
// Draw.
void zo_CNormalQuantilePlotView::UpdateEquation() {
    zo_CNormalQuantilePlot* plot = GetNormalQuantilePlot();
    if (mEquationView == nullptr || plot == nullptr)
        return;
    double mean = 0.0;
    double sd = 0.0;
    plot->GetMeanAndStdDev(mean, sd);
    zan_CString text;
    zo_MakeLineEquationText(1.0 / sd, -mean / sd, GetValueAxisView(), GetScoreAxisView(), text);
    mEquationView->SetText(text);
    mEquationView->Invalidate();
}

void zo_CNormalQuantilePlotView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    // The sender is compared as a zan_MNotifier because that base part may have a different
    // address from the view itself. Another object's dying notice falls through to the base class.
    if (code == zan_kNotifierDyingCode && mEquationView != nullptr &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(mEquationView)) {
        mEquationView = nullptr;
        return;
    }
    // The notice still goes on to the base class after the equation is refreshed.
    if (code == zo_kPlotDisplayChangedCode || code == zo_kPlotChangedCode ||
        code == zo_kPlotValuesChangedCode)
        UpdateEquation();
    zo_CPercentilePlotView::ReceiveNotification(ioNotification);
}
