// Tests of menus, menu bars, pop-up menus and menu item installers.
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_CTempMenuBar.h"
#include "platform/zan_StripMenuMnemonics.h"
#include "platform/zan_win_CCommandEvent.h"
#include "platform/zan_win_UMenus.h"
#include "platform/zan_win_UResources.h"

#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_XPlatformError.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

zan_CString S(const char* iText) {
    return zan_CString(iText);
}

// The text comes back by value, so an expectation can use it in one expression. It is the item's
// whole text, including the tab and the shortcut after it.
zan_CString TextAt(const zan_CMenu& iMenu, int iPosition) {
    zan_CString text;
    iMenu.GetItemText(iPosition, text);
    return text;
}

/// Counts the dying notifications of the menus it watches.
class DeathWatch : public zan_MReceiver {
public:
    // The watcher subscribes to the dying code only, and must do so while the menu is still alive.
    void Watch(zan_CMenu* iMenu) { ListenTo(iMenu, zan_kNotifierDyingCode); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
            ++mDeaths;
        }
    }
    int mDeaths = 0;
};

// Item texts hold the label and the shortcut in one string, split by a tab. The test reads the two
// halves separately, then changes labels through the bar, which finds items by command id, while
// the menu's own calls take positions.
TEST(Menu, TextsShortcutsAndTheBarKeepTheShortcut) {
    zan_CMenu menu(1, S("&Edit"));
    menu.AppendItem(S("&Open...\tCtrl+O"), 57601);
    menu.AppendItem(S("&Undo\tCtrl+Z"), 57643);
    menu.AppendItem(S("Cut Formula"), 39033);
    menu.AppendSeparator();

    zan_CString text;
    menu.GetItemTextNoShortcut(0, text);
    EXPECT_EQ(text, S("&Open..."));
    menu.GetItemShortcut(0, text);
    EXPECT_EQ(text, S("Ctrl+O"));
    menu.GetItemShortcut(2, text);
    EXPECT_EQ(text, S(""));
    // Position 3 is the separator. It counts as an item and reads as an empty text.
    EXPECT_EQ(TextAt(menu, 3), S(""));

    zan_CMenuBar bar;
    bar.AddMenu(&menu);
    // The new label has no tab, so the bar carries over the old shortcut: "&Undo\tCtrl+Z" becomes
    // "&Undo Value Change\tCtrl+Z". The item renamed next had no shortcut, and its text gets no
    // tab either.
    bar.SetItemText(57643, S("&Undo Value Change"));
    EXPECT_EQ(TextAt(menu, 1), S("&Undo Value Change\tCtrl+Z"));
    bar.SetItemText(39033, S("Cut"));
    EXPECT_EQ(TextAt(menu, 2), S("Cut"));
    // No listed menu holds this command id. The call must pass without an exception, unlike the
    // call with a bad position further down.
    bar.SetItemText(12345, S("nothing"));
    // The label is entry 0 of string list 129, counted from zero, and the item's own shortcut is
    // kept behind it.
    bar.SetItemTextFromList(57601, 129, 0);
    EXPECT_EQ(TextAt(menu, 0), S("&Undo Cut Text\tCtrl+O"));
    // An index past the end of the list gives an empty label rather than an error, so only the tab
    // and the shortcut remain.
    bar.SetItemTextFromList(57601, 129, 4000);
    EXPECT_EQ(TextAt(menu, 0), S("\tCtrl+O"));

    int position = -1;
    // The search compares the whole text and minds the case. On failure it sets the position to
    // -1, so the 2 found here does not survive the next search.
    EXPECT_TRUE(menu.FindItemByText(S("Cut"), position));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(menu.FindItemByText(S("cut"), position));
    EXPECT_EQ(position, -1);
    // 4 is neither a command id in this menu nor a valid position, since the four items sit at 0
    // to 3.
    EXPECT_FALSE(menu.FindItemIndex(4, position));
    EXPECT_EQ(position, -1);

    // A text beyond 255 bytes is cut on a character boundary.
    std::string longText(254, 'a');
    // The two bytes of this one character bring the text to 256 bytes. A plain cut at 255 would
    // keep half of the character, so the whole character goes and 254 bytes stay.
    longText += "\xC3\xA9";
    menu.SetItemText(2, zan_CString(longText));
    EXPECT_EQ(TextAt(menu, 2).GetLength(), 254);

    try {
        // Position 9 lies past the four items. The failure on the next line is reached only when
        // the call returns instead of throwing.
        menu.EnableItem(9, true);
        ADD_FAILURE() << "no exception";
    } catch (const zan_XPlatformError& e) {
        EXPECT_EQ(e.GetErrorCode(), zan_kMenuItemNotFoundError);
    }
    bar.RemoveMenu(&menu);
}

// Three command ids are enough to show the rule: 57643 and 57635 count as standard and 38976 does
// not.
TEST(Menu, BulkEnablingKeepsTheStandardRangeAndChecksAreCleared) {
    zan_CMenu menu(1, S("M"));
    menu.AppendItem(S("&Undo\tCtrl+Z"), 57643);
    menu.AppendItem(S("&Re-randomize\tCtrl+Y"), 38976);
    menu.AppendItem(S("Cu&t\tCtrl+X"), 57635);
    zan_CMenuBar bar;
    bar.AddMenu(&menu);

    bar.DisableNonStandardItems();
    EXPECT_TRUE(menu.IsItemEnabled(0));
    EXPECT_FALSE(menu.IsItemEnabled(1));
    EXPECT_TRUE(menu.IsItemEnabled(2));
    // The update leaves the standard items disabled too. A command that should be available
    // therefore has to be enabled after the update, as the next call does for 57635.
    bar.UpdateAllMenus();
    EXPECT_FALSE(menu.IsItemEnabled(0));
    EXPECT_FALSE(menu.IsItemEnabled(2));
    bar.EnableItem(57635, true);
    EXPECT_TRUE(menu.IsItemEnabled(2));

    // The bar takes a command id and the menu a position, so these two calls check the first and
    // the last item. Clearing must then reach both.
    bar.CheckItem(57643, true);
    menu.CheckItem(2, true);
    EXPECT_TRUE(menu.IsItemChecked(0));
    menu.UncheckAllItems();
    EXPECT_FALSE(menu.IsItemChecked(0));
    EXPECT_FALSE(menu.IsItemChecked(2));
    bar.RemoveMenu(&menu);
}

TEST(Menu, SubmenuRecordsFollowInsertionsAndRemovals) {
    auto menu = std::make_unique<zan_CMenu>(5, S("Top"));
    menu->AppendItem(S("A"), 1);
    menu->AppendItem(S("B"), 2);
    menu->AppendItem(S("Cascade"), 3);
    // The submenu is built from menu resource 768 and hung on the item at position 2. The menu
    // records it in two lists that run in step, one of submenus and one of their positions.
    menu->AttachSubmenu(2, 768);
    ASSERT_EQ(menu->GetSubmenus().size(), 1U);
    // This is a borrowed pointer. It is valid until the cascading item is removed below, which
    // destroys the submenu.
    zan_CMenu* submenu = menu->GetSubmenus()[0];
    EXPECT_TRUE(menu->HasSubmenu(2));
    EXPECT_EQ(menu->GetSubmenuHandle(2), submenu->GetHandle());
    EXPECT_EQ(submenu->GetItemCount(), 5);

    // A bar that listed the submenu drops it when it is destroyed.
    zan_CMenuBar bar;
    // Adding a menu also lists its submenus, so one call gives two entries, the parent first.
    bar.AddMenu(menu.get());
    ASSERT_EQ(bar.GetMenus().size(), 2U);
    EXPECT_EQ(bar.GetMenus()[1], submenu);
    int position = -1;
    // The position returned counts inside the submenu that holds the command, not inside the top
    // menu.
    EXPECT_EQ(bar.FindMenuContainingItem(57637, position), submenu);
    EXPECT_EQ(position, 2);

    DeathWatch watch;
    watch.Watch(submenu);
    // Inserting in front of the cascading item moves its record from 2 to 3, and removing the new
    // item moves it back to 2. Records left alone would point at the wrong item. Neither step may
    // destroy the submenu, which the count of deaths confirms.
    menu->InsertItem(0, S("First"), 9);
    EXPECT_EQ(menu->GetSubmenuPositions()[0], 3);
    menu->RemoveItem(0);
    EXPECT_EQ(menu->GetSubmenuPositions()[0], 2);
    EXPECT_EQ(watch.mDeaths, 0);
    // Removing the cascading item destroys its submenu. The dying notification goes out once, the
    // menu forgets the record and the bar drops its entry, leaving "A" and "B" in the menu.
    menu->RemoveItem(2);
    EXPECT_EQ(watch.mDeaths, 1);
    EXPECT_TRUE(menu->GetSubmenus().empty());
    EXPECT_EQ(bar.GetMenus().size(), 1U);
    EXPECT_EQ(menu->GetItemCount(), 2);
    bar.RemoveMenu(menu.get());

    zan_CMenu empty(6, S("E"));
    // Clearing a menu that has no items is allowed and changes nothing.
    empty.RemoveAllItems();
    EXPECT_EQ(empty.GetItemCount(), 0);
}

TEST(Menu, AppendItemsOfSkipsCascadingItemsAndMissingResourcesThrow) {
    zan_CMenu source(1, S("S"));
    source.AppendItem(S("Count"), 11);
    source.AppendItem(S("More"), 12);
    source.AttachSubmenu(1, 768);
    source.AppendItem(S("Density"), 13);
    // The item at position 2 is disabled before the copy, so the test can tell that the state
    // travels along with the text and the id.
    source.EnableItem(2, false);

    zan_CMenu target(2, S("T"));
    target.AppendItem(S("Own"), 10);
    // The copies go behind the item already there, and the cascading "More" is left out. "Density"
    // therefore moves from position 2 in the source to position 2 in the target only because "Own"
    // takes the place of the skipped item.
    target.AppendItemsOf(source);
    ASSERT_EQ(target.GetItemCount(), 3);
    EXPECT_EQ(TextAt(target, 1), S("Count"));
    EXPECT_EQ(target.GetItemId(2), 13U);
    EXPECT_FALSE(target.IsItemEnabled(2));

    try {
        // A menu id without a resource makes the constructor throw, so no half-built menu comes
        // into being.
        zan_CMenu missing(nullptr, 4321);
        ADD_FAILURE() << "no exception";
    } catch (const zan_XPlatformError& e) {
        EXPECT_EQ(e.GetErrorCode(), zan_kMenuResourceNotFoundError);
    }
}

TEST(Menu, ItemsCarryThePromptStoredUnderTheirCommandIdAsStatusTip) {
    zan_CMenu menu(1, S("&File"));
    menu.AppendItem(S("&Import From File..."), 38913);
    menu.AppendItem(S("Least-Squares Line"), 41216);
    menu.AppendItem(S("Own"), 12345);
    const QList<QAction*> actions = menu.GetHandle()->actions();
    ASSERT_EQ(actions.size(), 3);
    // The short name after the line break stays out of the status bar.
    EXPECT_EQ(actions[0]->statusTip(), QString("Import cases from a text file into a collection."));
    EXPECT_EQ(actions[1]->statusTip(), QString("Show/hide least-squares linear regression line"));
    EXPECT_TRUE(actions[2]->statusTip().isEmpty());
    EXPECT_EQ(zan_win_UMenus::GetPrompt(38915), S("Export cases from the collection into a text file."));
    // Neither id has a prompt. The second is 38913 plus 0x10000, so a lookup that kept only the
    // low 16 bits would wrongly find the import prompt.
    EXPECT_EQ(zan_win_UMenus::GetPrompt(0), S(""));
    EXPECT_EQ(zan_win_UMenus::GetPrompt(0x10000 + 38913), S(""));

    // A menu read from the resources and an item whose id changes follow the same rule.
    const std::vector<zan_win_SMenuEntry>* resource = zan_win_FindMenuResource(129);
    ASSERT_NE(resource, nullptr);
    // The builder hands over a raw pointer, which the test takes into ownership here. The menus
    // and items looked at below belong to this bar and live only as long as it does.
    std::unique_ptr<QMenuBar> bar(zan_win_UMenus::BuildMenuBar(*resource));
    QAction* inspect = nullptr;
    for (QAction* top : bar->actions())
        if (top->menu() != nullptr)
            for (QAction* item : top->menu()->actions())
                if (zan_win_UMenus::GetId(item) == 38983)
                    inspect = item;
    ASSERT_NE(inspect, nullptr);
    EXPECT_EQ(inspect->statusTip(), QString("Open an inspector for the selected data."));
    // Changing the id looks the prompt up again. 12345 has none, so the old tip must be cleared
    // rather than left standing.
    zan_win_UMenus::SetId(inspect, 12345);
    EXPECT_TRUE(inspect->statusTip().isEmpty());
}

TEST(MenuBar, MenusKeepTheirOrderInTheBarAndTheList) {
    zan_CMenuBar bar;
    zan_CMenu first(3072, S("&Graph"));
    zan_CMenu second(3073, S("&Other"));
    zan_CMenu third(3074, S("&Third"));
    bar.AddMenu(&first);
    bar.AddMenu(&second);
    // The first argument is the id of the menu to insert before. The third menu therefore lands
    // between the other two, both in the Qt bar and in the bar's own list.
    bar.InsertMenu(3073, &third);
    ASSERT_EQ(bar.GetMenuCount(), 3);
    const QList<QAction*> items = bar.GetHandle()->actions();
    EXPECT_EQ(items[0]->menu(), first.GetHandle());
    EXPECT_EQ(items[1]->menu(), third.GetHandle());
    EXPECT_EQ(items[2]->menu(), second.GetHandle());
    EXPECT_EQ(items[1]->text(), QStringLiteral("&Third"));
    EXPECT_EQ(bar.GetMenus(), (std::vector<zan_CMenu*>{&first, &third, &second}));
    EXPECT_TRUE(third.IsInstalled());
    EXPECT_EQ(bar.FindMenuByTitle(S("&Other")), &second);
    EXPECT_EQ(bar.FindMenuByTitle(S("&other")), nullptr);

    zan_CMenu unlisted(4000, S("U"));
    // Removing a menu the bar does not list is harmless and leaves the count at 3.
    bar.RemoveMenu(&unlisted);
    EXPECT_EQ(bar.GetMenuCount(), 3);

    // A command id held by two menus is acted on in the first listed one only.
    first.AppendItem(S("Shared"), 700);
    second.AppendItem(S("Shared"), 700);
    // Both menus hold command 700 at position 0, enabled when appended. Only the first one in the
    // bar's order is changed, so a duplicate id further along keeps its old state.
    bar.EnableItem(700, false);
    EXPECT_FALSE(first.IsItemEnabled(0));
    EXPECT_TRUE(second.IsItemEnabled(0));

    bar.RemoveMenu(&third);
    EXPECT_FALSE(third.IsInstalled());
    EXPECT_EQ(bar.GetMenuCount(), 2);
    EXPECT_EQ(bar.GetMenus(), (std::vector<zan_CMenu*>{&first, &second}));
    // The menus are declared after the bar and so are destroyed before it. They are taken out
    // while all of the objects are still alive.
    bar.RemoveMenu(&first);
    bar.RemoveMenu(&second);
}

TEST(MenuBar, WrappingTheDocumentBarAdoptsItsEightMenus) {
    const std::vector<zan_win_SMenuEntry>* resource = zan_win_FindMenuResource(129);
    ASSERT_NE(resource, nullptr);
    // The Qt bar is held outside the inner block, so it can still be examined after the wrapping
    // object is gone.
    std::unique_ptr<QMenuBar> handle(zan_win_UMenus::BuildMenuBar(*resource));
    {
        zan_CMenuBar bar(handle.get(), nullptr);
        ASSERT_EQ(bar.GetMenus().size(), 8U);
        const char* titles[] = {"&File", "&Edit",    "Displa&y", "&Insert",
                                "&Data", "&Analyze", "&Window",  "&Help"};
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(titles[i]);
            const zan_CMenu* menu = bar.GetMenus()[static_cast<std::size_t>(i)];
            EXPECT_EQ(menu->GetTitle(), S(titles[i]));
            EXPECT_TRUE(menu->IsInstalled());
            // The wrappers do not own the Qt menus they stand for. This is what lets the menus
            // survive the end of the block.
            EXPECT_FALSE(menu->OwnsHandle());
        }
        int position = -1;
        const zan_CMenu* edit = bar.FindMenuContainingItem(57643, position);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetTitle(), S("&Edit"));
        EXPECT_EQ(position, 0);

        // The standard bar's placement: a frame's menu just before "&Window".
        zan_CMenu graph(3072, S("&Graph"));
        // "&Window" stands at index 6 in the titles above. The new menu takes that index and
        // pushes "&Window" to 7, and its removal brings the bar back to eight.
        bar.InsertMenuBefore(bar.FindMenuByTitle(S("&Window")), &graph);
        EXPECT_EQ(handle->actions()[6]->menu(), graph.GetHandle());
        EXPECT_EQ(bar.GetMenus()[6], &graph);
        bar.RemoveMenu(&graph);
        EXPECT_EQ(handle->actions().size(), 8);
    }
    // The system menus outlive the wrapping objects.
    ASSERT_EQ(handle->actions().size(), 8);
    // Index 1 is "&Edit". Qt counts separators among a menu's actions, so they would be part of
    // the 20.
    EXPECT_EQ(handle->actions()[1]->menu()->actions().size(), 20);
}

TEST(MenuBar, TempBarCarriesAPopupThroughAnUpdateAndLeavesItAlive) {
    zan_CPopupMenu popup(nullptr, 768);
    // Resource 768 has five items, so position 4 is the last of them. The attached submenu lets
    // the test see whether the bar reaches nested menus as well.
    popup.AttachSubmenu(4, 2304);
    {
        // The bar lists the pop-up and its submenu only for the length of this block. Its end must
        // detach the pop-up without destroying it.
        zan_CTempMenuBar bar(&popup);
        EXPECT_EQ(bar.GetMenus().size(), 2U);
        bar.UpdateAllMenus();
        // Enabling comes after the update, which disables the items it finds. The command sits at
        // position 1 and keeps its enabled state once the bar is gone.
        bar.EnableItem(57634, true);
    }
    EXPECT_FALSE(popup.IsInstalled());
    EXPECT_FALSE(popup.IsItemEnabled(0));
    EXPECT_TRUE(popup.IsItemEnabled(1));
    EXPECT_FALSE(popup.GetSubmenus()[0]->IsItemEnabled(0));

    zan_StripMenuMnemonics(popup);
    zan_CMenu menu(1, S("M"));
    menu.AppendItem(S("Cu&t\tCtrl+&X"), 1);
    zan_StripMenuMnemonics(menu);
    // Only the label loses its ampersand. The one after the tab belongs to the shortcut and stays.
    EXPECT_EQ(TextAt(menu, 0), S("Cut\tCtrl+&X"));
}

/// Runs the next pop-up that opens: records where it opened, then chooses the item at the position (or
/// dismisses it with Escape for -1).
void AnswerNextPopup(int iChoice, QPoint* oOpenedAt) {
    // Tracking blocks until the pop-up closes, so the answer is queued first and runs from the
    // event loop that the open pop-up keeps going. Call this before tracking, and keep the point
    // alive until then.
    QTimer::singleShot(0, [iChoice, oOpenedAt] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        *oOpenedAt = popup->pos();
        // Return chooses the highlighted item, so the item has to be made active before the key is
        // sent. With -1 nothing is highlighted and Escape closes the menu.
        if (iChoice >= 0) {
            popup->setActiveAction(popup->actions()[iChoice]);
        }
        QKeyEvent press(QEvent::KeyPress, iChoice >= 0 ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &press);
    });
}

TEST(PopupMenu, TrackingOpensNearTheCheckedItemAndReturnsTheChoice) {
    QWidget window;
    zan_CPopupMenu popup(zan_CPopupMenu::NoMenuId, S(""));
    popup.AppendItem(S("One"), 1);
    popup.AppendItem(S("Two"), 2);
    popup.AppendItem(S("Three"), 3);

    QPoint openedAt;
    AnswerNextPopup(1, &openedAt);
    // With nothing checked the menu opens at the given point, its fractions cut off: 100.7 and
    // 200.9 become 100 and 200. The result is the command id 2, not the position 1.
    EXPECT_EQ(popup.Track(&window, zan_SPoint{100.7, 200.9}, true), 2U);
    EXPECT_EQ(openedAt, QPoint(100, 200));
    EXPECT_EQ(popup.GetCheckedItemIndex(), -1);

    popup.CheckItem(2, true);
    const int line = popup.GetLineHeight();
    // A line height of zero would make the shift tested below vanish, and the comparison would
    // prove nothing.
    ASSERT_GT(line, 0);
    AnswerNextPopup(-1, &openedAt);
    EXPECT_EQ(popup.Track(&window, zan_SPoint{150.0, 300.0}, true), 0U);
    // The checked item at position 2 shifts the menu up by 2 + 1 lines. With a line height of 20,
    // for example, it would open at 300 - 60 = 240. The dismissed menu returned 0 and still
    // recorded where it opened.
    EXPECT_EQ(popup.GetLastTrackY(), 300 - 3 * line);
    EXPECT_EQ(openedAt, QPoint(150, 300 - 3 * line));

    // Marking: exclusive leaves only the choice checked; without it earlier checks stay.
    popup.mMarkChosen = true;
    popup.mExclusive = true;
    AnswerNextPopup(1, &openedAt);
    EXPECT_EQ(popup.Track(&window, zan_SPoint{100, 400}, true), 2U);
    EXPECT_FALSE(popup.IsItemChecked(2));
    EXPECT_TRUE(popup.IsItemChecked(1));
    popup.mExclusive = false;
    AnswerNextPopup(0, &openedAt);
    EXPECT_EQ(popup.Track(&window, zan_SPoint{100, 400}, true), 1U);
    EXPECT_TRUE(popup.IsItemChecked(0));
    EXPECT_TRUE(popup.IsItemChecked(1));
}

/// A window that counts the commands delivered to it.
class CommandWindow : public QWidget {
public:
    std::vector<std::uint32_t> mCommands;

protected:
    bool event(QEvent* ioEvent) override {
        if (ioEvent->type() == zan_win_CCommandEvent::GetType()) {
            // The cast is valid only because the event type was tested just before. Other events
            // go on to QWidget, which the window needs in order to work normally.
            mCommands.push_back(static_cast<zan_win_CCommandEvent*>(ioEvent)->GetCommandId());
            return true;
        }
        return QWidget::event(ioEvent);
    }
};

TEST(PopupMenu, AChosenCommandIsPostedOnceWhileOneIsWaiting) {
    CommandWindow window;
    zan_CPopupMenu popup(zan_CPopupMenu::NoMenuId, S(""));
    popup.AppendItem(S("One"), 41);
    popup.AppendItem(S("Two"), 42);

    QPoint openedAt;
    AnswerNextPopup(0, &openedAt);
    EXPECT_EQ(popup.TrackAndPost(&window, zan_SPoint{10, 10}, false), 41U);
    EXPECT_TRUE(zan_win_CCommandEvent::HasPending(&window));
    AnswerNextPopup(1, &openedAt);
    // The return value reports the choice even when no second command is posted. 41 is still
    // waiting, so 42 is returned but does not reach the window, whose list below holds 41 alone.
    EXPECT_EQ(popup.TrackAndPost(&window, zan_SPoint{10, 10}, false), 42U);
    AnswerNextPopup(-1, &openedAt);
    EXPECT_EQ(popup.TrackAndPost(&window, zan_SPoint{10, 10}, false), 0U);
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(window.mCommands, (std::vector<std::uint32_t>{41}));
    EXPECT_FALSE(zan_win_CCommandEvent::HasPending(&window));

    // With the waiting command delivered, the window accepts a new one, so the limit is on waiting
    // commands and not on the total.
    zan_CPopupMenu::PostCommand(&window, 43);
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(window.mCommands.back(), 43U);
}

TEST(MenuItemInstaller, AppendsItemsSeparatorsAndSubmenusFromTheStringLists) {
    zan_CMenuItemInstaller installer;
    installer.AddItem(501, 129, 0);
    installer.AddSeparator();
    // The arguments are the command id, the string list, the index in it and the menu resource for
    // the submenu. The installer only collects entries here; the menu is filled when they are
    // installed.
    installer.AddSubmenuItem(502, 129, 2, 768);
    zan_CMenu menu(1, S("M"));
    installer.InstallInto(menu);
    ASSERT_EQ(menu.GetItemCount(), 3);
    EXPECT_EQ(TextAt(menu, 0), S("&Undo Cut Text"));
    EXPECT_EQ(menu.GetItemId(0), 501U);
    EXPECT_FALSE(menu.IsItemEnabled(1));
    EXPECT_EQ(TextAt(menu, 2), S("&Undo Paste Text"));
    ASSERT_TRUE(menu.HasSubmenu(2));
    EXPECT_EQ(menu.GetSubmenuPositions(), (std::vector<int>{2}));
    menu.RemoveItem(2);
    EXPECT_TRUE(menu.GetSubmenus().empty());

    // A text the lists lack stops the installation where it happened.
    zan_CMenuItemInstaller broken;
    broken.AddItem(1, 129, 0);
    // This text cannot be found, so installing throws at the second entry. The first item is
    // already in the menu and stays there, the third is not reached, and the count is 1.
    broken.AddItem(2, 4095, 15);
    broken.AddItem(3, 129, 1);
    zan_CMenu target(2, S("T"));
    EXPECT_THROW(broken.InstallInto(target), zan_XPlatformError);
    EXPECT_EQ(target.GetItemCount(), 1);
}

// The events are sent straight to the widget, so they arrive even when it is hidden, which the
// closed-menu test depends on. The release reports no button held, as the button is already up by
// then.
void Click(QWidget* iTarget, QPoint iAt) {
    const QPointF local(iAt);
    const QPointF global(iTarget->mapToGlobal(iAt));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(iTarget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(iTarget, &release);
}

TEST(Menu, AClosedMenuTakesNoClickOnceItsItemsChanged) {
    zan_win_UMenus::GuardClosedMenus();
    QMenu menu;
    std::vector<QAction*> items;
    // The ids start at 1, so the item at index i carries id i + 1.
    for (std::uint32_t id = 1; id <= 12; ++id) {
        items.push_back(zan_win_UMenus::MakeItem(&menu, "Item " + std::to_string(id), id));
        menu.addAction(items.back());
    }
    std::vector<std::uint32_t> chosen;
    QObject::connect(&menu, &QMenu::triggered,
                     [&](QAction* iAction) { chosen.push_back(zan_win_UMenus::GetId(iAction)); });
    menu.popup(QPoint(10, 10));
    // Events are processed so that the menu is shown and laid out before the item positions are
    // read. Both points are kept for clicks made after it closes.
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu.isVisible());
    const QPoint second = menu.actionGeometry(items[1]).center();
    const QPoint last = menu.actionGeometry(items[11]).center();
    Click(&menu, second);
    EXPECT_EQ(chosen, (std::vector<std::uint32_t>{2}));

    // Closed, then cut to a few items: a late click where the twelfth item was shown and one on an
    // item still there both choose nothing.
    menu.hide();
    // Items 11 down to 3 go, leaving ids 1 to 3. Taking an action out of a menu does not delete
    // it, so each is deleted by hand, and the vector's entries from 3 on must not be used again.
    for (int i = 11; i >= 3; --i) {
        menu.removeAction(items[static_cast<std::size_t>(i)]);
        delete items[static_cast<std::size_t>(i)];
    }
    Click(&menu, last);
    Click(&menu, second);
    EXPECT_EQ(chosen, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(menu.activeAction(), nullptr);

    // Shown again, it takes clicks on its new items.
    menu.popup(QPoint(10, 10));
    QCoreApplication::processEvents();
    // The position is read afresh after the menu is shown again, because the shorter menu has a
    // new layout. Index 2 is id 3, which joins the earlier 2.
    Click(&menu, menu.actionGeometry(items[2]).center());
    EXPECT_EQ(chosen, (std::vector<std::uint32_t>{2, 3}));
}

} // namespace
