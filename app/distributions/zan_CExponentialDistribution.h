// zan_CExponentialDistribution.h - the exponential distribution.
#pragma once

#include "zan_CContinuousDistribution.h"

/// The exponential distribution of a scale (its mean above the minimum) and a minimum.
class zan_CExponentialDistribution : public zan_CContinuousDistribution {
public:
    // The base takes location before scale, so the arguments swap places here: the minimum becomes
    // mLocation and the scale becomes mScale.
    zan_CExponentialDistribution(double iScale, double iMin) : zan_CContinuousDistribution(iMin, iScale) {}

    // Goes with GetMode, which answers NaN, although the density peaks at the minimum.
    [[nodiscard]] bool HasSingleMode() const override { return false; }
    [[nodiscard]] double GetMinimum() const override { return mLocation; }
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override { return mLocation + mScale; }
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override { return mScale; }
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    // Passing mLocation as the fixed point ties the rescaling to the minimum, where the range
    // starts.
    void ScaleSpread(double iFactor) override { Rescale(iFactor, mLocation); }
};
