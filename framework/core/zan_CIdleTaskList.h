// zan_CIdleTaskList.h - the program's one list of tasks run at idle time.
#pragma once

#include "zan_CTaskList.h"

/// The task list the application's idle handler runs, one pass per idle call (see zan_CIdleScheduler).
/// There is one, made on first use by zan_GetIdleTaskList and destroyed at exit.
class zan_CIdleTaskList : public zan_CTaskList {
public:
    zan_CIdleTaskList() = default;
};

/// The idle task list, made on the first call.
[[nodiscard]] zan_CIdleTaskList& zan_GetIdleTaskList();
