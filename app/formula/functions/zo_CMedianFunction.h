// median aggregate.
#pragma once

#include "zo_CSortDataFunction.h"

/** median(x [, filter]): the quantile at 0.5 of the numbers in range. */
class zo_CMedianFunction : public zo_CSortDataFunction {
public:
    zo_CMedianFunction() : zo_CSortDataFunction(1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
};
