// correlation aggregate.
#pragma once

#include "zo_CBivariateFunction.h"

/** correlation(x, y [, filter]): the correlation coefficient Sxy / (√SSy · √SSx). */
class zo_CCorrelationFunction : public zo_CBivariateFunction {
public:
    zo_CCorrelationFunction() = default;

    [[nodiscard]] double ComputeFromPairs(const std::vector<double>& iX,
                                          const std::vector<double>& iY) override;
};
