// The sum aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * sum(x [, filter]): the sum of the values that are not missing (0 for none); the first error met, a type
 * error for a non-number.
 */
class zo_CSumFunction : public zo_CAggregateFunction {
public:
    zo_CSumFunction() : zo_CAggregateFunction(true, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    void Begin(const zo_CCaseRange& iRange) override;
    void AddCase(const zo_CCaseRange& iRange, int32_t iCase) override;
};
