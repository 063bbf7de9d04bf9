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
    /// The next member; call only while IsValid.
    int32_t Next();
    /// The previous member; call only while IsValid.
    int32_t Previous();
    /// True while the iterator stands on a member.
    [[nodiscard]] bool IsValid() const;

private:
    [[nodiscard]] int32_t PrivAnswer() const;

    const zan_CRunSet& mSet;
    // -1 stands before the first run, the run count after the last.
    int64_t mRun = -1;
    int32_t mValue = INT32_MIN;
};
