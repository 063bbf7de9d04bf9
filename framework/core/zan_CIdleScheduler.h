// zan_CIdleScheduler.h - the rule by which idle calls of the application advance a task list.
#pragma once

#include <cstdint>

class zan_CTaskList;

/// Counts the idle calls of one burst (the calls between two input messages) and decides each one:
/// the first two calls of a burst, and every call on which the platform still wants idle time for its own
/// work, only ask for more idle time; from the third call on, one pass of the task list runs per call while
/// it has tasks. With no tasks the answer is false (no more idle time wanted).
class zan_CIdleScheduler {
public:
    explicit zan_CIdleScheduler(zan_CTaskList& iTasks) : mTasks(iTasks) {}

    /// A message arrived: the next idle call is the first of a new burst.
    void StartBurst() { mIdleCount = 0; }
    /// One idle call; answers whether more idle time is wanted.
    [[nodiscard]] bool OnIdle(bool iPlatformWantsMore);
    /// The idle calls made in the current burst.
    [[nodiscard]] int32_t GetIdleCount() const { return mIdleCount; }

private:
    zan_CTaskList& mTasks;
    int32_t mIdleCount = 0;
};
