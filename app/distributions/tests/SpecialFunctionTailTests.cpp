// The upper tails of the gamma and F distributions and the binomial quantile in p, against mpmath.
#include "app/distributions/zan_USpecialFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Compares upper-tail and inverse functions with tabulated reference values, one struct per table
// layout. The tests loop over the tables, pass the arguments to the library function and compare
// the result through ExpectRelative, then pin the exact answers at the ends of the range and
// outside the domain.
struct STailCase {
    double mA;
    double mX;
    double mQ;
};
struct SFCase {
    double mNumeratorDF;
    double mDenominatorDF;
    double mF;
    double mUpper;
};
struct SBinomialCase {
    int mK;
    int mTrials;
    double mY;
    double mP;
};

#include "reference/TailReference.inc"

// The tolerance scales with the expected value: a tail of 1e-30 may be off by only 1e-39, whereas
// a fixed tolerance would accept 0 for it. An expected 0 demands an exact 0.
void ExpectRelative(double iActual, double iExpected) {
    EXPECT_NEAR(iActual, iExpected, 1e-9 * std::fabs(iExpected));
}

} // namespace

TEST(SpecialFunctionTails, UpperTailsKeepTheirDigitsFarOut) {
    for (const STailCase& c : kGammaUpperCases) {
        SCOPED_TRACE(testing::Message() << "Q(" << c.mA << ", " << c.mX << ")");
        ExpectRelative(zan_Igamc(c.mA, c.mX), c.mQ);
    }
    for (const SFCase& c : kFUpperCases) {
        SCOPED_TRACE(testing::Message()
                     << "F(" << c.mNumeratorDF << ", " << c.mDenominatorDF << ") > " << c.mF);
        ExpectRelative(zan_Fdtrc(c.mNumeratorDF, c.mDenominatorDF, c.mF), c.mUpper);
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(zan_Igamc(2, 0), 1.0);
    EXPECT_EQ(zan_Igamc(2, inf), 0.0);
    EXPECT_EQ(zan_Fdtrc(2, 6, 0), 1.0);
    EXPECT_EQ(zan_Fdtrc(2, 6, inf), 0.0);
    EXPECT_EQ(zan_Igamc(0, 1), 0.0) << "outside the domain";
    EXPECT_EQ(zan_Fdtrc(-1, 6, 1), 0.0);
}

TEST(SpecialFunctionTails, BinomialQuantileInPInvertsTheDistributionFunction) {
    for (const SBinomialCase& c : kBinomialQuantileCases) {
        SCOPED_TRACE(testing::Message() << c.mK << " of " << c.mTrials << " at " << c.mY);
        const double p = zan_Bdtri(c.mK, c.mTrials, c.mY);
        ExpectRelative(p, c.mP);
        // Feeds the computed p back through the distribution function, a check that does not
        // depend on the tabulated p.
        EXPECT_NEAR(zan_Bdtr(c.mK, c.mTrials, p), c.mY, 1e-12);
    }
    EXPECT_EQ(zan_Bdtri(20, 20, 0.5), 0.0) << "k = n has no quantile";
    EXPECT_EQ(zan_Bdtri(-1, 20, 0.5), 0.0);
    EXPECT_EQ(zan_Bdtri(3, 20, 1.5), 0.0);
}
