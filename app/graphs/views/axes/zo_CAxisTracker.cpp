// The drag that rescales or slides a numeric axis.
#include "zo_CAxisTracker.h"

#include "zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"

#include "framework/graphics/zan_CCursor.h"
#include "platform/zan_UWindowHelpers.h"

#include <cmath>

// Both bounds are copied from the axis here. A dilating drag keeps the bound it does not move as
// its fixed centre.
zo_CAxisTracker::zo_CAxisTracker(zo_CCellLinearAxisView& ioView, zo_CCellLinearAxis& ioAxis, bool iHorizontal,
                                 double iLowPixel, double iHighPixel, zan_CCursor* iLowCursor,
                                 zan_CCursor* iMiddleCursor, zan_CCursor* iHighCursor)
    : zan_CInWindowTracker(ioView, false, false, true), mAxis(&ioAxis), mAxisView(&ioView),
      mLower(ioAxis.GetLowerBound()), mUpper(ioAxis.GetUpperBound()), mHorizontal(iHorizontal),
      mLowPixel(iLowPixel), mHighPixel(iHighPixel), mLowCursor(iLowCursor), mMiddleCursor(iMiddleCursor),
      mHighCursor(iHighCursor), mClock(&zan_GetTickCount) {}

zo_CAxisTracker::~zo_CAxisTracker() = default;

// Gives the offset from the axis end with the smaller pixel number: the low end horizontally, the
// high end (the top) vertically. With mHighPixel 20 a vertical press at v 50 gives 30.
double zo_CAxisTracker::PrivPosition(const zan_SPoint& iPoint) const {
    return mHorizontal ? iPoint.h - mLowPixel : iPoint.v - mHighPixel;
}

double zo_CAxisTracker::PrivDilationFactor(double iCentre, double iShown, double iRequested, double iFactor) {
    // The axis scales its requested bound, which pinning or a typed bound may leave apart from the shown
    // one: the factor is taken so that the shown bound is the one that lands where the drag needs it.
    const double factor = iFactor * (iShown - iCentre) / (iRequested - iCentre);
    // A requested bound equal to the centre makes the quotient infinite or NaN, and one on the far
    // side of it makes it negative; the plain factor is used then. Normally, with centre 0, shown
    // 10, requested 8 and factor 1.5, the result is 1.875, and 8 * 1.875 = 15 = 10 * 1.5.
    return std::isfinite(factor) && factor > 0.0 ? factor : iFactor;
}

void zo_CAxisTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnBegin(oPoint, iPoint);
    const double c = PrivPosition(iPoint);
    // The cell is fixed at the press, so later points are read on the same cell's scale even when
    // the mouse leaves it.
    mCell = mAxisView->PixelToCellIndex(c);
    mGrabbed = mAxisView->PixelToValue(mCell, c);
    mMode = mAxis->IsPinnedAtZero() ? 3 : mAxisView->GetThirdAt(iPoint);
    // Mode 0, a press beyond the thirds, sets no cursor and matches no branch in OnContinue, so
    // the bounds stay as they are.
    zan_CCursor* cursor = mMode == 1   ? mLowCursor
                          : mMode == 2 ? mMiddleCursor
                          : mMode == 3 ? mHighCursor
                                       : nullptr;
    if (cursor != nullptr)
        cursor->Set();
    oPoint = iPoint;
}

void zo_CAxisTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& /*iStart*/,
                                 const zan_SPoint& /*iLast*/, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    const double c = PrivPosition(iPoint);
    double v = mAxisView->PixelToValue(mCell, c);
    const std::uint32_t now = mClock();
    // An unchanged value goes on only when 20 ms have passed since the last step, which paces the
    // motion beyond the ends. The unsigned difference stays right when the clock wraps round.
    if (v == mGrabbed && now - mLastStep < kStepMilliseconds)
        return;
    mLastStep = now;
    // For bounds 0 and 80 the margin is 10. In mode 1 or 2 a value of -20 lies below -10 and
    // becomes -20 - (80 + 20) * 0.01 = -21; this push makes it differ from the grabbed value, so a
    // mouse at rest still moves the axis.
    const double margin = (mUpper - mLower) * kMarginFraction;
    if ((mMode == 1 || mMode == 2) && v < mLower - margin)
        v -= (mUpper - v) * kPushFraction;
    if ((mMode == 2 || mMode == 3) && v > mUpper + margin)
        v += (v - mLower) * kPushFraction;
    if (v == mGrabbed)
        return;
    const double lower = mAxis->GetLowerBound();
    const double upper = mAxis->GetUpperBound();
    if (mMode == 1) {
        // At or above the fixed upper bound the factor would be infinite or negative. Bounds 0 to
        // 10, grabbed 2, mouse at 4: (2 - 10) / (4 - 10) = 1.333, the low end goes to -3.33, and
        // the mouse's pixel then reads 2.
        if (v < mUpper) {
            mAxis->Dilate(mUpper, PrivDilationFactor(mUpper, mLower, mAxis->GetRequestedLower(),
                                                     (mGrabbed - mUpper) / (v - mUpper)));
            mLower = mAxis->GetLowerBound();
        }
    } else if (mMode == 2) {
        mAxis->Shift(mGrabbed - v);
        mLower = mAxis->GetLowerBound();
        mUpper = mAxis->GetUpperBound();
    } else if (mMode == 3) {
        if (v > mLower) {
            mAxis->Dilate(mLower, PrivDilationFactor(mLower, mUpper, mAxis->GetRequestedUpper(),
                                                     (mGrabbed - mLower) / (v - mLower)));
            mUpper = mAxis->GetUpperBound();
        }
    }
    // Moved bounds change what the pixel reads, so the grabbed value is taken afresh for the next
    // step.
    if (mAxis->GetLowerBound() != lower || mAxis->GetUpperBound() != upper)
        mGrabbed = mAxisView->PixelToValue(mCell, c);
    mAxis->BroadcastCode(zo_kGraphNotifyEndCode);
}

bool zo_CAxisTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    // The axis wrapper view lays out its axis and label again on this code, as the new bounds may
    // need a different thickness.
    mAxis->BroadcastCode(zo_kAxisScaledCode);
    return !(iPoint == iStart);
}
