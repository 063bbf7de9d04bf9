// The last aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * last(x [, filter]): the value, of any kind, at the last case in range; the evaluation error for an empty
 * range.
 */
class zo_CLastFunction : public zo_CAggregateFunction {
public:
    zo_CLastFunction() : zo_CAggregateFunction(true, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
};
