// "Compare Proportions", "Difference of Proportions" and "Difference of Means": typed samples against
// mpmath's values, the too-few-observations rule, bad input, collections and the stored levels.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CEstimateDiffMeans.h"
#include "app/inference/zo_CEstimateDiffProps.h"
#include "app/inference/zo_CFormulaValue.h"
#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_CTestTwoProp.h"

#include "app/data/zo_ErrorValues.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace inference_test;

namespace {

// A row of the two-proportion table: mX1 of mN1 observations fall in the category in the first
// sample, mX2 of mN2 in the second. The tables are included below the structs and depend on the
// order of these fields.
struct STwoPropCase {
    int32_t mX1, mN1, mX2, mN2;
    double mConfidence;
    // The p-values go with choices 1, 0 and 2 in that order. The bounds belong to the interval for
    // p1 - p2 at mConfidence percent, not to the test.
    double mZ, mTwoSided, mLess, mGreater, mLower, mUpper;
};
// One set of summaries with two expected half widths, because the same input is computed once with
// separate variances and once with a pooled one. The bounds are derived in the test from the
// difference of the means.
struct SDiffMeansCase {
    double mCount1, mMean1, mStdDev1, mCount2, mMean2, mStdDev2, mConfidence;
    double mWelchHalf, mPooledHalf;
};

#include "reference/DifferenceOfMeansReference.inc"
#include "reference/TwoProportionReference.inc"

// Relative to one part in 10^9, but never tighter than 1e-18 in absolute terms. That floor is too
// coarse for extreme tails: a p-value of 1e-280 could come out as 0 and still pass, so the
// far-tail test compares ratios instead.
void ExpectClose(double iActual, double iExpected, const char* iWhat) {
    EXPECT_NEAR(iActual, iExpected, 1e-9 * std::max(std::fabs(iExpected), 1e-9)) << iWhat;
}

double ValueOf(const zo_COperand* iOperand) {
    return iOperand->GetValue().GetDouble();
}

// Tells the coded error from a plain NaN. The tests below need both: bad counts give a coded error
// in the proportion, an unknown alternative only a plain NaN in the p-value.
bool IsDomainError(const zo_COperand* iOperand) {
    const double x = ValueOf(iOperand);
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

std::string TextValue(const zo_COperand* iOperand) {
    zan_CString text;
    iOperand->GetValue().GetText(text);
    return text.ToStdString();
}

// The number goes through the formula parser like typed input, with enough digits (17) to come
// back as the same double. Results don't follow until Compute.
void Type(zo_CFormulaValue* ioValue, double iNumber) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", iNumber);
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString(text));
    ioValue->SetFormula(formula);
}

// The order is category count, then sample size, for sample 1 and then for sample 2. Nothing is
// computed here, so a caller can set the choice or the confidence before calling Compute.
void TypeCounts(zo_CProportionPair& ioSamples, double iX1, double iN1, double iX2, double iN2) {
    Type(ioSamples.mCountInCategory1, iX1);
    Type(ioSamples.mCount1, iN1);
    Type(ioSamples.mCountInCategory2, iX2);
    Type(ioSamples.mCount2, iN2);
}

// Compared as a whole with the warning operand, so the line breaks at both ends count.
const std::string kTooFewForTest =
    "\nThere are too few observations in at least one of the cells to perform this test.\n";
const std::string kTooFewForEstimate =
    "\nThere are too few observations in at least one of the cells to make the estimate.\n";

} // namespace

// The test and the estimate get the same counts but use different standard errors: the test pools
// the two samples under the hypothesis of equal proportions, the estimate adds the separate
// variances. The reference z therefore can't be used to check the interval.
TEST(TwoProportions, TypedCountsAgreeWithTheReference) {
    RegisterStatKinds();
    for (const STwoPropCase& c : kTwoPropCases) {
        SCOPED_TRACE(testing::Message() << c.mX1 << "/" << c.mN1 << " vs " << c.mX2 << "/" << c.mN2);
        zo_CTestTwoProp test(kDocument);
        TypeCounts(test.GetSamples(), c.mX1, c.mN1, c.mX2, c.mN2);
        test.Compute();
        ExpectClose(ValueOf(test.GetStatValue()), c.mZ, "z");
        ExpectClose(ValueOf(test.GetPValue()), c.mTwoSided, "not equal to");
        // With enough observations the warning is empty and the normal approximation is flagged as
        // used. The too-few test checks the opposite pair.
        EXPECT_EQ(TextValue(test.GetWarning()), "");
        EXPECT_TRUE(test.GetUsingNormal()->GetValue().GetBoolean());
        test.GetChoice()->SetIntegerValue(0);
        test.Compute();
        ExpectClose(ValueOf(test.GetPValue()), c.mLess, "less than");
        test.GetChoice()->SetIntegerValue(2);
        test.Compute();
        ExpectClose(ValueOf(test.GetPValue()), c.mGreater, "greater than");
        // For "greater than" the shaded area begins at z itself.
        ExpectClose(ValueOf(test.GetUpper()), c.mZ, "shaded above z");

        zo_CEstimateDiffProps estimate(kDocument);
        TypeCounts(estimate.GetSamples(), c.mX1, c.mN1, c.mX2, c.mN2);
        Type(estimate.GetConfidence(), c.mConfidence);
        estimate.Compute();
        ExpectClose(ValueOf(estimate.GetLowerBound()), c.mLower, "lower");
        ExpectClose(ValueOf(estimate.GetUpperBound()), c.mUpper, "upper");
        // The operand holds half the length of the interval, the "plus or minus" part, not the
        // whole.
        ExpectClose(ValueOf(estimate.GetConfidenceWidth()), (c.mUpper - c.mLower) / 2, "half width");
        // The casts keep the divisions from being done in integers, where 45 / 80 would be 0.
        ExpectClose(ValueOf(estimate.GetStatValue()), double(c.mX1) / c.mN1 - double(c.mX2) / c.mN2,
                    "p1 - p2");
    }
}

// Here z is 0.8 / sqrt(0.0005) = 35.78. A tail taken as 1 minus the cumulative probability would
// be 0, because doubles just below 1 are about 1.1e-16 apart; the expected 1.25e-280 needs the
// tail computed directly.
TEST(TwoProportions, FarTailsKeepTheirDigitsDownToTheSmallestDoubles) {
    RegisterStatKinds();
    // 900 of 1000 against 100 of 1000: z = 0.8 / sqrt(0.25 * 0.002); erfc(z/sqrt(2))/2 computed once with
    // mpmath at 60 digits.
    const double upper = 1.2545790483817149e-280;
    zo_CTestTwoProp test(kDocument);
    TypeCounts(test.GetSamples(), 900, 1000, 100, 1000);
    test.GetChoice()->SetIntegerValue(2);
    test.Compute();
    // A ratio near 1 checks the significant digits at any size, where a difference would be lost
    // in the tolerance.
    EXPECT_NEAR(ValueOf(test.GetPValue()) / upper, 1.0, 1e-9) << "greater than";
    test.GetChoice()->SetIntegerValue(1);
    test.Compute();
    EXPECT_NEAR(ValueOf(test.GetPValue()) / (2 * upper), 1.0, 1e-9) << "not equal to";
    // Swapping the samples turns z into -35.78, so "less than" must reach the same tail from the
    // other side.
    TypeCounts(test.GetSamples(), 100, 1000, 900, 1000);
    test.GetChoice()->SetIntegerValue(0);
    test.Compute();
    EXPECT_NEAR(ValueOf(test.GetPValue()) / upper, 1.0, 1e-9) << "less than";
}

// 30 of 50 against 20 of 50 gives z = 0.2 / sqrt(0.25 * 0.04) = 2, which doesn't depend on the
// alternative and so must survive the change.
TEST(TwoProportions, AnAlternativeOutsideTheThreeLeavesThePValueMissingAndTheShadingAlone) {
    RegisterStatKinds();
    zo_CTestTwoProp test(kDocument);
    TypeCounts(test.GetSamples(), 30, 50, 20, 50);
    // Computed first with a valid choice, so that the shading has a known state to keep: nothing
    // below, and from 2 upwards.
    test.GetChoice()->SetIntegerValue(2);
    test.Compute();
    ASSERT_NEAR(ValueOf(test.GetStatValue()), 2.0, 1e-12);
    // Outside 0 to 2. The p-value becomes a plain NaN, not a domain error, since the counts
    // themselves are fine.
    test.GetChoice()->SetIntegerValue(7);
    test.Compute();
    EXPECT_TRUE(std::isnan(ValueOf(test.GetPValue())));
    EXPECT_FALSE(IsDomainError(test.GetPValue()));
    EXPECT_NEAR(ValueOf(test.GetStatValue()), 2.0, 1e-12);
    EXPECT_TRUE(std::isnan(ValueOf(test.GetLower())));
    EXPECT_DOUBLE_EQ(ValueOf(test.GetUpper()), 2.0);
    EXPECT_FALSE(test.GetShadeLower()->GetValue().GetBoolean());
    EXPECT_TRUE(test.GetShadeUpper()->GetValue().GetBoolean());
}

// Both the observations inside the category and those outside it count as cells: 4 of 20 fails on
// the inside, 16 of 20 on the outside, while 15 of 20, used further down, passes with 5 outside.
TEST(TwoProportions, TooFewObservationsAndBadCountsWarnInsteadOfComputing) {
    RegisterStatKinds();
    struct SCase {
        double mX1, mN1, mX2, mN2;
        // Separates a sample that is merely small from one that makes no sense. 4 of 20 is still a
        // valid proportion of 0.2; 25 of 20, a size of 20.5 or 0, and a count of -1 have none.
        bool mProportionBad;
    } cases[] = {{4, 20, 10, 20, false},   {16, 20, 10, 20, false}, {25, 20, 10, 20, true},
                 {10, 20.5, 10, 20, true}, {10, 0, 10, 20, true},   {-1, 20, 10, 20, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mX1 << "/" << c.mN1);
        zo_CTestTwoProp test(kDocument);
        TypeCounts(test.GetSamples(), c.mX1, c.mN1, c.mX2, c.mN2);
        EXPECT_NO_THROW(test.Compute());
        EXPECT_EQ(IsDomainError(test.GetSamples().mSample1Proportion), c.mProportionBad);
        EXPECT_FALSE(test.GetUsingNormal()->GetValue().GetBoolean());
        EXPECT_TRUE(std::isnan(ValueOf(test.GetStatValue())));
        EXPECT_TRUE(std::isnan(ValueOf(test.GetPValue())));
        // Impossible counts give the same warning as small ones; only the proportion tells them
        // apart.
        EXPECT_EQ(TextValue(test.GetWarning()), kTooFewForTest);

        zo_CEstimateDiffProps estimate(kDocument);
        TypeCounts(estimate.GetSamples(), c.mX1, c.mN1, c.mX2, c.mN2);
        EXPECT_NO_THROW(estimate.Compute());
        EXPECT_TRUE(std::isnan(ValueOf(estimate.GetLowerBound())));
        EXPECT_EQ(TextValue(estimate.GetWarning()), kTooFewForEstimate);
        // The difference p1 - p2 needs no normal approximation, so with valid proportions it isn't
        // an error even though the interval is missing.
        EXPECT_EQ(IsDomainError(estimate.GetStatValue()), c.mProportionBad);
    }
    // 15 of 20 passes. The quantiles at (1 + level) / 2 and its complement (statistics.NormalDist): 0 gives
    // the point itself, a negative level the bounds the other way round, -100 the whole support reversed;
    // outside [-100, 100] there is no interval.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The point is 0.75 - 0.5 = 0.25 and the standard error sqrt(0.009375 + 0.0125) = 0.1479. At
    // -50 the quantile is taken at 0.25, which is -0.6745, so the lower bound becomes 0.25 +
    // 0.0998 = 0.3498 and lies above the upper one.
    const struct {
        double mLevel, mLower, mUpper;
        bool mNone;
    } levels[] = {
        {0.0, 0.25, 0.25, false},     {-50.0, 0.34975837937607374, 0.15024162062392626, false},
        {-100.0, kInf, -kInf, false}, {100.0, -kInf, kInf, false},
        {150.0, 0, 0, true},          {-150.0, 0, 0, true},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(testing::Message() << "level " << l.mLevel);
        zo_CEstimateDiffProps estimate(kDocument);
        TypeCounts(estimate.GetSamples(), 15, 20, 10, 20);
        Type(estimate.GetConfidence(), l.mLevel);
        estimate.Compute();
        // The warning speaks about the observations only, so it stays empty even for a level that
        // gives no interval.
        EXPECT_EQ(TextValue(estimate.GetWarning()), "");
        if (l.mNone) {
            EXPECT_TRUE(IsDomainError(estimate.GetLowerBound()));
            EXPECT_TRUE(IsDomainError(estimate.GetUpperBound()));
            continue;
        }
        // Infinite bounds are compared with ==, because the difference of two equal infinities is
        // NaN and would not suit a tolerance.
        if (std::isinf(l.mLower)) {
            EXPECT_EQ(ValueOf(estimate.GetLowerBound()), l.mLower);
            EXPECT_EQ(ValueOf(estimate.GetUpperBound()), l.mUpper);
            continue;
        }
        ExpectClose(ValueOf(estimate.GetLowerBound()), l.mLower, "lower");
        ExpectClose(ValueOf(estimate.GetUpperBound()), l.mUpper, "upper");
        // Negative for the level of -50, where the bounds are reversed: (0.1502 - 0.3498) / 2 =
        // -0.0998.
        ExpectClose(ValueOf(estimate.GetConfidenceWidth()), (l.mUpper - l.mLower) / 2, "half width");
    }
}

// The confidence formula depends on a flag that Compute itself sets, so the result shows which of
// the two comes first.
TEST(DifferenceOfProportions, TheConfidenceIsReadBeforeUsingNormalIsSet) {
    RegisterStatKinds();
    zo_CEstimateDiffProps estimate(kDocument);
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString("if(usingNormal)\t95\t90"));
    estimate.GetConfidence()->SetFormula(formula);
    // 2 of 4 is too few, so the first Compute clears the flag and the formula yields 90. Without
    // this step the starting value of the flag would decide the outcome.
    TypeCounts(estimate.GetSamples(), 2, 4, 2, 4);
    estimate.Compute();
    ASSERT_EQ(ValueOf(estimate.GetConfidence()), 90.0) << "too few: no normal approximation";
    TypeCounts(estimate.GetSamples(), 15, 20, 10, 20);
    estimate.Compute();
    // Read after Compute, the formula already sees the new flag and gives 95, although the
    // interval was made with 90.
    EXPECT_EQ(ValueOf(estimate.GetConfidence()), 95.0);
    // The interval is the one of the confidence read before this computation set the flag (90).
    const double se = std::sqrt(0.75 * 0.25 / 20 + 0.5 * 0.5 / 20);
    // 1.64485 * 0.1479 = 0.2433. A confidence of 95 would have given 1.95996 * 0.1479 = 0.2899, so
    // the two orders can't be confused.
    EXPECT_NEAR(ValueOf(estimate.GetConfidenceWidth()), 1.6448536269514722 * se, 1e-12);
}

// The initial pooling choice must be the one for separate variances, since the first Compute runs
// without setting it; 0 selects the pooled variance.
TEST(DifferenceOfMeans, TypedSummariesGiveWelchOrPooledIntervals) {
    RegisterStatKinds();
    for (const SDiffMeansCase& c : kDiffMeansCases) {
        SCOPED_TRACE(testing::Message() << "n " << c.mCount1 << ", " << c.mCount2 << " at " << c.mConfidence);
        zo_CEstimateDiffMeans kind(kDocument);
        Type(kind.GetCount1(), c.mCount1);
        Type(kind.GetMean1(), c.mMean1);
        Type(kind.GetStdDev1(), c.mStdDev1);
        Type(kind.GetCount2(), c.mCount2);
        Type(kind.GetMean2(), c.mMean2);
        Type(kind.GetStdDev2(), c.mStdDev2);
        Type(kind.GetConfidence(), c.mConfidence);
        kind.Compute();
        const double difference = c.mMean1 - c.mMean2;
        EXPECT_DOUBLE_EQ(ValueOf(kind.GetDifferenceOfMeans()), difference);
        ExpectClose(ValueOf(kind.GetConfidenceWidth()), c.mWelchHalf, "Welch half width");
        ExpectClose(ValueOf(kind.GetLowerBound()), difference - c.mWelchHalf, "lower");
        kind.GetPoolingChoice()->SetIntegerValue(0);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetConfidenceWidth()), c.mPooledHalf, "pooled half width");
        ExpectClose(ValueOf(kind.GetUpperBound()), difference + c.mPooledHalf, "upper");
    }
    // Each row spoils one input and leaves the untyped ones at their initial values. Unlike the
    // proportions, this kind gives no interval at 100 or at a negative level, and a pooling choice
    // of 4 matches no method.
    struct SCase {
        double mCount1;
        double mStdDev2;
        double mConfidence;
        int32_t mPooling;
    } bad[] = {{2.5, 15, 95, 1}, {0, 15, 95, 0},  {20, -1, 95, 1},
               {20, 15, 100, 1}, {20, 15, -5, 0}, {20, 15, 95, 4}};
    for (const SCase& c : bad) {
        SCOPED_TRACE(testing::Message()
                     << "n1 " << c.mCount1 << " s2 " << c.mStdDev2 << " at " << c.mConfidence);
        zo_CEstimateDiffMeans kind(kDocument);
        Type(kind.GetCount1(), c.mCount1);
        Type(kind.GetStdDev2(), c.mStdDev2);
        Type(kind.GetConfidence(), c.mConfidence);
        kind.GetPoolingChoice()->SetIntegerValue(c.mPooling);
        EXPECT_NO_THROW(kind.Compute());
        // Any NaN will do here; the test doesn't ask for the domain error code.
        EXPECT_TRUE(std::isnan(ValueOf(kind.GetLowerBound())));
        EXPECT_TRUE(std::isnan(ValueOf(kind.GetConfidenceWidth())));
        // The initial means are 100 and 110.
        EXPECT_EQ(ValueOf(kind.GetDifferenceOfMeans()), -10.0) << "the difference needs only the means";
    }
}

// Follows one estimate from a grouping attribute to a second numeric one, and then one test
// through its two slots and its category index.
TEST_F(CStatFixture, TwoSampleKindsTakeTheirSamplesFromTheCollection) {
    zo_CCollection& cases = mSleep->GetCollectionContent()->GetCollection();
    // hours 7, 8, 9, 6 and four more; mood and diet crossed so that each has 5+ in and out.
    (void)coltest::AddNumbers(cases, "minutes", {30, 35, 32, 41, 38, 40, 29, 33});
    // "early" gets the minutes 30, 32, 40 and 29, "late" gets 35, 41, 38 and 33: means 32.75 and
    // 36.75, difference -4.
    const char* group[] = {"early", "late", "early", "late", "late", "early", "early", "late"};
    zo_CAttributeReference shift;
    cases.AddAttribute(shift, zan_CString("shift"), 0);
    for (int32_t i = 0; i < 8; ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(group[i]));
        cases.SetCaseValue(i, shift, value);
    }
    auto& component = AddStat<zo_CStatEstimateComponent>();
    zo_CStatModel& model = component.GetStatContent()->GetModel();
    ASSERT_TRUE(model.SetKindByName(zan_CString("Difference of Means")));
    // Makes and posts the command that puts an attribute into a slot, 0 or 1. ASSERT_TRUE needs a
    // function that returns void, and on failure it leaves only this lambda, not the test around
    // it. release() gives up ownership before the command is posted.
    const auto drop = [&](zo_CStatModel& ioModel, zo_CStatComponent& ioComponent, const char* iName,
                          int32_t iSlot) {
        std::unique_ptr<zan_CCommand> command = ioModel.MakeAttributeCommand(
            &ioComponent, SleepRef(), zo_CAttributeReference(zan_CString(iName)), iSlot);
        ASSERT_TRUE(command);
        (void)command.release()->Post(true);
    };
    drop(model, component, "minutes", 0);
    // Slot 1 takes either kind of attribute: text categories split the first attribute into two
    // groups, while numbers, as with "hours" further down, form a second sample of their own.
    drop(model, component, "shift", 1);
    auto* means = dynamic_cast<zo_CEstimateDiffMeans*>(model.GetKind());
    ASSERT_NE(means, nullptr);
    ASSERT_EQ(means->GetProblem(), 0);
    ASSERT_TRUE(means->IsGrouped());
    EXPECT_EQ(ValueOf(means->GetCount1()), 4.0);
    EXPECT_DOUBLE_EQ(ValueOf(means->GetMean1()), (30 + 32 + 40 + 29) / 4.0) << "early";
    EXPECT_DOUBLE_EQ(ValueOf(means->GetDifferenceOfMeans()), (30 + 32 + 40 + 29 - 35 - 41 - 38 - 33) / 4.0);
    EXPECT_EQ(TextValue(means->GetCat2Name()), "late");
    const std::string report = TextOf(*model.GetReportText());
    EXPECT_NE(report.find("early"), std::string::npos) << report;
    drop(model, component, "hours", 1);
    // Fetched again after each drop, so that no pointer from before the drop is used.
    means = dynamic_cast<zo_CEstimateDiffMeans*>(model.GetKind());
    EXPECT_FALSE(means->IsGrouped());
    EXPECT_EQ(ValueOf(means->GetCount2()), 4.0) << "hours has four values";

    auto& testComponent = AddStat<zo_CStatTestComponent>();
    zo_CStatModel& testModel = testComponent.GetStatContent()->GetModel();
    ASSERT_TRUE(testModel.SetKindByName(zan_CString("Compare Proportions")));
    drop(testModel, testComponent, "shift", 0);
    auto* test = dynamic_cast<zo_CTestTwoProp*>(testModel.GetKind());
    ASSERT_NE(test, nullptr);
    // One filled slot isn't enough. The same attribute may fill both, which the next drop does.
    EXPECT_EQ(test->GetProblem(), 1) << "two attributes needed";
    drop(testModel, testComponent, "shift", 1);
    test = dynamic_cast<zo_CTestTwoProp*>(testModel.GetKind());
    ASSERT_EQ(test->GetProblem(), 0);
    EXPECT_EQ(ValueOf(test->GetSamples().mCount1), 8.0);
    EXPECT_EQ(ValueOf(test->GetSamples().mCountInCategory1), 4.0);
    EXPECT_EQ(TextValue(test->GetSamples().mCategory1), "early");
    // The index counts from 0, so 1 is the second category. The category, the counts and the
    // warning follow at once, without a call to Compute.
    test->GetSamples().mCat2Index->SetIntegerValue(1);
    EXPECT_EQ(TextValue(test->GetSamples().mCategory2), "late");
    EXPECT_EQ(TextValue(test->GetWarning()), kTooFewForTest) << "4 of 8 is too few";
    // An index past the last category leaves the sample size at 8 but finds nobody in the
    // category, so the proportion is 0 / 8 = 0 rather than an error.
    test->GetSamples().mCat2Index->SetIntegerValue(5);
    EXPECT_EQ(ValueOf(test->GetSamples().mCount2), 8.0) << "no sixth category, the same sample";
    EXPECT_EQ(ValueOf(test->GetSamples().mSample2Proportion), 0.0);
    const std::string terse = TextOf(*test->GetTerseText());
    EXPECT_NE(terse.find("Ho: Population proportion of early"), std::string::npos) << terse;
}

// The order in which the input nuggets are listed differs from the order of their placeholders in
// the text, so the text and the list are checked separately.
TEST(DifferenceOfProportions, VerboseInputsJoinTheLiveListNamesFirstThenEachSample) {
    RegisterStatKinds();
    zo_CEstimateDiffProps estimate(kDocument);
    const std::string verbose = TextOf(*estimate.GetVerboseText());
    // Made out of placeholder order, every nugget still stands at its own placeholder.
    for (const char* piece : {"proportions of <FirstAttribute>", "compared with <SecondAttribute>",
                              ", or 0.5, <FirstAttribute>", ", or 0.4, <SecondAttribute>"})
        EXPECT_NE(verbose.find(piece), std::string::npos) << piece << "\n" << verbose;
    zo_CProportionPair& samples = estimate.GetSamples();
    // Both attribute names come first, then name, category count and size for each sample. The
    // names appear twice because the text mentions each in two places.
    const std::vector<zo_COperand*> expected = {
        samples.mAttribute1, samples.mAttribute2, samples.mAttribute1,       samples.mCountInCategory1,
        samples.mCount1,     samples.mAttribute2, samples.mCountInCategory2, samples.mCount2};
    std::vector<zo_COperand*> live;
    // The cast to a reference throws if a nugget doesn't hold an operand. Operands are then
    // compared by address, so an equal value in another operand wouldn't pass.
    for (zan_CTextNugget* nugget : estimate.GetInputNuggets())
        live.push_back(dynamic_cast<zo_COperandNugget&>(*nugget).GetOperand());
    EXPECT_EQ(live, expected);
}

// The three kinds go through the same round trip: write, read into a new object, write again, and
// expect the same bytes.
TEST(TwoSampleLevels, KeepTheInputsAndRecomputeTheResults) {
    RegisterStatKinds();
    zo_CStatTestArchiver& archiver = zo_CStatTestArchiver::Get();
    const auto record = [&](const zo_CStatTest& iKind) {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { archiver.WriteKind(ioOut, iKind); });
    };
    // Shared by the three round trips. Each read replaces the kind held here, so a pointer taken
    // from an earlier one must not be used afterwards.
    std::unique_ptr<zo_CStatTest> read;
    const auto readKind = [&](zan_CReadStream& ioIn) { archiver.ReadKind(ioIn, kDocument, read); };

    zo_CTestTwoProp test(kDocument);
    TypeCounts(test.GetSamples(), 45, 80, 30, 75);
    // Two different texts, so that a reader which mixed up the fields or filled both from one
    // would be noticed.
    test.GetSamples().mCategory1->SetTextValue(zan_CString("yes"));
    test.GetSamples().mCategory2->SetTextValue(zan_CString("agree"));
    test.Compute();
    const std::vector<uint8_t> bytes = record(test);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "Ts2P");
    ASSERT_EQ(ReadBytes(bytes, readKind), 0);
    auto* again = dynamic_cast<zo_CTestTwoProp*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TextValue(again->GetSamples().mCategory1), "yes");
    EXPECT_EQ(TextValue(again->GetSamples().mCategory2), "agree") << "its own field, read last";
    // Only inputs are relied on after reading; z has to come out identical from a new computation,
    // with no tolerance.
    again->Compute();
    EXPECT_EQ(ValueOf(again->GetStatValue()), ValueOf(test.GetStatValue()));
    EXPECT_EQ(record(*again), bytes);

    zo_CEstimateDiffProps props(kDocument);
    TypeCounts(props.GetSamples(), 12, 40, 25, 45);
    const std::vector<uint8_t> propBytes = record(props);
    EXPECT_EQ(std::string(propBytes.begin(), propBytes.begin() + 4), "Es2P");
    ASSERT_EQ(ReadBytes(propBytes, readKind), 0);
    // Checks the type before the bytes: the leading code must have led the archiver to build this
    // class and not one of the other kinds.
    ASSERT_NE(dynamic_cast<zo_CEstimateDiffProps*>(read.get()), nullptr);
    EXPECT_EQ(record(*read), propBytes);

    zo_CEstimateDiffMeans means(kDocument);
    // 3.75 is exact in binary, which allows the exact comparison with 100 - 3.75 = 96.25 below.
    // The 100 is the untouched first mean.
    Type(means.GetMean2(), 3.75);
    // Not the initial choice, so reading 0 back shows that the record carries it.
    means.GetPoolingChoice()->SetIntegerValue(0);
    const std::vector<uint8_t> meanBytes = record(means);
    EXPECT_EQ(std::string(meanBytes.begin(), meanBytes.begin() + 4), "EsDM");
    const std::vector<std::string> levels = LevelCodes(meanBytes, 4);
    ASSERT_EQ(levels.size(), 3u);
    // The number after the code of the last level must agree with the size that the object reports
    // for its own level.
    EXPECT_EQ(levels[2], "EsDM/" + std::to_string(means.GetLevelSize()));
    ASSERT_EQ(ReadBytes(meanBytes, readKind), 0);
    auto* meansAgain = dynamic_cast<zo_CEstimateDiffMeans*>(read.get());
    ASSERT_NE(meansAgain, nullptr);
    EXPECT_EQ(meansAgain->GetPoolingChoice()->GetValue().GetInteger(), 0);
    meansAgain->Compute();
    EXPECT_EQ(ValueOf(meansAgain->GetDifferenceOfMeans()), 100 - 3.75);
    EXPECT_EQ(record(*meansAgain), meanBytes);
    // Three bytes short, the record ends inside its last level, and reading must throw.
    std::vector<uint8_t> cut(meanBytes.begin(), meanBytes.end() - 3);
    EXPECT_ANY_THROW(ReadBytes(cut, readKind));
}
