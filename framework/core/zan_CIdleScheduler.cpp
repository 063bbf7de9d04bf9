// zan_CIdleScheduler.cpp - the rule by which idle calls of the application advance a task list.
#include "zan_CIdleScheduler.h"

#include "zan_CTaskList.h"

bool zan_CIdleScheduler::OnIdle(bool iPlatformWantsMore) {
    const int32_t count = mIdleCount;
    if (mIdleCount < INT32_MAX) {
        ++mIdleCount;
    }
    if (iPlatformWantsMore || count < 2) {
        return true;
    }
    if (!mTasks.HasTasks()) {
        return false;
    }
    mTasks.RunTasks();
    return true;
}
