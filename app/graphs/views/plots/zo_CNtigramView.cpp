// The view of an Ntigram: the binned view whose edge drags change the number of bins.
#include "zo_CNtigramView.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/trackers/zo_CNtigramBoundTracker.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CNtigram.h"

// Labels the count axis from the plot and supplies the tracker for edge drags. The base class
// receives the axis view even when it is null; the label is set only once view, axis model and
// plot are all there, so the plot should be set before the axis view.
void zo_CNtigramView::SetSecondaryAxisView(zo_CAxisView* iView) {
    zo_CDistPlotView::SetSecondaryAxisView(iView);
    if (iView == nullptr || iView->GetAxis() == nullptr || GetPlot() == nullptr)
        return;
    zan_CString label;
    GetPlot()->GetAxisLabel(1, label);
    iView->GetAxis()->SetLabel(label);
}

std::unique_ptr<zan_CTracker> zo_CNtigramView::MakeBoundTracker(zo_CCellLinearAxisView& iAxisView,
                                                                std::int32_t iCell, std::int32_t iEdge,
                                                                std::int32_t iBin) {
    // The cast is to a reference, so a plot of another kind throws std::bad_cast and a null plot
    // is not allowed.
    return std::make_unique<zo_CNtigramBoundTracker>(*this, iAxisView, dynamic_cast<zo_CNtigram&>(*GetPlot()),
                                                     iCell, iEdge, iBin, IsSwapped());
}
