// zan_CGammaDistribution.cpp - the gamma distribution (which also serves chi-square).
#include "zan_CGammaDistribution.h"

#include "zan_CRandomGenerator.h"
#include "zan_USpecialFunctions.h"

#include <cmath>
#include <limits>

// Samples and evaluates the gamma distribution. StandardRandom produces a unit-scale deviate by
// rejection, which Random then stretches by mScale and shifts by mLocation; being static, it can
// also serve other families that need gamma deviates. Density, Cumulative and Quantile reduce to
// the same standard form and call the special functions. A shape that is not positive, or is NaN,
// must be stopped before the rejection loop, since a NaN would fail every acceptance test and
// never leave it.
double zan_CGammaDistribution::StandardRandom(double iShape) {
    if (!(iShape > 0.0)) {
        return 0.0;
    }
    zan_CRandomGenerator& generator = zan_GetRandomGenerator();
    if (iShape < 1.0) {
        // G(a) = G(a + 1) * U^(1/a).
        double u;
        // A zero u would make the power 0 and collapse the draw onto the minimum.
        do {
            u = generator.NextUniformDouble();
        } while (u == 0.0);
        // Recurses just once, because the raised shape is at least 1: shape 0.5 draws at 1.5 and
        // multiplies by u squared.
        return StandardRandom(iShape + 1.0) * std::pow(u, 1.0 / iShape);
    }
    const double d = iShape - 1.0 / 3.0;
    const double c = 1.0 / std::sqrt(9.0 * d);
    for (;;) {
        const double x = generator.NextStandardNormal();
        double v = 1.0 + c * x;
        // v must be positive before it is cubed, since the result d * v cannot be negative and
        // log(v) is taken below.
        if (v <= 0.0) {
            continue;
        }
        v = v * v * v;
        const double u = generator.NextUniformDouble();
        const double x2 = x * x;
        // Cheap acceptance test that settles most candidates without computing logarithms.
        if (u < 1.0 - 0.0331 * x2 * x2) {
            return d * v;
        }
        // Exact test for candidates the quick one did not accept; u > 0 keeps log away from 0.
        if (u > 0.0 && std::log(u) < 0.5 * x2 + d * (1.0 - v + std::log(v))) {
            return d * v;
        }
    }
}

double zan_CGammaDistribution::GetMaximum() const {
    return HUGE_VAL;
}

double zan_CGammaDistribution::GetMode() const {
    if (mShape <= 1.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Shape 3, scale 2 and minimum 0 give a mode of 4.
    return (mShape - 1.0) * mScale + mLocation;
}

double zan_CGammaDistribution::GetStandardDeviation() const {
    return std::sqrt(mShape) * mScale;
}

double zan_CGammaDistribution::Density(double iX) const {
    if (!IsPossibleValue(iX)) {
        return 0.0;
    }
    return zan_GammaDensity(mShape, (iX - mLocation) / mScale) / mScale;
}

double zan_CGammaDistribution::Cumulative(double iX) const {
    if (iX <= GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    return zan_Igam(mShape, (iX - mLocation) / mScale);
}

double zan_CGammaDistribution::Quantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return zan_IgamInverse(mShape, iP) * mScale + mLocation;
}

double zan_CGammaDistribution::Random() const {
    return StandardRandom(mShape) * mScale + mLocation;
}
