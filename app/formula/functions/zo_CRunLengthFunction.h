// The runLength aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * runLength(x [, filter]): per case, how many consecutive cases up to this one have a value equal to its own
 * (by the equality operator); a missing or error value is its own result and ends the run; a case outside the
 * filter neither extends nor ends the run.
 */
class zo_CRunLengthFunction : public zo_CAggregateFunction {
public:
    zo_CRunLengthFunction() : zo_CAggregateFunction(false, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
};
