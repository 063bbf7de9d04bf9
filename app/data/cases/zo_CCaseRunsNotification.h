// The notification of cases inserted or removed at the places of a set of runs, all in one.
#pragma once

#include "zo_CCaseDataNotification.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"

/**
 * zo_kCaseRunsInserted or zo_kCaseRunsRemoved for a set of runs, in the sender's case indices: first is
 * the set's first member, count its member count. Inserted runs name the new cases' places after the
 * insertion; removed runs the old cases' places before the removal. Either stands for one range
 * notification of the per-run code per run, in the order of ForEachRunInTurn, which is what a receiver
 * that does not listen to the batched code gets instead. The set must outlive the notification.
 */
class zo_CCaseRunsNotification : public zo_CCaseDataNotification {
public:
    zo_CCaseRunsNotification(uint32_t iCode, const zan_CRunSet& iRuns)
        : zo_CCaseDataNotification(iCode, iRuns.IsEmpty() ? 0 : iRuns.First(), iRuns.Count()), mRuns(&iRuns) {
    }

    [[nodiscard]] const zan_CRunSet& GetRuns() const { return *mRuns; }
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

    /** Calls iFunction(first, count) for each run: upwards for an insertion, downwards for a removal. */
    template <class Function> void ForEachRunInTurn(const Function& iFunction) const {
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
};
