// zo_CIntervalTask: an idle task that takes a step at most once per interval.
#include "zo_CIntervalTask.h"

#include "platform/zan_UWindowHelpers.h"

zo_CIntervalTask::zo_CIntervalTask(std::uint32_t iInterval, Clock iClock)
    : mClock(iClock ? std::move(iClock) : Clock([] { return zan_GetTickCount(); })), mLastStep(mClock()),
      mInterval(iInterval) {}

void zo_CIntervalTask::Step() {
    if (static_cast<std::uint32_t>(mClock() - mLastStep) <= mInterval) {
        return;
    }
    StepNow();
    mLastStep = mClock();
}
