// zan_CUniformDistribution.h - the continuous uniform distribution.
#pragma once

#include "zan_CContinuousDistribution.h"

/// The uniform distribution on [min, max] (mLocation = min, mScale = max - min). Its draws stay below max.
class zan_CUniformDistribution : public zan_CContinuousDistribution {
public:
    // Stores the interval as its minimum and width, from which the other bounds and centers are
    // derived on each call, so shifting or rescaling needs no further update.
    zan_CUniformDistribution(double iMin, double iMax) : zan_CContinuousDistribution(iMin, iMax - iMin) {}

    [[nodiscard]] bool HasSingleMode() const override { return false; }
    [[nodiscard]] double GetMinimum() const override { return mLocation; }
    // Recomputed from the width, so it can differ from iMax by rounding.
    [[nodiscard]] double GetMaximum() const override { return mLocation + mScale; }
    [[nodiscard]] double GetMean() const override { return mLocation + mScale / 2.0; }
    [[nodiscard]] double GetMedian() const override { return GetMean(); }
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    [[nodiscard]] double Random() const override;
    // Holds the mean fixed: factor 0.5 turns [2, 6] into [3, 5].
    void ScaleSpread(double iFactor) override { Rescale(iFactor, GetMean()); }
};
