// The function namespace: the free variable, operands and their shadowing by attributes.
#include "FormulaTestSupport.h"

#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/data/zo_DataCodes.h"

#include <gtest/gtest.h>

using namespace formula_test;

namespace {

// Formulas are evaluated in a namespace that finds a name's value in three places: the attributes
// of a case array, a list of operands, and one free variable for a name that neither of them has.
// The fixture makes the first two overlap on purpose, with df as an attribute of values 4 and 5
// and also as an operand of -100. A case index of -1 means that there is no case, and attributes
// then take the free variable's value. The namespace also listens to its operands, so the tests
// change and destroy them while formulas still use them.
class FunctionNamespace : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The initialiser of a function-local static runs once, so the data model is registered a
        // single time however many tests use the fixture.
        static const bool sRegistered = [] {
            zo_RegisterDataModel();
            return true;
        }();
        (void)sRegistered;
        mArray.AddAttribute(mWidth, zan_CString("df"), 0);
        mArray.AppendCases(2);
        mArray.SetCaseValue(0, mWidth, Num(4));
        mArray.SetCaseValue(1, mWidth, Num(5));
        // The pointer is kept besides the list's own so that a test can change the operand's value
        // later.
        mSlope = new zo_COperand(kNameList, kSlopeItem, 3.0, 0, true);
        mOperands.AddOperand(mSlope);
        mOperands.AddOperand(new zo_COperand(kNameList, kDfItem, -100.0, 0, true));
    }

    static constexpr int32_t kNameList = 832;
    static constexpr int32_t kDfItem = 0;
    static constexpr int32_t kSlopeItem = 50;

    zo_CFunctionNamespace* Space(zo_CFormula& iFormula)
    {
        return static_cast<zo_CFunctionNamespace*>(iFormula.GetNamespace());
    }

    zo_CHomoCaseArray mArray;
    zo_CAttributeReference mWidth;
    zo_COperandList mOperands;
    zo_COperand* mSlope = nullptr;
};

} // namespace

TEST_F(FunctionNamespace, FreeNameIsTheDummy)
{
    zo_CFormula formula(new zo_CFunctionNamespace(0, &mArray, &mOperands));
    formula.SetText(zan_CString(Node("power", {Id("t"), N(2)})));
    Space(formula)->SetDummyValue(3);
    // t is neither an attribute nor an operand, so it takes the free variable's value: 3 squared
    // is 9.
    EXPECT_EQ(formula.EvaluateAsDouble(-1), 9);

    zo_CFormula second(new zo_CFunctionNamespace(0, &mArray, &mOperands));
    // There is one free variable, and t has taken it by the time u is looked up.
    second.SetText(zan_CString(Node("plus", {Id("t"), Id("u")})));
    zo_CAttributeValue value;
    second.Evaluate(value, -1);
    EXPECT_EQ(ErrorCode(value), 1) << "a second free name is unbound";

    zo_CFormula off(new zo_CFunctionNamespace(0, &mArray, &mOperands));
    Space(off)->SetUseDummyBinding(false);
    off.SetText(zan_CString(Id("t")));
    off.Evaluate(value, -1);
    EXPECT_EQ(ErrorCode(value), 1);
    const zo_CFormula copy(off);
    // Turning the binding off is not carried over to a copy, whose namespace starts with it on
    // again.
    EXPECT_TRUE(static_cast<zo_CFunctionNamespace*>(copy.GetNamespace())->GetUseDummyBinding());
}

TEST_F(FunctionNamespace, OperandsAndAttributes)
{
    zo_CFormula formula(new zo_CFunctionNamespace(0, &mArray, &mOperands));
    formula.SetText(zan_CString(Node("times", {Id("Slope"), Id("df")})));
    // "Slope" finds the operand in spite of its capital, and df comes from case 1, so 3 * 5 = 15.
    // The operand df would have given -300.
    EXPECT_EQ(formula.EvaluateAsDouble(1), 15) << "the attribute shadows the operand of its name";
    Space(formula)->SetDummyValue(10);
    // The free variable stands in for df, so the result is 3 * 10 = 30, and again the operand's
    // -100 is not used.
    EXPECT_EQ(formula.EvaluateAsDouble(-1), 30) << "with no case the attribute is the free variable";

    struct SCounter : zan_MReceiver {
        void ReceiveNotification(zan_CNotification&) override { ++mCount; }
        int mCount = 0;
    } counter;
    counter.ListenTo(*Space(formula), zo_kNamespaceDataChanged);
    // A change of the operand reaches the namespace's listeners exactly once, and the next
    // evaluation gives 2 * 5 = 10.
    mSlope->SetValue(Num(2));
    EXPECT_EQ(counter.mCount, 1);
    EXPECT_EQ(formula.EvaluateAsDouble(1), 10);

    std::string names;
    Space(formula)->ForEachOperand([&](const zan_CString& iName) { names += iName.ToStdString() + " "; });
    // The names come in the order in which the operands were added, and df is among them even
    // though the attribute shadows it.
    EXPECT_EQ(names, "slope df ");
}

TEST_F(FunctionNamespace, OperandListGoingAway)
{
    auto list = std::make_unique<zo_COperandList>();
    list->AddOperand(new zo_COperand(kNameList, kSlopeItem, 3.0, 0, true));
    zo_CFormula formula(new zo_CFunctionNamespace(0, &mArray, list.get()));
    // With the binding left on, slope would become the free variable once the list is gone, and
    // the error expected below would not appear.
    Space(formula)->SetUseDummyBinding(false);
    formula.SetText(zan_CString(Id("slope")));
    EXPECT_EQ(formula.EvaluateAsDouble(0), 3);
    // The namespace was given a plain pointer to the list, so it must drop it when the list is
    // destroyed; after that slope is an unbound name.
    list.reset();
    zo_CAttributeValue value;
    formula.Evaluate(value, 0);
    EXPECT_EQ(ErrorCode(value), 1);
}
