// Q3 aggregate.
#pragma once

#include "zo_CSortDataFunction.h"

/** Q3(x [, filter]): the third quartile, the quantile at 0.75. */
class zo_CQ3Function : public zo_CSortDataFunction {
public:
    zo_CQ3Function() : zo_CSortDataFunction(1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
};
