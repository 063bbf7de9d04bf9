// The max aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * max(x [, filter]): the largest number among the values; every other value is skipped; the evaluation error
 * without numbers.
 */
class zo_CMaxFunction : public zo_CAggregateFunction {
public:
    zo_CMaxFunction() : zo_CAggregateFunction(true, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    void Begin(const zo_CCaseRange& iRange) override;
    void AddCase(const zo_CCaseRange& iRange, int32_t iCase) override;

private:
    void PrivTake(const zo_CAttributeValue& iValue);
};
