// zan_CUniformDistribution.cpp - the continuous uniform distribution.
#include "zan_CUniformDistribution.h"

#include "zan_CRandomGenerator.h"

#include <cmath>
#include <limits>

// Treats the interval as a start mLocation and a width mScale, so Cumulative and Quantile are
// inverse linear maps between it and [0, 1]. Every point is equally likely, so the mode is NaN.
double zan_CUniformDistribution::GetMode() const {
    return std::numeric_limits<double>::quiet_NaN();
}

double zan_CUniformDistribution::GetStandardDeviation() const {
    return mScale / std::sqrt(12.0);
}

double zan_CUniformDistribution::Density(double iX) const {
    // Both end points count as inside.
    return IsInRange(iX) ? 1.0 / mScale : 0.0;
}

double zan_CUniformDistribution::Cumulative(double iX) const {
    if (iX <= GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    // With a zero width, every ordinary iX has already returned above, so this does not divide by
    // zero.
    return (iX - mLocation) / mScale;
}

double zan_CUniformDistribution::Quantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return iP * mScale + mLocation;
}

double zan_CUniformDistribution::Random() const {
    const double x = zan_GetRandomGenerator().NextUniformDouble() * mScale + mLocation;
    const double max = GetMaximum();
    // The sum rounds up to max when min is large against the scale.
    return x < max ? x : std::nextafter(max, -HUGE_VAL);
}
