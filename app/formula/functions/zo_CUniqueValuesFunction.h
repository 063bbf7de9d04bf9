// The uniqueValues aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * uniqueValues(x [, filter]): the number of distinct values among the booleans, numbers (3 and 3.0 are one,
 * as are 0 and -0) and texts (compared byte by byte, so letter case matters) in range; missing and error
 * values are ignored.
 */
class zo_CUniqueValuesFunction : public zo_CAggregateFunction {
public:
    zo_CUniqueValuesFunction() : zo_CAggregateFunction(true, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
};
