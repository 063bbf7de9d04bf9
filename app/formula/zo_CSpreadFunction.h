// Base of the aggregates computed from the count, mean and squared deviations of the numbers in range.
#pragma once

#include "zo_CBufferedFunction.h"
#include "zo_UFunctionLibrary.h"

/**
 * Gathers the numbers of argument 0 over the range as zo_CBufferedFunction does, without keeping them: they
 * are taken in pieces of kPiece numbers in case order, each piece's mean and squared deviations computed in
 * two passes while it is in the cache and merged into the running ones, so that the result depends only on
 * the numbers and their order. A number that is not finite makes the squared deviations NaN. The result is
 * ComputeFromSums of the numbers' sums.
 */
class zo_CSpreadFunction : public zo_CBufferedFunction {
public:
    static constexpr int32_t kPiece = 256;

    zo_CSpreadFunction(bool iIsSummary, int32_t iMinArgCount, int32_t iMaxArgCount)
        : zo_CBufferedFunction(iIsSummary, iMinArgCount, iMaxArgCount) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    /** The statistic of n ≥ 1 numbers from their sums. */
    [[nodiscard]] virtual double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) = 0;
};
