// zan_CHyperGeomDistribution.h - the hypergeometric distribution.
#pragma once

#include "zan_CLatticeDistribution.h"

#include <cstdint>

/// The count of successes in a sample of n drawn without replacement from a population of N holding S
/// successes, on the values 0, 1, ..., min(S, n). It is valid when N >= 1, 0 <= S <= N and 0 <= n <= N;
/// an invalid one answers NaN. Its mean, mode and standard deviation are left undefined (NaN) and
/// ScaleSpread does nothing.
class zan_CHyperGeomDistribution : public zan_CLatticeDistribution {
public:
    zan_CHyperGeomDistribution(int32_t iPopulation, int32_t iSuccesses, int32_t iSampleSize);

    [[nodiscard]] bool IsValid() const { return mValid; }

    [[nodiscard]] bool HasSingleMode() const override { return false; }
    [[nodiscard]] double CumulativeAtMin() const override;
    [[nodiscard]] double CumulativeBelowMax() const override;
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override;
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    [[nodiscard]] double RawQuantile(double iP) const override { return Quantile(iP); }
    /// The lattice draw, by inversion walking from the mode unless the spread is very wide.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double) override {}

private:
    /// Where the draws' walk starts, with its probability and cumulative probability; worked out on the
    /// first draw.
    struct SWalkStart {
        double mIndex = -1.0;
        double mProbability = 0.0;
        double mCumulative = 0.0;
    };
    [[nodiscard]] const SWalkStart& PrivWalkStart() const;

    int32_t mPopulation;
    int32_t mSuccesses;
    int32_t mSampleSize;
    bool mValid;
    mutable SWalkStart mWalkStart;
};
