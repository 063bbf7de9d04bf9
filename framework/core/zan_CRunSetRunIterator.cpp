// zan_CRunSetRunIterator.cpp - walks the runs of a run set.
#include "zan_CRunSetRunIterator.h"

zan_CRunSet::SRun zan_CRunSetRunIterator::First() {
    mPos = {0, 0};
    mWhere = mSet.IsEmpty() ? Where::kAfterLast : Where::kOnRun;
    return PrivCurrent();
}

zan_CRunSet::SRun zan_CRunSetRunIterator::Last() {
    if (mSet.IsEmpty()) {
        mWhere = Where::kBeforeFirst;
    } else {
        mPos = mSet.PrivLastPos();
        mWhere = Where::kOnRun;
    }
    return PrivCurrent();
}

zan_CRunSet::SRun zan_CRunSetRunIterator::Next() {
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

zan_CRunSet::SRun zan_CRunSetRunIterator::Previous() {
    if (mWhere == Where::kAfterLast) {
        return Last();
    }
    if (mWhere == Where::kOnRun && !mSet.PrivStepBack(mPos)) {
        mWhere = Where::kBeforeFirst;
    }
    return PrivCurrent();
}

zan_CRunSet::SRun zan_CRunSetRunIterator::PrivCurrent() const {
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
