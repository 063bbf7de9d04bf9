// zan_CNumericDistribution.h - a distribution over doubles with a location and a scale.
#pragma once

#include "zan_LDistribution.h"

/// The base of every numeric family: each maps its parameters onto a location (its minimum, center or
/// mode) and a scale (its spread or lattice spacing).
class zan_CNumericDistribution : public zan_LDistribution<double> {
public:
    zan_CNumericDistribution(double iLocation, double iScale) : mLocation(iLocation), mScale(iScale) {}

    [[nodiscard]] bool IsNumeric() const override { return true; }
    [[nodiscard]] bool IsInRange(double iX) const override;
    /// The quantile of a uniform draw in [0, 1) (inversion).
    [[nodiscard]] double Random() const override;
    void Shift(double iDistance) override { mLocation += iDistance; }
    void Rescale(double iFactor, double iFixedPoint) override;
    [[nodiscard]] double RawQuantile(double iP) const override { return Quantile(iP); }
    virtual void SetLocation(double iLocation) { mLocation = iLocation; }
    virtual void SetScale(double iScale) { mScale = iScale; }

    [[nodiscard]] double GetLocation() const { return mLocation; }
    [[nodiscard]] double GetScale() const { return mScale; }

protected:
    double mLocation;
    double mScale;
};
