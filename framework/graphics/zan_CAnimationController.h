// zan_CAnimationController: a task list that runs its tasks as the frames of an animation.
#pragma once

#include "framework/core/zan_CTaskList.h"

#include <cstdint>
#include <functional>

/// Runs one step of every task per frame. The first frame after construction or Reset runs at once;
/// every later frame first waits until at least 20 ms have passed since the frame before (sleeping for
/// the rest of the time rather than spinning).
class zan_CAnimationController : public zan_CTaskList {
public:
    static constexpr std::int64_t kFrameMs = 20;

    /// The clock (milliseconds, monotonic) and the way to wait; both replaceable for tests.
    using ClockFunc = std::function<std::int64_t()>;
    using SleepFunc = std::function<void(std::int64_t)>;

    zan_CAnimationController();
    ~zan_CAnimationController() override;

    void RunTasks() override;
    /// The next frame runs at once.
    virtual void Reset();

    void SetClock(ClockFunc iClock, SleepFunc iSleep);

private:
    ClockFunc mClock;
    SleepFunc mSleep;
    std::int64_t mLastFrame = 0;
    bool mFirstFrame = true;
};
