// RandomDrawTests.cpp - a million draws of each family agree with the family: mean, variance and a
// chi-square goodness of fit, each at the 0.001 level, from a fixed seed.
#include "app/distributions/zan_CBetaDistribution.h"
#include "app/distributions/zan_CBinomialDistribution.h"
#include "app/distributions/zan_CCauchyDistribution.h"
#include "app/distributions/zan_CExponentialDistribution.h"
#include "app/distributions/zan_CFDistribution.h"
#include "app/distributions/zan_CGammaDistribution.h"
#include "app/distributions/zan_CGeometricDistribution.h"
#include "app/distributions/zan_CHyperGeomDistribution.h"
#include "app/distributions/zan_CNormalDistribution.h"
#include "app/distributions/zan_CPoissonDistribution.h"
#include "app/distributions/zan_CRandomGenerator.h"
#include "app/distributions/zan_CTDistribution.h"
#include "app/distributions/zan_CUniformDistribution.h"
#include "app/distributions/zan_CUniformLatticeDistribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Draws samples from a distribution object through its own Random and judges them against the same
// object's moments, quantiles and cumulative probabilities, so a failure means the two sides
// disagree, not which one is wrong. A table entry makes the distribution; CheckDraws seeds the
// shared generator, collects the draws, tests range and moments, and builds bins that
// ExpectGoodnessOfFit scores. The generator is global state, so seeding has to come right before
// drawing. The last test checks instead that one seed gives identical draws twice.
constexpr int kDraws = 1000000;
constexpr int kPathDraws = 250000; // for a second parameter set that takes another path of a family's draw
constexpr double kNormal999 = 3.2905267314919255;     // two-sided 0.001 point of the standard normal
constexpr double kNormalUpper999 = 3.090232306167813; // one-sided 0.001 point

using Distribution = std::unique_ptr<zan_CNumericDistribution>;

// Takes the arguments by value with their deduced types, so 20 stays an int and 0.3 a double when
// the constructor is chosen; the result converts to a pointer to the base class.
template <typename T, typename... A> Distribution Own(A... iArgs) {
    return std::make_unique<T>(iArgs...);
}

/// The chi-square 0.999 point for df degrees of freedom (Wilson and Hilferty; a little above the exact
/// point for small df).
double ChiSquareCritical(int iDF) {
    // For 99 degrees of freedom t is 1 - 0.00224 + 3.0902 * 0.04738 = 1.1442, and 99 t^3 is about
    // 148.3. The count must be at least 1, because 0 leads to infinities and a NaN limit that no
    // statistic can be below.
    const double df = iDF;
    const double t = 1.0 - 2.0 / (9.0 * df) + kNormalUpper999 * std::sqrt(2.0 / (9.0 * df));
    return df * t * t * t;
}

/// Chi-square statistic of the draws against the family over bins [edge i - 1, edge i) with the family's
/// own probabilities; the outer bins are open.
void ExpectGoodnessOfFit(const std::vector<double>& iDraws, const std::vector<double>& iUpperEdges,
                         const std::vector<double>& iProbabilities) {
    std::vector<double> observed(iProbabilities.size(), 0.0);
    for (double x : iDraws) {
        // upper_bound finds the first edge above x, and its index is the bin: with edges 1 and 2,
        // a draw of 0.5 goes to bin 0, 1 to bin 1 and 2.5 to bin 2. There must therefore be
        // exactly one more probability than edges.
        observed[std::upper_bound(iUpperEdges.begin(), iUpperEdges.end(), x) - iUpperEdges.begin()] += 1.0;
    }
    double chiSquare = 0.0;
    for (size_t bin = 0; bin < iProbabilities.size(); ++bin) {
        const double expected = iProbabilities[bin] * static_cast<double>(iDraws.size());
        // Dividing by the expected count requires a positive probability in each bin, which the
        // callers' binning has to provide.
        chiSquare += (observed[bin] - expected) * (observed[bin] - expected) / expected;
    }
    // One degree is lost because the counts must add up to the number of draws; no parameter is
    // estimated from the sample, so no more are lost.
    const int df = static_cast<int>(iProbabilities.size()) - 1;
    EXPECT_LT(chiSquare, ChiSquareCritical(df)) << "chi-square over " << df << " degrees of freedom";
}

struct SFamily {
    const char* mName;
    // A factory rather than an object, so the table stays copyable and the distribution is built
    // only when its check runs.
    std::function<Distribution()> mMake;
    bool mHasMoments; // finite mean, variance and fourth moment
    int mDraws = kDraws;
};

// The order matters: the range check comes before the binning, since the open outer bins would
// otherwise quietly take in an impossible value.
void CheckDraws(const SFamily& iFamily, uint32_t iSeed) {
    SCOPED_TRACE(iFamily.mName);
    const Distribution d = iFamily.mMake();
    // Reseeding here makes a family's sample independent of how many numbers earlier families or
    // tests consumed.
    zan_GetRandomGenerator().Seed(iSeed, 0x5EED);
    const int count = iFamily.mDraws;
    std::vector<double> draws(static_cast<size_t>(count));
    for (double& x : draws) {
        x = d->Random();
    }
    for (double x : draws) {
        // A failed assertion leaves only this function, so the calling loop still goes on to the
        // next family.
        ASSERT_TRUE(d->IsPossibleValue(x)) << x;
    }

    if (iFamily.mHasMoments) {
        const double mean = d->GetMean();
        const double sd = d->GetStandardDeviation();
        double sum = 0.0;
        for (double x : draws) {
            // Summing deviations from the known mean keeps the running sum small and loses fewer
            // digits than summing a million raw values.
            sum += x - mean;
        }
        const double sampleMean = mean + sum / count;
        double m2 = 0.0, m4 = 0.0;
        for (double x : draws) {
            const double e = (x - sampleMean) * (x - sampleMean);
            m2 += e;
            m4 += e * e;
        }
        m2 /= count;
        m4 /= count;
        // The limit is 3.29 standard errors of the mean: for the normal with sd 2 and a million
        // draws, 3.29 * 2 / 1000, or about 0.0066.
        EXPECT_LE(std::fabs(sampleMean - mean), kNormal999 * sd / std::sqrt(count)) << "mean " << sampleMean;
        // The standard error of a sample variance is sqrt((m4 - m2^2) / n), with the fourth moment
        // taken from the draws. For the same normal m2 is near 4 and m4 near 48, giving a limit of
        // about 0.0186.
        EXPECT_LE(std::fabs(m2 - sd * sd), kNormal999 * std::sqrt((m4 - m2 * m2) / count))
            << "variance " << m2;
    }

    std::vector<double> edges;
    std::vector<double> probabilities;
    if (d->IsContinuous()) {
        // 100 bins of equal probability.
        for (int i = 1; i < 100; ++i) {
            // The 99 inner edges bound 100 bins, so a million draws put about 10000 in each.
            edges.push_back(d->Quantile(i / 100.0));
        }
        probabilities.assign(100, 0.01);
    } else {
        // One bin per possible value, the tails gathered until each bin expects at least 20 draws.
        const double minExpected = 20.0 / count;
        double below = 0.0; // F just below the current bin
        double x = d->GetMinimum();
        while (true) {
            double cumulative = d->Cumulative(x);
            // Adds neighbouring values until the bin is heavy enough; the test against 1 stops the
            // walk at the top of the distribution.
            while (cumulative - below < minExpected && cumulative < 1.0) {
                x = d->ValueAbove(x);
                cumulative = d->Cumulative(x);
            }
            // When too little probability remains above for another bin, this bin takes the whole
            // rest. No edge is added for it, which leaves one more probability than edges: the
            // lattice 1..6 gives edges 2 to 6 and six bins of 1/6.
            if (1.0 - cumulative < minExpected) {
                probabilities.push_back(1.0 - below);
                break;
            }
            probabilities.push_back(cumulative - below);
            below = cumulative;
            x = d->ValueAbove(x);
            edges.push_back(x); // draws below x fall in this bin
        }
    }
    ExpectGoodnessOfFit(draws, edges, probabilities);
}

TEST(RandomDraws, ContinuousFamiliesAgreeWithTheirDistributions) {
    const SFamily families[] = {
        {"normal", [] { return Own<zan_CNormalDistribution>(3.0, 2.0); }, true},
        {"uniform", [] { return Own<zan_CUniformDistribution>(-1.0, 4.0); }, true},
        {"cauchy", [] { return Own<zan_CCauchyDistribution>(1.0, 2.0); }, false},
        {"exponential", [] { return Own<zan_CExponentialDistribution>(2.0, 1.0); }, true},
        {"gamma", [] { return Own<zan_CGammaDistribution>(2.5, 1.5, 0.5); }, true},
        {"gamma shape 0.4", [] { return Own<zan_CGammaDistribution>(0.4, 1.0, 0.0); }, true, kPathDraws},
        {"t 10", [] { return Own<zan_CTDistribution>(10.0, 1.0, 2.0); }, true},
        {"beta", [] { return Own<zan_CBetaDistribution>(2.0, 3.0, 0.0, 1.0); }, true},
        {"F", [] { return Own<zan_CFDistribution>(5.0, 12.0, 1.0, 0.0); }, true},
        {"F 2.5, 0.5 on 1 + 2x", [] { return Own<zan_CFDistribution>(2.5, 0.5, 2.0, 1.0); }, false,
         kPathDraws},
    };
    // Seeds follow table order, so inserting an entry in the middle gives every later family a
    // different sample; appending leaves the existing ones alone.
    uint32_t seed = 1;
    for (const SFamily& family : families) {
        CheckDraws(family, seed++);
    }
}

TEST(RandomDraws, LatticeFamiliesAgreeWithTheirDistributions) {
    const SFamily families[] = {
        {"binomial 20, 0.3", [] { return Own<zan_CBinomialDistribution>(20, 0.3); }, true},
        {"binomial 2000, 0.4", [] { return Own<zan_CBinomialDistribution>(2000, 0.4); }, true, kPathDraws},
        {"geometric", [] { return Own<zan_CGeometricDistribution>(0.3, 1.0, 0.0); }, true},
        {"Poisson 3.5", [] { return Own<zan_CPoissonDistribution>(3.5, 1.0, 0.0); }, true},
        {"Poisson 200", [] { return Own<zan_CPoissonDistribution>(200.0, 0.5, 2.0); }, true, kPathDraws},
        {"uniform lattice 1..6", [] { return Own<zan_CUniformLatticeDistribution>(1.0, 6.0, 6); }, true},
        {"hypergeometric 50", [] { return Own<zan_CHyperGeomDistribution>(50, 20, 10); }, false},
        {"hypergeometric 100000", [] { return Own<zan_CHyperGeomDistribution>(100000, 30000, 5000); }, false,
         kPathDraws},
    };
    uint32_t seed = 101;
    for (const SFamily& family : families) {
        CheckDraws(family, seed++);
    }
}

TEST(RandomDraws, SeededRunsRepeat) {
    const zan_CGammaDistribution gamma(2.0, 1.0, 0.0);
    const zan_CBinomialDistribution binomial(20, 0.3);
    zan_GetRandomGenerator().Seed(77, 88);
    std::vector<double> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(gamma.Random());
        first.push_back(binomial.Random());
    }
    zan_GetRandomGenerator().Seed(77, 88);
    for (int i = 0; i < 100; ++i) {
        // Equality is exact, and the two families alternate in the same order as in the first run,
        // because both take their numbers from one stream.
        EXPECT_EQ(gamma.Random(), first[2 * i]);
        EXPECT_EQ(binomial.Random(), first[2 * i + 1]);
    }
}

} // namespace
