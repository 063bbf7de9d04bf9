// zan_CGammaDistribution.h - the gamma distribution (which also serves chi-square).
#pragma once

#include "zan_CContinuousDistribution.h"

/// The gamma distribution of a shape a, a scale and a minimum (mLocation = min, mScale = scale). The
/// chi-square with df degrees of freedom is the gamma of shape df / 2 and scale 2.
class zan_CGammaDistribution : public zan_CContinuousDistribution {
public:
    zan_CGammaDistribution(double iShape, double iScale, double iMin)
        : zan_CContinuousDistribution(iMin, iScale), mShape(iShape) {}

    /// A draw of the standard gamma of the shape (scale 1, minimum 0) from the program's generator, by
    /// Marsaglia and Tsang's method; 0 when the shape is not positive.
    [[nodiscard]] static double StandardRandom(double iShape);

    [[nodiscard]] bool HasSingleMode() const override { return mShape > 1.0; }
    [[nodiscard]] double GetMinimum() const override { return mLocation; }
    [[nodiscard]] double GetMaximum() const override;
    [[nodiscard]] double GetMean() const override { return mShape * mScale + mLocation; }
    [[nodiscard]] double GetMode() const override;
    [[nodiscard]] double GetStandardDeviation() const override;
    [[nodiscard]] double Density(double iX) const override;
    [[nodiscard]] double Cumulative(double iX) const override;
    [[nodiscard]] double Quantile(double iP) const override;
    [[nodiscard]] double Random() const override;
    void ScaleSpread(double iFactor) override { Rescale(iFactor, mLocation); }

    [[nodiscard]] double GetShape() const { return mShape; }

private:
    double mShape;
};
