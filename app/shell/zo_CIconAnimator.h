// zo_CIconAnimator: the idle task that moves the about box's balls.
#pragma once

#include "framework/core/zan_CTask.h"
#include "framework/graphics/zan_SRect.h"

#include <cstdint>
#include <functional>

class zan_CView;
class zo_CIconList;

/// Steps at most once per interval: steps the balls and invalidates the whole view. It never finishes
/// and refuses to abort. The clock gives the tick count in milliseconds (by default the system's).
class zo_CIconAnimator : public zan_CTask {
public:
    using Clock = std::function<std::uint32_t()>;

    zo_CIconAnimator(zan_CView& ioView, zo_CIconList& ioIcons, std::uint32_t iInterval, Clock iClock = {});
    ~zo_CIconAnimator() override;

    void Step() override;

private:
    zan_CView& mView;
    zo_CIconList& mIcons;
    Clock mClock;
    std::uint32_t mLastStep;
    std::uint32_t mInterval;
    zan_SRect mBounds;
};
