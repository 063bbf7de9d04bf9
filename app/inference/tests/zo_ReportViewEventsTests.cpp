// The report view driven as the user drives it: mouse presses on the text, the real popup menu, typed
// keys and the formula editor window.
#include "InferenceTestSupport.h"

#include "framework/ui/tests/zan_UiTestWindow.h"

#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CFormulaValueNugget.h"
#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_CReportTemplate.h"
#include "app/inference/zo_CResourceChoiceNugget.h"
#include "app/inference/zo_RegisterInference.h"

#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "framework/ui/text/zan_MControlTextOwner.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Qt's own entry for a key press that may be a shortcut, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

using namespace inference_test;

namespace {

// Gives the view its text and its undo history. Commands go to the history held here unless a test
// points mDocumentHistory at another one.
class CTextOwner : public zan_MCommandOwner, public zan_MControlTextOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return mDocumentHistory ? mDocumentHistory : &mHistory; }
    // Not owned. A test that sets it must put it back to null while that history still exists,
    // because this owner outlives the test body.
    zan_CUndoHistory* mDocumentHistory = nullptr;
    zan_CControlText* GetControlText() override { return &mText; }
    zan_CUndoHistory mHistory;
    zan_CTableControlText mText;
};

// sendEvent delivers at once, so the widget has handled both press and release when this returns.
// The key code and the text are independent arguments and need not agree.
void Key(QWidget* iWidget, int iKey, const QString& iText)
{
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(iWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(iWidget, &release);
}

// Lists the actions in menu order with their exact texts; a separator would show up as an empty
// string.
std::vector<std::string> Texts(const QMenu& iMenu)
{
    std::vector<std::string> texts;
    for (const QAction* action : iMenu.actions())
        texts.push_back(action->text().toStdString());
    return texts;
}

/** Once the popup menu is open, records its items and picks the one with the text by the keyboard. */
void PickFromPopup(std::vector<std::string>& oOffered, const std::string& iItem,
                   std::function<void()> iAfter = {}, int iTries = 100)
{
    // Call this before the click that opens the menu. The timer fires when an event loop turns,
    // and the tests read oOffered right after Click, so it has to fire while the click is still
    // being handled and the menu is open. oOffered is held by reference and must live until then.
    QTimer::singleShot(0, [&oOffered, iItem, after = std::move(iAfter), iTries]() mutable {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No popup yet: look again on the next turn. With the default of 100 there are at most 101
        // looks, then it gives up quietly and leaves oOffered untouched, so the caller's check on
        // the offered items is what reports the failure.
        if (!menu) {
            if (iTries > 0)
                PickFromPopup(oOffered, iItem, std::move(after), iTries - 1);
            return;
        }
        oOffered = Texts(*menu);
        // The text must match exactly. If no item does, Return below goes to whatever the menu
        // already has active.
        for (QAction* action : menu->actions())
            if (action->text().toStdString() == iItem)
                menu->setActiveAction(action);
        // Runs before Return, since the chosen action may keep control in a loop of its own until
        // its window closes. Work that iAfter queues can then run inside that loop.
        if (after)
            after();
        Key(menu, Qt::Key_Return, "\r");
    });
}

// Several nuggets in the report share one operand, so the tests change a value through one nugget
// and check its siblings, the operand and the plain text of the Qt editor.
class ReportViewEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureRegistered();
        zo_RegisterInference();
        // The choice starts at 1, which counted from 0 is the middle one of the three wordings:
        // "not equal to".
        zo_CAttributeValue one;
        one.SetInteger(1);
        mChoice = new zo_COperand(kNames, 32, one, 4, true);
        mAttribute = new zo_COperand(kNames, 3, 843, 1, 0, true);
        mList.AddOperand(mChoice);
        mList.AddOperand(mAttribute);
        mMean = AddFormulaValue(mList, 34, "0");

        mWindow = std::make_unique<zan_test::TestWindow>();
        mWindow->show();
        zan_test::TestFrame& frame = mWindow->AddFrame(zan_SRect(0, 0, 500, 400));
        auto* owner = new zan_test::OwnerView(&frame, zan_SRect(0, 0, 500, 400), &mOwner);
        mView = new zo_CControlTextView(owner, zan_SRect(10, 10, 490, 390), zan_CString(),
                                        zan_STextStyle("Arial", 14.0), zan_CTextAlignment(), zan_FourCC("STmp"), 0, 0);
        // Six nuggets on three operands: mAttribute at places 1, 3 and 6, mMean at 2 and mChoice
        // at 4 and 5. The tests' occurrence numbers depend on this order.
        zo_CReportTemplate report(844, 5, mOwner.mText);
        report.InsertNugget(1, std::make_unique<zo_COperandNugget>(mAttribute, true));
        report.InsertNugget(2, std::make_unique<zo_CFormulaValueNugget>(mMean, true));
        report.InsertNugget(3, std::make_unique<zo_COperandNugget>(mAttribute, true));
        // This nugget and the next read the same operand but take their wording from different
        // runs of three items, starting at 2 and at 5. Value 1 thus shows the second of each run:
        // "not equal to" here and "with an absolute value this great or greater" there.
        report.InsertNugget(4, std::make_unique<zo_CResourceChoiceNugget>(mChoice, 843, 2, 3, true));
        report.InsertNugget(5, std::make_unique<zo_CResourceChoiceNugget>(mChoice, 843, 5, 3, true));
        report.InsertNugget(6, std::make_unique<zo_COperandNugget>(mAttribute, true));
        mView->SetControlText(&mOwner.mText, true);
        // The control takes the view's frame and shows, as when its window lays it out.
        mView->SetSize(zan_SPoint(480, 380));
        mView->SetShown(true);
        QApplication::processEvents(); // lays the control out
        // A fatal failure in SetUp keeps the test body from running, so the tests may rely on the
        // view being the target.
        ASSERT_TRUE(mView->BecomeTarget(false));
    }
    void TearDown() override
    {
        // The text belongs to mOwner, so it is taken from the view while the view still exists.
        // After the window is reset mView must not be used.
        mView->SetControlText(nullptr, false);
        mWindow.reset();
    }
    [[nodiscard]] QTextEdit* Editor() const
    {
        // Both casts are unchecked. They rest on the view's helper being the Qt one and on its
        // editor being a QTextEdit.
        return static_cast<QTextEdit*>(static_cast<zan_mfc_CEditHelper*>(mView->GetHelper())->GetEditor());
    }
    template <class T>
    T* Nugget(int32_t iOccurrence)
    {
        // Counts matches from 0; the counter drops just when the cast succeeds. The cast also
        // accepts derived kinds, so Nugget<zo_COperandNugget>(1) is the formula value nugget at
        // place 2, and the attribute nuggets are occurrences 0, 2 and 3. With too few matches the
        // result is null.
        for (int32_t i = 0; i < mOwner.mText.GetNuggetCount(); ++i)
            if (auto* found = dynamic_cast<T*>(mOwner.mText.NuggetAt(i)); found && iOccurrence-- == 0)
                return found;
        return nullptr;
    }
    /** A press and release of the left button (twice for a double click) inside the nugget's text. */
    void Click(const zan_CTextNugget* iNugget, bool iDouble = false)
    {
        QTextCursor cursor(Editor()->document());
        // One character past the nugget's start, so that the point lies within its text and not on
        // the border with the text before it. The nugget must show at least one character.
        cursor.setPosition(mView->GetNuggetPosition(iNugget) + 1);
        // cursorRect answers in viewport coordinates, which is why the mouse events go to the
        // viewport and not to the editor itself.
        const QPoint at = Editor()->cursorRect(cursor).center();
        QWidget& viewport = *Editor()->viewport();
        zan_test::SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        zan_test::SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        // Qt reports the second press of a double click as a double-click event in place of a
        // press, hence the order press, release, double click, release.
        if (iDouble) {
            zan_test::SendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
            zan_test::SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        }
    }
    [[nodiscard]] std::string Shown() const { return Editor()->toPlainText().toStdString(); }

    zo_COperandList mList;
    zo_COperand* mChoice = nullptr;
    zo_COperand* mAttribute = nullptr;
    zo_CFormulaValue* mMean = nullptr;
    CTextOwner mOwner;
    // Declared after mList and mOwner, so that the window, with the view in it, goes before the
    // operands and text it shows.
    std::unique_ptr<zan_test::TestWindow> mWindow;
    zo_CControlTextView* mView = nullptr;
};

} // namespace

TEST_F(ReportViewEvents, ChoosingTypingAndChangingAFormulaWithMouseAndKeys)
{
    // These pointers are used across the choice and its undo: both are expected to change the
    // nuggets' texts and keep the nugget objects.
    auto* relation = Nugget<zo_CResourceChoiceNugget>(0);
    auto* tail = Nugget<zo_CResourceChoiceNugget>(1);
    ASSERT_NE(Shown().find("is not equal to  with an absolute value this great or greater"), std::string::npos)
        << Shown();

    // "greater than" chosen at "not equal to" changes both runs of the alternative; undo restores them.
    std::vector<std::string> offered;
    PickFromPopup(offered, "greater than");
    Click(relation);
    EXPECT_EQ(offered, (std::vector<std::string>{"less than", "not equal to", "greater than"}));
    EXPECT_EQ(relation->PeekText().ToStdString(), "greater than");
    EXPECT_EQ(tail->PeekText().ToStdString(), "this great or greater");
    EXPECT_NE(Shown().find("is greater than  this great or greater"), std::string::npos) << Shown();
    ASSERT_TRUE(mOwner.mHistory.CanUndo());
    // One step is enough, since both nuggets take their wording from the single operand that was
    // changed.
    mOwner.mHistory.Undo();
    EXPECT_EQ(relation->PeekText().ToStdString(), "not equal to");
    EXPECT_NE(Shown().find("is not equal to  with an absolute value"), std::string::npos) << Shown();

    // A name typed into one attribute nugget shows in all three.
    Click(Nugget<zo_COperandNugget>(0), true);
    ASSERT_EQ(mView->GetEditNugget(), Nugget<zo_COperandNugget>(0));
    // The key code is that of A for each letter; the text argument carries the character. The name
    // must end up as exactly "Sleep", so the typing has to replace the old name, not add to it.
    for (const char* letter : {"S", "l", "e", "e", "p"})
        Key(Editor(), Qt::Key_A, letter);
    Key(Editor(), Qt::Key_Return, "\r");
    zan_CString name;
    mAttribute->GetValueText(name);
    EXPECT_EQ(name.ToStdString(), "Sleep");
    for (int i : {0, 2, 3}) // the formula value nugget is an operand nugget too
        EXPECT_EQ(Nugget<zo_COperandNugget>(i)->PeekText().ToStdString(), "Sleep") << i;

    // The formula value nugget offers "Change formula for value...", which opens the formula editor.
    bool windowOpened = false;
    PickFromPopup(offered, "Change formula for value...", [&] {
        // A second timer, because the editor window does not exist until the menu action has run.
        QTimer::singleShot(0, [&] {
            // Closed editors may still be among the top-level widgets, so those are passed over.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = dynamic_cast<zo_CFormulaEditWindow*>(widget); window && !window->IsClosed()) {
                    windowOpened = true;
                    // Backspace removes the "0" that the formula was created with; typing 6 then
                    // leaves the formula "6", which evaluates to 6.
                    Key(window, Qt::Key_Backspace, QString(QChar(0x08)));
                    Key(window, Qt::Key_6, "6");
                    window->GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
                }
        });
    });
    Click(Nugget<zo_CFormulaValueNugget>(0));
    EXPECT_EQ(offered, std::vector<std::string>{"Change formula for value..."});
    // Tells an editor that was not found apart from one that gave a wrong value.
    EXPECT_TRUE(windowOpened);
    EXPECT_EQ(mMean->GetValue().GetDouble(), 6);
    EXPECT_EQ(Nugget<zo_CFormulaValueNugget>(0)->PeekText().ToStdString(), "6");
}

TEST_F(ReportViewEvents, EditUndoInTheProgramsMenuAndCtrlZRestoreBothChoiceRuns) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    zo_mfc_CMainFrame* frame = app.GetMainFrame();
    zo_mfc_CChildFrame* child = frame->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    // The view sits in the test window, but its commands now go to the history of the program's
    // active document, which is the one the program's Edit menu works on.
    mOwner.mDocumentHistory = child->GetDocument().GetUndoHistory();

    auto* relation = Nugget<zo_CResourceChoiceNugget>(0);
    auto* tail = Nugget<zo_CResourceChoiceNugget>(1);
    std::vector<std::string> offered;
    PickFromPopup(offered, "less than");
    Click(relation);
    EXPECT_EQ(relation->PeekText().ToStdString(), "less than");
    EXPECT_EQ(tail->PeekText().ToStdString(), "this small or smaller");

    // Found by the exact text, mnemonic mark included; it stays null if the menu bar has no such
    // entry.
    QMenu* edit = nullptr;
    for (QAction* action : frame->GetShownMenuBar()->actions())
        if (action->text() == QStringLiteral("&Edit"))
            edit = action->menu();
    ASSERT_NE(edit, nullptr);
    emit edit->aboutToShow(); // the menu's update, as when the user opens it
    QAction* undo = frame->FindItem(57643);
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled()) << undo->text().toStdString();
    undo->trigger();
    EXPECT_EQ(relation->PeekText().ToStdString(), "not equal to");
    EXPECT_EQ(tail->PeekText().ToStdString(), "with an absolute value this great or greater");
    EXPECT_NE(Shown().find("is not equal to  with an absolute value"), std::string::npos) << Shown();

    // Redo from the menu, then Ctrl+Z pressed in the program's window undoes the choice again.
    emit edit->aboutToShow();
    // The menu was updated once more just before this, because the undo has changed which items
    // are available.
    QAction* redo = frame->FindItem(57644);
    ASSERT_NE(redo, nullptr);
    ASSERT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(relation->PeekText().ToStdString(), "less than");
    frame->show();
    frame->activateWindow();
    QApplication::processEvents();
    // Activation may not give focus to a widget on every platform; the main frame then takes the
    // key itself.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : frame;
    // A key event sent straight to a widget would bypass Qt's shortcut handling, so this entry is
    // used; it returns true if a shortcut took the key. 0x1A is the control character that Ctrl+Z
    // produces.
    ASSERT_TRUE(qt_sendShortcutOverrideEvent(focus, 0, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)),
                                             false, 1));
    QApplication::processEvents();
    EXPECT_EQ(relation->PeekText().ToStdString(), "not equal to");
    EXPECT_EQ(tail->PeekText().ToStdString(), "with an absolute value this great or greater");
    EXPECT_NE(Shown().find("is not equal to  with an absolute value"), std::string::npos) << Shown();
    // The program and its document end with this test body, while mOwner lives on through
    // TearDown, so the borrowed history is let go here.
    mOwner.mDocumentHistory = nullptr;
}
