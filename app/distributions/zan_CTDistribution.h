// zan_CTDistribution.h - Student's t distribution.
#pragma once

#include "zan_CContinuousDistribution.h"

/// Student's t distribution of real degrees of freedom, a center and a scale (mLocation, mScale). The
/// density, cumulative probability and quantile all use the degrees of freedom unchanged; degrees of
/// freedom that are not positive give cumulative probability 0 and the center as every quantile.
class zan_CTDistribution : public zan_CContinuousDistribution {
public:
    zan_CTDistribution(double iDegreesOfFreedom, double iCenter, double iScale)
        : zan_CContinuousDistribution(iCenter, iScale), mDegreesOfFreedom(iDegreesOfFreedom) {}

    [[nodiscard]] bool HasSingleMode() const override { return true; }
    [[nodiscard]] double GetMinimum() const override;
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override;
    [[nodiscard]] double GetMedian() const override { return mLocation; }
    [[nodiscard]] double GetMode() const override { return mLocation; }
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    /// A normal deviate over the root of a chi-square deviate per degree of freedom.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, GetMedian()); }

    [[nodiscard]] double GetDegreesOfFreedom() const { return mDegreesOfFreedom; }

private:
    double mDegreesOfFreedom;
};
