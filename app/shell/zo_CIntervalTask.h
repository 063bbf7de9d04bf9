// zo_CIntervalTask: an idle task that takes a step at most once per interval.
#pragma once

#include "framework/core/zan_CTask.h"

#include <cstdint>
#include <functional>

/// Steps only when more than the interval has passed since its last step (or its construction), as an
/// unsigned difference of tick counts, so that it keeps its pace across the wrap of the count. It never
/// finishes and refuses to abort. The clock gives the tick count in milliseconds (by default the system's).
class zo_CIntervalTask : public zan_CTask {
public:
    using Clock = std::function<std::uint32_t()>;

    zo_CIntervalTask(std::uint32_t iInterval, Clock iClock);

    void Step() override;

protected:
    /// The step itself, when the interval has passed.
    virtual void StepNow() = 0;

private:
    Clock mClock;
    std::uint32_t mLastStep;
    std::uint32_t mInterval;
};
