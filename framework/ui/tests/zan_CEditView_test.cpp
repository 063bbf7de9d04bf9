// Tests of the edit views over real Qt text controls: the edit, typing and its undo, the text commands,
// keys and the Edit menu, positions and limits across the toolkit boundary.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_CUndoAction.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_SendEscapeToFocusWindow.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/mfc/zan_mfc_CRichEdit.h"
#include "framework/ui/mfc/zan_mfc_CSimpleEdit.h"
#include "framework/ui/text/zan_CEditMenuHandler.h"
#include "framework/ui/text/zan_CEditTextScrollerView.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/text/zan_CRichEditView.h"
#include "framework/ui/text/zan_CSimpleEditView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_CTempMenuBar.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {

// Tests the plain and rich edit views over real toolkit controls inside a test window. The fixture
// places views under an owner view whose command owner keeps the undo history, and the helpers
// send keys, type text and offer menu commands as a user would. Typing and commands change the
// control and post undo actions, while a listener records what the view reports about its edit.
// Positions and limits count bytes of UTF-8 text with two-byte line breaks, which the helper
// converts to and from the toolkit's units. Several tests depend on the order of taking the
// target, selecting, typing and then ending the edit.
zan_CString S(const char* iText) {
    return zan_CString(iText);
}

class TestOwner : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

class Listener : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
    }
    [[nodiscard]] int Count(std::uint32_t iCode) const {
        return static_cast<int>(std::count(mCodes.begin(), mCodes.end(), iCode));
    }
    std::vector<std::uint32_t> mCodes;
};

class EditViewTest : public ::testing::Test {
protected:
    // The clipboard belongs to the whole process, so text left by an earlier test would enable
    // Paste here. It is emptied first because some tests count on Paste being off.
    void SetUp() override {
        QApplication::clipboard()->clear();
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mOwnerView = new OwnerView(mFrame, zan_SRect(0, 0, 400, 300), &mOwner);
    }
    // The listener goes first, while the view it listens to still exists; the window is destroyed
    // after it.
    void TearDown() override {
        mListener.reset();
        mWindow.reset();
    }

    // Makes a view of the wanted kind and a fresh listener for it. The previous listener is
    // dropped, so after a second call mListener's counts say nothing about the first view.
    template <typename View = zan_CSimpleEditView>
    View* Make(const char* iText, std::uint16_t iFlags = 0, std::int16_t iMaxLength = 200) {
        auto* view = new View(mOwnerView, zan_SRect(10, 10, 210, 60), S(iText), zan_STextStyle("Arial", 14.0),
                              zan_CTextAlignment(), 0x65646974, iMaxLength, iFlags);
        mListener = std::make_unique<Listener>();
        for (std::uint32_t code :
             {zan_kEditTextChanged, zan_kEditAccepted, zan_kEditCancelled, zan_kEditCommandDone}) {
            mListener->ListenTo(view, code);
        }
        return view;
    }
    static QWidget* Editor(zan_CEditView* iView) {
        return static_cast<zan_mfc_CEditHelper*>(iView->GetHelper())->GetEditor();
    }
    // Delivers press and release straight to the editor widget, so no keyboard focus is needed and
    // the effect is complete on return.
    static void Key(zan_CEditView* iView, int iKey, const QString& iText = QString(),
                    Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, iKey, iModifiers, iText);
        QApplication::sendEvent(Editor(iView), &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers, iText);
        QApplication::sendEvent(Editor(iView), &release);
    }
    static void Type(zan_CEditView* iView, const QString& iText) {
        for (const QChar c : iText) {
            // Letters of the basic alphabet get their key code, for instance "c" becomes Key_A +
            // 2. Other characters go out as an unknown key that carries its text, which is how an
            // accented letter arrives.
            const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A') : Qt::Key_unknown;
            Key(iView, c.unicode() < 0x80 && c.isLetter() ? key : Qt::Key_unknown, QString(c));
        }
    }
    static zan_CString Text(const zan_CEditView* iView) {
        zan_CString text;
        iView->GetText(text);
        return text;
    }
    static std::pair<int, int> Selection(const zan_CEditView* iView) {
        std::int32_t start = 0;
        std::int32_t end = 0;
        iView->GetSelection(start, end);
        return {start, end};
    }
    // Offers the command along the handler chain that starts at the view. The result says whether
    // a handler reported it as done, which is not the same as whether something happened: Select
    // All works and still returns false.
    static bool Command(zan_CEditView* iView, std::uint16_t iId) {
        zan_CMenuEvent event(zan_kEventMenuCommand, MakeMessage(nullptr, UM::kCommand, iId, 0), nullptr);
        return zan_MEventHandler::OfferMenuCommand(iView, event);
    }
    // ASSERT_TRUE needs a void function, which is why the result is not returned. The false leaves
    // the selection alone, so tests set their own.
    void Begin(zan_CEditView* iView) { ASSERT_TRUE(iView->BecomeTarget(false)); }
    /// As a text box holds its text: a rich edit view with margins 4 in a scroller 173 by 48.
    std::pair<zan_CEditTextScrollerView*, zan_CRichEditView*> TextBox(const char* iText) {
        auto* scroller = new zan_CEditTextScrollerView(mOwnerView, zan_SRect(0, 0, 173, 48), 0x54785356);
        auto* view = new zan_CRichEditView(scroller, zan_SRect(0, 0, 173, 48), S(iText),
                                           zan_STextStyle("Arial", 14.0), zan_CTextAlignment(), 0x65646974,
                                           0x7C00, zan_kEditAcceptsReturn | zan_kEditAutoScroll);
        // The margins are set before the view is given to the scroller, and FinishCreate comes
        // last, when the scroller already has its content to lay out.
        view->SetMargins(zan_SRect(4.0, 4.0, 4.0, 4.0));
        scroller->SetScrolledView(view);
        scroller->FinishCreate();
        return {scroller, view};
    }
    [[nodiscard]] std::string UndoText() const {
        zan_CString undo;
        zan_CString redo;
        mOwner.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    [[nodiscard]] std::string RedoText() const {
        zan_CString undo;
        zan_CString redo;
        mOwner.mHistory.GetMenuTexts(undo, redo);
        return redo.ToStdString();
    }

    TestOwner mOwner;
    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    OwnerView* mOwnerView = nullptr;
    std::unique_ptr<Listener> mListener;
};

/// An edit-menu handler of a table's cases: it can copy and paste, and names its items "Cases".
struct CasesEditHandler : zan_CEditMenuHandler {
    // Built with no neighbours and no clear command, so its Cut can do no more than copy.
    CasesEditHandler() : zan_CEditMenuHandler(nullptr, nullptr, 0) {}
    bool IsReadOnly() const override { return mReadOnly; }
    bool CanCopy() const override { return true; }
    bool HasPasteData() const override { return true; }
    void GetItemName(std::uint16_t, zan_CString& oName) const override { oName = zan_CString("Cases"); }
    void DoCopy() override { ++mCopies; }
    bool mReadOnly = false;
    int mCopies = 0;
};

/// Gives the bar an Edit menu of Cut, Copy, Paste, Clear and Select All, each named "old".
zan_CMenu& AddEditMenu(zan_CMenuBar& ioBar) {
    // The placeholder name "old" makes renaming visible: an item that still reads "old" after an
    // update was not named by a handler.
    auto* owned = new zan_CMenu(2, S("&Edit"));
    for (std::uint16_t id : {zan_kCmdCut, zan_kCmdCopy, zan_kCmdPaste, zan_kCmdClear, zan_kCmdSelectAll}) {
        owned->AppendItem(S("old"), id);
    }
    ioBar.AddMenu(owned);
    return *owned;
}

/// Each item of the menu as "+text|" when enabled, "-text|" when not.
std::string ItemsShown(zan_CMenu& iMenu) {
    std::string out;
    for (int i = 0; i < iMenu.GetItemCount(); ++i) {
        zan_CString text;
        iMenu.GetItemText(i, text);
        // One string shows the state, name and order of all the items, so a single comparison
        // covers the whole menu.
        out += (iMenu.IsItemEnabled(i) ? "+" : "-") + text.ToStdString() + "|";
    }
    return out;
}

} // namespace

TEST_F(EditViewTest, ClickBeginsTheEditTypingIsOneActionReturnCommitsOnce) {
    zan_CSimpleEditView* view = Make("ab");
    // Mouse events of a scroll area arrive at its viewport, so the press is sent there and not to
    // the editor widget. This click alone has to make the view the target and open the edit.
    SendMouse(*Editor(view)->parentWidget()->findChild<QAbstractScrollArea*>()->viewport(),
              QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(view->IsTarget());
    ASSERT_TRUE(view->IsEditing());
    // Where the click put the caret depends on the font, so the caret is set to the end of "ab"
    // explicitly.
    view->SetSelection(2, 2);
    Type(view, "xyz");
    EXPECT_EQ(Text(view), S("abxyz"));
    EXPECT_EQ(mOwner.mHistory.CountDone(), 2); // the edit's marker and one typing action
    EXPECT_EQ(UndoText(), "&Undo Typing");

    Key(view, Qt::Key_Return, "\r");
    EXPECT_EQ(Text(view), S("abxyz")) << "Return types nothing";
    EXPECT_EQ(mListener->Count(zan_kEditAccepted), 1);
    EXPECT_EQ(mListener->Count(zan_kEditCancelled), 0);
    EXPECT_FALSE(mOwner.mHistory.CanUndo()) << "the edit's typing leaves the history with the edit";

    // A second commit in the same edit says nothing; a new edit without a change commits as unchanged.
    Key(view, Qt::Key_Tab, "\t");
    EXPECT_EQ(mListener->Count(zan_kEditAccepted), 1);
    // The edit committed by Return is used up; giving up the target and taking it again opens a
    // new one.
    view->ResignTarget();
    Begin(view);
    Key(view, Qt::Key_Return, "\r");
    EXPECT_EQ(mListener->Count(zan_kEditAccepted), 1);
    // An edit that ends with its starting text is reported as cancelled, so listeners that store
    // accepted values are not called for nothing.
    EXPECT_EQ(mListener->Count(zan_kEditCancelled), 1);
}

TEST_F(EditViewTest, EscapeCancelsATransientEditAndCommitsALastingOne) {
    zan_CSimpleEditView* view = Make("old");
    Begin(view);
    view->SelectAll();
    Type(view, "new");
    EXPECT_EQ(Text(view), S("new"));
    Key(view, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(Text(view), S("old"));
    EXPECT_EQ(mListener->Count(zan_kEditCancelled), 1);
    EXPECT_EQ(mListener->Count(zan_kEditAccepted), 0);
    // Cancelling removes the typing and the edit's marker as well, so the history is as empty as
    // before the edit.
    EXPECT_EQ(mOwner.mHistory.CountDone(), 0);

    view->ResignTarget();
    // From here on the edit is a lasting one: Escape accepts the text instead of restoring it, and
    // its typing can be undone after it ended.
    view->SetTransientEdit(false);
    Begin(view);
    view->SetSelection(3, 3);
    Type(view, "er");
    Key(view, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(Text(view), S("older"));
    EXPECT_EQ(mListener->Count(zan_kEditAccepted), 1);
    EXPECT_EQ(mOwner.mHistory.CountDone(), 1) << "a lasting edit keeps its typing in the history";
    mOwner.mHistory.Undo();
    EXPECT_EQ(Text(view), S("old"));
}

TEST_F(EditViewTest, CancelAfterACommitLeavesTheCommittedText) {
    zan_CSimpleEditView* view = Make("one");
    Begin(view);
    view->SelectAll();
    Type(view, "two");
    // The commit makes "two" the text of record, so the cancel that follows has no older text left
    // to restore.
    view->CommitEditing();
    view->CancelEditing();
    EXPECT_EQ(Text(view), S("two"));
}

TEST_F(EditViewTest, TheLimitHoldsInBytesForTypingAndPaste) {
    zan_CSimpleEditView* view = Make("", 0, 5);
    Begin(view);
    Type(view, "abcdefg");
    // Seven letters are typed and the first five fill the limit; the last two are refused one by
    // one.
    EXPECT_EQ(Text(view), S("abcde"));
    EXPECT_TRUE(view->HasRoomFor(0));
    // All 5 bytes are used, so zero more fit and one does not; zero is accepted even when full.
    EXPECT_FALSE(view->HasRoomFor(1));

    // A two-byte character that does not fit is not split.
    view->SetText(S("abcd"));
    view->SetSelection(4, 4);
    // "abcd" leaves one byte and the letter needs two, so it is refused whole. Half of it would
    // leave invalid UTF-8.
    Type(view, QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(Text(view), S("abcd"));
    // The "x" takes the last free byte and the two-byte letter no longer fits, so the paste ends
    // there.
    QApplication::clipboard()->setText(QString::fromUtf8("x\xC3\xA9y"));
    EXPECT_TRUE(Command(view, zan_kCmdPaste));
    EXPECT_EQ(Text(view), S("abcdx"));

    // A pasted line break takes two bytes as a stored one does, and is never split.
    view = Make("", zan_kEditAcceptsReturn, 5);
    Begin(view);
    view->SetText(S("a\r\n"));
    // "a" and the break take 3 bytes. The pasted "b" makes 4, and the next break would make 6,
    // over the limit of 5. The "c" behind it is dropped although one byte is free, so the paste is
    // a prefix of the clipboard and does not skip ahead.
    view->SetSelection(3, 3);
    QApplication::clipboard()->setText("b\nc");
    EXPECT_TRUE(Command(view, zan_kCmdPaste));
    EXPECT_EQ(Text(view), S("a\r\nb"));
}

TEST_F(EditViewTest, AOneLineViewPastesUpToTheFirstLineBreakOrTabAndAViewThatTakesReturnPastesAll) {
    // The flags decide how much is taken. In the first case the caret follows "8" and the text up
    // to the first tab is "21", which gives "821". Automatic scrolling by itself does not lift the
    // cut; the flag that accepts Return does.
    struct Case {
        std::uint16_t flags;
        const char* clipboard;
        const char* text;
    };
    const Case cases[] = {
        {0, "21\t6\t2.62\r\nMazda RX4 Wag\t21\r\n", "821"},
        {0, "ab\ncd", "8ab"},
        {0, "ab\rcd", "8ab"},
        {0, "plain", "8plain"},
        {0, "\tafter", "8"},
        {zan_kEditAutoScroll, "ab\tcd", "8ab"},
        {zan_kEditAcceptsReturn, "ab\tcd\r\nef", "8ab\tcd\r\nef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        zan_CSimpleEditView* view = Make("8", c.flags);
        Begin(view);
        view->SetSelection(1, 1);
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        EXPECT_TRUE(Command(view, zan_kCmdPaste));
        EXPECT_EQ(Text(view), S(c.text));
        mOwner.mHistory.Undo();
        EXPECT_EQ(Text(view), S("8")) << "undo takes back what was pasted";
        // Ends the edit before the next turn makes another view over the same history, so that
        // turn starts without an open edit's marker.
        view->CancelEditing();
    }
}

TEST_F(EditViewTest, AKeyRefusedAtTheLimitMakesNoTypingStepAndTheFirstChangeOfTheRunDoes) {
    zan_CSimpleEditView* view = Make("ab\r\ncd", zan_kEditAcceptsReturn | zan_kEditAutoScroll, 6);
    // A lasting edit puts no marker in the history, so CanUndo and CountDone below speak for the
    // typing alone. A transient edit would count one more.
    view->SetTransientEdit(false);
    Begin(view);
    // "ab", the break and "cd" make 6 bytes, exactly the limit, and the caret stands at the end
    // with nothing selected that a key could replace.
    view->SetSelection(6, 6);
    mListener->mCodes.clear();
    struct Case {
        const char* name;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c :
         {Case{"a letter", Qt::Key_X, "x", Qt::NoModifier},
          Case{"an accented letter", Qt::Key_unknown, QString::fromUtf8("\xC3\xA9"), Qt::NoModifier},
          Case{"Return", Qt::Key_Return, "\r", Qt::NoModifier},
          Case{"an Alt letter", Qt::Key_X, "x", Qt::AltModifier}}) {
        SCOPED_TRACE(c.name);
        Key(view, c.key, c.text, c.modifiers);
        EXPECT_EQ(Text(view), S("ab\r\ncd"));
        // A step posted before the key was refused would undo to an identical text, so the user
        // would press Undo and see nothing happen.
        EXPECT_FALSE(mOwner.mHistory.CanUndo());
        EXPECT_EQ(mListener->Count(zan_kEditTextChanged), 0);
    }

    // Once there is room, the run's first change is its one step, and undo goes back to before it.
    Key(view, Qt::Key_Backspace, "\b");
    // Backspace leaves 5 bytes, "x" fills the sixth and "y" is refused. Backspace and "x" belong
    // to the same run, which is why a single undo restores the "d".
    Type(view, "xy");
    EXPECT_EQ(Text(view), S("ab\r\ncx"));
    EXPECT_EQ(mOwner.mHistory.CountDone(), 1);
    mOwner.mHistory.Undo();
    EXPECT_EQ(Text(view), S("ab\r\ncd"));
}

TEST_F(EditViewTest, UndoOfATypingRunReturnsToTheRunsStartAndTextCommandsUndoExactlyAfterTyping) {
    zan_CSimpleEditView* view = Make("abcdef");
    Begin(view);
    view->SetSelection(2, 4);
    // Cut removes bytes 2 to 4, the "cd", and leaves the caret at 2, where the next letter is
    // typed.
    EXPECT_TRUE(Command(view, zan_kCmdCut));
    EXPECT_EQ(Text(view), S("abef"));
    EXPECT_EQ(Selection(view), std::make_pair(2, 2));
    EXPECT_EQ(UndoText(), "&Undo Cut Text");
    // Typing after a command starts its own run. If it were joined to the cut, one undo would take
    // back both.
    Type(view, "Q");
    EXPECT_EQ(Text(view), S("abQef"));
    EXPECT_EQ(UndoText(), "&Undo Typing");

    mOwner.mHistory.Undo();
    EXPECT_EQ(Text(view), S("abef")) << "the run started after the cut";
    EXPECT_EQ(RedoText(), "&Redo Typing");
    mOwner.mHistory.Undo();
    EXPECT_EQ(Text(view), S("abcdef"));
    // Undoing the cut restores the selection as well as the text, so the user can repeat or change
    // the command at once.
    EXPECT_EQ(Selection(view), std::make_pair(2, 4));
    mOwner.mHistory.Redo();
    EXPECT_EQ(Text(view), S("abef"));
    EXPECT_EQ(Selection(view), std::make_pair(2, 2));
    mOwner.mHistory.Redo();
    EXPECT_EQ(Text(view), S("abQef"));
}

TEST_F(EditViewTest, UndoPastTheEditCancelsItWhereverTheFocusIs) {
    // With the focus on a window that is not the edit's (a menu bar keeps it after its menu closed) or on
    // none, the Escape that Undo sends missed the edit: its level left the history, the edit stayed open.
    const std::pair<const char*, zan_FocusEscapeHook> focus[] = {
        {"focus elsewhere", [] { return true; }},
        {"no focus", {}},
    };
    // Both turns must end alike: in one a hook claims the Escape for a window that is not the
    // edit's, in the other there is no hook at all.
    for (const auto& [where, hook] : focus) {
        SCOPED_TRACE(where);
        zan_CSimpleEditView* view = Make("old");
        // An action from before the edit, so the undo that leaves the edit has something of its
        // own to take back.
        mOwner.mHistory.PostAction(nullptr, zan_CUndoAction::kCommand, nullptr, S("&Undo Width"),
                                   S("&Redo Width"), false);
        Begin(view);
        view->SelectAll();
        Type(view, "new");
        // The call returns the hook that was in place. It is put back right after the two undos,
        // because the hook is shared by the whole process and not owned by the fixture.
        const zan_FocusEscapeHook platform = zan_SetFocusEscapeHook(hook);
        mOwner.mHistory.Undo();
        EXPECT_EQ(Text(view), S("old"));
        EXPECT_TRUE(view->IsEditing()) << "undoing the typing ends no edit";
        // The first undo took back the typing. This one reaches the edit's marker, so it cancels
        // the edit and goes on to undo the width action beneath it.
        mOwner.mHistory.Undo();
        zan_SetFocusEscapeHook(platform);
        EXPECT_FALSE(view->IsEditing());
        EXPECT_EQ(mListener->Count(zan_kEditCancelled), 1);
        // A marker left behind would make later undos stop at an edit that no longer exists.
        EXPECT_EQ(mOwner.mHistory.GetMarkerCount(), 0);
        EXPECT_EQ(RedoText(), "&Redo Width") << "the action before the edit is undone";
        view->ResignTarget();
    }
}

TEST_F(EditViewTest, TheTypingAndTextCommandsOfAnEditViewDeletedMidEditFindNoViewToUndo) {
    // An edit still running when its view goes (the inspector closed while its comments are typed in):
    // its commands stay in the history and undo or redo nothing.
    zan_CSimpleEditView* view = Make("abcdef");
    Begin(view);
    view->SetSelection(2, 4);
    EXPECT_TRUE(Command(view, zan_kCmdCut));
    Type(view, "Q");
    ASSERT_EQ(UndoText(), "&Undo Typing");
    // Dropped before the view it listens to is deleted.
    mListener.reset();
    delete view;
    // The two undos step over the typing and the cut, and the redo steps over the cut again, so
    // the typing is next in line for redo. The actions move through the history as usual although
    // the view they would change is gone.
    mOwner.mHistory.Undo();
    mOwner.mHistory.Undo();
    mOwner.mHistory.Redo();
    EXPECT_EQ(RedoText(), "&Redo Typing");
}

TEST_F(EditViewTest, PasteAndCopyUndoAndRedoAsTheirTextsSay) {
    zan_CSimpleEditView* view = Make("abcdef");
    Begin(view);
    QApplication::clipboard()->setText("XYZ");
    view->SetSelection(2, 4);
    EXPECT_TRUE(Command(view, zan_kCmdPaste));
    EXPECT_EQ(Text(view), S("abXYZef"));
    // The three pasted letters start at 2, so the caret ends at 5. Redo has to bring back this
    // caret too, not the selection from before the paste.
    EXPECT_EQ(Selection(view), std::make_pair(5, 5));
    EXPECT_EQ(UndoText(), "&Undo Paste Text");
    mOwner.mHistory.Undo();
    EXPECT_EQ(Text(view), S("abcdef"));
    EXPECT_EQ(Selection(view), std::make_pair(2, 4));
    mOwner.mHistory.Redo();
    EXPECT_EQ(Text(view), S("abXYZef"));
    EXPECT_EQ(Selection(view), std::make_pair(5, 5));

    // Copy changes neither the text nor the history.
    const int done = mOwner.mHistory.CountDone();
    // Selects "ab" for the copy and leaves it selected, so the Clear further down removes these
    // same two letters.
    view->SetSelection(0, 2);
    EXPECT_TRUE(Command(view, zan_kCmdCopy));
    EXPECT_EQ(QApplication::clipboard()->text(), QString("ab"));
    EXPECT_EQ(mOwner.mHistory.CountDone(), done);
    EXPECT_EQ(Text(view), S("abXYZef"));

    // Clear; nothing to cut or clear without a selection; Select All selects and posts nothing.
    EXPECT_TRUE(Command(view, zan_kCmdClear));
    EXPECT_EQ(Text(view), S("XYZef"));
    EXPECT_EQ(UndoText(), "&Undo Clear Text");
    // Clear left an empty selection, so Cut has nothing to take and the command passes on
    // unhandled.
    EXPECT_FALSE(Command(view, zan_kCmdCut));
    EXPECT_FALSE(Command(view, zan_kCmdSelectAll));
    EXPECT_EQ(Selection(view), std::make_pair(0, 5));
}

TEST_F(EditViewTest, AScrollerShowsItsBarForATextTheControlLaysOutAfterTheBuildAndForAPaste) {
    // Reads the height the view reports to its scroller, which has to match the text height the
    // control measures.
    const auto extent = [](const zan_CEditView* iView) {
        zan_SPoint size;
        iView->GetExtent(size);
        return size.v;
    };

    // 127 letters wrap to several lines only once the control is shown at its width.
    const auto [built, builtView] = TextBox(std::string(127, 'a').c_str());
    // Runs the pending events, among them those in which the control takes its shown size and
    // wraps the text.
    QApplication::processEvents();
    const std::int32_t wrapped = builtView->GetHelper()->GetTextHeight();
    // 48 is the scroller's height; a text no higher than that would need no bar and prove nothing.
    EXPECT_GT(wrapped, 48);
    EXPECT_EQ(extent(builtView), wrapped);
    EXPECT_TRUE(built->IsVerticalBarShown());

    // Four lines pasted into an empty box: the bar comes with the paste, not with the next key.
    const auto [pasted, pastedView] = TextBox("");
    QApplication::processEvents();
    EXPECT_FALSE(pasted->IsVerticalBarShown());
    Begin(pastedView);
    QApplication::clipboard()->setText("a\nb\nc\nd");
    EXPECT_TRUE(Command(pastedView, zan_kCmdPaste));
    // No events are processed between the paste and these checks, so the height and the bar have
    // to be brought up to date within the command itself.
    EXPECT_GT(pastedView->GetHelper()->GetTextHeight(), 48);
    EXPECT_EQ(extent(pastedView), pastedView->GetHelper()->GetTextHeight());
    EXPECT_TRUE(pasted->IsVerticalBarShown());
}

TEST_F(EditViewTest, ATextWhoseBarComesWhenTheControlIsShownWrapsBesideTheBar) {
    // Laid out at its shown width, the text needs the bar, and the control narrows for it while the toolkit
    // is still showing it: the lines wrap at the narrower width, none runs on under the bar.
    const auto [scroller, view] = TextBox(std::string(127, 'a').c_str());
    QApplication::processEvents();
    ASSERT_TRUE(scroller->IsVerticalBarShown());
    const auto* editor = static_cast<QTextEdit*>(Editor(view));
    const zan_SRect control = view->GetControlFrame();
    // The control's frame has already given up the bar's width. Equal widths show that the
    // toolkit's viewport followed it.
    EXPECT_EQ(editor->viewport()->width(), static_cast<int>(control.right - control.left));
    // The document's text width is where its lines break, so this fails if the text is still
    // wrapped for the width it had without the bar.
    EXPECT_EQ(editor->document()->textWidth(), editor->viewport()->width());
    zan_SPoint extent;
    view->GetExtent(extent);
    EXPECT_EQ(extent.v, view->GetHelper()->GetTextHeight()) << "the height of the text as it wraps";
}

TEST_F(EditViewTest, ATextBoxBuiltWithATextLongerThanItShowsItsStartWithTheCaretThere) {
    const auto [scroller, view] = TextBox("Line one\r\nLine two\r\nLine three\r\nLine four");
    QApplication::processEvents();
    // A text that fits would stand at offset 0 anyway, so the checks below mean something just
    // because this one overflows.
    ASSERT_GT(view->GetHelper()->GetTextHeight(), 48);
    const auto* editor = static_cast<QTextEdit*>(Editor(view));
    EXPECT_EQ(editor->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->GetTransform().GetOffsetV(), 0);
    EXPECT_EQ(Selection(view), std::make_pair(0, 0));
}

TEST_F(EditViewTest, ATextBoxScrolledByItsControlToTheCaretAtItsEndStaysThereWhenResized) {
    // The control shows the caret's line a little past where the scroller's own range ends; the scroller
    // leaves that place to the control.
    const auto [scroller, view] = TextBox(std::string(127, 'a').c_str());
    QApplication::processEvents();
    Begin(view);
    // Byte 127 is the end of the unbroken text; the three Returns then push the caret's line
    // further down than the 48 units shown.
    view->SetSelection(127, 127);
    for (int line = 0; line < 3; ++line)
        Key(view, Qt::Key_Return, "\r");
    // Growing from 173 to 175 makes the scroller recompute its range, the moment at which it could
    // pull the text back from the caret.
    scroller->SetSize(zan_SPoint(175, 48));
    auto* editor = static_cast<QTextEdit*>(Editor(view));
    EXPECT_GT(editor->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(editor->viewport()->rect().contains(editor->cursorRect())) << "the caret's line is in sight";
    // The view's offset is the negative of the control's scroll position. If they differed, the
    // scroller and the control would show different places of one text.
    EXPECT_EQ(view->GetTransform().GetOffsetV(), -editor->verticalScrollBar()->value());
    EXPECT_TRUE(scroller->IsVerticalBarShown());
}

TEST_F(EditViewTest, AControlShorterThanALineShowsTheCaretsLineOfAMultiLineTextAndWhatReplacesIt) {
    // As a table's cell editor: one plain line, 12 high, over a text of three lines.
    auto* view = new zan_CSimpleEditView(mOwnerView, zan_SRect(10, 10, 56, 22), S("11\r\n22\r\n33"),
                                         zan_STextStyle("Arial", 14.0), zan_CTextAlignment(), 0x65646974, 200,
                                         zan_kEditAutoScroll);
    QApplication::processEvents();
    auto* editor = static_cast<QAbstractScrollArea*>(Editor(view));
    auto* helper = static_cast<zan_mfc_CEditHelper*>(view->GetHelper());
    // Establishes the situation the test is about: the visible area is lower than a single line.
    ASSERT_GT(helper->GetLineHeight(0), editor->viewport()->height());
    const auto expectShown = [&](const char* iText, int iCaretLine) {
        SCOPED_TRACE(iText);
        EXPECT_EQ(Text(view), S(iText));
        EXPECT_EQ(editor->verticalScrollBar()->value(), iCaretLine) << "the caret's line is the one shown";
        EXPECT_EQ(view->GetTransform().GetOffsetV(), -iCaretLine * helper->GetLineHeight(0));
        // Position values alone could be right while the area stays blank, so the viewport is
        // rendered and its dark pixels are counted.
        const QImage shown = editor->viewport()->grab().toImage();
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                ink += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 0) << "the line is drawn, not scrolled away";
    };
    ASSERT_TRUE(view->BecomeTarget(true));
    EXPECT_EQ(Selection(view), std::make_pair(0, 10));
    expectShown("11\r\n22\r\n33", 2);

    Type(view, "QQ");
    expectShown("QQ", 0);

    EXPECT_FALSE(Command(view, zan_kCmdSelectAll));
    // Empties the view, so that the paste that follows starts from nothing.
    Key(view, Qt::Key_Backspace);
    QApplication::clipboard()->setText("11\n22\n33");
    EXPECT_TRUE(Command(view, zan_kCmdPaste));
    // The view does not accept Return, so the paste stops at the first line break and takes just
    // "11".
    expectShown("11", 0);

    // A text of several lines put in by the program, as an undo does.
    view->SetSelection(0, 2);
    // Unlike a paste, this call keeps the line breaks. The caret ends on the third line, which the
    // control must scroll to.
    view->ReplaceSelection(S("11\r\n22\r\n33"));
    expectShown("11\r\n22\r\n33", 2);
}

TEST_F(EditViewTest, BackspaceAndDeleteTakeALineBreakAsOneAndReturnInsertsOne) {
    zan_CSimpleEditView* view = Make("ab\r\ncd", zan_kEditAcceptsReturn | zan_kEditAutoScroll);
    // Two letters, a break counted as 2 and two more letters.
    EXPECT_EQ(view->GetTextLength(), 6);
    Begin(view);
    // Position 4 is directly after the break, which spans bytes 2 and 3. Backspace must remove
    // both; removing one would leave half a line end.
    view->SetSelection(4, 4);
    Key(view, Qt::Key_Backspace, "\b");
    EXPECT_EQ(Text(view), S("abcd"));
    view->SetText(S("ab\r\ncd"));
    // The mirror case: the caret is directly before the break and Delete takes it whole.
    view->SetSelection(2, 2);
    Key(view, Qt::Key_Delete);
    EXPECT_EQ(Text(view), S("abcd"));

    view->SetSelection(2, 2);
    Key(view, Qt::Key_Return, "\r");
    EXPECT_EQ(Text(view), S("ab\r\ncd"));
    // Return inserted at 2 moves the caret by the 2 bytes of the stored break, although the
    // toolkit counts it as a single unit.
    EXPECT_EQ(Selection(view), std::make_pair(4, 4));
    EXPECT_TRUE(view->IsEditing()) << "a multi-line view stays in its edit";
    EXPECT_EQ(mListener->Count(zan_kEditAccepted), 0);

    // At the ends the keys change nothing and type nothing.
    view->SetSelection(0, 0);
    Key(view, Qt::Key_Backspace, "\b");
    // The end of the text is 6; Delete finds nothing behind it, as Backspace found nothing before
    // 0.
    view->SetSelection(6, 6);
    Key(view, Qt::Key_Delete);
    EXPECT_EQ(Text(view), S("ab\r\ncd"));
}

TEST_F(EditViewTest, AReadOnlyViewIsNeverChangedByTypingOrTheEditMenu) {
    zan_CSimpleEditView* view = Make("fixed", zan_kEditReadOnly);
    Begin(view);
    // Everything is selected, so a key or command that slipped through would visibly change the
    // text.
    view->SetSelection(0, 5);
    Type(view, "x");
    Key(view, Qt::Key_Backspace, "\b");
    QApplication::clipboard()->setText("pasted");
    EXPECT_FALSE(Command(view, zan_kCmdCut));
    EXPECT_FALSE(Command(view, zan_kCmdPaste));
    EXPECT_FALSE(Command(view, zan_kCmdClear));
    EXPECT_EQ(Text(view), S("fixed"));
    // Copy leaves the text as it is, so it stays available; the clipboard then loses "pasted" to
    // "fixed".
    EXPECT_TRUE(Command(view, zan_kCmdCopy));
    EXPECT_EQ(QApplication::clipboard()->text(), QString("fixed"));
}

TEST_F(EditViewTest, TheEditMenuEnablesAndNamesItsItemsForTheSelectionAndTheClipboard) {
    auto* owned = new zan_CMenu(2, S("&Edit"));
    zan_CMenu& menu = *owned;
    const std::uint16_t ids[] = {zan_kCmdCut, zan_kCmdCopy, zan_kCmdPaste, zan_kCmdClear, zan_kCmdSelectAll};
    for (std::uint16_t id : ids) {
        menu.AppendItem(S("old"), id);
    }
    zan_CMenuBar bar;
    bar.AddMenu(owned);
    const auto state = [&]() { return ItemsShown(menu); };
    // Puts the menu back to disabled items named "old" before each update, so the state read
    // afterwards comes from that update alone.
    const auto update = [&](zan_CEditView* iView) {
        menu.DisableAllItems();
        for (int i = 0; i < menu.GetItemCount(); ++i) {
            menu.SetItemText(i, S("old"));
        }
        // The false means no handler ended the walk, even though the view has enabled items of its
        // own.
        EXPECT_FALSE(zan_UpdateMenuAlongChain(iView, &bar, true));
    };

    zan_CSimpleEditView* view = Make("text");
    update(view);
    // With no selection and an empty clipboard just Select All applies. Items that are not enabled
    // keep their old name too.
    EXPECT_EQ(state(), "-old|-old|-old|-old|+Select &All|");
    view->SetSelection(1, 3);
    QApplication::clipboard()->setText("clip");
    update(view);
    EXPECT_EQ(state(), "+Cu&t Text|+&Copy Text|+&Paste Text|+C&lear Text|+Select &All|");

    zan_CSimpleEditView* readOnly = Make("text", zan_kEditReadOnly);
    readOnly->SetSelection(1, 3);
    update(readOnly);
    // The clipboard still holds "clip" and text is selected, so it is the read-only flag that
    // keeps Cut, Paste and Clear off.
    EXPECT_EQ(state(), "-old|+&Copy Text|-old|-old|+Select &All|");

    // Any other menu command ends the edit first.
    Begin(view);
    view->SelectAll();
    Type(view, "changed");
    // No handler on the chain takes this id, so the command returns false, yet the view has
    // already ended its edit on seeing it.
    EXPECT_FALSE(Command(view, 40000));
    EXPECT_FALSE(view->IsEditing());
    EXPECT_EQ(mListener->Count(zan_kEditAccepted), 0) << "the listener follows the last view made";
}

TEST_F(EditViewTest, GeometryFollowsFrameAndMarginsAndTheSimpleControlSitsOneLower) {
    auto* simple = new zan_CSimpleEditView(mOwnerView, zan_SRect(0, 0, 100, 40), S(""), zan_STextStyle(),
                                           zan_CTextAlignment(), 0, 20, zan_kEditFramed);
    simple->SetMargins(zan_SRect(2, 3, 4, 5));
    const zan_SRect frame = simple->GetControlFrame();
    // The border takes 1 unit on each side and the margins come on top: left 0+1+2, top 0+1+3,
    // right 100-1-4, bottom 40-1-5.
    EXPECT_EQ(frame, zan_SRect(3, 4, 95, 34));
    const QRect simpleRect = static_cast<zan_mfc_CEditHelper*>(simple->GetHelper())->GetHost()->geometry();
    // The same frame as position and size: 95-3 wide and 34-4 high.
    EXPECT_EQ(simpleRect, QRect(3, 4, 92, 30)) << "margins move the control at once";

    auto* rich = new zan_CRichEditView(mOwnerView, zan_SRect(0, 0, 100, 40), S(""), zan_STextStyle(),
                                       zan_CTextAlignment(), 0, 20, zan_kEditFramed);
    auto* plain = new zan_CSimpleEditView(mOwnerView, zan_SRect(0, 0, 100, 40), S(""), zan_STextStyle(),
                                          zan_CTextAlignment(), 0, 20, zan_kEditFramed);
    const QRect richRect = static_cast<zan_mfc_CEditHelper*>(rich->GetHelper())->GetHost()->geometry();
    const QRect plainRect = static_cast<zan_mfc_CEditHelper*>(plain->GetHelper())->GetHost()->geometry();
    // Without margins the border alone leaves 98 by 38. The plain control starts one unit lower
    // and is one unit shorter, so both controls end at the same bottom edge.
    EXPECT_EQ(richRect, QRect(1, 1, 98, 38));
    EXPECT_EQ(plainRect, QRect(1, 2, 98, 37));
}

TEST_F(EditViewTest, HidingTheTargetCommitsAndHidesTheControl) {
    zan_CSimpleEditView* view = Make("a");
    Begin(view);
    view->SelectAll();
    Type(view, "b");
    // The view cannot stay the target while hidden, so it gives that up first, and doing so
    // commits the typed "b".
    view->SetShown(false);
    EXPECT_FALSE(view->IsTarget());
    EXPECT_EQ(mListener->Count(zan_kEditAccepted), 1);
    EXPECT_FALSE(static_cast<zan_mfc_CEditHelper*>(view->GetHelper())->GetHost()->isVisible());
}

TEST_F(EditViewTest, CountsAndSelectedTextReadTheFrameworkText) {
    zan_CSimpleEditView* view = Make(" a1.\t\r\n");
    // The letter, the digit and the full stop count; the space, the tab and the line break do not.
    EXPECT_EQ(view->CountVisibleCharacters(), 3);
    zan_CString selected;
    view->GetSelectedText(selected);
    EXPECT_TRUE(selected.IsEmpty());
    view->SetText(S("h\xC3\xA9llo"));
    // Bytes 1 to 3 are the one accented letter after "h", so a range of 2 selects a single
    // character.
    view->SetSelection(1, 3);
    view->GetSelectedText(selected);
    EXPECT_EQ(selected, S("\xC3\xA9"));
}

TEST(EditHelperPositions, BytePositionsWithCrLfMapToTheToolkitsUnits) {
    // a, line break, e acute (2 bytes), G clef (4 bytes, a surrogate pair), b
    const QString plain = QString::fromUtf8("a\n\xC3\xA9\xF0\x9D\x84\x9E"
                                            "b");
    struct Case {
        std::int32_t framework;
        std::int32_t toolkit;
    };
    // Each pair is a running sum. The break ends at byte 3 but unit 2, the accented letter at byte
    // 5 and unit 3, and the clef at byte 9 and unit 5, because four bytes make two units there.
    const Case cases[] = {{0, 0}, {1, 1}, {3, 2}, {5, 3}, {9, 5}, {10, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framework);
        EXPECT_EQ(zan_mfc_CEditHelper::ToQtPosition(plain, c.framework), c.toolkit);
        EXPECT_EQ(zan_mfc_CEditHelper::FromQtPosition(plain, c.toolkit), c.framework);
    }
    // Inside a line break or a character the position stands before it; -1 is the end.
    EXPECT_EQ(zan_mfc_CEditHelper::ToQtPosition(plain, 2), 1);
    // The clef occupies bytes 5 to 9, so byte 6 falls back to its start at unit 3; stopping
    // between the two halves of the pair would split the character.
    EXPECT_EQ(zan_mfc_CEditHelper::ToQtPosition(plain, 6), 3);
    EXPECT_EQ(zan_mfc_CEditHelper::ToQtPosition(plain, -1), 6);
    EXPECT_EQ(zan_mfc_CEditHelper::FromQtText(plain), zan_CString("a\r\n\xC3\xA9\xF0\x9D\x84\x9E"
                                                                  "b"));
    // A lone carriage return becomes a toolkit line break as well, not just the two-byte form.
    EXPECT_EQ(zan_mfc_CEditHelper::ToQtText(zan_CString("x\r\ny\rz")), QString("x\ny\nz"));
}

TEST_F(EditViewTest, TheRichControlReportsUserSelectionMovesAndKeepsItsStyle) {
    zan_CRichEditView* view = Make<zan_CRichEditView>("abc\r\ndef");
    Listener selection;
    // The listener is attached to the helper and not to the view, since it is the helper that
    // reports selection moves.
    selection.ListenTo(view->GetHelper(), zan_kEditSelectionChanged);
    Begin(view);
    view->SetSelection(0, 0);
    // Clears what the program's own selection change may have reported, so the count covers the
    // arrow key alone.
    selection.mCodes.clear();
    Key(view, Qt::Key_Right);
    EXPECT_EQ(Selection(view), std::make_pair(1, 1)) << "an arrow key goes to the control";
    EXPECT_EQ(selection.Count(zan_kEditSelectionChanged), 1);

    auto* rich = static_cast<zan_mfc_CRichEdit*>(view->GetHelper());
    rich->SetTextStyle(zan_STextStyle("Arial", 18.0, 1 | 8));
    // An empty name, size 0 and bits of -1 leave those parts as they are. The style therefore
    // still has Arial, 18 and 1 | 8 = 9.
    rich->SetTextStyle(zan_STextStyle("", 0.0, -1));
    zan_STextStyle style;
    rich->GetTextStyle(style);
    EXPECT_EQ(style.mSize, 18.0);
    EXPECT_EQ(style.mStyleBits, 9);
    EXPECT_EQ(style.mFontName, S("Arial"));

    // Two lines: the last is as high as the one above it; the text's height is their sum.
    const std::int32_t first = rich->GetLineHeight(0);
    EXPECT_GT(first, 0);
    EXPECT_EQ(rich->GetLineHeight(1), first);
    EXPECT_EQ(rich->GetTextHeight(), 2 * first);
    view->SetText(S("one"));
    // A sole line has no line above it to take its height from; 14 is then the answer, even though
    // the text is styled at size 18.
    EXPECT_EQ(rich->GetLineHeight(0), 14);
}

TEST_F(EditViewTest, TheRichControlsTextStyleSetsFaceSizeAndFacesButKeepsColoursWhateverIsSelected) {
    auto* view = Make<zan_CRichEditView>("name = value");
    auto* rich = static_cast<zan_mfc_CRichEdit*>(view->GetHelper());
    // The two coloured runs are "name" at 0 to 4 and "value" at 7 to 12. The " = " between them
    // stays in the default colour for comparison.
    rich->SetSel(0, 4, false);
    rich->SetSelectionStyle(zan_kTextBold, zan_SColor(0, 0, 255));
    rich->SetSel(7, 12, false);
    rich->SetSelectionStyle(zan_kTextBold, zan_SColor(255, 0, 0));
    const auto* edit = static_cast<QTextEdit*>(Editor(view));
    // A style's character format has no colour: applied with all of the text selected, or with none, the
    // runs keep theirs.
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected);
        // An end of -1 reaches to the end of the text; otherwise the caret stands at 5 with
        // nothing selected. The style must cover the whole text either way.
        rich->SetSel(selected ? 0 : 5, selected ? -1 : 5, false);
        // The size changes from 18 to 14 between the turns, so the second turn cannot pass on what
        // the first left behind.
        rich->SetTextStyle(zan_STextStyle("Arial", selected ? 18.0 : 14.0, 0));
        const auto formatAt = [&](int iPosition) {
            QTextCursor cursor(edit->document());
            // A cursor reports the format of the character before it, hence the step of one.
            cursor.setPosition(iPosition + 1);
            return cursor.charFormat();
        };
        EXPECT_EQ(formatAt(1).foreground().color(), QColor(0, 0, 255));
        EXPECT_EQ(formatAt(5).foreground().color(), QColor(Qt::black));
        EXPECT_EQ(formatAt(9).foreground().color(), QColor(255, 0, 0));
        for (const int position : {1, 5, 9}) {
            // The runs were made bold above and the style's bits are 0, so the weight goes back to
            // normal while the colour stays.
            EXPECT_EQ(formatAt(position).fontWeight(), QFont::Normal) << position;
            EXPECT_EQ(formatAt(position).font().pixelSize(),
                      zan_mfc_FontOfStyle(zan_STextStyle("Arial", selected ? 18.0 : 14.0, 0)).pixelSize())
                << position;
        }
    }
}

TEST_F(EditViewTest, AMouseDownInTheControlRaisesAndActivatesItsFrameAndAMouseUpDoesNot) {
    zan_CSimpleEditView* view = Make("ab");
    TestFrame& above = mWindow->AddFrame(zan_SRect(0, 0, 50, 50));
    // Adding a second frame and making it the target puts the view's own frame behind it, so a
    // later change of order is due to the mouse.
    mWindow->mContainer.SetTargetFrame(&above);
    QWidget* viewport = Editor(view)->parentWidget()->findChild<QAbstractScrollArea*>()->viewport();
    SendMouse(*viewport, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    // The last frame in the container's list is the top one. The release comes first in the test
    // because it must leave this order as it is.
    EXPECT_EQ(mWindow->mContainer.mFrames.back().get(), &above);
    EXPECT_EQ(mWindow->mContainer.GetTargetFrame(), &above);
    SendMouse(*viewport, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(mWindow->mContainer.mFrames.back().get(), mFrame) << "the view's frame is on top";
    EXPECT_EQ(mWindow->mContainer.GetTargetFrame(), mFrame);
}

TEST_F(EditViewTest, TheRichControlPrintsItsCharacterFormatsInWholeLines) {
    auto* view = Make<zan_CRichEditView>("red black\r\nsecond line");
    auto* rich = static_cast<zan_mfc_CRichEdit*>(view->GetHelper());
    rich->SetTextStyle(zan_STextStyle("Arial", 14.0, 0));
    rich->SetSel(0, 3, false);
    rich->SetSelectionStyle(zan_kTextBold, zan_SColor(255, 0, 0));

    QImage page(400, 200, QImage::Format_ARGB32);
    page.fill(Qt::white);
    zan_win_CDeviceContext device(page, 1, false);
    zan_CPaintCanvas canvas(device);
    zan_CGraphicsContext context(canvas);
    const auto countReddish = [&](int iLeft, int iRight) {
        // Ends the painting on the image before its pixels are read, so that what was drawn is in
        // them.
        device.PrivEndPainter();
        int count = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = iLeft; x < iRight; ++x) {
                const QColor c = page.pixelColor(x, y);
                // The limits are loose because smoothed letter edges blend red with the white
                // page; black and white pixels fail them.
                count += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
            }
        }
        return count;
    };
    // The result is the position of the first character that was not printed; with room for both
    // lines that is the text's length.
    EXPECT_EQ(rich->Draw(context, zan_SRect(0, 0, 400, 200), 0, -1), rich->GetTextLength());
    EXPECT_GT(countReddish(0, 400), 0) << "the red range is printed red";

    // A box one line high takes the first line; the answer is where the second starts.
    page.fill(Qt::white);
    // Two units more than one line: enough for the first line, too little for the second, which
    // must not be printed in part.
    const std::int32_t lineHeight = rich->GetLineHeight(0);
    // "red black" has 9 bytes and its break 2, so the second line starts at 11. Passing this value
    // as the next start is how a text continues on another page.
    EXPECT_EQ(rich->Draw(context, zan_SRect(0, 0, 400, lineHeight + 2), 0, -1), 11);
    // From the second line on, no red is left to print.
    page.fill(Qt::white);
    EXPECT_EQ(rich->Draw(context, zan_SRect(0, 0, 400, 200), 11, -1), rich->GetTextLength());
    EXPECT_EQ(countReddish(0, 400), 0);
}

TEST_F(EditViewTest, TheLastLineOfThePlainControlReachesToTheBottomOfItsTextArea) {
    zan_CSimpleEditView* view = Make("one\r\ntwo");
    auto* helper = static_cast<zan_mfc_CEditHelper*>(view->GetHelper());
    ASSERT_EQ(helper->GetLineCount(), 2);
    const std::int32_t first = helper->GetLineHeight(0);
    const std::int32_t area =
        Editor(view)->parentWidget()->findChild<QAbstractScrollArea*>()->viewport()->height();
    // The last line takes what the first leaves of the area. With a line of 16 in an area of 50 it
    // would be 34, and in an area of 20 it would stay at 16, since it is not made lower than a
    // normal line.
    EXPECT_EQ(helper->GetLineHeight(1), std::max(first, area - first));
    EXPECT_EQ(helper->GetTextHeight(), first + helper->GetLineHeight(1));
    // Line numbers start at 0, so 2 is past the end and gives height 0 instead of an error.
    EXPECT_EQ(helper->GetLineHeight(2), 0);
}

TEST(EditMenuHandler, ThePlainHandlerEnablesNothingAndASubclassNamesItsItems) {
    zan_CMenuBar bar;
    zan_CMenu& menu = AddEditMenu(bar);
    menu.DisableAllItems();

    zan_CEditMenuHandler plain(nullptr, nullptr, 0);
    // The false lets the update go on to other handlers; the base class on its own changes nothing
    // in the menu.
    EXPECT_FALSE(plain.DoMenuUpdate(&bar, true));
    for (int i = 0; i < menu.GetItemCount(); ++i) {
        EXPECT_FALSE(menu.IsItemEnabled(i));
    }
    zan_CMenuEvent cut(zan_kEventMenuCommand, MakeMessage(nullptr, UM::kCommand, zan_kCmdCut, 0), nullptr);
    EXPECT_FALSE(plain.DoMenuCommand(cut));

    CasesEditHandler cases;
    // Returns false although it enabled four items, so the result says nothing about whether the
    // menu was changed.
    EXPECT_FALSE(cases.DoMenuUpdate(&bar, true));
    // Select All is not offered by this handler, so the fifth item keeps "old" and stays disabled.
    const char* expected[] = {"Cu&t Cases", "&Copy Cases", "&Paste Cases", "D&elete Cases", "old"};
    for (int i = 0; i < menu.GetItemCount(); ++i) {
        SCOPED_TRACE(i);
        zan_CString text;
        menu.GetItemText(i, text);
        EXPECT_EQ(text, S(expected[i]));
        EXPECT_EQ(menu.IsItemEnabled(i), i < 4);
    }
    EXPECT_TRUE(cases.DoMenuCommand(cut));
    EXPECT_EQ(cases.mCopies, 1) << "Cut copies first, even without a clear command";

    menu.DisableAllItems();
    cases.mReadOnly = true;
    cases.DoMenuUpdate(&bar, true);
    // The handler still claims it can copy and has data to paste. Being read-only overrules that
    // for the items that would change something, and Cut is then refused as a command too.
    EXPECT_FALSE(menu.IsItemEnabled(0));
    EXPECT_TRUE(menu.IsItemEnabled(1));
    EXPECT_FALSE(menu.IsItemEnabled(2));
    EXPECT_FALSE(menu.IsItemEnabled(3));
    EXPECT_FALSE(cases.DoMenuCommand(cut));
}

TEST_F(EditViewTest, TheItemsAnEditViewEnablesKeepItsTextsAgainstTheHandlersFurtherAlongTheChain) {
    // As in a table's cell: the table's cases handler comes after the cell's editor on the chain.
    mOwnerView->AttachHandler(new CasesEditHandler);
    zan_CMenuBar bar;
    zan_CMenu& menu = AddEditMenu(bar);
    const auto shown = [&](zan_MEventHandler* iStart) {
        // Disabling leaves the item texts alone, so a name given by one call is still there in the
        // next unless a handler renames it.
        menu.DisableAllItems();
        (void)zan_UpdateMenuAlongChain(iStart, &bar, true);
        return ItemsShown(menu);
    };
    zan_CSimpleEditView* view = Make("text");
    // The test rests on this order: the view sees the update first and the cases handler attached
    // to the owner view sees it later.
    ASSERT_EQ(view->GetNextHandler(), mOwnerView);
    QApplication::clipboard()->setText("clip");
    EXPECT_EQ(shown(mOwnerView), "+Cu&t Cases|+&Copy Cases|+&Paste Cases|+D&elete Cases|-old|");

    // Without a selection the view leaves Cut, Copy and Clear to the cases, whose commands they reach.
    view->SetSelection(4, 4);
    // Paste and Select All were enabled by the view, so the later handler must not rename Paste to
    // "Cases": the command would go to the view first.
    EXPECT_EQ(shown(view), "+Cu&t Cases|+&Copy Cases|+&Paste Text|+D&elete Cases|+Select &All|");
    view->SetSelection(1, 3);
    EXPECT_EQ(shown(view), "+Cu&t Text|+&Copy Text|+&Paste Text|+C&lear Text|+Select &All|");

    // A later update starts afresh: nothing stays held from the one before.
    EXPECT_EQ(shown(mOwnerView), "+Cu&t Cases|+&Copy Cases|+&Paste Cases|+D&elete Cases|-Select &All|");
}

TEST_F(EditViewTest, TheContextMenuHoldsTheEditCommandsEnabledAsTheEditMenuIs) {
    zan_CSimpleEditView* view = Make("text");
    view->SetSelection(0, 2);
    zan_CMouseEvent event(zan_kEventMouseDown,
                          MakeMessage(mWindow->GetHandle(), UM::kRButtonDown, UM::kMkRButton, 0),
                          mWindow->GetHandle(), 1);
    std::unique_ptr<zan_CPopupMenu> menu = view->GetContextMenu(event);
    ASSERT_EQ(menu->GetItemCount(), 5);
    const std::uint32_t ids[] = {zan_kCmdCut, zan_kCmdCopy, zan_kCmdPaste, zan_kCmdClear, zan_kCmdSelectAll};
    // Starts from a fully disabled menu, so an enabled item below was enabled by the view's
    // update.
    menu->DisableAllItems();
    {
        // Lends the pop-up the form of a menu bar, so that the same DoMenuUpdate serves both
        // menus. The bar ends with the block, and the items are read from the pop-up itself.
        zan_CTempMenuBar bar(menu.get());
        view->DoMenuUpdate(&bar, true);
    }
    const bool enabled[] = {true, true, false, true, true}; // nothing on the clipboard to paste
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu->GetItemId(i), ids[i]);
        EXPECT_EQ(menu->IsItemEnabled(i), enabled[i]);
    }
}
