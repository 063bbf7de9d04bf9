// zo_CMessageAnimator: the idle task that moves the about box's credit line.
#include "zo_CMessageAnimator.h"

#include "zo_CAboutBoxMessage.h"

#include "framework/ui/zan_CView.h"
#include "platform/zan_UWindowHelpers.h"

// Paces the credit line from idle calls, redrawing only its strip. The first clock reading is
// taken through mClock, so mClock must stay declared before mLastStep.
zo_CMessageAnimator::zo_CMessageAnimator(zan_CView& ioView, const zan_SRect& iStrip, zo_CAboutBoxMessage& ioMessage,
                                         std::uint32_t iInterval, Clock iClock)
    : mView(ioView), mStrip(iStrip), mMessage(ioMessage),
      mClock(iClock ? std::move(iClock) : Clock([] { return zan_GetTickCount(); })), mLastStep(mClock()),
      mInterval(iInterval) {}

zo_CMessageAnimator::~zo_CMessageAnimator() = default;

void zo_CMessageAnimator::Step() {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x00000010
    // counts as 32 ms.
    if (static_cast<std::uint32_t>(mClock() - mLastStep) <= mInterval) {
        return;
    }
    mMessage.Advance();
    mView.InvalidateRect(mStrip);
    mLastStep = mClock();
}
