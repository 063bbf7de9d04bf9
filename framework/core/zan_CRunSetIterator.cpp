// zan_CRunSetIterator.cpp - walks the members of a run set one value at a time.
#include "zan_CRunSetIterator.h"

int32_t zan_CRunSetIterator::First() {
    mRun = 0;
    mValue = mSet.PrivRunAt(mRun).mFirst;
    return PrivAnswer();
}

int32_t zan_CRunSetIterator::Last() {
    mRun = mSet.GetRunCount() - 1;
    const zan_CRunSet::SRun run = mSet.PrivRunAt(mRun);
    mValue = static_cast<int32_t>(int64_t{run.mFirst} + run.mCount - 1);
    return PrivAnswer();
}

int32_t zan_CRunSetIterator::Next() {
    if (IsValid() &&
        int64_t{mValue} + 1 < int64_t{mSet.PrivRunAt(mRun).mFirst} + mSet.PrivRunAt(mRun).mCount) {
        ++mValue;
    } else if (mRun < mSet.GetRunCount()) {
        ++mRun;
        mValue = mSet.PrivRunAt(mRun).mFirst;
    }
    return PrivAnswer();
}

int32_t zan_CRunSetIterator::Previous() {
    if (IsValid() && mValue > mSet.PrivRunAt(mRun).mFirst) {
        --mValue;
    } else if (mRun >= 0) {
        --mRun;
        const zan_CRunSet::SRun run = mSet.PrivRunAt(mRun);
        mValue = static_cast<int32_t>(int64_t{run.mFirst} + run.mCount - 1);
    }
    return PrivAnswer();
}

bool zan_CRunSetIterator::IsValid() const {
    return mRun >= 0 && mRun < mSet.GetRunCount();
}

int32_t zan_CRunSetIterator::PrivAnswer() const {
    return IsValid() ? mValue : mSet.GetEndValue();
}
