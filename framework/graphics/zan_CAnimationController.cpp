// zan_CAnimationController: a task list that runs its tasks as the frames of an animation.
#include "zan_CAnimationController.h"

#include <chrono>
#include <thread>

// Paces a task list so that each RunTasks call first sleeps off what remains of kFrameMs since the
// previous frame's stamp, unless no frame has run since construction or Reset.
zan_CAnimationController::zan_CAnimationController()
    : mClock([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }),
      mSleep([](std::int64_t iMs) { std::this_thread::sleep_for(std::chrono::milliseconds(iMs)); }) {}

zan_CAnimationController::~zan_CAnimationController() = default;

void zan_CAnimationController::RunTasks() {
    if (!mFirstFrame) {
        const std::int64_t waited = mClock() - mLastFrame;
        if (waited < kFrameMs) {
            mSleep(kFrameMs - waited);
        }
    }
    mFirstFrame = false;
    // Stamped after the wait but before the tasks, so their own time counts towards the frame:
    // tasks taking 15 ms leave 5 ms to sleep.
    mLastFrame = mClock();
    zan_CTaskList::RunTasks();
}

void zan_CAnimationController::Reset() {
    mFirstFrame = true;
}

void zan_CAnimationController::SetClock(ClockFunc iClock, SleepFunc iSleep) {
    mClock = std::move(iClock);
    mSleep = std::move(iSleep);
}
