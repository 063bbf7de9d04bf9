// zan_CBetaDistribution.cpp - the beta distribution on an interval.
#include "zan_CBetaDistribution.h"

#include "zan_CGammaDistribution.h"
#include "zan_USpecialFunctions.h"

#include <cmath>
#include <limits>

// Computes the beta distribution on an interval by working with the standard one on 0 to 1 and
// mapping through location and scale. Arguments are shifted and divided on the way in, results
// multiplied and shifted on the way out, and values beyond the ends are answered before the
// special functions are called.
double zan_CBetaDistribution::GetMean() const {
    return mShapeP * mScale / (mShapeP + mShapeQ) + mLocation;
}

double zan_CBetaDistribution::GetMode() const {
    if (!HasSingleMode()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Both shapes exceed 1 here, so the divisor is positive.
    return (mShapeP - 1.0) * mScale / (mShapeP + mShapeQ - 2.0) + mLocation;
}

double zan_CBetaDistribution::GetStandardDeviation() const {
    const double sum = mShapeP + mShapeQ;
    return mScale * std::sqrt(mShapeP * mShapeQ / (sum + 1.0)) / sum;
}

double zan_CBetaDistribution::Density(double iX) const {
    if (!IsPossibleValue(iX)) {
        return 0.0;
    }
    // The second division by the scale keeps the area under the density at 1 on the stretched
    // interval.
    return zan_BetaDensity(mShapeP, mShapeQ, (iX - mLocation) / mScale) / mScale;
}

double zan_CBetaDistribution::Cumulative(double iX) const {
    if (iX <= GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    return zan_Incbet(mShapeP, mShapeQ, (iX - mLocation) / mScale);
}

double zan_CBetaDistribution::Quantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return zan_Incbi(mShapeP, mShapeQ, iP) * mScale + mLocation;
}

double zan_CBetaDistribution::Random() const {
    const double x = zan_CGammaDistribution::StandardRandom(mShapeP);
    const double y = zan_CGammaDistribution::StandardRandom(mShapeQ);
    // Written as a negation so that a NaN sum also takes the inversion path.
    if (!(x + y > 0.0)) {
        // Both deviates underflowed (tiny shapes): draw by inversion instead.
        return zan_CContinuousDistribution::Random();
    }
    return x / (x + y) * mScale + mLocation;
}
