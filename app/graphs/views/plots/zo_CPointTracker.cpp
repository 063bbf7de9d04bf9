// Drags the selected points of a scatter plot in two dimensions.
#include "zo_CPointTracker.h"

#include "zo_CPlotView.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_UCaseValueFunctions.h"

#include "framework/core/zan_UFourCC.h"
#include "platform/zan_UWindowHelpers.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cmath>

// Drags points by writing new x and y values into the case source as the mouse moves, so the data
// itself changes during the drag. OnBegin fixes the pair of axis cells, OnContinue turns each
// mouse position into values and shifts the cases by the step since the last one, and OnEnd
// reports whether a total differs from 0. The totals go straight into the creator's two doubles,
// which, like the other objects passed in, must outlive the tracker.
zo_CPointTracker::zo_CPointTracker(zo_CPlotView& ioView, zo_CCellLinearAxisView& ioXView,
                                   zo_CCellLinearAxisView& ioYView, zo_CCaseDataNode& ioSource,
                                   std::int32_t iCase, const zo_CCollectionOrder& iCases,
                                   const zo_CAttributeReference& iX, const zo_CAttributeReference& iY,
                                   double iXAtPress, double iYAtPress, double& oTotalX, double& oTotalY)
    : zan_CInWindowTracker(ioView, false, true, true), mPlotView(&ioView), mXView(&ioXView), mYView(&ioYView),
      mSource(&ioSource), mCases(&iCases), mCase(iCase), mX(&iX), mY(&iY), mXValue(iXAtPress),
      mYValue(iYAtPress), mXAtPress(iXAtPress), mYAtPress(iYAtPress), mTotalX(&oTotalX), mTotalY(&oTotalY) {
    *mTotalX = 0.0;
    *mTotalY = 0.0;
}

zo_CPointTracker::~zo_CPointTracker() = default;

zan_SPoint zo_CPointTracker::ConstrainToAxis(const zan_SPoint& iAnchor, const zan_SPoint& iPoint,
                                             bool iShift) {
    zan_SPoint q = iPoint;
    if (!iShift)
        return q;
    // From an anchor at (100, 100) the point (110, 104) has moves of 10 and 4, so v is held and
    // the result is (110, 100).
    if (std::fabs(q.h - iAnchor.h) <= std::fabs(q.v - iAnchor.v))
        q.h = iAnchor.h;
    else
        q.v = iAnchor.v;
    return q;
}

void zo_CPointTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnBegin(oPoint, iPoint);
    // Later moves are converted in the cells of the press, even when the mouse has crossed into a
    // neighbouring cell.
    mXCell = mXView->PixelToCellIndex(iPoint.h);
    mYCell = mYView->PixelToCellIndex(iPoint.v);
    oPoint = iPoint;
}

void zo_CPointTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                                  const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnContinue(oPoint, iStart, iLast, iPoint);
    const zan_SPoint q = ConstrainToAxis(iStart, iPoint, zan_IsShiftKeyDown());
    oPoint = q;
    if (q == iLast)
        return;
    const double x = mXView->PixelToValue(mXCell, q.h);
    const double y = mYView->PixelToValue(mYCell, q.v);
    double dx = x - mXValue;
    double dy = y - mYValue;
    zo_ShiftCaseValuePairs(*mSource, *mX, *mY, dx, dy, *mCases);
    // The stored position moves on with the mouse, so each shift is just the latest step: a press
    // at 10 followed by 12 and 15 shifts by 2 and then 3, while the total reads 5.
    mXValue = x;
    mYValue = y;
    if (dx == 0.0 && dy == 0.0)
        return;
    // The totals are the moves from the press, so that a drag back to where it began totals exactly 0.
    if (dx != 0.0)
        *mTotalX = x - mXAtPress;
    if (dy != 0.0)
        *mTotalY = y - mYAtPress;
    double shownX = mXValue;
    double shownY = mYValue;
    // The values shown are read back after the shift; the mouse's own position stands in only when
    // the pressed case's index is not valid.
    if (mSource->IsValidCaseIndex(mCase)) {
        shownX = mSource->GetCaseDouble(mCase, *mX);
        shownY = mSource->GetCaseDouble(mCase, *mY);
    }
    mPlotView->ShowValueInStatusBar(mCase, shownX, shownY);
    if (zo_CAxis* axis = mXView->GetAxis())
        axis->BroadcastCode(zo_kGraphNotifyEndCode);
}

bool zo_CPointTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    (void)zan_CInWindowTracker::OnEnd(iStart, iPoint);
    // The base class's answer is dropped, so the totals alone decide the result.
    return *mTotalX != 0.0 || *mTotalY != 0.0;
}
