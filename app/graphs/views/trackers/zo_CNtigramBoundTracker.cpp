// Drags a bin edge of an Ntigram: one bin more or less per move.
#include "zo_CNtigramBoundTracker.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CNtigram.h"
#include "app/graphs/model/zo_GraphsCodes.h"

// Turns each pointer move into a step of -1, 0 or 1 for the cell's bin count. Only the direction
// between the last two points counts, so a drag's effect depends on how many moves it is split
// into.
zo_CNtigramBoundTracker::zo_CNtigramBoundTracker(zan_CView& iPlotView, zo_CCellLinearAxisView& iAxisView,
                                                 zo_CNtigram& iPlot, std::int32_t iCell, std::int32_t iEdge,
                                                 std::int32_t iBin, bool iVertical)
    : zan_CInWindowTracker(iPlotView, false, true, true), mAxisView(&iAxisView), mPlot(&iPlot), mCell(iCell),
      mBin(iBin), mEdge(iEdge), mVertical(iVertical) {}

// From 40 to 47 edge 1 gives 1 and edge 2 gives -1; from 40 to 90 the results are the same. Other
// edges give 0.
std::int32_t zo_CNtigramBoundTracker::GetStep(std::int32_t iEdge, double iP, double iQ) {
    const std::int32_t towardsHigher = iQ > iP ? 1 : (iQ < iP ? -1 : 0);
    if (iEdge == 1)
        return towardsHigher;
    if (iEdge == 2)
        return -towardsHigher;
    return 0;
}

void zo_CNtigramBoundTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& /*iStart*/,
                                         const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (iPoint == iLast)
        return;
    // A move purely across the value axis gives step 0, yet the plot is still called and the axis
    // still broadcasts.
    const std::int32_t step =
        mVertical ? GetStep(mEdge, iLast.v, iPoint.v) : GetStep(mEdge, iLast.h, iPoint.h);
    mPlot->ChangeBinCount(mCell, step);
    if (zo_CAxis* axis = mAxisView->GetAxis())
        axis->BroadcastCode(zo_kGraphNotifyEndCode);
}
