// Tests of the curve evaluators: lines at any x, plotted formulas in their free variable and their texts.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CFunctionEvaluator.h"
#include "app/analysis/zo_CLinearEvaluator.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/tests/FormulaTestSupport.h"

#include "framework/core/zan_CString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace analysis_test;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/** The result text of a plotted formula, or "(none)" when the evaluator leaves the text alone. */
std::string ResultText(zo_CFunctionEvaluator& ioEvaluator) {
    zan_CString text("(none)");
    ioEvaluator.GetResultText(text);
    return text.ToStdString();
}

} // namespace

TEST(CurveEvaluators, AFlatLineGivesItsInterceptAndNanAtInfinity) {
    zo_CLinearEvaluator flat(0.0, 3.5);
    for (double x : {-1e300, -2.0, 0.0, 7.0, 1e300})
        EXPECT_EQ(flat.Evaluate(x), 3.5);
    EXPECT_TRUE(std::isnan(flat.Evaluate(kInfinity))) << "0 times infinity";
    EXPECT_EQ(zo_CLinearEvaluator(-2.0, 1.0).Evaluate(4.0), -7.0);
}

TEST(CurveEvaluators, AFormulaIsEvaluatedOnlyThroughItsDummyBindingAfterPreparing) {
    CTestCollection data(2);
    zo_CFormula twice(new zo_CFunctionNamespace(0, data.Get(), nullptr));
    twice.SetText(zan_CString(formula_test::Node("times", {formula_test::N(2), formula_test::Id("t")})));
    zo_CFunctionEvaluator evaluator(&twice);
    EXPECT_TRUE(std::isnan(evaluator.Evaluate(3.0))) << "before preparing";
    evaluator.Prepare();
    EXPECT_EQ(evaluator.Evaluate(3.0), 6.0);
    EXPECT_EQ(ResultText(evaluator), "(none)") << "a number gives no text";

    // A null formula and a namespace without a free variable give NaN and no text.
    zo_CFunctionEvaluator none(nullptr);
    none.Prepare();
    EXPECT_TRUE(std::isnan(none.Evaluate(1.0)));
    EXPECT_EQ(ResultText(none), "(none)");
    zo_CFormula bound(new zo_CCaseDataNamespace(0, data.Get()));
    bound.SetText(zan_CString(formula_test::N(4)));
    zo_CFunctionEvaluator unbound(&bound);
    unbound.Prepare();
    EXPECT_TRUE(std::isnan(unbound.Evaluate(1.0)));
    EXPECT_EQ(ResultText(unbound), "(none)");
}

TEST(CurveEvaluators, ErrorsAndStringsAtZeroBecomeTheResultText) {
    CTestCollection data(2);
    // The first unknown name is the free variable; the second names nothing.
    zo_CFormula unknown(new zo_CFunctionNamespace(0, data.Get(), nullptr));
    unknown.SetText(
        zan_CString(formula_test::Node("plus", {formula_test::Id("t"), formula_test::Id("nosuch")})));
    zo_CFunctionEvaluator error(&unknown);
    EXPECT_EQ(ResultText(error), "#Name not recognized#");
    error.Prepare();
    EXPECT_TRUE(std::isnan(error.Evaluate(1.0)));

    zo_CFormula words(new zo_CFunctionNamespace(0, data.Get(), nullptr));
    words.SetText(zan_CString("string[(**)q\"no curve\"]"));
    zo_CFunctionEvaluator text(&words);
    EXPECT_EQ(ResultText(text), "no curve");
    text.Prepare();
    EXPECT_TRUE(std::isnan(text.Evaluate(1.0)));
}
