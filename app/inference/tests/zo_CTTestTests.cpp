// The t tests' shared p-value and shaded region, checked against Student t values from scipy.
#include "InferenceTestSupport.h"

#include "app/inference/zo_CTestMean.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace inference_test;

namespace {

// One reference row. In kTailCases mLowerTail is P(T < t); the far-tail table below stores the
// upper tail P(T > t) in the same field.
struct STailCase {
    double mDF;
    double mT;
    double mLowerTail;
};

#include "reference/TTailReference.inc"

void ExpectClose(double iActual, double iExpected, const char* iWhat)
{
    // The tolerance is relative, with a floor for tiny values: 0.05 may be off by 5e-11, and
    // anything under 1e-6 by 1e-15. Relative accuracy in far tails therefore needs its own test.
    EXPECT_NEAR(iActual, iExpected, 1e-9 * std::max(std::fabs(iExpected), 1e-6)) << iWhat;
}

bool IsDomainError(const zo_COperand& iOperand)
{
    const double x = iOperand.GetValue().GetDouble();
    // NaN never equals NaN, so the error codes carried by the two values are compared instead.
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

class TTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureRegistered(); }
    // All three inputs are set before ComputePValue, which works from the operands. Choice 0 is
    // less than, 1 not equal to, 2 greater than.
    void Run(double iDF, double iT, int32_t iChoice)
    {
        mKind.GetDF()->SetDoubleValue(iDF);
        mKind.GetTValue()->SetDoubleValue(iT);
        mKind.GetChoice()->SetIntegerValue(iChoice);
        mKind.ComputePValue();
    }
    [[nodiscard]] double P() const { return mKind.GetPValue()->GetValue().GetDouble(); }
    [[nodiscard]] double Lower() const { return mKind.GetLower()->GetValue().GetDouble(); }
    [[nodiscard]] double Upper() const { return mKind.GetUpper()->GetValue().GetDouble(); }
    [[nodiscard]] bool ShadeLower() const { return mKind.GetShadeLower()->GetValue().GetBoolean(); }
    [[nodiscard]] bool ShadeUpper() const { return mKind.GetShadeUpper()->GetValue().GetBoolean(); }

    // Each test gets a fresh kind, but within a test the results of one Run stay until the next.
    zo_CTestMean mKind{kDocument};
};

} // namespace

TEST_F(TTest, EveryAlternativesPValueAndRegionAgreeWithTheReference)
{
    for (const STailCase& c : kTailCases) {
        SCOPED_TRACE(testing::Message() << "df " << c.mDF << " t " << c.mT);
        ExpectClose(zo_CTTest::LowerTail(c.mDF, c.mT), c.mLowerTail, "lower tail");

        Run(c.mDF, c.mT, 0);
        ExpectClose(P(), c.mLowerTail, "less than");
        EXPECT_EQ(Lower(), c.mT);
        // A one-sided region has a single bound; the unused one is NaN and its shading is off.
        EXPECT_TRUE(std::isnan(Upper()));
        EXPECT_TRUE(ShadeLower());
        EXPECT_FALSE(ShadeUpper());

        Run(c.mDF, c.mT, 1);
        // Twice the smaller tail: a lower tail of 0.975 leaves 0.025 above, giving 0.05. The
        // bounds are symmetric around 0 whatever the sign of t.
        ExpectClose(P(), 2 * std::min(c.mLowerTail, 1 - c.mLowerTail), "not equal to");
        EXPECT_EQ(Lower(), -std::fabs(c.mT));
        EXPECT_EQ(Upper(), std::fabs(c.mT));
        EXPECT_TRUE(ShadeLower());
        EXPECT_TRUE(ShadeUpper());

        Run(c.mDF, c.mT, 2);
        ExpectClose(P(), 1 - c.mLowerTail, "greater than");
        EXPECT_TRUE(std::isnan(Lower()));
        EXPECT_EQ(Upper(), c.mT);
        EXPECT_FALSE(ShadeLower());
        EXPECT_TRUE(ShadeUpper());
    }
}

TEST_F(TTest, FarTailsKeepTheirDigitsDownToTheSmallestDoubles) {
    // P(T > t), computed once with mpmath at 60 digits as betainc(df/2, 1/2, 0, df/(df+t^2),
    // regularized=True)/2.
    const STailCase kFarTails[] = {
        {270, 34.1, 3.7882850982475886e-100},
        {270, 120, 1.4284752863204993e-236},
        {270, 200, 8.8687878621994596e-296},
        {30, 1e9, 1.0364534652562062e-249},
        {2, 1e150, 5.0e-301},
        {1, 3e140, 1.0610329539459689e-141},
        {45.5, 80, 6.7633677356328892e-51},
    };
    // Ratios are checked because any absolute tolerance would accept 0 for a value like 1e-100.
    // Taking 1 minus the lower tail would give just that 0, so the small tail must be computed
    // directly. By symmetry, t with choice 2 and -t with choice 0 share one expected value.
    for (const STailCase& c : kFarTails) {
        SCOPED_TRACE(testing::Message() << "df " << c.mDF << " t " << c.mT);
        const double tail = c.mLowerTail;
        Run(c.mDF, c.mT, 2);
        EXPECT_NEAR(P() / tail, 1.0, 1e-12) << "greater than";
        Run(c.mDF, -c.mT, 0);
        EXPECT_NEAR(P() / tail, 1.0, 1e-12) << "less than";
        Run(c.mDF, c.mT, 1);
        EXPECT_NEAR(P() / (2 * tail), 1.0, 1e-12) << "not equal to";
        Run(c.mDF, -c.mT, 1);
        EXPECT_NEAR(P() / (2 * tail), 1.0, 1e-12) << "not equal to, negative t";
        Run(c.mDF, -c.mT, 2);
        // The exact value is 1 minus at most about 7e-51, far finer than a double can tell from 1,
        // so equality is exact.
        EXPECT_EQ(P(), 1.0);
    }
}

TEST_F(TTest, ChangingTheAlternativeLeavesTheStatisticAndDF)
{
    // At t = 0 the density is split in half, so one side gives 0.5 and both give 1.
    Run(10, 0, 0);
    EXPECT_EQ(P(), 0.5);
    Run(10, 0, 1);
    EXPECT_EQ(P(), 1.0);
    Run(10, -2.228, 1);
    const double negative = P();
    Run(10, 2.228, 1);
    EXPECT_NEAR(P(), negative, 1e-15) << "the sign of t does not matter to the two-sided p";
    EXPECT_NEAR(P(), 0.05, 1e-4);
    Run(10, 2.228, 2);
    // Computing the p-value reads df and t but must not write them back.
    EXPECT_EQ(mKind.GetDF()->GetValue().GetDouble(), 10.0);
    EXPECT_EQ(mKind.GetTValue()->GetValue().GetDouble(), 2.228);
}

TEST_F(TTest, AWholeDFBelowOneHasALowerTailOf0AndAnUpperTailOf1WhateverT) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double df : {0.0, -1.0}) {
        // Even a missing t does not matter here, so the df has to be decided on before t is looked
        // at. The two-sided result follows from the tails: twice the smaller of 0 and 1 is 0.
        for (double t : {1.5, -1.5, 0.0, inf, zo_CAttributeValue::kMissingDouble}) {
            SCOPED_TRACE(testing::Message() << "df " << df << " t " << t);
            Run(df, t, 0);
            EXPECT_EQ(P(), 0.0) << "less than";
            Run(df, t, 1);
            EXPECT_EQ(P(), 0.0) << "not equal to";
            Run(df, t, 2);
            EXPECT_EQ(P(), 1.0) << "greater than";
        }
    }
    Run(0, 1.5, 1);
    EXPECT_EQ(Upper(), 1.5) << "the region still follows t";
}

TEST_F(TTest, AFractionalDFBelowOneOrAnUnknownAlternativeIsADomainError) {
    const double inf = std::numeric_limits<double>::infinity();
    // Unlike the whole values 0 and -1 above, these give an error for all three alternatives;
    // minus infinity counts with the fractional ones.
    for (double df : {0.5, -0.5, -inf}) {
        for (int32_t choice : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "df " << df << " choice " << choice);
            Run(df, 1.5, choice);
            EXPECT_TRUE(IsDomainError(*mKind.GetPValue()));
        }
    }
    // Only 0, 1 and 2 name an alternative; the neighbours on both sides are tried with a valid df
    // and t.
    for (int32_t choice : {-1, 3, 99}) {
        Run(10, 1.5, choice);
        EXPECT_TRUE(IsDomainError(*mKind.GetPValue())) << choice;
    }
}

TEST_F(TTest, ErrorValuesPassAndInfiniteStatisticsGiveTheLimits)
{
    Run(zo_DomainErrorValue(), 1.0, 1);
    EXPECT_TRUE(IsDomainError(*mKind.GetPValue())) << "a df that is an error value passes on";
    Run(5, zo_CAttributeValue::kMissingDouble, 2);
    EXPECT_TRUE(std::isnan(P()));
    const double inf = std::numeric_limits<double>::infinity();
    // A whole and a fractional df are both tried, since infinite t must give exact limits for
    // either.
    for (double df : {4.0, 4.5}) {
        Run(df, inf, 1);
        EXPECT_EQ(P(), 0.0) << df;
        Run(df, -inf, 0);
        EXPECT_EQ(P(), 0.0) << df;
        Run(df, -inf, 2);
        EXPECT_EQ(P(), 1.0) << df;
    }
}

TEST_F(TTest, ThePlotIsTheTDensityOverMinusFourToFour)
{
    zan_CString text;
    mKind.GetDensityFormula(text);
    EXPECT_EQ(text.ToStdString(), "tDensity(x,df)");
    double lower = 0;
    double upper = 0;
    mKind.GetXAxisDefaults(lower, upper, text);
    EXPECT_EQ(lower, -4.0);
    EXPECT_EQ(upper, 4.0);
    EXPECT_EQ(text.ToStdString(), "Student's t");
    mKind.GetYAxisDefaults(lower, upper, text);
    EXPECT_EQ(lower, 0.0);
    // The t density peaks at 0 and stays below the normal curve's 0.399 there, so 0.4 holds it for
    // every df.
    EXPECT_EQ(upper, 0.4);
    EXPECT_EQ(text.ToStdString(), "Probability Density");
}
