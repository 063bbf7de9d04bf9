// rSquared aggregate.
#pragma once

#include "zo_CBivariateFunction.h"

/** rSquared(x, y [, filter]): the square of the correlation coefficient. */
class zo_CRSquaredFunction : public zo_CBivariateFunction {
public:
    zo_CRSquaredFunction() = default;

    [[nodiscard]] double ComputeFromPairs(const std::vector<double>& iX,
                                          const std::vector<double>& iY) override;
};
