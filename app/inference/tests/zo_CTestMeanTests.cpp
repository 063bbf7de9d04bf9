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

struct SMeanTestCase {
    int32_t mCount;
    double mMean;
    double mStdDev;
    double mNullMean;
    double mStdError;
    double mT;
    int32_t mDF;
    double mTwoSided;
    double mLess;
    double mGreater;
};
struct SMeanEstimateCase {
    int32_t mCount;
    double mMean;
    double mStdDev;
    double mConfidence;
    double mStdError;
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

bool IsDomainError(const zo_COperand* iOperand)
{
    const double x = ValueOf(iOperand);
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

/** Types the keys as the formula of the value. */
void Type(zo_CFormulaValue* ioValue, const char* iKeys)
{
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString(iKeys));
    ioValue->SetFormula(formula);
}

/** Types the number with all its digits. */
void Type(zo_CFormulaValue* ioValue, double iNumber)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", iNumber);
    Type(ioValue, text);
}

class MeanKinds : public CStatFixture {
protected:
    zo_CStatModel& ModelOf(zo_CStatComponent& iComponent) { return iComponent.GetStatContent()->GetModel(); }
};

} // namespace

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

TEST(TestMean, TheNewKindTestsItsDefaultSummaries)
{
    EnsureRegistered();
    zo_CTestMean kind(kDocument);
    kind.Compute();
    const SMeanTestCase& c = kMeanTestCases[0];
    ASSERT_EQ(c.mCount, 20);
    ExpectClose(ValueOf(kind.GetTValue()), c.mT, "t 2.236068");
    EXPECT_EQ(ValueOf(kind.GetDF()), 19.0);
    ExpectClose(ValueOf(kind.GetPValue()), c.mTwoSided, "p 0.037541");
    EXPECT_EQ(kind.GetOperandList()->CountOperands(), 14);
}

TEST(TestMean, UnusableSummariesGiveDomainErrorsNeverAThrow)
{
    EnsureRegistered();
    const double inf = std::numeric_limits<double>::infinity();
    struct SCase {
        const char* mCount;
        double mMean;
        double mStdDev;
        bool mStdErrorBad;
        bool mDFBad;
        bool mTBad;
        double mT; // when t is a number
    } cases[] = {
        {"2.5", 1, 1, true, true, true, 0}, {"-3", 1, 1, true, true, true, 0}, {"0", 1, 1, true, true, true, 0},
        {"5", 1, -1, true, false, true, 0}, {"1", 1, 2, true, false, true, 0}, {"1", 1, 0, false, false, false, inf},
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
        if (!c.mTBad) {
            EXPECT_DOUBLE_EQ(ValueOf(kind.GetTValue()), c.mT);
        }
        if (!c.mDFBad) {
            EXPECT_EQ(ValueOf(kind.GetDF()), ValueOf(kind.GetSampleCount()) - 1);
        }
        if (ValueOf(kind.GetDF()) < 1 || c.mDFBad) {
            EXPECT_TRUE(IsDomainError(kind.GetPValue())) << "no t distribution below one degree of freedom";
        }
    }
}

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
    zo_CEstimateMean fresh(kDocument);
    fresh.Compute();
    ExpectClose(ValueOf(fresh.GetLowerBound()), kMeanEstimateCases[0].mLower, "defaults 0.031986");
    ExpectClose(ValueOf(fresh.GetUpperBound()), kMeanEstimateCases[0].mUpper, "defaults 0.968014");
}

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
        EXPECT_EQ(kind.GetDF()->GetValue().GetInteger(), 19) << "the rest stays valid";
        EXPECT_FALSE(std::isnan(ValueOf(kind.GetStdError())));
    }
    zo_CEstimateMean zero(kDocument);
    Type(zero.GetConfidence(), 0.0);
    zero.Compute();
    EXPECT_EQ(ValueOf(zero.GetConfidenceWidth()), 0.0);
    EXPECT_EQ(ValueOf(zero.GetLowerBound()), 0.5);
    EXPECT_EQ(ValueOf(zero.GetUpperBound()), 0.5);

    zo_CEstimateMean single(kDocument);
    Type(single.GetSampleCount(), 1.0);
    Type(single.GetSampleStdDev(), 0.0);
    single.Compute();
    EXPECT_EQ(ValueOf(single.GetDF()), 0.0);
    EXPECT_EQ(ValueOf(single.GetLowerBound()), 0.5);
    EXPECT_EQ(ValueOf(single.GetUpperBound()), 0.5);

    for (double count : {0.0, 2.5, -1.0}) {
        zo_CEstimateMean kind(kDocument);
        Type(kind.GetSampleCount(), count);
        EXPECT_NO_THROW(kind.Compute());
        EXPECT_TRUE(IsDomainError(kind.GetDF())) << count;
        EXPECT_TRUE(IsDomainError(kind.GetStdError())) << count;
        EXPECT_TRUE(IsDomainError(kind.GetLowerBound())) << count;
    }
}
