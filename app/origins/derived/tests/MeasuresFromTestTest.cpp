// Collect Measures on a test's frame: a measures collection of the test's results, one case per re-run.
#include "app/inference/tests/StatDocumentSupport.h"

#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/inference/zo_CCompareMeans.h"
#include "app/inference/zo_CFormulaValue.h"
#include "app/inference/zo_CStatContent.h"
#include "app/inference/zo_CStatModel.h"
#include "app/inference/zo_CStatTestComponent.h"
#include "app/origins/derived/zo_CCollectMeasuresHandler.h"
#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "app/shell/tests/ComponentTestKinds.h"
#include "framework/core/zan_CUndoHistory.h"

#include <gtest/gtest.h>

namespace {

// Runs the collect-measures command on a statistical test shown in a frame and checks the
// collection that comes out. Both tests follow one path: add a test component, choose its kind by
// name, put its frame on the page, build the handler on that frame and send it a menu event. The
// handler's result is not handed back, so each test then searches the document for the new
// collection. The first test compares cases with one another, the second changes an input and
// checks the case that the change adds. The origins are registered in SetUp, before any test body
// runs.
class MeasuresFromTest : public inference_test::CStatFixture {
protected:
    void SetUp() override {
        CStatFixture::SetUp();
        zo_RegisterOrigins();
    }
};

} // namespace

TEST_F(MeasuresFromTest, EachCaseHoldsTheTestsResults) {
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(test.GetStatContent()->GetModel().SetKindByName(zan_CString("Test Mean")));
    DropHours(test);
    std::unique_ptr<zan_CComponentFrame> frame(test.CreateFrame(mWindow, zan_SRect(300, 20, 500, 200)));
    // Taken before the move: afterwards the unique_ptr is null, yet the handler still needs the
    // frame that the page now holds.
    zan_CComponentFrame& shown = *frame;
    mPage.AddFrame(std::move(frame));
    zo_CCollectMeasuresHandler handler(zo_CCollectMeasuresHandler::kCollectMeasures, shown);
    EXPECT_TRUE(handler.IsEnabled());
    zan_CMenuEvent event = comptest::MenuEvent(38994, mWindow);
    EXPECT_TRUE(handler.DoIt(event));

    zo_CCollectionComponent* measures = nullptr;
    // The walk passes over the fixture's own collection, mSleep, and keeps the last other
    // collection it meets.
    for (zan_CComponent* c = mDocument.FirstComponent(); c != nullptr; c = mDocument.NextComponent(*c))
        if (c != mSleep)
            if (auto* collection = dynamic_cast<zo_CCollectionComponent*>(c))
                measures = collection;
    ASSERT_NE(measures, nullptr);
    zo_CCollection& collected = measures->GetCollectionContent()->GetCollection();
    auto* model = dynamic_cast<zo_CMeasuresModel*>(&measures->GetCollectionContent()->GetOrigin());
    ASSERT_NE(model, nullptr);
    // The measures come from the test component itself, not from the collection whose attribute it
    // uses.
    EXPECT_EQ(model->GetSourceReference(), test.GetReference());
    // No count has been set on the model, so five is its default.
    EXPECT_EQ(collected.GetCaseCount(), 5);
    // The test's results are its measures: every case holds the same values, the data being fixed.
    ASSERT_GT(collected.GetAttributeCount(), 0);
    zo_CAttributeReference first(collected.GetAttributeList(), collected.GetAttributeList()->GetAt(0));
    std::int32_t numbers = 0;
    std::unique_ptr<zo_CAttributeIterator> attributes = collected.NewAttributeIterator();
    zo_CAttributeReference attribute;
    for (bool more = attributes->First(attribute); more; more = attributes->Next(attribute)) {
        const double value = collected.GetCaseDouble(0, attribute);

        // NaN is the one double that differs from itself, so an attribute with no number in case 0
        // is passed over; comparing it with case 4 would fail even if both were NaN.
        if (value == value) {
            ++numbers;
            EXPECT_EQ(collected.GetCaseDouble(4, attribute), value) << attribute.Name().ToStdString();
        }
    }
    // Keeps the loop from passing without having compared anything.
    EXPECT_GT(numbers, 0);
    mDocument.mHistory.Undo();
    // One undo step takes the whole collected collection away again.
    EXPECT_EQ(mDocument.GetComponentCount(), 2);
}

TEST_F(MeasuresFromTest, ATypedSummaryReCollectsOnceWithTheNewResults) {
    // A test of typed summaries (no collection): typing a new count recomputes it outside any batch,
    // and a measures collection that follows its source re-collects once, after every result is in.
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(test.GetStatContent()->GetModel().SetKindByName(zan_CString("Compare Means")));
    std::unique_ptr<zan_CComponentFrame> frame(test.CreateFrame(mWindow, zan_SRect(300, 20, 500, 200)));
    zan_CComponentFrame& shown = *frame;
    mPage.AddFrame(std::move(frame));
    zo_CCollectMeasuresHandler handler(zo_CCollectMeasuresHandler::kCollectMeasures, shown);
    zan_CMenuEvent event = comptest::MenuEvent(38994, mWindow);
    ASSERT_TRUE(handler.DoIt(event));
    zo_CCollectionComponent* measures = nullptr;
    for (zan_CComponent* c = mDocument.FirstComponent(); c != nullptr; c = mDocument.NextComponent(*c))
        if (c != mSleep)
            if (auto* collection = dynamic_cast<zo_CCollectionComponent*>(c))
                measures = collection;
    ASSERT_NE(measures, nullptr);
    zo_CCollection& collected = measures->GetCollectionContent()->GetCollection();
    auto* model = dynamic_cast<zo_CMeasuresModel*>(&measures->GetCollectionContent()->GetOrigin());
    ASSERT_NE(model, nullptr);
    // These cases have indices 0 to 4, so the case added by the re-run is found at index 5.
    ASSERT_EQ(collected.GetCaseCount(), 5);
    // The settings must be in place before the formula changes, since that change sets off the
    // re-run. One case per run, added rather than replacing, turns 5 cases into 6.
    model->SetAnimate(false);
    model->SetCount(1);
    model->SetRerunOnSourceChange(true);
    model->SetReplaceCases(false);

    auto* kind = dynamic_cast<zo_CCompareMeans*>(test.GetStatContent()->GetModel().GetKind());
    ASSERT_NE(kind, nullptr);
    zo_CFormula formula(new zo_CFunctionNamespace(inference_test::kDocument, nullptr, nullptr));
    formula.SetFromKeystrokes(zan_CString("25"));
    // This is the only trigger: the test never asks the model to run again.
    kind->GetCount1()->SetFormula(formula);

    EXPECT_EQ(collected.GetCaseCount(), 6) << "one re-run of one case";
    zo_CAttributeReference count1;
    zo_CAttributeReference stdError1;
    ASSERT_TRUE(collected.FindAttribute(zan_CString("count1"), count1, false));
    ASSERT_TRUE(collected.FindAttribute(zan_CString("stdError1"), stdError1, false));
    EXPECT_EQ(collected.GetCaseDouble(5, count1), 25.0);
    // A case taken after the count changed but before the error was recomputed would hold 10 /
    // sqrt(20), about 2.24, and fail here.
    EXPECT_EQ(collected.GetCaseDouble(5, stdError1), 2.0) << "10 / sqrt(25), the new result";
    // The last case of the first run keeps the old count, which shows that the re-run added a case
    // and left the earlier ones alone.
    EXPECT_EQ(collected.GetCaseDouble(4, count1), 20.0);
}
