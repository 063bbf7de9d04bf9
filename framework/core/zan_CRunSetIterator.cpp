// zan_CRunSetIterator.cpp - walks the members of a run set one value at a time.
#include "zan_CRunSetIterator.h"

// Steps through a run set one value at a time, keeping the run position and the present value
// together; the position moves only when the value leaves its run. Past either end the position is
// not used and the state alone decides: a step back inwards starts again from the nearest end, and
// a step further out answers the end value again.
int32_t zan_CRunSetIterator::First() {
    if (mSet.IsEmpty()) {
        mWhere = Where::kAfterLast;
        return mSet.GetEndValue();
    }
    mPos = {0, 0};
    mWhere = Where::kOnRun;
    mValue = mSet.PrivRun(mPos).mFirst;
    return mValue;
}

int32_t zan_CRunSetIterator::Last() {
    if (mSet.IsEmpty()) {
        mWhere = Where::kBeforeFirst;
        return mSet.GetEndValue();
    }
    mPos = mSet.PrivLastPos();
    mWhere = Where::kOnRun;
    // A run's end is exclusive: the run (5, 3) ends at 8, so its last member is 7.
    mValue = static_cast<int32_t>(zan_CRunSet::PrivEndOf(mSet.PrivRun(mPos)) - 1);
    return mValue;
}

int32_t zan_CRunSetIterator::Next() {
    if (mWhere == Where::kBeforeFirst) {
        return First();
    }
    if (mWhere == Where::kAfterLast) {
        return mSet.GetEndValue();
    }
    // Widened to 64 bits so that adding 1 to INT32_MAX cannot overflow.
    if (int64_t{mValue} + 1 < zan_CRunSet::PrivEndOf(mSet.PrivRun(mPos))) {
        return ++mValue;
    }
    mPos = mSet.PrivNext(mPos);
    if (mSet.PrivIsEnd(mPos)) {
        mWhere = Where::kAfterLast;
        return mSet.GetEndValue();
    }
    mValue = mSet.PrivRun(mPos).mFirst;
    return mValue;
}

int32_t zan_CRunSetIterator::Previous() {
    if (mWhere == Where::kAfterLast) {
        return Last();
    }
    if (mWhere == Where::kBeforeFirst) {
        return mSet.GetEndValue();
    }
    if (mValue > mSet.PrivRun(mPos).mFirst) {
        return --mValue;
    }
    if (!mSet.PrivStepBack(mPos)) {
        mWhere = Where::kBeforeFirst;
        return mSet.GetEndValue();
    }
    mValue = static_cast<int32_t>(zan_CRunSet::PrivEndOf(mSet.PrivRun(mPos)) - 1);
    return mValue;
}
