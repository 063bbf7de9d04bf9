// linRegrIntercept aggregate.
#pragma once

#include "zo_CBivariateFunction.h"

/** linRegrIntercept(x, y [, filter]): the intercept of the least-squares line of y on x. */
class zo_CLinRegrInterceptFunction : public zo_CBivariateFunction {
public:
    zo_CLinRegrInterceptFunction() = default;

    [[nodiscard]] double ComputeFromPairs(const std::vector<double>& iX,
                                          const std::vector<double>& iY) override;
};
