// zan_CIdleTracker: a compound tracker that carries the run-idle-tasks wish of its drag.
#pragma once

#include "zan_CCompoundTracker.h"

/// A compound tracker with a run-idle-tasks flag. Idle tasks run only at the program's outermost event
/// loop, so the flag is kept for callers to read and the drag itself runs none.
class zan_CIdleTracker : public zan_CCompoundTracker {
public:
    zan_CIdleTracker(zan_HWND iWindow, bool iRequireDrag, bool iRunIdleTasks)
        : zan_CCompoundTracker(iWindow, iRequireDrag), mRunIdleTasks(iRunIdleTasks) {}

    [[nodiscard]] bool RunsIdleTasks() const noexcept { return mRunIdleTasks; }

private:
    bool mRunIdleTasks;
};
