// zScore and sampleZScore aggregate.
#pragma once

#include "zo_CNormalizeFunction.h"

/** zScore and sampleZScore: per case, the number of sample standard deviations from the mean. */
class zo_CSampleZScoreFunction : public zo_CNormalizeFunction {
public:
    zo_CSampleZScoreFunction() : zo_CNormalizeFunction(false, 1, 2) {}

    void ComputeParameters(const std::vector<double>& iNumbers, double& oScale, double& oCenter) override;
};
