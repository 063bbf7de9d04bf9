// The slider's animation: a value animator that steps at most once per interval.
#include "zo_CPacedValueAnimator.h"

// Limits how often an animation steps, measured by a clock that callers can supply; without one it
// uses the steady clock.
zo_CPacedValueAnimator::zo_CPacedValueAnimator(zo_CGlobalValue* iGlobalValue, Clock iClock)
    : zo_CValueAnimator(iGlobalValue), mClock(std::move(iClock)) {
    if (!mClock)
        mClock = [] { return std::chrono::steady_clock::now(); };
}

void zo_CPacedValueAnimator::Configure(double iLow, double iHigh, double iStep) {
    mLow = iLow;
    mHigh = iHigh;
    mStepSize = iStep;
    SetLow(iLow);
    SetHigh(iHigh);
    SetStep(iStep);
}

void zo_CPacedValueAnimator::Step() {
    const auto now = mClock();
    // The first step always passes. After a step at 0 ms, a call at 15 ms is dropped and one at 20
    // ms passes.
    if (mStepped && now - mLastStep < kInterval)
        return;
    mStepped = true;
    mLastStep = now;
    zo_CValueAnimator::Step();
}
