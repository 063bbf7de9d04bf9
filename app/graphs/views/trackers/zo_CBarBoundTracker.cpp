// Drags a side of a bar to set the width of every bar of a bar or ribbon chart.
#include "zo_CBarBoundTracker.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CBarChart.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cmath>

// Turns each pointer move into one width fraction for the whole plot. The centre and half width
// are read once at construction, so a drag is measured against fixed numbers even as the bars
// change.
zo_CBarBoundTracker::zo_CBarBoundTracker(zan_CView& iPlotView, zo_CCellAxisView& iAxisView,
                                         zo_CBarChart& iPlot, std::int32_t iCell, bool iSwapped)
    : zan_CInWindowTracker(iPlotView, false, true, true), mAxisView(&iAxisView), mPlot(&iPlot), mCell(iCell),
      mSwapped(iSwapped), mCentre(iAxisView.CellToPixel(iCell)), mHalfWidth(0.5 * iAxisView.GetBarWidth()) {}

// With centre 100 and half width 20, a pointer at 90 or 110 gives 0.5, and one at 130 gives 1.5,
// cut to 1.0.
double zo_CBarBoundTracker::GetFractionAt(double iCoordinate) const {
    const double r = std::fabs(iCoordinate - mCentre) / mHalfWidth;
    // The negated test also catches NaN, as from 0/0, which a plain "less than" would let through.
    if (!(r >= zo_CBarChart::kMinBarWidth))
        return zo_CBarChart::kMinBarWidth;
    return r > zo_CBarChart::kMaxBarWidth ? zo_CBarChart::kMaxBarWidth : r;
}

void zo_CBarBoundTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& /*iStart*/,
                                     const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (iPoint == iLast)
        return;
    mPlot->SetBarWidthFraction(GetFractionAt(mSwapped ? iPoint.h : iPoint.v));
    if (zo_CAxis* axis = mAxisView->GetAxis())
        axis->BroadcastCode(zo_kGraphNotifyEndCode);
}
