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
    const zan_win_SIntPoint p = iPoint.ToIntPoint();
    const zan_HWND window = GetWindow();
    if (!zan_IsScrollView(window)) {
        return false;
    }
    const zan_win_SIntPoint size = zan_GetClientSize(window);
    const bool inClient = p.x >= 0 && p.x < size.x && p.y >= 0 && p.y < size.y;
    const int innerLeft = kBandWidth;
    const int innerTop = kBandWidth;
    const int innerRight = size.x - kBandWidth;
    const int innerBottom = size.y - kBandWidth;
    const bool inInner = p.x >= innerLeft && p.x < innerRight && p.y >= innerTop && p.y < innerBottom;
    std::uint16_t code = kNoDirection;
    if (inClient && !inInner) {
        const std::uint16_t low = p.x < innerLeft ? 0 : (p.x >= innerRight ? 1 : 0xFF);
        const std::uint16_t high = p.y < innerTop ? 0 : (p.y >= innerBottom ? 1 : 0xFF);
        code = static_cast<std::uint16_t>((high << 8) | low);
        if (!zan_ScrollWindowByCode(window, code, false)) {
            code = kNoDirection;
        }
    }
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
        zan_ScrollWindowByCode(window, code, true);
        mLastTime = now;
        mDelay = kRepeatDelay;
    }
    mLastCode = code;
    return true;
}
