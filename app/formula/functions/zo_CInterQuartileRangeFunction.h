// The iqr aggregate.
#pragma once

#include "zo_CSortDataFunction.h"

/** iqr(x [, filter]): the third quartile minus the first; 0 for one number. */
class zo_CInterQuartileRangeFunction : public zo_CSortDataFunction {
public:
    zo_CInterQuartileRangeFunction() : zo_CSortDataFunction(1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
};
