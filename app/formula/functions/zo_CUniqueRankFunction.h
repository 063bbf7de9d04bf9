// The uniqueRank aggregate.
#pragma once

#include "zo_CRankFunction.h"

/**
 * uniqueRank(x [, filter]): per case, the 1-based position of its number in the sorted numbers; equal numbers
 * take consecutive positions in case order.
 */
class zo_CUniqueRankFunction : public zo_CRankFunction {
public:
    zo_CUniqueRankFunction() = default;

    [[nodiscard]] double RankAt(int32_t iPosition, int32_t iTiesFirst, int32_t iTiesEnd) override;
};
