// Q1 aggregate.
#pragma once

#include "zo_CSortDataFunction.h"

/** Q1(x [, filter]): the first quartile, the quantile at 0.25. */
class zo_CQ1Function : public zo_CSortDataFunction {
public:
    zo_CQ1Function() : zo_CSortDataFunction(1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
};
