// The function view's numbered label, the equation view's name and message, and the calculated value
// view's value after the formula.
#include "app/formula_editor/zo_CCalculatedValueView.h"
#include "app/formula_editor/zo_CEquationView.h"
#include "app/formula_editor/zo_CFunctionView.h"

#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_ValueText.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"

#include "framework/graphics/zan_UDrawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the text that function, calculated value and equation views put around a formula, and how
// that text counts in their sizes. COwner is both the list owner and the list: every list key
// leads back to it, and it holds five formulas that start empty. A test types the formulas it
// needs first, then builds a view on a key and an index and compares the view's text and measured
// widths. Formulas left untyped serve as the empty cases.
class COwner : public zo_MFormulaList, public zo_MFormulaListOwner {
public:
    zo_CFormula* GetFormula(int16_t iIndex) override {
        // With five formulas, indexes 0 to 4 give a formula; -1 or 5 gives null instead of reading
        // outside the vector.
        return iIndex >= 0 && iIndex < static_cast<int16_t>(mFormulas.size()) ? &mFormulas[iIndex] : nullptr;
    }
    void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool) override {
        // There is no range check here, so the index must be 0 to 4.
        mFormulas[static_cast<size_t>(iIndex)].CopyExpressionFrom(iFormula);
    }
    zo_MFormulaList* GetFormulaList(int32_t) override { return this; }
    std::vector<zo_CFormula> mFormulas = std::vector<zo_CFormula>(5);
};

TEST(FunctionView, LabelNumbersTheFormulaAndResizesAtOnce) {
    COwner owner;
    owner.mFormulas[4].SetFromKeystrokes(zan_CString("x+1"));
    zo_CFunctionView view(nullptr, zan_SRect(0, 0, 300, 30), &owner, 0, 4, 0);
    EXPECT_TRUE(view.GetLabelText().IsEmpty()) << "never set";
    // Taken before the label is set, so that the later comparison shows exactly what the label
    // adds to the width.
    const double width = view.GetImageSize().h;
    // List 1181 item 0 is "<new filter>": any text of the table serves as a label.
    view.SetLabel(1181, 0);
    // The index counts from zero and the label from one: index 4 reads as 5.
    EXPECT_EQ(view.GetLabelText().ToStdString(), "<new filter>5 = ");
    EXPECT_EQ(
        view.GetImageSize().h,
        width +
            zan_MeasureTextOnScreen(zan_CString("<new filter>5 = "), zo_CExpressionView::GetTextStyle()).h);
    // The number follows the index without another SetLabel: index 0 gives 1, and the label's text
    // stays.
    view.SetIndex(0);
    EXPECT_EQ(view.GetLabelText().ToStdString(), "<new filter>1 = ");
    // When the item cannot be read the whole label goes, number and equals sign included.
    view.SetLabel(1181, 999);
    EXPECT_TRUE(view.GetLabelText().IsEmpty()) << "an item that cannot be read";
}

TEST(CalculatedValueView, ValueTextOnlyOnceGivenAndOnlyWithAFormula) {
    COwner owner;
    owner.mFormulas[0].SetFromKeystrokes(zan_CString("x/2"));
    zo_CCalculatedValueView view(nullptr, zan_SRect(0, 0, 300, 30), &owner, 0, 0, 0);
    EXPECT_TRUE(view.GetSuffixText().IsEmpty()) << "no value before the first one is given";
    view.SetValue(2.5);
    EXPECT_EQ(view.GetSuffixText().ToStdString(), " = 2.5");
    // The error travels as an ordinary double, so SetValue needs no separate path for it; the
    // conversion to text turns it into the message.
    view.SetValue(zo_MakeErrorValue(7));
    EXPECT_EQ(view.GetSuffixText().ToStdString(), " = #Domain error#");
    // Measured while the error text is showing. The number set next has a different text, so a
    // size recomputed by SetValue could show up here.
    const double width = view.GetImageSize().h;
    view.SetValue(123456789.0);
    EXPECT_EQ(view.GetImageSize().h, width) << "a new value does not resize";

    // Formula 1 was never typed, so the suffix must stay empty even though a value is given.
    zo_CCalculatedValueView empty(nullptr, zan_SRect(0, 0, 300, 30), &owner, 0, 1, 0);
    empty.SetValue(1.0);
    EXPECT_TRUE(empty.GetSuffixText().IsEmpty());
}

} // namespace

namespace {

TEST(EquationView, NameBeforeAndTheEvaluatorsMessageAfterTheFormula) {
    COwner owner;
    owner.mFormulas[0].SetFromKeystrokes(zan_CString("2+1"));
    owner.mFormulas[1].SetFromKeystrokes(zan_CString("nosuch+1"));
    const zan_STextStyle& style = zo_CExpressionView::GetTextStyle();

    zo_CEquationView view(nullptr, zan_SRect(0, 0, 300, 30), &owner, 0, 0, zan_CString("y"), 0, true, true);
    EXPECT_EQ(view.GetPrefixText().ToStdString(), "y = ");
    // The prefix is wider than its text by a fixed 17, which the expected value adds to the
    // measured width of "y = ".
    EXPECT_EQ(view.GetPrefixSize().h, 17.0 + zan_MeasureTextOnScreen(zan_CString("y = "), style).h);
    EXPECT_TRUE(view.GetSuffixText().IsEmpty()) << "a number adds no message";

    zo_CEquationView unnamed(nullptr, zan_SRect(0, 0, 300, 30), &owner, 0, 0, zan_CString(), 0, true, true);
    EXPECT_TRUE(unnamed.GetPrefixText().IsEmpty()) << "no \" = \" without a name";

    // Formula 1 uses a name that nothing defines; the evaluator's error text appears in
    // parentheses after a space.
    zo_CEquationView unknown(nullptr, zan_SRect(0, 0, 300, 30), &owner, 0, 1, zan_CString("y"), 0, true,
                             false);
    EXPECT_EQ(unknown.GetSuffixText().ToStdString(), " (#Name not recognized#)");

    // Formula 2 is empty, and that alone suppresses the name, although "y" is passed just as for
    // the first view.
    zo_CEquationView empty(nullptr, zan_SRect(0, 0, 300, 30), &owner, 0, 2, zan_CString("y"), 0, true, true);
    EXPECT_TRUE(empty.GetPrefixText().IsEmpty());
    EXPECT_TRUE(empty.GetSuffixText().IsEmpty());
}

TEST(EquationView, TheMessageIsTheFunctionsAtXZero) {
    // A plot leaves its free variable where it last drew; the message is the value at x = 0 all the same.
    static const bool sRegistered = [] {
        // Run from the initialiser of a static, so repeating the test in one process does not
        // register the language and the library twice.
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        return true;
    }();
    (void)sRegistered;
    // Declared before the owner, so it is destroyed after the formula that was given its address.
    zo_CFunctionNamespace space(0, nullptr, nullptr);
    COwner owner;
    owner.mFormulas[0].SetNamespace(&space, false);
    // The result has to be text, because a plain number adds no message. It also shows which x was
    // used: 3 gives "v3", 0 gives "v0".
    owner.mFormulas[0].SetFromKeystrokes(zan_CString("concat(\"v\",x)"));
    zo_CAttributeValue value;
    space.SetDummyValue(3);
    owner.mFormulas[0].Evaluate(value, -1);
    zan_CString text;
    zo_ValueToTextDefault(value, text);
    ASSERT_EQ(text.ToStdString(), "v3") << "the binding holds x = 3";
    // Built while the namespace still holds 3, so " (v0)" can only appear if the view evaluates
    // with its own x.
    zo_CEquationView view(nullptr, zan_SRect(0, 0, 300, 30), &owner, 0, 0, zan_CString("y"), 0, true, true);
    EXPECT_EQ(view.GetSuffixText().ToStdString(), " (v0)");
}

} // namespace
