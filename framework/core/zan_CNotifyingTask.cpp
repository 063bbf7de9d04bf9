// zan_CNotifyingTask.cpp - a task that broadcasts when it finishes.
#include "zan_CNotifyingTask.h"

void zan_CNotifyingTask::OnFinished() {
    BroadcastCode(zan_kTaskCompletedCode);
}
