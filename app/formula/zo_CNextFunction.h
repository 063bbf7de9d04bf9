// The next aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * next(x [, default [, filter]]): per case, the value of x at the nearest later case in range, or the default
 * (0 unless given); one computation stores every case.
 */
class zo_CNextFunction : public zo_CAggregateFunction {
public:
    zo_CNextFunction() : zo_CAggregateFunction(false, 1, 3) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
};
