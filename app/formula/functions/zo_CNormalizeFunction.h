// Base of the per-case aggregates that standardise each value.
#pragma once

#include "zo_CAggregateFunction.h"

#include <vector>

/**
 * Gives every case of the namespace Transform(x, scale, center) of its number, with scale and center computed
 * by ComputeParameters from the numbers in range; missing and error values stay, other values become the type
 * error.
 */
class zo_CNormalizeFunction : public zo_CAggregateFunction {
public:
    zo_CNormalizeFunction(bool iIsSummary, int32_t iMinArgCount, int32_t iMaxArgCount)
        : zo_CAggregateFunction(iIsSummary, iMinArgCount, iMaxArgCount) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    /** The base: scale 1, center 0. */
    virtual void ComputeParameters(const std::vector<double>& iNumbers, double& oScale, double& oCenter);
    /** (x - center) / scale. */
    [[nodiscard]] virtual double Transform(double iX, double iScale, double iCenter);
};
