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

private:
    // Cases past the one asked for whose results are stored with it, where that runs nothing.
    static constexpr int32_t kReadAhead = 8192;
};
