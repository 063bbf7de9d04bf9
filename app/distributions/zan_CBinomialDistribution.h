// zan_CBinomialDistribution.h - the binomial distribution on a lattice.
#pragma once

#include "zan_CLatticeDistribution.h"

#include <cstdint>

/// The binomial distribution of n trials with success probability p, its n + 1 values spread evenly
/// from min to max (value k is min + k (max - min) / n). It is valid when min < max, n >= 1 and
/// 0 <= p <= 1; an invalid one answers NaN from its density, quantile and summary values.
class zan_CBinomialDistribution : public zan_CLatticeDistribution {
public:
    zan_CBinomialDistribution(double iMin, double iMax, int32_t iTrials, double iProbability);
    /// The counts 0 to n.
    zan_CBinomialDistribution(int32_t iTrials, double iProbability);

    [[nodiscard]] bool IsValid() const { return mValid; }

    [[nodiscard]] bool HasSingleMode() const override;
    [[nodiscard]] double CumulativeAtMin() const override;
    [[nodiscard]] double CumulativeBelowMax() const override;
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override;
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    [[nodiscard]] double RawQuantile(double iP) const override;
    /// The lattice draw, by inversion walking from the mode unless the spread is very wide.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, GetMedian()); }

private:
    /// Where the draws' walk starts, with its probability and cumulative probability; worked out on the
    /// first draw.
    struct SWalkStart {
        double mIndex = -1.0;
        double mProbability = 0.0;
        double mCumulative = 0.0;
    };
    [[nodiscard]] const SWalkStart& PrivWalkStart() const;

    [[nodiscard]] double PrivCumulativeAtIndex(double iK) const;

    int32_t mTrials;
    double mProbability;
    bool mValid;
    mutable SWalkStart mWalkStart;
};
