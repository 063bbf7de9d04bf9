// The notification of cases inserted or removed at the places of a set of runs, all in one.
#pragma once

#include "zo_CCaseDataNotification.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"

#include <vector>

/**
 * zo_kCaseRunsInserted or zo_kCaseRunsRemoved for a set of runs, in the sender's case indices: first is
 * the set's first member, count its member count. Inserted runs name the new cases' places after the
 * insertion; removed runs the old cases' places before the removal. Either stands for one range
 * notification of the per-run code per run, in the order of ForEachRunInTurn, which is what a receiver
 * that does not listen to the batched code gets instead. A sender whose runs may touch (a filter's places of
 * source runs whose cases between do not pass) gives them as a list besides their set: the runs are then the
 * list's. The set and the list must outlive the notification.
 */
class zo_CCaseRunsNotification : public zo_CCaseDataNotification {
public:
    /** iRunList, when given, holds the set's members as runs in increasing order, some of them touching. */
    zo_CCaseRunsNotification(uint32_t iCode, const zan_CRunSet& iRuns,
                             const std::vector<zan_CRunSet::SRun>* iRunList = nullptr)
        : zo_CCaseDataNotification(iCode, iRuns.IsEmpty() ? 0 : iRuns.First(), iRuns.Count()), mRuns(&iRuns),
          mRunList(iRunList) {}

    /** The members, with touching runs merged. */
    [[nodiscard]] const zan_CRunSet& GetRuns() const { return *mRuns; }
    /** The runs as the sender keeps them apart, or null when they are the set's. */
    [[nodiscard]] const std::vector<zan_CRunSet::SRun>* GetRunList() const { return mRunList; }
    [[nodiscard]] size_t GetRunCount() const { return mRunList ? mRunList->size() : mRuns->GetRunCount(); }
    [[nodiscard]] bool IsInsertion() const { return GetCode() == zo_kCaseRunsInserted; }

    /** The batched code of a per-run code (zo_kCasesInserted, zo_kCasesRemoved), or 0. */
    [[nodiscard]] static uint32_t BatchCodeOf(uint32_t iPerRunCode) {
        return iPerRunCode == zo_kCasesInserted  ? zo_kCaseRunsInserted
               : iPerRunCode == zo_kCasesRemoved ? zo_kCaseRunsRemoved
                                                 : 0;
    }
    /** The per-run code of a batched code, or 0. */
    [[nodiscard]] static uint32_t PerRunCodeOf(uint32_t iBatchCode) {
        return iBatchCode == zo_kCaseRunsInserted  ? zo_kCasesInserted
               : iBatchCode == zo_kCaseRunsRemoved ? zo_kCasesRemoved
                                                   : 0;
    }

    /** Calls iFunction(first, count) for each run, in increasing order. */
    template <class Function> void ForEachRun(const Function& iFunction) const {
        if (mRunList) {
            for (const zan_CRunSet::SRun& run : *mRunList)
                iFunction(run.mFirst, run.mCount);
            return;
        }
        zan_CRunSetRunIterator it(*mRuns);
        for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next())
            iFunction(run.mFirst, run.mCount);
    }

    /** Calls iFunction(first, count) for each run: upwards for an insertion, downwards for a removal. */
    template <class Function> void ForEachRunInTurn(const Function& iFunction) const {
        if (mRunList) {
            if (IsInsertion()) {
                for (auto it = mRunList->begin(); it != mRunList->end(); ++it)
                    iFunction(it->mFirst, it->mCount);
            } else {
                for (auto it = mRunList->rbegin(); it != mRunList->rend(); ++it)
                    iFunction(it->mFirst, it->mCount);
            }
            return;
        }
        zan_CRunSetRunIterator it(*mRuns);
        if (IsInsertion()) {
            for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next())
                iFunction(run.mFirst, run.mCount);
        } else {
            for (zan_CRunSet::SRun run = it.Last(); it.IsValid(); run = it.Previous())
                iFunction(run.mFirst, run.mCount);
        }
    }

private:
    const zan_CRunSet* mRuns;
    const std::vector<zan_CRunSet::SRun>* mRunList;
};
