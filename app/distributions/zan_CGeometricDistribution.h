// zan_CGeometricDistribution.h - the geometric distribution on a lattice.
#pragma once

#include "zan_CLatticeDistribution.h"

/// The geometric distribution of success probability p: value k (min + k * scale) has probability
/// (1 - p)^k p, the count of failures before the first success.
class zan_CGeometricDistribution : public zan_CLatticeDistribution {
public:
    zan_CGeometricDistribution(double iProbability, double iScale, double iMin)
        : zan_CLatticeDistribution(iMin, iScale), mProbability(iProbability) {}

    [[nodiscard]] bool HasSingleMode() const override { return false; }
    [[nodiscard]] double CumulativeAtMin() const override { return mProbability; }
    [[nodiscard]] double CumulativeBelowMax() const override { return 1.0; }
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override;
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    /// The quantile by the closed form, not snapped onto the lattice.
    [[nodiscard]] double RawQuantile(double iP) const override;
    /// CeilingValue of the raw quantile of a uniform draw.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, mLocation); }

private:
    double mProbability;
};
