// zan_CUniformLatticeDistribution.h - the uniform distribution on n evenly spaced values.
#pragma once

#include "zan_CLatticeDistribution.h"

#include <cstdint>

/// The uniform distribution on n values spread evenly from min to max (value k is
/// min + k (max - min) / (n - 1)); n is at least 2.
class zan_CUniformLatticeDistribution : public zan_CLatticeDistribution {
public:
    zan_CUniformLatticeDistribution(double iMin, double iMax, int32_t iCount);

    [[nodiscard]] bool HasSingleMode() const override { return false; }
    [[nodiscard]] double CumulativeAtMin() const override { return 1.0 / mCount; }
    [[nodiscard]] double CumulativeBelowMax() const override { return 1.0 - 1.0 / mCount; }
    [[nodiscard]] double GetMaximum() const override { return ValueAt(mCount - 1.0); }
    [[nodiscard]] double GetMean() const override { return (mCount - 1.0) * mScale / 2.0 + mLocation; }
    [[nodiscard]] double GetMedian() const override { return GetMean(); }
    [[nodiscard]] double GetMode() const override { return GetMedian(); }
    [[nodiscard]] double GetStandardDeviation() const override;
    /// 2 (n / 4) scale, n / 4 in whole-number division.
    [[nodiscard]] double GetInterquartileRange() const override { return 2.0 * (mCount / 4) * mScale; }
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    [[nodiscard]] double RawQuantile(double iP) const override { return mCount * iP * mScale + mLocation; }
    /// Value floor(u n) of a uniform draw u.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, GetMedian()); }

private:
    int32_t mCount;
};
