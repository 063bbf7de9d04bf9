// zan_CRunSet.cpp - a set of 32-bit integers kept as sorted runs of consecutive values.
#include "zan_CRunSet.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

zan_CRunSet::SRun MakeRun(int64_t iFirst, int64_t iEnd) {
    return {static_cast<int32_t>(iFirst), static_cast<int32_t>(iEnd - iFirst)};
}

} // namespace

zan_CRunSet::zan_CRunSet(zan_CRunSet&& iOther) noexcept
    : mRuns(std::move(iOther.mRuns)), mCount(std::exchange(iOther.mCount, 0)) {
    iOther.mRuns.clear();
}

zan_CRunSet& zan_CRunSet::operator=(const zan_CRunSet& iOther) {
    if (this != &iOther) {
        mRuns = iOther.mRuns;
        mCount = iOther.mCount;
    }
    return *this;
}

zan_CRunSet& zan_CRunSet::operator=(zan_CRunSet&& iOther) noexcept {
    if (this != &iOther) {
        mRuns = std::move(iOther.mRuns);
        mCount = std::exchange(iOther.mCount, 0);
        iOther.mRuns.clear();
    }
    return *this;
}

int32_t zan_CRunSet::Count() const {
    return static_cast<int32_t>(std::min<int64_t>(mCount, INT32_MAX));
}

int32_t zan_CRunSet::First() const {
    return mRuns.empty() ? mEndValue : mRuns.front().mFirst;
}

int32_t zan_CRunSet::Last() const {
    return mRuns.empty() ? mEndValue : static_cast<int32_t>(PrivEndOf(mRuns.back()) - 1);
}

int32_t zan_CRunSet::NextAfter(int32_t iValue) const {
    const std::size_t index = PrivLocate(iValue);
    if (index >= mRuns.size() || mRuns[index].mFirst > iValue) {
        return mEndValue;
    }
    if (int64_t{iValue} + 1 < PrivEndOf(mRuns[index])) {
        return iValue + 1;
    }
    return index + 1 < mRuns.size() ? mRuns[index + 1].mFirst : mEndValue;
}

void zan_CRunSet::Toggle(int32_t iValue) {
    if (Contains(iValue)) {
        Remove(iValue);
    } else {
        Add(iValue);
    }
}

void zan_CRunSet::AddRange(int32_t iFirst, int32_t iLast) {
    const int64_t first = std::max(iFirst, kMinMember);
    const int64_t last = std::min(iLast, kMaxMember);
    if (first > last) {
        return;
    }
    // The runs that hold a value of the range or touch it from either side.
    const std::size_t begin = static_cast<std::size_t>(
        std::partition_point(mRuns.begin(), mRuns.end(),
                             [first](const SRun& iRun) { return PrivEndOf(iRun) < first; }) -
        mRuns.begin());
    const std::size_t end = static_cast<std::size_t>(
        std::partition_point(mRuns.begin() + static_cast<std::ptrdiff_t>(begin), mRuns.end(),
                             [last](const SRun& iRun) { return iRun.mFirst <= last + 1; }) -
        mRuns.begin());
    if (begin == end) {
        mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(begin), MakeRun(first, last + 1));
        mCount += last + 1 - first;
        return;
    }
    // Adding the values one by one fills every gap of the range and joins the runs on both sides of it;
    // runs that already touched stay apart, since no value is added between them.
    int64_t oldMembers = 0;
    std::size_t out = begin;
    int64_t groupFirst = std::min<int64_t>(first, mRuns[begin].mFirst);
    int64_t groupEnd = PrivEndOf(mRuns[begin]);
    oldMembers += mRuns[begin].mCount;
    for (std::size_t index = begin + 1; index < end; ++index) {
        const SRun run = mRuns[index];
        oldMembers += run.mCount;
        if (groupEnd < run.mFirst) {
            groupEnd = PrivEndOf(run);
        } else {
            mRuns[out++] = MakeRun(groupFirst, groupEnd);
            groupFirst = run.mFirst;
            groupEnd = PrivEndOf(run);
        }
    }
    groupEnd = std::max(groupEnd, last + 1);
    mRuns[out++] = MakeRun(groupFirst, groupEnd);
    int64_t newMembers = 0;
    for (std::size_t index = begin; index < out; ++index) {
        newMembers += mRuns[index].mCount;
    }
    mRuns.erase(mRuns.begin() + static_cast<std::ptrdiff_t>(out),
                mRuns.begin() + static_cast<std::ptrdiff_t>(end));
    mCount += newMembers - oldMembers;
}

void zan_CRunSet::RemoveRange(int32_t iFirst, int32_t iLast) {
    const int64_t first = iFirst;
    const int64_t last = iLast;
    if (first > last) {
        return;
    }
    const std::size_t begin = PrivLocate(first);
    const std::size_t end = static_cast<std::size_t>(
        std::partition_point(mRuns.begin() + static_cast<std::ptrdiff_t>(begin), mRuns.end(),
                             [last](const SRun& iRun) { return iRun.mFirst <= last; }) -
        mRuns.begin());
    if (begin == end) {
        return;
    }
    const SRun head = mRuns[begin];
    const SRun tail = mRuns[end - 1];
    int64_t removed = 0;
    for (std::size_t index = begin; index < end; ++index) {
        removed += mRuns[index].mCount;
    }
    SRun pieces[2];
    std::size_t pieceCount = 0;
    if (head.mFirst < first) {
        pieces[pieceCount++] = MakeRun(head.mFirst, first);
    }
    if (PrivEndOf(tail) > last + 1) {
        pieces[pieceCount++] = MakeRun(last + 1, PrivEndOf(tail));
    }
    for (std::size_t piece = 0; piece < pieceCount; ++piece) {
        removed -= pieces[piece].mCount;
    }
    const std::size_t span = end - begin;
    if (pieceCount > span) {
        mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(end), pieces[1]);
        mRuns[begin] = pieces[0];
    } else {
        std::copy(pieces, pieces + pieceCount, mRuns.begin() + static_cast<std::ptrdiff_t>(begin));
        mRuns.erase(mRuns.begin() + static_cast<std::ptrdiff_t>(begin + pieceCount),
                    mRuns.begin() + static_cast<std::ptrdiff_t>(end));
    }
    mCount -= removed;
}

void zan_CRunSet::SetAll(int32_t iCount) {
    PrivClear();
    if (iCount > 0) {
        AddRange(0, iCount - 1);
    }
}

void zan_CRunSet::PrivClear() {
    mRuns.clear();
    mCount = 0;
}

void zan_CRunSet::InsertItems(int32_t iPosition, int32_t iCount) {
    if (iCount > 0) {
        PrivShift(iPosition, iCount);
    }
}

void zan_CRunSet::DeleteItems(int32_t iPosition, int32_t iCount) {
    if (iCount <= 0) {
        return;
    }
    const int64_t end = int64_t{iPosition} + iCount;
    RemoveRange(iPosition, static_cast<int32_t>(std::min<int64_t>(end - 1, INT32_MAX)));
    if (end <= INT32_MAX) {
        PrivShift(end, -int64_t{iCount});
    }
}

void zan_CRunSet::MoveItems(int32_t iFrom, int32_t iTo, int32_t iCount) {
    if (iTo == iFrom) {
        return;
    }
    const int64_t from = iFrom;
    const int64_t end = from + std::max(iCount, 0);
    const int64_t delta = int64_t{iTo} - iFrom;
    std::vector<std::pair<int64_t, int64_t>> moved;
    for (std::size_t index = PrivLocate(from); index < mRuns.size() && mRuns[index].mFirst < end; ++index) {
        const int64_t first = std::max<int64_t>(mRuns[index].mFirst, from);
        const int64_t last = std::min(PrivEndOf(mRuns[index]), end) - 1;
        moved.emplace_back(first + delta, last + delta);
    }
    DeleteItems(iFrom, iCount);
    for (const auto& [first, last] : moved) {
        const int64_t low = std::max<int64_t>(first, kMinMember);
        const int64_t high = std::min<int64_t>(last, kMaxMember);
        if (low <= high) {
            AddRange(static_cast<int32_t>(low), static_cast<int32_t>(high));
        }
    }
}

zan_CRunSet::SRun zan_CRunSet::PrivRunAt(int64_t iIndex) const {
    if (iIndex < 0) {
        return kStartRun;
    }
    if (iIndex >= static_cast<int64_t>(mRuns.size())) {
        return kEndRun;
    }
    return mRuns[static_cast<std::size_t>(iIndex)];
}

void zan_CRunSet::PrivShift(int64_t iLow, int64_t iDelta) {
    std::size_t index = PrivLocate(iLow);
    if (index < mRuns.size() && mRuns[index].mFirst < iLow) {
        const SRun run = mRuns[index];
        mRuns[index] = MakeRun(run.mFirst, iLow);
        mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(index) + 1, MakeRun(iLow, PrivEndOf(run)));
        ++index;
    }
    if (index == mRuns.size()) {
        return;
    }
    const int64_t lowest = int64_t{mRuns[index].mFirst} + iDelta;
    const int64_t highest = PrivEndOf(mRuns.back()) + iDelta;
    if (lowest >= kMinMember && highest <= int64_t{kMaxMember} + 1) {
        const auto delta = static_cast<int32_t>(iDelta);
        for (auto it = mRuns.begin() + static_cast<std::ptrdiff_t>(index); it != mRuns.end(); ++it) {
            it->mFirst += delta;
        }
        return;
    }
    // Members pushed past either limit of the data model are dropped; they can only be at the ends.
    std::size_t keepBegin = index;
    std::size_t keepEnd = mRuns.size();
    for (std::size_t at = index; at < mRuns.size(); ++at) {
        const int64_t first = int64_t{mRuns[at].mFirst} + iDelta;
        const int64_t runEnd = first + mRuns[at].mCount;
        const int64_t clippedFirst = std::max<int64_t>(first, kMinMember);
        const int64_t clippedEnd = std::min<int64_t>(runEnd, int64_t{kMaxMember} + 1);
        if (clippedFirst >= clippedEnd) {
            mCount -= mRuns[at].mCount;
            mRuns[at].mCount = 0;
            if (first < kMinMember) {
                keepBegin = at + 1;
            } else if (keepEnd == mRuns.size()) {
                keepEnd = at;
            }
            continue;
        }
        mCount -= mRuns[at].mCount - (clippedEnd - clippedFirst);
        mRuns[at] = MakeRun(clippedFirst, clippedEnd);
    }
    mRuns.erase(mRuns.begin() + static_cast<std::ptrdiff_t>(keepEnd), mRuns.end());
    mRuns.erase(mRuns.begin() + static_cast<std::ptrdiff_t>(index),
                mRuns.begin() + static_cast<std::ptrdiff_t>(keepBegin));
}
