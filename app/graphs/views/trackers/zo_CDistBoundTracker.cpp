// Drags a bin edge of a histogram.
#include "zo_CDistBoundTracker.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CDistributionPlot.h"
#include "app/graphs/model/zo_GraphsCodes.h"

// Turns each pointer move into a value on the cell's axis and hands it to the plot as the new
// position of the grabbed edge. The bin index is shared state: the plot may rewrite it during a
// move, and the next move uses the result.
zo_CDistBoundTracker::zo_CDistBoundTracker(zan_CView& iPlotView, zo_CCellLinearAxisView& iAxisView,
                                           zo_CDistributionPlot& iPlot, std::int32_t iCell, std::int32_t iBin,
                                           std::int32_t iEdge, bool iSwapped)
    : zan_CInWindowTracker(iPlotView, false, true, true), mAxisView(&iAxisView), mPlot(&iPlot), mCell(iCell),
      mBin(iBin), mEdge(iEdge), mSwapped(iSwapped) {}

void zo_CDistBoundTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& /*iStart*/,
                                      const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (iPoint == iLast)
        return;
    // Swapped reads v here, the reverse of the bar width tracker, which reads h when swapped.
    const double coordinate = mSwapped ? iPoint.v : iPoint.h;
    mPlot->DragBinEdge(mCell, mBin, mEdge, mAxisView->PixelToValue(0, coordinate));
    if (zo_CAxis* axis = mAxisView->GetAxis())
        axis->BroadcastCode(zo_kGraphNotifyEndCode);
}
