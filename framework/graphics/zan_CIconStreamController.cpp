// zan_CIconStreamController: a stream of icons flying from one point of a window to another.
#include "zan_CIconStreamController.h"

#include "zan_CIconAnimationTask.h"

#include <memory>

// Advances the flights under way on each frame and then launches another or counts towards it,
// until RunUntilEmpty sets the finishing flag, which holds until Reset.
zan_CIconStreamController::zan_CIconStreamController() = default;

zan_CIconStreamController::~zan_CIconStreamController() = default;

void zan_CIconStreamController::Reset() {
    zan_CAnimationController::Reset();
    mCountdown = mInterval;
    mFinishing = false;
}

void zan_CIconStreamController::RunTasks() {
    zan_CAnimationController::RunTasks();
    if (mFinishing) {
        return;
    }
    if (mCountdown >= mInterval) {
        if (mWindow != nullptr && mIcon.IsValid()) {
            AdoptTask(std::make_unique<zan_CIconAnimationTask>(*mWindow, mFrom, mTo, kFlightSteps, mIcon));
        }
        // The next 15 frames count from 0 to 15 and the one after them launches, so launches fall
        // on frames 1, 17 and 33. The count restarts even when a missing window or icon prevented
        // the flight.
        mCountdown = 0;
    } else {
        ++mCountdown;
    }
}

void zan_CIconStreamController::RunUntilEmpty() {
    mFinishing = true;
    while (HasTasks()) {
        RunTasks();
    }
}
