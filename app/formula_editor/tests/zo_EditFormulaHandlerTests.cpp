// The shared formula commands through the case table, inspector and graph handlers, on small stand-ins
// of their hosts: the enabling matrix, targets, one command per edit, refusals and new plotted formulas.
#include "app/formula_editor/zo_CCTEditFormulaHandler.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditView.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/formula_editor/zo_CGrEditFormulaHandler.h"
#include "app/formula_editor/zo_CInspectEditFormulaHdlr.h"
#include "app/formula_editor/zo_MCaseTableFormulaHost.h"
#include "app/formula_editor/zo_MGraphFormulaHost.h"
#include "app/formula_editor/zo_MAttributeFormulaPanel.h"
#include "app/formula_editor/zo_MInspectorFormulaHost.h"
#include "app/formula_editor/zo_UFormulaClipboard.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/zo_MNamespace.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_CChangeFormulaCommand.h"
#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"
#include "app/formula/namespaces/zo_MNamespaceSource.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/formula_editor_library/ME_Undo.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/mfc/zan_mfc_CInterchangePlatform.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The order matters because Enabling answers one character per item by position. Copy (39036)
// stands third although its id is the highest, so every expected string reads Edit, Cut, Copy,
// Paste, Clear. Reordering the ids would shift all of those strings.
constexpr std::uint32_t kIds[] = {39032, 39033, 39036, 39034, 39035}; // Edit, Cut, Copy, Paste, Clear

// Owns the undo history that the hosts hand to the handlers as their command owner. The tests
// judge an edit by what ends up in this history: how many commands are done and what the undo text
// says.
class CDocument : public zan_MCommandOwner {
public:
    ~CDocument() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    // GetMenuTexts fills both texts at once, and the redo text is dropped. The answer keeps the
    // menu mnemonic, as in "&Undo Cut Formula".
    [[nodiscard]] std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    zan_CUndoHistory mHistory;
};

/// Stands in for the collections' attribute formula change: the old formula back on undo.
class CAttrFormulaCmd : public zo_CChangeFormulaCommand {
public:
    // The old formula is read from the collection here, so undo restores whatever was in force
    // when the command was made, not when it was done.
    CAttrFormulaCmd(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                    const zo_CAttributeReference& iRef, const zo_CFormula& iFormula, std::uint32_t iId)
        : zo_CChangeFormulaCommand(iOwner, 1, true, true), mCollection(ioCollection), mRef(iRef) {
        // An attribute without a formula gives a null pointer here, the cast keeps it null, and
        // mOld stays empty.
        if (const auto* old = dynamic_cast<const zo_CFormula*>(ioCollection.GetAttributeFormula(iRef)))
            mOld = *old;
        mNewFormula = std::make_unique<zo_CFormula>(iFormula);
        // The id of the menu command takes part in choosing the text: the case table tests see
        // "&Undo Cut Formula" after 39033 and "&Undo Formula Change" after 39032.
        SetUndoRedoTextPair(1408, 14, static_cast<std::int32_t>(iId), 39032);
    }
    void DoIt() override {
        // When mApplied is set, the new formula is taken to be in the collection already and is
        // not put there again. RedoIt has no such test, because an undo has taken the formula out
        // by then.
        if (!mApplied)
            Put(*mNewFormula);
    }
    // An empty mOld is put back like any other formula. The tests then expect HasAttributeFormula
    // to answer false, so an empty formula has to count as none.
    void UndoIt() override { Put(mOld); }
    void RedoIt() override { Put(*mNewFormula); }

private:
    // The collection takes ownership of what it is given, so it gets a clone. The command keeps
    // its own two formulas and can be undone and redone repeatedly.
    void Put(const zo_CFormula& iFormula) { mCollection.SetAttributeFormula(mRef, iFormula.Clone()); }
    zo_CCollection& mCollection;
    zo_CAttributeReference mRef;
    zo_CFormula mOld;
};

// A case table reduced to plain fields: a test writes the selection and the current cell, and the
// handler reads them through the host interface. mColumns maps a column index to its attribute,
// and mSelected holds column indexes in any order.
class CCaseTable : public zo_MCaseTableFormulaHost {
public:
    QWidget* GetFormulaWindow() override { return nullptr; }
    zan_MCommandOwner* GetFormulaCommandOwner() override { return mOwner; }
    zo_CCollection* GetCollection() override { return mCollection; }
    std::int32_t CountSelectedAttributes() const override {
        return static_cast<std::int32_t>(mSelected.size());
    }
    bool IsColumnSelected(std::int32_t iColumn) const override {
        return std::find(mSelected.begin(), mSelected.end(), iColumn) != mSelected.end();
    }
    void GetColumnAttribute(std::int32_t iColumn, zo_CAttributeReference& oRef) const override {
        // The checked access throws for a column outside mColumns. A current cell of -1 turns into
        // a huge index and throws too, instead of reading past the vector.
        oRef = mColumns.at(static_cast<std::size_t>(iColumn));
    }
    // Answers the leftmost selected column, not the first one listed: a selection of {1, 0} gives
    // column 0. With nothing selected, oRef is left as it was.
    bool GetFirstSelectedAttribute(zo_CAttributeReference& oRef) const override {
        if (mSelected.empty())
            return false;
        GetColumnAttribute(*std::min_element(mSelected.begin(), mSelected.end()), oRef);
        return true;
    }
    void GetCurrentCell(std::int32_t& oColumn, std::int32_t& oRow) const override {
        oColumn = mCell.first;
        oRow = mCell.second;
    }
    std::unique_ptr<zo_CChangeFormulaCommand> MakeAttrFormulaChangeCmd(zan_MCommandOwner* iOwner,
                                                                       zo_CCollection& ioCollection,
                                                                       const zo_CAttributeReference& iRef,
                                                                       const zo_CFormula& iFormula,
                                                                       std::uint32_t iId) override {
        // The handler gets the command defined above, so undo and redo in the case table tests run
        // through CAttrFormulaCmd.
        return std::make_unique<CAttrFormulaCmd>(iOwner, ioCollection, iRef, iFormula, iId);
    }

    zan_MCommandOwner* mOwner = nullptr;
    zo_CCollection* mCollection = nullptr;
    std::vector<zo_CAttributeReference> mColumns;
    std::vector<std::int32_t> mSelected;
    // Column first, then row; {-1, -1} stands for no current cell.
    std::pair<std::int32_t, std::int32_t> mCell{-1, -1};
};

// sendEvent delivers at once and takes no ownership, so both events can live on the stack and
// their effect is complete when Key returns.
void Key(QWidget* iWidget, int iKey, const QString& iText,
         Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, iKey, iModifiers, iText);
    QApplication::sendEvent(iWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers, iText);
    QApplication::sendEvent(iWidget, &release);
}

void TypeKeys(QWidget* iWidget, const std::string& iKeys) {
    for (char c : iKeys) {
        // Qt numbers its letter keys by the capital letters, so a small letter is shifted: 'x' is
        // 23 after 'a' and becomes Qt::Key_A + 23, which is Qt::Key_X. Digits, '+', '*' and
        // parentheses have key codes equal to their ASCII values and pass unchanged.
        const int key = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c;
        Key(iWidget, key, QString(QChar(c)));
    }
}

// The handler opens the editor itself and hands no pointer to the test, so the window is looked up
// among the application's top-level widgets. A closed editor can still be listed there until it is
// destroyed, hence the IsClosed test. Answers null when no editor is open.
zo_CFormulaEditWindow* OpenEditor() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<zo_CFormulaEditWindow*>(widget); window && !window->IsClosed())
            return window;
    return nullptr;
}

void Press(zo_CFormulaEditWindow& ioWindow, int iButton) {
    // The button's action is called directly, without a mouse event, so whatever it sets off, an
    // alert included, runs before this returns.
    ioWindow.GetFrameView()->GetControlView()->ButtonClicked(iButton);
}

// A missing formula reads as an empty string, so a comparison with an expected text fails cleanly
// instead of following a null pointer.
std::string Text(const zo_MFormula* iFormula) {
    return iFormula != nullptr ? iFormula->GetText().ToStdString() : std::string();
}

// The expected text goes through the same keystroke entry and the same GetText as the edited
// formula. The tests therefore don't depend on how the formula language spaces or displays what
// was typed.
std::string Typed(const char* iKeys) {
    zo_CFormula formula;
    formula.SetFromKeystrokes(zan_CString(iKeys));
    return formula.GetText().ToStdString();
}

// Each test starts with three cases where x is 1, 2 and 3 and y has no values, a case table
// showing both attributes, and an Edit menu with the five formula commands. The inspector and
// graph tests bring their own hosts but use the same document, collection and menu.
class EditFormulaHandler : public ::testing::Test {
protected:
    void SetUp() override {
        // The registrations must run once in the process, while SetUp runs before every test; the
        // static initializer sees to that.
        static const bool sRegistered = [] {
            zo_RegisterDataModel();
            zo_RegisterFormulaLanguage();
            zo_RegisterFunctionLibrary();
            return true;
        }();
        (void)sRegistered;
        zan_mfc_InstallInterchangePlatform();
        // The clipboard outlives a test, and a formula left on it would turn Paste on where a test
        // expects it off.
        QApplication::clipboard()->clear();
        // AddAttribute fills in the reference, so mX and mY have to be set here before mColumns
        // copies them below.
        mCollection.AddAttribute(mX, zan_CString("x"), 0);
        mCollection.AddAttribute(mY, zan_CString("y"), 0);
        mCollection.AppendCases(3);
        for (std::int32_t i = 0; i < 3; ++i) {
            zo_CAttributeValue value;
            // Case 0 holds 1 and case 2 holds 3, which the calculated value checked later relies
            // on.
            value.SetDouble(i + 1);
            mCollection.SetCaseValue(i, mX, value);
        }
        mTable.mOwner = &mDocument;
        mTable.mCollection = &mCollection;
        mTable.mColumns = {mX, mY};
        mMenu = new zan_CMenu(2, zan_CString("&Edit"));
        for (std::uint32_t id : kIds)
            mMenu->AppendItem(zan_CString("item"), static_cast<std::uint16_t>(id));
        // HandleMenuUpdate is given the bar, not the menu, so the handler can reach the items only
        // once the menu is on the bar.
        mBar.AddMenu(mMenu);
    }
    void TearDown() override { QApplication::clipboard()->clear(); }

    /// "+" or "-" for Edit, Cut, Copy, Paste and Clear.
    std::string Enabling(zan_MEventHandler& ioHandler) {
        // Everything is switched off first, so a '+' can only come from this handler. The update
        // also makes the handler work out its target, which is why some tests call this before
        // asking for the target.
        mMenu->DisableAllItems();
        (void)ioHandler.HandleMenuUpdate(&mBar, true);
        std::string out;
        for (int i = 0; i < mMenu->GetItemCount(); ++i)
            out += mMenu->IsItemEnabled(i) ? '+' : '-';
        return out;
    }
    static bool Command(zan_MEventHandler& ioHandler, std::uint32_t iId) {
        zan_win_SMessage message;
        // 0x0111 is WM_COMMAND on Windows, which carries the menu id in the low word of wParam.
        // The ids here fit in 16 bits, so the high word stays zero as it does for a menu choice.
        message.message = 0x0111;
        message.wParam = iId;
        zan_CMenuEvent event(zan_kEventMenuCommand, message, nullptr);
        return ioHandler.HandleMenuCommand(event);
    }
    /// OK, with the alert it may raise read into `oAlert` and accepted; answers whether the window stayed
    /// open.
    static bool PressOkAndAnswerItsAlert(zo_CFormulaEditWindow& ioWindow, std::string& oAlert) {
        // The alert runs its own event loop inside Press, so nothing after Press could answer it.
        // The timer is started first and fires in that loop.
        QTimer::singleShot(0, [&] {
            // The active modal widget may be something other than an alert; the cast then gives
            // null and oAlert keeps its old text.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                oAlert = box->text().toStdString();
                box->accept();
            }
        });
        Press(ioWindow, zo_CFormulaControlView::kOKButton);
        return !ioWindow.IsClosed();
    }
    /// Edit Formula with `iSteps` run inside the editor window's loop.
    static void EditWith(zan_MEventHandler& ioHandler, std::function<void(zo_CFormulaEditWindow&)> iSteps) {
        // Records that the steps were run. Without it, a command that opened no window would skip
        // all expectations inside iSteps and the test would still pass.
        bool ran = false;
        // The command below does not return until the editor closes, so the steps are queued
        // beforehand and run from the editor's event loop. They must close the window themselves
        // with OK, Cancel or its close box, or the test hangs in the command.
        QTimer::singleShot(0, [&] {
            if (zo_CFormulaEditWindow* window = OpenEditor()) {
                ran = true;
                iSteps(*window);
            }
        });
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(Command(ioHandler, 39032));
        EXPECT_TRUE(ran) << "the editor window opened";
    }
    // Writes straight to the collection without a command, so the history stays as it was and the
    // tests can count from there.
    void SetYFormula(const char* iKeys) {
        auto formula = std::make_unique<zo_CFormula>();
        formula->SetFromKeystrokes(zan_CString(iKeys));
        mCollection.SetAttributeFormula(mY, std::move(formula));
    }

    // Declared before the collection and so destroyed after it. Commands left in the history are
    // disposed when the collection is already gone, so destroying a command must not touch the
    // collection.
    CDocument mDocument;
    zo_CCollection mCollection{0};
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    CCaseTable mTable;
    zan_CMenuBar mBar;
    zan_CMenu* mMenu = nullptr;
};

TEST_F(EditFormulaHandler, CaseTableEnablingMatrix) {
    zo_CCTEditFormulaHandler handler(mTable);
    SetYFormula("2*x");
    // One state of the table, the lock and the clipboard, with the enabling it should give. All
    // four are set again for each case, so the cases don't depend on their order.
    struct SCase {
        std::vector<std::int32_t> selected;
        std::pair<std::int32_t, std::int32_t> cell;
        bool locked;
        bool clipboard;
        const char* expected; // Edit, Cut, Copy, Paste, Clear
    };
    // Edit needs a target, Paste also a formula on the clipboard, and Cut, Copy and Clear a
    // formula in the target. With x and y selected and the cell at {1, 2}, the target is y and the
    // answer "+++-+"; x would have given "+----". In the last case the cell's column is not
    // selected, and the handler does not fall back on the selected x.
    const SCase cases[] = {
        {{1}, {-1, -1}, false, false, "+++-+"},                                        // y, with a formula
        {{1}, {-1, -1}, false, true, "+++++"},   {{1}, {-1, -1}, true, true, "--+--"}, // locked: Copy only
        {{0}, {-1, -1}, false, true, "+--+-"},                                         // x has no formula
        {{}, {-1, -1}, false, true, "-----"},                                          // no column selected
        {{0, 1}, {1, 2}, false, false, "+++-+"}, // the current cell's column is y
        {{0}, {1, 2}, false, true, "-----"},     // the current cell lies in an unselected column
    };
    for (const SCase& c : cases) {
        mTable.mSelected = c.selected;
        mTable.mCell = c.cell;
        mCollection.SetLocked(c.locked);
        QApplication::clipboard()->clear();
        if (c.clipboard) {
            zo_CFormula copied;
            copied.SetFromKeystrokes(zan_CString("1"));
            // ME_SelectAll and the copy take no formula argument and work on the current one, so
            // the scope must make `copied` current before they run.
            zo_CCurrentFormulaScope scope(copied);
            ME_SelectAll();
            zo_CopyFormulaSelectionToClipboard();
        }
        EXPECT_EQ(Enabling(handler), c.expected) << c.expected;
    }
    mCollection.SetLocked(false);
    // Locked, the commands that change do nothing when they arrive anyway.
    mTable.mSelected = {1};
    // Column y is the target and still has its formula, so Clear has something to remove and the
    // lock alone holds it back.
    mTable.mCell = {-1, -1};
    mCollection.SetLocked(true);
    // A refused command still counts as handled; the empty history shows that it did nothing.
    EXPECT_TRUE(Command(handler, 39035));
    EXPECT_EQ(mDocument.mHistory.CountDone(), 0);
    mCollection.SetLocked(false);

    // Items an earlier handler on the chain enabled stay enabled: this one only enables its own.
    mTable.mSelected = {};
    // Enabling can't be used here, since it switches all items off first. With no column selected
    // the handler enables nothing, so an item found disabled afterwards would have been disabled
    // by it.
    for (int i = 0; i < mMenu->GetItemCount(); ++i)
        mMenu->EnableItem(i, true);
    (void)handler.HandleMenuUpdate(&mBar, true);
    for (int i = 0; i < mMenu->GetItemCount(); ++i)
        EXPECT_TRUE(mMenu->IsItemEnabled(i)) << i;
}

TEST_F(EditFormulaHandler, CaseTableEditApplyThenCancelPostsOneCommand) {
    zo_CCTEditFormulaHandler handler(mTable);
    mTable.mSelected = {0, 1};
    // Two selected columns and no current cell: the first selected one.
    (void)Enabling(handler);
    // The target is known after the menu update above; asked for earlier, it would not yet reflect
    // this selection.
    EXPECT_EQ(handler.GetTargetReference(), mX);
    mTable.mSelected = {1};

    std::string title;
    EditWith(handler, [&](zo_CFormulaEditWindow& ioWindow) {
        title = ioWindow.windowTitle().toStdString();
        TypeKeys(&ioWindow, "2*x");
        Press(ioWindow, zo_CFormulaControlView::kApplyButton);
        EXPECT_EQ(Text(mCollection.GetAttributeFormula(mY)), Typed("2*x")) << "applied at once";
        // Typing goes on where it stopped: Apply leaves the editor open with "2*x" in it, and "+1"
        // makes it "2*x+1".
        TypeKeys(&ioWindow, "+1");
        Press(ioWindow, zo_CFormulaControlView::kApplyButton);
        // Cancel drops what was typed since the last Apply, here nothing, and keeps what was
        // applied.
        Press(ioWindow, zo_CFormulaControlView::kCancelButton);
    });
    EXPECT_EQ(title, "y formula");
    EXPECT_EQ(Text(mCollection.GetAttributeFormula(mY)), Typed("2*x+1"));
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1) << "two applies and a cancel: one command";
    EXPECT_EQ(mDocument.UndoText(), "&Undo Formula Change");
    zo_CAttributeValue value;
    // Case 2 has x = 3, so y is 2 * 3 + 1 = 7; the formula is in force for the cases, not merely
    // stored.
    mCollection.GetCaseValue(2, mY, value);
    EXPECT_EQ(value.GetDouble(), 7.0);
    // One undo passes over the intermediate "2*x" as well, because both applies belong to the same
    // command.
    mDocument.mHistory.Undo();
    EXPECT_FALSE(mCollection.HasAttributeFormula(mY)) << "undo goes back to before the edit";
    mDocument.mHistory.Redo();
    EXPECT_EQ(Text(mCollection.GetAttributeFormula(mY)), Typed("2*x+1"));
}

TEST_F(EditFormulaHandler, CaseTableEditsThatChangeNothingPostNothing) {
    zo_CCTEditFormulaHandler handler(mTable);
    mTable.mSelected = {1};
    // Opened on a column without a formula and closed with the close box, nothing typed.
    EditWith(handler, [](zo_CFormulaEditWindow& ioWindow) { ioWindow.close(); });
    EXPECT_EQ(mDocument.mHistory.CountDone(), 0);
    // Opened on a formula and accepted unchanged.
    SetYFormula("x+1");
    EditWith(handler,
             [](zo_CFormulaEditWindow& ioWindow) { Press(ioWindow, zo_CFormulaControlView::kOKButton); });
    // SetYFormula posts nothing, so the count is still zero unless the unchanged OK posted a
    // command.
    EXPECT_EQ(mDocument.mHistory.CountDone(), 0);
    // Emptied and accepted: the formula goes, and that is one change.
    EditWith(handler, [](zo_CFormulaEditWindow& ioWindow) {
        // The view's formula is replaced as a whole, which spares the test from selecting and
        // deleting by keys.
        ioWindow.GetFrameView()->GetFormulaView()->SetFormula(zo_CFormula());
        Press(ioWindow, zo_CFormulaControlView::kOKButton);
    });
    EXPECT_FALSE(mCollection.HasAttributeFormula(mY));
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    mDocument.mHistory.Undo();
    EXPECT_EQ(Text(mCollection.GetAttributeFormula(mY)), Typed("x+1"));
}

TEST_F(EditFormulaHandler, CaseTableCutCopyPasteClear) {
    zo_CCTEditFormulaHandler handler(mTable);
    mTable.mSelected = {1};
    SetYFormula("x*3");
    // Cut both empties the column and puts the formula on the clipboard; the paste into x below
    // uses that copy.
    ASSERT_TRUE(Command(handler, 39033));
    EXPECT_FALSE(mCollection.HasAttributeFormula(mY));
    EXPECT_EQ(mDocument.UndoText(), "&Undo Cut Formula");
    EXPECT_TRUE(zo_IsFormulaOnClipboard());
    mTable.mSelected = {0};
    ASSERT_TRUE(Command(handler, 39034));
    // The pasted formula names x itself. Only its text is compared, and no case values are read.
    EXPECT_EQ(Text(mCollection.GetAttributeFormula(mX)), Typed("x*3"));
    EXPECT_EQ(mDocument.UndoText(), "&Undo Paste Formula");
    // The undos run backwards: the first takes the paste out of x, the second gives y its cut
    // formula back.
    mDocument.mHistory.Undo();
    EXPECT_FALSE(mCollection.HasAttributeFormula(mX));
    mDocument.mHistory.Undo();
    EXPECT_EQ(Text(mCollection.GetAttributeFormula(mY)), Typed("x*3"));
}

// ---- Inspector

class CPanel : public zo_MAttributeFormulaPanel {
public:
    bool IsSelectionEmpty() const override { return mRows.empty(); }
    // The column is ignored, so a row counts as selected in all of its columns.
    bool SelectionContains(std::int32_t, std::int32_t iRow) const override {
        return std::find(mRows.begin(), mRows.end(), iRow) != mRows.end();
    }
    // Must not be called on an empty selection, since front() needs an element; IsSelectionEmpty
    // is the test to make first.
    void GetFirstSelectedCell(std::int32_t& oColumn, std::int32_t& oRow) const override {
        oColumn = 0;
        oRow = mRows.front();
    }
    // A negative mClicked means that no cell was clicked. The cell is written even then, so the
    // result has to be checked before oRow is used.
    bool GetClickedCell(std::int32_t& oColumn, std::int32_t& oRow) const override {
        oColumn = 0;
        oRow = mClicked;
        return mClicked >= 0;
    }
    bool RowHoldsNoAttribute(std::int32_t iRow) const override {
        // With two attributes, rows 0 and 1 hold them and row 2 is the "<new>" row.
        // GetRowAttribute throws for such a row, so this has to be asked first.
        return iRow >= static_cast<std::int32_t>(mAttributes.size());
    }
    void GetRowAttribute(std::int32_t iRow, zo_CAttributeReference& oRef) const override {
        oRef = mAttributes.at(static_cast<std::size_t>(iRow));
    }
    bool IsMeasuresPanel() const override { return mMeasures; }
    // The owner and the collection can differ: for a measure the owner is the collection's thing,
    // while the collection stays the one it belongs to.
    zo_MAttributeOwnerImp* GetAttributeOwner() override { return mOwner; }
    zo_CCollection* GetCollection() override { return mCollection; }
    bool FollowsLock() const override { return true; }

    std::vector<zo_CAttributeReference> mAttributes; // the rows; one more row is "<new>"
    // Kept in the order given; the front one serves as the first selected row.
    std::vector<std::int32_t> mRows;
    std::int32_t mClicked = -1;
    bool mMeasures = false;
    zo_MAttributeOwnerImp* mOwner = nullptr;
    zo_CCollection* mCollection = nullptr;
};

class CInspector : public zo_MInspectorFormulaHost {
public:
    QWidget* GetFormulaWindow() override { return nullptr; }
    zan_MCommandOwner* GetFormulaCommandOwner() override { return mOwner; }
    // Null stands for a tab without an attribute panel, which the handler must accept.
    zo_MAttributeFormulaPanel* GetCurrentAttributePanel() override { return mPanel; }
    std::unique_ptr<zo_CChangeFormulaCommand> MakeAttrFormulaChangeCmd(zan_MCommandOwner* iOwner,
                                                                       zo_CCollection& ioCollection,
                                                                       const zo_CAttributeReference& iRef,
                                                                       const zo_CFormula& iFormula,
                                                                       std::uint32_t iId) override {
        return std::make_unique<CAttrFormulaCmd>(iOwner, ioCollection, iRef, iFormula, iId);
    }
    zan_MCommandOwner* mOwner = nullptr;
    zo_MAttributeFormulaPanel* mPanel = nullptr;
};

TEST_F(EditFormulaHandler, InspectorTargetRow) {
    CPanel panel;
    panel.mAttributes = {mX, mY};
    panel.mOwner = &mCollection;
    panel.mCollection = &mCollection;
    CInspector inspector;
    inspector.mOwner = &mDocument;
    zo_CInspectEditFormulaHdlr handler(inspector);
    EXPECT_EQ(Enabling(handler), "-----") << "the Comments tab has no panel";
    inspector.mPanel = &panel;
    struct SCase {
        std::vector<std::int32_t> rows;
        std::int32_t clicked;
        std::optional<std::int32_t> target;
    };
    // In the second case, row 5 was clicked but is not among the selected rows 0 and 1, so the
    // target falls back to row 0. In the last case a clicked row alone is not enough: with nothing
    // selected there is no target.
    const SCase cases[] = {
        {{0, 1}, 1, 1},         // the clicked cell, inside the selection
        {{0, 1}, 5, 0},         // clicked outside: the first selected row
        {{2}, 2, std::nullopt}, // the "<new>" row holds no attribute
        {{}, 1, std::nullopt},  // nothing selected
    };
    for (const SCase& c : cases) {
        panel.mRows = c.rows;
        panel.mClicked = c.clicked;
        // Enabling runs first and its result is kept, because GetTargetRow answers what this
        // update worked out.
        const std::string enabling = Enabling(handler);
        EXPECT_EQ(handler.GetTargetRow(), c.target);
        EXPECT_EQ(enabling.front(), c.target ? '+' : '-');
    }
    // mClicked is still 1 from the last case, so row 1 is the target whether the click or the
    // selection decides, and the lock is the sole reason for Edit being off.
    panel.mRows = {1};
    mCollection.SetLocked(true);
    EXPECT_EQ(Enabling(handler).front(), '-') << "a panel that follows the lock";
    mCollection.SetLocked(false);
}

TEST_F(EditFormulaHandler, InspectorMeasureRefusedOnOkKeepsTheWindowOpen) {
    zo_CComplexThing* thing = mCollection.ObtainThing();
    ASSERT_NE(thing, nullptr);
    zo_CAttributeReference measure;
    // The measure belongs to the thing, not to the cases, so a formula for it has no single case
    // from which to take x.
    thing->AddAttribute(measure, zan_CString("m"), 0);
    CPanel panel;
    panel.mAttributes = {measure};
    panel.mRows = {0};
    panel.mMeasures = true;
    // Owner and collection differ here, unlike in the row test: the formula is set on the thing,
    // while names such as x are case attributes of the collection.
    panel.mOwner = thing;
    panel.mCollection = &mCollection;
    CInspector inspector;
    inspector.mOwner = &mDocument;
    inspector.mPanel = &panel;
    zo_CInspectEditFormulaHdlr handler(inspector);

    std::string alert;
    bool stayedOpen = false;
    EditWith(handler, [&](zo_CFormulaEditWindow& ioWindow) {
        TypeKeys(&ioWindow, "x+1"); // a case attribute outside an aggregate function
        stayedOpen = PressOkAndAnswerItsAlert(ioWindow, alert);
        // The refused "x+1" is still in the open editor; without emptying it, "mean(x)" would be
        // typed into it.
        ioWindow.GetFrameView()->GetFormulaView()->SetFormula(zo_CFormula());
        TypeKeys(&ioWindow, "mean(x)");
        Press(ioWindow, zo_CFormulaControlView::kOKButton);
    });
    EXPECT_EQ(alert, "Case attributes here must occur inside \nfunctions such as max or mean.");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Text(thing->GetAttributeFormula(measure)), Typed("mean(x)"));
    // The refused OK posted nothing, so the accepted one is the single command.
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    EXPECT_EQ(mDocument.UndoText(), "&Undo Formula Change");
}

// ---- Graph

/// A plot's formula list: a new entry is appended; an empty formula set finally removes its entry.
class CPlotList : public zo_MFormulaList, public zo_MFormulaListOwner {
public:
    std::int16_t CountFormulas() const override { return static_cast<std::int16_t>(mFormulas.size()); }
    // The pointer leads into the vector and is good only until an entry is added, removed or
    // restored. An index outside the list gives null.
    zo_CFormula* GetFormula(std::int16_t iIndex) override {
        return IsInRange(iIndex, CountFormulas()) ? &mFormulas[static_cast<std::size_t>(iIndex)] : nullptr;
    }
    zo_CFormula* AddFormula(std::int16_t& oIndex) override {
        mFormulas.emplace_back();
        oIndex = static_cast<std::int16_t>(mFormulas.size() - 1);
        return &mFormulas.back();
    }
    void SetFormula(std::int16_t iIndex, const zo_CFormula& iFormula, bool iFinal) override {
        if (!IsInRange(iIndex, CountFormulas()))
            return;
        // An empty formula that is not final leaves its entry in place, so the index stays good
        // while an edit goes on. Set finally, it removes the entry, and the ones behind it move
        // down by one.
        if (iFormula.IsEmpty() && iFinal)
            mFormulas.erase(mFormulas.begin() + iIndex);
        else
            mFormulas[static_cast<std::size_t>(iIndex)].CopyExpressionFrom(iFormula);
    }
    void RestoreFormula(std::int16_t iIndex, const zo_CFormula& iFormula) override {
        // The index is brought into the list before inserting: -1 becomes 0, and 3 in a list of
        // one entry becomes 1, the end. An entry whose neighbours have gone can thus still be
        // restored.
        const auto at =
            std::min(static_cast<std::size_t>(std::max<std::int16_t>(iIndex, 0)), mFormulas.size());
        mFormulas.insert(mFormulas.begin() + static_cast<std::ptrdiff_t>(at), iFormula);
    }
    // The list answers to key 7 alone, the key that CGraph hands out and the plotted value views
    // are built with.
    zo_MFormulaList* GetFormulaList(std::int32_t iKey) override { return iKey == 7 ? this : nullptr; }
    std::vector<zo_CFormula> mFormulas;
};

class CGraph : public zo_MGraphFormulaHost {
public:
    QWidget* GetFormulaWindow() override { return nullptr; }
    zan_MCommandOwner* GetFormulaCommandOwner() override { return mOwner; }
    zo_CExpressionView* GetSelectedExpressionView() override { return mSelected; }
    zo_MFormulaListOwner* GetCurrentPlotListOwner(std::int32_t& oKey) override {
        // The key is set even when there is no plot; the null owner is what tells the handler so.
        oKey = 7;
        return mPlot;
    }
    zan_MCommandOwner* mOwner = nullptr;
    zo_MFormulaListOwner* mPlot = nullptr;
    zo_CExpressionView* mSelected = nullptr;
};

/// A plot whose formulas resolve in a collection, as plotted values do.
class CValuePlot : public CPlotList, public zo_MNamespaceSource {
public:
    explicit CValuePlot(zo_CCollection& ioCollection) : mCollection(ioCollection) {}
    // Lets the editor resolve x as a case attribute of the collection, which the aggregate check
    // needs. CPlotList alone has no namespace, which is enough for a formula such as "5".
    std::unique_ptr<zo_MNamespace> NewNamespace() override { return mCollection.NewNamespace(); }
    zo_CCollection& mCollection;
};

TEST_F(EditFormulaHandler, GraphNewPlottedFormula) {
    CPlotList plot;
    CGraph graph;
    graph.mOwner = &mDocument;
    zo_CGrEditFormulaHandler handler(graph);
    EXPECT_EQ(Enabling(handler), "-----") << "no expression view selected";
    // The command is handled although no plot can take a formula; the handler just opens no
    // editor.
    ASSERT_TRUE(Command(handler, 39032));
    EXPECT_TRUE(plot.mFormulas.empty()) << "without a plot nothing opens";

    graph.mPlot = &plot;
    // Cancelled, the new entry goes again.
    EditWith(handler, [&](zo_CFormulaEditWindow& ioWindow) {
        EXPECT_EQ(plot.mFormulas.size(), 1u) << "a new entry while the editor is open";
        EXPECT_EQ(ioWindow.windowTitle().toStdString(), "Expression for value");
        TypeKeys(&ioWindow, "5");
        Press(ioWindow, zo_CFormulaControlView::kCancelButton);
    });
    EXPECT_TRUE(plot.mFormulas.empty());
    EXPECT_EQ(mDocument.mHistory.CountDone(), 0);

    EditWith(handler, [](zo_CFormulaEditWindow& ioWindow) {
        TypeKeys(&ioWindow, "5");
        Press(ioWindow, zo_CFormulaControlView::kOKButton);
    });
    // Stops the test on an empty list, since the next line reads entry 0.
    ASSERT_EQ(plot.mFormulas.size(), 1u);
    EXPECT_EQ(Text(&plot.mFormulas[0]), Typed("5"));
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    mDocument.mHistory.Undo();
    EXPECT_TRUE(plot.mFormulas.empty()) << "undo removes the new plotted formula";
}

TEST_F(EditFormulaHandler, GraphPlottedValueIsCheckedAndCopied) {
    CValuePlot plot(mCollection);
    std::int16_t index = 0;
    plot.AddFormula(index)->SetFromKeystrokes(zan_CString("3"));
    // The view points at the plot by key 7, so Edit, Copy and Clear work on the "3" just added.
    zo_CCalculatedValueView value(nullptr, zan_SRect(0, 0, 200, 20), &plot, 7, 0, 0);
    CGraph graph;
    graph.mOwner = &mDocument;
    graph.mPlot = &plot;
    graph.mSelected = &value;
    zo_CGrEditFormulaHandler handler(graph);
    // Paste is off because SetUp emptied the clipboard; the other four have the formula "3" to
    // work on.
    EXPECT_EQ(Enabling(handler), "+++-+");
    ASSERT_TRUE(Command(handler, 39036));
    EXPECT_TRUE(zo_IsFormulaOnClipboard());

    // A plotted value naming a case attribute outside an aggregate is refused; Cancel then keeps it.
    std::string alert;
    bool stayedOpen = false;
    EditWith(handler, [&](zo_CFormulaEditWindow& ioWindow) {
        ioWindow.GetFrameView()->GetFormulaView()->SetFormula(zo_CFormula());
        TypeKeys(&ioWindow, "x");
        stayedOpen = PressOkAndAnswerItsAlert(ioWindow, alert);
        Press(ioWindow, zo_CFormulaControlView::kCancelButton);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(alert.rfind("Case attributes here must occur inside", 0), 0u) << alert;
    ASSERT_EQ(plot.mFormulas.size(), 1u);
    EXPECT_EQ(Text(&plot.mFormulas[0]), Typed("3"));
    EXPECT_EQ(mDocument.mHistory.CountDone(), 0);

    // Clear hands the plot an empty formula finally, and this list then removes the entry. Undo
    // has to insert it again, not merely change its text.
    ASSERT_TRUE(Command(handler, 39035));
    EXPECT_TRUE(plot.mFormulas.empty()) << "Clear puts an empty formula in place";
    EXPECT_EQ(mDocument.UndoText(), "&Undo Clear Formula");
    mDocument.mHistory.Undo();
    ASSERT_EQ(plot.mFormulas.size(), 1u);
    EXPECT_EQ(Text(&plot.mFormulas[0]), Typed("3"));
}

TEST_F(EditFormulaHandler, GraphPlottedValueWhoseViewGoesWhileEditingIsStillChecked) {
    // A graph makes its expression views again as its plots change, also while the editor is open.
    CValuePlot plot(mCollection);
    std::int16_t index = 0;
    plot.AddFormula(index)->SetFromKeystrokes(zan_CString("3"));
    // Held by pointer so that the steps can destroy the view while the editor is open.
    auto value = std::make_unique<zo_CCalculatedValueView>(nullptr, zan_SRect(0, 0, 200, 20), &plot, 7, 0, 0);
    CGraph graph;
    graph.mOwner = &mDocument;
    graph.mPlot = &plot;
    graph.mSelected = value.get();
    zo_CGrEditFormulaHandler handler(graph);

    std::string alert;
    bool stayedOpen = false;
    EditWith(handler, [&](zo_CFormulaEditWindow& ioWindow) {
        // Cleared before the view is destroyed, so the graph hands out no pointer to a view that
        // is gone.
        graph.mSelected = nullptr;
        value.reset();
        ioWindow.GetFrameView()->GetFormulaView()->SetFormula(zo_CFormula());
        TypeKeys(&ioWindow, "x");
        // The view no longer exists, so this refusal shows that checking the names doesn't depend
        // on it.
        stayedOpen = PressOkAndAnswerItsAlert(ioWindow, alert);
        ioWindow.GetFrameView()->GetFormulaView()->SetFormula(zo_CFormula());
        TypeKeys(&ioWindow, "4");
        Press(ioWindow, zo_CFormulaControlView::kOKButton);
    });
    EXPECT_TRUE(stayedOpen) << "a case attribute outside an aggregate is refused as before";
    EXPECT_EQ(alert.rfind("Case attributes here must occur inside", 0), 0u) << alert;
    ASSERT_EQ(plot.mFormulas.size(), 1u);
    EXPECT_EQ(Text(&plot.mFormulas[0]), Typed("4"));
    EXPECT_EQ(mDocument.mHistory.CountDone(), 1);
    // Undo finds the entry through the plot, again without the view, and "4" goes back to "3".
    mDocument.mHistory.Undo();
    EXPECT_EQ(Text(&plot.mFormulas[0]), Typed("3"));
}

} // namespace
