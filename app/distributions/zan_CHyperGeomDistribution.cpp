// zan_CHyperGeomDistribution.cpp - the hypergeometric distribution.
#include "zan_CHyperGeomDistribution.h"

#include "zan_CRandomGenerator.h"
#include "zan_USpecialFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Evaluates the hypergeometric distribution on the whole numbers from 0, with the probabilities
// coming from the special functions. The constructor settles validity once, and an invalid set of
// parameters turns results into NaN before it reaches those functions. Quantile searches the
// cumulative probability outward from the mean. Random walks outward from the mode, whose
// probabilities are computed once and kept, and switches to the inherited quantile draw when the
// walk could be long.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Location 0 and scale 1 make a value equal to its own index, which is why Density can cast x
// directly once IsPossibleValue has accepted it.
zan_CHyperGeomDistribution::zan_CHyperGeomDistribution(int32_t iPopulation, int32_t iSuccesses,
                                                       int32_t iSampleSize)
    : zan_CLatticeDistribution(0.0, 1.0), mPopulation(iPopulation), mSuccesses(iSuccesses),
      mSampleSize(iSampleSize), mValid(iPopulation >= 1 && iSuccesses >= 0 && iSuccesses <= iPopulation &&
                                       iSampleSize >= 0 && iSampleSize <= iPopulation) {}

double zan_CHyperGeomDistribution::CumulativeAtMin() const {
    return mValid ? zan_HyperGeomDensity(0, mPopulation, mSuccesses, mSampleSize) : kNaN;
}

double zan_CHyperGeomDistribution::CumulativeBelowMax() const {
    return mValid ? 1.0 : kNaN;
}

double zan_CHyperGeomDistribution::GetMaximum() const {
    return mValid ? std::min(mSuccesses, mSampleSize) : kNaN;
}

double zan_CHyperGeomDistribution::GetMean() const {
    return kNaN;
}

double zan_CHyperGeomDistribution::GetMode() const {
    return kNaN;
}

double zan_CHyperGeomDistribution::GetStandardDeviation() const {
    return kNaN;
}

double zan_CHyperGeomDistribution::Density(double iX) const {
    if (!mValid) {
        return kNaN;
    }
    if (!IsPossibleValue(iX)) {
        return 0.0;
    }
    return zan_HyperGeomDensity(static_cast<int64_t>(iX), mPopulation, mSuccesses, mSampleSize);
}

double zan_CHyperGeomDistribution::Cumulative(double iX) const {
    if (!mValid) {
        return kNaN;
    }
    if (iX < GetMinimum()) {
        return 0.0;
    }
    if (iX >= GetMaximum()) {
        return 1.0;
    }
    // IndexOf floors a fractional x, so 2.7 gives the probability of at most 2 successes.
    return zan_HyperGeomCumulative(static_cast<int64_t>(IndexOf(iX)), mPopulation, mSuccesses, mSampleSize);
}

double zan_CHyperGeomDistribution::Quantile(double iP) const {
    if (!mValid) {
        return kNaN;
    }
    const double f0 = CumulativeAtMin();
    if (iP <= f0) {
        return iP == f0 ? 0.5 : 0.0;
    }
    const double max = GetMaximum();
    if (iP >= 1.0) {
        return max;
    }
    // The cast comes first so that the product is formed in double; 100000 * 50000 would overflow
    // 32 bits.
    const double mean = static_cast<double>(mSampleSize) * mSuccesses / mPopulation;
    // The search can begin at 1 because probabilities up to F(0) have already returned. The
    // rounded mean is only a starting guess: it affects the number of steps, not the result.
    return PrivSearchIndex(iP, 1.0, max, std::round(mean), [this](double k) {
        return zan_HyperGeomCumulative(static_cast<int64_t>(k), mPopulation, mSuccesses, mSampleSize);
    });
}

const zan_CHyperGeomDistribution::SWalkStart& zan_CHyperGeomDistribution::PrivWalkStart() const {
    // A negative index marks the start as not yet computed. The parameters do not change after
    // construction, so the stored result stays valid for later draws.
    if (mWalkStart.mIndex < 0.0) {
        // A large sample must contain some successes: N = 10, S = 8 and n = 5 leave only 2
        // failures, so the count is at least 3.
        const double low = std::max(0.0, static_cast<double>(mSampleSize) + mSuccesses - mPopulation);
        const double high = std::min(mSuccesses, mSampleSize);
        const double mode =
            std::clamp(std::floor((mSampleSize + 1.0) * (mSuccesses + 1.0) / (mPopulation + 2.0)), low, high);
        const auto k = static_cast<int64_t>(mode);
        mWalkStart = {mode, zan_HyperGeomDensity(k, mPopulation, mSuccesses, mSampleSize),
                      zan_HyperGeomCumulative(k, mPopulation, mSuccesses, mSampleSize)};
    }
    return mWalkStart;
}

double zan_CHyperGeomDistribution::Random() const {
    if (!mValid) {
        return kNaN;
    }
    const double population = mPopulation;
    const double successes = mSuccesses;
    const double sample = mSampleSize;
    // A large mean can put a draw many steps from the mode, so the bounded quantile search takes
    // over.
    if (sample * successes / population > 1e6) {
        return zan_CLatticeDistribution::Random();
    }
    const double low = std::max(0.0, sample + successes - population);
    const double high = std::min(successes, sample);
    const SWalkStart& start = PrivWalkStart();
    const double u = zan_GetRandomGenerator().NextUniformDouble();
    const double failures = population - successes;
    return PrivWalkFromMode(u, start.mIndex, low, high, start.mProbability, start.mCumulative, [=](double j) {
        // Ratio P(j + 1) / P(j): with N = 50, S = 10 and n = 5, j = 0 gives 50 / 36. For j at or
        // above low the denominator stays positive.
        return (successes - j) * (sample - j) / ((j + 1.0) * (failures - sample + j + 1.0));
    });
}
