// zan_CFDistribution.h - the F distribution.
#pragma once

#include "zan_CContinuousDistribution.h"

/// The F distribution of real numerator and denominator degrees of freedom d1 and d2, a scale and a
/// minimum (mLocation = min, mScale = scale). Degrees of freedom that are not positive give cumulative
/// probability 0 and the minimum as every quantile.
class zan_CFDistribution : public zan_CContinuousDistribution {
public:
    zan_CFDistribution(double iNumeratorDF, double iDenominatorDF, double iScale, double iMin)
        : zan_CContinuousDistribution(iMin, iScale), mNumeratorDF(iNumeratorDF),
          mDenominatorDF(iDenominatorDF) {}

    [[nodiscard]] bool HasSingleMode() const override { return mNumeratorDF > 2.0; }
    [[nodiscard]] double GetMinimum() const override { return mLocation; }
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override;
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    /// The ratio of two chi-square deviates, each over its degrees of freedom.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, mLocation); }

private:
    double mNumeratorDF;
    double mDenominatorDF;
};
