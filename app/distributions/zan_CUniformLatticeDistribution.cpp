// zan_CUniformLatticeDistribution.cpp - the uniform distribution on n evenly spaced values.
#include "zan_CUniformLatticeDistribution.h"

#include "zan_CRandomGenerator.h"

#include <cmath>

// Spreads mCount equally likely values from iMin to iMax, both included, and works by index from 0
// to mCount - 1. The base starts with spacing 1, which Rescale then sets.
zan_CUniformLatticeDistribution::zan_CUniformLatticeDistribution(double iMin, double iMax, int32_t iCount)
    : zan_CLatticeDistribution(iMin, 1.0), mCount(iCount) {
    // Keeping iMin fixed changes only the spacing: 5 values from 0 to 10 lie 2.5 apart.
    Rescale((iMax - iMin) / (iCount - 1.0), iMin);
}

double zan_CUniformLatticeDistribution::GetStandardDeviation() const {
    const double n = mCount;
    return std::sqrt((n * n - 1.0) / 12.0) * mScale;
}

double zan_CUniformLatticeDistribution::Density(double iX) const {
    return IsPossibleValue(iX) ? 1.0 / mCount : 0.0;
}

double zan_CUniformLatticeDistribution::Cumulative(double iX) const {
    if (iX < GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    return (IndexOf(iX) + 1.0) / mCount;
}

double zan_CUniformLatticeDistribution::Quantile(double iP) const {
    if (iP < 1.0 / mCount) {
        return GetMinimum();
    }
    if (iP > 1.0 - 1.0 / mCount) {
        return GetMaximum();
    }
    const double y = mCount * iP;
    const double k = std::trunc(y);
    // A whole y falls on a step of the cumulative probability, so the two neighbors are averaged.
    // With 4 values, iP 0.5 averages indexes 1 and 2, while 0.6 gives index 2.
    return y == k ? (ValueAt(k - 1.0) + ValueAt(k)) / 2.0 : ValueAt(k);
}

double zan_CUniformLatticeDistribution::Random() const {
    const double k = std::floor(zan_GetRandomGenerator().NextUniformDouble() * mCount);
    return ValueAt(k < mCount ? k : mCount - 1.0);
}
