// zo_CMessageAnimator: the idle task that moves the about box's credit line.
#pragma once

#include "app/shell/zo_CIntervalTask.h"

#include "framework/graphics/zan_SRect.h"

class zan_CView;
class zo_CAboutBoxMessage;

/// At most once per interval: moves the credit one pixel left and invalidates its strip. The about box
/// takes it off the idle list.
class zo_CMessageAnimator : public zo_CIntervalTask {
public:
    zo_CMessageAnimator(zan_CView& ioView, const zan_SRect& iStrip, zo_CAboutBoxMessage& ioMessage,
                        std::uint32_t iInterval, Clock iClock = {});
    ~zo_CMessageAnimator() override;

protected:
    void StepNow() override;

private:
    zan_CView& mView;
    zan_SRect mStrip;
    zo_CAboutBoxMessage& mMessage;
};
