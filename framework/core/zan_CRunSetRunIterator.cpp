// zan_CRunSetRunIterator.cpp - walks the runs of a run set.
#include "zan_CRunSetRunIterator.h"

zan_CRunSet::SRun zan_CRunSetRunIterator::First() {
    mRun = 0;
    return mSet.PrivRunAt(mRun);
}

zan_CRunSet::SRun zan_CRunSetRunIterator::Last() {
    mRun = mSet.GetRunCount() - 1;
    return mSet.PrivRunAt(mRun);
}

zan_CRunSet::SRun zan_CRunSetRunIterator::Next() {
    if (mRun < mSet.GetRunCount()) {
        ++mRun;
    }
    return mSet.PrivRunAt(mRun);
}

zan_CRunSet::SRun zan_CRunSetRunIterator::Previous() {
    if (mRun >= 0) {
        --mRun;
    }
    return mSet.PrivRunAt(mRun);
}
