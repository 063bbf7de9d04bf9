// zan_CNormalDistribution.h - the normal distribution.
#pragma once

#include "zan_CContinuousDistribution.h"

/// The normal distribution of a mean and a standard deviation (mLocation, mScale). Its random draw is
/// mean + sd * a standard normal deviate of the generator, formed in double precision.
class zan_CNormalDistribution : public zan_CContinuousDistribution {
public:
    zan_CNormalDistribution(double iMean, double iStandardDeviation)
        : zan_CContinuousDistribution(iMean, iStandardDeviation) {}

    [[nodiscard]] bool HasSingleMode() const override { return true; }
    [[nodiscard]] double GetMinimum() const override;
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override { return mLocation; }
    [[nodiscard]] double GetMedian() const override { return mLocation; }
    [[nodiscard]] double GetMode() const override { return mLocation; }
    [[nodiscard]] double GetStandardDeviation() const override { return mScale; }
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, mLocation); }
};
