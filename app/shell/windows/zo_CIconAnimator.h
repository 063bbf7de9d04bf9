// zo_CIconAnimator: the idle task that moves the about box's balls.
#pragma once

#include "app/shell/zo_CIntervalTask.h"

#include "framework/graphics/zan_SRect.h"

class zan_CView;
class zo_CIconList;

/// At most once per interval: steps the balls and invalidates the whole view.
class zo_CIconAnimator : public zo_CIntervalTask {
public:
    zo_CIconAnimator(zan_CView& ioView, zo_CIconList& ioIcons, std::uint32_t iInterval, Clock iClock = {});
    ~zo_CIconAnimator() override;

protected:
    void StepNow() override;

private:
    zan_CView& mView;
    zo_CIconList& mIcons;
    zan_SRect mBounds;
};
