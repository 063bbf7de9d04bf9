// "Test Slope", "Test Correlation", "Linear Regression" and "Analysis of Variance" over collections
// against mpmath's values, their degenerate data and typed summaries, and their stored levels.
#include "StatDocumentSupport.h"

#include "framework/ui/tests/zan_UiTestWindow.h"

#include "app/inference/zo_CAnova.h"
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CEstimateRegression.h"
#include "app/inference/zo_CFormulaValue.h"
#include "app/inference/zo_CTestCorrelation.h"
#include "app/inference/zo_CTestSlope.h"

#include "app/data/zo_ErrorValues.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "framework/ui/table/zan_CTableControlText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

using namespace inference_test;

namespace {

// One row of reference data. Only the first `mCount` entries of `mX` and `mY` are used, so a row
// holds at most 8 pairs. `mX0` is the x typed for the prediction, and `mT` and `mTwoSided` serve
// both the slope test and the correlation test.
struct SRegressionCase {
    int32_t mCount;
    double mX[8];
    double mY[8];
    double mX0;
    double mSlope, mIntercept, mR, mT, mTwoSided, mSlopeHalf, mPredicted, mPredictedHalf;
};
// A score and the index of its group; the test turns the index into a one-letter team name, 0 into
// "a" and 2 into "c".
struct SAnovaValue {
    double mValue;
    int32_t mGroup;
};
// One row for the analysis of variance, with at most 12 scores. Total df and total sum of squares
// are not stored: the test adds the between and within parts.
struct SAnovaCase {
    int32_t mCount;
    SAnovaValue mValues[12];
    int32_t mDFBetween, mDFWithin;
    double mSSBetween, mSSWithin, mF, mP;
};

#include "reference/RegressionReference.inc"

// The tolerance is relative, 1e-9 of the expected value, so 0.6 allows 6e-10. The inner maximum
// keeps it above zero when 0 is expected, at 1e-18. It also means that for expected values far
// below 1e-9 the check is no longer relative. A NaN result fails, since no comparison with it
// holds.
void ExpectClose(double iActual, double iExpected, const char* iWhat) {
    EXPECT_NEAR(iActual, iExpected, 1e-9 * std::max(std::fabs(iExpected), 1e-9)) << iWhat;
}

// Missing results and error values both come out of this as NaN, so tests use `std::isnan` for "no
// result" and `IsDomainError` where the kind of error matters. The operand must not be null.
double ValueOf(const zo_COperand* iOperand) {
    return iOperand->GetValue().GetDouble();
}

// An error travels inside the NaN as a code, and NaN never equals NaN, so the codes are compared
// instead of the numbers.
bool IsDomainError(const zo_COperand* iOperand) {
    const double x = ValueOf(iOperand);
    return std::isnan(x) && zo_ErrorCodeOf(x) == zo_ErrorCodeOf(zo_DomainErrorValue());
}

// Enters a number the way a user would, as a formula made from keystrokes. Seventeen significant
// digits bring every double back exactly: 0.1 is typed as 0.10000000000000001. That lets tests
// compare typed values with `EXPECT_EQ`. The longest such text has 24 characters, so 40 are
// enough.
void Type(zo_CFormulaValue* ioValue, double iNumber) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", iNumber);
    zo_CFormula formula(new zo_CFunctionNamespace(kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString(text));
    ioValue->SetFormula(formula);
}

/** A report view that counts how often it lays its whole text out again. */
class CCountingReportView : public zo_CControlTextView {
public:
    using zo_CControlTextView::zo_CControlTextView;
    // Counts the call and then does the real layout, so the view's text can still be read
    // afterwards.
    void RebuildText() override {
        ++mRebuilds;
        zo_CControlTextView::RebuildText();
    }
    int mRebuilds = 0;
};

/** The senders of 'CTac', in order. */
struct CTextChanges : zan_MReceiver {
    // Both notifiers are heard by one receiver, so `mSenders` shows the order between them as well
    // as how often each one spoke.
    CTextChanges(zan_MNotifier& ioFirst, zan_MNotifier& ioSecond) {
        ListenTo(ioFirst, zan_kControlTextChanged);
        ListenTo(ioSecond, zan_kControlTextChanged);
    }
    void ReceiveNotification(zan_CNotification& iNotification) override {
        mSenders.push_back(iNotification.GetSender());
    }
    // Addresses only, compared with the texts under test; nothing here owns or dereferences them.
    std::vector<const zan_MNotifier*> mSenders;
};

// The tests share one path: `AddPairs` or `AddCollection` supplies data, `AddKind` makes a
// statistics component and selects its test or estimate by name, and `Drop` assigns attributes to
// its slots. The results are then read from the kind's operands or from the report text.
class LinearKinds : public CStatFixture {
protected:
    /** A collection "Pairs" with numbers x and y. */
    zo_CCollectionComponent& AddPairs(const std::vector<double>& iX, const std::vector<double>& iY) {
        // Each call adds another collection under the same name, so tests must keep the returned
        // reference to tell them apart.
        zo_CCollectionComponent& pairs = AddCollection("Pairs");
        zo_CCollection& cases = pairs.GetCollectionContent()->GetCollection();
        (void)coltest::AddNumbers(cases, "x", iX);
        (void)coltest::AddNumbers(cases, "y", iY);
        return pairs;
    }
    // Besides returning the model, this remembers the component for `Drop`. A failed kind name is
    // reported with `EXPECT_TRUE` because gtest's `ASSERT_` macros work only in functions
    // returning void; the test then goes on with the model as it is.
    template <class Component> zo_CStatModel& AddKind(const char* iKind) {
        auto& component = AddStat<Component>();
        mComponent = &component;
        zo_CStatModel& model = component.GetStatContent()->GetModel();
        EXPECT_TRUE(model.SetKindByName(zan_CString(iKind)));
        return model;
    }
    // Posts the command for an attribute dropped on a slot. It uses the component of the latest
    // `AddKind`, so all drops for one model must come before the next `AddKind`. Slot 0 takes x or
    // the response, slot 1 takes y or the grouping attribute. `release()` gives the command up
    // before it is posted, so the pointer here does not delete it. A failed `ASSERT_TRUE` leaves
    // only this helper, not the calling test.
    void Drop(zo_CStatModel& ioModel, zo_CCollectionComponent& iCollection, const char* iName,
              int32_t iSlot) {
        std::unique_ptr<zan_CCommand> command = ioModel.MakeAttributeCommand(
            mComponent, iCollection.GetReference(), zo_CAttributeReference(zan_CString(iName)), iSlot);
        ASSERT_TRUE(command);
        (void)command.release()->Post(true);
    }
    // Null until the first `AddKind` and replaced by each later one; not owned.
    zo_CStatComponent* mComponent = nullptr;
};

} // namespace

TEST_F(LinearKinds, SlopeCorrelationAndRegressionAgreeWithTheReference) {
    for (const SRegressionCase& c : kRegressionCases) {
        SCOPED_TRACE(testing::Message() << c.mCount << " pairs, x0 " << c.mX0);
        zo_CCollectionComponent& pairs =
            AddPairs(std::vector<double>(c.mX, c.mX + c.mCount), std::vector<double>(c.mY, c.mY + c.mCount));
        zo_CStatModel& slopeModel = AddKind<zo_CStatTestComponent>("Test Slope");
        // With no attribute assigned yet, the report is a prompt to supply some instead of
        // results.
        EXPECT_NE(TextOf(*slopeModel.GetReportText()).find("In order to estimate regression parameters"),
                  std::string::npos);
        Drop(slopeModel, pairs, "x", 0);
        Drop(slopeModel, pairs, "y", 1);
        auto* slope = dynamic_cast<zo_CTestSlope*>(slopeModel.GetKind());
        ASSERT_NE(slope, nullptr);
        // The problem code must be 0 before the numbers are read; going on with a problem would
        // only add misleading failures.
        ASSERT_EQ(slope->GetProblem(), 0);
        ExpectClose(ValueOf(slope->GetSlope()), c.mSlope, "slope");
        ExpectClose(ValueOf(slope->GetIntercept()), c.mIntercept, "intercept");
        ExpectClose(ValueOf(slope->GetTValue()), c.mT, "t");
        // Compared exactly: the df are a small whole number, the count of pairs less the two
        // fitted parameters.
        EXPECT_EQ(ValueOf(slope->GetDF()), c.mCount - 2);
        ExpectClose(ValueOf(slope->GetPValue()), c.mTwoSided, "p");
        // The sign is a text of its own so that the equation can show the intercept's size after
        // it; an intercept of exactly 0 takes "+".
        EXPECT_EQ(slope->GetInterceptSignText().ToStdString(), c.mIntercept < 0 ? "-" : "+");

        zo_CStatModel& correlationModel = AddKind<zo_CStatTestComponent>("Test Correlation");
        Drop(correlationModel, pairs, "x", 0);
        Drop(correlationModel, pairs, "y", 1);
        auto* correlation = dynamic_cast<zo_CTestCorrelation*>(correlationModel.GetKind());
        ASSERT_NE(correlation, nullptr);
        ExpectClose(ValueOf(correlation->GetCorrelation()), c.mR, "r");
        // The two statistics are algebraically one. For x = 1..5 and y = 2, 4, 5, 4, 5, r squared
        // is 0.6 and t = sqrt(0.6 * 3 / 0.4) = 2.1213; the slope gives 0.6 / sqrt(0.8 / 10), the
        // same number.
        ExpectClose(ValueOf(correlation->GetTValue()), c.mT, "t of r equals t of the slope");
        ExpectClose(ValueOf(correlation->GetPValue()), c.mTwoSided, "p");

        zo_CStatModel& regressionModel = AddKind<zo_CStatEstimateComponent>("Linear Regression");
        Drop(regressionModel, pairs, "x", 0);
        Drop(regressionModel, pairs, "y", 1);
        auto* regression = dynamic_cast<zo_CEstimateRegression*>(regressionModel.GetKind());
        ASSERT_NE(regression, nullptr);
        // The prediction needs an x that the data cannot supply, so it is typed before any result
        // is read.
        Type(regression->GetIndependentValue(), c.mX0);
        ExpectClose(ValueOf(regression->GetSlope()), c.mSlope, "slope");
        ExpectClose(ValueOf(regression->GetCorrelation()), c.mR, "r");
        ExpectClose(ValueOf(regression->GetSlopeHalfWidth()), c.mSlopeHalf, "slope +/-");
        ExpectClose(ValueOf(regression->GetPredictedValue()), c.mPredicted, "predicted");
        ExpectClose(ValueOf(regression->GetPredictedHalfWidth()), c.mPredictedHalf, "prediction +/-");
    }
    // A regression offers the prediction's half width as an operand, but no confidence level or bound.
    auto* regression = dynamic_cast<zo_CEstimateRegression*>(
        AddKind<zo_CStatEstimateComponent>("Linear Regression").GetKind());
    ASSERT_NE(regression, nullptr);
    EXPECT_EQ(regression->GetOperandList()->FindOperand(zan_CString("confidence")), nullptr);
    EXPECT_EQ(regression->GetOperandList()->FindOperand(zan_CString("lowerConfidenceBound")), nullptr);
    EXPECT_NE(regression->GetOperandList()->FindOperand(zan_CString("predictedValueHalfWidth")), nullptr);
}

// Both collections hold the same five pairs once the gaps are skipped. Cases 1 and 5 of the second
// carry the extra pairs (8, 1) and (9, 7); one loses its y and the other its x, so a gap on either
// side must drop the whole pair.
TEST_F(LinearKinds, APairWithAnEmptyValueIsLeftOut) {
    zo_CCollectionComponent& whole = AddPairs({1, 2, 3, 4, 5}, {2, 4, 5, 4, 5});
    zo_CCollectionComponent& gaps = AddPairs({1, 8, 2, 3, 4, 9, 5}, {2, 1, 4, 5, 4, 7, 5});
    zo_CCollection& cases = gaps.GetCollectionContent()->GetCollection();
    zo_CAttributeReference x(zan_CString("x"));
    zo_CAttributeReference y(zan_CString("y"));
    // A reference made from a name alone has to be resolved against this collection before it can
    // address a case value.
    ASSERT_TRUE(cases.ResolveAttribute(x));
    ASSERT_TRUE(cases.ResolveAttribute(y));
    // A default-constructed value is the empty one. The 8 left in x would shift the mean of x if
    // only the y side of this case were skipped.
    cases.SetCaseValue(1, y, zo_CAttributeValue());
    cases.SetCaseValue(5, x, zo_CAttributeValue());
    std::vector<double> results[2];
    for (int which = 0; which < 2; ++which) {
        zo_CStatModel& model = AddKind<zo_CStatEstimateComponent>("Linear Regression");
        Drop(model, which == 0 ? whole : gaps, "x", 0);
        Drop(model, which == 0 ? whole : gaps, "y", 1);
        auto* regression = dynamic_cast<zo_CEstimateRegression*>(model.GetKind());
        ASSERT_NE(regression, nullptr);
        results[which] = {ValueOf(regression->GetSampleCount()), ValueOf(regression->GetSlope()),
                          ValueOf(regression->GetIntercept()), ValueOf(regression->GetCorrelation()),
                          ValueOf(regression->GetSlopeHalfWidth())};
    }
    // Fixes the count itself, so that agreement between the two runs cannot come from both using
    // the wrong cases.
    EXPECT_EQ(results[0][0], 5.0);
    // Exact equality on purpose: even adding the same numbers in another order could change the
    // last bits.
    EXPECT_EQ(results[1], results[0]) << "the same sums, in the same order";
}

TEST_F(LinearKinds, FormulaColumnsGiveTheSameResultsAsStoredOnes) {
    // A column computed by a formula is not stored packed: the engines' own walks serve it.
    const SRegressionCase& c = kRegressionCases[2];
    zo_CCollectionComponent& pairs =
        AddPairs(std::vector<double>(c.mX, c.mX + c.mCount), std::vector<double>(c.mY, c.mY + c.mCount));
    zo_CCollection& cases = pairs.GetCollectionContent()->GetCollection();
    zo_CAttributeReference computed;
    // `AddAttribute` fills in `computed`, which then identifies the new column when its formula is
    // set.
    cases.AddAttribute(computed, zan_CString("xf"), 0);
    // The formula is plain x, so "xf" holds the same numbers and the reference row applies
    // unchanged.
    cases.SetAttributeFormula(computed, coltest::Formula("x"));
    zo_CStatModel& model = AddKind<zo_CStatEstimateComponent>("Linear Regression");
    Drop(model, pairs, "xf", 0);
    Drop(model, pairs, "y", 1);
    auto* regression = dynamic_cast<zo_CEstimateRegression*>(model.GetKind());
    ASSERT_NE(regression, nullptr);
    ASSERT_EQ(regression->GetProblem(), 0);
    Type(regression->GetIndependentValue(), c.mX0);
    ExpectClose(ValueOf(regression->GetSlope()), c.mSlope, "slope");
    ExpectClose(ValueOf(regression->GetCorrelation()), c.mR, "r");
    ExpectClose(ValueOf(regression->GetPredictedHalfWidth()), c.mPredictedHalf, "prediction +/-");
}

TEST_F(LinearKinds, ReportsShowTheEquationAndTheFixedTemplates) {
    zo_CCollectionComponent& pairs = AddPairs({1, 2, 3, 4, 5}, {2, 4, 5, 4, 5});
    zo_CStatModel& slopeModel = AddKind<zo_CStatTestComponent>("Test Slope");
    Drop(slopeModel, pairs, "x", 0);
    Drop(slopeModel, pairs, "y", 1);
    const std::string slope = TextOf(*slopeModel.GetReportText());
    // The means are 3 and 4, the sum of products is 6 and SSx is 10, so the slope is 6/10 = 0.6
    // and the intercept 4 - 0.6 * 3 = 2.2. The search text also fixes the number of digits shown
    // for each.
    EXPECT_NE(slope.find("y = 0.6 x + 2.2000"), std::string::npos) << slope;
    // The templates' words stand as the system has them, "Alternvative" and "For" among them.
    EXPECT_NE(slope.find("Alternvative hypothesis: The slope"), std::string::npos) << slope;
    EXPECT_NE(slope.find("a value For Student's t"), std::string::npos);
    zo_CStatModel& regressionModel = AddKind<zo_CStatEstimateComponent>("Linear Regression");
    Drop(regressionModel, pairs, "x", 0);
    Drop(regressionModel, pairs, "y", 1);
    const std::string regression = TextOf(*regressionModel.GetReportText());
    // SSy is 6, so r squared is 6 * 6 / (10 * 6) = 0.6, shown once as a fraction and once as a
    // percentage.
    EXPECT_NE(
        regression.find(
            "r-squared = 0.60000, indicating that 60.000% of the variation in y is accounted for by x."),
        std::string::npos)
        << regression;
    EXPECT_NE(regression.find("the predicted value for y is"), std::string::npos)
        << "the template's last item";
    zo_CStatModel& correlationModel = AddKind<zo_CStatTestComponent>("Test Correlation");
    Drop(correlationModel, pairs, "x", 0);
    Drop(correlationModel, pairs, "y", 1);
    const std::string correlation = TextOf(*correlationModel.GetReportText());
    EXPECT_NE(correlation.find("If it were true that the correlation of were equal to 0"), std::string::npos)
        << correlation;
    EXPECT_NE(correlation.find("a value For Student's t"), std::string::npos);
}

TEST_F(LinearKinds, DegenerateDataGiveMissingResultsAndDomainErrorsNeverAThrow) {
    // All x are equal, so SSx and the sum of products are both 0 and no line can be fitted. The
    // operands must then hold NaN and the texts made from them must be empty, not a printed NaN.
    zo_CCollectionComponent& flat = AddPairs({3, 3, 3, 3}, {1, 2, 3, 4});
    zo_CStatModel& slopeModel = AddKind<zo_CStatTestComponent>("Test Slope");
    Drop(slopeModel, flat, "x", 0);
    Drop(slopeModel, flat, "y", 1);
    auto* slope = dynamic_cast<zo_CTestSlope*>(slopeModel.GetKind());
    ASSERT_NE(slope, nullptr);
    EXPECT_TRUE(std::isnan(ValueOf(slope->GetSlope()))) << "SSx = 0";
    EXPECT_TRUE(std::isnan(ValueOf(slope->GetTValue())));
    EXPECT_EQ(slope->GetInterceptText().ToStdString(), "");
    zo_CStatModel& regressionModel = AddKind<zo_CStatEstimateComponent>("Linear Regression");
    Drop(regressionModel, flat, "x", 0);
    Drop(regressionModel, flat, "y", 1);
    auto* regression = dynamic_cast<zo_CEstimateRegression*>(regressionModel.GetKind());
    ASSERT_NE(regression, nullptr);
    EXPECT_TRUE(std::isnan(ValueOf(regression->GetSlope())));
    EXPECT_EQ(regression->GetRSquaredText().ToStdString(), "");

    // Two points fix the line exactly: from (1, 5) to (2, 3) the slope is -2, and 2 - 2 leaves 0
    // df. The slope stays a real result while the p-value falls to 0, which the report words as
    // below 0.0001.
    zo_CCollectionComponent& two = AddPairs({1, 2}, {5, 3});
    zo_CStatModel& shortModel = AddKind<zo_CStatTestComponent>("Test Slope");
    Drop(shortModel, two, "x", 0);
    Drop(shortModel, two, "y", 1);
    slope = dynamic_cast<zo_CTestSlope*>(shortModel.GetKind());
    EXPECT_EQ(ValueOf(slope->GetSlope()), -2.0);
    EXPECT_EQ(ValueOf(slope->GetDF()), 0.0);
    EXPECT_EQ(ValueOf(slope->GetPValue()), 0.0) << "no t distribution with 0 df: twice a lower tail of 0";
    const std::string shortReport = TextOf(*shortModel.GetReportText());
    EXPECT_NE(shortReport.find("would be < 0.0001."), std::string::npos) << shortReport;

    // A typed correlation: r outside [-1, 1] and a count of 2.
    zo_CTestCorrelation typed(kDocument);
    typed.Compute();
    // Before anything is typed t is 0, the middle of the distribution, so the two-sided p is twice
    // one half, 1.
    EXPECT_EQ(ValueOf(typed.GetTValue()), 0.0);
    EXPECT_EQ(ValueOf(typed.GetPValue()), 1.0);
    // Under the root in t stands 1 - r * r, which is -0.44 for 1.2 and -1.25 for -1.5, so no real
    // t exists. Both signs are tried, and the outcome must be a NaN, not an exception.
    for (double r : {1.2, -1.5}) {
        Type(typed.GetCorrelation(), r);
        EXPECT_NO_THROW(typed.Compute());
        EXPECT_TRUE(std::isnan(ValueOf(typed.GetTValue()))) << r;
    }
    // Puts r back in range first, so that what follows depends on the count alone. A count of 2 is
    // accepted and gives 0 df, as with the two-point data above.
    Type(typed.GetCorrelation(), 0.5);
    Type(typed.GetSampleCount(), 2);
    typed.Compute();
    EXPECT_EQ(ValueOf(typed.GetDF()), 0.0);
    EXPECT_EQ(ValueOf(typed.GetPValue()), 0.0);
    // A count must be a whole number; 2.5 gives a domain error, not 0.5 df.
    Type(typed.GetSampleCount(), 2.5);
    typed.Compute();
    EXPECT_TRUE(IsDomainError(typed.GetDF()));

    zo_CCollectionComponent& pairs = AddPairs({1, 2, 3, 4, 5}, {2, 4, 5, 4, 5});
    zo_CStatModel& levelModel = AddKind<zo_CStatEstimateComponent>("Linear Regression");
    Drop(levelModel, pairs, "x", 0);
    Drop(levelModel, pairs, "y", 1);
    regression = dynamic_cast<zo_CEstimateRegression*>(levelModel.GetKind());
    // Full confidence would need an infinite t quantile. The one level governs both the slope's
    // half width and the prediction's, so both turn into domain errors while the slope, which does
    // not depend on it, keeps its value.
    Type(regression->GetSlopeConfidenceLevel(), 100);
    EXPECT_TRUE(IsDomainError(regression->GetSlopeHalfWidth()));
    EXPECT_TRUE(IsDomainError(regression->GetPredictedHalfWidth()));
    EXPECT_DOUBLE_EQ(ValueOf(regression->GetSlope()), 0.6) << "the rest stays";
    // At level 0 the quantile is the middle of the t distribution, 0, so the interval shrinks to a
    // point. It also shows that the operand recovers from the error just before.
    Type(regression->GetSlopeConfidenceLevel(), 0);
    EXPECT_EQ(ValueOf(regression->GetSlopeHalfWidth()), 0.0);
}

TEST_F(LinearKinds, ARegressionResultChangeLaysBothReportViewsOutAgain) {
    zo_CCollectionComponent& pairs = AddPairs({1, 2, 3, 4, 5}, {2, 4, 5, 4, 5});
    zo_CStatModel& model = AddKind<zo_CStatEstimateComponent>("Linear Regression");
    Drop(model, pairs, "x", 0);
    Drop(model, pairs, "y", 1);
    auto* regression = dynamic_cast<zo_CEstimateRegression*>(model.GetKind());
    ASSERT_NE(regression, nullptr);
    zan_CTableControlText& verbose = *regression->GetVerboseText();
    zan_CTableControlText& terse = *regression->GetTerseText();
    zan_test::TestWindow window;
    window.show();
    zan_test::TestFrame& frame = window.AddFrame(zan_SRect(0, 0, 500, 400));
    auto* owner = new zan_test::OwnerView(&frame, zan_SRect(0, 0, 500, 400), nullptr);
    // Attaching the text may already lay the view out, so the counter goes back to 0 afterwards
    // and holds only the layouts caused by later changes.
    const auto makeView = [&](zan_CTableControlText& ioText) {
        auto* view = new CCountingReportView(owner, zan_SRect(0, 0, 500, 200), zan_CString(),
                                             zan_STextStyle("Arial", 14.0), zan_CTextAlignment(), 0, 0, 0);
        view->SetControlText(&ioText, true);
        view->mRebuilds = 0;
        return view;
    };
    CCountingReportView* verboseView = makeView(verbose);
    CCountingReportView* terseView = makeView(terse);
    // Listens to the same two texts as the views, to record the order in which they announce their
    // changes.
    CTextChanges changes(verbose, terse);

    // y of the last case 5 -> 9: the slope changes; the computation ends by telling the verbose text's
    // views, then the terse text's, that their texts changed; each view lays out once, at the bracket's end.
    zo_CCollection& cases = pairs.GetCollectionContent()->GetCollection();
    zo_CAttributeValue nine;
    nine.SetDouble(9);
    zo_CAttributeReference y;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("y"), y, false));
    cases.SetCaseValue(4, y, nine);
    // With y = 2, 4, 5, 4, 9 the sum of products rises from 6 to 14 while SSx stays 10, so the
    // slope moves from 0.6 to 1.4.
    EXPECT_DOUBLE_EQ(ValueOf(regression->GetSlope()), 1.4);
    // Other text changes may come earlier during the computation, so only the last two senders are
    // fixed: the one before last is the verbose text, the last the terse one. Each view must still
    // have laid out just once.
    ASSERT_GE(changes.mSenders.size(), 2u);
    EXPECT_EQ(changes.mSenders.rbegin()[1], &verbose);
    EXPECT_EQ(changes.mSenders.back(), &terse);
    EXPECT_EQ(verboseView->mRebuilds, 1);
    EXPECT_EQ(terseView->mRebuilds, 1);
    zan_CString shown;
    verboseView->GetText(shown);
    EXPECT_NE(shown.ToStdString().find("The best estimate for the slope is 1.4"), std::string::npos)
        << shown.ToStdString();

    // A computation that changes no value still tells both texts, once each, and both views follow.
    changes.mSenders.clear();
    regression->Compute();
    EXPECT_EQ(changes.mSenders, (std::vector<const zan_MNotifier*>{&verbose, &terse}));
    EXPECT_EQ(verboseView->mRebuilds, 2);
    EXPECT_EQ(terseView->mRebuilds, 2);
    // Detaches both views, so that neither still points at a text of the regression when the
    // window and the document are torn down.
    verboseView->SetControlText(nullptr, false);
    terseView->SetControlText(nullptr, false);
}

TEST_F(LinearKinds, AnalysisOfVarianceAgreesWithTheReference) {
    for (const SAnovaCase& c : kAnovaCases) {
        SCOPED_TRACE(testing::Message() << c.mCount << " values");
        zo_CCollectionComponent& data = AddCollection("Groups");
        zo_CCollection& cases = data.GetCollectionContent()->GetCollection();
        std::vector<double> values;
        for (int32_t i = 0; i < c.mCount; ++i)
            values.push_back(c.mValues[i].mValue);
        (void)coltest::AddNumbers(cases, "score", values);
        zo_CAttributeReference group;
        // The grouping attribute holds text, one letter per group, and is filled case by case in
        // the same order as the scores, so case i has both its score and its team.
        cases.AddAttribute(group, zan_CString("team"), 0);
        for (int32_t i = 0; i < c.mCount; ++i) {
            zo_CAttributeValue name;
            name.SetText(zan_CString(std::string(1, static_cast<char>('a' + c.mValues[i].mGroup)).c_str()));
            cases.SetCaseValue(i, group, name);
        }
        zo_CStatModel& model = AddKind<zo_CStatTestComponent>("Analysis of Variance");
        Drop(model, data, "score", 0);
        // The response alone is not enough: until a grouping attribute is dropped, the report
        // still shows the prompt.
        EXPECT_NE(TextOf(*model.GetReportText()).find("In order to do an analysis of variance"),
                  std::string::npos);
        Drop(model, data, "team", 1);
        auto* anova = dynamic_cast<zo_CAnova*>(model.GetKind());
        ASSERT_NE(anova, nullptr);
        ASSERT_EQ(anova->GetProblem(), 0);
        EXPECT_EQ(ValueOf(anova->GetDFTreatments()), c.mDFBetween);
        EXPECT_EQ(ValueOf(anova->GetDFError()), c.mDFWithin);
        // The df add up without rounding, so they are compared exactly; the sums of squares below
        // need the tolerance.
        EXPECT_EQ(ValueOf(anova->GetDFTotal()), c.mDFBetween + c.mDFWithin);
        ExpectClose(ValueOf(anova->GetSSTreatments()), c.mSSBetween, "SS groups");
        ExpectClose(ValueOf(anova->GetSSError()), c.mSSWithin, "SS error");
        ExpectClose(ValueOf(anova->GetSSTotal()), c.mSSBetween + c.mSSWithin, "SS total");
        ExpectClose(ValueOf(anova->GetF()), c.mF, "F");
        ExpectClose(ValueOf(anova->GetPValue()), c.mP, "p");
        // Both operands must hold the very same number, hence no tolerance.
        EXPECT_EQ(ValueOf(anova->GetUpper()), ValueOf(anova->GetF()));
        EXPECT_EQ(ValueOf(anova->GetSampleCount()), c.mCount);
    }
}

TEST_F(LinearKinds, AnAnalysisOfVarianceWithNoFiniteFHasAPValueOf0) {
    // A score that is no number leaves its case out of its group.
    const double none = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // `mTeams` has one letter for each entry of `mScores`; the loop indexes both by case, so the
    // lengths must match.
    struct SDegenerateCase {
        const char* mWhat;
        std::vector<double> mScores;
        const char* mTeams;
        int32_t mDFBetween, mDFWithin;
        double mF;
    };
    // The between df count every group, even one left without scores: "aabbcc" has 3 groups and 4
    // usable scores, giving 2 and 4 - 3 = 1. Equal scores give 0/0, hence no F. For 2, 2, 5, 5 the
    // groups differ but nothing varies within them, 9/0, so F is infinite.
    const SDegenerateCase degenerate[] = {
        {"one value per group", {4, 7}, "ab", 1, 0, none},
        {"a group without a score", {1, 2, none, none, 5, 6}, "aabbcc", 2, 1, none},
        {"a single group", {1, 2, 3}, "aaa", 0, 2, none},
        {"every score the same", {3, 3, 3, 3}, "aabb", 1, 2, none},
        {"scores the same within each group", {2, 2, 5, 5}, "aabb", 1, 2, inf},
    };
    for (const SDegenerateCase& c : degenerate) {
        SCOPED_TRACE(c.mWhat);
        zo_CCollectionComponent& data = AddCollection("Groups");
        zo_CCollection& cases = data.GetCollectionContent()->GetCollection();
        (void)coltest::AddNumbers(cases, "score", c.mScores);
        zo_CAttributeReference group;
        cases.AddAttribute(group, zan_CString("team"), 0);
        for (size_t i = 0; i < c.mScores.size(); ++i) {
            zo_CAttributeValue name;
            name.SetText(zan_CString(std::string(1, c.mTeams[i]).c_str()));
            cases.SetCaseValue(static_cast<int32_t>(i), group, name);
        }
        zo_CStatModel& model = AddKind<zo_CStatTestComponent>("Analysis of Variance");
        Drop(model, data, "score", 0);
        Drop(model, data, "team", 1);
        auto* anova = dynamic_cast<zo_CAnova*>(model.GetKind());
        ASSERT_NE(anova, nullptr);
        ASSERT_EQ(anova->GetProblem(), 0);
        EXPECT_EQ(ValueOf(anova->GetDFTreatments()), c.mDFBetween);
        EXPECT_EQ(ValueOf(anova->GetDFError()), c.mDFWithin);
        // NaN is not equal to itself, so a missing F needs its own check; infinity compares as
        // usual.
        if (std::isnan(c.mF))
            EXPECT_TRUE(std::isnan(ValueOf(anova->GetF())));
        else
            EXPECT_EQ(ValueOf(anova->GetF()), c.mF);
        // Whether F is missing or infinite, p is exactly 0, and the report below states it as less
        // than 0.0001.
        EXPECT_EQ(ValueOf(anova->GetPValue()), 0.0);
        const std::string report = TextOf(*model.GetReportText());
        EXPECT_NE(report.find(
                      "Alternative hypothesis: The population means of score grouped by team are not equal"),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("greater than or equal to the observed value would be < 0.0001."),
                  std::string::npos)
            << report;
    }
}

TEST_F(LinearKinds, AnAnalysisOfVarianceAnalysesTheResponseDroppedInPlaceOfAnother) {
    // The response replaced once the test has computed: a numeric one, and the grouping attribute itself
    // (no numeric value, so no case in any group). Either way the table is then the new response's:
    // groups {1, 2, 3}, {4, 5, 6}, {7, 8, 9} give df 2 and 6, SS 54 and 6, F 27.
    zo_CCollectionComponent& data = AddCollection("Groups");
    zo_CCollection& cases = data.GetCollectionContent()->GetCollection();
    (void)coltest::AddNumbers(cases, "x", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    (void)coltest::AddNumbers(cases, "y", {5, 1, 9, 2, 2, 8, 3, 7, 4});
    zo_CAttributeReference group;
    cases.AddAttribute(group, zan_CString("k"), 0);
    for (int32_t i = 0; i < 9; ++i) {
        zo_CAttributeValue name;
        // Integer division makes three groups of three: cases 0 to 2 get "a", 3 to 5 "b", 6 to 8
        // "c".
        name.SetText(zan_CString(std::string(1, static_cast<char>('a' + i / 3)).c_str()));
        cases.SetCaseValue(i, group, name);
    }
    // In the "k" round the same attribute first fills both slots, so the test starts from a table
    // with no usable score and must still recover.
    for (const char* first : {"y", "k"}) {
        SCOPED_TRACE(first);
        zo_CStatModel& model = AddKind<zo_CStatTestComponent>("Analysis of Variance");
        Drop(model, data, first, 0);
        Drop(model, data, "k", 1);
        // Fetched before the response is replaced and read after it, so this test relies on the
        // drop keeping the same kind object.
        auto* anova = dynamic_cast<zo_CAnova*>(model.GetKind());
        ASSERT_NE(anova, nullptr);
        Drop(model, data, "x", 0);
        ASSERT_EQ(anova->GetProblem(), 0);
        // Group means 2, 5 and 8 around 5 give 3 * (9 + 0 + 9) = 54 between; each group adds 2
        // within, 6 in all. F is (54 / 2) / (6 / 6) = 27. Figures left over from the first
        // response would not match.
        EXPECT_EQ(ValueOf(anova->GetDFTreatments()), 2.0);
        EXPECT_EQ(ValueOf(anova->GetDFError()), 6.0);
        EXPECT_EQ(ValueOf(anova->GetDFTotal()), 8.0);
        ExpectClose(ValueOf(anova->GetSSTreatments()), 54, "SS groups");
        ExpectClose(ValueOf(anova->GetSSError()), 6, "SS error");
        ExpectClose(ValueOf(anova->GetF()), 27, "F");
        const std::string report = TextOf(*model.GetReportText());
        // The wording must follow the new response as well as the numbers, and no formula in the
        // report may be left in error.
        EXPECT_NE(report.find("The population means of x grouped by k"), std::string::npos) << report;
        EXPECT_EQ(report.find("#Evaluation error#"), std::string::npos) << report;
    }
}

TEST_F(LinearKinds, AnAnalysisOfVarianceWithAHugeFHasATinyPNotZero) {
    // Groups {1, 2, 3} and {100001, 100002, 100003}: F = 1.5e10 on (1, 4) df. mpmath at 50 digits gives
    // p = 2.6666666654814814819e-20, which 1 - P(F <= 1.5e10) rounds to 0.
    zo_CCollectionComponent& data = AddCollection("Far");
    zo_CCollection& cases = data.GetCollectionContent()->GetCollection();
    (void)coltest::AddNumbers(cases, "score", {1, 2, 3, 100001, 100002, 100003});
    zo_CAttributeReference group;
    cases.AddAttribute(group, zan_CString("team"), 0);
    for (int32_t i = 0; i < 6; ++i) {
        zo_CAttributeValue name;
        name.SetText(zan_CString(i < 3 ? "a" : "b"));
        cases.SetCaseValue(i, group, name);
    }
    zo_CStatModel& model = AddKind<zo_CStatTestComponent>("Analysis of Variance");
    Drop(model, data, "score", 0);
    Drop(model, data, "team", 1);
    auto* anova = dynamic_cast<zo_CAnova*>(model.GetKind());
    ASSERT_NE(anova, nullptr);
    // Exact because each step stays in whole numbers: the means 2 and 100002 lie 50000 from the
    // grand mean, so SS between is 6 * 50000 * 50000 = 1.5e10, and the error mean square is 4 / 4
    // = 1.
    EXPECT_EQ(ValueOf(anova->GetF()), 1.5e10);
    const double p = 2.6666666654814814819e-20;
    // `ExpectClose` would not do here: its smallest tolerance, 1e-18, is larger than p itself, so
    // a result of 0 would pass. This tolerance stays relative to p.
    EXPECT_NEAR(ValueOf(anova->GetPValue()), p, 1e-9 * p);
}

// Checks the stored form of each kind by writing it, reading it back and writing it again. Equal
// bytes show that whatever was stored survived. No fixture is used, so the kinds are registered
// here, before the archiver is used.
TEST(LinearKindLevels, KeepOnlyTheTypedInputs) {
    RegisterStatKinds();
    zo_CStatTestArchiver& archiver = zo_CStatTestArchiver::Get();
    const auto record = [&](const zo_CStatTest& iKind) {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { archiver.WriteKind(ioOut, iKind); });
    };
    // Every read goes into this one pointer, so an object reached through an earlier cast must not
    // be used after the next `readKind`.
    std::unique_ptr<zo_CStatTest> read;
    const auto readKind = [&](zan_CReadStream& ioIn) { archiver.ReadKind(ioIn, kDocument, read); };

    zo_CTestCorrelation correlation(kDocument);
    Type(correlation.GetSampleCount(), 12);
    Type(correlation.GetCorrelation(), -0.4);
    const std::vector<uint8_t> bytes = record(correlation);
    // The record opens with the four-letter code of the kind, which lets the reader create the
    // right class.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TsCo");
    ASSERT_EQ(ReadBytes(bytes, readKind), 0);
    auto* again = dynamic_cast<zo_CTestCorrelation*>(read.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ValueOf(again->GetCorrelation()), -0.4);
    EXPECT_EQ(record(*again), bytes);

    zo_CEstimateRegression regression(kDocument);
    Type(regression.GetSlopeConfidenceLevel(), 90);
    Type(regression.GetIndependentValue(), 6);
    const std::vector<uint8_t> regressionBytes = record(regression);
    const std::vector<std::string> levels = LevelCodes(regressionBytes, 4);
    // One entry per class level, written as code/size. The regression's own level is last, and its
    // size must be what `GetLevelSize` reports.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].substr(0, 5), "StEs/") << "the base still stores its confidence";
    EXPECT_EQ(levels[2], "LnRg/" + std::to_string(regression.GetLevelSize()));
    ASSERT_EQ(ReadBytes(regressionBytes, readKind), 0);
    auto* regressionAgain = dynamic_cast<zo_CEstimateRegression*>(read.get());
    ASSERT_NE(regressionAgain, nullptr);
    // Only the typed x is checked by value; the level of 90 is covered by the byte comparison that
    // follows.
    EXPECT_EQ(ValueOf(regressionAgain->GetIndependentValue()), 6.0);
    EXPECT_EQ(record(*regressionAgain), regressionBytes);

    // These two kinds have no typed input of their own, so their last level must be present with
    // size 0. The first letter of the code chooses which of them to create.
    for (const char* code : {"TsSl", "ANVA"}) {
        std::unique_ptr<zo_CStatTest> kind =
            code[0] == 'T' ? zo_CTestSlope::Create(kDocument) : zo_CAnova::Create(kDocument);
        const std::vector<uint8_t> empty = record(*kind);
        EXPECT_EQ(LevelCodes(empty, 4).back(), std::string(code) + "/0");
        ASSERT_EQ(ReadBytes(empty, readKind), 0);
        EXPECT_EQ(record(*read), empty);
    }
}
