// zan_CExponentialDistribution.cpp - the exponential distribution.
#include "zan_CExponentialDistribution.h"

#include <cmath>
#include <limits>

// Evaluates the exponential law, shifted to start at mLocation and stretched by mScale, with
// Cumulative and Quantile as closed-form inverses of each other.
double zan_CExponentialDistribution::GetMaximum() const {
    return HUGE_VAL;
}

double zan_CExponentialDistribution::GetMode() const {
    return std::numeric_limits<double>::quiet_NaN();
}

double zan_CExponentialDistribution::Density(double iX) const {
    const double z = (iX - mLocation) / mScale;
    return z < 0.0 ? 0.0 : std::exp(-z) / mScale;
}

double zan_CExponentialDistribution::Cumulative(double iX) const {
    if (iX <= GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    // expm1 keeps small probabilities: for z = 1e-20, 1 - exp(-z) would round to 0, but this
    // returns 1e-20.
    return -std::expm1(-(iX - mLocation) / mScale);
}

double zan_CExponentialDistribution::Quantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    // Solves p = 1 - exp(-z) for z; with scale 2 and minimum 0, p = 0.5 gives about 1.386.
    return -std::log1p(-iP) * mScale + mLocation;
}
