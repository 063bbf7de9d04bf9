// The straight line a user shows over a plot and drags by hand.
#include "zo_CMovableLine.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

namespace {
// Strict at both ends, so a value on a bound is outside. A NaN fails both comparisons and counts
// as outside too.
bool Between(double iLow, double iValue, double iHigh) {
    return iLow < iValue && iValue < iHigh;
}
} // namespace

bool zo_IsLineInPlot(double iSlope, double iIntercept, double iXLower, double iXUpper, double iYLower,
                     double iYUpper) {
    // Looks at where the line meets the left, right, bottom and top edges in turn; one meeting
    // point strictly between the corners is enough. Slope 1 and intercept 2 on 0 to 10 both ways
    // meet the left edge at y = 2, so the first test settles it. For slope 0 the divisions give an
    // infinity or a NaN, which Between rejects, and the first two tests decide.
    return Between(iYLower, iSlope * iXLower + iIntercept, iYUpper) ||
           Between(iYLower, iIntercept + iSlope * iXUpper, iYUpper) ||
           Between(iXLower, (iYLower - iIntercept) / iSlope, iXUpper) ||
           Between(iXLower, (iYUpper - iIntercept) / iSlope, iXUpper);
}

void zo_CMovableLine::Reset() {
    mShown = false;
    mSlope = 1.0;
    mIntercept = 0.0;
    mInterceptLocked = false;
    mNeedsPlacement = true;
}

void zo_CMovableLine::SetLine(double iSlope, double iIntercept) {
    const double oldSlope = mSlope;
    const double oldIntercept = mIntercept;
    mSlope = iSlope;
    // A locked line drops the given intercept, so PlaceOnDiagonal then changes just its slope.
    if (!mInterceptLocked)
        mIntercept = iIntercept;
    mNeedsPlacement = false;
    // Compares the stored values, not the arguments: a new intercept alone on a locked line
    // broadcasts nothing.
    if (!(mSlope == oldSlope) || !(mIntercept == oldIntercept))
        BroadcastCode(zo_kMovableLineChangedCode);
}

void zo_CMovableLine::ToggleShown() {
    mShown = !mShown;
    BroadcastCode(zo_kMovableLineChangedCode);
}

void zo_CMovableLine::SetShown(bool iShown) {
    if (iShown == mShown)
        return;
    mShown = iShown;
    BroadcastCode(zo_kMovableLineChangedCode);
}

void zo_CMovableLine::SetInterceptLocked(bool iLocked) {
    if (iLocked == mInterceptLocked)
        return;
    mInterceptLocked = iLocked;
    // The old intercept is not kept, so unlocking leaves the line at 0.
    if (iLocked)
        mIntercept = 0.0;
    BroadcastCode(zo_kMovableLineChangedCode);
}

bool zo_CMovableLine::NeedsPlacement(const zo_CCellLinearAxis& iXAxis, const zo_CCellLinearAxis& iYAxis) {
    if (mNeedsPlacement)
        return true;
    // A miss is remembered: later calls return true without looking at the axes, even if their
    // bounds have changed, until SetLine or another writer clears the flag.
    mNeedsPlacement = !zo_IsLineInPlot(mSlope, mIntercept, iXAxis.GetLowerBound(), iXAxis.GetUpperBound(),
                                       iYAxis.GetLowerBound(), iYAxis.GetUpperBound());
    return mNeedsPlacement;
}

void zo_CMovableLine::PlaceOnDiagonal(const zo_CCellLinearAxis& iXAxis, const zo_CCellLinearAxis& iYAxis) {
    const double xlo = iXAxis.GetLowerBound();
    const double xhi = iXAxis.GetUpperBound();
    const double ylo = iYAxis.GetLowerBound();
    const double yhi = iYAxis.GetUpperBound();
    // The line through (xlo, ylo) and (xhi, yhi), which needs xlo and xhi to differ. For x from 0
    // to 10 and y from 5 to 25 the slope is -20 / -10 = 2 and the intercept is -50 / -10 = 5.
    const double slope = (ylo - yhi) / (xlo - xhi);
    const double intercept = (xlo * yhi - xhi * ylo) / (xlo - xhi);
    SetLine(slope, intercept);
}

// ReadLevel takes the fields in this same order; a field added here has to be added there and in
// GetLevelSize.
void zo_CMovableLine::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteBool(mShown);
    ioStream.WriteDouble(mSlope);
    ioStream.WriteDouble(mIntercept);
    ioStream.WriteBool(mInterceptLocked);
    ioStream.WriteBool(mNeedsPlacement);
}

// Sets the fields directly, so no broadcast goes out and the lock does not hold back the stored
// intercept.
void zo_CMovableLine::ReadLevel(zan_CReadStream& ioStream) {
    mShown = ioStream.ReadBool();
    mSlope = ioStream.ReadDouble();
    mIntercept = ioStream.ReadDouble();
    mInterceptLocked = ioStream.ReadBool();
    mNeedsPlacement = ioStream.ReadBool();
}
