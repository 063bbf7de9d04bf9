// A replacing import that drops an attribute a graph, a summary table and a test show, undone and redone.
#include "OriginsTestSupport.h"

#include "app/inference/tests/StatDocumentSupport.h"

#include "app/data/tests/DataTestSupport.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/origins/import/zo_CImportCasesCommand.h"
#include "app/origins/import/zo_CPlainTabTextImporter.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"
#include "app/summary_tables/zo_UMeasuresAnalysis.h"

namespace {

// Sets up a document whose collection has an extra attribute, "ratio", and offers one method for
// each kind of component that can show it, plus the import that removes it. The test keeps the
// references these methods return across import, undo and redo.
class ReplaceImportUndo : public inference_test::CStatFixture {
protected:
    void SetUp() override {
        // The base comes first, since Sleep() goes through mSleep, which has to be there before
        // "ratio" can be added.
        inference_test::CStatFixture::SetUp();
        zo_RegisterOrigins();
        zo_RegisterSummaryTables();
        // A table's deferred rebuild runs at once.
        zo_GetMeasuresCallPoster().mPost = [](void (*)(std::intptr_t), std::intptr_t) { return false; };
        mRatio = coltest::AddNumbers(Sleep(), "ratio", {1.5, 2.5, 3.5, 4.5});
    }
    void TearDown() override {
        // The history goes first, while the collection its import command was made with still
        // exists. The base's teardown comes last, because the steps before it still use the
        // document and the table.
        mDocument.mHistory.DisposeAll();
        // The table leaves its source before the document deletes the collection.
        if (mTable != nullptr)
            mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
        zo_ResetMeasuresCallPoster();
        inference_test::CStatFixture::TearDown();
    }
    zo_CCollection& Sleep() { return mSleep->GetCollectionContent()->GetCollection(); }

    zo_CGraph& AddGraphOnRatio() {
        auto& component = AddStat<zo_CGraphComponent>();
        component.SetSourceRef(SleepRef());
        zo_CGraph& graph = *component.GetGraphContent()->GetLayout().GetGraph();
        // Index 0 is the one NameOnX reads back.
        graph.PlaceAttribute(mRatio, 0, -1);
        return graph;
    }
    zo_CMTModel& AddTableOnRatio() {
        auto& table = AddStat<zo_CMeasuresTableComponent>();
        // Remembered for TearDown, which has to detach the table from its source.
        mTable = &table;
        DropOnSummaryTable(table, mRatio);
        return *table.GetModel();
    }
    zo_CStatModel& AddTestOnRatio() {
        auto& test = AddStat<zo_CStatTestComponent>();
        zo_CStatModel& model = test.GetStatContent()->GetModel();
        // The kind is chosen before the drop, so that slot 0 is a slot of this test. EXPECT is
        // used because an ASSERT macro returns without a value, which does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(model.SetKindByName(zan_CString("Test Mean")));
        DropAttribute(test, "ratio", 0);
        return model;
    }
    /// Replaces the cases with an "hours" column only.
    void ReplaceByImport() {
        auto results = std::make_unique<zo_CImportResults>();
        zo_CPlainTabTextImporter importer;
        origintest::ImportWith(importer, "hours\n5\n6\n", *results);
        // The flag has to be set before the results are moved into the command. A failing ASSERT
        // below leaves only this method, so the calling test would still run on.
        results->SetReplaceCases(true);
        ASSERT_TRUE((new zo_CImportCasesCommand(&mDocument, Sleep(), std::move(results)))->Post(true));
    }

    zo_CAttributeReference mRatio;
    // Stays null in a test that adds no table, and TearDown then skips the detaching.
    zo_CMeasuresTableComponent* mTable = nullptr;
};

std::string NameOnX(const zo_CGraph& iGraph) {
    zo_CAttributeReference reference;
    iGraph.GetAttributeRef(0, reference);
    return reference.Name().ToStdString();
}

std::string NameOnColumns(const zo_CMTModel& iModel) {
    // Asked first, as there is no attribute at position 0 to fetch once the import has emptied the
    // columns.
    if (!iModel.HasAttributes(0))
        return "";
    zo_CAttributeReference reference;
    iModel.GetAttributeAt(0, 0, reference);
    return reference.Name().ToStdString();
}

// Reads the name the slot itself holds, which can outlast the attribute in the collection.
std::string NameInSlot(const zo_CStatModel& iModel) {
    zan_CString name;
    iModel.GetSlotAttributeName(0, name);
    return name.ToStdString();
}

} // namespace

TEST_F(ReplaceImportUndo, UndoGivesTheGraphAndTableBackTheAttributeAndRedoTakesItAgain) {
    const zo_CGraph& graph = AddGraphOnRatio();
    const zo_CMTModel& table = AddTableOnRatio();
    zo_CStatModel& test = AddTestOnRatio();
    ASSERT_EQ(NameOnX(graph), "ratio");
    ASSERT_EQ(NameOnColumns(table), "ratio");
    ASSERT_EQ(NameInSlot(test), "ratio");
    const std::string report = inference_test::TextOf(*test.GetReportText());

    // Round 0 removes "ratio" by the import, round 1 by redoing it, and both must lead to the same
    // state. The undo that ends round 0 is what makes the redo of round 1 possible, and the second
    // undo shows that a redone import can be taken back as well.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0)
            ReplaceByImport();
        else
            mDocument.mHistory.Redo();
        EXPECT_EQ(origintest::Names(Sleep()), (std::vector<std::string>{"hours"}));
        EXPECT_EQ(NameOnX(graph), "");
        EXPECT_EQ(NameOnColumns(table), "");
        // A test keeps naming an attribute that is gone.
        EXPECT_EQ(NameInSlot(test), "ratio");

        mDocument.mHistory.Undo();
        // The collection had its own "hours" before the import, so "ratio" is the one name that
        // goes and returns, again in last place.
        EXPECT_EQ(origintest::Names(Sleep()), (std::vector<std::string>{"hours", "ratio"}));
        EXPECT_EQ(NameOnX(graph), "ratio");
        EXPECT_EQ(NameOnColumns(table), "ratio");
        EXPECT_EQ(NameInSlot(test), "ratio");
        // Equal report text shows that the test has its old results again, beyond the name in its
        // slot, which never changed.
        EXPECT_EQ(inference_test::TextOf(*test.GetReportText()), report);
    }
}
