// zan_CAutoScrollTracker: scrolls a scrolling window while the mouse is held near its edge.
#include "zan_CAutoScrollTracker.h"

#include "platform/zan_UWindowHelpers.h"

void zan_CAutoScrollTracker::Begin(const zan_SPoint& iPoint) {
    if (mAutoScroll) {
        AutoScroll(iPoint);
    }
    zan_CTracker::Begin(iPoint);
}

void zan_CAutoScrollTracker::Continue(const zan_SPoint& iPoint) {
    if (mAutoScroll) {
        AutoScroll(iPoint);
    }
    zan_CTracker::Continue(iPoint);
}

std::uint32_t zan_CAutoScrollTracker::GetTime() const {
    return zan_GetTickCount();
}

bool zan_CAutoScrollTracker::AutoScroll(const zan_SPoint& iPoint) {
    const std::uint16_t code = zan_DragScrollCodeAt(GetWindow(), iPoint.ToIntPoint(), kBandWidth);
    if (code == kNoDirection) {
        mLastCode = kNoDirection;
        return false;
    }
    const std::uint32_t now = GetTime();
    if (code != mLastCode) {
        mLastTime = now;
        mDelay = kFirstDelay;
    }
    if (now - mLastTime > mDelay) {
        zan_ScrollWindowByCode(GetWindow(), code, true);
        mLastTime = now;
        mDelay = kRepeatDelay;
    }
    mLastCode = code;
    return true;
}
