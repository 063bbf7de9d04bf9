// zan_CFDistribution.cpp - the F distribution.
#include "zan_CFDistribution.h"

#include "zan_CGammaDistribution.h"
#include "zan_USpecialFunctions.h"

#include <cmath>
#include <limits>

// Evaluates the F distribution by reducing x to (x - mLocation) / mScale and handing it to the
// special functions, then mapping quantiles back the same way. Moments come from closed forms and
// answer NaN where the degrees of freedom are too small. Random does not invert the cumulative
// probability but divides two gamma draws, using the inherited draw when the divisor is unusable.
double zan_CFDistribution::GetMaximum() const {
    return HUGE_VAL;
}

double zan_CFDistribution::GetMean() const {
    if (mDenominatorDF <= 2.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // With d2 = 10, scale 1 and minimum 0 the mean is 10 / 8 = 1.25, whatever d1 is.
    return mDenominatorDF * mScale / (mDenominatorDF - 2.0) + mLocation;
}

double zan_CFDistribution::GetMode() const {
    if (mNumeratorDF <= 2.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // For d1 = 4, d2 = 10, scale 1 and minimum 0 this is 0.5 / 1.2, about 0.417.
    return (1.0 - 2.0 / mNumeratorDF) * mScale / (1.0 + 2.0 / mDenominatorDF) + mLocation;
}

double zan_CFDistribution::GetStandardDeviation() const {
    if (mDenominatorDF <= 4.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double d1 = mNumeratorDF;
    const double d2 = mDenominatorDF;
    return mScale * d2 / (d2 - 2.0) * std::sqrt(2.0 * (d1 + d2 - 2.0) / (d1 * (d2 - 4.0)));
}

double zan_CFDistribution::Density(double iX) const {
    if (!IsPossibleValue(iX)) {
        return 0.0;
    }
    // The outer division by mScale keeps the total probability at 1 after x has been stretched.
    return zan_FDensity(mNumeratorDF, mDenominatorDF, (iX - mLocation) / mScale) / mScale;
}

double zan_CFDistribution::Cumulative(double iX) const {
    if (iX <= GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    return zan_Fdtr(mNumeratorDF, mDenominatorDF, (iX - mLocation) / mScale);
}

double zan_CFDistribution::Quantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return zan_Fdtri(mNumeratorDF, mDenominatorDF, iP) * mScale + mLocation;
}

double zan_CFDistribution::Random() const {
    if (!(mNumeratorDF > 0.0 && mDenominatorDF > 0.0)) {
        return mLocation;
    }
    // A chi-square deviate is twice a standard gamma of half its degrees of freedom; the factor 2
    // is dropped from both parts because it cancels in the ratio.
    const double numerator = zan_CGammaDistribution::StandardRandom(mNumeratorDF / 2.0) / mNumeratorDF;
    const double denominator = zan_CGammaDistribution::StandardRandom(mDenominatorDF / 2.0) / mDenominatorDF;
    // The negated test catches NaN as well as a zero divisor.
    if (!(denominator > 0.0)) {
        return zan_CContinuousDistribution::Random();
    }
    return numerator / denominator * mScale + mLocation;
}
