// Base of the per-case rank aggregates.
#pragma once

#include "zo_CAggregateFunction.h"

#include <vector>

/**
 * Ranks the numbers in range in ascending order (a stable sort, so equal numbers stay in case order) and
 * stores RankAt for each ranked case; every other case gets the missing value.
 */
class zo_CRankFunction : public zo_CAggregateFunction {
public:
    /** One ranked case. */
    struct SEntry {
        int32_t mCase;
        double mValue;
    };

    zo_CRankFunction() : zo_CAggregateFunction(false, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    /**
     * The rank of the entry at 0-based position iPosition of the sorted entries, whose equal values take the
     * positions iTiesFirst .. iTiesEnd - 1; the base: evaluation error.
     */
    [[nodiscard]] virtual double RankAt(int32_t iPosition, int32_t iTiesFirst, int32_t iTiesEnd);
};
