// Tests of menu updates along the handler chain, menu-item and toggle handlers, and keyboard shortcuts.
#include "zan_UiTestWindow.h"

#include "framework/ui/zan_CMenuItemHandler.h"
#include "framework/ui/zan_CToggleItemHandler.h"

#include "framework/core/zan_CString.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CTempMenuBar.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {

/// Enables its command by a flag and counts its runs.
class ItemHandler : public zan_CMenuItemHandler {
public:
    // The text is kept as a bare pointer, so it must outlive the handler; the tests pass string
    // literals. Null means that the handler has no text of its own.
    ItemHandler(std::uint32_t iId, bool iEnabled, const char* iText = nullptr)
        : zan_CMenuItemHandler(iId), mEnabled(iEnabled), mText(iText) {}
    bool IsEnabled() override { return mEnabled; }
    // Returning false leaves oText untouched, which lets the item keep the text it already has.
    bool GetItemText(bool, zan_CString& oText) override {
        if (mText == nullptr) {
            return false;
        }
        oText = mText;
        return true;
    }
    // The comma operator counts the run and then yields true, so the command is taken.
    bool DoIt(zan_CMenuEvent&) override { return ++mRuns, true; }
    bool mEnabled;
    const char* mText;
    int mRuns = 0;
};

/// A window with a real menu bar: one menu with three program items and one standard item.
class MenuWindow : public TestWindow {
public:
    // The standard item 57634 sits between the program items, so a result that depended on
    // position rather than on the id would show.
    MenuWindow() {
        mMenu = new zan_CMenu(1, zan_CString("&Edit"));
        mMenu->AppendItem(zan_CString("One"), 100);
        mMenu->AppendItem(zan_CString("Two"), 101);
        mMenu->AppendItem(zan_CString("&Copy\tCtrl+C"), 57634);
        mMenu->AppendItem(zan_CString("Three"), 102);
        mBar.AddMenu(mMenu);
    }
    zan_CMenuBar* GetMenuBar() override { return &mBar; }
    // False means either grey or not in the menu. The && keeps IsItemEnabled from being asked
    // about a position that was not found.
    bool Enabled(std::uint32_t iId) {
        int position = -1;
        return mMenu->FindItemIndex(iId, position) && mMenu->IsItemEnabled(position);
    }
    std::string Text(std::uint32_t iId) {
        int position = -1;
        zan_CString text;
        if (mMenu->FindItemIndex(iId, position)) {
            mMenu->GetItemText(position, text);
        }
        return text.CStr();
    }
    zan_CMenuBar mBar;
    zan_CMenu* mMenu;
};

} // namespace

TEST(MenuUpdate, GreysFirstThenEachHandlerSetsOnlyItsOwnItem) {
    MenuWindow window;
    auto& frame = window.AddFrame(zan_SRect(0, 0, 200, 200));
    auto* view = new RecordingView(&frame, zan_SRect(0, 0, 50, 50));
    view->mWantsTarget = true;
    // One handler hangs on the target view and the other on the frame around it, so the update has
    // to travel from the target outwards to reach both.
    ASSERT_TRUE(view->BecomeTarget(false));
    auto* one = new ItemHandler(100, true, "Uno");
    auto* two = new ItemHandler(101, false);
    view->AttachHandler(one);
    frame.AttachHandler(two);

    // Windows sends this message just before a menu opens, and the items are brought up to date in
    // answer to it.
    window.SendMessage(UM::kInitMenuPopup, 0, 0);
    EXPECT_TRUE(window.Enabled(100));
    EXPECT_EQ(window.Text(100), "Uno");
    EXPECT_FALSE(window.Enabled(101));
    // Item 101 keeps "Two" because its handler has no text to offer.
    EXPECT_EQ(window.Text(101), "Two");
    // No handler answers for 102, so it stays grey as the update left it. 57634 has no handler
    // either, yet stays enabled: in the menu bar, standard items are not greyed first.
    EXPECT_FALSE(window.Enabled(102));
    EXPECT_TRUE(window.Enabled(57634));

    // A disabled handler leaves its item as the update found it.
    two->mEnabled = true;
    // mEnabled alone would now enable the item, so a grey 101 can come only from the handler
    // itself being switched off.
    two->Disable();
    window.SendMessage(UM::kInitMenuPopup, 0, 0);
    EXPECT_FALSE(window.Enabled(101));
    two->Enable();
    window.SendMessage(UM::kInitMenuPopup, 0, 0);
    EXPECT_TRUE(window.Enabled(101));

    // A pop-up menu starts with every item grey, standard ones too.
    zan_CMenu popup(2, zan_CString("popup"));
    popup.AppendItem(zan_CString("Copy"), 57634);
    popup.AppendItem(zan_CString("One"), 100);
    {
        // The bar only borrows the pop-up. The inner block ends the bar first, and the pop-up is
        // examined afterwards.
        zan_CTempMenuBar bar(&popup);
        zan_CMouseEvent event(zan_kEventContextMenu, MakeMessage(window.GetHandle(), UM::kContextMenu, 0, 0),
                              window.GetHandle(), 1);
        view->UpdatePopupMenu(event, view, &bar);
    }
    EXPECT_FALSE(popup.IsItemEnabled(0));
    // Position 1 is item 100, which the handler on the view enables. Position 0 is the standard
    // item, for which no handler answers.
    EXPECT_TRUE(popup.IsItemEnabled(1));
}

TEST(MenuItemHandler, RunsItsOwnCommandOnlyWhenEnabled) {
    ItemHandler handler(100, false);
    zan_CMenuEvent mine(zan_kEventMenuCommand, MakeMessage(nullptr, UM::kCommand, 100, 0), nullptr);
    zan_CMenuEvent other(zan_kEventMenuCommand, MakeMessage(nullptr, UM::kCommand, 101, 0), nullptr);
    // The id matches but the item is disabled; the next refusal is the reverse, enabled but with
    // the id 101. Only the third call reaches DoIt, hence a single run.
    EXPECT_FALSE(handler.HandleMenuCommand(mine));
    handler.mEnabled = true;
    EXPECT_FALSE(handler.HandleMenuCommand(other));
    EXPECT_TRUE(handler.HandleMenuCommand(mine));
    EXPECT_EQ(handler.mRuns, 1);
}

TEST(ToggleItemHandler, ShowsTheTextOfItsStateAndFlipsIt) {
    struct Toggle : zan_CToggleItemHandler {
        using zan_CToggleItemHandler::zan_CToggleItemHandler;
        bool IsOn() override { return mOn; }
        void SetOn(bool iOn) override { mOn = iOn; }
        bool mOn = false;
    };
    Toggle toggle(100);
    zan_CString text("menu");
    // Before any texts are loaded the handler reports that it has none.
    EXPECT_FALSE(toggle.GetItemText(true, text));
    // Strings 0 and 1 of list 129 serve the off and the on state, in that order.
    toggle.LoadItemTexts(129, 0, 1);
    ASSERT_TRUE(toggle.GetItemText(true, text));
    EXPECT_STREQ(text.CStr(), "&Undo Cut Text");
    zan_CMenuEvent event(zan_kEventMenuCommand, MakeMessage(nullptr, UM::kCommand, 100, 0), nullptr);
    // The command reads IsOn and passes the opposite to SetOn, so mOn goes from false to true and
    // the next text is the other one.
    EXPECT_TRUE(toggle.HandleMenuCommand(event));
    EXPECT_TRUE(toggle.mOn);
    ASSERT_TRUE(toggle.GetItemText(true, text));
    EXPECT_STREQ(text.CStr(), "&Redo Cut Text");
}

TEST(KeyboardShortcut, RunsItsCommandOnlyWhenTheHandlerEnablesIt) {
    TestWindow window;
    window.show();
    auto& frame = window.AddFrame(zan_SRect(0, 0, 200, 200));
    auto* view = new RecordingView(&frame, zan_SRect(0, 0, 50, 50));
    view->mWantsTarget = true;
    // The view lets commands pass, leaving copy to run the one behind the shortcut.
    view->mTakeCommands = false;
    ASSERT_TRUE(view->BecomeTarget(false));
    auto* copy = new ItemHandler(57634, false);
    view->AttachHandler(copy);
    // The shortcut carries the same id as copy, which is how the key press finds that handler.
    window.SetAccelerators({{'C', zan_kModControl, 57634}});

    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
    QApplication::sendEvent(&window, &press);
    EXPECT_EQ(copy->mRuns, 0);
    // A shortcut whose handler is disabled does not reach the window as a menu command either.
    EXPECT_TRUE(window.mMenuCommands.empty());
    copy->mEnabled = true;
    QApplication::sendEvent(&window, &press);
    EXPECT_EQ(copy->mRuns, 1);
    // The shortcut never reached the views as a key.
    for (const std::string& entry : view->mLog) {
        // rfind with position 0 gives 0 only when the entry begins with "key", so this is a test
        // of the prefix.
        EXPECT_NE(entry.rfind("key", 0), 0u) << entry;
    }
    // Without Control the key is an ordinary key.
    view->mTakeKeys = false;
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QApplication::sendEvent(&window, &plain);
    EXPECT_EQ(copy->mRuns, 1);
    // With the key press declined by the view, the last thing it logs is the character.
    EXPECT_EQ(view->mLog.back(), "char c");
}
