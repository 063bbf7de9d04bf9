// The formula editor's edit menu: undo and redo texts and swaps, and the clipboard items.
#include "app/formula_editor/zo_CFormulaEditMenuHandler.h"
#include "app/formula_editor/zo_CFormulaEditView.h"

#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/zo_CFormula.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Undo.h"

#include "framework/ui/mfc/zan_mfc_CInterchangePlatform.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_MEventHandler.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets up an edit menu and a view with the handler under test but no window. Menu updates and
// commands are passed straight to the chain that starts at the view.
class FormulaEditMenu : public ::testing::Test {
protected:
    void SetUp() override {
        zan_mfc_InstallInterchangePlatform();
        // The clipboard is shared by the whole process, so a formula copied by an earlier test
        // could otherwise enable Paste here.
        QApplication::clipboard()->clear();
        // The library keeps one saved state for the whole program; an editor starts without one.
        ME_ClearUndo();
        ME_MarkUndoDue();
        mMenu = new zan_CMenu(2, zan_CString("&Edit"));
        // The order is Undo, Redo, Cut, Copy, Paste, Clear, and the strings expected from State
        // follow it. The text "old" shows up wherever the handler has not set a text of its own.
        for (std::uint16_t id : {57643, 57644, 57635, 57634, 57637, 57632})
            mMenu->AppendItem(zan_CString("old"), id);
        mBar.AddMenu(mMenu);
        mView.AttachHandler(new zo_CFormulaEditMenuHandler(mView));
    }
    // Updates the menu and writes each item as + or - for enabled, its text and a bar. Everything
    // is disabled first, so a + can only come from this update and not from an earlier one.
    std::string State() {
        mMenu->DisableAllItems();
        (void)zan_UpdateMenuAlongChain(&mView, &mBar, true);
        std::string out;
        for (int i = 0; i < mMenu->GetItemCount(); ++i) {
            zan_CString text;
            mMenu->GetItemText(i, text);
            out += (mMenu->IsItemEnabled(i) ? "+" : "-") + text.ToStdString() + "|";
        }
        return out;
    }
    /// The states of Cut, Copy, Paste and Clear.
    std::string ClipboardItems() {
        // Skips past the second bar and so drops the Undo and Redo items.
        const std::string state = State();
        return state.substr(state.find('|', state.find('|') + 1) + 1);
    }
    // Offers the command without asking whether its menu item is enabled, as an accelerator does.
    // The result tells whether a handler took it, so a handler has to check its own conditions
    // again.
    bool Command(std::uint16_t iId) {
        zan_win_SMessage message;
        message.message = 0x0111;
        message.wParam = iId;
        zan_CMenuEvent event(zan_kEventMenuCommand, message, nullptr);
        return zan_MEventHandler::OfferMenuCommand(&mView, event);
    }
    std::string Text() { return mView.GetEditedFormula().GetText().ToStdString(); }

    zan_CMenuBar mBar;
    zan_CMenu* mMenu = nullptr;
    zo_CFormulaEditView mView{nullptr, zan_SRect(0, 0, 300, 40), zo_CFormulaEditView::kViewId, zo_CFormula(), false};
};

// One saved state serves both directions: Undo swaps it with the formula and Redo swaps it back,
// so at most one of the two items is enabled.
TEST_F(FormulaEditMenu, UndoAndRedoSwapTheSavedStateAndNameTheirItems) {
    EXPECT_EQ(State(), "-Can't Undo|-Can't &Redo|-old|-old|-old|-old|");
    mView.TypeText(zan_CString("ab"));
    const std::string typed = Text();
    mView.TypeText(zan_CString("+c"));
    const std::string more = Text();
    // Both pairs of texts are 19 characters long: "+Undo|" has 6 and "-Can't &Redo|" 13, while
    // "-Can't Undo|" has 12 and "+&Redo|" 7.
    EXPECT_EQ(State().substr(0, 19), "+Undo|-Can't &Redo|");
    ASSERT_TRUE(Command(57643));
    EXPECT_NE(Text(), more);
    EXPECT_EQ(State().substr(0, 19), "-Can't Undo|+&Redo|");
    EXPECT_FALSE(Command(57643)) << "an accelerator's Undo checks the rule again";
    ASSERT_TRUE(Command(57644));
    EXPECT_EQ(Text(), more);

    // An edit after an Undo saves a new state: Undo applies again, Redo does not.
    ASSERT_TRUE(Command(57643));
    mView.TypeText(zan_CString("d"));
    EXPECT_EQ(State().substr(0, 19), "+Undo|-Can't &Redo|");
    (void)typed;
}

// Cut, Copy and Clear depend on the selection, Paste on what the clipboard holds.
TEST_F(FormulaEditMenu, ClipboardItemsFollowTheSelectionAndTheFormat) {
    EXPECT_EQ(ClipboardItems(), "-old|-old|-old|-old|") << "an empty slot has nothing to copy";
    mView.TypeText(zan_CString("x"));
    {
        // The library works on a current editor, and the scope makes that the view's formula while
        // the caret is set. The block ends the scope before the view is asked again.
        zo_CCurrentFormulaScope scope(mView.GetEditedFormula());
        ME_SetCaret(ME_GetCurrentEditor()->root, 0); // the whole expression selected
    }
    ASSERT_TRUE(mView.HasSelection());
    EXPECT_EQ(ClipboardItems(), "+Cu&t |+&Copy |-old|+D&elete |") << "Cut, Copy and Clear; Paste waits for a formula";
    ASSERT_TRUE(Command(57634)); // Copy
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("TrevikFormat1"));
    // Setting text replaces the whole clipboard content, so the formula format that Copy put there
    // is gone.
    QApplication::clipboard()->setText("x+1");
    EXPECT_FALSE(Command(57637)) << "plain text does not paste";
}

TEST_F(FormulaEditMenu, SelectAllSelectsTheWholeFormulaSoThatTypingReplacesIt) {
    // Added in this test only, which keeps the six-item strings of the other tests valid.
    mMenu->AppendItem(zan_CString("old"), 57642);
    // The search starts before the final bar, finds the bar that ends the item before, and so cuts
    // out the last item alone.
    EXPECT_EQ(State().substr(State().rfind('|', State().size() - 2) + 1), "-old|") << "nothing to select";
    mView.TypeText(zan_CString("a+b"));
    // Typing leaves a caret and no selection, which shows that the item asks for content and not
    // for a selection.
    ASSERT_FALSE(mView.HasSelection());
    const std::string state = State();
    EXPECT_EQ(state.substr(state.rfind('|', state.size() - 2) + 1), "+Select &All |");
    ASSERT_TRUE(Command(57642));
    EXPECT_TRUE(mView.HasSelection());
    mView.TypeText(zan_CString("7"));
    // A second view that only ever received the 7 supplies the expected text, so the test does not
    // depend on how a formula is written out.
    zo_CFormulaEditView fresh{nullptr, zan_SRect(0, 0, 300, 40), zo_CFormulaEditView::kViewId, zo_CFormula(),
                              false};
    fresh.TypeText(zan_CString("7"));
    EXPECT_EQ(Text(), fresh.GetEditedFormula().GetText().ToStdString()) << "typing replaced the old formula";
}

} // namespace
