// zan_CTDistribution.cpp - Student's t distribution.
#include "zan_CTDistribution.h"

#include "zan_CGammaDistribution.h"
#include "zan_CRandomGenerator.h"
#include "zan_USpecialFunctions.h"

#include <cmath>
#include <limits>

// Evaluates Student's t on the standardized argument (iX - mLocation) / mScale and maps quantiles
// back. Moments depend on mDegreesOfFreedom, and Random combines a normal with a gamma draw.
double zan_CTDistribution::GetMinimum() const {
    return -HUGE_VAL;
}

double zan_CTDistribution::GetMaximum() const {
    return HUGE_VAL;
}

double zan_CTDistribution::GetMean() const {
    // The mean integral does not converge at one degree of freedom or fewer.
    if (mDegreesOfFreedom <= 1.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return mLocation;
}

double zan_CTDistribution::GetStandardDeviation() const {
    if (mDegreesOfFreedom <= 2.0) {
        return HUGE_VAL;
    }
    // Four degrees of freedom give sqrt(4 / 2), about 1.414 times the scale.
    return std::sqrt(mDegreesOfFreedom / (mDegreesOfFreedom - 2.0)) * mScale;
}

double zan_CTDistribution::Density(double iX) const {
    // The second division by mScale keeps the total area at 1.
    return zan_StudentDensity(mDegreesOfFreedom, (iX - mLocation) / mScale) / mScale;
}

double zan_CTDistribution::Cumulative(double iX) const {
    if (iX <= GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    return zan_Stdtr(mDegreesOfFreedom, (iX - mLocation) / mScale);
}

double zan_CTDistribution::Quantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return zan_Stdtri(mDegreesOfFreedom, iP) * mScale + mLocation;
}

double zan_CTDistribution::Random() const {
    // Also catches NaN, and returns before any random numbers are consumed.
    if (!(mDegreesOfFreedom > 0.0)) {
        return mLocation;
    }
    const double z = zan_GetRandomGenerator().NextStandardNormal();
    // The infinite limit is the normal distribution; the general formula would divide infinity by
    // infinity.
    if (std::isinf(mDegreesOfFreedom)) {
        return z * mScale + mLocation;
    }
    // A chi-square deviate with n degrees of freedom is twice a standard gamma deviate of shape n
    // / 2.
    const double chiSquare = 2.0 * zan_CGammaDistribution::StandardRandom(mDegreesOfFreedom / 2.0);
    if (chiSquare == 0.0) {
        // Tiny degrees of freedom: the ratio would be infinite; draw by inversion instead.
        return zan_CContinuousDistribution::Random();
    }
    return z / std::sqrt(chiSquare / mDegreesOfFreedom) * mScale + mLocation;
}
