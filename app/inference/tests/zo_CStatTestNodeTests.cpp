// The test input node: its name, its results thing, its bracket while computing and its namespaces.
#include "InferenceTestSupport.h"
#include "StatKindTestSupport.h"

#include "app/analysis/tests/AnalysisTestSupport.h"

#include "app/inference/zo_CStatTestNode.h"
#include "app/inference/zo_CStatThing.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"

#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/zo_MNamespace.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kDocument = inference_test::kDocument;

std::string NameOf(const zo_CStatTestNode& iNode)
{
    zan_CString name;
    iNode.GetName(name);
    return name.ToStdString();
}

// Registers what both test areas need and supplies a list with one operand. The list belongs to
// the fixture, so it outlives the nodes created in the test bodies.
class StatTestNode : public ::testing::Test {
protected:
    void SetUp() override
    {
        inference_test::EnsureRegistered();
        analysis_test::EnsureRegistered();
        mList.AddOperand(new zo_COperand(inference_test::kNames, 9, 4.5, 1, true));
    }
    zo_COperandList mList;
};

} // namespace

TEST_F(StatTestNode, NamesFollowTheSource)
{
    analysis_test::CTestCollection data(2);
    data.Get()->SetName(zan_CString("Sleep"));
    zo_CStatTestNode test(kDocument);
    test.SetNamePrefixItem(21);
    // Without a source the node falls back to a fixed text, whose trailing space is part of the
    // expected name.
    EXPECT_EQ(NameOf(test), "Test of Summary Statistics ");
    test.SetSource(data.Get());
    EXPECT_EQ(NameOf(test), "Test of Sleep");
    data.Get()->SetName(zan_CString("Naps"));
    // Renaming the collection is enough; the node is not given its source again, so it must not
    // keep an old copy of the name.
    EXPECT_EQ(NameOf(test), "Test of Naps");

    zo_CStatTestNode estimate(kDocument);
    estimate.SetNamePrefixItem(22);
    estimate.SetSource(data.Get());
    EXPECT_EQ(NameOf(estimate), "Estimate of Naps");
    estimate.SetSource(nullptr);
    test.SetSource(nullptr);
}

// The node decides by the identity of the list, not by its contents, whether its results need
// rebuilding.
TEST_F(StatTestNode, OneResultsThingRebuiltOnlyForAnotherList)
{
    zo_CStatTestNode node(kDocument);
    node.SetOperandList(&mList);
    EXPECT_FALSE(node.HasResultsThing());
    auto* thing = static_cast<zo_CStatThing*>(node.GetThing());
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(node.GetThing(), thing);
    EXPECT_EQ(node.GetThingNode(nullptr), &node);
    EXPECT_EQ(thing->GetAttributeList().GetCount(), 1);
    // The list now has two operands but is the same object, so setting it again leaves the thing
    // with one attribute.
    mList.AddOperand(new zo_COperand(inference_test::kNames, 0, 1.0, 3, true));
    node.SetOperandList(&mList);
    EXPECT_EQ(thing->GetAttributeList().GetCount(), 1) << "the same list rebuilds nothing";

    zo_COperandList other;
    other.AddOperand(new zo_COperand(inference_test::kNames, 50, 1.0, 0, true));
    other.AddOperand(new zo_COperand(inference_test::kNames, 51, 1.0, 0, true));
    node.SetOperandList(&other);
    // A different list replaces the attributes inside the existing thing, so pointers to the thing
    // stay good.
    EXPECT_EQ(node.GetThing(), thing);
    EXPECT_EQ(thing->GetAttributeList().GetCount(), 2);
}

TEST_F(StatTestNode, AComputationIsSeenInsideTheNodesBracketThenAfterIt)
{
    // A kind's computation: its listeners hear 'NVvc' first while the node computes, then once more after.
    zo_CStatTestNode node(kDocument);
    inference_test::CProbeKind kind;
    kind.ResetEngine();
    node.SetOperandList(kind.GetOperandList());
    kind.SetSource(&node);
    struct SBracketWatch : zan_MReceiver {
        void ReceiveNotification(zan_CNotification& iNotification) override
        {
            // The cast holds because this watcher listens to a single node.
            mInside.push_back(static_cast<zo_CStatTestNode*>(iNotification.GetSender())->IsInBracket());
        }
        std::vector<bool> mInside;
    } watch;
    // Listening starts after the kind is attached, so notifications caused by the setup are not
    // recorded.
    watch.ListenTo(node, zan_kValueChangedCode);
    kind.Recompute();
    EXPECT_EQ(kind.mComputeCount, 1);
    // One computation gives two notifications: the first while the node is in its bracket, the
    // second once it has left it.
    EXPECT_EQ(watch.mInside, (std::vector<bool>{true, false}));
    // Two begins and one end leave the node outside its bracket, so computing phases cannot be
    // nested.
    node.BeginComputing();
    node.BeginComputing();
    node.EndComputing();
    EXPECT_FALSE(node.IsInBracket()) << "one flag, not a count";
    kind.SetSource(nullptr);
}

// Resolves one name from each of three origins in a single formula: an attribute, an operand and a
// global value.
TEST_F(StatTestNode, NamespacesSeeAttributesOperandsAndGlobalValues)
{
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kDocument);
    {
        zo_CAttributeValue ten;
        ten.SetDouble(10);
        zo_CGlobalValue slider(zan_CString("h"), ten);
        // The slider is a local of this block, so it is taken out of the scope again before the
        // block destroys it; the scope itself goes last.
        scope.AddGlobal(slider);
        analysis_test::CTestCollection data(2);
        data.AddNumbers("hours", {7, 9});
        zo_CStatTestNode node(kDocument);
        node.SetOperandList(&mList);
        node.SetSource(data.Get());
        zo_CFormula formula(nullptr);
        formula.AdoptNamespace(node.NewNamespace());
        formula.SetFromKeystrokes(zan_CString("hours+sampleMean+h"));
        // Case index 1 is the second value of "hours", 9; the operand adds 4.5 and the slider 10,
        // giving 23.5.
        EXPECT_EQ(formula.EvaluateAsDouble(1), 9 + 4.5 + 10);
        node.SetSource(nullptr);
        scope.RemoveGlobal(slider);
    }
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
}
