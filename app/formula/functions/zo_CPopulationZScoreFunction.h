// popZScore aggregate.
#pragma once

#include "zo_CNormalizeFunction.h"

/** popZScore: per case, the number of population standard deviations from the mean. */
class zo_CPopulationZScoreFunction : public zo_CNormalizeFunction {
public:
    zo_CPopulationZScoreFunction() : zo_CNormalizeFunction(false, 1, 2) {}

    void ComputeParameters(const std::vector<double>& iNumbers, double& oScale, double& oCenter) override;
};
