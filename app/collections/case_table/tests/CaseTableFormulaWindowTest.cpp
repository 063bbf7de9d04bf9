// Edit Formula in a case table of the running program: a column's formula typed in the editor window
// opened by Ctrl+E and by a double click in the header's formula row, through real Qt events, offscreen.
#include "app/collections/tests/CollectionsTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/views/zan_CTreeView.h"
#include "framework/ui/mfc/zan_mfc_CTreeView.h"
#include "platform/zan_win_CInputState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

// Qt's own entry for a key press that may be a shortcut, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// Delivers the press and the release straight to the widget, whether or not it has the focus.
// sendEvent returns after the event has been handled, so events on the stack are enough.
void Key(QWidget* iWidget, int iKey, const QString& iText) {
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(iWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(iWidget, &release);
}

// Gives the formula's own text for some keystrokes, so the expected strings are built by the same
// class as the actual ones and do not depend on how it writes a product.
std::string Typed(const char* iKeys) {
    zo_CFormula formula;
    formula.SetFromKeystrokes(zan_CString(iKeys));
    return formula.GetText().ToStdString();
}

// Searches the direct children of the attributes item for an exact name; null when there is none.
zan_HTreeItem FindAttributeItem(zo_CFormulaControlView& ioPanel, const std::string& iName) {
    zan_mfc_CTreeView* tree = ioPanel.GetList()->GetTreeControl();
    for (zan_HTreeItem item = tree->GetFirstChild(ioPanel.GetAttributesItem()); item != nullptr;
         item = tree->GetNextSibling(item))
        if (tree->GetItemText(item).ToStdString() == iName)
            return item;
    return nullptr;
}

/// Runs the steps on the editor window once it is open (it runs its own event loop); gives up, closing
/// nothing, when no editor opens within a few hundred turns of the loop.
void WhenEditorOpens(std::function<void(zo_CFormulaEditWindow&)> iSteps, int& oOpened, int iTurns = 300) {
    // Has to be called before the action that opens the editor. That action does not return until
    // the editor's loop ends, so the steps can only run from a timer firing inside it. The lambda
    // is mutable because it moves the steps on to the next try.
    QTimer::singleShot(1, [steps = std::move(iSteps), &oOpened, iTurns]() mutable {
        // An editor that is closed can still be listed among the top-level widgets, so IsClosed()
        // keeps the steps from running on an earlier one.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<zo_CFormulaEditWindow*>(widget); window && !window->IsClosed()) {
                // Counted before the steps, so the caller sees that an editor opened even if a
                // step stops early.
                ++oOpened;
                steps(*window);
                return;
            }
        if (iTurns > 0)
            WhenEditorOpens(std::move(steps), oOpened, iTurns - 1);
    });
}

// Holds the helpers for mouse input and for reading results. The test fills in the pointers below
// from the running program before it uses a helper; the fixture owns none of those objects.
class CaseTableFormulaWindow : public testing::Test {
protected:
    void SetUp() override { coltest::Register(); }
    // The input state is reached through Get() and is not part of the fixture, so it is set back
    // here lest the next test start with what this one left.
    void TearDown() override { zan_win_CInputState::Get().PrivSet(0, 0, {}); }

    void Mouse(QEvent::Type iType, QPoint iAt) {
        // Qt's buttons() lists what is still held after the event: nothing after the left button
        // is released, the left button after a press or a double click.
        const bool up = iType == QEvent::MouseButtonRelease;
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), Qt::LeftButton,
                          up ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    void Click(QPoint iAt) {
        // The release is queued before the press is sent. If the press is tracked in a loop of its
        // own, the timer fires inside that loop and ends it; sent afterwards, the release would
        // never get its turn. If the press returns at once, processEvents delivers it.
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt); });
        Mouse(QEvent::MouseButtonPress, iAt);
        QCoreApplication::processEvents();
    }
    void DoubleClick(QPoint iAt) {
        // Qt reports a double click as press, release, double click, release. Click sends the
        // first two, and the rest follow in the same queued way.
        Click(iAt);
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt); });
        Mouse(QEvent::MouseButtonDblClick, iAt);
        QCoreApplication::processEvents();
    }
    // The middle of a header cell, turned from the header's coordinates into those of the view
    // that gets the mouse events. Row 0 holds the names and row 1 the formulas, so (1, 0) is the
    // second column's name.
    QPoint HeaderPoint(std::int32_t iColumn, std::int32_t iRow) {
        zo_CCaseTableColHeaderView& header = *mTableView->GetColumnHeaderView();
        const zan_SRect cell = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, iRow));
        zan_SPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        header.LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    // Reads the column in the table's sorted order. An unknown attribute gives an empty list; an
    // empty value gives -1, which keeps one entry per case.
    std::vector<double> Values(const char* iName) {
        zo_CCaseDataSorter& sorter = mContent->GetSorter();
        zo_CAttributeReference attribute;
        std::vector<double> values;
        if (!sorter.FindAttribute(zan_CString(iName), attribute, true))
            return values;
        for (int i = 0; i < sorter.GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            sorter.GetCaseValue(i, attribute, value);
            values.push_back(value.IsEmpty() ? -1.0 : value.GetDouble());
        }
        return values;
    }
    // An unknown attribute and one without a formula both give an empty text.
    std::string FormulaOf(const char* iName) {
        zo_CAttributeReference attribute;
        if (!mCollection->FindAttribute(zan_CString(iName), attribute, true) ||
            !mCollection->HasAttributeFormula(attribute))
            return "";
        return mCollection->GetAttributeFormula(attribute)->GetText().ToStdString();
    }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mChild->GetDocument().GetUndoHistory()->GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    QWidget* mView = nullptr;
    zo_mfc_CChildFrame* mChild = nullptr;
    zo_CCaseTableView* mTableView = nullptr;
    zo_CTableContent* mContent = nullptr;
    zo_CCollection* mCollection = nullptr;
};

} // namespace

TEST_F(CaseTableFormulaWindow, ControlEAndADoubleClickInTheFormulaRowEditAColumnsFormula) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    mChild = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(mChild, nullptr);
    CLoomfieldView* view = mChild->GetView();
    mView = view;

    ASSERT_TRUE(mChild->DoCommand(38952));
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    // The cast checks that the command above made a collection frame as the first frame of the
    // document.
    auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
    ASSERT_NE(collectionFrame, nullptr);
    mCollection = collectionFrame->GetCollection();
    coltest::AddNumbers(*mCollection, "x", {1, 2, 3});
    coltest::AddNumbers(*mCollection, "y", {5, 6, 7});
    // Moved to the right, with the table put at 20, 20 below: mouse events all go to the one view,
    // so what a click hits depends on where the frames lie.
    collectionFrame->SetLocation(zan_SPoint(500, 20));
    ASSERT_TRUE(mChild->DoCommand(38953));
    zo_CTableFrame* frame = nullptr;
    for (const auto& each : frames.GetFrames())
        if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
            frame = table;
    ASSERT_NE(frame, nullptr);
    frame->SetLocation(zan_SPoint(20, 20));
    mContent = frame->GetContent();
    mTableView = dynamic_cast<zo_CCaseTableView*>(frame->GetTableView());
    ASSERT_NE(mTableView, nullptr);
    // Paints and handles waiting events before the first header position is worked out.
    view->repaint();
    QCoreApplication::processEvents();
    zo_CCaseTableSharedLayout& layout = *mTableView->GetModel().GetSharedLayout();

    // Column y selected by a click on its name, then Ctrl+E: 2*, x from the insert list, +1, OK.
    Click(HeaderPoint(1, 0));
    ASSERT_TRUE(layout.IsColumnSelected(1));
    // Counts the editors opened over the whole test: 1 after Ctrl+E, 2 after the double click, and
    // still 2 once the collection is locked.
    int opened = 0;
    std::string shown;
    WhenEditorOpens(
        [&](zo_CFormulaEditWindow& ioEditor) {
            zo_CFormulaControlView* panel = ioEditor.GetFrameView()->GetControlView();
            Key(&ioEditor, Qt::Key_2, "2");
            Key(&ioEditor, Qt::Key_Asterisk, "*");
            zan_HTreeItem x = FindAttributeItem(*panel, "x");
            ASSERT_NE(x, nullptr);
            QTreeWidget* tree = panel->GetList()->GetTreeControl()->GetTree();
            // The tree control's item handle is the address of the Qt item, so it can be cast back
            // to drive the tree widget.
            auto* item = reinterpret_cast<QTreeWidgetItem*>(x);
            tree->setCurrentItem(item);
            // Raises the signal of a double click directly, which inserts x from the list without
            // working out where its row lies.
            emit tree->itemDoubleClicked(item, 0);
            Key(&ioEditor, Qt::Key_Plus, "+");
            Key(&ioEditor, Qt::Key_1, "1");
            zo_CFormula formula;
            // Read before OK is pressed, to compare what the editor showed with what the column
            // receives.
            ioEditor.GetFormula(formula);
            shown = formula.GetText().ToStdString();
            panel->ButtonClicked(zo_CFormulaControlView::kOKButton);
        },
        opened);
    // Offscreen there may be no focus widget, and the view then stands in for it.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : mView;
    // A key event sent with sendEvent does not go through Qt's shortcut handling, so this entry is
    // used. Character 5 is the control code that Ctrl+E carries as its text.
    ASSERT_TRUE(qt_sendShortcutOverrideEvent(focus, 0, Qt::Key_E, Qt::ControlModifier, QString(QChar(5)), false, 1));
    QCoreApplication::processEvents();
    ASSERT_EQ(opened, 1) << "Ctrl+E opens the editor on the selected column";
    EXPECT_EQ(shown, Typed("2*x+1"));
    EXPECT_EQ(FormulaOf("y"), Typed("2*x+1"));
    // x is 1, 2, 3, so 2x + 1 gives 3, 5, 7 in place of the typed 5, 6, 7.
    EXPECT_EQ(Values("y"), (std::vector<double>{3, 5, 7}));
    EXPECT_EQ(UndoText(), "&Undo Formula Change");
    ASSERT_TRUE(mChild->DoCommand(57643));
    EXPECT_EQ(FormulaOf("y"), "");
    EXPECT_EQ(Values("y"), (std::vector<double>{5, 6, 7})) << "the typed values come back";
    ASSERT_TRUE(mChild->DoCommand(57644));
    EXPECT_EQ(Values("y"), (std::vector<double>{3, 5, 7}));

    // With formulas shown, a double click in y's formula cell opens the editor on 2x+1; +x is added.
    ASSERT_TRUE(mChild->DoCommand(38938));
    // Repainted first, because HeaderPoint(1, 1) below needs the formula row in the header.
    view->repaint();
    QCoreApplication::processEvents();
    std::string before;
    WhenEditorOpens(
        [&](zo_CFormulaEditWindow& ioEditor) {
            zo_CFormula formula;
            ioEditor.GetFormula(formula);
            before = formula.GetText().ToStdString();
            // End puts the caret after the existing formula, so the next keys extend it. This time
            // x is typed as a key and not taken from the list.
            Key(&ioEditor, Qt::Key_End, QString());
            Key(&ioEditor, Qt::Key_Plus, "+");
            Key(&ioEditor, Qt::Key_X, "x");
            ioEditor.GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
        },
        opened);
    DoubleClick(HeaderPoint(1, 1));
    ASSERT_EQ(opened, 2) << "a double click in the formula row opens the editor";
    EXPECT_EQ(before, Typed("2*x+1"));
    // The formula is now 2x + 1 + x, so 1, 2, 3 give 4, 7, 10.
    EXPECT_EQ(Values("y"), (std::vector<double>{4, 7, 10}));
    EXPECT_EQ(layout.GetTargetCell(), zan_CTableCell()) << "the target cell is undefined again";
    ASSERT_TRUE(mChild->DoCommand(57643));
    // One undo takes back only the second edit; the formula of the first one stays.
    EXPECT_EQ(FormulaOf("y"), Typed("2*x+1"));
    EXPECT_EQ(Values("y"), (std::vector<double>{3, 5, 7}));

    // A locked collection: Ctrl+E opens nothing.
    mCollection->SetLocked(true);
    // The column is still selected, so if no editor opens, the lock is the reason and not a
    // missing selection.
    ASSERT_TRUE(layout.IsColumnSelected(1));
    // Should an editor open after all, this closes it, so the test fails on the count and does not
    // hang in the editor's loop.
    WhenEditorOpens([](zo_CFormulaEditWindow& ioEditor) { ioEditor.close(); }, opened);
    focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : mView;
    (void)qt_sendShortcutOverrideEvent(focus, 0, Qt::Key_E, Qt::ControlModifier, QString(QChar(5)), false, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 2);
    mCollection->SetLocked(false);
}
