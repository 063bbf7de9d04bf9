// New components: default names, case tables attached to the current collection, the maker and Insert.
#include "ComponentTestKinds.h"

#include "app/shell/container/zo_PendingInsertRecord.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/menus/zo_CInsertMenuHandler.h"
#include "app/shell/components/zo_CNewCaseTableCommand.h"
#include "app/shell/components/zo_CNewComponentCommand.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <gtest/gtest.h>

#include <limits>

using namespace comptest;

namespace {

/// A summary table (`StTb`), an estimate (`stes`) and a kind whose construction fails (`graf` is a graph).
using CSummary = LClientKind<zo_CComponentMaker::kSummaryTableCode, 5>;
using CEstimate = LClientKind<zo_CComponentMaker::kEstimateCode, 7>;

class CFailing : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(CFailing, zan_CComponent, zo_CComponentMaker::kTestCode)
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec&) {
        // Thrown by the factory, so the failure comes before there is a component to add to the
        // document.
        throw std::runtime_error("cannot make one");
    }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

/// A kind whose components make no frame.
class CFrameless : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(CFrameless, zan_CComponent, zan_FourCC("tsNF"))
    explicit CFrameless(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) {}
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<CFrameless>(iSpec.GetOwner());
    }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

// Means that no point was given, which leaves placement to the page. NaN is unequal even to
// itself, so test for it with std::isnan and not with ==.
const zan_SPoint kNoPoint(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());

class NewComponents : public testing::Test, public CDocumentFixture {
protected:
    void SetUp() override {
        cdc_CComponentArchiver::Get().Register(CSummary::kClassID, &CSummary::Create);
        cdc_CComponentArchiver::Get().Register(CEstimate::kClassID, &CEstimate::Create);
        cdc_CComponentArchiver::Get().Register(CFailing::kClassID, &CFailing::Create);
        cdc_CComponentArchiver::Get().Register(CFrameless::kClassID, &CFrameless::Create);
        zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
        // These hooks are shared by the whole program and capture this fixture, so TearDown() has
        // to reset them; otherwise a later call would reach a destroyed object.
        dialogs.mPlaySound = [this](std::uint16_t iId) { mSounds.push_back(iId); };
        dialogs.mAlertInfoFromList = [this](std::int32_t iList, std::int32_t iItem) {
            // Packs both numbers into one value: list 1345, item 10 becomes 134510.
            mAlerts.push_back(iList * 100 + iItem);
        };
        // The pending point is global too; clearing it keeps a point set by one test from placing
        // a component in the next.
        zo_SetPendingInsertRecord(kNoPoint);
    }
    void TearDown() override { zo_ResetComponentDialogs(); }

    static std::string NameOf(const zan_CComponent* iComponent) {
        zan_CString name;
        // A null pointer or a component that isn't a zo_CComponent fails the cast and gives an
        // empty name.
        if (const auto* component = dynamic_cast<const zo_CComponent*>(iComponent))
            component->GetName(name);
        return name.ToStdString();
    }
    // Matches by the component's address, so it can also be asked about an undone component and
    // then returns null.
    zan_CComponentFrame* FrameOf(const zan_CComponent* iComponent) const {
        for (const auto& frame : mPage.GetFrames())
            if (frame->GetContainerEntry() == iComponent)
                return frame.get();
        return nullptr;
    }
    // Runs an Insert command as the menu would and returns the new component, or null if the
    // document's count didn't change. It takes the last component in document order, so it relies
    // on new ones being appended.
    zan_CComponent* Insert(std::uint32_t iCommandId) {
        const std::int32_t before = mDocument.GetComponentCount();
        zan_CMenuEvent event = MenuEvent(static_cast<std::uint16_t>(iCommandId));
        EXPECT_TRUE(mInsert.DoMenuCommand(event));
        if (mDocument.GetComponentCount() == before)
            return nullptr;
        zan_CComponent* last = nullptr;
        for (zan_CComponent* c = mDocument.FirstComponent(); c != nullptr; c = mDocument.NextComponent(*c))
            last = c;
        return last;
    }

    // The document and page come from the base class and so exist before the maker, and the
    // handler keeps to the maker above it; keep this order of declaration.
    zo_CComponentMaker mMaker{&mDocument, mDocument, mPage};
    zo_CInsertMenuHandler mInsert{mMaker};
    std::vector<std::uint16_t> mSounds;
    std::vector<std::int32_t> mAlerts;
};

} // namespace

TEST_F(NewComponents, DefaultNamesTakeTheSmallestNumberFreeWithoutRegardToCase) {
    Add<CGraph>("Graph 1");
    Add<CGraph>("graph 2");
    // "graph 2" blocks number 2 despite its small letter, so 3 is the first free one. The graph
    // made here is then in the document, which is why the next gets 4.
    EXPECT_EQ(NameOf(mMaker.MakeGraph(kNoPoint, 0)), "Graph 3");
    EXPECT_EQ(NameOf(mMaker.MakeGraph(kNoPoint, 0)), "Graph 4");
    // Numbers are counted for each base name apart, so the graphs don't push this one up.
    EXPECT_EQ(NameOf(mMaker.MakeEstimate(kNoPoint, 0)), "Statistical Test 1");
    EXPECT_EQ(NameOf(mMaker.MakeSummaryTable(kNoPoint, 0)), "Measures Table 1");
    // Kind -1 names nothing.
    zo_CNewComponentCommand unnamed(&mDocument, mDocument, mPage, zo_CComponentMaker::kGraphCode, -1,
                                    zan_SRect(0, 0, 100, 100), 0);
    auto graph = std::make_unique<CGraph>(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
    // Only the naming step is run here; the command isn't posted and the graph isn't added to the
    // document.
    unnamed.InitComponent(*graph);
    EXPECT_EQ(NameOf(graph.get()), "");
}

TEST_F(NewComponents, ACaseTableShowsTheCurrentCollectionAndUndoKeepsItsKey) {
    CCollection& collection = Add<CCollection>("People");
    // The maker takes the source from the page's current frame, so the collection's frame has to
    // be current before the table is made.
    mPage.SetCurrentFrame(&Frame(collection, zan_SRect(10, 10, 110, 110)));
    zan_CComponent* made = mMaker.MakeCaseTable(kNoPoint, 0);
    auto* table = dynamic_cast<CTable*>(made);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(NameOf(table), "Case Table 1");
    EXPECT_EQ(table->Content().GetSourceRef(), collection.GetReference());
    EXPECT_EQ(mSounds, std::vector<std::uint16_t>{257});
    EXPECT_EQ(mPage.GetCurrentFrame(), FrameOf(table));
    zan_CString undo;
    zan_CString redo;
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo, zan_CString("&Undo New Case Table"));

    const std::uint32_t key = table->GetKey();
    mDocument.mHistory.Undo();
    EXPECT_EQ(mDocument.GetComponent(key), nullptr);
    EXPECT_EQ(FrameOf(table), nullptr);
    mDocument.mHistory.Redo();
    EXPECT_EQ(mDocument.GetComponent(key), table);
    EXPECT_NE(FrameOf(table), nullptr);
    EXPECT_EQ(table->Content().GetSourceRef(), collection.GetReference());
    // The redo attaches the table again and plays the sound a second time.
    EXPECT_EQ(mSounds.size(), 2u);

    // Made while a graph is current: no source and no sound.
    CGraph& graph = Add<CGraph>("Graph 1");
    // The table's frame was current until now; the graph has to be made current to give a source
    // that isn't a collection.
    mPage.SetCurrentFrame(&Frame(graph, zan_SRect(400, 10, 700, 255)));
    auto* second = dynamic_cast<CTable*>(mMaker.MakeCaseTable(kNoPoint, 0));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Content().GetSourceRef().IsEmpty());
    EXPECT_EQ(mSounds.size(), 2u);
}

TEST_F(NewComponents, InsertPlacesAtThePendingPointOnceThenAutomatically) {
    zo_SetPendingInsertRecord(zan_SPoint(200, 150));
    zan_CComponent* first = Insert(zo_CInsertMenuHandler::kInsertGraph);
    ASSERT_NE(first, nullptr);
    // The pending point becomes the top left corner of a 300 by 245 graph: 200 + 300 = 500 and 150
    // + 245 = 395.
    EXPECT_EQ(FrameOf(first)->GetFrameRect(), zan_SRect(200, 150, 500, 395));
    EXPECT_TRUE(std::isnan(zo_GetPendingInsertRecord().h));
    zan_CComponent* second = Insert(zo_CInsertMenuHandler::kInsertGraph);
    ASSERT_NE(second, nullptr);
    // Placed automatically: on the first row, right of the first frame.
    EXPECT_EQ(FrameOf(second)->GetFrameRect().top, 15.0);
    EXPECT_GT(FrameOf(second)->GetFrameRect().left, 500.0);
    // A command that is not an Insert command still resets the point.
    zo_SetPendingInsertRecord(zan_SPoint(1, 1));
    zan_CMenuEvent other = MenuEvent(57643);
    // False says the command wasn't handled here, yet the point is dropped so that it can't place
    // a later, unrelated insert.
    EXPECT_FALSE(mInsert.DoMenuCommand(other));
    EXPECT_TRUE(std::isnan(zo_GetPendingInsertRecord().h));
}

TEST_F(NewComponents, ASummaryTableIsNeverFittedToTheWindow) {
    // At 240 high the window is lower than a graph's usual 245, so the graph has to be fitted.
    mPage.mClientSize = zan_SPoint(450, 240);
    zan_CComponent* summary = mMaker.MakeSummaryTable(kNoPoint, 0);
    zan_CComponent* graph = mMaker.MakeGraph(kNoPoint, 0);
    zan_SPoint size;
    FrameOf(summary)->GetSize(size);
    EXPECT_EQ(size, zan_SPoint(250, 150));
    FrameOf(graph)->GetSize(size);
    // The graph comes out narrower than its usual 300, while the summary table above kept its 250
    // by 150.
    EXPECT_LT(size.h, 300.0);
}

TEST_F(NewComponents, AFailedCreationAlertsOnceAndLeavesNoUndoEntry) {
    // A code the maker doesn't know gives null without an alert, unlike a known kind that fails to
    // be made.
    EXPECT_EQ(mMaker.MakeByClassCode(zan_FourCC("zzzz"), kNoPoint), nullptr);
    EXPECT_TRUE(mAlerts.empty());
    // The factory's exception doesn't reach the caller: it becomes one alert and a null result.
    EXPECT_EQ(mMaker.MakeTest(kNoPoint, 0), nullptr);
    EXPECT_EQ(mAlerts, std::vector<std::int32_t>{1345 * 100 + 10});
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
    // A class without a registered kind is not made as a placeholder either.
    mAlerts.clear();
    EXPECT_EQ(mMaker.MakeSlider(kNoPoint, 0), nullptr);
    EXPECT_EQ(mAlerts.size(), 1u);
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    // A component that makes no frame leaves the document again.
    mAlerts.clear();
    // This failure comes late, when the component has already been made, so the command has to
    // take it out of the document again. Kind -1 skips the default name.
    EXPECT_EQ(mMaker.MakeComponent(CFrameless::kClassID, -1, zan_SRect(10, 10, 110, 60), 0), nullptr);
    EXPECT_EQ(mAlerts.size(), 1u);
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_EQ(mPage.GetFrameCount(), 0);
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}

TEST_F(NewComponents, InsertItemsAreEnabledForTheKindsThatExist) {
    zan_CMenu menu(1, zan_CString("Insert"));
    for (std::uint32_t id : {zo_CInsertMenuHandler::kInsertCollection, zo_CInsertMenuHandler::kInsertSlider,
                             zo_CInsertMenuHandler::kInsertGraph})
        menu.AppendItem(zan_CString("item"), id);
    zan_CMenuBar bar;
    bar.AddMenu(&menu);
    // False comes back even though the items are updated, so the result doesn't tell whether
    // anything changed.
    EXPECT_FALSE(mInsert.DoMenuUpdate(&bar, true));
    EXPECT_TRUE(menu.IsItemEnabled(0));  // the test collection kind
    EXPECT_FALSE(menu.IsItemEnabled(1)); // no slider yet
    EXPECT_TRUE(menu.IsItemEnabled(2));
    // The bar was given the address of a local menu, so the menu is taken out before both go out
    // of scope.
    bar.RemoveMenu(&menu);
}
