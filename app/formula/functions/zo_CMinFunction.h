// The min aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * min(x [, filter]): the smallest number among the values; every other value is skipped; the evaluation error
 * without numbers.
 */
class zo_CMinFunction : public zo_CAggregateFunction {
public:
    zo_CMinFunction() : zo_CAggregateFunction(true, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    void Begin(const zo_CCaseRange& iRange) override;
    void AddCase(const zo_CCaseRange& iRange, int32_t iCase) override;

private:
    void PrivTake(const zo_CAttributeValue& iValue);
};
