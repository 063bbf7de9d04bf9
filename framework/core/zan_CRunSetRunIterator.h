// zan_CRunSetRunIterator.h - walks the runs of a run set.
#pragma once

#include "zan_CRunSet.h"

#include <cstdint>

/// Walks the runs (first, count) of a run set in either direction. Past the last run it reports
/// zan_CRunSet::kEndRun (INT_MAX, 0), before the first zan_CRunSet::kStartRun (INT_MIN, 1). The set must not
/// change while the iterator is in use.
class zan_CRunSetRunIterator {
public:
    explicit zan_CRunSetRunIterator(const zan_CRunSet& iSet) : mSet(iSet) {}

    zan_CRunSet::SRun First();
    zan_CRunSet::SRun Last();
    zan_CRunSet::SRun Next();
    zan_CRunSet::SRun Previous();
    /// True while the iterator stands on a real run.
    [[nodiscard]] bool IsValid() const { return mRun >= 0 && mRun < mSet.GetRunCount(); }

private:
    const zan_CRunSet& mSet;
    // -1 stands before the first run, the run count after the last.
    int64_t mRun = -1;
};
