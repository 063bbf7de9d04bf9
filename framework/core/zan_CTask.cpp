// zan_CTask.cpp - a job cut into steps that run at idle time.
#include "zan_CTask.h"

int32_t zan_CTask::RunToCompletion() {
    while (IsPending()) {
        Step();
    }
    return mState;
}

void zan_CTask::SetResult(int32_t iResult) {
    const bool wasPending = IsPending();
    mState = iResult;
    if (wasPending && !IsPending()) {
        OnFinished();
    }
}

bool zan_CTask::Abort() {
    if (!IsPending() || !TryAbort()) {
        return false;
    }
    SetResult(kAborted);
    return true;
}
