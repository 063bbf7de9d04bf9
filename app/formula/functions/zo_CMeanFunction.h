// The mean aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * mean(x [, filter]): the mean of the values that are not missing; the first error met, a type error for a
 * non-number, the evaluation error when nothing is counted.
 */
class zo_CMeanFunction : public zo_CAggregateFunction {
public:
    zo_CMeanFunction() : zo_CAggregateFunction(true, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    void Begin(const zo_CCaseRange& iRange) override;
    void AddCase(const zo_CCaseRange& iRange, int32_t iCase) override;
    void End() override;

private:
    void PrivTake(const zo_CAttributeValue& iValue);

    int32_t mCount = 0;
};
