// zan_CRunSetRunIterator.h - walks the runs of a run set.
#pragma once

#include "zan_CRunSet.h"

/// Walks the runs (first, count) of a run set in either direction. Past the last run it reports
/// zan_CRunSet::kEndRun (INT_MAX, 0), before the first zan_CRunSet::kStartRun (INT_MIN, 1). The set must
/// not change while the iterator is in use.
class zan_CRunSetRunIterator {
public:
    explicit zan_CRunSetRunIterator(const zan_CRunSet& iSet) : mSet(iSet) {}

    zan_CRunSet::SRun First() {
        mPos = {0, 0};
        mWhere = mSet.IsEmpty() ? Where::kAfterLast : Where::kOnRun;
        return PrivCurrent();
    }
    zan_CRunSet::SRun Last();
    // Inline: a walk over the runs of a column-sized set calls it once per run.
    zan_CRunSet::SRun Next() {
        if (mWhere == Where::kBeforeFirst) {
            return First();
        }
        if (mWhere == Where::kOnRun) {
            mPos = mSet.PrivNext(mPos);
            if (mSet.PrivIsEnd(mPos)) {
                mWhere = Where::kAfterLast;
            }
        }
        return PrivCurrent();
    }
    zan_CRunSet::SRun Previous();
    /// True while the iterator stands on a real run.
    [[nodiscard]] bool IsValid() const { return mWhere == Where::kOnRun; }

private:
    enum class Where { kBeforeFirst, kOnRun, kAfterLast };

    [[nodiscard]] zan_CRunSet::SRun PrivCurrent() const {
        switch (mWhere) {
        case Where::kBeforeFirst:
            return zan_CRunSet::kStartRun;
        case Where::kAfterLast:
            return zan_CRunSet::kEndRun;
        case Where::kOnRun:
            break;
        }
        return mSet.PrivRun(mPos);
    }

    const zan_CRunSet& mSet;
    zan_CRunSet::SPos mPos{0, 0};
    Where mWhere = Where::kBeforeFirst;
};
