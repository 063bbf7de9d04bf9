// IdleTaskTests.cpp - task results, passes of a task list, deferred aborts, failures and the idle rule.
#include "framework/core/zan_CIdleScheduler.h"
#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CNotifyingTask.h"
#include "framework/core/zan_CTask.h"
#include "framework/core/zan_CTaskList.h"
#include "framework/core/zan_MReceiver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A task that needs a number of steps, runs an optional hook in each, and records its life in a log.
class CountingTask : public zan_CTask {
public:
    // The log is held by reference and the destructor still writes to it, so a test must declare
    // the log before its tasks.
    CountingTask(std::vector<std::string>& ioLog, std::string iName, int iStepsNeeded,
                 bool iAgreesToAbort = true)
        : mLog(ioLog), mName(std::move(iName)), mStepsNeeded(iStepsNeeded), mAgreesToAbort(iAgreesToAbort) {}
    // Makes ownership visible: the place of this entry in the log shows when, and whether, a list
    // deleted the task.
    ~CountingTask() override { mLog.push_back(mName + " deleted"); }

    bool TryAbort() override { return mAgreesToAbort; }
    // The step is counted and logged before the hook runs, so a hook that throws still leaves its
    // step in the log. The hook may also end the task, hence the check for IsPending() before
    // Finish.
    void Step() override {
        ++mSteps;
        mLog.push_back(mName + " step");
        if (mHook) {
            mHook();
        }
        if (mSteps >= mStepsNeeded && IsPending()) {
            Finish(0);
        }
    }
    // Logs the state as a number. In these tests 0 comes from a normal finish, 2 from an abort and
    // 3 from a step that threw.
    void OnFinished() override { mLog.push_back(mName + " finished " + std::to_string(GetState())); }

    std::function<void()> mHook;
    int mSteps = 0;

private:
    std::vector<std::string>& mLog;
    std::string mName;
    int mStepsNeeded;
    bool mAgreesToAbort;
};

using Log = std::vector<std::string>;

TEST(IdleTasks, ResultsAreSetOnceAndAbortNeedsConsent) {
    Log log;
    CountingTask task(log, "T", 3);
    EXPECT_EQ(task.GetState(), zan_CTask::kPending);
    EXPECT_EQ(task.RunToCompletion(), 0);
    EXPECT_EQ(task.mSteps, 3);
    // A later SetResult changes the state to 1 but brings no second finished entry, and a task
    // that is no longer pending can't be aborted.
    task.SetResult(1);
    EXPECT_EQ(task.GetState(), 1);
    EXPECT_FALSE(task.Abort());
    EXPECT_EQ(log, (Log{"T step", "T step", "T step", "T finished 0"}));

    CountingTask stubborn(log, "S", 5, false);
    EXPECT_FALSE(stubborn.Abort());
    EXPECT_TRUE(stubborn.IsPending());
    CountingTask willing(log, "W", 5);
    EXPECT_TRUE(willing.Abort());
    EXPECT_EQ(willing.GetState(), zan_CTask::kAborted);
}

TEST(IdleTasks, APassStepsEveryTaskOnceAndDropsTheFinished) {
    Log log;
    zan_CTaskList list;
    // Declared as the base type because AdoptTask takes the pointer by reference and sets it to
    // null once the list owns the task.
    zan_CTask* quick = new CountingTask(log, "quick", 1);
    auto slow = std::make_unique<CountingTask>(log, "slow", 3);
    list.AdoptTask(quick);
    EXPECT_EQ(quick, nullptr);
    list.AddTask(slow.get());
    EXPECT_EQ(list.GetCount(), 2);

    // The finished task is dropped and deleted during the pass, before the next task gets its
    // step. The list doesn't own slow, so no deleted entry for it appears.
    list.RunTasks();
    EXPECT_EQ(log, (Log{"quick step", "quick finished 0", "quick deleted", "slow step"}));
    EXPECT_EQ(list.GetCount(), 1);

    log.clear();
    // One of the three steps was made by the pass above, so two remain.
    list.RunUntilEmpty();
    EXPECT_EQ(log, (Log{"slow step", "slow step", "slow finished 0"}));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(list.HasTasks());
}

TEST(IdleTasks, AbortFromInsideAStepWaitsForTheEndOfThePass) {
    Log log;
    zan_CTaskList list;
    CountingTask first(log, "first", 5), done(log, "done", 1), stubborn(log, "stubborn", 5, false);
    zan_CTask* owned = new CountingTask(log, "owned", 5);
    list.AddTask(&first);
    list.AddTask(&done);
    list.AdoptTask(owned);
    list.AddTask(&stubborn);
    // The abort is requested while the list is being walked. The count stays at 4 inside the hook,
    // because removing entries at that point would disturb the running pass.
    first.mHook = [&] {
        list.AbortTasks();
        EXPECT_EQ(list.GetCount(), 4);
    };

    list.RunTasks();
    // The remaining tasks still get their step. The aborts follow at the end: done has already
    // finished, first and owned agree and leave, and stubborn refuses and stays as the one listed
    // task.
    EXPECT_EQ(log, (Log{"first step", "done step", "done finished 0", "owned step", "stubborn step",
                        "first finished 2", "owned finished 2", "owned deleted"}));
    EXPECT_EQ(first.GetState(), zan_CTask::kAborted);
    EXPECT_TRUE(stubborn.IsPending());
    EXPECT_EQ(list.GetCount(), 1);

    first.mHook = nullptr;
    list.AbortTasks();
    EXPECT_EQ(list.GetCount(), 1);
    // Removal, unlike an abort, doesn't ask the task for consent.
    list.RemoveTask(&stubborn);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(IdleTasks, ATaskThatThrowsIsFinishedAndReportedOnce) {
    Log log;
    zan_CTaskList list;
    std::vector<std::string> reports;
    list.SetFailureReporter([&](const std::exception_ptr& iError) {
        try {
            // An exception_ptr gives no direct access to its exception, so it is thrown again to
            // read the text.
            std::rethrow_exception(iError);
        } catch (const std::exception& iException) {
            reports.emplace_back(iException.what());
        }
    });
    zan_CTask* failing = new CountingTask(log, "failing", 5);
    // The hook is set before the task is adopted, since adopting sets this pointer to null.
    static_cast<CountingTask*>(failing)->mHook = [] { throw std::runtime_error("download failed"); };
    CountingTask other(log, "other", 3);
    list.AdoptTask(failing);
    list.AddTask(&other);

    list.RunTasks();
    list.RunTasks();
    EXPECT_EQ(reports, (std::vector<std::string>{"download failed"}));
    // The second pass steps other alone: the failing task was finished with state 3 and deleted in
    // the first one, so its error is reported once.
    EXPECT_EQ(log,
              (Log{"failing step", "failing finished 3", "failing deleted", "other step", "other step"}));
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(IdleTasks, TasksRemovedOrAddedDuringAPassAreHandledSafely) {
    Log log;
    zan_CTaskList list;
    CountingTask a(log, "a", 5), b(log, "b", 5), added(log, "added", 1);
    auto doomed = std::make_unique<CountingTask>(log, "doomed", 5);
    list.AddTask(&a);
    list.AddTask(doomed.get());
    list.AddTask(&b);
    a.mHook = [&] {
        // The owner of a listed task unlists and deletes it before the pass reaches it.
        list.RemoveTask(doomed.get());
        // Must follow RemoveTask, or the list would hold a pointer to a deleted task when the pass
        // moves on.
        doomed.reset();
        list.RemoveTask(&b);
        list.AddTask(&added);
    };
    list.RunTasks();
    // b was unlisted before its turn and has no entry. The task added in the hook is stepped in
    // the same pass and finishes at once, which leaves a as the one listed task.
    EXPECT_EQ(log, (Log{"a step", "doomed deleted", "added step", "added finished 0"}));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(b.IsPending());
}

TEST(IdleTasks, TheListDeletesOnlyTheTasksItOwns) {
    Log log;
    CountingTask kept(log, "kept", 5);
    {
        // The inner scope destroys the list while kept is still alive, so the log shows what the
        // list's destructor does to tasks that are still pending: the owned one is deleted without
        // a step or a finished entry.
        zan_CTaskList list;
        list.AddTask(&kept);
        list.AdoptTask(std::make_unique<CountingTask>(log, "owned", 5));
    }
    EXPECT_EQ(log, (Log{"owned deleted"}));
}

class CodeRecorder : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
    }
    // Keeps duplicates and order, so a completion sent twice would show up as an extra code.
    std::vector<uint32_t> mCodes;
};

class NotifyingCountdown : public zan_CNotifyingTask {
public:
    // With mLeft starting at 2, the first pass leaves 1 and the second reaches 0 and finishes the
    // task with result 1.
    void Step() override {
        if (--mLeft == 0) {
            Finish(1);
        }
    }
    int mLeft = 2;
};

TEST(IdleTasks, ANotifyingTaskBroadcastsItsCompletionOnce) {
    // Declared outside the inner block so that it outlives the task and can still receive the code
    // sent when the task is destroyed.
    CodeRecorder recorder;
    {
        NotifyingCountdown task;
        recorder.ListenTo(task, zan_kTaskCompletedCode);
        recorder.ListenTo(task, zan_kNotifierDyingCode);
        zan_CTaskList list;
        list.AddTask(&task);
        list.RunUntilEmpty();
        // Setting a result after completion must not broadcast the completion again.
        task.SetResult(0);
        EXPECT_EQ(recorder.mCodes, (std::vector<uint32_t>{zan_kTaskCompletedCode}));
    }
    EXPECT_EQ(recorder.mCodes, (std::vector<uint32_t>{zan_kTaskCompletedCode, zan_kNotifierDyingCode}));
}

TEST(IdleTasks, TheIdleRuleRunsAPassFromTheThirdIdleCallOfABurst) {
    Log log;
    zan_CTaskList list;
    zan_CIdleScheduler scheduler(list);
    // Empty list: more idle time for the first two calls, then none.
    EXPECT_TRUE(scheduler.OnIdle(false));
    EXPECT_TRUE(scheduler.OnIdle(false));
    EXPECT_FALSE(scheduler.OnIdle(false));
    EXPECT_TRUE(scheduler.OnIdle(true));
    EXPECT_FALSE(scheduler.OnIdle(false));

    CountingTask task(log, "T", 3);
    list.AddTask(&task);
    // Starts the count of idle calls again. Without it the calls made above would count, and the
    // next OnIdle(false) could already step the task.
    scheduler.StartBurst();
    EXPECT_TRUE(scheduler.OnIdle(false));
    EXPECT_TRUE(scheduler.OnIdle(false));
    // With true, the third call of the burst asks for more idle time but steps nothing, so mSteps
    // is still 0.
    EXPECT_TRUE(scheduler.OnIdle(true));
    EXPECT_EQ(task.mSteps, 0);
    EXPECT_TRUE(scheduler.OnIdle(false));
    EXPECT_TRUE(scheduler.OnIdle(false));
    EXPECT_EQ(task.mSteps, 2);
    // Makes the third and last step and still returns true; the next call finds the list empty and
    // returns false.
    EXPECT_TRUE(scheduler.OnIdle(false));
    EXPECT_FALSE(scheduler.OnIdle(false));
    EXPECT_EQ(task.mSteps, 3);
    // Comparing addresses shows that both calls return the same shared list, not a copy.
    EXPECT_EQ(&zan_GetIdleTaskList(), &zan_GetIdleTaskList());
}

} // namespace
