// "Test Proportion" and "Estimate Proportion": typed counts against mpmath's values, the exact and normal
// rules, bad input, counts of a category from a collection and the stored levels.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CEstimateProp.h"
#include "app/inference/zo_CFormulaValue.h"
#include "app/inference/zo_CTestProp.h"

#include "app/data/zo_ErrorValues.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace inference_test;

namespace {

// Declared ahead of the reference include, whose tables are built from these two structs. Changing
// the order of the fields changes what the table entries mean. The three P-values belong to the
// choices "not equal to", "less than" and "greater than".
struct STestPropCase {
    int32_t mCount;
    int32_t mTrials;
    double mNull;
    bool mNormal;
    double mStatistic, mTwoSided, mLess, mGreater;
};
// The confidence is in percent, 95 and not 0.95, as the kind takes it.
struct SEstimatePropCase {
    int32_t mCount;
    int32_t mTrials;
    double mConfidence;
    double mLower, mUpper;
};

#include "reference/ProportionReference.inc"

// The tolerance is relative, 1e-9 of the expected value, until that value drops below 1e-9; from
// there it stays at 1e-18. An expected 0.5 allows 5e-10, an expected 0 allows 1e-18. P-values far
// below 1e-18 cannot be told from 0 this way, so the far-tail test compares ratios instead.
void ExpectClose(double iActual, double iExpected, const char* iWhat) {
    EXPECT_NEAR(iActual, iExpected, 1e-9 * std::max(std::fabs(iExpected), 1e-9)) << iWhat;
}

double ValueOf(const zo_COperand* iOperand) {
    return iOperand->GetValue().GetDouble();
}

// Error values are NaNs that carry a code. NaN never compares equal, even to itself, so the check
// is for a NaN first and then for the same code as a fresh domain error.
bool IsDomainError(const zo_COperand* iOperand) {
    const double x = ValueOf(iOperand);
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

std::string TextValue(const zo_COperand* iOperand) {
    zan_CString text;
    iOperand->GetValue().GetText(text);
    return text.ToStdString();
}

// Enters the number as a formula made from keystrokes, the way a typed entry arrives, instead of
// setting the value directly. Seventeen significant digits bring a double back unchanged: 0.4 is
// typed as 0.40000000000000002 and reads as the same 0.4. The kinds made on their own in these
// tests need a Compute afterwards before their results are read.
void Type(zo_CFormulaValue* ioValue, double iNumber) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", iNumber);
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString(text));
    ioValue->SetFormula(formula);
}

} // namespace

TEST(TestProportion, TypedCountsAgreeWithTheReferenceExactAndNormal) {
    RegisterStatKinds();
    for (const STestPropCase& c : kTestPropCases) {
        SCOPED_TRACE(testing::Message() << c.mCount << " of " << c.mTrials << ", p0 " << c.mNull);
        zo_CTestProp kind(kDocument);
        Type(kind.GetCountInCategory(), c.mCount);
        Type(kind.GetSampleCount(), c.mTrials);
        Type(kind.GetNullProp(), c.mNull);
        // The choice has not been set yet, so this first result also shows that a new test starts
        // with "not equal to".
        kind.Compute();
        EXPECT_EQ(kind.GetUsingNormal()->GetValue().GetBoolean(), c.mNormal);
        EXPECT_EQ(TextValue(kind.GetWhichStat()), c.mNormal ? "z" : "p_hat - p_null");
        EXPECT_EQ(kind.GetMethodText().GetValue().ToStdString(),
                  c.mNormal ? "the normal approximation" : "an exact binomial computation");
        ExpectClose(ValueOf(kind.GetStatValue()), c.mStatistic, "statistic");
        ExpectClose(ValueOf(kind.GetPValue()), c.mTwoSided, "not equal to");
        // Choice 0 is "less than", 1 "not equal to" and 2 "greater than". Only the P-value is
        // checked again after each change, since the statistic does not depend on the alternative.
        kind.GetChoice()->SetIntegerValue(0);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetPValue()), c.mLess, "less than");
        kind.GetChoice()->SetIntegerValue(2);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetPValue()), c.mGreater, "greater than");
        // The deviation comes from the null proportion and not from the sample: p0 = 0.5 with 20
        // trials gives sqrt(0.25 / 20) = 0.1118 whatever the count is.
        ExpectClose(ValueOf(kind.GetSampleStdDev()), std::sqrt(c.mNull * (1 - c.mNull) / c.mTrials), "sd");
    }
    // The new test: 10 of 20 at 0.5, z 0, both shaded from 0.5.
    zo_CTestProp fresh(kDocument);
    fresh.Compute();
    EXPECT_EQ(ValueOf(fresh.GetPValue()), 1.0);
    EXPECT_EQ(ValueOf(fresh.GetLower()), 0.5);
    EXPECT_EQ(ValueOf(fresh.GetUpper()), 0.5);
    EXPECT_TRUE(fresh.GetShadeLower()->GetValue().GetBoolean());
    EXPECT_TRUE(fresh.GetShadeUpper()->GetValue().GetBoolean());
    double lower = 0;
    double upper = 0;
    zan_CString label;
    fresh.GetYAxisDefaults(lower, upper, label);
    // The peak of a normal density is 0.39894 / sd, and with sd = 0.1118 that is 3.568.
    EXPECT_NEAR(upper, 3.568, 5e-4) << "the normal peak";
    EXPECT_EQ(label.ToStdString(), "");
    // Exact, 2 of 10: the outcomes at least 3 from 5 on both sides; bars at 2.5 / 10 and 7.5 / 10.
    zo_CTestProp exact(kDocument);
    // 10 x 0.5 = 5 is not above 5, so this sample takes the exact computation, while the fresh
    // test above, with 20 x 0.5 = 10, took the normal one.
    Type(exact.GetCountInCategory(), 2);
    Type(exact.GetSampleCount(), 10);
    exact.Compute();
    EXPECT_DOUBLE_EQ(ValueOf(exact.GetLower()), 0.25);
    EXPECT_DOUBLE_EQ(ValueOf(exact.GetUpper()), 0.75);
    exact.GetYAxisDefaults(lower, upper, label);
    // A bar's height is a density: the chance of 5 in 10, 252 / 1024, divided by the bar width of
    // 1 / 10, or about 2.46.
    EXPECT_NEAR(upper, 10 * 252.0 / 1024, 1e-12) << "the bar at the expected count";
}

TEST(TestProportion, FarTailsKeepTheirDigitsDownToTheSmallestDoubles) {
    RegisterStatKinds();
    // Computed once with mpmath at 60 digits: erfc(z/sqrt(2))/2 at z = (0.685 - 0.5)/sqrt(0.25/10000) =
    // 37 for the normal test, and the sum over j >= 230 of binomial(1000, j) 0.005^j 0.995^(1000-j) for
    // the exact one (its two-sided p-value is that upper tail alone).
    struct SCase {
        int32_t mCount;
        int32_t mTrials;
        double mNull;
        bool mNormal;
        double mUpper;
    };
    // The second case is exact although it has 1000 trials: the expected count is 1000 x 0.005 =
    // 5, which is not above 5.
    const SCase cases[] = {
        {6850, 10000, 0.5, true, 5.7255712225245768e-300},
        {230, 1000, 0.005, false, 5.964590746191319e-299},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mCount << " of " << c.mTrials << ", p0 " << c.mNull);
        zo_CTestProp kind(kDocument);
        Type(kind.GetCountInCategory(), c.mCount);
        Type(kind.GetSampleCount(), c.mTrials);
        Type(kind.GetNullProp(), c.mNull);
        kind.GetChoice()->SetIntegerValue(2);
        kind.Compute();
        EXPECT_EQ(kind.GetUsingNormal()->GetValue().GetBoolean(), c.mNormal);
        // The ratio keeps the check relative at 1e-300. ExpectClose would accept 0 here, and so
        // miss a tail computed as 1 minus something near 1.
        EXPECT_NEAR(ValueOf(kind.GetPValue()) / c.mUpper, 1.0, 1e-9) << "greater than";
        kind.GetChoice()->SetIntegerValue(1);
        kind.Compute();
        // The normal curve is symmetric, so both tails count and the value doubles. In the exact
        // case 230 lies 225 above the expected 5, and a count as far below would be -220, which
        // does not exist, so the upper tail stands alone.
        EXPECT_NEAR(ValueOf(kind.GetPValue()) / (c.mNormal ? 2 * c.mUpper : c.mUpper), 1.0, 1e-9)
            << "not equal to";
        kind.GetChoice()->SetIntegerValue(0);
        kind.Compute();
        // Exactly 1.0 is expected, since 1 minus a tail of about 1e-299 rounds to 1 in a double.
        EXPECT_EQ(ValueOf(kind.GetPValue()), 1.0) << "less than";
    }
}

TEST(TestProportion, BadCountsNullProportionsAndChoicesGiveErrorValuesNeverAThrow) {
    RegisterStatKinds();
    // Trials of 0 or 20.5 are domain errors throughout, and the statistic falls back to the exact
    // name. Counts of 25 or -1 out of 20 spoil only the proportion and what is computed from it,
    // so the normal rule still holds (20 x 0.5 = 10) and the name stays "z". A null proportion
    // outside 0 to 1 leaves the sample proportion good but the statistic undefined. The last two
    // rows go past the int32 range: 2147483648 is 2^31, and such counts must still work.
    struct SCase {
        double mCount;
        double mTrials;
        double mNull;
        int32_t mChoice;
        bool mProportionBad;
        bool mPBad; // domain error (true) or NaN of another kind (checked by isnan)
        const char* mName;
    } cases[] = {
        {10, 0, 0.5, 1, true, true, "p_hat - p_null"},
        {10, 20.5, 0.5, 1, true, true, "p_hat - p_null"},
        {25, 20, 0.5, 1, true, false, "z"},
        {-1, 20, 0.5, 1, true, false, "z"},
        {10, 20, 1.2, 1, false, true, "Undefined"},
        {10, 20, -0.1, 1, false, true, "Undefined"},

        {10, 2147483648.0, 0.5, 1, false, false, "z"},
        {2147483648.0, 4294967296.0, 0.5, 1, false, false, "z"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.mCount << " of " << c.mTrials << ", p0 " << c.mNull << ", choice " << c.mChoice);
        zo_CTestProp kind(kDocument);
        Type(kind.GetCountInCategory(), c.mCount);
        Type(kind.GetSampleCount(), c.mTrials);
        Type(kind.GetNullProp(), c.mNull);
        kind.GetChoice()->SetIntegerValue(c.mChoice);
        EXPECT_NO_THROW(kind.Compute());
        EXPECT_EQ(IsDomainError(kind.GetSampleProportion()), c.mProportionBad);
        EXPECT_EQ(TextValue(kind.GetWhichStat()), c.mName);
        if (c.mPBad) {
            EXPECT_TRUE(IsDomainError(kind.GetPValue()));
        } else if (c.mProportionBad || std::string(c.mName) == "Undefined") {
            // Here a NaN of any code will do: the bad proportion has passed into the P-value, and
            // the test does not fix which error it brings.
            EXPECT_TRUE(std::isnan(ValueOf(kind.GetPValue())));
        } else {
            EXPECT_FALSE(std::isnan(ValueOf(kind.GetPValue())));
        }
    }
    // An alternative outside the three computes no P-value and leaves the shading as it was.
    for (const double n : {20.0, 10.0}) {
        SCOPED_TRACE(n);
        zo_CTestProp other(kDocument);
        Type(other.GetSampleCount(), n);
        // Computing with "greater than" first gives known bounds and shading, upper side only.
        // Without that step there would be nothing to show that choice 3 leaves them alone.
        other.GetChoice()->SetIntegerValue(2);
        other.Compute();
        const double lower = ValueOf(other.GetLower());
        const double upper = ValueOf(other.GetUpper());
        other.GetChoice()->SetIntegerValue(3);
        other.Compute();
        EXPECT_TRUE(std::isnan(ValueOf(other.GetPValue())));
        EXPECT_FALSE(IsDomainError(other.GetPValue()));
        // The one-sided test may have left the lower bound as NaN, and NaN == NaN is false, so an
        // unchanged NaN has to be checked with isnan.
        EXPECT_TRUE(std::isnan(lower) ? std::isnan(ValueOf(other.GetLower()))
                                      : ValueOf(other.GetLower()) == lower);
        EXPECT_EQ(ValueOf(other.GetUpper()), upper);
        EXPECT_FALSE(other.GetShadeLower()->GetValue().GetBoolean());
        EXPECT_TRUE(other.GetShadeUpper()->GetValue().GetBoolean());
    }
    // 0 and 1 are valid null proportions: exact, with a zero standard deviation.
    zo_CTestProp edge(kDocument);
    // 20 x 1 = 20 is above 5 but 20 x (1 - 1) = 0 is not, so the normal rule needs enough expected
    // cases on both sides. With p0 = 1 the only possible outcome is 20 of 20, which was observed,
    // hence a P-value of 1.
    Type(edge.GetNullProp(), 1);
    Type(edge.GetCountInCategory(), 20);
    edge.Compute();
    EXPECT_EQ(TextValue(edge.GetWhichStat()), "p_hat - p_null");
    EXPECT_EQ(ValueOf(edge.GetSampleStdDev()), 0.0);
    EXPECT_EQ(ValueOf(edge.GetPValue()), 1.0);
}

TEST(EstimateProportion, TypedCountsGiveTheNormalOrTheInverseBinomialInterval) {
    RegisterStatKinds();
    for (const SEstimatePropCase& c : kEstimatePropCases) {
        SCOPED_TRACE(testing::Message() << c.mCount << " of " << c.mTrials << " at " << c.mConfidence);
        zo_CEstimateProp kind(kDocument);
        Type(kind.GetCountInCategory(), c.mCount);
        Type(kind.GetSampleCount(), c.mTrials);
        Type(kind.GetConfidence(), c.mConfidence);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetSampleProportion()), double(c.mCount) / c.mTrials, "p_hat");
        ExpectClose(ValueOf(kind.GetLowerBound()), c.mLower, "lower");
        ExpectClose(ValueOf(kind.GetUpperBound()), c.mUpper, "upper");
    }
    zo_CEstimateProp fresh(kDocument);
    // This kind has no confidence width: the accessor gives null and no operand is listed under
    // that name, so a caller has to check before using it.
    EXPECT_EQ(fresh.GetConfidenceWidth(), nullptr);
    EXPECT_EQ(fresh.GetOperandList()->FindOperand(zan_CString("confidenceWidth")), nullptr);
    fresh.Compute();
    // The new estimate is 10 of 20 at 95 %: 0.5 - 1.96 x sqrt(0.25 / 20) = 0.2809.
    EXPECT_NEAR(ValueOf(fresh.GetLowerBound()), 0.2809, 5e-5);

    // A confidence outside 0 to 100 spoils only the bounds, as the sample proportion does not use
    // it. Impossible or fractional counts spoil both. The ends 0 and 100 are valid, and for them
    // these rows ask only that no domain error appears.
    struct SCase {
        double mCount;
        double mTrials;
        double mConfidence;
        bool mProportionBad;
        bool mBoundsBad;
    } cases[] = {{10, 20, 101, false, true},  {10, 20, -1, false, true}, {10, 0, 95, true, true},
                 {25, 20, 95, true, true},    {2.5, 20, 95, true, true}, {10, 20, 0, false, false},
                 {10, 20, 100, false, false}, {4, 20, 100, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mCount << " of " << c.mTrials << " at " << c.mConfidence);
        zo_CEstimateProp kind(kDocument);
        Type(kind.GetCountInCategory(), c.mCount);
        Type(kind.GetSampleCount(), c.mTrials);
        Type(kind.GetConfidence(), c.mConfidence);
        EXPECT_NO_THROW(kind.Compute());
        EXPECT_EQ(IsDomainError(kind.GetSampleProportion()), c.mProportionBad);
        EXPECT_EQ(IsDomainError(kind.GetLowerBound()), c.mBoundsBad);
        EXPECT_EQ(IsDomainError(kind.GetUpperBound()), c.mBoundsBad);
    }
    zo_CEstimateProp zero(kDocument);
    // At 0 % the interval shrinks to the sample proportion itself, 10 / 20, so both bounds are
    // 0.5.
    Type(zero.GetConfidence(), 0);
    zero.Compute();
    EXPECT_EQ(ValueOf(zero.GetLowerBound()), 0.5);
    EXPECT_EQ(ValueOf(zero.GetUpperBound()), 0.5);
    zo_CEstimateProp whole(kDocument);
    // With 4 of 20 the interval comes from the inverse binomial, and at 100 % it must reach the
    // exact limits of a proportion, 0 and 1, not values merely close to them.
    Type(whole.GetCountInCategory(), 4);
    Type(whole.GetConfidence(), 100);
    whole.Compute();
    EXPECT_EQ(ValueOf(whole.GetLowerBound()), 0.0) << "exact at 100 %";
    EXPECT_EQ(ValueOf(whole.GetUpperBound()), 1.0);
}

TEST_F(CStatFixture, ProportionKindsCountTheChosenCategoryOfTheCollection) {
    zo_CCollection& cases = mSleep->GetCollectionContent()->GetCollection();
    // hours 7, 8, 9, 6 with the moods calm, keen, calm, (empty) and six more calm or keen cases.
    const char* moods[] = {"calm", "keen", "calm", "", "keen", "calm", "keen", "calm", "calm", "keen"};
    zo_CAttributeReference mood;
    cases.AddAttribute(mood, zan_CString("mood"), 0);
    // The fixture's collection already holds some cases; only as many are added as bring it to
    // ten, one for each mood. "calm" stands there five times, "keen" four times and one mood is
    // empty.
    cases.InsertCases(cases.GetCaseCount(), 10 - cases.GetCaseCount());
    for (int32_t i = 0; i < 10; ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(moods[i]));
        cases.SetCaseValue(i, mood, value);
    }
    auto& component = AddStat<zo_CStatEstimateComponent>();
    zo_CStatModel& model = component.GetStatContent()->GetModel();
    // The kind is chosen before the attribute is given, since the command for the attribute is
    // made by the model that holds that kind.
    ASSERT_TRUE(model.SetKindByName(zan_CString("Estimate Proportion")));
    // The pointer is released into Post below, so it is empty afterwards and can take the second
    // command further down.
    std::unique_ptr<zan_CCommand> command =
        model.MakeAttributeCommand(&component, SleepRef(), zo_CAttributeReference(zan_CString("mood")), 0);
    ASSERT_TRUE(command);
    (void)command.release()->Post(true);
    auto* estimate = dynamic_cast<zo_CEstimateProp*>(model.GetKind());
    ASSERT_NE(estimate, nullptr);
    ASSERT_EQ(estimate->GetProblem(), 0);
    EXPECT_EQ(ValueOf(estimate->GetSampleCount()), 9.0) << "the empty value is in no category";
    EXPECT_EQ(ValueOf(estimate->GetCountInCategory()), 5.0);
    EXPECT_EQ(TextValue(estimate->GetCategory()), "calm");
    const double calmLower = ValueOf(estimate->GetLowerBound());
    // No Compute follows: inside a model, changing the index operand is enough to bring the
    // counts, the name and the bounds up to date. The index starts at 0, so 1 is "keen".
    estimate->GetCategoryIndex()->SetIntegerValue(1);
    EXPECT_EQ(ValueOf(estimate->GetCountInCategory()), 4.0);
    EXPECT_EQ(ValueOf(estimate->GetSampleCount()), 9.0);
    EXPECT_EQ(TextValue(estimate->GetCategory()), "keen");
    EXPECT_NE(ValueOf(estimate->GetLowerBound()), calmLower);
    const std::string report = TextOf(*model.GetReportText());
    // 4 / 9 shown with six digits. The space before the full stop is part of the expected text.
    EXPECT_NE(report.find("In the sample 4 out of 9, or 0.444444, are keen ."), std::string::npos) << report;
    EXPECT_NE(report.find("would capture the population proportion 95.0 % of the time."), std::string::npos)
        << report;
    // An index past the last category is not an error. The proportion becomes 0 / 9 with a lower
    // bound of 0, and the category operand keeps the last name it had, "keen".
    estimate->GetCategoryIndex()->SetIntegerValue(2);
    // No third category: the sample is the same, with none of it in the category.
    EXPECT_EQ(ValueOf(estimate->GetSampleCount()), 9.0);
    EXPECT_EQ(ValueOf(estimate->GetCountInCategory()), 0.0);
    EXPECT_EQ(ValueOf(estimate->GetSampleProportion()), 0.0);
    EXPECT_EQ(ValueOf(estimate->GetLowerBound()), 0.0);
    EXPECT_EQ(TextValue(estimate->GetCategory()), "keen");

    auto& testComponent = AddStat<zo_CStatTestComponent>();
    zo_CStatModel& testModel = testComponent.GetStatContent()->GetModel();
    ASSERT_TRUE(testModel.SetKindByName(zan_CString("Test Proportion")));
    command = testModel.MakeAttributeCommand(&testComponent, SleepRef(),
                                             zo_CAttributeReference(zan_CString("mood")), 0);
    (void)command.release()->Post(true);
    auto* test = dynamic_cast<zo_CTestProp*>(testModel.GetKind());
    ASSERT_NE(test, nullptr);
    // A new component starts at category 0 again; the index changed in the estimate belongs to
    // that kind alone.
    EXPECT_EQ(ValueOf(test->GetCountInCategory()), 5.0);
    EXPECT_EQ(TextValue(test->GetWhichStat()), "p_hat - p_null") << "9 x 0.5 is not above 5";
    const std::string terse = TextOf(*test->GetTerseText());
    EXPECT_NE(terse.find("Ho: Population proportion of calm  in mood = 0.5"), std::string::npos) << terse;
}

TEST(ProportionLevels, KeepTheTypedCountsTheCategoryAndTheNullProportion) {
    RegisterStatKinds();
    zo_CStatTestArchiver& archiver = zo_CStatTestArchiver::Get();
    const auto record = [&](const zo_CStatTest& iKind) {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { archiver.WriteKind(ioOut, iKind); });
    };
    // The readers below share this pointer, so reading the estimate replaces the test read before
    // it. Pointers taken from the earlier kind must not be used after that.
    std::unique_ptr<zo_CStatTest> read;
    const auto readKind = [&](zan_CReadStream& ioIn) { archiver.ReadKind(ioIn, kDocument, read); };

    zo_CTestProp test(kDocument);
    Type(test.GetCountInCategory(), 26);
    Type(test.GetSampleCount(), 40);
    Type(test.GetNullProp(), 0.4);
    // No collection stands behind this kind, so 3 names no real category. It is simply a value
    // that a new kind would not show by itself.
    test.GetCategoryIndex()->SetIntegerValue(3);
    test.Compute();
    const std::vector<uint8_t> bytes = record(test);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TstP");
    // The levels begin after the four bytes of the class code. Of the three, the kind's own comes
    // last, after those of its bases.
    const std::vector<std::string> levels = LevelCodes(bytes, 4);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2], "TstP/" + std::to_string(test.GetLevelSize()));
    EXPECT_EQ(ReadBytes(bytes, readKind), 0);
    auto* again = dynamic_cast<zo_CTestProp*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetCategoryIndex()->GetValue().GetInteger(), 3);
    // Only the inputs are in the record, so the statistic is NaN until Compute has run on the kind
    // just read.
    EXPECT_TRUE(std::isnan(ValueOf(again->GetStatValue()))) << "results are not read";
    again->Compute();
    EXPECT_EQ(ValueOf(again->GetStatValue()), ValueOf(test.GetStatValue()));
    // Writing the kind again gives the same bytes, so nothing was lost or changed in reading, and
    // computing adds nothing to the record.
    EXPECT_EQ(record(*again), bytes);

    zo_CEstimateProp estimate(kDocument);
    Type(estimate.GetCountInCategory(), 4);
    Type(estimate.GetConfidence(), 90);
    // The name is set on the operand directly, and it must be read back as stored, since there is
    // no collection to find it in again.
    estimate.GetCategory()->SetTextValue(zan_CString("red"));
    const std::vector<uint8_t> estimateBytes = record(estimate);
    EXPECT_EQ(ReadBytes(estimateBytes, readKind), 0);
    auto* estimateAgain = dynamic_cast<zo_CEstimateProp*>(read.get());
    ASSERT_NE(estimateAgain, nullptr);
    EXPECT_EQ(TextValue(estimateAgain->GetCategory()), "red");
    estimateAgain->Compute();
    estimate.Compute();
    // Exact equality is right here: both kinds run the same computation on the same inputs, 4 of
    // the default 20 at 90 %.
    EXPECT_EQ(ValueOf(estimateAgain->GetUpperBound()), ValueOf(estimate.GetUpperBound()));
    // A record that ends two bytes early has to throw, not yield a half-read kind.
    std::vector<uint8_t> cut(estimateBytes.begin(), estimateBytes.end() - 2);
    EXPECT_ANY_THROW(ReadBytes(cut, readKind));
}
