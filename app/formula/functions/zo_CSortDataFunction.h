// Base of the order statistics.
#pragma once

#include "zo_CBufferedFunction.h"

/** The buffered aggregates that read quantiles of the numbers in range (zo_QuantileOfSorted). */
class zo_CSortDataFunction : public zo_CBufferedFunction {
public:
    zo_CSortDataFunction(int32_t iMinArgCount, int32_t iMaxArgCount)
        : zo_CBufferedFunction(true, iMinArgCount, iMaxArgCount) {}
};
