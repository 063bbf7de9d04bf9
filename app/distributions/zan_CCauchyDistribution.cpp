// zan_CCauchyDistribution.cpp - the Cauchy distribution.
#include "zan_CCauchyDistribution.h"

#include "zan_CRandomGenerator.h"

#include <cmath>
#include <limits>
#include <numbers>

// Evaluates the Cauchy law through closed forms in the standardized z = (x - mLocation) / mScale.
// Cumulative and Quantile are inverses, and each picks its formula by region so that tail values
// are not lost to cancellation. Random passes a uniform draw through Quantile. The range is
// unbounded, so probabilities 0 and 1 map to the infinities of GetMinimum and GetMaximum.
double zan_CCauchyDistribution::GetMinimum() const {
    return -HUGE_VAL;
}

double zan_CCauchyDistribution::GetMaximum() const {
    return HUGE_VAL;
}

double zan_CCauchyDistribution::GetMean() const {
    return std::numeric_limits<double>::quiet_NaN();
}

double zan_CCauchyDistribution::GetStandardDeviation() const {
    return HUGE_VAL;
}

double zan_CCauchyDistribution::Density(double iX) const {
    const double z = (iX - mLocation) / mScale;
    return 1.0 / ((1.0 + z * z) * std::numbers::pi * mScale);
}

double zan_CCauchyDistribution::Cumulative(double iX) const {
    if (iX <= GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    const double z = (iX - mLocation) / mScale;
    // atan(z) / pi + 1/2, written so that the lower tail keeps its relative precision.
    if (z < 0.0) {
        // At z = -1e20 a plain atan(z) / pi + 0.5 would round the tail away, while this form keeps
        // about 3.2e-21.
        return std::atan(-1.0 / z) / std::numbers::pi;
    }
    return std::atan(z) / std::numbers::pi + 0.5;
}

double zan_CCauchyDistribution::Quantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    // tan((p - 1/2) pi), written so that the tails keep their relative precision.
    double z;
    if (iP < 0.25) {
        // For p = 0.1 this gives z = -3.08, and the branch for p = 0.9 mirrors it to 3.08.
        z = -1.0 / std::tan(iP * std::numbers::pi);
    } else if (iP > 0.75) {
        z = 1.0 / std::tan((1.0 - iP) * std::numbers::pi);
    } else {
        z = std::tan((iP - 0.5) * std::numbers::pi);
    }
    return z * mScale + mLocation;
}

double zan_CCauchyDistribution::Random() const {
    double u;
    do {
        u = zan_GetRandomGenerator().NextUniformDouble();
    } while (u == 0.0);
    return Quantile(u);
}
