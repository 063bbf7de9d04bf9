// zan_CTaskList.h - a list of step-wise tasks run one step each per pass.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class zan_CTask;

/// Runs its tasks one step each per pass, in the order they were added, and drops each task once it has
/// a result (deleting the tasks it owns). The entries never change under a pass: tasks removed or aborted
/// while one runs are only marked and go when it ends, and an abort requested from inside a step runs
/// right after the pass. A task whose step throws is finished with zan_CTask::kFailed, reported once to the
/// failure reporter and dropped.
class zan_CTaskList {
public:
    /// Receives the exception of a task that failed.
    using FailureReporter = std::function<void(const std::exception_ptr&)>;

    zan_CTaskList();
    zan_CTaskList(const zan_CTaskList&) = delete;
    zan_CTaskList& operator=(const zan_CTaskList&) = delete;
    /// Deletes every task the list owns.
    virtual ~zan_CTaskList();

    /// Lists a task the list does not own.
    void AddTask(zan_CTask* iTask);
    /// Lists a task the list owns from now on, and sets the caller's pointer to null.
    void AdoptTask(zan_CTask*& ioTask);
    void AdoptTask(std::unique_ptr<zan_CTask> iTask);
    /// Unlists the first entry holding the task, without deleting it.
    void RemoveTask(const zan_CTask* iTask);

    [[nodiscard]] bool HasTasks() const { return GetCount() > 0; }
    [[nodiscard]] bool IsEmpty() const { return GetCount() == 0; }
    [[nodiscard]] int32_t GetCount() const;

    /// One pass: one step of every pending task. Does nothing when called from inside a pass.
    virtual void RunTasks();
    /// Passes until no task is left.
    virtual void RunUntilEmpty();
    /// Aborts every task that agrees and drops every task that has a result; inside a pass, only records
    /// the request for the end of the pass.
    void AbortTasks();

    /// Replaces the reporter of failed tasks (by default a line on the standard error stream).
    void SetFailureReporter(FailureReporter iReporter) { mReporter = std::move(iReporter); }

private:
    struct SEntry {
        zan_CTask* mTask;
        bool mOwned;
    };

    void PrivRetire(std::size_t iIndex);
    void PrivReport(const std::exception_ptr& iError);
    void PrivEndWalk();

    std::vector<SEntry> mEntries;
    FailureReporter mReporter;
    // Number of walks over the entries under way (a pass, an abort); entries are erased only at 0.
    int32_t mWalking = 0;
    bool mRunning = false;
    bool mAborting = false;
    bool mAbortRequested = false;
};
