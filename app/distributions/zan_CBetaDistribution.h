// zan_CBetaDistribution.h - the beta distribution on an interval.
#pragma once

#include "zan_CContinuousDistribution.h"

/// The beta distribution of two shapes p and q on [min, max] (mLocation = min, mScale = max - min).
class zan_CBetaDistribution : public zan_CContinuousDistribution {
public:
    zan_CBetaDistribution(double iShapeP, double iShapeQ, double iMin, double iMax)
        : zan_CContinuousDistribution(iMin, iMax - iMin), mShapeP(iShapeP), mShapeQ(iShapeQ) {}

    [[nodiscard]] bool HasSingleMode() const override { return mShapeP > 1.0 && mShapeQ > 1.0; }
    [[nodiscard]] double GetMinimum() const override { return mLocation; }
    [[nodiscard]] double GetMaximum() const override { return mLocation + mScale; }
    [[nodiscard]] double GetMean() const override;
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    /// X / (X + Y) of two standard gamma deviates of the shapes.
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, mLocation); }

private:
    double mShapeP;
    double mShapeQ;
};
