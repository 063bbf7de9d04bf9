// The count aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * count([x [, filter]]): without an argument the case count; else the cases whose value is present and not an
 * error, a boolean counting only when true.
 */
class zo_CCountFunction : public zo_CAggregateFunction {
public:
    zo_CCountFunction() : zo_CAggregateFunction(true, 0, 2) {}

    [[nodiscard]] zo_CAttributeValue EvaluateAggregate(const zo_SAggregateContext& iContext) override;
    void Accumulate(const zo_CCaseRange& iRange) override;
    void Begin(const zo_CCaseRange& iRange) override;
    void AddCase(const zo_CCaseRange& iRange, int32_t iCase) override;

protected:
    /** How much a value counts: 1 or 0. */
    [[nodiscard]] static int32_t CountOf(const zo_CAttributeValue& iValue);
};
