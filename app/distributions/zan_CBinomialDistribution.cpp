// zan_CBinomialDistribution.cpp - the binomial distribution on a lattice.
#include "zan_CBinomialDistribution.h"

#include "zan_CRandomGenerator.h"
#include "zan_USpecialFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Works on the index k from 0 to n and turns it into a lattice value only at the end, so the
// probabilities depend on n and p alone. Validity is settled at construction, and most queries
// answer NaN without it. Quantile searches the cumulative probabilities, while Random walks from a
// cached starting index using a single uniform number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A NaN probability fails both comparisons and so counts as invalid.
bool PrivValidTrials(int32_t iTrials, double iProbability) {
    return iTrials >= 1 && iProbability >= 0.0 && iProbability <= 1.0;
}

} // namespace

zan_CBinomialDistribution::zan_CBinomialDistribution(double iMin, double iMax, int32_t iTrials,
                                                     double iProbability)
    : zan_CLatticeDistribution(iMin, 1.0), mTrials(iTrials), mProbability(iProbability),
      mValid(iMin < iMax && PrivValidTrials(iTrials, iProbability)) {
    // The step is set only once the trials are known to be at least 1, which keeps the division
    // away from zero. A range of 0 to 10 with 20 trials gets a step of 0.5.
    if (mValid) {
        Rescale((iMax - iMin) / iTrials, iMin);
    }
}

zan_CBinomialDistribution::zan_CBinomialDistribution(int32_t iTrials, double iProbability)
    : zan_CLatticeDistribution(0.0, 1.0), mTrials(iTrials), mProbability(iProbability),
      mValid(PrivValidTrials(iTrials, iProbability)) {}

bool zan_CBinomialDistribution::HasSingleMode() const {
    if (!mValid) {
        return false;
    }
    if (mProbability == 0.0 || mProbability == 1.0) {
        return true;
    }
    const double y = (mTrials + 1.0) * mProbability;
    // A whole (n + 1) p means two neighbouring values share the highest probability: n = 19 and p
    // = 0.5 give 10, and 9 and 10 are equally likely.
    return y != std::floor(y);
}

double zan_CBinomialDistribution::CumulativeAtMin() const {
    return mValid ? std::pow(1.0 - mProbability, mTrials) : kNaN;
}

double zan_CBinomialDistribution::CumulativeBelowMax() const {
    return mValid ? 1.0 - std::pow(mProbability, mTrials) : kNaN;
}

double zan_CBinomialDistribution::GetMaximum() const {
    return mValid ? ValueAt(mTrials) : kNaN;
}

double zan_CBinomialDistribution::GetMean() const {
    return mValid ? mTrials * mScale * mProbability + mLocation : kNaN;
}

double zan_CBinomialDistribution::GetMode() const {
    if (!mValid) {
        return kNaN;
    }
    // With p = 0 or 1 every trial ends alike: the one mode is the end value.
    if (mProbability == 0.0) {
        return ValueAt(0.0);
    }
    if (mProbability == 1.0) {
        return ValueAt(mTrials);
    }
    const double y = (mTrials + 1.0) * mProbability;
    // With two modes the answer lies halfway between them, index 9.5 for n = 19 and p = 0.5.
    return y == std::floor(y) ? ValueAt(y - 0.5) : ValueAt(std::floor(y));
}

double zan_CBinomialDistribution::GetStandardDeviation() const {
    return mValid ? std::sqrt(mTrials * mProbability * (1.0 - mProbability)) * mScale : kNaN;
}

double zan_CBinomialDistribution::Density(double iX) const {
    if (!mValid) {
        return kNaN;
    }
    if (!IsPossibleValue(iX)) {
        return 0.0;
    }
    return zan_BinomialDensity(IndexOf(iX), mTrials, mProbability);
}

double zan_CBinomialDistribution::PrivCumulativeAtIndex(double iK) const {
    return zan_Bdtr(iK, mTrials, mProbability);
}

double zan_CBinomialDistribution::Cumulative(double iX) const {
    if (iX < GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    return PrivCumulativeAtIndex(IndexOf(iX));
}

double zan_CBinomialDistribution::Quantile(double iP) const {
    if (!mValid) {
        return kNaN;
    }
    const double f0 = CumulativeAtMin();
    if (iP <= f0) {
        // When iP equals the probability of the lowest value exactly, any point up to the next
        // value fits, so the midpoint is returned; the upper end is treated likewise.
        return iP == f0 ? ValueAt(0.5) : GetMinimum();
    }
    const double f1 = CumulativeBelowMax();
    if (iP >= f1) {
        return iP == f1 ? ValueAt(mTrials - 0.5) : GetMaximum();
    }
    // With one trial both limits equal 1 - p and the branches above have already returned, so the
    // search never sees lo above hi.
    const double lo = 1.0;
    const double hi = mTrials - 1.0;
    // The first guess interpolates linearly between the end indices: n = 20, p = 0.5 and iP = 0.5
    // start at 10.
    const double start = std::round((f1 - iP) * lo / (f1 - f0) + (iP - f0) * hi / (f1 - f0));
    const double k =
        PrivSearchIndex(iP, lo, hi, start, [this](double j) { return PrivCumulativeAtIndex(j); });
    return PrivMidpointValue(k, iP, PrivCumulativeAtIndex(k));
}

double zan_CBinomialDistribution::RawQuantile(double iP) const {
    return Quantile(iP);
}

const zan_CBinomialDistribution::SWalkStart& zan_CBinomialDistribution::PrivWalkStart() const {
    // A negative index marks the start as not yet computed. It rests on n and p only, so rescaling
    // the lattice does not make it stale.
    if (mWalkStart.mIndex < 0.0) {
        const double n = mTrials;
        const double first = std::pow(1.0 - mProbability, n);
        // Index 0 serves for small means, where its probability is also its cumulative
        // probability: n = 20 and p = 0.3 have mean 6 and start with 0.7^20, about 0.0008. The
        // second condition rejects a start so small that the walk would lose precision or
        // underflow.
        if (n * mProbability <= 30.0 && first > 1e-200) {
            mWalkStart = {0.0, first, first};
        } else {
            // For n = 2000 and p = 0.4 this is floor(800.4) = 800; the minimum guards against
            // rounding up to n + 1 when p is close to 1.
            const double mode = std::min(n, std::floor((n + 1.0) * mProbability));
            mWalkStart = {mode, zan_BinomialDensity(mode, n, mProbability), zan_Bdtr(mode, n, mProbability)};
        }
    }
    return mWalkStart;
}

double zan_CBinomialDistribution::Random() const {
    if (!mValid) {
        return kNaN;
    }
    // Answered first because p = 1 would make the odds below divide by zero.
    if (mProbability == 0.0 || mProbability == 1.0) {
        return ValueAt(mProbability == 0.0 ? 0.0 : mTrials);
    }
    const double n = mTrials;
    // The limit is on the variance, so a standard deviation above 1000 goes to the base class draw
    // instead of a long walk.
    if (n * mProbability * (1.0 - mProbability) > 1e6) {
        return zan_CLatticeDistribution::Random();
    }
    const SWalkStart& start = PrivWalkStart();
    const double odds = mProbability / (1.0 - mProbability);
    const double u = zan_GetRandomGenerator().NextUniformDouble();
    // The lambda gives the ratio of the probability at k + 1 to that at k, sparing a density call
    // per step. For n = 20 and p = 0.3 the ratio at 0 is 20 * 0.4286 = 8.57, and at k = n it is 0.
    return ValueAt(PrivWalkFromMode(u, start.mIndex, 0.0, n, start.mProbability, start.mCumulative,
                                    [n, odds](double k) { return (n - k) / (k + 1.0) * odds; }));
}
