// popVariance aggregate.
#pragma once

#include "zo_CBufferedFunction.h"

/** popVariance: the population variance SS / n. */
class zo_CPopulationVarianceFunction : public zo_CBufferedFunction {
public:
    zo_CPopulationVarianceFunction() : zo_CBufferedFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
};
