// zan_CPoissonDistribution.h - the Poisson distribution on a lattice.
#pragma once

#include "zan_CLatticeDistribution.h"

/// The Poisson distribution of mean count lambda on the values min + k * scale, k = 0, 1, ...
class zan_CPoissonDistribution : public zan_CLatticeDistribution {
public:
    zan_CPoissonDistribution(double iLambda, double iScale, double iMin)
        : zan_CLatticeDistribution(iMin, iScale), mLambda(iLambda) {}

    [[nodiscard]] bool HasSingleMode() const override;
    [[nodiscard]] double CumulativeAtMin() const override;
    [[nodiscard]] double CumulativeBelowMax() const override { return 1.0; }
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override { return mLambda * mScale + mLocation; }
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    [[nodiscard]] double RawQuantile(double iP) const override { return Quantile(iP); }
    /// The lattice draw, by inversion walking from the mode unless lambda is very large.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, mLocation); }

private:
    /// Where the draws' walk starts, with its probability and cumulative probability; worked out on the
    /// first draw.
    struct SWalkStart {
        double mIndex = -1.0;
        double mProbability = 0.0;
        double mCumulative = 0.0;
    };
    [[nodiscard]] const SWalkStart& PrivWalkStart() const;

    double mLambda;
    mutable SWalkStart mWalkStart;
};
