// Drags a plot's movable line: turns it about its far end, or slides it by its middle.
#include "zo_CDragLineTracker.h"

#include "zo_MStatusBarUpdater.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/lines/zo_CMovableLine.h"

#include <cmath>

zo_CDragLineTracker::zo_CDragLineTracker(zan_CView& ioView, zo_MStatusBarUpdater& ioStatus,
                                         zo_CMovableLine& ioLine, zo_CCellLinearAxisView& ioXView,
                                         zo_CCellLinearAxisView& ioYView, std::int32_t iPart, double iPivotX,
                                         double iPivotY)
    : zan_CInWindowTracker(ioView, false, true, true), mStatus(&ioStatus), mXView(&ioXView), mYView(&ioYView),
      mLine(&ioLine), mPart(iPart), mPivotX(iPivotX), mPivotY(iPivotY) {}

zo_CDragLineTracker::~zo_CDragLineTracker() = default;

void zo_CDragLineTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                                     const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnContinue(oPoint, iStart, iLast, iPoint);
    oPoint = iPoint;
    if (iPoint == iLast)
        return;
    mStatus->UpdateStatusBar(iPoint);
    MoveLineTo(mXView->PixelToCell(iPoint.h), mYView->PixelToCell(iPoint.v));
}

void zo_CDragLineTracker::MoveLineTo(double iX, double iY) {
    double slope = 0.0;
    double intercept = 0.0;
    mLine->GetLine(slope, intercept);
    if (mLine->IsInterceptLocked()) {
        slope = iY / iX;
    } else if (mPart == 1 || mPart == 3) {
        slope = (iY - mPivotY) / (iX - mPivotX);
        intercept = (iX * mPivotY - mPivotX * iY) / (iX - mPivotX);
    } else if (mPart == 2) {
        intercept = iY - slope * iX;
    }
    // At the pivot's x (or at x = 0 while locked) there is no line through the mouse: keep the last one.
    if (!std::isfinite(slope) || !std::isfinite(intercept))
        return;
    mLine->SetLine(slope, intercept);
}
