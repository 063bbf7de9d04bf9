// Typed counts and probabilities that are no count give domain errors in every kind that takes them; whole
// counts of any size are counts.
#include "InferenceTestSupport.h"
#include "StatDocumentSupport.h"

#include "app/inference/zo_CCompareMeans.h"
#include "app/inference/zo_CEstimateDiffMeans.h"
#include "app/inference/zo_CEstimateDiffProps.h"
#include "app/inference/zo_CEstimateMean.h"
#include "app/inference/zo_CEstimateProp.h"
#include "app/inference/zo_CTestCorrelation.h"
#include "app/inference/zo_CTestMean.h"
#include "app/inference/zo_CTestProp.h"
#include "app/inference/zo_CTestTwoProp.h"

#include "app/formula/zo_CFormula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace inference_test;

namespace {

// Errors travel inside the double as NaN values, so the callers below can test a result with isnan
// and then read its error code.
double ValueOf(const zo_COperand* iOperand) {
    return iOperand->GetValue().GetDouble();
}

// A bare NaN is not enough here: the error code carried by the NaN must equal that of the domain
// error value, so a NaN with another code fails the check.
bool IsDomainError(const zo_COperand* iOperand) {
    const double x = ValueOf(iOperand);
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

// The keys are parsed as a formula, not read as a number, so "2^31" and "0/0" are expressions to
// evaluate and a quoted word is a text constant.
void Type(zo_CFormulaValue* ioValue, const char* iKeys) {
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString(iKeys));
    ioValue->SetFormula(formula);
}

/** A kind with typed summaries, the count operand under test and the result that the count decides. */
struct SKindCase {
    const char* mName;
    // Makes a new kind for each count tried, so a value typed in one pass can't reach the next.
    std::function<std::unique_ptr<zo_CStatTest>()> mMake;
    std::function<zo_CFormulaValue*(zo_CStatTest&)> mCount;
    std::function<zo_COperand*(zo_CStatTest&)> mResult;
    bool mInCategory = false; // the count is one part of a typed sample count
};

// The cast is unchecked: K must be the class that the same row's Maker builds, otherwise the
// accessor works on an object of the wrong type.
template <class K> K& As(zo_CStatTest& ioKind) {
    return static_cast<K&>(ioKind);
}

// Returns a function instead of a kind because the table below is filled during static
// initialisation, while kinds must be made only after EnsureRegistered has run in the test.
template <class K> std::function<std::unique_ptr<zo_CStatTest>()> Maker() {
    return [] { return std::make_unique<K>(kDocument); };
}

// A new row needs a result that really depends on its count, or the error checks prove nothing.
// Test Proportion appears twice, once for the sample count and once for the count in category,
// both judged by the sample proportion.
const SKindCase kKinds[] = {
    {"Test Mean", Maker<zo_CTestMean>(), [](zo_CStatTest& k) { return As<zo_CTestMean>(k).GetSampleCount(); },
     [](zo_CStatTest& k) { return As<zo_CTestMean>(k).GetTValue(); }},
    {"Estimate Mean", Maker<zo_CEstimateMean>(),
     [](zo_CStatTest& k) { return As<zo_CEstimateMean>(k).GetSampleCount(); },
     [](zo_CStatTest& k) { return As<zo_CEstimateMean>(k).GetLowerBound(); }},
    {"Compare Means", Maker<zo_CCompareMeans>(),
     [](zo_CStatTest& k) { return As<zo_CCompareMeans>(k).GetCount2(); },
     [](zo_CStatTest& k) { return As<zo_CCompareMeans>(k).GetTValue(); }},
    {"Difference of Means", Maker<zo_CEstimateDiffMeans>(),
     [](zo_CStatTest& k) { return As<zo_CEstimateDiffMeans>(k).GetCount1(); },
     [](zo_CStatTest& k) { return As<zo_CEstimateDiffMeans>(k).GetUpperBound(); }},
    {"Test Proportion", Maker<zo_CTestProp>(),
     [](zo_CStatTest& k) { return As<zo_CTestProp>(k).GetSampleCount(); },
     [](zo_CStatTest& k) { return As<zo_CTestProp>(k).GetSampleProportion(); }},
    {"Test Proportion, count in category", Maker<zo_CTestProp>(),
     [](zo_CStatTest& k) { return As<zo_CTestProp>(k).GetCountInCategory(); },
     [](zo_CStatTest& k) { return As<zo_CTestProp>(k).GetSampleProportion(); }, true},
    {"Estimate Proportion", Maker<zo_CEstimateProp>(),
     [](zo_CStatTest& k) { return As<zo_CEstimateProp>(k).GetSampleCount(); },
     [](zo_CStatTest& k) { return As<zo_CEstimateProp>(k).GetLowerBound(); }},
    {"Compare Proportions", Maker<zo_CTestTwoProp>(),
     [](zo_CStatTest& k) { return As<zo_CTestTwoProp>(k).GetSamples().mCount1; },
     [](zo_CStatTest& k) { return As<zo_CTestTwoProp>(k).GetSamples().mSample1Proportion; }},
    {"Difference of Proportions", Maker<zo_CEstimateDiffProps>(),
     [](zo_CStatTest& k) { return As<zo_CEstimateDiffProps>(k).GetSamples().mCountInCategory2; },
     [](zo_CStatTest& k) { return As<zo_CEstimateDiffProps>(k).GetStatValue(); }, true},
    {"Test Correlation", Maker<zo_CTestCorrelation>(),
     [](zo_CStatTest& k) { return As<zo_CTestCorrelation>(k).GetSampleCount(); },
     [](zo_CStatTest& k) { return As<zo_CTestCorrelation>(k).GetTValue(); }},
};

} // namespace

TEST(TypedCounts, EveryKindGivesDomainErrorsForWhatIsNoCount) {
    EnsureRegistered();
    // Each kind computes a number from its typed defaults with a sound count.
    for (const SKindCase& kind : kKinds) {
        SCOPED_TRACE(kind.mName);
        std::unique_ptr<zo_CStatTest> sound = kind.mMake();
        // The control run: it shows that the result is finite with a plain count, so a NaN found
        // later comes from the typed count and not from the defaults.
        Type(kind.mCount(*sound), "12");
        ASSERT_NO_THROW(sound->Compute());
        EXPECT_TRUE(std::isfinite(ValueOf(kind.mResult(*sound))));
        // A whole count beyond 32 bits is a count like any other (a count in a category beyond its
        // sample's is refused by the proportion).
        for (const char* count : {"2^31", "3*10^9", "10^15"}) {
            // Leaves the loop on its first pass, so rows marked as a count in category try none of
            // the large counts.
            if (kind.mInCategory)
                break;
            SCOPED_TRACE(count);
            std::unique_ptr<zo_CStatTest> large = kind.mMake();
            Type(kind.mCount(*large), count);
            ASSERT_NO_THROW(large->Compute());
            EXPECT_TRUE(std::isfinite(ValueOf(kind.mResult(*large)))) << ValueOf(kind.mResult(*large));
        }
        // In turn a fraction, a negative, a text, an undefined quotient and a power above the
        // largest double, about 1.8 x 10^308.
        for (const char* count : {"2.5", "-3", "\"twelve\"", "0/0", "10^309"}) {
            SCOPED_TRACE(count);
            std::unique_ptr<zo_CStatTest> bad = kind.mMake();
            Type(kind.mCount(*bad), count);
            // EXPECT and not ASSERT, so one failing count still lets the remaining counts and
            // kinds run.
            EXPECT_NO_THROW(bad->Compute());
            EXPECT_TRUE(IsDomainError(kind.mResult(*bad))) << ValueOf(kind.mResult(*bad));
        }
    }
}

TEST(TypedCounts, NullProportionOutsideZeroToOneGivesDomainErrors) {
    EnsureRegistered();
    // One value on each side of the permitted range. The counts keep their defaults, so the null
    // proportion is the only input changed, and both the statistic and p must carry the error.
    for (const char* p0 : {"-0.1", "1.2"}) {
        SCOPED_TRACE(p0);
        zo_CTestProp kind(kDocument);
        Type(kind.GetNullProp(), p0);
        EXPECT_NO_THROW(kind.Compute());
        EXPECT_TRUE(IsDomainError(kind.GetStatValue()));
        EXPECT_TRUE(IsDomainError(kind.GetPValue()));
    }
}
