// zo_CIconAnimator: the idle task that moves the about box's balls.
#include "zo_CIconAnimator.h"

#include "zo_CIconList.h"

#include "framework/ui/views/zan_CView.h"

// Steps the balls and has the view redrawn whenever the interval task fires; the view and the ball
// list are held by reference and must outlive it.
zo_CIconAnimator::zo_CIconAnimator(zan_CView& ioView, zo_CIconList& ioIcons, std::uint32_t iInterval,
                                   Clock iClock)
    : zo_CIntervalTask(iInterval, std::move(iClock)), mView(ioView), mIcons(ioIcons) {
    mView.GetLocalBounds(mBounds);
}

zo_CIconAnimator::~zo_CIconAnimator() = default;

void zo_CIconAnimator::StepNow() {
    mIcons.Step();
    mView.InvalidateRect(mBounds);
}
