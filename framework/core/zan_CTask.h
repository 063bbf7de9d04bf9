// zan_CTask.h - a job cut into steps that run at idle time.
#pragma once

#include <cstdint>

/// A step-wise job: Step does one slice of the work, and a task that is done sets its result. The state
/// is kPending until then; kinds end themselves with 0 or 1, an aborted task gets kAborted and a task whose
/// step threw in a task list gets kFailed. OnFinished runs once, when the pending task gets its result.
class zan_CTask {
public:
    static constexpr int32_t kPending = -1;
    static constexpr int32_t kAborted = 2;
    static constexpr int32_t kFailed = 3;

    zan_CTask() = default;
    zan_CTask(const zan_CTask&) = delete;
    zan_CTask& operator=(const zan_CTask&) = delete;
    virtual ~zan_CTask() = default;

    /// Whether the task agrees to stop now; the base refuses.
    [[nodiscard]] virtual bool TryAbort() { return false; }
    /// One slice of the work; a task that is done calls SetResult or Finish.
    virtual void Step() = 0;
    /// Steps while the task is pending, then answers its result.
    virtual int32_t RunToCompletion();
    /// Called once, when the pending task gets its result; the base does nothing.
    virtual void OnFinished() {}

    [[nodiscard]] int32_t GetState() const { return mState; }
    [[nodiscard]] bool IsPending() const { return mState == kPending; }

    /// Stores the result; a pending task that gets a result runs OnFinished. A later result replaces the
    /// first without a second OnFinished.
    void SetResult(int32_t iResult);
    void Finish(int32_t iResult) { SetResult(iResult); }
    /// A pending task that agrees (TryAbort) gets the result kAborted; answers whether it did.
    bool Abort();

private:
    int32_t mState = kPending;
};
