// zan_CTaskList.cpp - a list of step-wise tasks run one step each per pass.
#include "zan_CTaskList.h"

#include "zan_CTask.h"

#include <algorithm>
#include <iostream>

namespace {

void ReportToStandardError(const std::exception_ptr& iError) {
    try {
        std::rethrow_exception(iError);
    } catch (const std::exception& iException) {
        std::cerr << "Idle task failed: " << iException.what() << '\n';
    } catch (...) {
        std::cerr << "Idle task failed\n";
    }
}

} // namespace

zan_CTaskList::zan_CTaskList() : mReporter(ReportToStandardError) {}

zan_CTaskList::~zan_CTaskList() {
    std::vector<SEntry> entries;
    entries.swap(mEntries);
    for (const SEntry& entry : entries) {
        if (entry.mOwned) {
            delete entry.mTask;
        }
    }
}

void zan_CTaskList::AddTask(zan_CTask* iTask) {
    if (iTask != nullptr) {
        mEntries.push_back({iTask, false});
    }
}

void zan_CTaskList::AdoptTask(zan_CTask*& ioTask) {
    if (ioTask != nullptr) {
        mEntries.push_back({ioTask, true});
        ioTask = nullptr;
    }
}

void zan_CTaskList::AdoptTask(std::unique_ptr<zan_CTask> iTask) {
    zan_CTask* task = iTask.release();
    AdoptTask(task);
}

void zan_CTaskList::RemoveTask(const zan_CTask* iTask) {
    auto it = std::find_if(mEntries.begin(), mEntries.end(), [iTask](const SEntry& iEntry) {
        return iTask != nullptr && iEntry.mTask == iTask;
    });
    if (it == mEntries.end()) {
        return;
    }
    if (mWalking > 0) {
        it->mTask = nullptr;
    } else {
        mEntries.erase(it);
    }
}

int32_t zan_CTaskList::GetCount() const {
    return static_cast<int32_t>(std::count_if(mEntries.begin(), mEntries.end(),
                                              [](const SEntry& iEntry) { return iEntry.mTask != nullptr; }));
}

void zan_CTaskList::RunTasks() {
    if (mRunning) {
        return;
    }
    mRunning = true;
    ++mWalking;
    // Indexes, not iterators: a step may append tasks, and those get their step in this pass too.
    for (std::size_t index = 0; index < mEntries.size(); ++index) {
        zan_CTask* task = mEntries[index].mTask;
        if (task == nullptr) {
            continue;
        }
        if (task->IsPending()) {
            try {
                task->Step();
            } catch (...) {
                const std::exception_ptr error = std::current_exception();
                // A task that its own step unlisted may be gone; only a listed one is finished here.
                if (mEntries[index].mTask == task) {
                    try {
                        task->SetResult(zan_CTask::kFailed);
                    } catch (...) {
                    }
                }
                PrivReport(error);
            }
        }
        if (mEntries[index].mTask == task && !task->IsPending()) {
            PrivRetire(index);
        }
    }
    PrivEndWalk();
    mRunning = false;
    if (mAbortRequested) {
        AbortTasks();
    }
}

void zan_CTaskList::RunUntilEmpty() {
    // From inside a pass no further pass can run, so the list could never empty.
    while (!mRunning && !IsEmpty()) {
        RunTasks();
    }
}

void zan_CTaskList::AbortTasks() {
    if (mRunning) {
        mAbortRequested = true;
        return;
    }
    if (mAborting) {
        return;
    }
    mAborting = true;
    ++mWalking;
    for (std::size_t index = 0; index < mEntries.size(); ++index) {
        zan_CTask* task = mEntries[index].mTask;
        if (task == nullptr) {
            continue;
        }
        try {
            task->Abort();
        } catch (...) {
            PrivReport(std::current_exception());
        }
        if (mEntries[index].mTask == task && !task->IsPending()) {
            PrivRetire(index);
        }
    }
    PrivEndWalk();
    mAborting = false;
    mAbortRequested = false;
}

void zan_CTaskList::PrivRetire(std::size_t iIndex) {
    SEntry& entry = mEntries[iIndex];
    zan_CTask* task = entry.mTask;
    const bool owned = entry.mOwned;
    entry.mTask = nullptr;
    if (owned) {
        delete task;
    }
}

void zan_CTaskList::PrivReport(const std::exception_ptr& iError) {
    if (!mReporter) {
        return;
    }
    try {
        mReporter(iError);
    } catch (...) {
        // A failing reporter must not stop the pass.
    }
}

void zan_CTaskList::PrivEndWalk() {
    if (--mWalking == 0) {
        std::erase_if(mEntries, [](const SEntry& iEntry) { return iEntry.mTask == nullptr; });
    }
}
