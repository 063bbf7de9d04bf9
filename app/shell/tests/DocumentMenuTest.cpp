// Tests of the document's menu handlers: Re-randomize for the document and for one frame, their order.
#include "ComponentTestKinds.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/zo_RegisterDataModel.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "app/shell/menus/zan_MEventHandlerAdopter.h"
#include "app/shell/documents/zo_CDocumentMenuHandler.h"
#include "app/shell/documents/zo_CRandomizeDocItemHandler.h"
#include "app/shell/menus/zo_CShowHiddenItemHandler.h"
#include "framework/core/zan_MCommandOwner.h"
#include "app/shell/menus/zo_CUpdateDynamItemHandler.h"
#include "app/shell/menus/zo_CViewInWindowItemHandler.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_CTempMenuBar.h"

#include <gtest/gtest.h>

using namespace comptest;

namespace {

/// Records the case-value announcements of a collection as "first,count".
class CValuesRecorder : public zan_MReceiver {
public:
    // Listens for zo_kCaseValuesChanged alone, and the unchecked static_cast in
    // ReceiveNotification relies on that. Listening here for a message of another class would need
    // a test of the message before the cast.
    explicit CValuesRecorder(zo_CCollection& ioCollection) { ListenTo(&ioCollection, zo_kCaseValuesChanged); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        const auto& cases = static_cast<zo_CCaseDataNotification&>(ioNotification);
        // One entry per announcement, so comparing the whole vector checks the number of
        // announcements as well as their ranges: one announcement of four cases from case 0 gives
        // {"0,4"}.
        mSeen.push_back(std::to_string(cases.GetFirst()) + "," + std::to_string(cases.GetCount()));
    }
    std::vector<std::string> mSeen;
};

/// A one-menu bar holding the Re-randomize item.
struct CMenu {
    // The bar is given the address of menu, so menu has to be declared before bar: it is then
    // built first and destroyed last.
    CMenu() : menu(0, zan_CString("Analyze")), bar(&menu) {
        // Position 0, the default of Text() and the only item Enabled() looks at. Tests that
        // append an item of their own find it at position 2.
        menu.AppendItem(zan_CString("&Re-randomize\tCtrl+Y"), 38976);
        menu.AppendItem(zan_CString("&Inspect\tCtrl+I"), 38983);
    }
    bool Enabled() const { return menu.IsItemEnabled(0); }
    std::string Text(int iPosition = 0) const {
        zan_CString text;
        menu.GetItemText(iPosition, text);
        return text.CStr();
    }
    zan_CMenu menu;
    zan_CTempMenuBar bar;
};

/// The data model's kinds, which case values need, registered once.
struct CDataModel {
    // The function-local static runs the registrations when the first fixture is built and skips
    // them for each later test of the process.
    CDataModel() {
        static const bool sDone = [] {
            zan_RegisterFrameworkCore();
            zo_RegisterDataModel();
            return true;
        }();
        (void)sDone;
    }
};

// Bases are constructed from left to right, so CDataModel has registered the kinds before
// CDocumentFixture is built.
class DocumentMenu : public testing::Test, public CDataModel, public CDocumentFixture {};

// Runs the same handler twice, first on a document with only a graph, then with two collections
// added. One command then has to renew the values of both collections without recording an undo
// step.
TEST_F(DocumentMenu, ReRandomizeNeedsACollectionAndLeavesTheUndoHistoryAlone) {
    zan_MEventHandlerAdopter adopter;
    adopter.AdoptHandler(
        std::make_unique<zo_CDocumentMenuHandler>(nullptr, mDocument, mPage, mWindow, nullptr));
    CMenu menu;
    Add<CGraph>();
    menu.bar.UpdateAllMenus();
    adopter.DispatchMenuUpdate(&menu.bar, true);
    EXPECT_FALSE(menu.Enabled());
    // Both labels differ from those CMenu put in: the hyphen is gone from the first, and the
    // second has gained a space before the tab. The text changes even though the item is disabled.
    EXPECT_EQ(menu.Text(), "&Rerandomize\tCtrl+Y");
    EXPECT_EQ(menu.Text(1), "&Inspect \tCtrl+I");
    zan_CMenuEvent command = MenuEvent(38976);
    EXPECT_FALSE(adopter.DispatchMenuCommand(command));

    CCollection& people = Add<CCollection>("People");
    people.Collection().AppendCases(4);
    CCollection& places = Add<CCollection>("Places");
    places.Collection().AppendCases(2);
    // The recorders start to listen after AppendCases, so the lists hold only what the command
    // announces.
    CValuesRecorder peopleValues(people.Collection());
    CValuesRecorder placesValues(places.Collection());
    adopter.DispatchMenuUpdate(&menu.bar, true);
    EXPECT_TRUE(menu.Enabled());
    // Counted after the collections were added, so the comparison below isolates the command: the
    // same count means it recorded nothing.
    const std::int32_t done = mDocument.mHistory.CountDone();
    EXPECT_TRUE(adopter.DispatchMenuCommand(command));
    EXPECT_EQ(peopleValues.mSeen, (std::vector<std::string>{"0,4"}));
    EXPECT_EQ(placesValues.mSeen, (std::vector<std::string>{"0,2"}));
    EXPECT_EQ(mDocument.mHistory.CountDone(), done);
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}

// Tries one handler class with four origins: attached by a frame, built on a table's data source,
// built with no source, and built with a frame that brings its own item text and action.
TEST_F(DocumentMenu, AFramesItemFollowsItsCaseDataAndItsOwnText) {
    CCollection& people = Add<CCollection>("People");
    people.Collection().AppendCases(3);
    CValuesRecorder values(people.Collection());
    zan_CComponentFrame& frame = Frame(people, zan_SRect(10, 10, 200, 100));
    // The frame put the handler on its chain when it was set up.
    zo_CUpdateDynamItemHandler* attached = nullptr;
    // The handler is found by its class, not by its place in the chain. There is no break, so the
    // last match would win.
    for (zan_MEventHandler* handler : frame.GetAttachedHandlers()) {
        if (auto* item = dynamic_cast<zo_CUpdateDynamItemHandler*>(handler)) {
            attached = item;
        }
    }
    ASSERT_NE(attached, nullptr);
    CMenu menu;
    attached->DoMenuUpdate(&menu.bar, true);
    EXPECT_TRUE(menu.Enabled());
    EXPECT_EQ(menu.Text(), "&Re-randomize\tCtrl+Y");
    zan_CMenuEvent command = MenuEvent(38976);
    EXPECT_TRUE(attached->DoMenuCommand(command));
    EXPECT_EQ(values.mSeen, (std::vector<std::string>{"0,3"}));

    // A locked collection must be refused twice: the update disables the item, and the command
    // itself answers false when it arrives anyway. The lock is lifted again because the commands
    // below need to run.
    people.Collection().SetLocked(true);
    attached->DoMenuUpdate(&menu.bar, true);
    EXPECT_FALSE(menu.Enabled());
    EXPECT_FALSE(attached->DoMenuCommand(command));
    people.Collection().SetLocked(false);

    // A case table's item re-randomizes the collection it shows.
    CTable& table = Add<CTable>();
    table.SetSourceRef(people.GetReference());
    // The source reference has to be set before this, because the handler receives the table's
    // data source when it is constructed. The recorder on people then shows that the table leads
    // to the same collection.
    zo_CUpdateDynamItemHandler tableItem(table.GetDataSource(), nullptr);
    values.mSeen.clear();
    EXPECT_TRUE(tableItem.DoMenuCommand(command));
    EXPECT_EQ(values.mSeen, (std::vector<std::string>{"0,3"}));

    // A null source is allowed and means a disabled item.
    zo_CUpdateDynamItemHandler noSource(nullptr, nullptr);
    EXPECT_FALSE(noSource.IsEnabled());

    COwnItemFrame own(people, mWindow, zan_SRect(0, 0, 50, 50));
    // The frame takes precedence over the collection passed beside it: its text replaces the
    // standard label, and the command counts one run in the frame while the collection announces
    // nothing.
    zo_CUpdateDynamItemHandler ownItem(&people.Collection(), &own);
    ownItem.DoMenuUpdate(&menu.bar, true);
    EXPECT_EQ(menu.Text(), "Run &Again\tCtrl+Y");
    values.mSeen.clear();
    EXPECT_TRUE(ownItem.DoMenuCommand(command));
    EXPECT_EQ(own.mRuns, 1);
    EXPECT_TRUE(values.mSeen.empty());
}

/// The document as the owner of the undo step.
class CDocumentOwner : public zan_MCommandOwner {
public:
    // Keeps a reference, so the history has to outlive this owner. In the test below it belongs to
    // the fixture's document.
    explicit CDocumentOwner(zan_CUndoHistory& ioHistory) : mHistory(ioHistory) {}
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }

private:
    zan_CUndoHistory& mHistory;
};

TEST_F(DocumentMenu, ShowHiddenObjectsShowsEveryHiddenFrameAndOneUndoHidesThemAgain) {
    CDocumentOwner owner(mDocument.mHistory);
    zo_CShowHiddenItemHandler handler(&owner, mPage);
    std::vector<zan_CComponentFrame*> frames;
    for (int i = 0; i < 4; ++i) {
        // Steps of 50 with a width of 30 keep the frames apart: i = 2 gives (110, 10, 140, 40).
        frames.push_back(&Frame(Add<CGraph>(), zan_SRect(10 + 50 * i, 10, 40 + 50 * i, 40)));
    }
    CMenu menu;
    menu.menu.AppendItem(zan_CString("Show Hidden O&bjects"), 38942);
    handler.DoMenuUpdate(&menu.bar, true);
    EXPECT_FALSE(menu.menu.IsItemEnabled(2));
    // Frame 1 stays visible on purpose. After the undo it must still be visible, which shows that
    // the step remembers which frames it revealed instead of hiding them all.
    for (int i : {0, 2, 3}) {
        mPage.ShowFrame(*frames[i], false);
    }
    ASSERT_EQ(mPage.CountHiddenFrames(), 3);
    handler.DoMenuUpdate(&menu.bar, true);
    EXPECT_TRUE(menu.menu.IsItemEnabled(2));

    zan_CMenuEvent command = MenuEvent(38942);
    EXPECT_TRUE(handler.DoMenuCommand(command));
    EXPECT_EQ(mPage.CountHiddenFrames(), 0);
    ASSERT_TRUE(mDocument.mHistory.CanUndo());
    zan_CString undo;
    zan_CString redo;
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo, zan_CString("&Undo Show Hidden Objects"));
    mDocument.mHistory.Undo();
    // A single Undo hides all three frames again and leaves nothing more to undo, so the command
    // recorded one group and not a step per frame.
    EXPECT_EQ(mPage.CountHiddenFrames(), 3);
    EXPECT_TRUE(frames[1]->IsVisible());
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
    mDocument.mHistory.Redo();
    EXPECT_EQ(mPage.CountHiddenFrames(), 0);
    mDocument.mHistory.DisposeAll(); // before the owner of the group goes
}

TEST_F(DocumentMenu, ThePagesContextMenuHoldsTheSixInsertCommands) {
    zo_CDocumentMenuHandler handler(nullptr, mDocument, mPage, mWindow, nullptr);
    // The caller owns the menu that MakeContextMenu returns, so it goes straight into a
    // unique_ptr.
    const std::unique_ptr<zan_CPopupMenu> menu(handler.MakeContextMenu());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetItemCount(), 6);
    for (int i = 0; i < 6; ++i) {
        // The ids follow each other without a gap, in menu order: position 5 has 38957, the item
        // whose text is checked below.
        EXPECT_EQ(menu->GetItemId(i), 38952u + static_cast<std::uint32_t>(i)) << i;
    }
    zan_CString text;
    menu->GetItemText(5, text);
    EXPECT_EQ(text, zan_CString("Te&xt\tCtrl+Shift+T"));
}

/// A frame of the text kind's class code.
class CTextKindFrame : public zan_CComponentFrame {
    // The class code belongs to the frame, while the component behind it may be a plain CGraph.
    // The test below uses that: both of its components are graphs, and only the frame's class
    // makes the difference.
    ZAN_ARCHIVABLE_CLASS(CTextKindFrame, zan_CComponentFrame, zan_FourCC("TxtF"))
    CTextKindFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
        : zan_CComponentFrame(iComponent, iWindow, iBounds) {}
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

TEST_F(DocumentMenu, ViewInWindowOpensOneWindowForTheCurrentFrameButNotForText) {
    zo_CViewInWindowItemHandler handler(mWindow, mPage);
    CMenu menu;
    menu.menu.AppendItem(zan_CString("&View in Window\tAlt+V"), 38944);
    handler.DoMenuUpdate(&menu.bar, true);
    EXPECT_FALSE(menu.menu.IsItemEnabled(2)); // no current frame

    CGraph& text = Add<CGraph>();
    mPage.AddFrame(std::make_unique<CTextKindFrame>(text, mWindow, zan_SRect(0, 0, 50, 20)));
    // AddFrame took ownership of the new frame, so it is fetched back from the page to be made the
    // current one.
    mPage.SetCurrentFrame(mPage.GetFirstFrame());
    handler.DoMenuUpdate(&menu.bar, true);
    EXPECT_FALSE(menu.menu.IsItemEnabled(2));

    CGraph& graph = Add<CGraph>("Graph 1");
    zan_CComponentFrame& frame = Frame(graph, zan_SRect(60, 10, 260, 110));
    mPage.SetCurrentFrame(&frame);
    handler.DoMenuUpdate(&menu.bar, true);
    EXPECT_TRUE(menu.menu.IsItemEnabled(2));
    zan_CMenuEvent command = MenuEvent(38944);
    EXPECT_TRUE(handler.DoMenuCommand(command));
    // Windows are looked up by component. The second command must also answer true, and the same
    // pointer from Find shows that it did not replace the window.
    zan_CComponentWindow* window = zan_CComponentWindow::Find(&graph);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(handler.DoMenuCommand(command)); // the same window, brought to the front
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), window);
    // Closed while the graph still exists, since the component is the key by which the window is
    // found.
    zan_CloseComponentWindow(&graph);
    EXPECT_EQ(zan_CComponentWindow::Find(&graph), nullptr);
}

TEST(EventHandlerAdopter, KeepsDescendingPriorityAndAdoptionOrderAmongEquals) {
    /// Answers true to the update when told to; records that it was asked.
    class CHandler : public zan_MEventHandler {
    public:
        CHandler(std::int32_t iPriority, char iName, std::string& ioLog, bool iTakes)
            : zan_MEventHandler(nullptr, iPriority), mName(iName), mLog(ioLog), mTakes(iTakes) {}
        bool DoMenuUpdate(zan_CMenuBar*, bool) override {
            // Logs before it answers, so the string gives the order of asking whatever the answers
            // are.
            mLog += mName;
            return mTakes;
        }

    private:
        char mName;
        std::string& mLog;
        bool mTakes;
    };
    // Declared before the adopter, which owns handlers that refer to this string, so it is
    // destroyed after them.
    std::string log;
    zan_MEventHandlerAdopter adopter;
    // Priorities a0, b5, c0, d5, e-1 give the order b and d, then a and c, then e. Within a pair
    // the one adopted first is asked first.
    adopter.AdoptHandler(std::make_unique<CHandler>(0, 'a', log, false));
    adopter.AdoptHandler(std::make_unique<CHandler>(5, 'b', log, false));
    adopter.AdoptHandler(std::make_unique<CHandler>(0, 'c', log, true));
    adopter.AdoptHandler(std::make_unique<CHandler>(5, 'd', log, false));
    adopter.AdoptHandler(std::make_unique<CHandler>(-1, 'e', log, false));
    // The dispatch answers false although c answered true, so its result does not tell whether a
    // handler accepted the update.
    EXPECT_FALSE(adopter.DispatchMenuUpdate(nullptr, true));
    EXPECT_EQ(log, "bdace"); // an update answered true still reaches every adopted handler
}

} // namespace
