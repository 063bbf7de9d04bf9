// zan_CRunSetIterator.h - walks the members of a run set one value at a time.
#pragma once

#include "zan_CRunSet.h"

#include <cstdint>

/// Walks the members of a run set in either direction: v = First(); while IsValid(): use v, v = Next().
/// Answers the set's end value past either end. The set must not change while the iterator is in use.
class zan_CRunSetIterator {
public:
    explicit zan_CRunSetIterator(const zan_CRunSet& iSet) : mSet(iSet) {}

    int32_t First();
    int32_t Last();
    /// The next member; past the last one the end value.
    int32_t Next();
    /// The previous member; before the first one the end value.
    int32_t Previous();
    /// True while the iterator stands on a member.
    [[nodiscard]] bool IsValid() const { return mWhere == Where::kOnRun; }

private:
    enum class Where { kBeforeFirst, kOnRun, kAfterLast };

    const zan_CRunSet& mSet;
    zan_CRunSet::SPos mPos{0, 0};
    Where mWhere = Where::kBeforeFirst;
    int32_t mValue = 0;
};
