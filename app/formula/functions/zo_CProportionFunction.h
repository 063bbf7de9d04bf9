// The proportion aggregate.
#pragma once

#include "zo_CCountFunction.h"

/**
 * proportion([x [, filter]]): the count of the same call divided by the namespace's proportion base (a filter
 * narrows only the count).
 */
class zo_CProportionFunction : public zo_CCountFunction {
public:
    zo_CProportionFunction() = default;

    [[nodiscard]] zo_CAttributeValue EvaluateAggregate(const zo_SAggregateContext& iContext) override;
};
