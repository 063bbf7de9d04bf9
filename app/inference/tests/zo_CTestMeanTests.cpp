// "Test Mean" and "Estimate Mean": typed summaries against scipy's values, bad summaries, data from a
// collection, reports and stored levels.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CEstimateMean.h"
#include "app/inference/zo_CStatTestModel.h"
#include "app/inference/zo_CTestMean.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

using namespace inference_test;

namespace {

// A row of summaries with the results expected from them. The table in the include below is built
// from this struct, so the order of the fields must stay in step with its rows. Two rows are also
// used by position: row 0 holds the summaries a new zo_CTestMean starts with (n 20, t 2.236068),
// and row 2 those of the hours 7, 8, 9, 6.
struct SMeanTestCase {
    int32_t mCount;
    double mMean;
    double mStdDev;
    double mNullMean;
    double mStdError;
    double mT;
    int32_t mDF;
    // One p-value for each alternative. The two-sided one is compared before the choice is
    // touched, the other two after the choice is set to 0 (less) and 2 (greater).
    double mTwoSided;
    double mLess;
    double mGreater;
};
// The counterpart for intervals. Row 0 must match the initial summaries and confidence of a new
// zo_CEstimateMean, because a fresh object is compared with it.
struct SMeanEstimateCase {
    int32_t mCount;
    double mMean;
    double mStdDev;
    // In percent, so 95 and not 0.95.
    double mConfidence;
    double mStdError;
    // Multiplied by mStdError this gives the expected half width; the tables hold no width of
    // their own.
    double mCriticalT;
    double mLower;
    double mUpper;
};

#include "reference/TMeanReference.inc"

void ExpectClose(double iActual, double iExpected, const char* iWhat)
{
    EXPECT_NEAR(iActual, iExpected, 1e-9 * std::max(std::fabs(iExpected), 1e-6)) << iWhat;
}

double ValueOf(const zo_COperand* iOperand)
{
    return iOperand->GetValue().GetDouble();
}

// A domain error is a NaN that carries an error code, so it can't be found with == and a bare
// isnan would also accept a plain NaN. The code has to match as well.
bool IsDomainError(const zo_COperand* iOperand)
{
    const double x = ValueOf(iOperand);
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

/** Types the keys as the formula of the value. */
void Type(zo_CFormulaValue* ioValue, const char* iKeys)
{
    // The text is parsed as a formula, so "10^300" or the name of another operand works as well as
    // a number. Setting the formula is all this does; the tests call Compute before they read
    // results that depend on it.
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString(iKeys));
    ioValue->SetFormula(formula);
}

/** Types the number with all its digits. */
void Type(zo_CFormulaValue* ioValue, double iNumber)
{
    // 17 significant digits bring a double back unchanged, and with sign, point and exponent they
    // take at most 24 characters. Pass 0.0 rather than a literal 0 to this overload: 0 converts
    // equally well to a null const char* and to double, which makes the call ambiguous.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", iNumber);
    Type(ioValue, text);
}

// For the kinds that live in a document's component. The tests without this fixture build a kind
// directly and call Compute themselves; here the model does the computing when an attribute is
// dropped or the choice changes.
class MeanKinds : public CStatFixture {
protected:
    zo_CStatModel& ModelOf(zo_CStatComponent& iComponent) { return iComponent.GetStatContent()->GetModel(); }
};

} // namespace

// One object goes through the three alternatives in turn, so this also shows that a changed choice
// replaces the earlier p-value. The first Compute runs with the initial choice, which has to be
// "not equal to".
TEST(TestMean, TypedSummariesAgreeWithTheReference)
{
    EnsureRegistered();
    for (const SMeanTestCase& c : kMeanTestCases) {
        SCOPED_TRACE(testing::Message() << "n " << c.mCount << " mean " << c.mMean);
        zo_CTestMean kind(kDocument);
        Type(kind.GetSampleCount(), c.mCount);
        Type(kind.GetSampleMean(), c.mMean);
        Type(kind.GetSampleStdDev(), c.mStdDev);
        Type(kind.GetNullMean(), c.mNullMean);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetStdError()), c.mStdError, "se");
        ExpectClose(ValueOf(kind.GetTValue()), c.mT, "t");
        // Compared exactly: the degrees of freedom are whole numbers, which a double holds without
        // rounding at these sizes.
        EXPECT_EQ(ValueOf(kind.GetDF()), c.mDF);
        ExpectClose(ValueOf(kind.GetPValue()), c.mTwoSided, "not equal to");
        kind.GetChoice()->SetIntegerValue(0);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetPValue()), c.mLess, "less than");
        kind.GetChoice()->SetIntegerValue(2);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetPValue()), c.mGreater, "greater than");
    }
}

// No input is typed, so this pins the initial values: mean 0.5, standard deviation 1, n 20 and
// hypothesized mean 0 give t = 0.5 / (1 / sqrt(20)) = 2.236068.
TEST(TestMean, TheNewKindTestsItsDefaultSummaries)
{
    EnsureRegistered();
    zo_CTestMean kind(kDocument);
    kind.Compute();
    const SMeanTestCase& c = kMeanTestCases[0];
    // Stops here if the table has been reordered, as the comparisons below would then be made
    // against some other row.
    ASSERT_EQ(c.mCount, 20);
    ExpectClose(ValueOf(kind.GetTValue()), c.mT, "t 2.236068");
    EXPECT_EQ(ValueOf(kind.GetDF()), 19.0);
    ExpectClose(ValueOf(kind.GetPValue()), c.mTwoSided, "p 0.037541");
    // Inputs and results are counted together, so adding or removing an operand of this kind
    // changes the number.
    EXPECT_EQ(kind.GetOperandList()->CountOperands(), 14);
}

TEST(TestMean, TheHypothesizedMeanIsReadBeforeTheStandardErrorIsSet) {
    EnsureRegistered();
    zo_CTestMean kind(kDocument);
    Type(kind.GetSampleStdDev(), 2.0);
    Type(kind.GetNullMean(), "stdError");
    kind.Compute();
    const double se = 2.0 / std::sqrt(20.0);
    ExpectClose(ValueOf(kind.GetStdError()), se, "se");
    ExpectClose(ValueOf(kind.GetNullMean()), se, "the hypothesized mean");
    // t takes the hypothesized mean as it was before this computation set the error (its initial 1.0).
    ExpectClose(ValueOf(kind.GetTValue()), (0.5 - 1.0) / se, "t");
}

// Each result is judged by itself, because a bad input spoils only what depends on it: with n 5
// and a standard deviation of -1 the error and t are lost, but the degrees of freedom are still 4.
TEST(TestMean, UnusableSummariesGiveDomainErrorsNeverAThrow)
{
    EnsureRegistered();
    const double inf = std::numeric_limits<double>::infinity();
    struct SCase {
        // Text rather than a number, so that the count goes through the formula parser as written,
        // "10^300" included.
        const char* mCount;
        double mMean;
        double mStdDev;
        bool mStdErrorBad;
        bool mDFBad;
        bool mTBad;
        double mT; // when t is a number
    } cases[] = {
        {"2.5", 1, 1, true, true, true, 0},    {"-3", 1, 1, true, true, true, 0},
        {"0", 1, 1, true, true, true, 0},      {"5", 1, -1, true, false, true, 0},
        {"1", 1, 2, true, false, true, 0},     {"1", 1, 0, false, false, false, inf},
        {"10^300", 1, 1, false, false, false, 1e150},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.mCount << " sd " << c.mStdDev);
        zo_CTestMean kind(kDocument);
        Type(kind.GetSampleCount(), c.mCount);
        Type(kind.GetSampleMean(), c.mMean);
        Type(kind.GetSampleStdDev(), c.mStdDev);
        EXPECT_NO_THROW(kind.Compute());
        EXPECT_EQ(IsDomainError(kind.GetStdError()), c.mStdErrorBad);
        EXPECT_EQ(IsDomainError(kind.GetDF()), c.mDFBad);
        EXPECT_EQ(IsDomainError(kind.GetTValue()), c.mTBad);
        // The row with n 1 and standard deviation 0 divides 1 by an error of 0 and expects
        // infinity. EXPECT_DOUBLE_EQ accepts equal infinities. For n 10^300 the error is 1e-150,
        // which makes t 1e150.
        if (!c.mTBad) {
            EXPECT_DOUBLE_EQ(ValueOf(kind.GetTValue()), c.mT);
        }
        // At 10^300 subtracting 1 is lost in rounding on both sides, so the exact comparison still
        // holds.
        if (!c.mDFBad) {
            EXPECT_EQ(ValueOf(kind.GetDF()), ValueOf(kind.GetSampleCount()) - 1);
        }
        // The p-value follows the degrees of freedom here, not t: with n 1 and standard deviation
        // 2, t is a domain error and p is still expected to be 0. Where there is at least 1 degree
        // of freedom, p isn't checked.
        if (c.mDFBad) {
            EXPECT_TRUE(IsDomainError(kind.GetPValue())) << "no degrees of freedom";
        } else if (ValueOf(kind.GetDF()) < 1) {
            EXPECT_EQ(ValueOf(kind.GetPValue()), 0.0) << "0 degrees of freedom: twice a lower tail of 0";
        }
    }
}

// The first two rows sit on either side of the largest 32-bit signed integer, so a count cut to
// that type anywhere on the way would show from the second row on. The last row, 2^53, is where
// doubles stop holding each whole number; 2^53 - 1 is still exact.
TEST(MeanKindCounts, BeyondThirtyTwoBitsGiveAStandardErrorTAndAnInterval)
{
    EnsureRegistered();
    // Mean 0.5 and standard deviation 1: se = 1 / sqrt(n), t against 0 = sqrt(n) / 2. The critical t at
    // 95% is z + (z^3 + z) / (4 df) + (5 z^5 + 16 z^3 + 3 z) / (96 df^2), computed with mpmath at 40 digits.
    struct SCase {
        const char* mCount;
        double mN;
        double mStdError;
        double mT;
        // The half width at the initial confidence of 95%. For 10^15 it is about 1.96 * 3.1623e-8
        // = 6.198e-8.
        double mWidth;
    } cases[] = {
        {"2147483647", 2147483647.0, 2.157918644260204e-5, 23170.475000525993, 4.2294428267012998e-5},
        {"2147483648", 2147483648.0, 2.1579186437577744e-5, 23170.475005920789, 4.2294428257165559e-5},
        {"3000000000", 3e9, 1.8257418583505537e-5, 27386.127875258306, 3.5783882888780328e-5},
        {"10^15", 1e15, 3.1622776601683793e-8, 15811388.300841897, 6.1979503230456238e-8},
        {"2^53", 9007199254740992.0, 1.0536712127723508e-8, 47453132.812125776, 2.0651576285804482e-8},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mCount);
        zo_CTestMean test(kDocument);
        Type(test.GetSampleCount(), c.mCount);
        Type(test.GetSampleMean(), 0.5);
        Type(test.GetSampleStdDev(), 1.0);
        Type(test.GetNullMean(), 0.0);
        test.Compute();
        ExpectClose(ValueOf(test.GetStdError()), c.mStdError, "se");
        ExpectClose(ValueOf(test.GetTValue()), c.mT, "t");
        EXPECT_EQ(ValueOf(test.GetDF()), c.mN - 1);
        // With t above 23000 the p-value is practically 0, so only its range is checked. The two
        // comparisons also reject NaN.
        const double p = ValueOf(test.GetPValue());
        EXPECT_TRUE(p >= 0 && p < 1e-4) << p;

        zo_CEstimateMean estimate(kDocument);
        Type(estimate.GetSampleCount(), c.mCount);
        Type(estimate.GetSampleMean(), 0.5);
        Type(estimate.GetSampleStdDev(), 1.0);
        estimate.Compute();
        ExpectClose(ValueOf(estimate.GetStdError()), c.mStdError, "estimate se");
        EXPECT_EQ(ValueOf(estimate.GetDF()), c.mN - 1);
        ExpectClose(ValueOf(estimate.GetConfidenceWidth()), c.mWidth, "width");
        // The tolerance near 0.5 is about 5e-10, still far below the smallest width in the table,
        // 2.07e-8, so a bound that left the width out would fail.
        ExpectClose(ValueOf(estimate.GetLowerBound()), 0.5 - c.mWidth, "lower");
        ExpectClose(ValueOf(estimate.GetUpperBound()), 0.5 + c.mWidth, "upper");
    }
}

// The width is compared with critical t times standard error, and the bounds with their own
// reference values, so a mistake in combining the two shows apart from one in the quantile.
TEST(EstimateMean, TypedSummariesAgreeWithTheReference)
{
    EnsureRegistered();
    for (const SMeanEstimateCase& c : kMeanEstimateCases) {
        SCOPED_TRACE(testing::Message() << "n " << c.mCount << " at " << c.mConfidence);
        zo_CEstimateMean kind(kDocument);
        Type(kind.GetSampleCount(), c.mCount);
        Type(kind.GetSampleMean(), c.mMean);
        Type(kind.GetSampleStdDev(), c.mStdDev);
        Type(kind.GetConfidence(), c.mConfidence);
        kind.Compute();
        ExpectClose(ValueOf(kind.GetStdError()), c.mStdError, "se");
        EXPECT_EQ(kind.GetDF()->GetValue().GetInteger(), c.mCount - 1);
        ExpectClose(ValueOf(kind.GetConfidenceWidth()), c.mCriticalT * c.mStdError, "width");
        ExpectClose(ValueOf(kind.GetLowerBound()), c.mLower, "lower");
        ExpectClose(ValueOf(kind.GetUpperBound()), c.mUpper, "upper");
    }
    // Nothing is typed here: the initial summaries at 95% give 0.5 plus or minus 2.0930 * 0.2236,
    // that is 0.031986 to 0.968014.
    zo_CEstimateMean fresh(kDocument);
    fresh.Compute();
    ExpectClose(ValueOf(fresh.GetLowerBound()), kMeanEstimateCases[0].mLower, "defaults 0.031986");
    ExpectClose(ValueOf(fresh.GetUpperBound()), kMeanEstimateCases[0].mUpper, "defaults 0.968014");
}

// The usable range includes 0 and excludes 100, where the critical t would be infinite.
// zo_CEstimateDiffProps keeps other limits: it accepts 100 and negative levels down to -100.
TEST(EstimateMean, ConfidenceOutsideZeroToHundredAndBadCountsAreDomainErrors)
{
    EnsureRegistered();
    for (double confidence : {100.0, -5.0, 150.0, -50.0}) {
        zo_CEstimateMean kind(kDocument);
        Type(kind.GetConfidence(), confidence);
        kind.Compute();
        EXPECT_TRUE(IsDomainError(kind.GetLowerBound())) << confidence;
        EXPECT_TRUE(IsDomainError(kind.GetUpperBound())) << confidence;
        EXPECT_TRUE(IsDomainError(kind.GetConfidenceWidth())) << confidence;
        // The confidence enters only the interval, so the degrees of freedom from the initial
        // count of 20 and the standard error survive a bad level.
        EXPECT_EQ(kind.GetDF()->GetValue().GetInteger(), 19) << "the rest stays valid";
        EXPECT_FALSE(std::isnan(ValueOf(kind.GetStdError())));
    }
    // At 0% the critical t is 0 and the interval shrinks to the mean, exactly, so no tolerance is
    // used.
    zo_CEstimateMean zero(kDocument);
    Type(zero.GetConfidence(), 0.0);
    zero.Compute();
    EXPECT_EQ(ValueOf(zero.GetConfidenceWidth()), 0.0);
    EXPECT_EQ(ValueOf(zero.GetLowerBound()), 0.5);
    EXPECT_EQ(ValueOf(zero.GetUpperBound()), 0.5);

    // A single observation without spread has 0 degrees of freedom and a standard error of 0. The
    // interval must still be the mean itself rather than an error.
    zo_CEstimateMean single(kDocument);
    Type(single.GetSampleCount(), 1.0);
    Type(single.GetSampleStdDev(), 0.0);
    single.Compute();
    EXPECT_EQ(ValueOf(single.GetDF()), 0.0);
    EXPECT_EQ(ValueOf(single.GetLowerBound()), 0.5);
    EXPECT_EQ(ValueOf(single.GetUpperBound()), 0.5);

    // A count that isn't a whole number above 0 takes the degrees of freedom, the error and the
    // interval with it.
    for (double count : {0.0, 2.5, -1.0}) {
        zo_CEstimateMean kind(kDocument);
        Type(kind.GetSampleCount(), count);
        EXPECT_NO_THROW(kind.Compute());
        EXPECT_TRUE(IsDomainError(kind.GetDF())) << count;
        EXPECT_TRUE(IsDomainError(kind.GetStdError())) << count;
        EXPECT_TRUE(IsDomainError(kind.GetLowerBound())) << count;
    }
}

// A kind is written, read into a new object, recomputed and written again. Equal bytes at the end
// show that no stored input was lost or changed on the way.
TEST(MeanKindLevels, KeepTheTypedFormulasAndTheAlternativeAndResultsAreRecomputed)
{
    RegisterStatKinds();
    zo_CStatTestArchiver& archiver = zo_CStatTestArchiver::Get();
    const auto record = [&](const zo_CStatTest& iKind) {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { archiver.WriteKind(ioOut, iKind); });
    };
    // The formula's tree text, which quotes the number as typed.
    const auto formulaOf = [](zo_CFormulaValue* iValue) {
        // Takes the first quoted piece of the tree, so it suits a formula that is one number with
        // at most one minus in front. "-2" is stored as a minus node around "2"; the sign is put
        // back from the "minus[" at the start of the text.
        zan_CString text;
        iValue->GetFormula().GetTextString(text);
        const std::string tree = text.ToStdString();
        const size_t open = tree.find('"');
        const std::string typed = tree.substr(open + 1, tree.find('"', open + 1) - open - 1);
        return tree.rfind("minus[", 0) == 0 ? "-" + typed : typed;
    };

    zo_CTestMean test(kDocument);
    Type(test.GetSampleCount(), "12");
    Type(test.GetSampleMean(), "98.2");
    Type(test.GetSampleStdDev(), "0.7");
    Type(test.GetNullMean(), "98.6");
    // Differs from the initial choice, so finding 0 after reading proves that it came from the
    // record.
    test.GetChoice()->SetIntegerValue(0);
    test.Compute();
    const std::vector<uint8_t> bytes = record(test);
    // Guards the iterator arithmetic below, which needs four bytes to be there.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TstM");
    // The record opens with the four-character code of the kind, and the levels follow from offset
    // 4, base class first. The second level is checked by its code alone.
    const std::vector<std::string> levels = LevelCodes(bytes, 4);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0], "STts/0");
    EXPECT_EQ(levels[1].substr(0, 5), "StHy/");
    EXPECT_EQ(levels[2], "TTst/0");
    EXPECT_EQ(levels[3], "TstM/" + std::to_string(test.GetLevelSize()));
    // The announced size covers the leading code too, since it must equal the length of the whole
    // record.
    EXPECT_EQ(archiver.GetWrittenSize(test), static_cast<int32_t>(bytes.size()));

    std::unique_ptr<zo_CStatTest> read;
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& ioIn) { archiver.ReadKind(ioIn, kDocument, read); }), 0);
    auto* again = dynamic_cast<zo_CTestMean*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(formulaOf(again->GetNullMean()), "98.6");
    EXPECT_EQ(formulaOf(again->GetSampleStdDev()), "0.7");
    EXPECT_EQ(again->GetChoice()->GetValue().GetInteger(), 0);
    // The written object had an error of 0.7 / sqrt(12) = 0.202. Seeing the initial 1.0 and a
    // missing p-value shows that the reader restores inputs and leaves results to the next
    // Compute.
    EXPECT_EQ(ValueOf(again->GetStdError()), 1.0) << "results are not read";
    EXPECT_TRUE(std::isnan(ValueOf(again->GetPValue())));
    again->Compute();
    EXPECT_EQ(ValueOf(again->GetPValue()), ValueOf(test.GetPValue()));
    EXPECT_EQ(record(*again), bytes);

    zo_CEstimateMean estimate(kDocument);
    // A negative number takes the minus branch of formulaOf.
    Type(estimate.GetSampleMean(), "-2");
    Type(estimate.GetConfidence(), "80");
    const std::vector<uint8_t> estimateBytes = record(estimate);
    const std::vector<std::string> estimateLevels = LevelCodes(estimateBytes, 4);
    ASSERT_EQ(estimateLevels.size(), 3u);
    EXPECT_EQ(estimateLevels[1].substr(0, 5), "StEs/");
    EXPECT_EQ(estimateLevels[2], "EstM/" + std::to_string(estimate.GetLevelSize()));
    const auto readKind = [&](zan_CReadStream& ioIn) { archiver.ReadKind(ioIn, kDocument, read); };
    // Replaces the kind held by read, so the pointer called again is no longer valid from here on.
    EXPECT_EQ(ReadBytes(estimateBytes, readKind), 0);
    auto* estimateAgain = dynamic_cast<zo_CEstimateMean*>(read.get());
    ASSERT_NE(estimateAgain, nullptr);
    EXPECT_EQ(formulaOf(estimateAgain->GetSampleMean()), "-2");
    EXPECT_EQ(formulaOf(estimateAgain->GetConfidence()), "80");
    EXPECT_EQ(record(*estimateAgain), estimateBytes);

    // A record that ends early must raise an exception instead of passing for a complete kind.
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 5);
    EXPECT_ANY_THROW(ReadBytes(cut, readKind));
}

// Text in each case leaves the attribute with no number to summarize: the count is 0 and the mean
// is a plain NaN, which must not hide the domain error.
TEST_F(MeanKinds, AnAttributeWithNoNumericValueGivesTheDomainErrorInEveryResult) {
    zo_CCollection& sleep = mSleep->GetCollectionContent()->GetCollection();
    zo_CAttributeReference names;
    sleep.AddAttribute(names, zan_CString("names"), 0);
    for (std::int32_t i = 0; i < sleep.GetCaseCount(); ++i) {
        zo_CAttributeValue text;
        text.SetText(zan_CString("abc"));
        sleep.SetCaseValue(i, names, text);
    }
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    DropAttribute(test, "names", 0);
    auto* kind = dynamic_cast<zo_CTestMean*>(ModelOf(test).GetKind());
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(ValueOf(kind->GetSampleCount()), 0.0);
    EXPECT_TRUE(IsDomainError(kind->GetStdError()));
    EXPECT_TRUE(IsDomainError(kind->GetDF()));
    // Arithmetic on two NaNs may hand on the code of either one, so a t calculated from the mean
    // could end up with the mean's plain NaN. The coded error has to win.
    EXPECT_TRUE(IsDomainError(kind->GetTValue())) << "the mean's plain NaN took the place of the error";

    auto& estimate = AddStat<zo_CStatEstimateComponent>();
    ASSERT_TRUE(ModelOf(estimate).SetKindByName(zan_CString("Estimate Mean")));
    DropAttribute(estimate, "names", 0);
    auto* interval = dynamic_cast<zo_CEstimateMean*>(ModelOf(estimate).GetKind());
    ASSERT_NE(interval, nullptr);
    EXPECT_TRUE(IsDomainError(interval->GetStdError()));
    EXPECT_TRUE(IsDomainError(interval->GetConfidenceWidth()));
    EXPECT_TRUE(IsDomainError(interval->GetLowerBound()));
    EXPECT_TRUE(IsDomainError(interval->GetUpperBound()));
}

TEST_F(MeanKinds, FromTheCollectionTheSummariesAreComputedAndReadOnly)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    auto* kind = dynamic_cast<zo_CTestMean*>(ModelOf(test).GetKind());
    ASSERT_NE(kind, nullptr);
    (void)ModelOf(test).GetReportText();
    // The nuggets belong to the report text, which is why the report is made just before they are
    // looked at, here and again after the drop.
    for (zan_CTextNugget* nugget : kind->GetInputNuggets())
        EXPECT_NE(nugget->GetMode(), zan_CTextNugget::kReadOnlyValue) << "typed summaries without a source";
    DropHours(test);
    // Fetched again after the drop, so that the test doesn't depend on the model keeping the same
    // kind object.
    kind = dynamic_cast<zo_CTestMean*>(ModelOf(test).GetKind());
    ASSERT_NE(kind, nullptr);
    // Mean 30 / 4 = 7.5, squared deviations 5, standard deviation sqrt(5 / 3) = 1.29099, error
    // 0.645497 and t 11.619 on 3 degrees of freedom.
    const SMeanTestCase& sleep = kMeanTestCases[2]; // 7, 8, 9, 6
    ASSERT_EQ(sleep.mCount, 4);
    EXPECT_EQ(ValueOf(kind->GetSampleCount()), 4.0);
    EXPECT_EQ(ValueOf(kind->GetSampleMean()), 7.5);
    ExpectClose(ValueOf(kind->GetSampleStdDev()), sleep.mStdDev, "sd");
    ExpectClose(ValueOf(kind->GetPValue()), sleep.mTwoSided, "p");
    zan_CString text;
    kind->GetAttribute()->GetValue().GetText(text);
    EXPECT_EQ(text.ToStdString(), "hours");
    (void)ModelOf(test).GetReportText();
    ASSERT_FALSE(kind->GetInputNuggets().empty());
    for (zan_CTextNugget* nugget : kind->GetInputNuggets())
        EXPECT_EQ(nugget->GetMode(), zan_CTextNugget::kReadOnlyValue) << "computed from the data";
    // The phrases below are matched to the character, double spaces included.
    const std::string report = TextOf(*ModelOf(test).GetReportText());
    EXPECT_EQ(report.substr(0, 16), "Attribute: hours");
    EXPECT_NE(report.find("There are 3  degrees of freedom"), std::string::npos) << report;
    EXPECT_NE(report.find("Student's t with an absolute value this great or greater  would be 0.0014."),
              std::string::npos);

    // The alternative changes only the p-value side.
    const double t = ValueOf(kind->GetTValue());
    // No Compute follows: inside a model, setting the choice is enough to renew the p-value. As t
    // is positive, "greater than" halves the two-sided 0.0014 to about 0.0007.
    kind->GetChoice()->SetIntegerValue(2);
    EXPECT_EQ(ValueOf(kind->GetTValue()), t);
    ExpectClose(ValueOf(kind->GetPValue()), sleep.mGreater, "greater than");
    EXPECT_NE(TextOf(*ModelOf(test).GetReportText()).find("is greater than"), std::string::npos);

    auto& estimate = AddStat<zo_CStatEstimateComponent>();
    ASSERT_TRUE(ModelOf(estimate).SetKindByName(zan_CString("Estimate Mean")));
    DropHours(estimate);
    auto* interval = dynamic_cast<zo_CEstimateMean*>(ModelOf(estimate).GetKind());
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(ValueOf(interval->GetSampleCount()), 4.0);
    EXPECT_EQ(interval->GetDF()->GetValue().GetInteger(), 3);
    double lower = 0;
    double upper = 0;
    // The axis runs four standard errors to each side of the mean, here from about 4.918 to
    // 10.082.
    interval->GetXAxisDefaults(lower, upper, text);
    EXPECT_DOUBLE_EQ(lower, 7.5 - 4 * ValueOf(interval->GetStdError()));
    EXPECT_DOUBLE_EQ(upper, 7.5 + 4 * ValueOf(interval->GetStdError()));
    EXPECT_EQ(text.ToStdString(), "hours");
    const std::string estimateReport = TextOf(*ModelOf(estimate).GetReportText());
    // The half width is 3.18245 * 0.645497 = 2.05426. The search text ends inside the number, so
    // further digits may follow.
    EXPECT_NE(estimateReport.find("the 95.0 % confidence interval for the population mean of hours  is 7.5 "
                                  "plus or minus 2.05426"),
              std::string::npos)
        << estimateReport;
}
