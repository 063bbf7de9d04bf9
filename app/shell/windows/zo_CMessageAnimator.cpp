// zo_CMessageAnimator: the idle task that moves the about box's credit line.
#include "zo_CMessageAnimator.h"

#include "zo_CAboutBoxMessage.h"

#include "framework/ui/views/zan_CView.h"

// Advances the credit and has just its strip redrawn whenever the interval task fires; the view
// and the message are held by reference and must outlive it.
zo_CMessageAnimator::zo_CMessageAnimator(zan_CView& ioView, const zan_SRect& iStrip,
                                         zo_CAboutBoxMessage& ioMessage, std::uint32_t iInterval,
                                         Clock iClock)
    : zo_CIntervalTask(iInterval, std::move(iClock)), mView(ioView), mStrip(iStrip), mMessage(ioMessage) {}

zo_CMessageAnimator::~zo_CMessageAnimator() = default;

void zo_CMessageAnimator::StepNow() {
    mMessage.Advance();
    mView.InvalidateRect(mStrip);
}
