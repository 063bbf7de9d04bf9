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
    /**
     * For next(x) of a column of packed doubles, the results of cases iContext.mCase onwards (at most iCount)
     * taken straight from the column into oNumbers, and not stored: the run of cases before numbers with a
     * fractional part, then the last case's default. The number of cases given (0 for any other call),
     * clearing ioFinite when one may be infinite.
     */
    [[nodiscard]] static int32_t ColumnNumbers(const zo_SAggregateContext& iContext, int32_t iCount,
                                               double* oNumbers, bool& ioFinite);
};
