// The rank aggregate.
#pragma once

#include "zo_CRankFunction.h"

/**
 * rank(x [, filter]): per case, the mean of the 1-based positions of all numbers equal to the number of the
 * case.
 */
class zo_CGroupRankFunction : public zo_CRankFunction {
public:
    zo_CGroupRankFunction() = default;

    [[nodiscard]] double RankAt(int32_t iPosition, int32_t iTiesFirst, int32_t iTiesEnd) override;
};
