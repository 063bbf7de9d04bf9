// covariance aggregate.
#pragma once

#include "zo_CBivariateFunction.h"

/** covariance(x, y [, filter]): the mean product of the deviations, Sxy / n. */
class zo_CCovarianceFunction : public zo_CBivariateFunction {
public:
    zo_CCovarianceFunction() = default;

    [[nodiscard]] double ComputeFromPairs(const std::vector<double>& iX,
                                          const std::vector<double>& iY) override;
};
