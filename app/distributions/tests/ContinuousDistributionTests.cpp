// ContinuousDistributionTests.cpp - densities, cumulative probabilities, quantiles and summary values of
// the continuous families against independently computed references.
#include "app/distributions/zan_CBetaDistribution.h"
#include "app/distributions/zan_CCauchyDistribution.h"
#include "app/distributions/zan_CExponentialDistribution.h"
#include "app/distributions/zan_CFDistribution.h"
#include "app/distributions/zan_CGammaDistribution.h"
#include "app/distributions/zan_CNormalDistribution.h"
#include "app/distributions/zan_CTDistribution.h"
#include "app/distributions/zan_CUniformDistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using Distribution = std::unique_ptr<zan_CContinuousDistribution>;

// Builds a family behind the common base pointer, so that table rows of different families have
// one type and the tests call them through the base interface.
template <typename T, typename... A> Distribution Own(A... iArgs) {
    return std::make_unique<T>(iArgs...);
}

// The allowed error scales with the expected value, so small tail probabilities are held to as
// many digits as large ones: for 6.2e-16 and a tolerance of 1e-12 it is about 6.2e-28. An expected
// 0 would demand an exact match, and a NaN result fails because its comparison is false.
void ExpectRelative(double iActual, double iExpected, double iTolerance) {
    EXPECT_LE(std::fabs(iActual - iExpected), iTolerance * std::fabs(iExpected))
        << "actual " << iActual << " expected " << iExpected;
}

// One point of one distribution with its expected density and cumulative probability. The name
// also serves as a key in the quantile test, so rows that share a name must build the same
// distribution.
struct SValueCase {
    const char* mName;
    // A maker rather than an object, so each check starts from a newly built distribution.
    std::function<Distribution()> mMake;
    double mX;
    double mDensity;
    double mCumulative;
};

// References computed to 50 digits with mpmath (densities from their closed forms, cumulative
// probabilities from the regularised incomplete gamma and beta functions and erfc).
const SValueCase kValueCases[] = {
    {"Normal(100, 20)", [] { return Own<zan_CNormalDistribution>(100, 20); }, 120, 0.01209853622595716749,
     0.84134474606854294859},
    {"Normal(100, 20)", [] { return Own<zan_CNormalDistribution>(100, 20); }, 60, 0.0026995483256594025975,
     0.0227501319481792072},
    {"Normal(100, 20)", [] { return Own<zan_CNormalDistribution>(100, 20); }, 155, 0.0004546781250795526385,
     0.99702023676494544325},
    {"Normal(100, 20)", [] { return Own<zan_CNormalDistribution>(100, 20); }, 100, 0.019947114020071633897,
     0.5},
    {"Normal(0, 1)", [] { return Own<zan_CNormalDistribution>(0, 1); }, -8, 5.052271083536892288e-15,
     6.2209605742717841235e-16},
    {"Normal(0, 1)", [] { return Own<zan_CNormalDistribution>(0, 1); }, 3, 0.0044318484119380071756,
     0.99865010196836990547},
    {"Normal(0, 1)", [] { return Own<zan_CNormalDistribution>(0, 1); }, -0.25, 0.38666811680284920694,
     0.40129367431707627576},
    {"Cauchy(1, 2)", [] { return Own<zan_CCauchyDistribution>(1, 2); }, -50, 0.00024438378977642278045,
     0.012476347588305951411},
    {"Cauchy(1, 2)", [] { return Own<zan_CCauchyDistribution>(1, 2); }, 0, 0.12732395447351626862,
     0.35241638234956672582},
    {"Cauchy(1, 2)", [] { return Own<zan_CCauchyDistribution>(1, 2); }, 3, 0.079577471545947667884, 0.75},
    {"Cauchy(1, 2)", [] { return Own<zan_CCauchyDistribution>(1, 2); }, 1000, 6.3789236764102518833e-7,
     0.99936274382197891799},
    {"Exponential(2, 1)", [] { return Own<zan_CExponentialDistribution>(2, 1); }, 1.5, 0.38940039153570243412,
     0.22119921692859513175},
    {"Exponential(2, 1)", [] { return Own<zan_CExponentialDistribution>(2, 1); }, 4, 0.11156508007421491447,
     0.77686983985157017107},
    {"Exponential(2, 1)", [] { return Own<zan_CExponentialDistribution>(2, 1); }, 30,
     2.5217383128394403795e-7, 0.99999949565233743211},
    {"Gamma(2.5, 1.5, 0.5)", [] { return Own<zan_CGammaDistribution>(2.5, 1.5, 0.5); }, 0.7,
     0.021368533361480744044, 0.0017765831474449803314},
    {"Gamma(2.5, 1.5, 0.5)", [] { return Own<zan_CGammaDistribution>(2.5, 1.5, 0.5); }, 3,
     0.20380814168623310915, 0.35125764133240661528},
    {"Gamma(2.5, 1.5, 0.5)", [] { return Own<zan_CGammaDistribution>(2.5, 1.5, 0.5); }, 12,
     0.0049841532261690361749, 0.99097091716229040413},
    {"Gamma(2, 2, 0)", [] { return Own<zan_CGammaDistribution>(2, 2, 0); }, 1, 0.1516326649281583559,
     0.090204010431049864594},
    {"Gamma(2, 2, 0)", [] { return Own<zan_CGammaDistribution>(2, 2, 0); }, 9, 0.024995242211045189616,
     0.93890051903966731427},
    {"Gamma(0.25, 2, 0)", [] { return Own<zan_CGammaDistribution>(0.25, 2, 0); }, 0.1, 1.240642635627153677,
     0.51655532083046562739},
    {"Gamma(0.25, 2, 0)", [] { return Own<zan_CGammaDistribution>(0.25, 2, 0); }, 1, 0.14067411288159114065,
     0.84648640419167753679},
    {"Gamma(0.25, 2, 0)", [] { return Own<zan_CGammaDistribution>(0.25, 2, 0); }, 5, 0.0056937411336559406265,
     0.99078625152045996729},
    {"Gamma(300, 1, 0)", [] { return Own<zan_CGammaDistribution>(300, 1, 0); }, 280, 0.01227763305499302002,
     0.122607282671143136},
    {"Gamma(300, 1, 0)", [] { return Own<zan_CGammaDistribution>(300, 1, 0); }, 330, 0.005126337631652459849,
     0.95510977612998703294},
    {"t(20, 0, 1)", [] { return Own<zan_CTDistribution>(20, 0, 1); }, 1.5, 0.12862738297214604676,
     0.92538211441537373489},
    {"t(20, 0, 1)", [] { return Own<zan_CTDistribution>(20, 0, 1); }, -3, 0.0079637866461806626653,
     0.0035379493956055481777},
    {"t(2.5, 1, 2)", [] { return Own<zan_CTDistribution>(2.5, 1, 2); }, -4, 0.020199004279433192852,
     0.052284981539077693627},
    {"t(2.5, 1, 2)", [] { return Own<zan_CTDistribution>(2.5, 1, 2); }, 0.5, 0.17325360274670798409,
     0.41084030056265160282},
    {"t(2.5, 1, 2)", [] { return Own<zan_CTDistribution>(2.5, 1, 2); }, 7, 0.012520533465696549788,
     0.96371195222548407805},
    {"t(0.5, 0, 1)", [] { return Own<zan_CTDistribution>(0.5, 0, 1); }, 2, 0.051899228247372615098,
     0.77724255490843438441},
    {"t(0.5, 0, 1)", [] { return Own<zan_CTDistribution>(0.5, 0, 1); }, -10, 0.0050517952341522201761,
     0.10133867638566557212},
    {"Beta(2, 3, 0, 1)", [] { return Own<zan_CBetaDistribution>(2, 3, 0, 1); }, 0.2, 1.536, 0.1808},
    {"Beta(2, 3, 0, 1)", [] { return Own<zan_CBetaDistribution>(2, 3, 0, 1); }, 0.7, 0.756, 0.9163},
    {"Beta(0.5, 1.5, -1, 3)", [] { return Own<zan_CBetaDistribution>(0.5, 1.5, -1, 3); }, -0.5,
     0.42108439934779238984, 0.44059565583651208013},
    {"Beta(0.5, 1.5, -1, 3)", [] { return Own<zan_CBetaDistribution>(0.5, 1.5, -1, 3); }, 2.9,
     0.0254851872062589063, 0.99830960600014986499},
    {"F(5, 12, 1, 0)", [] { return Own<zan_CFDistribution>(5, 12, 1, 0); }, 0.5, 0.69777612387194987407,
     0.22923615040316776409},
    {"F(5, 12, 1, 0)", [] { return Own<zan_CFDistribution>(5, 12, 1, 0); }, 2, 0.16137688341358862407,
     0.84907392090706300393},
    {"F(5, 12, 1, 0)", [] { return Own<zan_CFDistribution>(5, 12, 1, 0); }, 6, 0.0034395135492178839985,
     0.9947618375296970911},
    {"F(2.5, 0.5, 2, 1)", [] { return Own<zan_CFDistribution>(2.5, 0.5, 2, 1); }, 1.5, 0.21122071902167088339,
     0.14105629863460581908},
    {"F(2.5, 0.5, 2, 1)", [] { return Own<zan_CFDistribution>(2.5, 0.5, 2, 1); }, 10, 0.012889219709049863548,
     0.51111981074113193641},
    {"F(1, 3, 1, 0)", [] { return Own<zan_CFDistribution>(1, 3, 1, 0); }, 0.1, 1.0885255251181945888,
     0.22744508887991326055},
};

// The rows reach into both tails and include shapes and degrees of freedom below 1, where
// densities are unbounded at the minimum or tails are very heavy.
TEST(ContinuousDistributions, DensityAndCumulativeMatchReferences) {
    for (const SValueCase& c : kValueCases) {
        SCOPED_TRACE(std::string(c.mName) + " at " + std::to_string(c.mX));
        const Distribution d = c.mMake();
        // Beta(2, 3) on 0 to 1 can be checked by hand: at 0.2 the density is 12 * 0.2 * 0.8 * 0.8
        // = 1.536, and the cumulative is 0.24 - 0.064 + 0.0048 = 0.1808.
        ExpectRelative(d->Density(c.mX), c.mDensity, 1e-12);
        // The relative test makes the lower tail demanding. For Normal(0, 1) at -8 the answer is
        // about 6.2e-16, and subtracting an upper tail from 1 could not give it to 12 digits,
        // since doubles just below 1 are about 1.1e-16 apart.
        ExpectRelative(d->Cumulative(c.mX), c.mCumulative, 1e-12);
    }
}

// A probability and its expected quantile. The row has no maker of its own, so its name must match
// one in kValueCases exactly.
struct SQuantileCase {
    const char* mName;
    double mP;
    double mQuantile;
};

// Each quantile solves F(x) = p for the double p by bisection in 50-digit arithmetic.
const SQuantileCase kQuantileCases[] = {
    {"Normal(100, 20)", 0.9, 125.63103131089201187},
    {"Normal(100, 20)", 1e-10, -27.226818048081123982},
    {"Normal(100, 20)", 0.999999, 195.06848617634175531},
    {"Cauchy(1, 2)", 0.001, -635.61767797110087859},
    {"Cauchy(1, 2)", 0.8, 3.752763840942347884},
    {"Exponential(2, 1)", 0.5, 2.3862943611198906188},
    {"Exponential(2, 1)", 1e-12, 1.000000000002},
    {"Gamma(2.5, 1.5, 0.5)", 1e-6, 0.50967212015487282227},
    {"Gamma(2.5, 1.5, 0.5)", 0.999, 15.886254239324657288},
    {"Gamma(2, 2, 0)", 0.5, 3.3566939800333213068},
    {"Gamma(0.25, 2, 0)", 0.5, 0.087347604705746820734},
    {"Gamma(0.25, 2, 0)", 0.05, 8.4371508405259839731e-6},
    {"Gamma(300, 1, 0)", 0.01, 261.1825632404370295},
    {"t(20, 0, 1)", 0.95, 1.7247182429207867895},
    {"t(20, 0, 1)", 0.01, -2.5279770027415734721},
    {"t(2.5, 1, 2)", 0.3, -0.19461547650463498967},
    {"t(2.5, 1, 2)", 0.99, 11.706222346061744573},
    {"t(0.5, 0, 1)", 0.9, 10.270324410234510724},
    {"Beta(2, 3, 0, 1)", 0.1, 0.14255931671003072354},
    {"Beta(2, 3, 0, 1)", 0.95, 0.7513953742698184456},
    {"Beta(0.5, 1.5, -1, 3)", 0.5, -0.34722405836642963069},
    {"F(5, 12, 1, 0)", 0.95, 3.1058752390841235046},
    {"F(5, 12, 1, 0)", 0.05, 0.21378010333997675916},
    {"F(2.5, 0.5, 2, 1)", 0.5, 9.184179836282446938},
};

TEST(ContinuousDistributions, QuantilesMatchReferences) {
    std::map<std::string, std::function<Distribution()>> makers;
    for (const SValueCase& c : kValueCases) {
        // emplace keeps the first entry for a key, so the four rows named Normal(100, 20) leave
        // one maker.
        makers.emplace(c.mName, c.mMake);
    }
    for (const SQuantileCase& c : kQuantileCases) {
        SCOPED_TRACE(std::string(c.mName) + " at p = " + std::to_string(c.mP));
        // A name without a maker ends the test here with a clear message, before at() would throw.
        ASSERT_EQ(makers.count(c.mName), 1u);
        const Distribution d = makers.at(c.mName)();
        // Exponential(2, 1) shows the arithmetic: its quantile is 1 - 2 * ln(1 - p), which for p =
        // 0.5 is 1 + 2 * 0.693147 = 2.386294.
        ExpectRelative(d->Quantile(c.mP), c.mQuantile, 1e-10);
    }
}

// The expected values here are rounded, and the tolerance is half a unit of their last digit: 5e-4
// for 0.841, 0.05 for 125.6 and 5e-3 for 3.36.
TEST(ContinuousDistributions, WorkedExamples) {
    const zan_CNormalDistribution normal(100, 20);
    EXPECT_NEAR(normal.Cumulative(120), 0.841, 5e-4);
    EXPECT_NEAR(normal.Quantile(0.9), 125.6, 0.05);
    // The normal has no finite ends, so probabilities 0 and 1 must give the two infinities
    // exactly.
    EXPECT_EQ(normal.Quantile(0), -HUGE_VAL);
    EXPECT_EQ(normal.Quantile(1), HUGE_VAL);

    const zan_CUniformDistribution uniform(0, 3);
    // One unit into a width of 3 gives 1/3, and 0.4 of the width is 1.2.
    EXPECT_DOUBLE_EQ(uniform.Cumulative(1), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(uniform.Quantile(0.4), 1.2);
    EXPECT_DOUBLE_EQ(uniform.Density(2), 1.0 / 3.0);
    EXPECT_EQ(uniform.Density(4), 0.0);
    // The density is the same all over the interval, so no single point is the mode and NaN is
    // expected.
    EXPECT_TRUE(std::isnan(uniform.GetMode()));

    // The arguments are the scale and then the minimum. With scale 1 and minimum 0 the cumulative
    // at 1 is 1 - 1/e = 0.632 and the median is ln 2 = 0.693.
    const zan_CExponentialDistribution exponential(1, 0);
    EXPECT_NEAR(exponential.Cumulative(1), 0.632, 5e-4);
    EXPECT_NEAR(exponential.Quantile(0.5), 0.693, 5e-4);
    for (double x : {0.0, 0.5, 3.0}) {
        EXPECT_DOUBLE_EQ(exponential.Density(x), std::exp(-x));
    }
    EXPECT_EQ(exponential.Density(-0.5), 0.0);

    // Chi-square with 4 degrees of freedom is the gamma with shape 4/2 = 2 and scale 2. Its
    // cumulative at 1 is 1 - 1.5 * exp(-0.5) = 0.090.
    const zan_CGammaDistribution chiSquare4(2, 2, 0);
    EXPECT_NEAR(chiSquare4.Cumulative(1), 0.090, 5e-4);
    EXPECT_NEAR(chiSquare4.Quantile(0.5), 3.36, 5e-3);

    const zan_CTDistribution t20(20, 0, 1);
    EXPECT_NEAR(t20.Quantile(0.95), 1.72, 5e-3);
    // The t is symmetric about its center, so exactly half the probability lies below it.
    EXPECT_EQ(t20.Cumulative(0), 0.5);

    const zan_CCauchyDistribution cauchy(0, 1);
    // The quartiles of a Cauchy lie one scale unit on either side of the center, here at -1 and 1,
    // so the range between them is 2.
    EXPECT_EQ(cauchy.GetInterquartileRange(), 2.0);
    EXPECT_NEAR(cauchy.Quantile(0.75), 1.0, 1e-15);
    EXPECT_NEAR(cauchy.Quantile(0.25), -1.0, 1e-15);
}

// A family that rounded its degrees of freedom in one operation but not in the others would fail
// here, though each operation might look right alone.
TEST(ContinuousDistributions, RealDegreesOfFreedomAgreeAcrossOperations) {
    // Density, cumulative and quantile use the same real degrees of freedom: the cumulative's slope is
    // the density and the quantile inverts the cumulative.
    const std::function<Distribution()> makers[] = {
        [] { return Own<zan_CTDistribution>(2.5, 0.0, 1.0); },
        [] { return Own<zan_CTDistribution>(0.5, 0.0, 1.0); },
        [] { return Own<zan_CGammaDistribution>(0.25, 2.0, 0.0); }, // chi-square, df 0.5
        [] { return Own<zan_CGammaDistribution>(1.25, 2.0, 0.0); }, // chi-square, df 2.5
        [] { return Own<zan_CFDistribution>(2.5, 0.5, 1.0, 0.0); },
        [] { return Own<zan_CFDistribution>(0.5, 2.5, 1.0, 0.0); },
    };
    for (const auto& make : makers) {
        const Distribution d = make();
        for (double p : {0.2, 0.5, 0.8}) {
            SCOPED_TRACE(p);
            const double x = d->Quantile(p);
            // Going from p to x and back must return p, which ties the quantile to the cumulative
            // without any reference table.
            ExpectRelative(d->Cumulative(x), p, 1e-12);
            // The step follows the size of x but never falls below 1e-5 * 1e-3 = 1e-8. For the t
            // at p = 0.5 the quantile is 0, and a purely relative step would be 0 there and make
            // the slope 0/0.
            const double h = 1e-5 * std::fmax(std::fabs(x), 1e-3);
            // A difference taken on both sides of x cancels the first-order error, so the slope is
            // good enough for the comparison below.
            const double slope = (d->Cumulative(x + h) - d->Cumulative(x - h)) / (2.0 * h);
            // The tolerance is much wider than the one for the cumulative because the slope is
            // itself an approximation, with rounding in the difference.
            ExpectRelative(d->Density(x), slope, 1e-6);
        }
    }
}

// Results at or beyond an edge are compared exactly, since they are fixed values and not the
// outcome of a series or an iteration.
TEST(ContinuousDistributions, EdgesOfTheSupport) {
    // The third argument is the minimum, so the support starts at 0.5: the cumulative is 0 there,
    // and the density is 0 at 0.4.
    const zan_CGammaDistribution gamma(2.5, 1.5, 0.5);
    EXPECT_EQ(gamma.Cumulative(0.5), 0.0);
    EXPECT_EQ(gamma.Cumulative(-7), 0.0);
    // An infinite argument must give exactly 1 and not a NaN from an infinity in the formula.
    EXPECT_EQ(gamma.Cumulative(HUGE_VAL), 1.0);
    EXPECT_EQ(gamma.Density(0.4), 0.0);
    EXPECT_EQ(gamma.Quantile(0), 0.5);
    EXPECT_EQ(gamma.Quantile(1), HUGE_VAL);

    // The last two arguments are the ends of the support, -1 and 3.
    const zan_CBetaDistribution beta(2, 3, -1, 3);
    EXPECT_EQ(beta.Cumulative(3), 1.0);
    EXPECT_EQ(beta.Density(3.5), 0.0);
    EXPECT_EQ(beta.Quantile(1), 3.0);
    // A probability below 0 is treated like 0 and gives the minimum.
    EXPECT_EQ(beta.Quantile(-0.5), -1.0);

    // Densities that grow without bound at the minimum.
    EXPECT_EQ(zan_CGammaDistribution(0.5, 1, 0).Density(0), HUGE_VAL);
    // Near the minimum the F density behaves like x to the power d1/2 - 1, which is -1/2 for d1 =
    // 1 and so grows without bound.
    EXPECT_EQ(zan_CFDistribution(1, 3, 1, 0).Density(0), HUGE_VAL);
    EXPECT_EQ(zan_CBetaDistribution(0.5, 2, 0, 1).Density(0), HUGE_VAL);
    // Shape 1 is the boundary case: the density at the minimum is finite and equals 1 / scale =
    // 0.5. Above shape 1, as in the next line, it drops to 0.
    EXPECT_DOUBLE_EQ(zan_CGammaDistribution(1, 2, 0).Density(0), 0.5);
    EXPECT_EQ(zan_CGammaDistribution(3, 2, 0).Density(0), 0.0);

    // Degrees of freedom that are not positive: cumulative 0, quantile the center or minimum.
    EXPECT_EQ(zan_CTDistribution(0, 4, 1).Cumulative(10), 0.0);
    // The center is the second argument of the t, hence 4.
    EXPECT_EQ(zan_CTDistribution(0, 4, 1).Quantile(0.3), 4.0);
    EXPECT_EQ(zan_CFDistribution(0, 3, 1, 2).Cumulative(10), 0.0);
    // The minimum is the fourth argument of the F, hence 2.
    EXPECT_EQ(zan_CFDistribution(0, 3, 1, 2).Quantile(0.3), 2.0);

    // Infinite degrees of freedom make the t the normal.
    ExpectRelative(zan_CTDistribution(HUGE_VAL, 0, 1).Cumulative(1.5),
                   zan_CNormalDistribution(0, 1).Cumulative(1.5), 1e-14);
}

// Compares mean, mode and standard deviation with their closed forms, including families and
// parameters for which one of them does not exist.
TEST(ContinuousDistributions, SummaryValues) {
    // Stands in the table for a summary value that is expected to be undefined.
    const double nan = std::nan("");
    struct SCase {
        const char* mName;
        std::function<Distribution()> mMake;
        // False where the density is flat, as for the uniform, or has its peak at the edge of the
        // support, as for the exponential and the gamma with shape 1. The expected mode is then
        // NaN.
        bool mSingleMode;
        double mMean;
        double mMode;
        // Infinity is expected for the Cauchy and for the t with 1 degree of freedom, but NaN for
        // the F whose second degrees of freedom are 4.
        double mStandardDeviation;
    };
    // Two rows by hand: the gamma with shape 3, scale 2 and minimum 1 has mean 3 * 2 + 1 = 7 and
    // mode 2 * 2 + 1 = 5. The F with 6 and 10 degrees, scale 2 and minimum 1 has mean 10/8 * 2 + 1
    // = 3.5.
    const SCase cases[] = {
        {"normal", [] { return Own<zan_CNormalDistribution>(3.0, 2.0); }, true, 3.0, 3.0, 2.0},
        {"uniform", [] { return Own<zan_CUniformDistribution>(1.0, 4.0); }, false, 2.5, nan,
         3.0 / std::sqrt(12.0)},
        {"cauchy", [] { return Own<zan_CCauchyDistribution>(1.0, 2.0); }, true, nan, 1.0, HUGE_VAL},
        {"F d1 2", [] { return Own<zan_CFDistribution>(2.0, 4.0, 1.0, 0.0); }, false, 2.0, nan, nan},
        {"F", [] { return Own<zan_CFDistribution>(6.0, 10.0, 2.0, 1.0); }, true, 3.5,
         (2.0 / 3.0) * 2.0 / 1.2 + 1.0, 2.0 * 1.25 * std::sqrt(2.0 * 14.0 / 36.0)},
        {"gamma", [] { return Own<zan_CGammaDistribution>(3.0, 2.0, 1.0); }, true, 7.0, 5.0,
         std::sqrt(3.0) * 2.0},
        {"gamma shape 1", [] { return Own<zan_CGammaDistribution>(1.0, 2.0, 0.0); }, false, 2.0, nan, 2.0},
        {"t", [] { return Own<zan_CTDistribution>(4.0, 1.0, 3.0); }, true, 1.0, 1.0, std::sqrt(2.0) * 3.0},
        {"t df 1", [] { return Own<zan_CTDistribution>(1.0, 1.0, 3.0); }, true, nan, 1.0, HUGE_VAL},
        {"beta", [] { return Own<zan_CBetaDistribution>(2.0, 3.0, 0.0, 1.0); }, true, 0.4, 1.0 / 3.0,
         std::sqrt(6.0 / 6.0) / 5.0},
        {"beta p 1", [] { return Own<zan_CBetaDistribution>(1.0, 3.0, 0.0, 1.0); }, false, 0.25, nan,
         std::sqrt(3.0 / 5.0) / 4.0},
        {"exponential", [] { return Own<zan_CExponentialDistribution>(2.0, 1.0); }, false, 3.0, nan, 2.0},
    };
    const auto same = [](double a, double b) {
        // NaN never equals NaN, so that pair needs its own test. The final a == b is for equal
        // infinities, whose difference is NaN and fails the tolerance test.
        return (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= 1e-14 * std::fabs(b) || a == b;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        const Distribution d = c.mMake();
        EXPECT_EQ(d->HasSingleMode(), c.mSingleMode);
        EXPECT_TRUE(same(d->GetMean(), c.mMean)) << d->GetMean();
        EXPECT_TRUE(same(d->GetMode(), c.mMode)) << d->GetMode();
        EXPECT_TRUE(same(d->GetStandardDeviation(), c.mStandardDeviation)) << d->GetStandardDeviation();
        // These three answers are the same for all the families in the table, so they need no
        // column there.
        EXPECT_EQ(d->GetSpacing(), 0.0);
        EXPECT_TRUE(d->IsContinuous());
        EXPECT_TRUE(d->IsNumeric());
    }
    // By symmetry the range is twice the 0.75 quantile of the standard normal, 2 * 0.67449 =
    // 1.34898.
    EXPECT_DOUBLE_EQ(zan_CNormalDistribution(0, 1).GetInterquartileRange(), 2.0 * 0.6744897501960817);
    // The median must agree with the quantile at 0.5, for which kQuantileCases lists the same
    // number.
    EXPECT_NEAR(zan_CGammaDistribution(2, 2, 0).GetMedian(), 3.3566939800333213, 1e-12);
}

// What stays fixed differs by family: the mean of the normal, the minimum of the gamma and the
// midpoint of the uniform.
TEST(ContinuousDistributions, ScaleSpreadKeepsEachFamilysCenter) {
    zan_CNormalDistribution normal(5, 2);
    normal.ScaleSpread(3);
    EXPECT_EQ(normal.GetMean(), 5.0);
    EXPECT_EQ(normal.GetStandardDeviation(), 6.0);

    zan_CGammaDistribution gamma(2, 1, 4);
    // The scale goes from 1 to 2 while the minimum stays 4, so the mean moves from 4 + 2 * 1 = 6
    // to 4 + 2 * 2 = 8.
    gamma.ScaleSpread(2);
    EXPECT_EQ(gamma.GetMinimum(), 4.0);
    EXPECT_DOUBLE_EQ(gamma.GetMean(), 8.0);
    ExpectRelative(gamma.Density(6), zan_CGammaDistribution(2, 2, 4).Density(6), 1e-15);

    zan_CUniformDistribution uniform(0, 2);
    // The midpoint is 1 and the half-width grows from 1 to 2, which gives -1 and 3.
    uniform.ScaleSpread(2);
    EXPECT_EQ(uniform.GetMinimum(), -1.0);
    EXPECT_EQ(uniform.GetMaximum(), 3.0);

    zan_CTDistribution t(5, 1, 1);
    // Maps x to 2 * x + 0, so the center moves from 1 to 2 and the scale from 1 to 2. The value 4
    // then stands where 2 stood before: (4 - 2) / 2 = (2 - 1) / 1.
    t.Rescale(2, 0);
    EXPECT_EQ(t.GetMedian(), 2.0);
    ExpectRelative(t.Cumulative(4), zan_CTDistribution(5, 1, 1).Cumulative(2), 1e-15);
    // Acts on the rescaled distribution, whose center 2 moves to 0.
    t.Shift(-2);
    EXPECT_EQ(t.GetMode(), 0.0);
}

} // namespace
