// zan_CNormalDistribution.cpp - the normal distribution.
#include "zan_CNormalDistribution.h"

#include "zan_CRandomGenerator.h"
#include "zan_USpecialFunctions.h"

#include <cmath>
#include <numbers>

// Evaluates the normal distribution by reducing each argument to a standard score, (iX -
// mLocation) / mScale, and scaling standard results back. Random takes a standard deviate from the
// shared generator instead of inverting Quantile.
double zan_CNormalDistribution::GetMinimum() const {
    return -HUGE_VAL;
}

double zan_CNormalDistribution::GetMaximum() const {
    return HUGE_VAL;
}

double zan_CNormalDistribution::Density(double iX) const {
    const double z = (iX - mLocation) / mScale;
    return std::exp(-z * z / 2.0) / (std::sqrt(2.0 * std::numbers::pi) * mScale);
}

double zan_CNormalDistribution::Cumulative(double iX) const {
    // Infinite arguments are answered here, so zan_Ndtr is not asked about them.
    if (iX <= GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    return zan_Ndtr((iX - mLocation) / mScale);
}

double zan_CNormalDistribution::Quantile(double iP) const {
    // Probabilities at or beyond 0 and 1 map to the infinite ends.
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return zan_Ndtri(iP) * mScale + mLocation;
}

double zan_CNormalDistribution::Random() const {
    return mLocation + mScale * zan_GetRandomGenerator().NextStandardNormal();
}
