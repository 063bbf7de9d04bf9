// zan_CGeometricDistribution.cpp - the geometric distribution on a lattice.
#include "zan_CGeometricDistribution.h"

#include "zan_CRandomGenerator.h"

#include <cmath>
#include <limits>

// Evaluates the geometric distribution through the lattice index k of a value. Cumulative floors x
// to its index, and RawQuantile solves the same formula for a generally fractional index. Quantile
// and Random then snap that result with the inherited lattice operations, Quantile allowing
// midpoints and Random only possible values.
double zan_CGeometricDistribution::GetMaximum() const {
    return HUGE_VAL;
}

double zan_CGeometricDistribution::GetMean() const {
    // With p = 0.25, scale 1 and minimum 0 the mean is 0.75 / 0.25 = 3 failures.
    return (1.0 - mProbability) * mScale / mProbability + mLocation;
}

double zan_CGeometricDistribution::GetMode() const {
    return std::numeric_limits<double>::quiet_NaN();
}

double zan_CGeometricDistribution::GetStandardDeviation() const {
    return std::sqrt(1.0 - mProbability) * mScale / mProbability;
}

double zan_CGeometricDistribution::Density(double iX) const {
    if (!IsPossibleValue(iX)) {
        return 0.0;
    }
    return std::pow(1.0 - mProbability, IndexOf(iX)) * mProbability;
}

double zan_CGeometricDistribution::Cumulative(double iX) const {
    if (iX < GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    // 1 - (1 - p)^(k + 1), kept precise for small probabilities.
    return -std::expm1((IndexOf(iX) + 1.0) * std::log1p(-mProbability));
}

// Up to p = mProbability the answer is known without logarithms: the minimum, or half a step above
// it on equality, the midpoint of the first two values.
double zan_CGeometricDistribution::RawQuantile(double iP) const {
    if (iP <= mProbability) {
        return iP == mProbability ? ValueAt(0.5) : GetMinimum();
    }
    if (iP >= 1.0) {
        return HUGE_VAL;
    }
    // Inverts 1 - (1 - p)^(k + 1): with mProbability 0.5, iP = 0.8 gives k of about 1.32.
    return (std::log1p(-iP) / std::log1p(-mProbability) - 1.0) * mScale + mLocation;
}

double zan_CGeometricDistribution::Quantile(double iP) const {
    if (iP <= mProbability) {
        return iP == mProbability ? ValueAt(0.5) : GetMinimum();
    }
    if (iP >= 1.0) {
        return HUGE_VAL;
    }
    const double r = RawQuantile(iP);
    const double a = CeilingValue(r);
    const double b = ValueAbove(r);
    // The two differ only when r lies on a lattice point: with mProbability 0.5, iP = 0.75 gives r
    // = 1, neighbours 1 and 2, and the result 1.5; iP = 0.8 gives 2 for both.
    return a < b ? (a + b) / 2.0 : a;
}

double zan_CGeometricDistribution::Random() const {
    // Uses the raw quantile because Quantile may return a midpoint, which is not a possible value.
    return CeilingValue(RawQuantile(zan_GetRandomGenerator().NextUniformDouble()));
}
