// zan_CRunSetRunIterator.cpp - walks the runs of a run set.
#include "zan_CRunSetRunIterator.h"

// Steps backwards through the runs, changing only position and state and leaving the answer,
// sentinels included, to PrivCurrent.
zan_CRunSet::SRun zan_CRunSetRunIterator::Last() {
    if (mSet.IsEmpty()) {
        mWhere = Where::kBeforeFirst;
    } else {
        mPos = mSet.PrivLastPos();
        mWhere = Where::kOnRun;
    }
    return PrivCurrent();
}

zan_CRunSet::SRun zan_CRunSetRunIterator::Previous() {
    if (mWhere == Where::kAfterLast) {
        return Last();
    }
    // Before the first run nothing moves and kStartRun comes again.
    if (mWhere == Where::kOnRun && !mSet.PrivStepBack(mPos)) {
        mWhere = Where::kBeforeFirst;
    }
    return PrivCurrent();
}
