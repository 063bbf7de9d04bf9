// zo_CMessageAnimator: the idle task that moves the about box's credit line.
#pragma once

#include "framework/core/zan_CTask.h"
#include "framework/graphics/zan_SRect.h"

#include <cstdint>
#include <functional>

class zan_CView;
class zo_CAboutBoxMessage;

/// Steps at most once per interval: moves the credit one pixel left and invalidates its strip. It never
/// finishes and refuses to abort; the about box takes it off the idle list. The clock gives the tick
/// count in milliseconds (by default the system's).
class zo_CMessageAnimator : public zan_CTask {
public:
    using Clock = std::function<std::uint32_t()>;

    zo_CMessageAnimator(zan_CView& ioView, const zan_SRect& iStrip, zo_CAboutBoxMessage& ioMessage,
                        std::uint32_t iInterval, Clock iClock = {});
    ~zo_CMessageAnimator() override;

    void Step() override;

private:
    zan_CView& mView;
    zan_SRect mStrip;
    zo_CAboutBoxMessage& mMessage;
    Clock mClock;
    std::uint32_t mLastStep;
    std::uint32_t mInterval;
};
