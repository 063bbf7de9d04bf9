// The sampler: drawing with and without replacement, its settings, renaming, locking, animation steps,
// and the Sample Cases, become-sample and become-measures commands with their undo.
#include "DerivedTestSupport.h"

#include "app/collections/zo_CCollapsedCollectionView.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CDeleteCasesCommand.h"
#include "app/shell/windows/zo_CThingAppearanceView.h"
#include "framework/graphics/zan_CIconShape.h"

#include "app/collections/inspector/zo_CInspectorWindow.h"

#include "app/collections/zo_CCollectionDropFactory.h"
#include "app/collections/zo_CInspectorModel.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/distributions/zan_CRandomGenerator.h"
#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/derived/zo_CNewSampleCollectionCmd.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CUntilFormulaChangeCmd.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CIcon.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"
#include "framework/ui/zan_CComponentFrame.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using derivedtest::CollectionOf;

// The fixture shared by the tests below. A test builds collections in the document, runs a sampler
// into one of them and reads the cases back. The generator starts from a fixed seed, and sounds go
// into a list instead of being played, so draws repeat from run to run and the command tests can
// check what was heard.
class Sampler : public derivedtest::CDerivedTest {
protected:
    void SetUp() override {
        CDerivedTest::SetUp();
        // A fixed seed makes the draws repeatable. Without it, checks such as "the sample is not
        // in source order" would depend on chance.
        zan_GetRandomGenerator().Seed(3, 5);
        // The hook stores the sound's number, so a test can check both how many sounds a command
        // made and in which order.
        zo_GetComponentDialogs().mPlaySound = [this](std::uint16_t iSound) { mSounds.push_back(iSound); };
    }
    /// A sampler filling a new collection from the source, animation off.
    std::unique_ptr<zo_CSamplerModel> Sample(zo_CCollectionComponent& ioSource, std::int32_t iSize,
                                             bool iWith) {
        // The model is handed to the caller and not installed as the collection's origin. It lives
        // as long as the test's pointer, and the test starts its runs by calling Run itself.
        zo_CCollectionComponent& target = NewCollection();
        auto model = std::make_unique<zo_CSamplerModel>(&CollectionOf(target), ioSource.GetReference());
        model->SetAnimate(false);
        model->SetSampleSize(iSize);
        model->SetWithReplacement(iWith);
        return model;
    }
    // Finds the frame by comparing component references. With no match it throws, so the test ends
    // there instead of going on with a wrong frame.
    zan_CComponentFrame& FrameOf(zan_CComponent& ioComponent) {
        for (const auto& frame : mView.GetFrames().GetFrames())
            if (frame->GetComponentReference() == ioComponent.GetReference())
                return *frame;
        throw std::logic_error("no frame");
    }
    // Walks the document's components and keeps the last one, which relies on a new component
    // coming last in that order. The result is null for an empty document, or when the last
    // component is not a collection.
    zo_CCollectionComponent* Newest() {
        zan_CComponent* last = nullptr;
        for (zan_CComponent* c = mDocument.FirstComponent(); c != nullptr; c = mDocument.NextComponent(*c))
            last = c;
        return dynamic_cast<zo_CCollectionComponent*>(last);
    }
    /// The sounds played but the flights' landing (260).
    std::vector<std::uint16_t> CommandSounds() const {
        // The order and the repeats are kept, so two plays of one sound stay two entries.
        std::vector<std::uint16_t> sounds;
        for (const std::uint16_t sound : mSounds)
            if (sound != 260)
                sounds.push_back(sound);
        return sounds;
    }
    std::vector<std::uint16_t> mSounds;
};

} // namespace

// Draws without replacement at a size equal to the source, above it, from a single case, and from
// a large source. The source's "x" holds the case's own index, which lets the values show which
// cases were drawn.
TEST_F(Sampler, WithoutReplacementEveryCaseComesOnce) {
    struct SCase {
        std::int32_t mCases;
        std::int32_t mSize;
        // The smaller of the other two: asking for 30 from 12 cases can give just 12.
        std::int32_t mDrawn;
    };
    for (const SCase& c :
         {SCase{12, 12, 12}, SCase{12, 30, 12}, SCase{1, 10, 1}, SCase{100000, 100000, 100000}}) {
        SCOPED_TRACE(c.mCases);
        zo_CCollectionComponent& source = Source("S", c.mCases);
        auto model = Sample(source, c.mSize, false);
        // The count itself (not the clamped sample size) lets a run draw the whole of a large source.
        model->SetCount(c.mSize);
        // Attached after SetCount, so that what it counts comes from the run and not from the
        // setting above.
        derivedtest::CRecorder counts(*model, {zo_kSimCountChanged});
        model->Run(nullptr, nullptr);
        std::vector<double> drawn = Column(*model->GetCollection(), "x");
        ASSERT_EQ(static_cast<std::int32_t>(drawn.size()), c.mDrawn);
        EXPECT_EQ(model->GetSampleSize(), c.mDrawn);
        // A run that has to cut the count says so once: 30 becomes 12 and gives one notification,
        // while 12 of 12 gives none.
        EXPECT_EQ(counts.Count(zo_kSimCountChanged), c.mSize == c.mDrawn ? 0 : 1);
        // A sorted copy is used, because the drawn order itself is still needed below.
        std::vector<double> sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        // Once sorted, the value at place i must be i. A case drawn twice would push another one
        // out and break the row.
        for (std::int32_t i = 0; i < c.mDrawn; ++i)
            ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
        // A single value is sorted by definition, so the order says something only from two cases
        // up.
        if (c.mCases > 1) {
            EXPECT_FALSE(std::is_sorted(drawn.begin(), drawn.end()));
        }
    }
}

// Drawing with replacement, first from twelve cases and then from a single one whose formula has
// to be computed anew for each draw.
TEST_F(Sampler, WithReplacementRepeatsAndAOneCaseSourceRunsBeforeEachDraw) {
    zo_CCollectionComponent& source = Source("S", 12);
    auto model = Sample(source, 30, true);
    model->Run(nullptr, nullptr);
    std::vector<double> drawn = Column(*model->GetCollection(), "x");
    ASSERT_EQ(drawn.size(), 30u);
    // Thirty draws from twelve cases must repeat, since there can be at most 12 different values.
    EXPECT_LT(std::set<double>(drawn.begin(), drawn.end()).size(), 30u);
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](double v) { return v >= 0 && v < 12; }));

    // A one-case source of random formulas, drawn ten times: ten fresh values, arriving as plain values.
    zo_CCollectionComponent& single = Source("One", 1);
    SetFormula(CollectionOf(single), "r", "random()");
    // Reads the formula's value before sampling, to make sure that the source holds one real
    // number to draw.
    ASSERT_EQ(Column(CollectionOf(single), "r").size(), 1u);
    EXPECT_FALSE(std::isnan(Column(CollectionOf(single), "r")[0]));
    auto fresh = Sample(single, 10, true);
    fresh->Run(nullptr, nullptr);
    std::vector<double> values = Column(*fresh->GetCollection(), "r");
    ASSERT_EQ(values.size(), 10u);
    // If the one case were copied ten times without computing "random()" again, the set would hold
    // a single value instead of ten.
    EXPECT_EQ(std::set<double>(values.begin(), values.end()).size(), 10u);
    zo_CAttributeReference r;
    ASSERT_TRUE(fresh->GetCollection()->FindAttribute(zan_CString("r"), r, false));
    // The sample must hold the drawn number and not the formula, or "random()" would be computed
    // again inside the sample.
    EXPECT_FALSE(fresh->GetCollection()->HasAttributeFormula(r));
}

// Checks the run at once and the animated run alike: a formula attribute of the source becomes a
// plain column in the sample.
TEST_F(Sampler, FormulasArriveAsValuesOnBothPaths) {
    zo_CCollectionComponent& source = Source("S", 6);
    SetFormula(CollectionOf(source), "y", "x * 2");
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate);
        auto model = Sample(source, 6, false);
        model->SetAnimate(animate);
        model->Run(nullptr, nullptr);
        zo_CCollection& sample = *model->GetCollection();
        zo_CAttributeReference y;
        ASSERT_TRUE(sample.FindAttribute(zan_CString("y"), y, false));
        EXPECT_FALSE(sample.HasAttributeFormula(y));
        const std::vector<double> xs = Column(sample, "x");
        const std::vector<double> ys = Column(sample, "y");
        ASSERT_EQ(xs.size(), 6u);
        // Compares x and y within the same case, so a y taken from another case fails too. A drawn
        // x of 4 must come with a y of 8.
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_EQ(ys[i], 2 * xs[i]);
    }
}

// Three edge cases of a run: a size of zero, a locked collection, and a run told to keep the cases
// already there.
TEST_F(Sampler, SizeZeroLockAndKeptCases) {
    zo_CCollectionComponent& source = Source("S", 5);
    for (const bool animate : {false, true}) {
        auto model = Sample(source, 0, false);
        model->SetAnimate(animate);
        model->Run(nullptr, nullptr);
        // Zero cases is a valid result on both paths. The message says which path failed.
        EXPECT_EQ(model->GetCollection()->GetCaseCount(), 0) << animate;
    }
    auto model = Sample(source, 3, true);
    model->Run(nullptr, nullptr);
    model->GetCollection()->SetLocked(true);
    // Taken before the second run, since the values must stay the same while the collection is
    // locked: the run returns without replacing anything.
    const std::vector<double> before = Column(*model->GetCollection(), "x");
    model->Run(nullptr, nullptr);
    EXPECT_EQ(Column(*model->GetCollection(), "x"), before);
    model->GetCollection()->SetLocked(false);
    // Without replacing, a run adds its sample after the cases there are.
    model->SetReplaceCases(false);
    model->Run(nullptr, nullptr);
    // The three cases from before plus three new ones.
    EXPECT_EQ(model->GetCollection()->GetCaseCount(), 6);
    // The comparison covers the length of "before", so it checks the first three cases and leaves
    // the three added ones alone.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Column(*model->GetCollection(), "x").begin()));
}

// Follows the notifications of an animated run, then the link between the source's name and the
// sample's.
TEST_F(Sampler, AnimatedRunsAnnounceTheirStepsAndTheSourcesNameRenamesTheSample) {
    zo_CCollectionComponent& source = Source("People", 40);
    for (const std::int32_t size : {1, 2, 33}) {
        auto model = Sample(source, size, false);
        model->SetAnimate(true);
        derivedtest::CRecorder steps(*model, {zo_kSimRunBegins, zo_kSimFetched, zo_kSimRunComplete});
        // The animated run is over when the call returns, so the steps and the cases can be
        // checked right after it.
        model->Run(nullptr, nullptr);
        EXPECT_EQ(steps.Count(zo_kSimRunBegins), 1);
        // One notification fewer than the cases drawn: a sample of 1 gives none and a sample of 33
        // gives 32.
        EXPECT_EQ(steps.Count(zo_kSimFetched), size - 1);
        // The end of the run must come after the last fetch, so that a listener can take it as the
        // signal that the sample is complete.
        EXPECT_EQ(steps.mCodes.back(), zo_kSimRunComplete);
        EXPECT_EQ(model->GetCollection()->GetCaseCount(), size);
    }
    auto model = Sample(source, 2, false);
    zan_CString name;
    // The model offers the name, built from the source's current name. No run is needed for it.
    ASSERT_TRUE(model->GetCollectionName(name));
    EXPECT_EQ(name.ToStdString(), "Sample of People");
    // A name given by hand does not last: when the source is renamed, the sample takes the name
    // built from the new one, again without a run.
    model->GetCollection()->SetName(zan_CString("Mine"));
    CollectionOf(source).SetName(zan_CString("Folk"));
    EXPECT_EQ(NameOf(*model->GetCollection()), "Sample of Folk");
}

// Graphs that watch an animated sample grow must end with the same axes as graphs that are
// rescaled once over the finished sample.
TEST_F(Sampler, GraphsOfAnAnimatedSampleFitTheirAxesToAllItsCasesAsAtOnce) {
    zo_CCollectionComponent& source = Source("cat3", 20);
    zo_CCollection& sourceCases = CollectionOf(source);
    zo_CAttributeReference color;
    sourceCases.AddAttribute(color, zan_CString("color"), 0);
    const char* const colors[] = {"red", "green", "blue"};
    for (std::int32_t i = 0; i < 20; ++i) {
        zo_CAttributeValue value;
        // The colours go round in turn: of the 20 cases 7 are red, 7 green and 6 blue.
        value.SetText(zan_CString(colors[i % 3]));
        sourceCases.SetCaseValue(i, color, value);
    }
    auto model = Sample(source, 10, true);
    model->SetAnimate(true);
    // This first sample of ten gives the graphs their starting axes. The larger run further down
    // has to stretch them.
    model->Run(nullptr, nullptr);
    zo_CCollection& sample = *model->GetCollection();

    // A bar chart of "color" and a dot plot of "x" over the first sample, each with its category engines.
    zo_RegisterGraphModel();
    // Holds the engines that the graphs use through plain pointers. It is declared before the
    // graphs, so it is destroyed after them.
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> owned;
    // Given its full size at once, because each graph gets the address of its element and a
    // growing vector would move them.
    std::vector<zo_CGraph::NominalEngines> engines(2);
    std::vector<std::unique_ptr<zo_CGraph>> graphs;
    for (const char* name : {"color", "x"}) {
        // The number of graphs made so far picks the list: 0 for "color" and 1 for "x", as the
        // graph itself is added further down in the loop.
        zo_CGraph::NominalEngines& own = engines[graphs.size()];
        for (int i = 0; i < 3; ++i)
            own.push_back(owned.emplace_back(std::make_unique<zo_CNominalAnalysisEngine>(0)).get());
        zo_CAttributeReference placed;
        ASSERT_TRUE(sample.FindAttribute(zan_CString(name), placed, false));
        auto& graph = graphs.emplace_back(std::make_unique<zo_CGraph>(0, &sample, &own));
        graph->ConnectToCaseSource();
        graph->PlaceAttribute(placed, 0, -1);
    }
    zan_CString kind;
    zo_GetPlotKindName(graphs[0]->GetPlot()->GetKind(), kind);
    // Makes sure that the two plots are of the kinds wanted, because the checks at the end read
    // their axes as a count of cases and as values of x.
    ASSERT_EQ(kind.ToStdString(), "Bar Chart");
    zo_GetPlotKindName(graphs[1]->GetPlot()->GetKind(), kind);
    ASSERT_EQ(kind.ToStdString(), "Dot Plot");
    // Collects the bounds of the numeric axes at both positions. An axis of another type is
    // skipped, so the bar chart's category axis adds nothing.
    auto bounds = [](zo_CGraph& ioGraph) {
        std::vector<std::pair<double, double>> all;
        for (std::int32_t position = 0; position < 2; ++position)
            if (auto* axis = dynamic_cast<zo_CCellLinearAxis*>(ioGraph.GetAxis(position)))
                all.emplace_back(axis->GetLowerBound(), axis->GetUpperBound());
        return all;
    };

    // Ten times as many cases, drawn one by one: the axes end as Rescale Graph Axes leaves them.
    model->SetSampleSize(100);
    model->Run(nullptr, nullptr);
    // The graphs stayed connected during the run, so their axes have by now followed a hundred
    // single draws.
    ASSERT_EQ(sample.GetCaseCount(), 100);
    for (auto& graph : graphs) {
        const auto drawn = bounds(*graph);
        // Each of these plots has exactly one numeric axis, which also makes the index 0 below
        // valid.
        ASSERT_EQ(drawn.size(), 1u);
        // The bounds were read before this call. Rescaling must then change nothing.
        graph->RescaleAxes();
        EXPECT_EQ(drawn, bounds(*graph));
    }
    const std::vector<double> xs = Column(sample, "x");
    EXPECT_GE(bounds(*graphs[1])[0].second, *std::max_element(xs.begin(), xs.end()));
    // With 100 cases in at most three bars the tallest holds at least 34, so an axis that ends
    // below 100 / 3 would cut it off.
    EXPECT_GE(bounds(*graphs[0])[0].second, 100.0 / 3);
}

// A sample follows its source only after being asked to, and then draws once for a whole batch of
// changes.
TEST_F(Sampler, ReRunsOncePerBatchOfSourceChangesWhenAsked) {
    zo_CCollectionComponent& source = Source("S", 8);
    auto model = Sample(source, 4, false);
    model->Run(nullptr, nullptr);
    // A run that replaces its cases inserts them in one go, so the number of insertions is the
    // number of runs since this point.
    derivedtest::CRecorder runs(*model->GetCollection(), {zo_kCasesInserted});
    zo_CCollection& cases = CollectionOf(source);
    zo_CAttributeReference x;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("x"), x, false));
    // The setting is still off here, so the change must leave the sample as it is.
    cases.BeginBracket();
    cases.SetCaseDouble(0, x, 50);
    cases.EndBracket();
    EXPECT_EQ(runs.Count(zo_kCasesInserted), 0);
    model->SetRerunOnSourceChange(true);
    cases.BeginBracket();
    // Eight changes inside one bracket. The redraw waits for the bracket to end, otherwise there
    // would be up to eight runs.
    for (int i = 0; i < 8; ++i)
        cases.SetCaseDouble(i, x, 100 + i);
    cases.EndBracket();
    EXPECT_EQ(runs.Count(zo_kCasesInserted), 1);
    // The source now holds 100 to 107. A smaller value would mean that the run drew before the
    // batch was complete.
    for (const double v : Column(*model->GetCollection(), "x"))
        EXPECT_GE(v, 100);
}

// Deletes the source's first case, then undoes and redoes it. Each of the three steps must make
// the sample draw again.
TEST_F(Sampler, ReRunsAfterTheUndoOfADeleteCaseInTheSource) {
    // The undo put the cases back outside a batch, which a sample that follows its source never heard.
    zo_CCollectionComponent& source = Source("S", 8);
    auto model = Sample(source, 4, false);
    model->SetRerunOnSourceChange(true);
    model->Run(nullptr, nullptr);
    // Attached after the first run, so the counts below start at the deletion.
    derivedtest::CRecorder runs(*model->GetCollection(), {zo_kCasesInserted});
    zo_CCollection& cases = CollectionOf(source);
    // The set of cases to delete, here just the one at index 0.
    zan_CRunSet first;
    first.Add(0);
    (new zo_CDeleteCasesCommand(&mDocument, cases, first, 0))->Post(true);
    ASSERT_EQ(cases.GetCaseCount(), 7);
    EXPECT_EQ(runs.Count(zo_kCasesInserted), 1) << "the deletion";
    // The count grows by one at each step, which shows that a step is heard and that it does not
    // cause two runs.
    mDocument.GetUndoHistory()->Undo();
    ASSERT_EQ(cases.GetCaseCount(), 8);
    EXPECT_EQ(runs.Count(zo_kCasesInserted), 2) << "its undo";
    mDocument.GetUndoHistory()->Redo();
    EXPECT_EQ(runs.Count(zo_kCasesInserted), 3) << "its redo";
}

// Writes a sample to memory, reads it back through Revert, and then checks that it is still tied
// to its source for redraws and for deletion.
TEST_F(Sampler, ARevertedSampleStillFollowsItsSourceAndGoesWithIt) {
    // Read again by Revert Collection, the sample named its source by the component key alone: it no
    // longer heard the source change, and deleting the source left its inspector open.
    zo_CCollectionComponent& source = Source("S", 8);
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollectionContent& content = *target.GetCollectionContent();
    // Here the sampler is installed as the collection's origin, unlike in the tests that use
    // Sample, because it has to be stored and read with the component.
    auto made = std::make_unique<zo_CSamplerModel>(&CollectionOf(target), source.GetReference());
    made->SetAnimate(false);
    made->SetSampleSize(4);
    made->SetRerunOnSourceChange(true);
    (void)content.SetOrigin(std::move(made));
    content.SetSourceRef(source.GetReference());
    content.GetOrigin().Run(nullptr, nullptr);

    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);
    // The component is written to and read from the same block of memory, so no file is involved.
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    target.WriteTo(out, spec);
    // Writing leaves the position at the end. Reading has to start from the first byte.
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    target.Revert(in, spec);
    EXPECT_EQ(content.GetSourceRef(), source.GetReference());
    // Fetched after Revert, because reading the component builds its origin again and the model
    // made above is no longer the one to ask.
    auto& read = dynamic_cast<zo_CSamplerModel&>(content.GetOrigin());
    // A pointer to the source's collection shows that the stored reference was resolved to the
    // living component and not merely kept as a key.
    EXPECT_EQ(read.GetSource(), &CollectionOf(source));

    derivedtest::CRecorder runs(CollectionOf(target), {zo_kCasesInserted});
    zo_CCollection& cases = CollectionOf(source);
    zo_CAttributeReference x;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("x"), x, false));
    cases.BeginBracket();
    cases.SetCaseDouble(0, x, 50);
    cases.EndBracket();
    EXPECT_EQ(runs.Count(zo_kCasesInserted), 1) << "the source's change draws again";

    // The inspector has to be open first, or finding none after the deletion would prove nothing.
    ASSERT_NE(zo_CInspectorWindow::InspectComponent(mView.GetHandle(), target), nullptr);
    zo_CDeleteComponentHandler(&mDocument, mDocument, mView.GetFrames())
        .DeleteFrameComponent(FrameOf(source));
    EXPECT_EQ(zo_CInspectorWindow::Find(&target), nullptr) << "the sample's inspector goes with its source";
    // A failed EXPECT does not stop the test, so this closes whatever inspector may still be open
    // before the test ends.
    zo_CInspectorWindow::CloseInspectorsOf(target);
}

// Runs the Sample Cases command from a collection's frame, then undoes and redoes it. The document
// must lose and regain the whole collection in one step, and redo must draw a new sample.
TEST_F(Sampler, SampleCasesMakesANamedSampleThatUndoesInOneStepAndRedrawsOnRedo) {
    zo_CCollectionComponent& source = Source("People", 50);
    mSounds.clear();
    (void)(new zo_CNewSampleCollectionCmd(FrameOf(source)))->Post(true);
    ASSERT_EQ(mDocument.GetComponentCount(), 2);
    // The document holds two components now and the new one comes last.
    zo_CCollectionComponent* made = Newest();
    ASSERT_NE(made, nullptr);
    zo_CCollection& sample = CollectionOf(*made);
    EXPECT_EQ(NameOf(sample), "Sample of People");
    // The test sets no size, so ten is what the command's sampler draws by itself from the fifty
    // cases.
    EXPECT_EQ(sample.GetCaseCount(), 10);
    EXPECT_EQ(made->GetCollectionContent()->GetInspectorModel().GetTab(), 4);
    EXPECT_EQ(made->GetCollectionContent()->GetSourceRef(), source.GetReference());
    zan_CIcon icon;
    made->GetCollectionContent()->GetOrigin().GetCaseIcon(icon);
    // Comparing the icon's representation, not a copy of its picture, shows that the origin hands
    // out the very icon kept in the registry.
    EXPECT_EQ(icon.GetRep(), zo_CIconRegistry::Instance().GetIcon(307, 0).GetRep());
    for (std::int32_t id = 305; id <= 313; ++id)
        EXPECT_TRUE(zo_CIconRegistry::Instance().GetIcon(id, 0).IsValid()) << id;
    EXPECT_EQ(UndoText(), "&Undo Sample Cases");
    EXPECT_EQ(CommandSounds(), std::vector<std::uint16_t>{257});
    // Kept for the comparison after redo.
    const std::vector<double> first = Column(sample, "x");

    // The removed collection is not destroyed: the test goes on using it, and redo puts the same
    // one back.
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
    // While undone, a change of the source does not reach the removed collection.
    auto& model = dynamic_cast<zo_CSamplerModel&>(made->GetCollectionContent()->GetOrigin());
    // Undo cuts the model off from its source, and redo connects it again, as the check after it
    // shows.
    EXPECT_EQ(model.GetSource(), nullptr);
    mDocument.GetUndoHistory()->Redo();
    EXPECT_EQ(mDocument.GetComponentCount(), 2);
    EXPECT_EQ(model.GetSource(), &CollectionOf(source));
    EXPECT_EQ(sample.GetCaseCount(), 10);
    // Redo does not bring back the earlier cases. It runs the sampler again, and the generator has
    // moved on since.
    EXPECT_NE(Column(sample, "x"), first);
    // Still the one sound from the first posting: neither undo nor redo of this command adds one.
    EXPECT_EQ(CommandSounds().size(), 1u);
}

// Drops one collection on another that has cases of its own. Undo must give those cases back, also
// after a redo has drawn over them again.
TEST_F(Sampler, ADroppedCollectionMakesTheTargetItsSampleUntilUndoneWhichGivesBackItsCases) {
    zo_CCollectionComponent& source = Source("People", 20);
    zo_CCollectionComponent& target = Source("Target", 3);
    const auto& make = zo_GetCollectionDropFactory().mMakeSample;
    // The command comes from a function held by the factory. Calling an empty one would throw, so
    // the test ends here if it is not set.
    ASSERT_TRUE(make);
    mSounds.clear();
    (void)make(&target, mView.GetHandle(), source.GetReference()).release()->Post(true);
    zo_CCollection& cases = CollectionOf(target);
    // The drop renames the target after its source, although it already had a name.
    EXPECT_EQ(NameOf(cases), "Sample of People");
    EXPECT_NE(dynamic_cast<zo_CSamplerModel*>(&target.GetCollectionContent()->GetOrigin()), nullptr);
    EXPECT_EQ(cases.GetCaseCount(), 10);
    EXPECT_EQ(target.GetUndoHistory()->CanUndo() || mDocument.GetUndoHistory()->CanUndo(), true);
    zan_CUndoHistory* history =
        target.GetUndoHistory() != nullptr ? target.GetUndoHistory() : mDocument.GetUndoHistory();
    history->Undo();
    EXPECT_EQ(dynamic_cast<zo_CSamplerModel*>(&target.GetCollectionContent()->GetOrigin()), nullptr);
    // The target's own cases come back, which the sample's run had replaced; the sample's name stays.
    EXPECT_EQ(NameOf(cases), "Sample of People");
    // The target started with three cases whose x is 0, 1 and 2, so this list shows the original
    // cases and not part of a sample.
    EXPECT_EQ(Column(cases, "x"), (std::vector<double>{0, 1, 2}));
    history->Redo();
    EXPECT_NE(dynamic_cast<zo_CSamplerModel*>(&target.GetCollectionContent()->GetOrigin()), nullptr);
    EXPECT_EQ(NameOf(cases), "Sample of People");
    // The redo has run the sampler again, which replaced the three cases once more. The second
    // undo must therefore still have them.
    EXPECT_EQ(cases.GetCaseCount(), 10);
    // Undone again, again the cases from before the drop.
    history->Undo();
    EXPECT_EQ(NameOf(cases), "Sample of People");
    EXPECT_EQ(Column(cases, "x"), (std::vector<double>{0, 1, 2}));
    // One sound for each step: the drop, the undo, the redo and the second undo. Sample Cases, in
    // contrast, sounds only when it is first posted.
    EXPECT_EQ(CommandSounds(), (std::vector<std::uint16_t>{257, 257, 257, 257}));
}

// Runs the same undo and redo check for the two drops that derive a collection, one making a
// sample and one collecting measures.
TEST_F(Sampler, ADropThatDerivesTheTargetUndoesItsOriginAndIconButKeepsTheNameTheDropGave) {
    // One row of the table: the factory's function, a test for the origin it should install, and
    // the texts expected. The name also labels the failures.
    struct SKind {
        const zo_CCollectionDropFactory::DerivedCommand* mMake;
        bool (*mIsDerived)(zo_CCollectionOrigin&);
        const char* mName;
        const char* mUndo;
        const char* mRedo;
    };
    const zo_CCollectionDropFactory& factory = zo_GetCollectionDropFactory();
    // Neither this lambda nor the next captures anything, which is what lets them convert to the
    // plain function pointer in SKind.
    const auto isSampler = [](zo_CCollectionOrigin& iOrigin) {
        return dynamic_cast<zo_CSamplerModel*>(&iOrigin) != nullptr;
    };
    const auto isMeasures = [](zo_CCollectionOrigin& iOrigin) {
        return dynamic_cast<zo_CMeasuresModel*>(&iOrigin) != nullptr;
    };
    for (const SKind& kind : {SKind{&factory.mMakeSample, isSampler, "Sample of People", "&Undo Sample Cases",
                                    "&Redo Sample Cases"},
                              SKind{&factory.mMakeMeasures, isMeasures, "Measures from People",
                                    "&Undo Collect Measures", "&Redo Collect Measures"}}) {
        SCOPED_TRACE(kind.mName);
        zo_CCollectionComponent& source = Source("People", 20);
        zo_CCollectionComponent& target = NewCollection();
        zo_CCollectionContent& content = *target.GetCollectionContent();
        zo_CCollection& cases = CollectionOf(target);
        // Asks whatever origin is installed at the moment of the call, so the same lambda reports
        // the ordinary icon or the derived one.
        const auto iconId = [&] {
            zan_CIcon icon;
            content.GetOrigin().GetCollectionIcon(icon);
            return icon.GetRep()->mId;
        };
        // Gives the undo text first and the redo text second.
        const auto menuTexts = [&] {
            zan_CString undo;
            zan_CString redo;
            mDocument.GetUndoHistory()->GetMenuTexts(undo, redo);
            return std::pair{undo.ToStdString(), redo.ToStdString()};
        };
        // Read before the drop, as the value to which undo has to return.
        const auto ordinaryIcon = iconId();
        ASSERT_TRUE(*kind.mMake);
        ASSERT_TRUE((*kind.mMake)(&target, mView.GetHandle(), source.GetReference()).release()->Post(true));
        ASSERT_TRUE(kind.mIsDerived(content.GetOrigin()));
        const auto derivedIcon = iconId();
        // The two icons must differ, or the icon checks in the loop would pass without undo doing
        // anything.
        EXPECT_NE(derivedIcon, ordinaryIcon);
        EXPECT_EQ(NameOf(cases), kind.mName);
        EXPECT_EQ(menuTexts().first, kind.mUndo);
        // The redraws need not fly.
        dynamic_cast<zo_CSimulationModel&>(content.GetOrigin()).SetAnimate(false);

        // The second round shows that a redo leaves the command ready to be undone again.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            mDocument.GetUndoHistory()->Undo();
            EXPECT_FALSE(kind.mIsDerived(content.GetOrigin()));
            EXPECT_EQ(iconId(), ordinaryIcon);
            // An ordinary origin offers no name: the one the drop gave stays.
            EXPECT_EQ(NameOf(cases), kind.mName);
            EXPECT_EQ(menuTexts().second, kind.mRedo);

            mDocument.GetUndoHistory()->Redo();
            EXPECT_TRUE(kind.mIsDerived(content.GetOrigin()));
            EXPECT_EQ(iconId(), derivedIcon);
            EXPECT_EQ(NameOf(cases), kind.mName);
            EXPECT_EQ(menuTexts().first, kind.mUndo);
        }
    }
}

// A collapsed box with no cases shows the empty icon, whatever icon its origin offers. The icon
// must follow when the drop fills the box and when undo empties it.
TEST_F(Sampler, AnEmptyBoxMadeASampleShowsTheEmptyIconAgainOnceTheUndoEmptiesIt) {
    zo_CCollectionComponent& source = Source("People", 20);
    zo_CCollectionComponent& target = NewCollection();
    // The cast to a reference throws if the frame is of another type, so no null check is needed.
    auto& frame = dynamic_cast<zo_CCollectionFrame&>(FrameOf(target));
    // The box with its icon belongs to the collapsed view, so the frame is collapsed unless it
    // already is.
    if (!frame.IsCollapsed())
        frame.Collapse();
    auto* box = dynamic_cast<zo_CCollapsedCollectionView*>(frame.GetCollapsedView());
    ASSERT_NE(box, nullptr);
    // Reads the icon that the box really shows. The lambda after it reads the one that the origin
    // offers, and the test compares the two.
    const auto shown = [&] { return box->GetAppearanceView()->GetShape().GetIcon().GetRep()->mId; };
    // The sample's origin has a full icon of its own.
    const auto sampleIcon = [&] {
        zan_CIcon icon;
        target.GetCollectionContent()->GetOrigin().GetCollectionIcon(icon);
        return icon.GetRep()->mId;
    };
    // Converted to an unsigned number so that it compares directly with the icons' ids.
    constexpr auto kEmptyBox = static_cast<std::uint32_t>(zo_CCollapsedCollectionView::kEmptyIcon);
    ASSERT_EQ(shown(), kEmptyBox);

    const auto& make = zo_GetCollectionDropFactory().mMakeSample;
    (void)make(&target, mView.GetHandle(), source.GetReference()).release()->Post(true);
    ASSERT_EQ(CollectionOf(target).GetCaseCount(), 10);
    // The sample's icon must not be the empty one, or the next check could not tell a filled box
    // from an empty one.
    EXPECT_NE(sampleIcon(), kEmptyBox);
    EXPECT_EQ(shown(), sampleIcon());
    // Undo gives the box back its own origin and no cases, redo the sample: the icon follows each time.
    for (int round = 0; round < 2; ++round) {
        mDocument.GetUndoHistory()->Undo();
        ASSERT_EQ(CollectionOf(target).GetCaseCount(), 0);
        EXPECT_EQ(shown(), kEmptyBox) << "round " << round;
        mDocument.GetUndoHistory()->Redo();
        EXPECT_EQ(shown(), sampleIcon()) << "round " << round;
    }
}

// Covers two unusual origins: one whose source does not exist, and two collections that sample
// each other.
TEST_F(Sampler, AMissingSourceLeavesAnInertOriginAndCyclicOriginsEnd) {
    zo_CCollectionComponent& target = NewCollection();
    // The reference has a valid document key but names a component that this document does not
    // have.
    zo_CSamplerModel inert(&CollectionOf(target), zan_CComponentReference(mDocument.GetDocumentKey(), 999));
    EXPECT_EQ(inert.GetSource(), nullptr);
    // With no source the run returns without adding cases.
    inert.Run(nullptr, nullptr);
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 0);

    // A samples B and B samples A, both following their source: a change ends after one round.
    zo_CCollectionComponent& a = Source("A", 3);
    zo_CCollectionComponent& b = Source("B", 3);
    // Both collections must exist before either model is made, since each model needs a reference
    // to the other one.
    auto fromB = std::make_unique<zo_CSamplerModel>(&CollectionOf(a), b.GetReference());
    auto fromA = std::make_unique<zo_CSamplerModel>(&CollectionOf(b), a.GetReference());
    // Set up before SetOrigin moves the two models into their collections, while the local
    // pointers still hold them.
    for (zo_CSamplerModel* model : {fromB.get(), fromA.get()}) {
        model->SetAnimate(false);
        model->SetRerunOnSourceChange(true);
        model->SetSampleSize(3);
    }
    (void)a.GetCollectionContent()->SetOrigin(std::move(fromB));
    (void)b.GetCollectionContent()->SetOrigin(std::move(fromA));
    derivedtest::CRecorder runs(CollectionOf(a), {zo_kCasesInserted});
    zo_CAttributeReference x;
    ASSERT_TRUE(CollectionOf(a).FindAttribute(zan_CString("x"), x, false));
    // The change in A makes B draw again, and B's new cases are a change that A follows. If A's
    // run then reached B again, the two would never stop.
    CollectionOf(a).BeginBracket();
    CollectionOf(a).SetCaseDouble(0, x, 42);
    CollectionOf(a).EndBracket();
    // At most one insertion in A shows that the chain stops when it comes back to where it
    // started.
    EXPECT_LE(runs.Count(zo_kCasesInserted), 1);
    EXPECT_EQ(CollectionOf(a).GetCaseCount(), 3);
    EXPECT_EQ(CollectionOf(b).GetCaseCount(), 3);
}

// Changes the stop rule through a command, then replaces the model while that command is still in
// the history.
TEST_F(Sampler, AStopRuleChangeActsOnItsModelAndDoesNothingOnceTheModelIsGone) {
    zo_CCollectionComponent& source = Source("People", 20);
    zo_CCollectionComponent& target = NewCollection();
    auto owned = std::make_unique<zo_CSamplerModel>(&CollectionOf(target), source.GetReference());
    // Kept because the ownership moves on the next line. The pointer may be used until the
    // collection gets another origin.
    zo_CSamplerModel* model = owned.get();
    (void)target.GetCollectionContent()->SetOrigin(std::move(owned));
    const auto untilOf = [](const zo_CSimulationModel& iModel) {
        zo_CFormula until;
        iModel.GetUntilFormula(until);
        return until.GetText().ToStdString();
    };
    zo_CFormula before;
    before.SetFromKeystrokes(zan_CString("x>1"));
    // Set before the recorder is attached, so this first change is not counted.
    model->SetUntilFormula(before);
    zo_CFormula after;
    after.SetFromKeystrokes(zan_CString("x>5"));
    derivedtest::CRecorder heard(*model, {zo_kSimUntilChanged});
    auto* command = new zo_CUntilFormulaChangeCmd(&mDocument, *model, before, after, 39032);
    command->Post(true);
    zan_CUndoHistory& history = *mDocument.GetUndoHistory();
    // Compared with the text the formula itself gives, so the test does not depend on how typed
    // characters are turned into text.
    EXPECT_EQ(untilOf(*model), after.GetText().ToStdString());
    history.Undo();
    EXPECT_EQ(untilOf(*model), before.GetText().ToStdString());
    history.Redo();
    EXPECT_EQ(untilOf(*model), after.GetText().ToStdString());
    // One notification each for the posting, the undo and the redo.
    EXPECT_EQ(heard.Count(zo_kSimUntilChanged), 3);

    // The collection takes another origin and the sampler is destroyed while the change stays in the
    // history: undo and redo then touch nothing.
    (void)target.GetCollectionContent()->SetOrigin(
        std::make_unique<zo_CSamplerModel>(&CollectionOf(target), source.GetReference()));
    // The history still owns the command, so it can be asked even though its model is destroyed.
    // It has dropped its pointer, which is what keeps the steps below from using freed memory.
    EXPECT_EQ(command->GetModel(), nullptr);
    const auto& replacement = dynamic_cast<zo_CSamplerModel&>(target.GetCollectionContent()->GetOrigin());
    ASSERT_TRUE(history.CanUndo());
    history.Undo();
    history.Redo();
    // The change belongs to the destroyed model and must not pass to the sampler that took its
    // place.
    EXPECT_EQ(untilOf(replacement), "");
    EXPECT_EQ(heard.Count(zo_kSimUntilChanged), 3);
}

namespace {

/// What the sample's collection and its thing broadcast during a run: code, range and the case count
/// each receiver meets.
class CRunTrace : public zan_MReceiver {
public:
    // Listens to the collection and to its thing for the same codes, because either of them may
    // send a change.
    explicit CRunTrace(zo_CCollection& ioCases) : mCases(ioCases) {
        for (const std::uint32_t code :
             {zan_kBracketBeginCode, zan_kBracketEndCode, zo_kCasesInserted, zo_kCasesRemoved,
              zo_kCaseValuesChanged, zo_kCasesMoved, zo_kAttributeInserted, zo_kAttributeRemoved,
              zo_kAttributesReplaced, zo_kAttributeFormulaChanged, zo_kSourceChanged}) {
            ListenTo(ioCases, code);
            ListenTo(*ioCases.GetThing(), code);
        }
        ListenTo(*ioCases.GetThing(), zo_kThingValueChanged);
    }
    // A trace can end before the collection it watches, as in the loop over empty samples, so it
    // stops listening first.
    ~CRunTrace() override { StopListeningToAllNotifiers(); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        const std::uint32_t code = ioNotification.GetCode();
        // The sender is compared as a notifier, since that is the type the notification gives.
        // Lines from the collection itself have no prefix.
        std::string line(ioNotification.GetSender() == static_cast<zan_MNotifier*>(&mCases) ? "" : "thing ");
        // Turns the 32-bit code into its four characters, highest byte first: 0x4E536267 becomes
        // "NSbg".
        for (int shift = 24; shift >= 0; shift -= 8)
            line += static_cast<char>((code >> shift) & 0xFF);
        // Notifications about cases also carry a range: "Ccin 0+6" means six cases from index 0.
        if (const auto* range = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification))
            line += " " + std::to_string(range->GetFirst()) + "+" + std::to_string(range->GetCount());
        // The count is read while the notification is being sent, so it shows what a receiver
        // would meet at that moment and not the state after the run.
        line += " @" + std::to_string(mCases.GetCaseCount());
        mLines.push_back(line);
    }
    std::vector<std::string> mLines;

private:
    zo_CCollection& mCases;
};

/// Every value of the attribute as text, case by case.
std::vector<std::string> Texts(zo_CCollection& ioCases, const char* iName) {
    zo_CAttributeReference reference;
    std::vector<std::string> texts;
    // An attribute that is not found gives an empty list and no failure here. The caller sees it
    // in its comparison.
    if (!ioCases.FindAttribute(zan_CString(iName), reference, false))
        return texts;
    for (std::int32_t i = 0; i < ioCases.GetCaseCount(); ++i) {
        zo_CAttributeValue value;
        ioCases.GetCaseValue(i, reference, value);
        zan_CString text;
        value.GetText(text);
        texts.push_back(text.ToStdString());
    }
    return texts;
}

// The cases in their stored form. Comparing these bytes finds differences in storage that equal
// values would hide.
std::vector<std::uint8_t> CasesBytes(zo_CCollection& ioCases) {
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    ioCases.GetCases().WriteLevel(out);
    return sink.GetBytes();
}

} // namespace

// A redraw reuses the sample's case holder instead of making a new one. The result must match a
// new sample drawn from the same seed, down to the stored bytes.
TEST_F(Sampler, ARedrawRefillsTheSamplesOwnHolderAsAFreshSampleWouldBeFilled) {
    zo_CCollectionComponent& source = Source("S", 40, true);
    zo_CCollection& cases = CollectionOf(source);
    zo_CAttributeReference t;
    cases.AddAttribute(t, zan_CString("t"), 0);
    // Every third case gets a text: short at 0 and 6, long at 3 and 9. The cases between have
    // none, so the redraw meets short, long and missing texts.
    for (std::int32_t i = 0; i < 40; i += 3) {
        zo_CAttributeValue text;
        text.SetText(zan_CString(i % 2 == 0 ? "short" : "a text of more than eight characters"));
        cases.SetCaseValue(i, t, text);
    }
    auto redrawn = Sample(source, 6, false);
    zo_CCollection& sample = *redrawn->GetCollection();
    redrawn->Run(nullptr, nullptr);
    ASSERT_EQ(sample.GetCases().GetHolderCount(), 1);
    // Only the address is kept. Finding the same one after a redraw shows that the holder was
    // filled again and not replaced.
    const zo_CHomoCaseArray* holder = sample.GetCases().GetHolder(0);
    const std::vector<double> first = Column(sample, "x");

    // The same seed is set again for the new sample below, so both runs draw the same cases.
    zan_GetRandomGenerator().Seed(21, 23);
    CRunTrace trace(sample);
    redrawn->Run(nullptr, nullptr);
    // The receivers meet the run of a removal and a new holder: no cases at the removal, all at the insert.
    // The formulas' registry announces its values as the bracket ends.
    EXPECT_EQ(trace.mLines, (std::vector<std::string>{"NSbg @6", "Ccrm 0+6 @0", "thing Tvch @0",
                                                      "Ccin 0+6 @6", "Ccvl 0+6 @6", "NSen @6"}));
    ASSERT_EQ(sample.GetCases().GetHolderCount(), 1);
    EXPECT_EQ(sample.GetCases().GetHolder(0), holder);
    // The values must have changed, or the holder could be the same because nothing was drawn.
    EXPECT_NE(Column(sample, "x"), first);

    // The same draws into a new collection: the same values, looks and stored bytes.
    auto fresh = Sample(source, 6, false);
    // Set directly before the run, after the new collection is made, so that nothing in between
    // can use up random numbers.
    zan_GetRandomGenerator().Seed(21, 23);
    fresh->Run(nullptr, nullptr);
    for (const char* name : {"x", "y", "t"})
        EXPECT_EQ(Texts(sample, name), Texts(*fresh->GetCollection(), name)) << name;
    for (std::int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(sample.GetAppearances().GetCaseGeometry(i),
                  fresh->GetCollection()->GetAppearances().GetCaseGeometry(i));
        EXPECT_EQ(sample.GetAppearances().GetCaseIcon(i).GetRep(),
                  fresh->GetCollection()->GetAppearances().GetCaseIcon(i).GetRep());
    }
    EXPECT_EQ(CasesBytes(sample), CasesBytes(*fresh->GetCollection()));

    // A column that held texts now takes numbers, and one that held numbers texts: still the bytes of a
    // new sample's.
    zo_CAttributeReference x;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("x"), x, false));
    // The two columns swap their types: case 5 now has the number 2.5 in t and the text "case" in
    // x. Anything left in the holder from the old types would show in the bytes.
    for (std::int32_t i = 0; i < 40; ++i) {
        cases.SetCaseDouble(i, t, i * 0.5);
        zo_CAttributeValue text;
        text.SetText(zan_CString("case"));
        cases.SetCaseValue(i, x, text);
    }
    zan_GetRandomGenerator().Seed(41, 43);
    redrawn->Run(nullptr, nullptr);
    // Even a change of a column's type does not need a new holder.
    EXPECT_EQ(sample.GetCases().GetHolder(0), holder);
    auto again = Sample(source, 6, false);
    zan_GetRandomGenerator().Seed(41, 43);
    again->Run(nullptr, nullptr);
    EXPECT_EQ(Texts(sample, "t"), Texts(*again->GetCollection(), "t"));
    EXPECT_EQ(CasesBytes(sample), CasesBytes(*again->GetCollection()));
}

// The opposite of the test before: changes to the source's structure, names and captions, and
// samples that end up empty.
TEST_F(Sampler, ARedrawThatCannotRefillTheHolderLetsItGoAsTheRemovalDid) {
    zo_CCollectionComponent& source = Source("S", 30);
    auto model = Sample(source, 5, false);
    zo_CCollection& sample = *model->GetCollection();
    model->Run(nullptr, nullptr);

    // A source with a new attribute: the sample takes the new structure in a new holder.
    zo_CAttributeReference z;
    CollectionOf(source).AddAttribute(z, zan_CString("z"), 0);
    // The new z is 100 more than x in each case, so the pair can be checked after the draw.
    for (std::int32_t i = 0; i < 30; ++i)
        CollectionOf(source).SetCaseDouble(i, z, 100 + i);
    model->Run(nullptr, nullptr);
    // There is one holder and not two: the old one has gone and the new one has taken its place.
    ASSERT_EQ(sample.GetCases().GetHolderCount(), 1);
    const std::vector<double> xs = Column(sample, "x");
    const std::vector<double> zs = Column(sample, "z");
    ASSERT_EQ(zs.size(), 5u);
    // A drawn x of 7 must come with a z of 107. This fails if the new column is filled from other
    // cases than the old one.
    for (std::size_t i = 0; i < zs.size(); ++i)
        EXPECT_EQ(zs[i], 100 + xs[i]);

    // A source attribute renamed in case only: the stored names follow the source's, as a new sample's do.
    CollectionOf(source).RenameAttribute(z, zan_CString("Z"));
    zan_GetRandomGenerator().Seed(51, 53);
    model->Run(nullptr, nullptr);
    auto renamed = Sample(source, 5, false);
    zan_GetRandomGenerator().Seed(51, 53);
    renamed->Run(nullptr, nullptr);
    EXPECT_EQ(CasesBytes(sample), CasesBytes(*renamed->GetCollection()));

    // The source's captions computed by a formula after the sample was drawn: a redraw shows what a new
    // sample shows.
    CollectionOf(source).GetAppearances().UseFirstAttributeAsCaption();
    // Collects the caption that each case shows, for comparing the redrawn sample with a new one.
    const auto captions = [](zo_CCollection& ioCases) {
        std::vector<std::string> texts;
        for (std::int32_t i = 0; i < ioCases.GetCaseCount(); ++i) {
            zan_CString caption;
            ioCases.GetCaseCaption(i, caption);
            texts.push_back(caption.ToStdString());
        }
        return texts;
    };
    zan_GetRandomGenerator().Seed(31, 37);
    model->Run(nullptr, nullptr);
    auto fresh = Sample(source, 5, false);
    zan_GetRandomGenerator().Seed(31, 37);
    fresh->Run(nullptr, nullptr);
    EXPECT_EQ(Column(sample, "x"), Column(*fresh->GetCollection(), "x"));
    EXPECT_EQ(captions(sample), captions(*fresh->GetCollection()));
    EXPECT_EQ(CasesBytes(sample), CasesBytes(*fresh->GetCollection()));

    // Size 0, or a source emptied: no cases and no holder left, after one removal.
    for (const bool emptySource : {false, true}) {
        SCOPED_TRACE(emptySource);
        // Each pass starts from a full sample of five. The size is set again because the first
        // pass leaves it at 0, and the emptied source comes last because it can give no more
        // cases.
        model->SetSampleSize(5);
        model->Run(nullptr, nullptr);
        ASSERT_EQ(sample.GetCaseCount(), 5);
        // Attached after the sample is filled, so the trace holds just the change to an empty
        // sample.
        CRunTrace trace(sample);
        if (emptySource)
            CollectionOf(source).RemoveCases(0, CollectionOf(source).GetCaseCount());
        else
            model->SetSampleSize(0);
        model->Run(nullptr, nullptr);
        EXPECT_EQ(sample.GetCaseCount(), 0);
        EXPECT_EQ(sample.GetCases().GetHolderCount(), 0);
        // A single removal covers all five cases, and the count is already 0 when the receivers
        // hear of it.
        EXPECT_EQ(std::count(trace.mLines.begin(), trace.mLines.end(), "Ccrm 0+5 @0"), 1);
        // Nothing may be inserted, not even an empty range. Lines from the thing start with "thing
        // ", so this looks at the collection's own.
        EXPECT_EQ(std::count_if(trace.mLines.begin(), trace.mLines.end(),
                                [](const std::string& line) { return line.starts_with("Ccin"); }),
                  0);
    }
}

// Redo of Sample Cases without animation must fill the holder the sample already has, over two
// rounds of undo and redo.
TEST_F(Sampler, SampleCasesRedoneWithoutAnimationRedrawsIntoTheSamplesHolderAndUndoesAsBefore) {
    zo_CCollectionComponent& source = Source("People", 50);
    mSounds.clear();
    (void)(new zo_CNewSampleCollectionCmd(FrameOf(source)))->Post(true);
    zo_CCollectionComponent* made = Newest();
    ASSERT_NE(made, nullptr);
    auto& model = dynamic_cast<zo_CSamplerModel&>(made->GetCollectionContent()->GetOrigin());
    // Switched off after the command has made the sample, so the redos below draw at once.
    model.SetAnimate(false);
    zo_CCollection& sample = CollectionOf(*made);
    ASSERT_EQ(sample.GetCases().GetHolderCount(), 1);
    const zo_CHomoCaseArray* holder = sample.GetCases().GetHolder(0);
    std::vector<double> before = Column(sample, "x");
    zan_CUndoHistory& history = *mDocument.GetUndoHistory();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        history.Undo();
        EXPECT_EQ(mDocument.GetComponentCount(), 1);
        history.Redo();
        EXPECT_EQ(mDocument.GetComponentCount(), 2);
        EXPECT_EQ(UndoText(), "&Undo Sample Cases");
        ASSERT_EQ(sample.GetCaseCount(), 10);
        // The same holder after the collection was taken out of the document and put back shows
        // that undo keeps the collection's storage.
        EXPECT_EQ(sample.GetCases().GetHolder(0), holder);
        const std::vector<double> after = Column(sample, "x");
        EXPECT_NE(after, before);
        std::vector<double> sorted = after;
        std::sort(sorted.begin(), sorted.end());
        // Equal values would be neighbours after sorting. Finding none shows that no source case
        // was drawn twice.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        // The next round has to differ from this draw, not from the first one.
        before = after;
    }
    EXPECT_EQ(CommandSounds(), std::vector<std::uint16_t>{257});
}

// Attributes that the user adds to a sample must survive its redraws, on both paths and also when
// the source gains an attribute.
TEST_F(Sampler, AnAttributeAddedToTheSampleKeepsItsFormulaThroughEveryRedraw) {
    zo_CCollectionComponent& source = Source("S", 12, true);
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate);
        auto model = Sample(source, 6, false);
        model->SetAnimate(animate);
        zo_CCollection& sample = *model->GetCollection();
        model->Run(nullptr, nullptr);
        // One added attribute computes from the sample's own x, and the one after it is plain and
        // has no formula.
        SetFormula(sample, "kept", "x * 2");
        zo_CAttributeReference note;
        sample.AddAttribute(note, zan_CString("note"), 0);
        // Redrawn as it is, then after the source gained an attribute: the source's attributes are
        // rebuilt first and the user's follows them, still computing.
        for (const bool grown : {false, true}) {
            SCOPED_TRACE(grown);
            if (grown)
                SetFormula(CollectionOf(source), "z", "x + 100");
            model->Run(nullptr, nullptr);
            // The source's new z comes before the user's two attributes, although it was made
            // after them.
            const std::vector<std::string> expected =
                grown ? std::vector<std::string>{"x", "y", "z", "kept", "note"}
                      : std::vector<std::string>{"x", "y", "kept", "note"};
            EXPECT_EQ(derivedtest::PlainAttributeNames(sample), expected);
            zo_CAttributeReference kept;
            // Looked up by name after each redraw, because the attributes may have been rebuilt
            // since the last one.
            ASSERT_TRUE(sample.FindAttribute(zan_CString("kept"), kept, false));
            EXPECT_TRUE(sample.HasAttributeFormula(kept));
            const std::vector<double> xs = Column(sample, "x");
            const std::vector<double> twice = Column(sample, "kept");
            ASSERT_EQ(xs.size(), 6u);
            ASSERT_EQ(twice.size(), 6u);
            // The x values must not all be equal. The check of the doubled values then covers
            // different cases.
            EXPECT_NE(xs, std::vector<double>(6, xs[0]));
            for (std::size_t i = 0; i < xs.size(); ++i)
                EXPECT_EQ(twice[i], 2 * xs[i]);
            // The plain one takes typed values in the new cases.
            ASSERT_TRUE(sample.FindAttribute(zan_CString("note"), note, false));
            // Index 5 is the last of the six cases, so the typed value must be the column's last
            // one.
            sample.SetCaseValue(5, note, derivedtest::Num(7.5));
            EXPECT_EQ(Column(sample, "note").back(), 7.5);
        }
        zo_CAttributeReference z;
        ASSERT_TRUE(CollectionOf(source).FindAttribute(zan_CString("z"), z, false));
        // Takes z away again, so the animated pass starts from the same source attributes as the
        // first.
        CollectionOf(source).DeleteAttribute(z);
    }
}
