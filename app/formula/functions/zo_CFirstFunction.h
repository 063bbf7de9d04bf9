// The first aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * first(x [, filter]): the value, of any kind, at the first case in range; the evaluation error for an empty
 * range.
 */
class zo_CFirstFunction : public zo_CAggregateFunction {
public:
    zo_CFirstFunction() : zo_CAggregateFunction(true, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
};
