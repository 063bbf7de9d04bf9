// The test and estimate families in a document: models, contents, records, and their commands.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CCreateStatEstCommand.h"
#include "app/inference/zo_CEstimateNull.h"
#include "app/inference/zo_CNullTest.h"
#include "app/inference/zo_CRemoveTestAttrCmd.h"
#include "app/inference/zo_CStatEstimateModel.h"
#include "app/inference/zo_CStatTestModel.h"
#include "app/inference/zo_CStatToggleVerboseCmd.h"

#include "app/analysis/zo_CFunctionEvaluator.h"
#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/collections/case_table/zo_CNewAttributeCommand.h"
#include "app/collections/zo_CChangeValueCommand.h"

#include "app/data/zo_ValueText.h"

#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/zo_CFormula.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CFunctionPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace inference_test;
using analysis_test::CTrace;

namespace {

// Helpers over the shared statistics fixture that reach a component's model through its content.
// The model is looked up again on each call, so the tests hold components and not models.
class StatFamily : public CStatFixture {
protected:
    zo_CStatModel& ModelOf(zo_CStatComponent& iComponent) { return iComponent.GetStatContent()->GetModel(); }
    // Writing is not free of side effects: it leaves the model's slots with names only, so a slot
    // that was resolved before this call is unresolved after it.
    std::vector<uint8_t> ModelRecord(zo_CStatComponent& iComponent)
    {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { ModelOf(iComponent).Write(ioOut); });
    }
    // Reads over the component's live model, replacing its state in place. A malformed record lets
    // zan_XFormatError through to the caller, which the tests rely on.
    void ReadModel(zo_CStatComponent& iComponent, const std::vector<uint8_t>& iBytes)
    {
        (void)ReadBytes(iBytes, [&](zan_CReadStream& ioIn) { ModelOf(iComponent).Read(ioIn); });
    }
    std::string ReportOf(zo_CStatComponent& iComponent) { return TextOf(*ModelOf(iComponent).GetReportText()); }
    /// A new graph of the document, attached to the test as its distribution graph.
    zo_CGraphContent& NewDependentGraph(zo_CStatTestComponent& ioTest) {
        // The content reference is taken before the component moves into the document. Moving the
        // unique_ptr changes the owner and not the object's address, so the reference stays good
        // for as long as the component lives.
        std::unique_ptr<zan_CComponent> made =
            zo_CGraphComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        zo_CGraphContent& graph = *dynamic_cast<zo_CGraphContent*>(made->GetContent());
        mDocument.AddComponent(std::move(made));
        ioTest.AttachDependentGraph(graph);
        return graph;
    }
};

} // namespace

TEST_F(StatFamily, NewComponentsHoldTheirFamilysEmptyKind)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    auto& estimate = AddStat<zo_CStatEstimateComponent>();
    zan_CString name;
    test.GetKindName(name);
    EXPECT_EQ(name.ToStdString(), "Hypothesis Test");
    estimate.GetKindName(name);
    EXPECT_EQ(name.ToStdString(), "Parameter Estimate");
    // A new model already has a kind object, the empty one of its family, so GetKind can be used
    // before any kind is chosen.
    EXPECT_NE(dynamic_cast<zo_CNullTest*>(ModelOf(test).GetKind()), nullptr);
    EXPECT_NE(dynamic_cast<zo_CEstimateNull*>(ModelOf(estimate).GetKind()), nullptr);
    test.GetStatContent()->GetStatNode().GetName(name);
    EXPECT_EQ(name.ToStdString(), "Test of Summary Statistics ");
    estimate.GetStatContent()->GetStatNode().GetName(name);
    EXPECT_EQ(name.ToStdString(), "Estimate of Summary Statistics ");
    EXPECT_TRUE(ModelOf(test).IsVerbose());
    // -1 stands for no pressed slot. Asking for the name of slot 0 is allowed even though a new
    // model stores no slots, and yields a placeholder text.
    EXPECT_EQ(ModelOf(test).GetPressedSlot(), -1);
    ModelOf(test).GetSlotAttributeName(0, name);
    EXPECT_EQ(name.ToStdString(), "<unassigned>");
}

TEST_F(StatFamily, SavedModelsListTheirLevelsAndUnresolveTheirSlots)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    auto& estimate = AddStat<zo_CStatEstimateComponent>();
    // Both families share the STmd level and differ in the level after it, which adds no bytes.
    // These codes and sizes are the saved format, so a change here means that documents are
    // written differently.
    EXPECT_EQ(LevelCodes(ModelRecord(test)), (std::vector<std::string>{"STmd/25", "STtm/0"}));
    EXPECT_EQ(LevelCodes(ModelRecord(estimate)), (std::vector<std::string>{"STmd/25", "STem/0"}));

    test.SetSourceRef(SleepRef());
    ModelOf(test).SetSlotAttribute(0, mHours);
    zo_CAttributeReference slot;
    ModelOf(test).GetSlotAttribute(0, slot);
    // The slot has to be resolved before the save, or the unresolved state checked afterwards
    // would prove nothing about writing.
    ASSERT_TRUE(slot.IsResolved());
    (void)ModelRecord(test);
    ModelOf(test).GetSlotAttribute(0, slot);
    EXPECT_FALSE(slot.IsResolved()) << "saving keeps names only";
    EXPECT_EQ(slot.Name().ToStdString(), "hours");
}

TEST_F(StatFamily, ChangingTheKindByName)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    auto& estimate = AddStat<zo_CStatEstimateComponent>();
    // The traces start after the components are made, so they hold just the codes caused by the
    // changes of kind below.
    CTrace testTrace(ModelOf(test), {"STtc", "STsc"});
    CTrace estimateTrace(ModelOf(estimate), {"STtc", "STsc"});
    zo_CStatTest* before = ModelOf(test).GetKind();
    // A new test already has the empty kind, so naming it again is refused: the result is false,
    // the kind object stays the same and nothing is broadcast. A name that no kind has also gives
    // false, further down.
    EXPECT_FALSE(ModelOf(test).SetKindByName(zan_CString("Empty Test")));
    EXPECT_EQ(ModelOf(test).GetKind(), before);
    EXPECT_TRUE(testTrace.mCodes.empty());

    EXPECT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    EXPECT_NE(dynamic_cast<zo_CTestMean*>(ModelOf(test).GetKind()), nullptr);
    EXPECT_EQ(testTrace.Joined(), "STtc STsc");
    EXPECT_FALSE(ModelOf(test).SetKindByName(zan_CString("No Such Test")));

    EXPECT_TRUE(ModelOf(estimate).SetKindByName(zan_CString("Estimate Mean")));
    // An estimate sends the kind code twice before the source code, where a test sends it once.
    // Listeners of an estimate must accept the repeat.
    EXPECT_EQ(estimateTrace.Joined(), "STtc STtc STsc");
}

TEST_F(StatFamily, AKindRecordThisProgramLacksLeavesTheEmptyKindAndABadRecordChangesNothing)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    // One filled slot is part of the record, so the reads below can show that slots are kept apart
    // from the kind.
    test.SetSourceRef(SleepRef());
    ModelOf(test).SetSlotAttribute(0, mHours);
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    std::vector<uint8_t> record = ModelRecord(test);
    const std::vector<std::string> levels = LevelCodes(record);
    // The kind code stands right after the level table, the slot count and the slot's record.
    const auto found = std::search(record.begin(), record.end(), std::begin("TstM"), std::begin("TstM") + 4);
    ASSERT_NE(found, record.end());

    // The replacement code has the same four-byte length, so everything after it keeps its offset
    // and just the lookup of the kind fails. The slots are still read, which the count of 1 shows.
    std::vector<uint8_t> unknown = record;
    std::copy_n("Zzzz", 4, unknown.begin() + (found - record.begin()));
    ReadModel(test, unknown);
    EXPECT_NE(dynamic_cast<zo_CNullTest*>(ModelOf(test).GetKind()), nullptr) << "the family's empty kind, never none";
    EXPECT_EQ(ModelOf(test).GetStoredSlotCount(), 1);

    // Reading the sound record brings the mean test back. The failing reads that follow are
    // compared with this kind by pointer, so replacing it with another mean test would be noticed
    // too.
    ReadModel(test, record);
    ASSERT_NE(dynamic_cast<zo_CTestMean*>(ModelOf(test).GetKind()), nullptr);
    zo_CStatTest* kind = ModelOf(test).GetKind();
    // Taking six bytes off the end makes the read fail late, after the kind code has been passed.
    // The model must still hold its former kind, so a read may not swap it in before the whole
    // record has proved good.
    std::vector<uint8_t> cut(record.begin(), record.end() - 6);
    EXPECT_THROW(ReadModel(test, cut), zan_XFormatError);
    EXPECT_EQ(ModelOf(test).GetKind(), kind) << "a truncated record leaves the kind";

    // The slot count sits after the level table (4 + 6 per level).
    const size_t countAt = 4 + 6 * levels.size();
    // As signed 32-bit numbers these are -1, the largest positive value, and a plausible count
    // that the short record cannot supply. Each must be refused before the kind is touched.
    for (uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 1000u}) {
        std::vector<uint8_t> bad = record;
        // The count is stored with its high byte first. For 1000, or 0x3E8, the four bytes become
        // 0, 0, 3 and 0xE8.
        for (int i = 0; i < 4; ++i)
            bad[countAt + static_cast<size_t>(i)] = static_cast<uint8_t>(count >> (24 - 8 * i));
        EXPECT_THROW(ReadModel(test, bad), zan_XFormatError) << count;
        EXPECT_EQ(ModelOf(test).GetKind(), kind);
    }
}

TEST_F(StatFamily, DroppingAnAttributeFillsTheSlotAndTheSourceAndUndoes)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    // The drop goes to slot 1 while slot 0 has never been filled, so the model has to grow to two
    // slots, the first of them empty.
    DropHours(test, 1);
    EXPECT_EQ(UndoText(), "Undo Add Attribute");
    EXPECT_EQ(ModelOf(test).GetStoredSlotCount(), 2);
    EXPECT_EQ(test.GetStatContent()->GetSourceRef(), SleepRef());
    zo_CAttributeReference slot;
    ModelOf(test).GetSlotAttribute(1, slot);
    EXPECT_EQ(slot.Name().ToStdString(), "hours");

    // One undo takes back both effects of the drop, the slot's attribute and the source. Component
    // key 0 means that there is no source.
    mDocument.mHistory.Undo();
    ModelOf(test).GetSlotAttribute(1, slot);
    EXPECT_TRUE(slot.Name().IsEmpty());
    EXPECT_EQ(ModelOf(test).GetStoredSlotCount(), 2) << "the slots keep their places";
    EXPECT_EQ(test.GetStatContent()->GetSourceRef().GetComponentKey(), 0u);

    mDocument.mHistory.Redo();
    ModelOf(test).GetSlotAttribute(1, slot);
    EXPECT_EQ(slot.Name().ToStdString(), "hours");
    EXPECT_EQ(test.GetStatContent()->GetSourceRef(), SleepRef());

    // Callers of MakeAttributeCommand must be ready for a null command. No component of this
    // document has key 999.
    EXPECT_EQ(ModelOf(test).MakeAttributeCommand(&test, zan_CComponentReference(mDocument.GetDocumentKey(), 999),
                                                 mHours, 0),
              nullptr)
        << "a source that no longer resolves makes no command";
}

TEST_F(StatFamily, TheUndoOfATestsFirstDropShowsItsTypedSummariesAgain) {
    // Typed summaries, then an attribute dropped on the test: the undo gives the test back its typed
    // count and report, where it showed the missing attribute's message over the data's count.
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    auto* kind = dynamic_cast<zo_CTestMean*>(ModelOf(test).GetKind());
    ASSERT_NE(kind, nullptr);
    // The count is typed as a formula directly on the kind, with no command, so the drop below is
    // the step that the undo takes back.
    zo_CFormula thirty(new zo_CFunctionNamespace(mDocument.GetDocumentKey(), nullptr, nullptr));
    thirty.SetFromKeystrokes(zan_CString("30"));
    kind->GetSampleCount()->SetFormula(thirty);
    const std::string typed = TestSummary(ReportOf(test));
    ASSERT_EQ(typed.substr(0, 8), "count 30") << typed;

    // The four cases of the data take over from the typed count of 30. The undo must bring back
    // the whole typed report, which is why the full summary is compared and not just the count.
    DropHours(test);
    ASSERT_EQ(TestSummary(ReportOf(test)), "count 4 mean 7.5 t 11.62 p 0.0014");
    mDocument.mHistory.Undo();
    EXPECT_EQ(TestSummary(ReportOf(test)), typed);
    mDocument.mHistory.Redo();
    EXPECT_EQ(TestSummary(ReportOf(test)), "count 4 mean 7.5 t 11.62 p 0.0014");
}

TEST_F(StatFamily, TheReportFollowsTheDataAndTheKindCommandUndoes)
{
    // Commands are made with new and never deleted in these tests: once posted, they are no longer
    // the caller's to manage.
    auto& test = AddStat<zo_CStatTestComponent>();
    (void)(new zo_CCreateStatTestCommand(&test, &ModelOf(test), zan_CString("Test Mean")))->Post(true);
    EXPECT_EQ(UndoText(), "Undo Test Change");
    DropHours(test);
    // The standard error is 1.291 / sqrt(4) = 0.6455, and 7.5 / 0.6455 = 11.62, so the mean is
    // tested against 0.
    EXPECT_EQ(TestSummary(ReportOf(test)), "count 4 mean 7.5 t 11.62 p 0.0014") << "n 4, mean 7.5, s 1.291";

    zo_CCollection& sleep = mSleep->GetCollectionContent()->GetCollection();
    zo_CAttributeValue ten;
    ten.SetDouble(10);
    // The value is set on the collection itself, without a command, so it adds no undo step and
    // the next undo still reaches the drop. The sum goes from 30 to 33, and 33 / 4 = 8.25.
    sleep.SetCaseValue(0, mHours, ten);
    EXPECT_EQ(TestSummary(ReportOf(test)).substr(0, 19), "count 4 mean 8.25 t");

    mDocument.mHistory.Undo(); // the drop
    mDocument.mHistory.Undo(); // the kind
    EXPECT_NE(dynamic_cast<zo_CNullTest*>(ModelOf(test).GetKind()), nullptr);
    // One redo brings back the kind alone. The drop, undone first, would need a second redo.
    mDocument.mHistory.Redo();
    EXPECT_NE(dynamic_cast<zo_CTestMean*>(ModelOf(test).GetKind()), nullptr);

    // Choosing the current kind still records a step, which undoes to the same state.
    const int32_t done = mDocument.mHistory.CountDone();
    (void)(new zo_CCreateStatTestCommand(&test, &ModelOf(test), zan_CString("Test Mean")))->Post(true);
    // SetKindByName refuses the current kind, yet the command is recorded all the same. Its undo
    // must therefore be harmless when nothing changed.
    EXPECT_EQ(mDocument.mHistory.CountDone(), done + 1);
    mDocument.mHistory.Undo();
    EXPECT_NE(dynamic_cast<zo_CTestMean*>(ModelOf(test).GetKind()), nullptr);

    auto& estimate = AddStat<zo_CStatEstimateComponent>();
    (void)(new zo_CCreateStatEstCommand(&estimate, &ModelOf(estimate), zan_CString("Estimate Mean")))->Post(true);
    EXPECT_EQ(UndoText(), "Undo Test Change") << "shared with tests";
}

TEST_F(StatFamily, VerboseAndRemoveAttributeCommands)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    DropHours(test);
    (void)(new zo_CStatToggleVerboseCmd(&test, &test))->Post(true);
    // The step is named for what it did: a new model is verbose, so the first toggle disables and
    // the second enables. Undoing the second leaves the report terse, and undoing the first makes
    // it verbose again.
    EXPECT_EQ(UndoText(), "Undo Disable Verbose");
    EXPECT_EQ(ReportOf(test).substr(0, 3), "Ho:") << "the terse report";
    // The report's lines end in a carriage return and a line feed, and the labels are padded with
    // spaces; both are part of the expected text. The degrees of freedom are 4 - 1 = 3.
    EXPECT_NE(ReportOf(test).find("Student's t:  11.62\r\nDF:           3\r\nP-value:      0.0014"), std::string::npos)
        << ReportOf(test);
    (void)(new zo_CStatToggleVerboseCmd(&test, &test))->Post(true);
    EXPECT_EQ(UndoText(), "Undo Enable Verbose");
    mDocument.mHistory.Undo();
    EXPECT_FALSE(ModelOf(test).IsVerbose());
    mDocument.mHistory.Undo();
    EXPECT_TRUE(ModelOf(test).IsVerbose());

    const int32_t done = mDocument.mHistory.CountDone();
    (void)(new zo_CRemoveTestAttrCmd(&test, &test))->Post(true);
    EXPECT_EQ(mDocument.mHistory.CountDone(), done) << "no pressed slot: nothing recorded";

    // The remove command takes its slot from the model's pressed slot, which SetHighlightedSlot
    // sets. Without this call the command records nothing, as just shown.
    ModelOf(test).SetHighlightedSlot(0);
    EXPECT_TRUE(ModelOf(test).CanResolvePressedSlotAttribute());
    (void)(new zo_CRemoveTestAttrCmd(&test, &test))->Post(true);
    EXPECT_EQ(UndoText(), "Undo Remove Attribute");
    zo_CAttributeReference slot;
    ModelOf(test).GetSlotAttribute(0, slot);
    EXPECT_TRUE(slot.Name().IsEmpty());
    // A second drop and a highlight on slot 1 make the pressed slot differ from the one that was
    // cleared. The command must have remembered slot 0 itself; reading the pressed slot at undo
    // time would restore the wrong one.
    DropHours(test, 1);
    ModelOf(test).SetHighlightedSlot(1);
    mDocument.mHistory.Undo(); // the second drop
    mDocument.mHistory.Undo(); // the removal: back into slot 0, not the pressed slot
    ModelOf(test).GetSlotAttribute(0, slot);
    EXPECT_EQ(slot.Name().ToStdString(), "hours");
    EXPECT_EQ(TestSummary(ReportOf(test)).substr(0, 13), "count 4 mean ");
}

TEST_F(StatFamily, ASlotsAttributeDeletedFromTheSourceIsPreservedForUndo)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    DropHours(test);
    // The trace listens after the drop, so it catches the deletion alone. The join also checks the
    // number: the model announces the lost attribute exactly once.
    CTrace trace(ModelOf(test), {"STar"});
    mSleep->GetCollectionContent()->GetCollection().DeleteAttribute(mHours);
    EXPECT_EQ(trace.Joined(), "STar");
}

TEST_F(StatFamily, TheDistributionGraphFollowsTheKindAndIsForgottenWhenItGoes)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    DropHours(test);
    std::unique_ptr<zan_CComponent> made =
        zo_CGraphComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
    // References to the component and its content are needed later for the removal, so they are
    // taken here, where made still points to the component or the document has just taken it over.
    zan_CComponent& graphComponent = *made;
    mDocument.AddComponent(std::move(made));
    zo_CGraphContent& graph = *dynamic_cast<zo_CGraphContent*>(graphComponent.GetContent());
    test.AttachDependentGraph(graph);
    ASSERT_EQ(ModelOf(test).GetGraphLayout(), &graph.GetLayout());
    // Attaching is what turns the new graph into a function plot with a single formula. The plot
    // pointer is kept so that later steps can tell rewriting from replacing.
    auto* plot = dynamic_cast<zo_CFunctionPlot*>(graph.GetLayout().GetGraph()->GetPlot());
    ASSERT_NE(plot, nullptr) << "a function plot";
    ASSERT_EQ(plot->CountFormulas(), 1);
    zan_CString text;
    plot->GetFormula(0)->GetTextString(text);
    // "tDensity(x,df)" typed: the function over the free x and the test's df.
    for (const char* part : {"customfxn\"tDensity\"", "\"x\"", "\"df\""})
        EXPECT_NE(text.ToStdString().find(part), std::string::npos) << text.ToStdString();
    // The plot keeps the shading apart from its curve, as formulas under four-character keys. Each
    // one must refer to the test's value by the name paired with it here, which appears in quotes
    // in the formula's text.
    const std::pair<uint32_t, const char*> shades[] = {{zan_FourCC("vlwr"), "lower"},
                                                       {zan_FourCC("vupr"), "upper"},
                                                       {zan_FourCC("bsbl"), "shadeLower"},
                                                       {zan_FourCC("bsav"), "shadeUpper"}};
    for (const auto& [key, name] : shades) {
        zo_CFormula* formula = plot->GetKeyedFormula(key, 0, false);
        ASSERT_NE(formula, nullptr) << key;
        formula->GetTextString(text);
        EXPECT_NE(text.ToStdString().find(std::string("\"") + name + "\""), std::string::npos) << text.ToStdString();
    }
    zan_CString label;
    graph.GetLayout().GetGraph()->GetAxis(0)->GetLabel(label);
    EXPECT_EQ(label.ToStdString(), "Student's t");

    // The empty test leaves the graph as it is; the mean test again rewrites the same function.
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Empty Test")));
    // The same plot pointer and a count still at 1 show that nothing is rebuilt. If choosing the
    // mean test again added its function, the count would be 2.
    EXPECT_EQ(graph.GetLayout().GetGraph()->GetPlot(), plot);
    EXPECT_EQ(plot->CountFormulas(), 1);
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    EXPECT_EQ(graph.GetLayout().GetGraph()->GetPlot(), plot);
    EXPECT_EQ(plot->CountFormulas(), 1);

    // RemoveComponent hands the component back, and holding it in removed keeps graph valid for
    // the checks below and for putting it back.
    std::unique_ptr<zan_CComponent> removed = mDocument.RemoveComponent(graphComponent);
    EXPECT_EQ(ModelOf(test).GetGraphLayout(), nullptr) << "a graph that went is not used";

    // Saved without its graph, the test reads and keeps the stale reference; the graph back in the
    // document, the next restore links it again.
    zo_CStatContent& content = *test.GetStatContent();
    // The content keeps the graph's key even though the model no longer has a layout. The link
    // after a restore depends on this key.
    const uint32_t graphKey = content.GetDependentGraphRef().GetComponentKey();
    ASSERT_NE(graphKey, 0u);
    const std::vector<uint8_t> saved =
        CaptureBytes([&](zan_CWriteStream& ioOut) { static_cast<zan_MStreamable&>(content).Write(ioOut); });
    EXPECT_EQ(
        ReadBytes(saved, [&](zan_CReadStream& ioIn) { static_cast<zan_MStreamable&>(content).Read(ioIn); }),
        0);
    // A key that finds no component is not an error on restore: the model goes without a layout
    // and the key is kept for another try.
    EXPECT_NO_THROW(content.AfterRestore());
    EXPECT_EQ(content.GetDependentGraphRef().GetComponentKey(), graphKey);
    EXPECT_EQ(ModelOf(test).GetGraphLayout(), nullptr);
    // The graph has to return under its old key, since the stored reference finds it by key.
    // Adding it back does not link it; the AfterRestore that follows does.
    ASSERT_TRUE(mDocument.AddComponentWithKey(removed, graphKey, 0));
    content.AfterRestore();
    EXPECT_EQ(ModelOf(test).GetGraphLayout(), &graph.GetLayout());
    // A last change of kind runs with the restored link in place.
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Empty Test")));
}

TEST_F(StatFamily, TheDistributionGraphKeepsItsAxesWhenTheTestsSourceGoesAndComesBack) {
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    DropHours(test);
    zo_CGraphContent& graph = NewDependentGraph(test);
    const auto bounds = [&] {
        return AxisBounds(graph.GetLayout(), 0) + " / " + AxisBounds(graph.GetLayout(), 1);
    };
    const std::string attached = bounds();
    // This makes sure that the axes carry the range given by the test. Without it, two equal but
    // unset ranges would pass the comparisons below.
    ASSERT_NE(attached.find("-4.5"), std::string::npos) << attached;

    // The collection about to go, and its deletion undone: the graph keeps the test's axes.
    test.SourceDeleting();
    EXPECT_EQ(bounds(), attached);
    // SourceDeleting kept a step in the history, so this undo gives the source back although the
    // collection itself was never removed from the document.
    mDocument.mHistory.Undo();
    ASSERT_NE(test.GetStatContent()->GetStatNode().GetSource(), nullptr);
    EXPECT_EQ(bounds(), attached);
}

TEST_F(StatFamily, TheDistributionGraphKeepsItsAxesLabelsAndShadingWhenAnotherAttributeIsDeletedAndUndone) {
    // Undo and redo of the delete exchange the collection's whole case storage: every attribute is new.
    zo_CCollection& sleep = mSleep->GetCollectionContent()->GetCollection();
    (void)coltest::AddNumbers(sleep, "other", {1, 2, 3, 4});
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    DropHours(test);
    zo_CGraphContent& graph = NewDependentGraph(test);
    // Everything the graph shows is gathered into one string, so a single comparison covers
    // bounds, labels, curve and shading. The graph, plot and formulas are fetched anew on each
    // call, because a pointer kept from an earlier call might not survive a rebuild.
    const auto shown = [&] {
        zo_CGraph& model = *graph.GetLayout().GetGraph();
        std::ostringstream text;
        text << AxisBounds(graph.GetLayout(), 0) << " / " << AxisBounds(graph.GetLayout(), 1);
        for (int32_t axis = 0; axis < 2; ++axis) {
            zan_CString label;
            model.GetAxis(axis)->GetLabel(label);
            text << " | " << label.ToStdString();
        }
        auto* plot = dynamic_cast<zo_CFunctionPlot*>(model.GetPlot());
        if (plot == nullptr)
            return text.str() + " | no function plot";
        // The density is evaluated and not just read as text, since a formula can keep its wording
        // while a name in it no longer resolves. Prepare comes before Evaluate.
        zo_CFunctionEvaluator density(plot->GetFormula(0));
        density.Prepare();
        text << " | f(0) " << density.Evaluate(0);
        // The shaded tails: the bounds, and whether below the lower and above the upper are shaded.
        for (const uint32_t key :
             {zan_FourCC("vlwr"), zan_FourCC("vupr"), zan_FourCC("bsbl"), zan_FourCC("bsav")}) {
            zo_CFormula* formula = plot->GetKeyedFormula(key, 0, false);
            text << " | ";
            if (formula == nullptr)
                text << "none";
            else if (key == zan_FourCC("vlwr") || key == zan_FourCC("vupr"))
                text << formula->EvaluateAsDouble(0);
            else
                text << (formula->IsTrueFor(0) ? "shaded" : "plain");
        }
        return text.str();
    };
    const std::string attached = shown();
    ASSERT_NE(attached.find("-4.5"), std::string::npos) << attached;
    ASSERT_NE(attached.find("Student's t"), std::string::npos) << attached;
    // The shading starts at plus and minus the test's statistic: 7.5 / 0.645497 = 11.619, the same
    // t that the report rounds to 11.62. Both tails are shaded.
    ASSERT_NE(attached.find("-11.619 | 11.619 | shaded | shaded"), std::string::npos) << attached;

    // The attribute is looked up by name on each call, because an undo leaves a new attribute in
    // its place and an older reference would be stale.
    const auto deleteOther = [&] {
        zo_CAttributeReference named(zan_CString("other"));
        ASSERT_TRUE(sleep.ResolveAttribute(named));
        auto* command = new zo_CDeleteAttributesCommand(&mDocument, sleep, 0);
        command->AddAttribute(named);
        command->Post(true);
    };
    // A failed ASSERT inside the lambda leaves just the lambda. This wrapper is what stops the
    // whole test, so that later comparisons do not run on a delete that never happened.
    ASSERT_NO_FATAL_FAILURE(deleteOther());
    EXPECT_EQ(shown(), attached) << "after the delete";
    mDocument.mHistory.Undo();
    EXPECT_EQ(shown(), attached) << "after its undo";
    mDocument.mHistory.Redo();
    EXPECT_EQ(shown(), attached) << "after its redo";
    // This undo puts the attribute back, which the second deletion below needs in order to find it
    // by name.
    mDocument.mHistory.Undo();

    // Bounds the user gave stay too.
    zo_CGraph& model = *graph.GetLayout().GetGraph();
    // The range is uneven and differs from the one the test set, so a graph that fell back to the
    // test's own axes would be caught.
    dynamic_cast<zo_CCellLinearAxis&>(*model.GetAxis(0)).SetBounds(-6, 7);
    const std::string dragged = shown();
    // The string begins with the first axis's bounds, so comparing its start shows that the new
    // range took effect before the deletion is tried.
    ASSERT_NE(dragged.substr(0, 10), attached.substr(0, 10)) << dragged;
    ASSERT_NO_FATAL_FAILURE(deleteOther());
    EXPECT_EQ(shown(), dragged);
    mDocument.mHistory.Undo();
    EXPECT_EQ(shown(), dragged);
}

TEST_F(StatFamily, AContentWithoutAGraphSavesAgainToTheSameBytesAfterARestore)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    zo_CStatContent& content = *test.GetStatContent();
    auto write = [&] {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { static_cast<zan_MStreamable&>(content).Write(ioOut); });
    };
    // The first save is the reference for the whole round trip: reading it, restoring and saving
    // again must give the same bytes. A restore that made up a graph reference would show up both
    // as a key and in the bytes.
    const std::vector<uint8_t> saved = write();
    EXPECT_EQ(ReadBytes(saved, [&](zan_CReadStream& ioIn) { static_cast<zan_MStreamable&>(content).Read(ioIn); }), 0);
    content.AfterRestore();
    EXPECT_TRUE(content.GetDependentGraphRef().IsEmpty());
    EXPECT_EQ(write(), saved);
}

TEST_F(StatFamily, SavedContentsAndComponentsListTheirFamilysLevels)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    auto& estimate = AddStat<zo_CStatEstimateComponent>();
    // Takes the last iCount codes, where a class's own levels stand after those of its bases.
    // There must be at least iCount codes in the list.
    auto tail = [](const std::vector<std::string>& iLevels, size_t iCount) {
        return std::vector<std::string>(iLevels.end() - static_cast<std::ptrdiff_t>(iCount), iLevels.end());
    };
    const auto testContent = LevelCodes(CaptureBytes([&](zan_CWriteStream& ioOut) { test.GetStatContent()->Write(ioOut); }));
    const auto estimateContent =
        LevelCodes(CaptureBytes([&](zan_CWriteStream& ioOut) { estimate.GetStatContent()->Write(ioOut); }));
    EXPECT_EQ(tail(testContent, 1), (std::vector<std::string>{"STts/0"}));
    EXPECT_EQ(tail(estimateContent, 1), (std::vector<std::string>{"STec/0"}));
    // The level before the family's own is compared by code alone, without the size after the
    // slash, because a content's shared level has data whose length is not the point here.
    EXPECT_EQ(testContent[testContent.size() - 2].substr(0, 5), "STcn/");
    const auto component = LevelCodes(CaptureBytes([&](zan_CWriteStream& ioOut) { static_cast<zan_MStreamable&>(test).Write(ioOut); }));
    // The component has its own pair of levels, separate from the content's. The shared one comes
    // first and the family's second, and neither adds bytes.
    EXPECT_EQ(tail(component, 2), (std::vector<std::string>{"stat/0", "stts/0"}));
    const auto estimateComponent =
        LevelCodes(CaptureBytes([&](zan_CWriteStream& ioOut) { static_cast<zan_MStreamable&>(estimate).Write(ioOut); }));
    EXPECT_EQ(tail(estimateComponent, 2), (std::vector<std::string>{"stat/0", "stes/0"}));
}

TEST_F(StatFamily, ARenamedSlotAttributeStaysAndIsAnnouncedBeforeTheRename)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    DropHours(test);
    // The listener starts after the drop, and the join fixes both the order and the number of
    // codes: STac first, then Tanc, once each.
    CTrace trace(ModelOf(test), {"STac", "Tanc"});
    mSleep->GetCollectionContent()->GetCollection().RenameAttribute(mHours, zan_CString("sleep"));
    EXPECT_EQ(trace.Joined(), "STac Tanc");
    zan_CString name;
    ModelOf(test).GetSlotAttributeName(0, name);
    EXPECT_EQ(name.ToStdString(), "sleep");
    // The count and the mean are still computed, so the slot stayed tied to its attribute and did
    // not merely take over the new name.
    EXPECT_EQ(TestSummary(ReportOf(test)).substr(0, 12), "count 4 mean");
}

TEST_F(StatFamily, AnEstimateShowsARenameThatChangesOnlyTheLettersCase) {
    auto& estimate = AddStat<zo_CStatEstimateComponent>();
    ASSERT_TRUE(ModelOf(estimate).SetKindByName(zan_CString("Estimate Mean")));
    DropHours(estimate);
    ASSERT_NE(ReportOf(estimate).find("hours"), std::string::npos) << ReportOf(estimate);
    // Only the first letter's case differs. Code that compared the two names without regard to
    // case would see no change and leave the old report standing.
    mSleep->GetCollectionContent()->GetCollection().RenameAttribute(mHours, zan_CString("Hours"));
    zan_CString name;
    ModelOf(estimate).GetSlotAttributeName(0, name);
    EXPECT_EQ(name.ToStdString(), "Hours");
    // The search is case-sensitive, so two checks are needed: the old spelling must be gone from
    // the whole report and the new one present.
    EXPECT_EQ(ReportOf(estimate).find("hours"), std::string::npos) << ReportOf(estimate);
    EXPECT_NE(ReportOf(estimate).find("Hours"), std::string::npos) << ReportOf(estimate);
}

TEST_F(StatFamily, WithASourceButNoAttributeEachKindShowsItsMissingAttributeText) {
    const std::string none = "Currently there is no valid attribute assigned to this test.";
    const std::string proportion = "In order to test a proportion, you must drop";
    const std::string regression = "In order to estimate regression parameters, you must drop";
    // Each text is just the opening of the expected message. Several kinds share one, even across
    // the families: the difference of proportions shows the wording of the proportion tests, and
    // the slope and correlation tests show that of the regression estimate.
    const struct {
        const char* mKind;
        bool mEstimate;
        std::string mText;
    } cases[] = {
        {"Test Mean", false, none},
        {"Compare Means", false, none},
        {"Goodness of Fit", false, "In order to test for goodness of fit, you must drop"},
        {"Test for Independence", false, "In order to do a chi square test for independence, you must drop"},
        {"Test Proportion", false, proportion},
        {"Compare Proportions", false, proportion},
        {"Test Slope", false, regression},
        {"Test Correlation", false, regression},
        {"Analysis of Variance", false, "In order to do an analysis of variance, you must drop"},
        {"Estimate Mean", true, none},
        {"Estimate Proportion", true, "In order to estimate a proportion, you must drop"},
        {"Difference of Means", true, none},
        {"Difference of Proportions", true, proportion},
        {"Linear Regression", true, regression},
    };
    for (const auto& c : cases) {
        // The cast on the first branch is needed because the two components are different types.
        // With one branch as the common base, the other converts to it and the result stays a
        // reference.
        zo_CStatComponent& component =
            c.mEstimate ? static_cast<zo_CStatComponent&>(AddStat<zo_CStatEstimateComponent>())
                        : AddStat<zo_CStatTestComponent>();
        ASSERT_TRUE(ModelOf(component).SetKindByName(zan_CString(c.mKind))) << c.mKind;
        component.SetSourceRef(SleepRef());
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the report begins with the text.
        EXPECT_EQ(ReportOf(component).rfind(c.mText, 0), 0u) << c.mKind << ": " << ReportOf(component);
        // Every case has a fresh component, which starts verbose, so one toggle is enough to reach
        // the terse report. The message must be the same there.
        ModelOf(component).ToggleVerbose();
        EXPECT_EQ(ReportOf(component).rfind(c.mText, 0), 0u) << c.mKind << " terse";
    }
}

TEST_F(StatFamily, TheSourceIsHandedToTheKindOnceAndLettingItGoUndoes) {
    auto& test = AddStat<zo_CStatTestComponent>();
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    CTrace trace(ModelOf(test), {"STsc"});
    test.SetSourceRef(SleepRef());
    EXPECT_EQ(trace.Joined(), "STsc");
    test.SetSourceRef(SleepRef());
    // The trace keeps collecting, so an unchanged join means that the second call sent nothing. A
    // repeat of STsc would mean that the kind had been handed its source again.
    EXPECT_EQ(trace.Joined(), "STsc") << "the same source again changes nothing";
    DropHours(test);
    const std::string report = ReportOf(test);
    ASSERT_EQ(TestSummary(report), "count 4 mean 7.5 t 11.62 p 0.0014");

    // The collection about to go: one step kept before the test lets go of it.
    const int32_t done = mDocument.mHistory.CountDone();
    // The step must be recorded while the source is still known, since the undo restores the
    // reference from it. After the call both the node and the kind are without a source.
    test.SourceDeleting();
    EXPECT_EQ(mDocument.mHistory.CountDone(), done + 1);
    EXPECT_EQ(test.GetStatContent()->GetStatNode().GetSource(), nullptr);
    EXPECT_FALSE(ModelOf(test).GetKind()->HasDataSource());
    mDocument.mHistory.Undo();
    EXPECT_EQ(test.GetStatContent()->GetSourceRef(), SleepRef());
    EXPECT_NE(test.GetStatContent()->GetStatNode().GetSource(), nullptr);
    // The entire report is compared, so the undo has to bring back the slot's attribute along with
    // the source for the figures to match.
    EXPECT_EQ(ReportOf(test), report);

    // No pressed slot: a text drag writes nothing.
    ASSERT_EQ(ModelOf(test).GetPressedSlot(), -1);
    const std::vector<uint8_t> text = CaptureBytes([&](zan_CWriteStream& ioOut) {
        test.GetStatContent()->WriteData(
            ioOut, zan_CStorageSpec(zan_CStorageSpec::kInterchange, zan_FourCC("Ztxt")));
    });
    EXPECT_TRUE(text.empty());
}

TEST_F(StatFamily, TheModelHandsTheKindItsSlotsTogglesVerboseAndRelaysOnlySomeCodes) {
    auto& test = AddStat<zo_CStatTestComponent>();
    auto& empty = AddStat<zo_CStatTestComponent>();
    // The record is taken from a model that never had a slot and is kept for the end of the test,
    // where it is read over a model with three.
    const std::vector<uint8_t> noSlots = ModelRecord(empty);
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    for (int32_t slot : {0, 1, 2})
        DropHours(test, slot);
    ASSERT_EQ(ModelOf(test).GetStoredSlotCount(), 3);
    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Proportion")));
    // What the model stores and what the kind receives are separate. Of the three stored slots,
    // Test Proportion gets two, and the third stays in the model for a kind that can use it.
    EXPECT_EQ(ModelOf(test).GetKind()->GetSlotCount(), 2u) << "a kind of one slot is handed slots 0 and 1";
    EXPECT_EQ(ModelOf(test).GetStoredSlotCount(), 3) << "the model keeps the third";

    ASSERT_TRUE(ModelOf(test).SetKindByName(zan_CString("Test Mean")));
    const std::string verbose = ReportOf(test);
    // Each toggle sends one code, so two toggles give two. Going there and back must reproduce the
    // verbose report exactly.
    CTrace trace(ModelOf(test), {"STvc"});
    ModelOf(test).ToggleVerbose();
    EXPECT_NE(ReportOf(test), verbose);
    ModelOf(test).ToggleVerbose();
    EXPECT_EQ(ReportOf(test), verbose);
    EXPECT_EQ(trace.Joined(), "STvc STvc");

    // Of the kind's codes the views hear the source's change, not the replaced attributes.
    CTrace relayed(ModelOf(test), {"Cacr", "Csch"});
    // Both codes are sent from the kind itself, and the trace listens on the model. Just the
    // second comes through, so the model filters what it passes on.
    ModelOf(test).GetKind()->BroadcastCode(zo_kAttributesReplaced);
    ModelOf(test).GetKind()->BroadcastCode(zo_kSourceChanged);
    EXPECT_EQ(relayed.Joined(), "Csch");

    // The read replaces the slots and does not merge them: three stored slots become none.
    ReadModel(test, noSlots);
    EXPECT_EQ(ModelOf(test).GetStoredSlotCount(), 0) << "a level of no slots leaves none";
}

TEST_F(StatFamily, ASlotsAttributeDeletedAndMadeAgainByNameIsUsedAgainAndEachStepUndoes) {
    // Once values are typed, the report is that of a component made afresh over the same cases; the panel
    // keeps the name throughout.
    struct SCase {
        bool mEstimate;
        const char* mKind;
        std::vector<const char*> mSlots; // slot 0's attribute is deleted and made again
        std::vector<const char*> mTyped;
        const char* mMissing;
    };
    const SCase cases[] = {
        {false,
         "Analysis of Variance",
         {"hours", "group"},
         {"1", "2", "2"},
         "In order to do an analysis of variance"},
        {true, "Estimate Proportion", {"group"}, {"a", "b", "a"}, "In order to estimate a proportion"},
    };
    zo_CCollection& sleep = mSleep->GetCollectionContent()->GetCollection();
    zo_CAttributeReference group;
    // The first two cases are in group a and the last two in group b. The attribute is added
    // directly to the collection, so it leaves no step in the history.
    sleep.AddAttribute(group, zan_CString("group"), 0);
    for (int32_t i = 0; i < 4; ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(i < 2 ? "a" : "b"));
        sleep.SetCaseValue(i, group, value);
    }
    // Builds the component through drops, which do record steps. The caller therefore reads the
    // history count after this returns.
    const auto make = [&](const SCase& iCase) -> zo_CStatComponent& {
        zo_CStatComponent& component =
            iCase.mEstimate ? static_cast<zo_CStatComponent&>(AddStat<zo_CStatEstimateComponent>())
                            : AddStat<zo_CStatTestComponent>();
        // The check is an EXPECT because a fatal assertion can be used only in a function that
        // returns void, and this lambda returns the component.
        EXPECT_TRUE(ModelOf(component).SetKindByName(zan_CString(iCase.mKind)));
        for (size_t slot = 0; slot < iCase.mSlots.size(); ++slot)
            DropAttribute(component, iCase.mSlots[slot], static_cast<int32_t>(slot));
        return component;
    };
    // Made outside the history, which holds only the kept component's steps.
    const auto afresh = [&](const SCase& iCase) {
        zo_CStatComponent& fresh = iCase.mEstimate
                                       ? static_cast<zo_CStatComponent&>(AddStat<zo_CStatEstimateComponent>())
                                       : AddStat<zo_CStatTestComponent>();
        EXPECT_TRUE(ModelOf(fresh).SetKindByName(zan_CString(iCase.mKind)));
        fresh.SetSourceRef(SleepRef());
        for (size_t slot = 0; slot < iCase.mSlots.size(); ++slot) {
            zo_CAttributeReference attribute(zan_CString(iCase.mSlots[slot]));
            EXPECT_TRUE(sleep.ResolveAttribute(attribute));
            ModelOf(fresh).SetSlotAttribute(static_cast<int32_t>(slot), attribute);
        }
        // The report is copied before the component is removed, because its text belongs to the
        // component. Removing it here also keeps the comparison components from piling up in the
        // document.
        const std::string report = ReportOf(fresh);
        (void)mDocument.RemoveComponent(fresh);
        return report;
    };
    const auto panel = [&](zo_CStatComponent& iComponent) {
        zan_CString name;
        ModelOf(iComponent).GetSlotAttributeName(0, name);
        return name.ToStdString();
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mKind);
        zo_CStatComponent& kept = make(c);
        const int32_t done = mDocument.mHistory.CountDone();
        // reports[k] holds the report after step k, with the starting state at 0. Both cases take
        // a deletion, a new attribute and three typed values, so the list ends with six reports
        // for five steps.
        std::vector<std::string> reports{ReportOf(kept)};
        ASSERT_EQ(reports.back().find(c.mMissing), std::string::npos) << reports.back();

        zo_CAttributeReference named(zan_CString(c.mSlots[0]));
        ASSERT_TRUE(sleep.ResolveAttribute(named));
        auto* remove = new zo_CDeleteAttributesCommand(&mDocument, sleep, 0);
        remove->AddAttribute(named);
        remove->Post(true);
        // With the attribute gone, the report falls back to the message asking for one, while the
        // slot keeps the name by which a later attribute can be matched.
        reports.push_back(ReportOf(kept));
        EXPECT_EQ(reports.back().rfind(c.mMissing, 0), 0u) << reports.back();
        EXPECT_EQ(panel(kept), c.mSlots[0]) << "the slot waits for its name";

        (void)(new zo_CNewAttributeCommand(&mDocument, sleep, zan_CString(c.mSlots[0]),
                                           zo_CAttributeReference()))
            ->Post(true);
        // The new attribute has the old name but is a different one, so it is resolved afresh. The
        // reference used for the deletion would not do for typing values.
        zo_CAttributeReference made(zan_CString(c.mSlots[0]));
        ASSERT_TRUE(sleep.ResolveAttribute(made));
        reports.push_back(ReportOf(kept));
        EXPECT_EQ(reports.back().find(c.mMissing), std::string::npos) << "the new attribute, without values";
        for (size_t i = 0; i < c.mTyped.size(); ++i) {
            zo_CAttributeValue value;
            zo_TextToValue(zan_CString(c.mTyped[i]), value);
            (void)(new zo_CChangeValueCommand(&mDocument, sleep, made, static_cast<int32_t>(i), value))
                ->Post(true);
            reports.push_back(ReportOf(kept));
            // The kept component must agree with one that never saw the deletion. A difference
            // here means that something from the old attribute is still in use.
            EXPECT_EQ(reports.back(), afresh(c)) << "after value " << i;
        }
        EXPECT_EQ(reports.back().find(c.mMissing), std::string::npos) << reports.back();
        EXPECT_EQ(panel(kept), c.mSlots[0]);

        // Walks back from the last state to the first: with six reports, the first undo is
        // compared with reports[4] and the fifth with reports[0], where the deleted attribute and
        // its values are back.
        for (size_t step = reports.size() - 1; step > 0; --step) {
            mDocument.mHistory.Undo();
            EXPECT_EQ(ReportOf(kept), reports[step - 1]) << "undo to step " << step - 1;
            EXPECT_EQ(panel(kept), c.mSlots[0]) << "undo to step " << step - 1;
        }
        // The history is back at the count taken before the deletion, so each action recorded
        // exactly one step.
        EXPECT_EQ(mDocument.mHistory.CountDone(), done);
        // Redo must pass through the same reports in order, including the one where the attribute
        // is absent and the one where it has no values yet.
        for (size_t step = 1; step < reports.size(); ++step) {
            mDocument.mHistory.Redo();
            EXPECT_EQ(ReportOf(kept), reports[step]) << "redo to step " << step;
        }
        for (size_t step = 1; step < reports.size();
             ++step) // so that the next case starts from the same cases
            mDocument.mHistory.Undo();
    }
}
