// zo_CIconAnimator: the idle task that moves the about box's balls.
#include "zo_CIconAnimator.h"

#include "zo_CIconList.h"

#include "framework/ui/zan_CView.h"
#include "platform/zan_UWindowHelpers.h"

// Paces the balls from idle calls: once more than the interval has passed, Step moves them and
// invalidates the view bounds, which are taken once, at construction.
zo_CIconAnimator::zo_CIconAnimator(zan_CView& ioView, zo_CIconList& ioIcons, std::uint32_t iInterval, Clock iClock)
    : mView(ioView), mIcons(ioIcons), mClock(iClock ? std::move(iClock) : Clock([] { return zan_GetTickCount(); })),
      mLastStep(mClock()), mInterval(iInterval) {
    mView.GetLocalBounds(mBounds);
}

zo_CIconAnimator::~zo_CIconAnimator() = default;

void zo_CIconAnimator::Step() {
    if (static_cast<std::uint32_t>(mClock() - mLastStep) <= mInterval) {
        return;
    }
    mIcons.Step();
    mView.InvalidateRect(mBounds);
    // The clock is read again after the work, so the next interval counts from the end of this
    // step.
    mLastStep = mClock();
}
