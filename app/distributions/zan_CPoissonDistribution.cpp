// zan_CPoissonDistribution.cpp - the Poisson distribution on a lattice.
#include "zan_CPoissonDistribution.h"

#include "zan_CRandomGenerator.h"
#include "zan_USpecialFunctions.h"

#include <algorithm>
#include <cmath>

// Works on the count index k with mean mLambda, then maps it onto the lattice through ValueAt and
// IndexOf. Quantile brackets the index and searches zan_Pdtr, while Random walks along the
// probabilities from a start cached by PrivWalkStart.
bool zan_CPoissonDistribution::HasSingleMode() const {
    return mLambda > 1.0 && mLambda != std::floor(mLambda);
}

double zan_CPoissonDistribution::CumulativeAtMin() const {
    return std::exp(-mLambda);
}

double zan_CPoissonDistribution::GetMaximum() const {
    return HUGE_VAL;
}

double zan_CPoissonDistribution::GetMode() const {
    // A whole lambda has two equally likely modes, lambda - 1 and lambda, so their midpoint is
    // returned: lambda 4 gives index 3.5, lambda 4.3 gives index 4.
    return mLambda == std::floor(mLambda) ? ValueAt(mLambda - 0.5) : ValueAt(std::floor(mLambda));
}

double zan_CPoissonDistribution::GetStandardDeviation() const {
    return std::sqrt(mLambda) * mScale;
}

double zan_CPoissonDistribution::Density(double iX) const {
    if (!IsPossibleValue(iX)) {
        return 0.0;
    }
    return zan_PoissonDensity(IndexOf(iX), mLambda);
}

double zan_CPoissonDistribution::Cumulative(double iX) const {
    if (iX < GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    return zan_Pdtr(IndexOf(iX), mLambda);
}

double zan_CPoissonDistribution::Quantile(double iP) const {
    const double f0 = CumulativeAtMin();
    if (iP <= f0) {
        return iP == f0 ? ValueAt(0.5) : GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    const double f1 = 1.0;
    // Index 0 was settled above, so the search never begins below 1.
    const double lo = std::max(1.0, std::floor(mLambda + zan_Ndtri(iP) * std::sqrt(mLambda) - 1.0));
    const double hi = std::max(lo, std::ceil(zan_IgamInverse(mLambda + 1.0, iP)));
    // Interpolates linearly between the guesses: iP near f0 starts at lo, iP near 1 at hi.
    const double start = std::round((iP - f0) * hi / (f1 - f0) + (f1 - iP) * lo / (f1 - f0));
    // Far above any count whose cumulative probability still differs from 1.
    const double last = std::max(hi, mLambda + 40.0 * std::sqrt(mLambda) + 1000.0);
    const double k = PrivSearchIndex(iP, 1.0, last, start, [this](double j) { return zan_Pdtr(j, mLambda); });
    return PrivMidpointValue(k, iP, zan_Pdtr(k, mLambda));
}

const zan_CPoissonDistribution::SWalkStart& zan_CPoissonDistribution::PrivWalkStart() const {
    // A negative index marks the cache as unfilled. It holds an index, not a lattice value, so
    // Shift and Rescale leave it valid; code that changes mLambda would have to reset it.
    if (mWalkStart.mIndex < 0.0) {
        if (mLambda <= 30.0) {
            const double first = std::exp(-mLambda);
            mWalkStart = {0.0, first, first};
        } else {
            const double mode = std::floor(mLambda);
            mWalkStart = {mode, zan_PoissonDensity(mode, mLambda), zan_Pdtr(mode, mLambda)};
        }
    }
    return mWalkStart;
}

double zan_CPoissonDistribution::Random() const {
    // Written as a negation so that a NaN lambda also takes the base class draw.
    if (!(mLambda <= 1e6)) {
        return zan_CLatticeDistribution::Random();
    }
    const SWalkStart& start = PrivWalkStart();
    const double u = zan_GetRandomGenerator().NextUniformDouble();
    const double lambda = mLambda;
    // Successive probabilities satisfy P(k + 1) = P(k) * lambda / (k + 1), so no step needs a new
    // exponential. With lambda 4, P(2) is twice P(1).
    return ValueAt(PrivWalkFromMode(u, start.mIndex, 0.0, HUGE_VAL, start.mProbability, start.mCumulative,
                                    [lambda](double k) { return lambda / (k + 1.0); }));
}
