// The bivariate engine: least-squares and median-median lines, residuals, sums, passes and its level.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_CFunctionEvaluator.h"
#include "app/analysis/zo_CLinearEvaluator.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

#include "framework/core/zan_CRunSet.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

using namespace analysis_test;

namespace {

constexpr double kRelative = 1e-12;

void ExpectNear(double iActual, double iExpected) {
    // The allowance grows with the expected value, for example 1.1e-10 at 110. The small constant
    // keeps it above zero when the expected value is 0.
    EXPECT_NEAR(iActual, iExpected, std::abs(iExpected) * kRelative + 1e-15) << iExpected;
}

/** A bivariate engine over x and y. */
class CScatter {
public:
    // The number of cases comes from iX, so iY is expected to be equally long. x takes role 0 and
    // y role 1, the role numbers that the helpers below pass to the engine.
    CScatter(const std::vector<zo_CAttributeValue>& iX, const std::vector<zo_CAttributeValue>& iY)
        : mData(static_cast<int32_t>(iX.size())) {
        mX = mData.AddValues("x", iX);
        mY = mData.AddValues("y", iY);
        mEngine.SetSource(mData.Get());
        mEngine.SetAttributes({mX, mY}, {false, false});
    }
    CScatter(const std::vector<double>& iX, const std::vector<double>& iY)
        : CScatter(Values(iX), Values(iY)) {}

    // Each double becomes a numeric value, NaN included, so a NaN here is a number that is missing
    // and not an empty case.
    static std::vector<zo_CAttributeValue> Values(const std::vector<double>& iNumbers) {
        std::vector<zo_CAttributeValue> values;
        for (double v : iNumbers)
            values.push_back(Num(v));
        return values;
    }
    std::pair<double, double> LeastSquares() {
        double slope = 0;
        double intercept = 0;
        mEngine.GetLeastSquaresLine(0, 1, slope, intercept);
        return {slope, intercept};
    }
    // Pass a vector to receive the three summary points as well; with null just the line is
    // returned.
    std::pair<double, double> MedianMedian(std::vector<zo_CBivariateAE::CPair>* oPoints = nullptr) {
        double slope = 0;
        double intercept = 0;
        mEngine.GetMedianMedianLine(0, 1, slope, intercept, oPoints);
        return {slope, intercept};
    }

    // The collection is declared before the engine, so the engine is destroyed first, while its
    // source is still alive.
    CTestCollection mData;
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    zo_CBivariateAE mEngine{0};
};

// The first of Anscombe's four well-known data sets. Its x values are deliberately out of order,
// which the median-median line has to cope with.
const std::vector<double> kAnscombeX = {10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5};
const std::vector<double> kAnscombeY = {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};

/** Collects the values a pass hands over. */
class CValues : public zo_UAnalysis::CDoToEachValueFunc {
public:
    void operator()(double iValue, int32_t, int32_t, int32_t iCase, bool) override {
        mValues.push_back(iValue);
        mCases.push_back(iCase);
    }
    std::vector<double> mValues;
    std::vector<int32_t> mCases;
};

class CPairs : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    // Writes each visited pair as "case:x,y@category", with a star for a selected case and a space
    // at the end. Comparing one string checks the visits, their order and their flags together.
    void operator()(double iX, double iY, int32_t iCategory, int32_t, int32_t iCase,
                    bool iSelected) override {
        mText += std::to_string(iCase) + ":" + Format(iX) + "," + Format(iY) + "@" +
                 std::to_string(iCategory) + (iSelected ? "* " : " ");
    }
    static std::string Format(double iValue) {
        char text[32];
        // %g gives six significant digits and writes a NaN as "nan", which is enough for the small
        // values in these tests.
        std::snprintf(text, sizeof text, "%g", iValue);
        return text;
    }
    std::string mText;
};

} // namespace

TEST(BivariateEngine, AnscombesFirstDataSet) {
    CScatter scatter(kAnscombeX, kAnscombeY);
    // Reference values computed with mpmath at 40 digits.
    const auto [slope, intercept] = scatter.LeastSquares();
    ExpectNear(slope, 0.50009090909090909091);
    ExpectNear(intercept, 3.0000909090909090909);
    zo_UAnalysis::CBivariateSums sums;
    scatter.mEngine.ComputeSums(sums);
    EXPECT_EQ(sums.GetCount(), 11);
    ExpectNear(sums.GetCorrelation(), 0.81642051634483984077);
    // The mean of x is 9, and the squared distances from it add up to 110.
    ExpectNear(sums.mX.mSumOfSquares, 110.0);
    ExpectNear(scatter.mEngine.GetSumOfSquaredResiduals(0, 1, slope, intercept), 13.76269);
    ExpectNear(scatter.mEngine.GetSumOfSquaredDeviations(1), 41.272690909090909091);

    std::vector<zo_CBivariateAE::CPair> points;
    const auto [mmSlope, mmIntercept] = scatter.MedianMedian(&points);
    // Sorted by x, the 11 pairs split into groups of 3, 5 and 3. The left group has x 4, 5, 6 and
    // y 4.26, 5.68, 7.24, so its point is (5, 5.68).
    ASSERT_EQ(points.size(), 3u);
    const zo_CBivariateAE::CPair expected[] = {{5, 5.68}, {9, 8.04}, {13, 9.96}};
    for (size_t i = 0; i < 3; ++i) {
        ExpectNear(points[i].first, expected[i].first);
        ExpectNear(points[i].second, expected[i].second);
    }
    // The slope joins the outer points: (9.96 - 5.68) / (13 - 5) = 0.535.
    ExpectNear(mmSlope, 0.535);
    ExpectNear(mmIntercept, 3.0783333333333333333);

    // Locking the intercept changes only the least-squares line.
    scatter.mEngine.SetInterceptLocked(true);
    const auto [lockedSlope, lockedIntercept] = scatter.LeastSquares();
    // Through the origin the slope is the sum of x * y over the sum of x * x, 797.6 / 1001, with
    // no means taken off.
    ExpectNear(lockedSlope, 0.7968031968031968032);
    EXPECT_EQ(lockedIntercept, 0.0);
    ExpectNear(scatter.MedianMedian().first, 0.535);
}

TEST(BivariateEngine, MedianMedianGroups) {
    struct SCase {
        std::vector<double> mX;
        std::vector<double> mY;
        std::vector<zo_CBivariateAE::CPair> mPoints;
    };
    // Groups (1, 2, 1), (1, 3, 1) and (2, 2, 2); even groups average their middle values.
    const SCase cases[] = {
        {{4, 1, 3, 2}, {40, 10, 30, 20}, {{1, 10}, {2.5, 25}, {4, 40}}},
        {{5, 1, 3, 2, 4}, {9, 1, 7, 2, 3}, {{1, 1}, {3, 3}, {5, 9}}},
        {{6, 1, 3, 2, 4, 5}, {6, 1, 3, 2, 4, 9}, {{1.5, 1.5}, {3.5, 3.5}, {5.5, 7.5}}},
        {{1, 2, 3}, {0, 3, 3}, {{1, 0}, {2, 3}, {3, 3}}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.mX));
        CScatter scatter(test.mX, test.mY);
        std::vector<zo_CBivariateAE::CPair> points;
        const auto [slope, intercept] = scatter.MedianMedian(&points);
        EXPECT_EQ(points, test.mPoints);
        const auto& [xL, yL] = test.mPoints[0];
        const auto& [xM, yM] = test.mPoints[1];
        const auto& [xR, yR] = test.mPoints[2];
        // The middle point plays no part in the slope. It pulls the intercept by one third, and
        // the outer points, which share one intercept, count for two thirds. The last case gives b
        // = 1.5 and an intercept of (2 * -1.5 + 0) / 3 = -1.
        const double b = (yR - yL) / (xR - xL);
        ExpectNear(slope, b);
        ExpectNear(intercept, (2 * (yL - b * xL) + (yM - b * xM)) / 3);
    }
}

TEST(BivariateEngine, LinesThatCannotBeFormedAreMissing) {
    struct SCase {
        const char* mName;
        std::vector<double> mX;
        std::vector<double> mY;
        bool mLocked;
        bool mLeastSquares; // formed
        bool mMedianMedian; // formed
    };
    const double nan = std::nan("");
    // A free line needs two different x values, and a locked one needs an x other than 0: 18 / 27
    // is a valid slope where all x are 3. The median-median line needs three pairs and different
    // outer medians. In the nine-case row the right group is 1, 1, 5, so both outer medians are 1,
    // while the lone 5 is enough for least squares.
    const SCase cases[] = {
        {"one pair", {1}, {2}, false, false, false},
        {"two pairs", {1, 2}, {2, 4}, false, true, false},
        {"equal x", {3, 3, 3, 3}, {1, 2, 3, 4}, false, false, false},
        {"equal x through the origin", {3, 3, 3}, {1, 2, 3}, true, true, false},
        {"every x 0 through the origin", {0, 0, 0}, {1, 2, 3}, true, false, false},
        {"equal outer medians", {1, 1, 1, 1, 1, 1, 1, 1, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, true, false},
        {"three cases, two pairs", {1, 2, nan}, {1, 2, 3}, false, true, false},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mName);
        CScatter scatter(test.mX, test.mY);
        scatter.mEngine.SetInterceptLocked(test.mLocked);
        const auto [slope, intercept] = scatter.LeastSquares();
        EXPECT_EQ(std::isfinite(slope), test.mLeastSquares);
        // A locked intercept is reported as exactly 0 even when no slope can be formed.
        if (test.mLocked)
            EXPECT_EQ(intercept, 0.0);
        else
            EXPECT_EQ(std::isfinite(intercept), test.mLeastSquares);
        // A line that is missing comes back as NaN. An infinity would mean that a division by zero
        // had slipped through.
        EXPECT_FALSE(std::isinf(slope));
        const auto [mmSlope, mmIntercept] = scatter.MedianMedian();
        EXPECT_EQ(std::isfinite(mmSlope), test.mMedianMedian);
        EXPECT_EQ(std::isfinite(mmIntercept), test.mMedianMedian);
        EXPECT_FALSE(std::isinf(mmSlope));
    }
    CScatter two({1, 3}, {2, 8});
    // The slope is (8 - 2) / (3 - 1) = 3 and the intercept 2 - 3 * 1 = -1.
    const auto [slope, intercept] = two.LeastSquares();
    EXPECT_DOUBLE_EQ(slope, 3.0);
    EXPECT_DOUBLE_EQ(intercept, -1.0);
}

TEST(BivariateEngine, SumsDeviateFromTheMean) {
    // The squares of these x values are about 1e18, far beyond the 2^53 up to which doubles hold
    // every whole number. Subtracting n times the squared mean from their sum would lose the
    // answer, while the deviations -1, 0 and 1 give exactly 2.
    CScatter offset({1e9 + 1, 1e9 + 2, 1e9 + 3}, {1, 2, 3});
    zo_UAnalysis::CBivariateSums sums;
    offset.mEngine.ComputeSums(sums);
    EXPECT_EQ(sums.mX.mSumOfSquares, 2.0);
    EXPECT_EQ(sums.mCrossProducts, 2.0);

    CScatter one(std::vector<double>{4}, std::vector<double>{5});
    one.mEngine.ComputeSums(sums);
    EXPECT_EQ(sums.GetCount(), 1);
    EXPECT_EQ(sums.mX.mSum, 4.0);
    // A single value equals its own mean, so the squares and cross products are 0 and not missing.
    EXPECT_EQ(sums.mX.mSumOfSquares, 0.0);
    EXPECT_EQ(sums.mCrossProducts, 0.0);
}

TEST(BivariateEngine, SumsReadWhereTheValuesLieEqualTheKeptPairsSums) {
    // Values whose sums round, with a text, an empty case or infinities: the engine's sums are the two-pass
    // sums of the kept pairs to the bit, whether it walks the pairs or reads the columns where they lie.
    const double inf = std::numeric_limits<double>::infinity();
    // The fixed seed makes the engine deliver the same sequence on each run.
    std::mt19937 random(5);
    std::vector<zo_CAttributeValue> rounding;
    // The exponent runs from 0 to 39, so values of very different size meet in one sum. Adding
    // them in another order would usually change the last bits.
    for (int i = 0; i < 5000; ++i)
        rounding.push_back(Num(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), i % 40)));
    // Works on its own copy of the rounding values, so a case can replace a few positions without
    // touching the others.
    const auto with = [&](std::vector<std::pair<int32_t, zo_CAttributeValue>> iChanges) {
        std::vector<zo_CAttributeValue> values = rounding;
        for (const auto& [at, value] : iChanges)
            values[static_cast<size_t>(at)] = value;
        return values;
    };
    // The same numbers in reverse order. y is therefore always numeric, and whatever makes a case
    // special lies in x.
    std::vector<zo_CAttributeValue> shifted(rounding.rbegin(), rounding.rend());
    struct SCase {
        const char* mName;
        std::vector<zo_CAttributeValue> mX;
        // Whether the engine is expected to walk the pairs instead of reading the columns
        // directly.
        bool mWalks;
    };
    // One infinity still allows the direct read. Infinities of both signs add up to NaN, and there
    // the engine is expected to walk the pairs.
    const SCase cases[] = {
        {"numbers", rounding, false},
        {"a text", with({{17, Text("a")}}), true},
        {"an empty case", with({{4999, zo_CAttributeValue()}}), true},
        {"one infinity", with({{3, Num(inf)}}), false},
        {"both infinities", with({{3, Num(inf)}, {9, Num(-inf)}}), true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        CScatter scatter(c.mX, shifted);
        zo_UAnalysis::CBivariateSums sums;
        scatter.mEngine.ComputeSums(sums);
        // The walk counter shows which route was taken, which the figures cannot, since both
        // routes must agree.
        EXPECT_EQ(scatter.mEngine.GetPairWalkCount(), c.mWalks ? 1 : 0);

        std::vector<double> keptX;
        std::vector<double> keptY;
        for (int32_t i = 0; i < scatter.mData->GetCaseCount(); ++i) {
            const double a = scatter.mData->GetCaseDouble(i, scatter.mX);
            const double b = scatter.mData->GetCaseDouble(i, scatter.mY);
            // Filters by NaN and not by finiteness, so a pair with an infinity is kept and enters
            // the expected sums.
            if (!std::isnan(a) && !std::isnan(b)) {
                keptX.push_back(a);
                keptY.push_back(b);
            }
        }
        zo_UAnalysis::CBivariateSums expected;
        expected.Fill(keptX.data(), keptY.data(), static_cast<int64_t>(keptX.size()));
        EXPECT_EQ(sums.GetCount(), expected.GetCount());
        for (const auto& [ours, theirs] : {std::pair{sums.mX.mSum, expected.mX.mSum},
                                           {sums.mY.mSum, expected.mY.mSum},
                                           {sums.mX.mSumOfSquares, expected.mX.mSumOfSquares},
                                           {sums.mY.mSumOfSquares, expected.mY.mSumOfSquares},
                                           {sums.mCrossProducts, expected.mCrossProducts}})
            EXPECT_EQ(std::bit_cast<uint64_t>(ours), std::bit_cast<uint64_t>(theirs));
        // The lows and highs are not part of these sums and are left as NaN.
        EXPECT_TRUE(std::isnan(sums.mX.mLow) && std::isnan(sums.mY.mHigh));

        // Each attribute's sum of squared deviations is that of the kept pairs, to the bit, whether or not a
        // case misses the other value; where the pairs' sum is not finite, that of the attribute's finite
        // values.
        const auto expectOwnSquares = [&] {
            // Asks for the pair sums afresh on each call, because the lambda runs again after a
            // value has changed.
            zo_UAnalysis::CBivariateSums pairs;
            scatter.mEngine.ComputeSums(pairs);
            for (int32_t role : {0, 1}) {
                std::vector<double> finite;
                for (int32_t i = 0; i < scatter.mData->GetCaseCount(); ++i) {
                    const double v = scatter.mData->GetCaseDouble(i, role == 0 ? scatter.mX : scatter.mY);
                    if (std::isfinite(v))
                        finite.push_back(v);
                }
                zo_UAnalysis::CUnivariateSums own;
                own.Fill(finite.data(), static_cast<int64_t>(finite.size()));
                const double paired = role == 0 ? pairs.mX.mSumOfSquares : pairs.mY.mSumOfSquares;
                // Chooses the expected figure. With an infinity in x the paired squares are not
                // finite, so the attribute's finite values on their own decide.
                const double expected = std::isfinite(paired) ? paired : own.mSumOfSquares;
                EXPECT_EQ(std::bit_cast<uint64_t>(scatter.mEngine.GetSumOfSquaredDeviations(role)),
                          std::bit_cast<uint64_t>(expected))
                    << role;
            }
        };
        expectOwnSquares();

        // A changed value is heard: the sums are made again from the new values.
        scatter.mData->SetCaseValue(100, scatter.mY, Num(1e300));
        // The square of 1e300 overflows a double, so this time the paired squares of y are not
        // finite and the second rule applies to role 1.
        expectOwnSquares();
        zo_UAnalysis::CBivariateSums changed;
        scatter.mEngine.ComputeSums(changed);
        EXPECT_NE(changed.mY.mSum, sums.mY.mSum);
    }
}

TEST(BivariateEngine, CasesWithoutTwoNumbersAreLeftOut) {
    const double inf = std::numeric_limits<double>::infinity();
    CScatter scatter(
        std::vector<zo_CAttributeValue>{Num(1), Num(2), Text("a"), zo_CAttributeValue(), Num(5), Num(inf)},
        std::vector<zo_CAttributeValue>{Num(2), Num(4), Num(6), Num(8), Text("b"), Num(1)});
    zo_UAnalysis::CBivariateSums sums;
    scatter.mEngine.ComputeSums(sums);
    // The pairs that count are (1, 2), (2, 4) and (infinity, 1). An infinity is a number here,
    // while a text or an empty value on either side drops the case.
    EXPECT_EQ(sums.GetCount(), 3);

    CPairs pairs;
    scatter.mEngine.DoToEachPairedValue(pairs);
    EXPECT_NE(pairs.mText.find("5:inf,1@0"), std::string::npos);

    class CAll : public zo_UAnalysis::CTestEachPairedValueFunc {
    public:
        bool operator()(double iX, double, int32_t iCase, bool) override {
            mCases += std::to_string(iCase);
            // Returning true ends the pass. Case 0 has x = 1 and fails the test, case 1 has x = 2
            // and passes it, so the result is 1 and no later case is visited.
            return iX > 1.5;
        }
        std::string mCases;
    } all;
    EXPECT_EQ(scatter.mEngine.TestEachPairedValue(all), 1);
    EXPECT_EQ(all.mCases, "01");

    CValues values;
    scatter.mEngine.DoToEachValue(0, values);
    // A pass over one attribute ignores the other: the 5 is delivered although its y is a text.
    // The infinity is left out here, unlike in the paired pass.
    EXPECT_EQ(values.mValues, (std::vector<double>{1, 2, 5}));

    CScatter none({Text("a")}, {Num(1)});
    // No case has two numbers, so the sum is missing and not 0, and the range below comes back
    // crossed.
    EXPECT_TRUE(std::isnan(none.mEngine.GetSumOfSquaredResiduals(0, 1, 2.0, 0.0)));
    double low = 0;
    double high = 0;
    none.mEngine.GetMinAndMaxResiduals(1, 0, nullptr, low, high);
    EXPECT_EQ(low, std::numeric_limits<double>::max());
    EXPECT_EQ(high, -std::numeric_limits<double>::max());
}

TEST(BivariateEngine, ResidualsAgainstALineOrAFormula) {
    zo_CLinearEvaluator line(2, 1);
    // The line is 2 * 3 + 1 = 7, and 10 - 7 = 3.
    EXPECT_EQ(10 - line.Evaluate(3), 3.0);

    // Residuals -2, 5, NaN and 3 against y = 0.
    double low = std::numeric_limits<double>::max();
    double high = -std::numeric_limits<double>::max();
    // The functor writes through to low and high, which start crossed so that the first real
    // residual replaces both. The NaN changes neither.
    zo_CBivariateAE::CGetMaxAndMinResidualsFunc range(low, high);
    for (double r : {-2.0, 5.0, std::nan(""), 3.0})
        range(r, 0, 0, 0, false);
    EXPECT_EQ(low, -2.0);
    EXPECT_EQ(high, 5.0);

    CScatter scatter({0, 1, 2, 3}, {-2, 5, std::nan(""), 3});
    // A zero slope and intercept with no formula make the line y = 0, so the residuals are the y
    // values themselves.
    scatter.mEngine.GetMinAndMaxResiduals(0, 0, nullptr, low, high);
    EXPECT_EQ(low, -2.0);
    EXPECT_EQ(high, 5.0);
    CValues residuals;
    scatter.mEngine.DoToEachResidual(1.0, 0.0, nullptr, &residuals);
    // The NaN residual is handed over as well, which keeps the values in step with the cases.
    // Against y = x the others are -2, 5 - 1 = 4 and 3 - 3 = 0.
    ASSERT_EQ(residuals.mValues.size(), 4u);
    EXPECT_EQ(residuals.mValues[0], -2.0);
    EXPECT_EQ(residuals.mValues[1], 4.0);
    EXPECT_TRUE(std::isnan(residuals.mValues[2]));
    EXPECT_EQ(residuals.mValues[3], 0.0);

    // A plotted formula in its free variable: y - x * x.
    zo_CFormula square(new zo_CFunctionNamespace(0, scatter.mData.Get(), nullptr));
    square.SetText(zan_CString(formula_test::Node("times", {formula_test::Id("t"), formula_test::Id("t")})));
    zo_CFunctionEvaluator function(&square);
    // Evaluate gives NaN until Prepare has been called, so the order of the two calls matters.
    EXPECT_TRUE(std::isnan(function.Evaluate(2.0)));
    function.Prepare();
    EXPECT_EQ(function.Evaluate(3.0), 9.0);
    CPairs paired;
    // Slope and intercept are ignored once a formula is given. If the 7s were used, the expected
    // residuals -2, 4 and 3 - 9 = -6 would not come out.
    scatter.mEngine.DoToEachPairedResidual(7.0, 7.0, &square, &paired);
    EXPECT_EQ(paired.mText, "0:0,-2@0 1:1,4@0 2:2,nan@0 3:3,-6@0 ");
    class CBelow : public zo_UAnalysis::CTestEachPairedValueFunc {
    public:
        bool operator()(double, double iResidual, int32_t, bool) override { return iResidual < -5; }
    } below;
    // The residuals are -2, 4, NaN and -6, so case 3 is the first below -5. The comparison with
    // NaN is false and lets the pass go on.
    EXPECT_EQ(scatter.mEngine.TestEachPairedResidual(0, 0, &square, &below), 3);
    zo_CFunctionEvaluator nothing(nullptr);
    // A null formula is accepted, both here and in Evaluate, and gives a missing value.
    nothing.Prepare();
    EXPECT_TRUE(std::isnan(nothing.Evaluate(1.0)));
}

TEST(BivariateEngine, OneWalkServesARepaint) {
    CScatter scatter(kAnscombeX, kAnscombeY);
    const auto [slope, intercept] = scatter.LeastSquares();
    (void)scatter.MedianMedian();
    (void)scatter.mEngine.GetSumOfSquaredResiduals(0, 1, slope, intercept);
    double low = 0;
    double high = 0;
    scatter.mEngine.GetMinAndMaxResiduals(slope, intercept, nullptr, low, high);
    // Never true, so the pass goes through all the pairs and reports -1 for no match.
    class CNone : public zo_UAnalysis::CTestEachPairedValueFunc {
    public:
        bool operator()(double, double, int32_t, bool) override { return false; }
    } none;
    EXPECT_EQ(scatter.mEngine.TestEachPairedValue(none), -1);
    // Two lines, a residual sum, a residual range and a test pass have been asked for so far, and
    // they all share the pairs gathered by a single walk.
    EXPECT_EQ(scatter.mEngine.GetPairWalkCount(), 1);

    // A changed value is heard and the kept results are made again.
    scatter.mData->SetCaseValue(0, scatter.mX, Num(20));
    // An engine that has never seen the old value serves as the reference. The lines are compared
    // exactly, so both engines must do the same arithmetic.
    CScatter fresh({20, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5}, kAnscombeY);
    EXPECT_EQ(scatter.LeastSquares(), fresh.LeastSquares());
    EXPECT_EQ(scatter.MedianMedian(), fresh.MedianMedian());
    // One more walk serves both lines, so the change costs a single renewal and not one for each
    // result.
    EXPECT_EQ(scatter.mEngine.GetPairWalkCount(), 2);
}

TEST(BivariateEngine, LegendAndSelection) {
    CScatter scatter({1, 2, 3}, {4, 5, 6});
    const zo_CAttributeReference group = scatter.mData.AddTexts("g", {"a", "b", "a"});
    // Without a legend engine the cases form one category, numbered 0.
    EXPECT_EQ(scatter.mEngine.GetLegendCategoryCount(), 1);
    auto legend = std::make_unique<zo_CNominalAnalysisEngine>(0);
    legend->SetSource(scatter.mData.Get());
    legend->SetCategoryAttribute(group);
    // Role 2 takes the legend's engine as a plain pointer. The test remains its owner, and that
    // lets it destroy the engine below.
    scatter.mEngine.SetCategoryEngine(2, legend.get());
    EXPECT_TRUE(scatter.mEngine.HasLegendCategories());
    EXPECT_EQ(scatter.mEngine.GetLegendCategoryCount(), 2);
    zan_CRunSet selection;
    selection.Add(2);
    scatter.mData->SetSelection(selection);
    CPairs pairs;
    scatter.mEngine.DoToEachPairedValue(pairs);
    // The texts a, b, a put cases 0 and 2 in category 0 and case 1 in category 1. Case 2 is the
    // selected one.
    EXPECT_EQ(pairs.mText, "0:1,4@0 1:2,5@1 2:3,6@0* ");

    // A legend engine that dies is dropped.
    CTrace trace(scatter.mEngine, {"Aech"});
    legend.reset();
    // Losing the legend is broadcast as a change of the bivariate engine, so whoever draws it
    // hears about it.
    EXPECT_EQ(trace.Joined(), "Aech");
    EXPECT_EQ(scatter.mEngine.GetLegendEngine(), nullptr);
    // Case 1 was in category 1 a moment ago and falls back to 0 now that the legend is gone.
    EXPECT_EQ(scatter.mEngine.GetLegendCategoryOfCase(1), 0);
}

TEST(BivariateEngine, LevelHoldsTheLockAndReadingNotifies) {
    CScatter scatter({1, 2, 3}, {4, 5, 6});
    scatter.mEngine.SetInterceptLocked(true);
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { scatter.mEngine.Write(s); });
    // The lock is the last byte of the record, which lets the test below alter it without knowing
    // the rest of the layout.
    EXPECT_EQ(record.back(), 1);
    Bytes other = record;
    // The reader takes this 7 as locked too and does not insist on a 1.
    other.back() = 7;
    zo_CBivariateAE read(0);
    // Attached before the read, because the broadcast being checked comes from reading.
    CTrace trace(read, {"Aech"});
    EXPECT_EQ(ReadBytes(other, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_TRUE(read.IsInterceptLocked());
    EXPECT_EQ(trace.Joined(), "Aech");
}

TEST(BivariateEngine, TheKeptWalksMatchThePairedWalkAndOutliveASelectionChange) {
    // Case 1 has no x and case 3 has no y, which leaves 0, 2 and 4 as pairs of two numbers.
    CScatter scatter(std::vector<zo_CAttributeValue>{Num(1), zo_CAttributeValue(), Num(3), Num(4), Num(5)},
                     std::vector<zo_CAttributeValue>{Num(4), Num(5), Num(6), zo_CAttributeValue(), Num(8)});
    const zo_CAttributeReference z = scatter.mData.AddNumbers("z", {10, 20, 30, 40, 50});
    zan_CRunSet selection;
    selection.Add(2);
    selection.Add(4);
    scatter.mData->SetSelection(selection);
    CPairs paired;
    scatter.mEngine.DoToEachPairedValue(paired);
    CPairs kept;
    scatter.mEngine.DoToEachKeptPair(kept);
    // The paired walk's cases whose two values are numbers.
    EXPECT_EQ(paired.mText, "0:1,4@0 1:nan,5@0 2:3,6@0* 3:4,nan@0 4:5,8@0* ");
    // The paired walk shows an empty side as nan and still visits the case. The kept pairs leave
    // cases 1 and 3 out but retain the original case numbers.
    EXPECT_EQ(kept.mText, "0:1,4@0 2:3,6@0* 4:5,8@0* ");
    // Remembered so that the comparison below does not depend on how many walks it took to get
    // here.
    const std::int32_t walks = scatter.mEngine.GetPairWalkCount();

    // Selecting other cases (in a bracket) keeps the pairs; the walk reports the new selection.
    scatter.mData->BeginBracket();
    selection.Clear();
    selection.Add(0);
    scatter.mData->SetSelection(selection);
    scatter.mData->EndBracket();
    CPairs again;
    scatter.mEngine.DoToEachKeptPair(again);
    EXPECT_EQ(again.mText, "0:1,4@0* 2:3,6@0 4:5,8@0 ");
    // The star has moved from cases 2 and 4 to case 0 without another walk. The selection is
    // looked up while the kept pairs are visited and is not stored with them.
    EXPECT_EQ(scatter.mEngine.GetPairWalkCount(), walks);

    // The triplets carry the numeric legend value of each kept pair.
    scatter.mEngine.SetRoleAttributeRef(4, z);
    class CTriplets : public zo_UAnalysis::CDoToEachTripletValueFunc {
    public:
        void operator()(double, double, double iZ, int32_t iCase, bool iSelected) override {
            mText += std::to_string(iCase) + ":" + CPairs::Format(iZ) + (iSelected ? "* " : " ");
        }
        std::string mText;
    } triplets;
    scatter.mEngine.DoToEachKeptTriplet(triplets);
    // The legend values are matched by case number, so the kept cases 0, 2 and 4 bring 10, 30 and
    // 50.
    EXPECT_EQ(triplets.mText, "0:10* 2:30 4:50 ");

    // A sum of squared residuals asked for again is the kept one, until a value changes.
    EXPECT_EQ(scatter.mEngine.GetSumOfSquaredResiduals(0, 1, 1.0, 0.0), 27.0); // 3^2 + 3^2 + 3^2
    EXPECT_EQ(scatter.mEngine.GetSumOfSquaredResiduals(0, 1, 1.0, 0.0), 27.0);
    // The pair (5, 8) becomes (5, 5), whose residual against y = x is 0, so 27 drops to 9 + 9 =
    // 18.
    scatter.mData->SetCaseValue(4, scatter.mY, Num(5));
    EXPECT_EQ(scatter.mEngine.GetSumOfSquaredResiduals(0, 1, 1.0, 0.0), 18.0);
}

namespace {

/** Each visited case as "case:x,y,z*" with the bits of the values, so NaN payloads count too. */
std::string Bits(double iValue) {
    // Sixteen hex digits and the closing zero fit easily. For example, 1.0 gives 3ff0000000000000.
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<uint64_t>(iValue)));
    return text;
}

/** The pairs as reading each case's values one by one gives them. */
std::string CaseByCase(zo_CCaseDataNode& iNode, const zo_CAttributeReference& iX,
                       const zo_CAttributeReference& iY, const zo_CAttributeReference* iZ) {
    // A value that is present but not a number, such as a text, is written as kMissing, so the
    // expected text holds exactly those bits.
    const auto read = [&](int32_t iCase, const zo_CAttributeReference& iReference) {
        zo_CAttributeValue value;
        iNode.GetCaseValue(iCase, iReference, value);
        return value.IsNumber() ? value.GetDouble() : zo_UAnalysis::kMissing;
    };
    std::string text;
    for (int32_t c = 0; c < iNode.GetCaseCount(); ++c) {
        // A case is passed over when the node rejects its x or its y as invalid. That is a
        // separate question from whether the value is a number, which the lambda decides.
        if (!iNode.IsValidCaseValue(c, iX) || !iNode.IsValidCaseValue(c, iY))
            continue;
        text += std::to_string(c) + ":" + Bits(read(c, iX)) + "," + Bits(read(c, iY));
        // An invalid z does not drop the case. It is written as missing, so a triplet exists
        // wherever a pair does.
        if (iZ)
            text += "," + Bits(iNode.IsValidCaseValue(c, *iZ) ? read(c, *iZ) : zo_UAnalysis::kMissing);
        text += iNode.IsCaseSelected(c) ? "* " : " ";
    }
    return text;
}

} // namespace

TEST(BivariateEngine, TheBlockWalkVisitsWhatReadingCaseByCaseGives) {
    // More cases than one block, with empty values, texts, NaN and infinite numbers, over the collection and
    // through a filter that leaves cases out.
    constexpr int32_t kCases = 9000;
    std::mt19937 random(33);
    const auto pick = [&](int32_t iCase) {
        // Of the ten equally likely draws, four give an empty value, a text, a NaN and a negative
        // infinity. The other six give a number between -40.5 and 55.5, so whole blocks without a
        // gap are very unlikely.
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
            return zo_CAttributeValue();
        case 1:
            return Text("t");
        case 2:
            return Num(std::numeric_limits<double>::quiet_NaN());
        case 3:
            return Num(-std::numeric_limits<double>::infinity());
        default:
            return Num(iCase % 97 - 40.5);
        }
    };
    std::vector<zo_CAttributeValue> xs, ys, zs;
    // x, y and z draw from one generator in turn, so their gaps fall on different cases.
    for (int32_t c = 0; c < kCases; ++c) {
        xs.push_back(pick(c));
        ys.push_back(pick(c));
        zs.push_back(pick(c));
    }
    CScatter scatter(xs, ys);
    const zo_CAttributeReference z = scatter.mData.AddValues("z", zs);
    // One long run and a lone case; then every other case as well, so that the walk through the filter
    // passes many runs at once.
    zan_CRunSet few;
    few.AddRange(4000, 4200);
    few.Add(8999);
    zan_CRunSet many = few;
    // Adds the odd cases, so outside the long run the selection changes from one case to the next.
    for (int32_t c = 1; c < kCases; c += 2)
        many.Add(c);

    // A second node over the same collection, which lets through the cases with x above 0. The
    // same engine code has to work on either node.
    zo_CCaseDataFilter filter;
    filter.SetSource(scatter.mData.Get());
    auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, scatter.mData.Get()));
    formula->SetText(
        zan_CString(formula_test::Node("greaterthan", {formula_test::Id("x"), formula_test::N(0)})));
    filter.SetFilterFormula(std::move(formula));

    class CBitPairs : public zo_UAnalysis::CDoToEachPairedValueFunc {
    public:
        // With the flag set the recorder drops pairs that hold a NaN, which turns the full walk
        // into the expected list of kept pairs. Infinities pass.
        explicit CBitPairs(bool iOnlyNumbers = false) : mOnlyNumbers(iOnlyNumbers) {}
        void operator()(double iX, double iY, int32_t, int32_t, int32_t iCase, bool iSelected) override {
            if (!mOnlyNumbers || (!std::isnan(iX) && !std::isnan(iY)))
                mText += std::to_string(iCase) + ":" + Bits(iX) + "," + Bits(iY) + (iSelected ? "* " : " ");
        }
        bool mOnlyNumbers;
        std::string mText;
    };
    class CBitTriplets : public zo_UAnalysis::CDoToEachTripletValueFunc {
    public:
        void operator()(double iX, double iY, double iZ, int32_t iCase, bool iSelected) override {
            mText += std::to_string(iCase) + ":" + Bits(iX) + "," + Bits(iY) + "," + Bits(iZ) +
                     (iSelected ? "* " : " ");
        }
        std::string mText;
    };
    // Tries both selections on both nodes, four combinations in all.
    for (const zan_CRunSet* selection : {&few, &many})
        for (zo_CCaseDataNode* node :
             {static_cast<zo_CCaseDataNode*>(scatter.mData.Get()), static_cast<zo_CCaseDataNode*>(&filter)}) {
            // The selection is set on the collection even when the engine reads through the
            // filter, so the filter has to report it for the cases it lets through.
            scatter.mData->SetSelection(*selection);
            // A new engine for each combination, so no kept pairs carry over from the node before.
            zo_CBivariateAE engine(0);
            engine.SetSource(node);
            engine.SetAttributes({scatter.mX, scatter.mY}, {false, false});
            CBitPairs pairs;
            engine.DoToEachPairedValue(pairs);
            const std::string expected = CaseByCase(*node, scatter.mX, scatter.mY, nullptr);
            // Guards against a comparison of two empty or nearly empty texts, which would pass
            // without testing anything.
            EXPECT_GT(expected.size(), 1000u);
            EXPECT_EQ(pairs.mText, expected);
            // The kept pairs are the walk's pairs of two numbers, also when kept a second time.
            for (int walk = 0; walk < 2; ++walk) {
                CBitPairs numbers(true);
                engine.DoToEachPairedValue(numbers);
                CBitPairs kept;
                engine.DoToEachKeptPair(kept);
                EXPECT_EQ(kept.mText, numbers.mText);
                // Sets the same attributes again between the two rounds, after which the kept
                // pairs must come out unchanged.
                engine.SetAttributes({scatter.mX, scatter.mY}, {false, false});
            }
            engine.SetRoleAttributeRef(4, z);
            CBitTriplets triplets;
            engine.DoToEachTripletValue(triplets);
            // The third value goes through role 4, and the pairs have to be the same ones as
            // without it.
            EXPECT_EQ(triplets.mText, CaseByCase(*node, scatter.mX, scatter.mY, &z));
            engine.SetSource(nullptr);
        }
    filter.SetSource(nullptr);
}

TEST(BivariateEngine, ResidualsReadWhereTheValuesLieEqualThoseOfTheKeptPairs) {
    // The residuals' sum of squares and range of a line, read from the columns when every case holds two
    // numbers, are to the bit those of a walk over the kept pairs.
    std::mt19937 random(11);
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i < 3000; ++i) {
        // The x values reach a size of up to 2^29 while y stays within 5, so the residuals round
        // and the order of adding matters.
        xs.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), i % 30));
        ys.push_back(std::uniform_real_distribution<double>(-5, 5)(random));
    }
    std::vector<zo_CAttributeValue> withText = CScatter::Values(xs);
    // One text is enough to leave a case without two numbers, which rules out reading the columns
    // as they lie.
    withText[7] = Text("a");
    struct SCase {
        const char* mName;
        std::vector<zo_CAttributeValue> mX;
        bool mWalks;
    };
    const SCase cases[] = {{"numbers", CScatter::Values(xs), false}, {"a text", withText, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        CScatter scatter(c.mX, CScatter::Values(ys));
        const double slope = 0.37;
        const double intercept = -1.25;
        const double squares = scatter.mEngine.GetSumOfSquaredResiduals(0, 1, slope, intercept);
        double low = 0.0;
        double high = 0.0;
        scatter.mEngine.GetMinAndMaxResiduals(slope, intercept, nullptr, low, high);
        // The sum and the range together cost at most one walk, since the range reuses the pairs
        // gathered for the sum.
        EXPECT_EQ(scatter.mEngine.GetPairWalkCount(), c.mWalks ? 1 : 0);

        double expectedSquares = 0.0;
        double expectedLow = std::numeric_limits<double>::max();
        double expectedHigh = -std::numeric_limits<double>::max();
        for (int32_t i = 0; i < scatter.mData->GetCaseCount(); ++i) {
            const double x = scatter.mData->GetCaseDouble(i, scatter.mX);
            const double y = scatter.mData->GetCaseDouble(i, scatter.mY);
            if (std::isnan(x) || std::isnan(y))
                continue;
            // Squaring removes the sign, so line minus y serves here as well as y minus line.
            const double residual = slope * x + intercept - y;
            expectedSquares += residual * residual;
            // The range does depend on the sign: a residual is y minus the line, so points above
            // the line are positive.
            const double r = y - (slope * x + intercept);
            expectedLow = std::min(expectedLow, r);
            expectedHigh = std::max(expectedHigh, r);
        }
        // Compared by bits, so the direct read has to add the squares in the same order as this
        // loop and may not regroup them.
        EXPECT_EQ(std::bit_cast<uint64_t>(squares), std::bit_cast<uint64_t>(expectedSquares));
        EXPECT_EQ(std::bit_cast<uint64_t>(low), std::bit_cast<uint64_t>(expectedLow));
        EXPECT_EQ(std::bit_cast<uint64_t>(high), std::bit_cast<uint64_t>(expectedHigh));
    }
}

TEST(BivariateEngine, ResidualRangeIsTheInOrderFold) {
    // Against y = 0 the residuals are the y values; ranges ending at a zero take the last zero's sign,
    // wherever it lies among the pieces the range is gathered in.
    const double nan = std::nan("");
    struct SCase {
        const char* mName;
        std::vector<double> mY;
    };
    // Several rows are longer than eight values and have their zeros or ties far apart, so equal
    // extremes are likely to meet when pieces are combined and not inside one piece.
    const SCase cases[] = {
        {"low at a last negative zero", {1, 0.0, 2, 6, 3, 4, -0.0, 5, 7}},
        {"low at a last positive zero", {-0.0, 0.0, 1, 2, 3, 4, 5, 6, 8, 9}},
        {"high at a last negative zero", {-3, -1, 0.0, -2, -4, -5, -6, -0.0, -7}},
        {"NaNs and ties", {nan, 2, -7, 2, nan, -7, 9, 9, -7, nan, 1}},
        {"every residual NaN", {nan, nan, nan, nan, nan}},
        {"fewer than a piece", {-0.0, 0.0, -1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        double expectedLow = std::numeric_limits<double>::max();
        double expectedHigh = -std::numeric_limits<double>::max();
        // The engine's own functor, fed one value after another, defines the expected range, so
        // the test follows its rule for equal values.
        zo_CBivariateAE::CGetMaxAndMinResidualsFunc fold(expectedLow, expectedHigh);
        for (const double y : c.mY)
            fold.Take(y);
        std::vector<double> xs(c.mY.size());
        // The x values are partly negative but cannot affect the residuals: with slope 0 the
        // product may be -0, adding the intercept 0 makes it +0, and y - 0 keeps the sign of a
        // zero y.
        for (size_t i = 0; i < xs.size(); ++i)
            xs[i] = static_cast<double>(i) - 4.0;
        // Read from the columns, and from the kept pairs when a case holds a text.
        std::vector<zo_CAttributeValue> withText = CScatter::Values(xs);
        withText.push_back(Text("a"));
        std::vector<double> ys = c.mY;
        // The added case has a text as its x, so it must be left out. If it were not, -100 would
        // become the low in every row.
        ys.push_back(-100.0);
        for (const bool text : {false, true}) {
            // Both branches make a temporary of the same type, so the chosen scatter is built in
            // place and is neither copied nor moved.
            CScatter scatter = text ? CScatter(withText, CScatter::Values(ys)) : CScatter(xs, c.mY);
            double low = 0.0;
            double high = 0.0;
            scatter.mEngine.GetMinAndMaxResiduals(0.0, 0.0, nullptr, low, high);
            EXPECT_EQ(std::bit_cast<uint64_t>(low), std::bit_cast<uint64_t>(expectedLow));
            EXPECT_EQ(std::bit_cast<uint64_t>(high), std::bit_cast<uint64_t>(expectedHigh));
        }
    }
}
