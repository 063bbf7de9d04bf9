// Derived collections in the running program, with inspectors and tests: a sample made by Analyze >
// Sample Cases reads its cases from its parent. Removing the sample closes only its inspector; removing
// the parent closes the parent's and the sample's, while the sample stays, a collection of its own; a redo
// of that removal closes them again.
// Collect Measures on a test's frame collects the test's results.
#include "DerivedTestSupport.h"

#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CSamplePanelView.h"
#include "app/origins/derived/zo_CScramblerPanelView.h"
#include "app/origins/derived/zo_CSimulationPanelView.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/controls/zan_CRadioClusterView.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_RegisterInference.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "platform/zan_CPopupMenu.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/tests/ProgramMenuText.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Command ids passed to Command() and DoCommand(). Test Hypothesis, Collect Measures, Undo and
// Redo are written as plain numbers where they are used, so a change of an id has to be made there
// too.
constexpr std::uint32_t kSampleCases = 38992;
constexpr std::uint32_t kScrambleAttribute = 38993;
constexpr std::uint32_t kReRandomize = 38976;

// Starts the whole program for each test and works on the document window that is active after the
// start. Most steps go through DoCommand(), so the tests cover the way a command finds its frame
// as well as what it does. Helpers that use ASSERT return only from themselves; a test has to wrap
// them in ASSERT_NO_FATAL_FAILURE to stop as well.
class DerivedInProgram : public origintest::CImportTest {
protected:
    void SetUp() override {
        CImportTest::SetUp();
        // Registered before any formula is entered, since the tests type measures such as mean(x)
        // that call functions by name.
        zo_RegisterFunctionLibrary();
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        // Sounds go to an empty function so that a run stays silent. The dialogs object lives
        // outside the fixture, which is why TearDown() has to reset it; otherwise the replacement
        // would carry over into the next test of the process.
        zo_GetComponentDialogs().mPlaySound = [](std::uint16_t) {};
    }
    void TearDown() override { zo_ResetComponentDialogs(); }
    cdc_COverlapFrameContainer& Frames() { return mChild->GetView()->GetFrames(); }
    // Finds the frame by comparing component references. The result is null when no frame shows
    // the component, and also when the frame that shows it is not a collection frame, because of
    // the cast. Callers that go on to use the frame check it first.
    zo_CCollectionFrame* FrameOf(const zan_CComponent& iComponent) {
        for (const auto& frame : Frames().GetFrames())
            if (frame->GetComponentReference() == iComponent.GetReference())
                return dynamic_cast<zo_CCollectionFrame*>(frame.get());
        return nullptr;
    }
    /// A new collection of that name with ten cases of x.
    zo_CCollectionComponent& NewCollection(const char* iName) {
        // Not a number in both coordinates, so the maker is given no definite point for the new
        // frame.
        constexpr double kAuto = std::numeric_limits<double>::quiet_NaN();
        CLoomfieldDoc& document = mChild->GetDocument();
        auto* made = dynamic_cast<zo_CCollectionComponent*>(
            zo_CComponentMaker(&document, document, Frames()).MakeCollection(zan_SPoint(kAuto, kAuto), 1));
        EXPECT_NE(made, nullptr);
        zo_CCollection& cases = derivedtest::CollectionOf(*made);
        cases.SetName(zan_CString(iName));
        zo_CAttributeReference x;
        cases.AddAttribute(x, zan_CString("x"), 0);
        cases.AppendCases(10);
        // Case i gets the value i, so x runs from 0 to 9 and its mean is 4.5.
        for (std::int32_t i = 0; i < 10; ++i)
            cases.SetCaseDouble(i, x, i);
        // Empties the undo history so that an Undo in a test reverses the command under test and
        // not a step of this setup. It also drops the commands run before the call, so a test
        // makes its collections first and gives its commands afterwards.
        document.GetUndoHistory()->DisposeAll();
        return *made;
    }
    // Opens the inspector with the document's view as its owner handle. The pointer can be null,
    // so tests assert on it before they count windows or reach for a panel.
    zo_CInspectorWindow* Inspect(zan_CComponent& ioComponent) {
        return zo_CInspectorWindow::InspectComponent(mChild->GetView()->GetHandle(), ioComponent);
    }
    /// The collection's frame current, then the command through the page's chain.
    void Command(zan_CComponent& ioComponent, std::uint32_t iId) {
        // A missing frame ends only this helper. The command must not run in that case, because it
        // would go to whatever frame happened to be current.
        zo_CCollectionFrame* frame = FrameOf(ioComponent);
        ASSERT_NE(frame, nullptr);
        Frames().SetCurrentFrame(frame);
        ASSERT_TRUE(mChild->DoCommand(iId)) << iId;
        // Lets work queued by the command finish, so that the caller sees frames, windows and the
        // modified state as they settle.
        QCoreApplication::processEvents();
    }

    /// "Test Mean" of typed summaries made by Analyze > Test Hypothesis on the collection, then Analyze >
    /// Collect Measures on the test's frame: the measures collection.
    zo_CCollectionComponent* CollectMeasuresOfATestMean(zo_CCollectionComponent& ioData) {
        // The statistical test's parts have to be registered before Test Hypothesis can make one.
        // A single test may call the helper several times, so the registration is repeated within
        // one run.
        zo_RegisterInference();
        Command(ioData, 38996); // Analyze > Test Hypothesis
        // The loop keeps the last match. When earlier calls have left test frames on the page, the
        // one further along the container's order is taken.
        zo_CStatTestFrame* test = nullptr;
        for (const auto& frame : Frames().GetFrames())
            if (auto* found = dynamic_cast<zo_CStatTestFrame*>(frame.get()))
                test = found;
        // EXPECT followed by a plain return, because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_NE(test, nullptr);
        if (test == nullptr)
            return nullptr;
        // The item is found by its text and turned into a command id through its position, so the
        // helper does not depend on where "Test Mean" stands in the popup.
        zan_CPopupMenuView* popup = test->GetTitleBar()->GetPopupView();
        int position = -1;
        EXPECT_TRUE(popup->GetMenu().FindItemByText(zan_CString("Test Mean"), position));
        // Both commands that follow are meant for the test, so its frame has to be current; after
        // Test Hypothesis was sent to the collection, that is set here explicitly rather than
        // taken for granted.
        Frames().SetCurrentFrame(test);
        EXPECT_TRUE(mChild->DoCommand(popup->GetMenu().GetItemId(position)));
        // Counted after the test was made, so the one component added by Collect Measures is all
        // that the check below sees.
        const std::int32_t before = mChild->GetDocument().GetComponentCount();
        EXPECT_TRUE(mChild->DoCommand(38994)); // Analyze > Collect Measures
        QCoreApplication::processEvents();
        EXPECT_EQ(mChild->GetDocument().GetComponentCount(), before + 1);
        // Takes the last collection that is not the source. Samples or scrambles made earlier
        // match the condition too, so the answer depends on components being walked in key order,
        // with the newest at the end.
        zo_CCollectionComponent* measures = nullptr;
        for (zan_CComponent* c = mChild->GetDocument().FirstComponent(); c != nullptr;
             c = mChild->GetDocument().NextComponent(*c))
            if (auto* collection = dynamic_cast<zo_CCollectionComponent*>(c); collection && c != &ioData)
                measures = collection;
        EXPECT_NE(measures, nullptr);
        return measures;
    }

    /// The collection with the highest key: the one a command made last.
    zo_CCollectionComponent* NewestCollection() {
        // No keys are compared: the walk goes in key order and each collection replaces the one
        // before, so the last one stays. If a command made nothing, the result is the source
        // collection itself, which is why callers compare the result with their data.
        zo_CCollectionComponent* newest = nullptr;
        for (zan_CComponent* c = mChild->GetDocument().FirstComponent(); c != nullptr;
             c = mChild->GetDocument().NextComponent(*c))
            if (auto* collection = dynamic_cast<zo_CCollectionComponent*>(c))
                newest = collection;
        return newest;
    }

    // Owns the program for the length of one test. mChild is a borrowed pointer to one of its
    // windows and is valid only while that window is open.
    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
};

} // namespace

// Three inspectors are opened so that each count tells which windows closed: the unrelated one on
// "Other" must survive every step, and it shows that a removal does not simply close everything.
TEST_F(DerivedInProgram, RemovingASampleClosesItsInspectorAndRemovingItsParentClosesBoth) {
    zo_CCollectionComponent& data = NewCollection("Data");
    zo_CCollectionComponent& other = NewCollection("Other");
    ASSERT_NO_FATAL_FAILURE(Command(data, kSampleCases));
    CLoomfieldDoc& document = mChild->GetDocument();
    // With Data and Other excluded, the only collection left is the one Sample Cases made.
    zo_CCollectionComponent* sample = nullptr;
    for (zan_CComponent* c = document.FirstComponent(); c != nullptr; c = document.NextComponent(*c))
        if (auto* collection = dynamic_cast<zo_CCollectionComponent*>(c);
            collection && c != &data && c != &other)
            sample = collection;
    ASSERT_NE(sample, nullptr) << "the sample collection";
    // The rest of the test has meaning only if the sample really reads from Data, so a wrong
    // source stops it here.
    ASSERT_EQ(sample->GetCollectionContent()->GetSourceRef(), data.GetReference()) << "it reads Data";

    ASSERT_NE(Inspect(data), nullptr);
    ASSERT_NE(Inspect(*sample), nullptr);
    ASSERT_NE(Inspect(other), nullptr);
    // The starting point for the counts below: 3 less the sample's window gives 2, and 3 less
    // Data's and the sample's gives 1.
    ASSERT_EQ(zo_CInspectorWindow::CountOpen(), 3);

    // The sample deleted: only its inspector closes; Undo brings the sample back, not its window.
    ASSERT_NO_FATAL_FAILURE(Command(*sample, CLoomfieldView::kDeleteCommand));
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 2);
    EXPECT_NE(zo_CInspectorWindow::Find(&data), nullptr);
    EXPECT_NE(zo_CInspectorWindow::Find(&other), nullptr);
    // Undo of the deletion.
    ASSERT_TRUE(mChild->DoCommand(57643));
    QCoreApplication::processEvents();
    // The old pointer belongs to the component that was deleted, so it is cleared and the sample
    // is looked up again in the document before anything uses it.
    sample = nullptr;
    for (zan_CComponent* c = document.FirstComponent(); c != nullptr; c = document.NextComponent(*c))
        if (auto* collection = dynamic_cast<zo_CCollectionComponent*>(c);
            collection && c != &data && c != &other)
            sample = collection;
    ASSERT_NE(sample, nullptr) << "the sample is back";
    ASSERT_NE(Inspect(*sample), nullptr);
    ASSERT_EQ(zo_CInspectorWindow::CountOpen(), 3);

    // Data deleted: its inspector closes, and so does the sample's, whose tab drew from Data. The sample
    // stays, a collection of its own that no longer reads Data; the unrelated inspector stays.
    const std::int32_t sampled = derivedtest::CollectionOf(*sample).GetCaseCount();
    // Kept as a value before the deletion, because the checks afterwards need Data's identity when
    // Data is no longer in the document.
    const zan_CComponentReference dataReference = data.GetReference();
    ASSERT_NO_FATAL_FAILURE(Command(data, CLoomfieldView::kDeleteCommand));
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 1);
    EXPECT_NE(sample->GetCollectionContent()->GetSourceRef(), dataReference);
    // Losing its source must not cost the sample its cases: they are its own copies, and their
    // number has to be the one noted before the deletion.
    EXPECT_EQ(derivedtest::CollectionOf(*sample).GetCaseCount(), sampled);
    EXPECT_EQ(zo_CInspectorWindow::Find(sample), nullptr);
    EXPECT_NE(zo_CInspectorWindow::Find(&other), nullptr);

    // Undo brings Data back as the sample's source; the deletion redone closes both inspectors again.
    ASSERT_TRUE(mChild->DoCommand(57643));
    QCoreApplication::processEvents();
    // The sample was not deleted in this step, so its pointer still holds, and undoing has to link
    // it to the same source reference as before.
    ASSERT_EQ(sample->GetCollectionContent()->GetSourceRef(), dataReference);
    ASSERT_NE(Inspect(data), nullptr);
    ASSERT_NE(Inspect(*sample), nullptr);
    ASSERT_EQ(zo_CInspectorWindow::CountOpen(), 3);
    // Redo runs the deletion by another path than the first time, so the windows and the source
    // link are checked again in full.
    ASSERT_TRUE(mChild->DoCommand(57644));
    QCoreApplication::processEvents();
    EXPECT_FALSE(document.HasComponent(dataReference.GetComponentKey()));
    EXPECT_NE(sample->GetCollectionContent()->GetSourceRef(), dataReference);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 1);
    EXPECT_EQ(zo_CInspectorWindow::Find(sample), nullptr);
    EXPECT_NE(zo_CInspectorWindow::Find(&other), nullptr);
    // The two inspectors still open, if any, are closed before the program is torn down.
    zo_CInspectorWindow::CloseInspectorsOf(*sample);
    zo_CInspectorWindow::CloseInspectorsOf(other);
    // Qt does not handle deferred deletions in processEvents() when no event loop is running, so
    // they are sent explicitly; without it the closed windows would still exist when the test
    // ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Checks the number of components at each stage. With Data alone the count is n; the test and its
// measures make it n + 2, and one Undo takes away the measures only, leaving n + 1.
TEST_F(DerivedInProgram, CollectMeasuresOnATestsFrameMakesACollectionOfItsResults) {
    zo_CCollectionComponent& data = NewCollection("Data");
    const std::int32_t before = mChild->GetDocument().GetComponentCount();
    zo_CCollectionComponent* measures = nullptr;
    ASSERT_NO_FATAL_FAILURE(measures = CollectMeasuresOfATestMean(data));
    ASSERT_EQ(mChild->GetDocument().GetComponentCount(), before + 2);
    zo_CCollection& collected = derivedtest::CollectionOf(*measures);
    EXPECT_GT(collected.GetCaseCount(), 0);
    zo_CAttributeReference pValue;
    // The attribute is looked up by the name the test gives its result, which shows that the cases
    // come from the test and not from the attributes of Data.
    EXPECT_TRUE(collected.FindAttribute(zan_CString("pValue"), pValue, false)) << "the test's results";
    ASSERT_TRUE(mChild->DoCommand(57643)); // Undo
    EXPECT_EQ(mChild->GetDocument().GetComponentCount(), before + 1);
}

TEST_F(DerivedInProgram, OpeningADocumentLeavesMeasuresThatFollowTheirSourceAsTheyWereSaved) {
    // Measures that re-collect when their test changes: the test computes again as the document opens,
    // which changes nothing the measures were collected from.
    zo_CCollectionComponent& data = NewCollection("Data");
    zo_CCollectionComponent* measures = nullptr;
    ASSERT_NO_FATAL_FAILURE(measures = CollectMeasuresOfATestMean(data));
    auto& model = dynamic_cast<zo_CMeasuresModel&>(measures->GetCollectionContent()->GetOrigin());
    // These settings make an unwanted collection visible: the measures follow their source, and
    // since cases are not replaced, a second run would add to them. Had 5 cases been saved, a
    // larger number would be found on opening. Animation is off so that no run is spread over
    // time.
    model.SetAnimate(false);
    model.SetRerunOnSourceChange(true);
    model.SetReplaceCases(false);
    const std::int32_t collected = derivedtest::CollectionOf(*measures).GetCaseCount();
    // With no cases saved, the comparison in the opened copy would prove nothing.
    ASSERT_GT(collected, 0);
    zan_CString name;
    derivedtest::CollectionOf(*measures).GetName(name);

    // The process id in the name keeps test processes that run side by side out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_measures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path saved = folder / "measures.vlt";
    // Answers the file name prompt, so that saving needs no user. The lambda refers to the local
    // path, so it can be called only while this test runs.
    mApp.mPromptFileName = [&](bool, const std::string&) { return saved.string(); };
    ASSERT_TRUE(mApp.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    const std::filesystem::path copy = folder / "measures-copy.vlt";
    // A copy is opened because the saved path already belongs to the document in the first window.
    // The check below that the opened window is another one depends on this.
    std::filesystem::copy_file(saved, copy, std::filesystem::copy_options::overwrite_existing);
    zo_mfc_CChildFrame* opened = mApp.OpenDocumentFile(copy.string());
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, mChild);
    // A recomputation caused by opening may be queued, so it gets its chance to run before the
    // document is asked whether it changed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened->GetDocument().IsModified()) << "nothing was drawn or collected again";
    std::int32_t found = 0;
    for (zan_CComponent* c = opened->GetDocument().FirstComponent(); c != nullptr;
         c = opened->GetDocument().NextComponent(*c)) {
        auto* collection = dynamic_cast<zo_CCollectionComponent*>(c);
        zan_CString other;
        // The comma expression first fills the name and then compares it, and the test for null in
        // front keeps components that are not collections away from the call.
        if (collection != nullptr && (derivedtest::CollectionOf(*collection).GetName(other), other == name)) {
            ++found;
            EXPECT_EQ(derivedtest::CollectionOf(*collection).GetCaseCount(), collected);
        }
    }
    // The count is compared inside the loop, so without this check a document lacking the
    // collection would pass.
    EXPECT_EQ(found, 1);
    std::filesystem::remove_all(folder);
}

// Builds a chain on a crowded page: a sample of the parent, then measures of that sample. After
// each command the new frame is compared with all the others, including the one placed in the turn
// before.
TEST_F(DerivedInProgram, ADerivedCollectionTakesAFreePlaceOfThePageNotTheCorner) {
    zo_CCollectionComponent& parent = NewCollection("Parent");
    zo_CCollectionFrame* parentFrame = FrameOf(parent);
    ASSERT_NE(parentFrame, nullptr);
    // The parent and a table over the page's top-left corner.
    parentFrame->SetLocation(zan_SPoint(0, 0));
    Frames().SetCurrentFrame(parentFrame);
    // Adds the table, which becomes the current frame; the checks that follow confirm that the
    // current frame has really changed before it is moved.
    ASSERT_TRUE(mChild->DoCommand(38953));
    zan_CComponentFrame* table = Frames().GetCurrentFrame();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table, parentFrame);
    table->SetLocation(zan_SPoint(0, 80));

    // A sample of the parent, then the measures collected from the sample.
    const zan_CComponent* from = &parent;
    // The first number is a typed constant, so the second is written with the same type for the
    // list to be accepted. The order matters as well: measures can be collected only from the
    // sample made in the first turn.
    for (const std::uint32_t command : {kSampleCases, std::uint32_t{38994}}) {
        SCOPED_TRACE(command);
        // The frames present before the command. The new one is found as the frame missing from
        // this list, which does not rely on where the container puts it.
        std::vector<const zan_CComponentFrame*> before;
        for (const auto& frame : Frames().GetFrames())
            before.push_back(frame.get());
        ASSERT_NO_FATAL_FAILURE(Command(const_cast<zan_CComponent&>(*from), command));
        ASSERT_EQ(Frames().GetFrames().size(), before.size() + 1);
        const zan_CComponentFrame* added = nullptr;
        for (const auto& frame : Frames().GetFrames())
            if (std::find(before.begin(), before.end(), frame.get()) == before.end())
                added = frame.get();
        ASSERT_NE(added, nullptr);
        const zan_CComponentFrame& made = *added;
        const zan_SRect rect = made.GetFrameRect();
        for (const auto& other : Frames().GetFrames()) {
            if (other.get() == &made)
                continue;
            const zan_SRect taken = other->GetFrameRect();
            // Two rectangles overlap when each starts before the other ends, both across and down.
            // The comparisons are strict, so frames may touch: one ending at 200 and another
            // starting at 200 do not overlap.
            const bool overlaps = rect.left < taken.right && taken.left < rect.right &&
                                  rect.top < taken.bottom && taken.top < rect.bottom;
            EXPECT_FALSE(overlaps) << "the new frame at (" << rect.left << ", " << rect.top
                                   << ") covers one at (" << taken.left << ", " << taken.top << ")";
        }
        // The sample gets a measure to collect, drawn at once.
        auto* sample = dynamic_cast<zo_CCollectionComponent*>(made.GetContainerEntry());
        ASSERT_NE(sample, nullptr);
        // Only the sample needs a measure. Collect Measures is not available without one, so the
        // second turn depends on meanX being added here.
        if (command == kSampleCases) {
            zo_CComplexThing& thing = *derivedtest::CollectionOf(*sample).GetThing();
            zo_CAttributeReference mean;
            thing.AddAttribute(mean, zan_CString("meanX"), 0);
            auto formula = std::make_unique<zo_CFormula>();
            formula->SetFromKeystrokes(zan_CString("mean(x)"));
            thing.SetAttributeFormula(mean, std::move(formula));
            // Keeps the sampler from animating while the measures draw from it in the next turn.
            dynamic_cast<zo_CSamplerModel&>(sample->GetCollectionContent()->GetOrigin()).SetAnimate(false);
        }
        // The sample becomes the source of the next command, so the second turn tests a collection
        // derived from a derived one.
        from = sample;
    }
}

// Runs each kind of derived collection again by two routes, the menu and the inspector's button.
// Each case saves first, so the change seen afterwards can come only from the second run.
TEST_F(DerivedInProgram, DrawingASampleScrambleOrMeasuresAgainMarksTheSavedDocumentChanged) {
    // The run changes the collection outside any command: a close must still offer to save it.
    zo_CCollectionComponent& data = NewCollection("Data");
    // Makes a derived collection from Data and returns the last one in the document. If the
    // command failed, that may be Data itself, which the loop below rejects.
    const auto made = [this, &data](std::uint32_t iCommand) {
        Command(data, iCommand);
        return NewestCollection();
    };
    const auto byMenu = [this](zo_CCollectionComponent& ioDerived) { Command(ioDerived, kReRandomize); };
    const auto byInspector = [this](zo_CCollectionComponent& ioDerived) {
        zo_CInspectorWindow* inspector = Inspect(ioDerived);
        ASSERT_NE(inspector, nullptr);
        // The origin's own panel is the last page of the inspector. The cast confirms it, so a
        // page added behind it would fail here and not in a later check.
        auto* panel = dynamic_cast<zo_CSimulationPanelView*>(
            inspector->GetInspectorFrame()->GetTabView()->GetPages().back());
        ASSERT_NE(panel, nullptr);
        // Broadcasting the change of the button reaches the panel as a click would, without mouse
        // events or a position.
        panel->GetRunButton()->BroadcastViewChanged();
        // The window is closed and really deleted before the next case, so that no panel of an
        // earlier collection remains to react to it.
        zo_CInspectorWindow::CloseInspectorsOf(ioDerived);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    struct SCase {
        const char* mRoute;
        std::function<zo_CCollectionComponent*()> mMake;
        std::function<void(zo_CCollectionComponent&)> mRunAgain;
    };
    // The makers are functions that run inside the loop. Each collection therefore comes into
    // being in its own case, when the frames and components of the earlier cases are already
    // there.
    const SCase cases[] = {
        {"Sample More Cases by the menu", [&] { return made(kSampleCases); }, byMenu},
        {"Sample More Cases in the inspector", [&] { return made(kSampleCases); }, byInspector},
        {"scrambling again by the menu", [&] { return made(kScrambleAttribute); }, byMenu},
        {"scrambling again in the inspector", [&] { return made(kScrambleAttribute); }, byInspector},
        {"Collect More Measures by the menu", [&] { return CollectMeasuresOfATestMean(data); }, byMenu},
        {"Collect More Measures in the inspector", [&] { return CollectMeasuresOfATestMean(data); },
         byInspector},
    };
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_rerun_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path saved = folder / "rerun.vlt";
    mApp.mPromptFileName = [&](bool, const std::string&) { return saved.string(); };
    CLoomfieldDoc& document = mChild->GetDocument();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mRoute);
        zo_CCollectionComponent* derived = nullptr;
        ASSERT_NO_FATAL_FAILURE(derived = c.mMake());
        ASSERT_NE(derived, nullptr);
        ASSERT_NE(derived, &data);
        // The cast is to a reference, so an origin that is not a simulation throws and fails the
        // test. Animation is switched off before saving, because this too is an option the
        // document stores.
        dynamic_cast<zo_CSimulationModel&>(derived->GetCollectionContent()->GetOrigin()).SetAnimate(false);
        ASSERT_TRUE(mApp.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
        // Making the collection has changed the document, so it has to be shown as saved before
        // the second run; otherwise the check after the run would pass without it.
        ASSERT_FALSE(document.IsModified());
        ASSERT_EQ(mChild->windowTitle().toStdString(), "rerun.vlt");

        ASSERT_NO_FATAL_FAILURE(c.mRunAgain(*derived));
        QCoreApplication::processEvents();
        EXPECT_TRUE(document.IsModified());
        // The star must appear along with the modified state, since the title is what the user
        // sees of it.
        EXPECT_EQ(mChild->windowTitle().toStdString(), "rerun.vlt*");
    }
    std::filesystem::remove_all(folder);
}

// A table of gestures, each made on a freshly opened panel of a freshly saved document. Gestures
// that leave the value as it is must not mark the document, which guards against a panel that
// reports every broadcast as a change.
TEST_F(DerivedInProgram, ChangingAnOptionInTheInspectorMarksTheSavedDocumentChanged) {
    // The panels store their options straight into the model, outside any command; the document keeps
    // them, so a close must offer to save a change and only a change.
    zo_CCollectionComponent& data = NewCollection("Data");
    // A second attribute beside x, so that the scrambled attribute can be changed to something
    // else.
    zo_CAttributeReference y;
    derivedtest::CollectionOf(data).AddAttribute(y, zan_CString("y"), 0);
    ASSERT_NO_FATAL_FAILURE(Command(data, kSampleCases));
    zo_CCollectionComponent* const sample = NewestCollection();
    ASSERT_NO_FATAL_FAILURE(Command(data, kScrambleAttribute));
    zo_CCollectionComponent* const scramble = NewestCollection();
    zo_CCollectionComponent* const measures = CollectMeasuresOfATestMean(data);
    ASSERT_NE(measures, nullptr);
    for (zo_CCollectionComponent* derived : {sample, scramble, measures}) {
        ASSERT_NE(derived, &data);
        // Done before the first save, so that the three options are part of the saved state and do
        // not count as a change made by a gesture.
        dynamic_cast<zo_CSimulationModel&>(derived->GetCollectionContent()->GetOrigin()).SetAnimate(false);
    }
    ASSERT_NE(sample, scramble);

    using Panel = zo_CSimulationPanelView;
    // Takes the panel's getter as a member pointer, so one lambda serves the different boxes. The
    // state is set first and then broadcast, because the panel reads the box when it is told of
    // the change.
    const auto toggle = [](zan_CCheckBoxView* (Panel::*iBox)() const) {
        return [iBox](Panel& ioPanel) {
            zan_CCheckBoxView* box = (ioPanel.*iBox)();
            box->SetState(!box->GetState());
            box->BroadcastViewChanged();
        };
    };
    // Broadcasts without changing the state, so the panel stores the value it already has.
    const auto clickAsItIs = [](zan_CCheckBoxView* (Panel::*iBox)() const) {
        return [iBox](Panel& ioPanel) { (ioPanel.*iBox)()->BroadcastViewChanged(); };
    };
    // The text is worked out when the gesture is made and not when the table is built, so it
    // starts from the count the model has by then.
    const auto typeCount = [](std::function<std::string(Panel&)> iText) {
        return [iText](Panel& ioPanel) {
            ioPanel.GetCountField()->SetText(zan_CString(iText(ioPanel).c_str()));
            ioPanel.GetCountField()->BroadcastCode(zan_kViewChangedCode);
        };
    };
    const auto sameCount = [](Panel& ioPanel) {
        return std::to_string(ioPanel.GetSimulationModel().GetCount());
    };
    // Any other number would do; a count of 10 is typed as 13.
    const auto otherCount = [](Panel& ioPanel) {
        return std::to_string(ioPanel.GetSimulationModel().GetCount() + 3);
    };
    const auto chooseMode = [](std::int32_t iIndex) {
        return [iIndex](Panel& ioPanel) {
            ioPanel.GetModeCluster()->SetChosenIndex(iIndex);
            ioPanel.GetModeCluster()->BroadcastViewChanged();
        };
    };
    // Puts the formula in the bar and reports it as accepted, as the editor would after OK.
    const auto acceptUntil = [](const char* iText) {
        return [iText](Panel& ioPanel) {
            zo_CFormula until;
            until.SetFromKeystrokes(zan_CString(iText));
            ioPanel.GetUntilBar()->SetFormula(&until);
            ioPanel.GetUntilBar()->BroadcastCode(zan_kEditAccepted);
        };
    };
    // Separate from the other toggles because the replacement box belongs to the sample's panel,
    // not to the panel class the derived collections share.
    const auto replacement = [](bool iToggle) {
        return [iToggle](Panel& ioPanel) {
            zan_CCheckBoxView* box = dynamic_cast<zo_CSamplePanelView&>(ioPanel).GetReplacementBox();
            if (iToggle)
                box->SetState(!box->GetState());
            box->BroadcastViewChanged();
        };
    };
    const auto scrambled = [](const char* iName) {
        return [iName](Panel& ioPanel) {
            // Only the text is set here, with no broadcast of its own; the panel has to learn of
            // the choice from the menu.
            dynamic_cast<zo_CScramblerPanelView&>(ioPanel).GetAttributeMenu()->SetText(zan_CString(iName));
        };
    };
    struct SCase {
        const char* mChange;
        zo_CCollectionComponent* mCollection;
        std::function<void(Panel&)> mGesture;
        bool mMarks;
    };
    // The order of the rows matters. A row that leaves a value as it is may repeat what an earlier
    // row set: stop mode 1 marks the document the first time and not the second, and the same
    // holds for "x > 3" and for "y". Moving such a row ahead of its partner would turn its result
    // around.
    const SCase cases[] = {
        {"the sample's \"Animation on\"", sample, toggle(&Panel::GetAnimationBox), true},
        {"the sample's \"With replacement\"", sample, replacement(true), true},
        {"the sample's \"Empty this collection first\"", sample, toggle(&Panel::GetEmptyFirstBox), true},
        {"the sample's new sample on a source change", sample, toggle(&Panel::GetSourceChangeBox), true},
        {"the sample size", sample, typeCount(otherCount), true},
        {"the sample's stop mode", sample, chooseMode(1), true},
        {"a click leaving \"With replacement\" as it is", sample, replacement(false), false},
        {"a click leaving \"Animation on\" as it is", sample, clickAsItIs(&Panel::GetAnimationBox), false},
        {"the sample size typed as it is", sample, typeCount(sameCount), false},
        {"the stop mode chosen as it is", sample, chooseMode(1), false},
        {"the sample's until formula", sample, acceptUntil("x > 3"), true},
        {"the until formula accepted as it is", sample, acceptUntil("x > 3"), false},
        {"the scramble's re-run on a source change", scramble, toggle(&Panel::GetSourceChangeBox), true},
        {"the scrambled attribute", scramble, scrambled("y"), true},
        {"the scrambled attribute chosen as it is", scramble, scrambled("y"), false},
        {"the number of measures", measures, typeCount(otherCount), true},
        {"the measures' re-collect on a source change", measures, toggle(&Panel::GetSourceChangeBox), true},
        {"the measures' \"Empty this collection first\"", measures, toggle(&Panel::GetEmptyFirstBox), true},
        {"the measures' \"Animation on\"", measures, toggle(&Panel::GetAnimationBox), true},
        {"the number of measures typed as it is", measures, typeCount(sameCount), false},
    };
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_options_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    mApp.mPromptFileName = [&](bool, const std::string&) { return (folder / "options.vlt").string(); };
    CLoomfieldDoc& document = mChild->GetDocument();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mChange);
        // Saved anew for each row, because the row before may have left the document changed.
        ASSERT_TRUE(mApp.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
        ASSERT_FALSE(document.IsModified());
        zo_CInspectorWindow* inspector = Inspect(*c.mCollection);
        ASSERT_NE(inspector, nullptr);
        zo_CInspectorTabView* tabs = inspector->GetInspectorFrame()->GetTabView();
        // Brings the origin's tab to the front, so that its panel is opened as a user would see it
        // before the gesture.
        tabs->SelectTab(zo_CInspectorTabView::kStandardTabs);
        auto* panel = dynamic_cast<Panel*>(tabs->GetPages().back());
        ASSERT_NE(panel, nullptr);
        QCoreApplication::processEvents();
        // Filling the controls from the model can set off the same broadcasts as a user's gesture,
        // so the document must still be unchanged at this point.
        EXPECT_FALSE(document.IsModified()) << "opening the panel changes nothing";

        c.mGesture(*panel);
        QCoreApplication::processEvents();
        // The expected result is compared both ways: a missing mark would lose a change on
        // closing, and a needless one would ask about nothing.
        EXPECT_EQ(document.IsModified(), c.mMarks);
        EXPECT_EQ(mChild->windowTitle().toStdString(), c.mMarks ? "options.vlt*" : "options.vlt");
        // Closing the inspector makes the next row build its panel from the model, so values
        // stored by this row are read back.
        zo_CInspectorWindow::CloseInspectorsOf(*c.mCollection);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(DerivedInProgram, ReRandomizeOnASampleNamesTheSamplesRunAndDrawsTheSampleAgain) {
    zo_CCollectionComponent& parent = NewCollection("Data");
    ASSERT_NO_FATAL_FAILURE(Command(parent, kSampleCases));
    zo_CCollectionFrame* sampleFrame = nullptr;
    // The page holds just the two collections, so the frame whose entry is not the parent is the
    // sample's.
    for (const auto& frame : Frames().GetFrames())
        if (auto* collection = dynamic_cast<zo_CCollectionFrame*>(frame.get());
            collection != nullptr && collection->GetContainerEntry() != &parent)
            sampleFrame = collection;
    ASSERT_NE(sampleFrame, nullptr);
    auto& sample = *dynamic_cast<zo_CCollectionComponent*>(sampleFrame->GetContainerEntry());
    dynamic_cast<zo_CSamplerModel&>(sample.GetCollectionContent()->GetOrigin()).SetAnimate(false);
    zan_CString runText;
    // The expected menu text is taken from the frame itself, so the test checks that the menu uses
    // it and does not fix the wording.
    ASSERT_TRUE(sampleFrame->GetRerunText(runText));

    Frames().SetCurrentFrame(sampleFrame);
    bool enabled = false;
    EXPECT_EQ(programtest::MenuText(mApp, *mChild, kReRandomize, enabled), runText.ToStdString());
    EXPECT_TRUE(enabled);
    const std::vector<double> before = derivedtest::Column(derivedtest::CollectionOf(sample), "x");
    bool changed = false;
    // A random draw can repeat the values it had, so up to three are allowed and the loop ends
    // with the first that differs. Only a sample that stays the same through all three fails.
    for (int i = 0; i < 3 && !changed; ++i) {
        ASSERT_TRUE(mChild->DoCommand(kReRandomize));
        QCoreApplication::processEvents();
        changed = derivedtest::Column(derivedtest::CollectionOf(sample), "x") != before;
    }
    EXPECT_TRUE(changed) << "the sample is drawn again";

    // The parent, typed in, keeps the plain item.
    Frames().SetCurrentFrame(FrameOf(parent));
    EXPECT_EQ(programtest::MenuText(mApp, *mChild, kReRandomize, enabled), "Rerandomize");
}
