// Base of the aggregates over pairs of numbers from two arguments.
#pragma once

#include "zo_CAggregateFunction.h"

#include <vector>

/**
 * Gathers (x, y) pairs over the range in case order: a case whose x or y is missing is left out; an error in
 * x, then in y, ends the run with that error; any other non-number ends it with the type error. The result is
 * ComputeFromPairs of the lists, or the evaluation error without pairs.
 */
class zo_CBivariateFunction : public zo_CAggregateFunction {
public:
    zo_CBivariateFunction() : zo_CAggregateFunction(true, 2, 3) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    /** The statistic of n ≥ 1 pairs; the base gives the evaluation error. */
    [[nodiscard]] virtual double ComputeFromPairs(const std::vector<double>& iX,
                                                  const std::vector<double>& iY);
};
