// The percentile aggregate.
#pragma once

#include "zo_CSortDataFunction.h"

/**
 * percentile(p, x [, filter]): the quantile at p percent of the numbers of x in range; p is read once, at the
 * first case in range (not a number: the evaluation error; outside 0 … 100: the domain error).
 */
class zo_CPercentileFunction : public zo_CSortDataFunction {
public:
    zo_CPercentileFunction() : zo_CSortDataFunction(2, 3) {}

    /** Builds the range over the value and filter arguments, reads p and runs the buffered gathering. */
    [[nodiscard]] zo_CAttributeValue EvaluateAggregate(const zo_SAggregateContext& iContext) override;
    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
};
