// The view of a histogram: the binned view with its count axis following the scale, its Scale menu and
// its control text.
#include "zo_CHistogramView.h"

#include "zo_CHistogramMenuH.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/trackers/zo_CDistBoundTracker.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CHistogram.h"

#include "app/analysis/zo_CFreqDistAnalysisEngine.h"

#include "framework/core/zan_CNotification.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"
#include "app/graphs/model/zo_GraphsCodes.h"

// Keeps the count axis in step with the histogram's scale and hands out the menu, control text and
// edge tracker that go with it. SetPlot subscribes to the engine's scale notice; when one arrives,
// ReceiveNotification refreshes the axis model through UpdateCountAxis, gives it new bounds and
// then tells this view's own listeners. UpdateCountAxis also runs when the secondary axis view is
// set, so the axis does not have to wait for a scale change to be right. The plot is looked up
// through GetHistogram at each use, which yields null when it is not a histogram.
zo_CHistogramView::~zo_CHistogramView() = default;

zo_CHistogram* zo_CHistogramView::GetHistogram() const {
    return dynamic_cast<zo_CHistogram*>(GetPlot());
}

void zo_CHistogramView::SetPlot(zo_CPlot* iPlot) {
    zo_CDistPlotView::SetPlot(iPlot);
    if (iPlot != nullptr)
        ListenTo(iPlot, zo_CFreqDistAnalysisEngine::kScaleKindChanged);
}

void zo_CHistogramView::SetSecondaryAxisView(zo_CAxisView* iView) {
    zo_CDistPlotView::SetSecondaryAxisView(iView);
    UpdateCountAxis();
}

// Changes nothing while the plot, the axis view or its axis model is absent, so it may be called
// at any stage of setting up. It leaves the bounds alone; ReceiveNotification sets those.
void zo_CHistogramView::UpdateCountAxis() {
    zo_CCellLinearAxisView* counts = GetCountAxisView();
    zo_CHistogram* histogram = GetHistogram();
    zo_CCellLinearAxis* axis = counts != nullptr ? counts->GetLinearAxis() : nullptr;
    if (axis == nullptr || histogram == nullptr)
        return;
    axis->SetIntegerOnly(histogram->IsCountScale());
    zan_CString label;
    histogram->GetAxisLabel(1, label);
    axis->SetLabel(label);
}

void zo_CHistogramView::SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) {
    zo_CDistPlotView::SetLayout(iLayout, iPlotIndex);
    // The earlier handler is deleted only after DetachHandler reports success, and before the
    // pointer is overwritten with the new one, which is bound to the new layout and the current
    // histogram.
    if (mMenuHandler != nullptr && DetachHandler(mMenuHandler))
        delete mMenuHandler;
    mMenuHandler = new zo_CHistogramMenuH(GetCommandOwner(), iLayout, GetHistogram());
    AttachHandler(mMenuHandler);
}

void zo_CHistogramView::MakeControlText(zan_CControlText& ioText) {
    zan_CString name;
    GetKindName(name);
    zan_CString line("\r\n");
    line.Append(name);
    line.Append(": ");
    ioText.AppendStaticText(line);
    zo_CHistogram* histogram = GetHistogram();
    // Without a histogram or an engine the bin numbers are left out, but the plot's name and the
    // axes' texts still appear.
    if (zo_CFreqDistAnalysisEngine* engine =
            histogram != nullptr ? histogram->GetFreqDistEngine() : nullptr) {
        ioText.AppendStaticText(zan_CString("Bin width: "));
        // The nugget gets the address of the engine's own value object, not a copy of the number.
        ioText.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&engine->GetBinWidthValue(), true));
        ioText.AppendStaticText(zan_CString(" starting at: "));
        ioText.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&engine->GetBinStartValue(), true));
    }
    if (zo_CAxisView* primary = GetPrimaryAxisView())
        primary->MakeControlText(ioText);
    if (zo_CAxisView* secondary = GetSecondaryAxisView())
        secondary->MakeControlText(ioText);
}

void zo_CHistogramView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zo_CFreqDistAnalysisEngine::kScaleKindChanged) {
        zo_CDistPlotView::ReceiveNotification(ioNotification);
        return;
    }
    // Label and ticks come first, then the bounds, and the broadcasts last, so listeners find an
    // axis that already matches the new scale.
    UpdateCountAxis();
    zo_CCellLinearAxisView* counts = GetCountAxisView();
    zo_CHistogram* histogram = GetHistogram();
    if (counts != nullptr && counts->GetLinearAxis() != nullptr && histogram != nullptr) {
        double low = 0.0;
        double high = 0.0;
        // Index 1 asks for the count axis, the same index that UpdateCountAxis uses for its label.
        histogram->GetValueRange(1, low, high);
        counts->GetLinearAxis()->SetBounds(low, high);
    }
    BroadcastCode(zo_kPlotChangedCode);
    BroadcastCode(zo_kGraphNotifyEndCode);
    Invalidate();
}

std::unique_ptr<zan_CTracker> zo_CHistogramView::MakeBoundTracker(zo_CCellLinearAxisView& iAxisView,
                                                                  std::int32_t iCell, std::int32_t iEdge,
                                                                  std::int32_t iBin) {
    // The plot is dereferenced here, so a plot must be set before an edge drag can start.
    return std::make_unique<zo_CDistBoundTracker>(*this, iAxisView, *GetDistPlot(), iCell, iBin, iEdge,
                                                  IsSwapped());
}
