// zan_CCauchyDistribution.h - the Cauchy distribution.
#pragma once

#include "zan_CContinuousDistribution.h"

/// The Cauchy distribution of a mode and a scale (mLocation, mScale); it has no mean and an infinite
/// standard deviation.
class zan_CCauchyDistribution : public zan_CContinuousDistribution {
public:
    zan_CCauchyDistribution(double iMode, double iScale) : zan_CContinuousDistribution(iMode, iScale) {}

    [[nodiscard]] bool HasSingleMode() const override { return true; }
    [[nodiscard]] double GetMinimum() const override;
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override;
    [[nodiscard]] double GetMedian() const override { return mLocation; }
    [[nodiscard]] double GetMode() const override { return mLocation; }
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double GetInterquartileRange() const override { return 2.0 * mScale; }
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    /// The quantile of a uniform draw, redrawn at 0 so that no draw is infinite.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, mLocation); }
};
