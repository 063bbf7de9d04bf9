// linRegrSlope aggregate.
#pragma once

#include "zo_CBivariateFunction.h"

/** linRegrSlope(x, y [, filter]): the slope Sxy / SSx of the least-squares line of y on x. */
class zo_CLinRegrSlopeFunction : public zo_CBivariateFunction {
public:
    zo_CLinRegrSlopeFunction() = default;

    [[nodiscard]] double ComputeFromPairs(const std::vector<double>& iX,
                                          const std::vector<double>& iY) override;
};
