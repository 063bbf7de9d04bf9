// The prev aggregate.
#pragma once

#include "zo_CAggregateFunction.h"

/**
 * prev(x [, default [, filter]]): per case, the value of x at the nearest earlier case in range, or the
 * default (0 unless given). A computation resumes from the results already stored, so asking for the cases in
 * ascending order runs x once per case.
 */
class zo_CPrevFunction : public zo_CAggregateFunction {
public:
    zo_CPrevFunction() : zo_CAggregateFunction(false, 1, 3) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    /**
     * For prev(x) of a column of packed doubles, the results of cases iContext.mCase onwards (at most iCount)
     * taken straight from the column into oNumbers, and not stored: the first case's default, then the run
     * of cases after numbers with a fractional part. The number of cases given (0 for any other call),
     * clearing ioFinite when one may be infinite.
     */
    [[nodiscard]] static int32_t ColumnNumbers(const zo_SAggregateContext& iContext, int32_t iCount,
                                               double* oNumbers, bool& ioFinite);

private:
    // Cases past the one asked for whose results are stored with it, where that runs nothing.
    static constexpr int32_t kReadAhead = 8192;
};
