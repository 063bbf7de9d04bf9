// The inspector in the running program: Ctrl+I by the frame, stepping, a value, a new attribute, the
// Display tab, undo through the program's menus while the inspector is active, closing and reopening,
// saving and opening the document again, and deleting the collection, through real Qt events.
#include "app/collections/tests/CollectionsTestSupport.h"

#include "app/collections/inspector/zo_CAttributeListView.h"
#include "app/collections/inspector/zo_CAttributeTableLayout.h"
#include "app/collections/inspector/zo_CAttributeTableModel.h"
#include "app/collections/inspector/zo_CAttributeTableView.h"
#include "app/collections/inspector/zo_CDispAttrTableModel.h"
#include "app/collections/inspector/zo_CInspectorColHeaderView.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/zo_CInspectorModel.h"
#include "app/data/attributes/zo_UAttributeNameDialogs.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/tests/ProgramMenuText.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/ui/controls/zan_CIconButtonView.h"
#include "framework/ui/views/zan_CTabView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CNestedLoopScope.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr std::uint32_t kUndo = 57643;
constexpr std::uint32_t kInspect = 38983;

// Runs the whole program and drives it with Qt events. StartWithCollection sets mChild and
// mPeople, which InspectPeople then uses, so the two go in that order. The program object itself
// is a local of each test.
class InspectorRunning : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        // The name dialogs are shared by the whole process, so the hooks found here are kept and
        // put back in TearDown.
        mSavedNames = zo_GetAttributeNameDialogs();
        // An alert is noted as "list/item" and no dialog opens, so a refused name cannot stop the
        // run and a test can check that none was refused.
        zo_GetAttributeNameDialogs().mAlertFromList = [this](QWidget*, std::int32_t iList, std::int32_t iItem) {
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
        };
    }
    // The replaced hook captures this fixture, so it must be gone from the shared table before the
    // fixture is.
    void TearDown() override { zo_GetAttributeNameDialogs() = mSavedNames; }

    // iButton is the button that changed and iHeld the buttons down afterwards: a press passes
    // left and left, a release left and none, a drag move none and left. sendEvent is synchronous,
    // so the widget has handled the event on return.
    void Mouse(QWidget* iWidget, QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(iWidget->mapToGlobal(iAt)), iButton, iHeld, Qt::NoModifier);
        QApplication::sendEvent(iWidget, &event);
    }
    // The point is in the view's own coordinates and is converted to the window's, where Qt
    // delivers the mouse.
    void Click(QWidget* iWidget, const zan_CView& iView, zan_SPoint iAt) {
        iView.LocalToWindow(iAt);
        const QPoint at(static_cast<int>(iAt.h), static_cast<int>(iAt.v));
        // The release is queued before the press is sent. A press can start a tracking loop that
        // ends only with the release, so a release sent after it would never be reached. Without
        // such a loop, the processEvents below delivers it.
        QTimer::singleShot(0, iWidget, [=, this] { Mouse(iWidget, QEvent::MouseButtonRelease, at, Qt::LeftButton, {}); });
        Mouse(iWidget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void Key(QWidget* iWidget, int iKey, const QString& iText = QString()) {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(iWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(iWidget, &release);
    }
    /// Clicks the cell and types the text (digits and small letters), then Return.
    void Type(QWidget* iWidget, zan_CTableView& ioView, const zan_CTableCell& iCell, const char* iText) {
        // The cell's rectangle is in the table view's coordinates, as Click expects; its middle
        // keeps clear of the edges that start a resize.
        const zan_SRect rect = ioView.GetTable()->GetGeometry()->GetCellRect(iCell);
        Click(iWidget, ioView, zan_SPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
        // The key code is counted from the first of its kind: 'h' gives Key_A + 7, '4' gives Key_0
        // + 4. Another character would fall into the digit branch and get an unrelated code.
        for (const char* c = iText; *c != 0; ++c)
            Key(iWidget, *c >= 'a' ? Qt::Key_A + (*c - 'a') : Qt::Key_0 + (*c - '0'), QString(QChar(*c)));
        Key(iWidget, Qt::Key_Return, QStringLiteral("\r"));
        QCoreApplication::processEvents();
    }
    std::string MenuText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, std::uint32_t iId,
                         bool& oEnabled) {
        return programtest::MenuText(ioApp, ioChild, iId, oEnabled);
    }
    void Activate(QWidget* iWindow) {
        // The activation is complete only after its events have run, so they are processed before
        // returning.
        iWindow->activateWindow();
        QCoreApplication::processEvents();
    }
    // Returns the first collection frame in the container's order, or null if there is none; the
    // container keeps ownership.
    static zo_CCollectionFrame* FindCollectionFrame(cdc_COverlapFrameContainer& ioFrames) {
        for (const auto& frame : ioFrames.GetFrames())
            if (auto* found = dynamic_cast<zo_CCollectionFrame*>(frame.get()))
                return found;
        return nullptr;
    }
    // Gives null when the tab has no page, its page carries another id, or it is not an attribute
    // list. The id alone does not pick a page, since Measures and Display share kTablePageId, so
    // the tab index is needed too. The first access uses at(), which throws for an index out of
    // range before the unchecked ones run.
    static zo_CAttributeListView* Page(zo_CInspectorWindow& ioWindow, std::uint32_t iId, std::int32_t iTab) {
        zo_CInspectorTabView& tabs = *ioWindow.GetInspectorFrame()->GetTabView();
        return dynamic_cast<zo_CAttributeListView*>(tabs.GetPages().at(static_cast<std::size_t>(iTab)) != nullptr &&
                                                            tabs.GetPages()[static_cast<std::size_t>(iTab)]->GetId() == iId
                                                        ? tabs.GetPages()[static_cast<std::size_t>(iTab)]
                                                        : nullptr);
    }

    /// The program with one new collection, People, shown in its page.
    void StartWithCollection(zo_mfc_CLoomfieldApp& ioApp) {
        // A failed ASSERT leaves this helper only, not the test that called it;
        // ASSERT_NO_FATAL_FAILURE around the call carries the stop on to the test.
        ASSERT_TRUE(ioApp.InitInstance({}, false));
        ioApp.GetMainFrame()->show();
        mChild = ioApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        ASSERT_TRUE(mChild->DoCommand(38952)); // Insert > Collection
        mPeople = FindCollectionFrame(mChild->GetView()->GetFrames());
        ASSERT_NE(mPeople, nullptr);
    }
    /// Inspect on People, its inspector active and painted.
    void InspectPeople(zo_CInspectorWindow*& oWindow) {
        // The Inspect command names no target, so People is made the current frame first.
        mChild->GetView()->GetFrames().SetCurrentFrame(mPeople);
        ASSERT_TRUE(mChild->DoCommand(kInspect));
        // An inspector is found by the container entry of the frame it inspects, which is how the
        // tests tell whether one is open.
        oWindow = zo_CInspectorWindow::Find(mPeople->GetContainerEntry());
        ASSERT_NE(oWindow, nullptr);
        Activate(oWindow);
        oWindow->repaint();
    }

    zo_SAttributeNameDialogs mSavedNames;
    std::vector<std::string> mAlerts;
    QShortcut* mUndoShortcut = nullptr;
    // Borrowed from the running program, as is mPeople; neither may be used once the test's
    // program object is gone.
    zo_mfc_CChildFrame* mChild = nullptr;
    zo_CCollectionFrame* mPeople = nullptr;
};

} // namespace

// Two program objects run one after the other, each in its own block: the first edits and saves,
// the second opens the saved file and deletes the collection.
TEST_F(InspectorRunning, CtrlIStepTypeUndoCloseReopenSaveOpenAndDelete) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_inspector_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "inspected.vlt").string();
    // Declared outside both blocks, since it carries the window's place from the first program to
    // the second.
    zan_SRect closedAt;
    {
        zo_mfc_CLoomfieldApp app;
        // Answers the file prompt with the test's path, so saving the new document needs no
        // dialog. The path is declared outside the block and so outlives the program that refers
        // to it.
        app.mPromptFileName = [&](bool, const std::string&) { return path; };
        ASSERT_TRUE(app.InitInstance({}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
        ASSERT_TRUE(child->DoCommand(38952)); // Insert > Collection
        zo_CCollectionFrame* people = FindCollectionFrame(frames);
        ASSERT_NE(people, nullptr);
        zo_CCollection& collection = *people->GetCollection();
        // x is the row index plus one, so the case at index 2 holds 3, the value that Undo must
        // bring back further down.
        const zo_CAttributeReference x = coltest::AddNumbers(collection, "x", {1, 2, 3, 4, 5});
        frames.SetCurrentFrame(people);
        // Selects the single case at index 1, neither the first nor the last, so opening on the
        // selection can be told from opening on case 0.
        collection.SetCasesSelected(1, true, 1);

        // Ctrl+I opens the inspector on the selected case; Ctrl+I again only raises it.
        bool enabled = false;
        EXPECT_EQ(MenuText(app, *child, kInspect, enabled), "&Inspect Case");
        EXPECT_TRUE(enabled);
        ASSERT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+I"))));
        zo_CInspectorWindow* window = zo_CInspectorWindow::Find(people->GetContainerEntry());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+I"))));
        EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 1);
        zo_CInspectorFrame& frame = *window->GetInspectorFrame();
        EXPECT_EQ(frame.GetCasesModel()->GetCaseIndex(), 1);
        Activate(window);
        window->repaint();

        // The next button steps to the third case.
        zo_CAttributeListView* cases = Page(*window, zo_CInspectorTabView::kCasesPageId, 0);
        ASSERT_NE(cases, nullptr);
        zan_SRect next;
        // The button's frame is in the coordinates of the page that holds it, which is why the
        // click below is given the page and not the button.
        cases->GetNextButton()->GetFrame(next);
        Click(window, *cases, zan_SPoint((next.left + next.right) / 2, (next.top + next.bottom) / 2));
        EXPECT_EQ(frame.GetCasesModel()->GetCaseIndex(), 2);

        // A value typed into x's value cell; the program's Undo reaches it while the inspector is active.
        Type(window, *cases->GetTableView(), zan_CTableCell(1, 0), "42");
        // A cell is given as column, then row: (1, 0) is the value of the first attribute. The
        // number lands at index 2 because the next button has moved the inspector there.
        EXPECT_EQ(collection.GetCaseDouble(2, x), 42.0);
        EXPECT_EQ(MenuText(app, *child, kUndo, enabled), "&Undo Value Change");
        ASSERT_TRUE(child->DoCommand(kUndo));
        EXPECT_EQ(collection.GetCaseDouble(2, x), 3.0);
        // Searches the children of the inspector window, so a shortcut that exists on the main
        // window alone would not be found.
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(QStringLiteral("Ctrl+Z")))
                mUndoShortcut = shortcut;
        ASSERT_NE(mUndoShortcut, nullptr) << "the program's shortcuts are installed on the inspector";

        // A name typed into "<new>" adds an attribute; Undo takes it away.
        const std::int32_t newRow = frame.GetCasesModel()->GetTable()->GetBounds().bottom;
        // The bounds' bottom is the index of the last row, where "<new>" stands. It is read before
        // typing, because the new attribute makes the table longer.
        Type(window, *cases->GetTableView(), zan_CTableCell(0, newRow), "height");
        zo_CAttributeReference height;
        EXPECT_TRUE(collection.FindAttribute(zan_CString("height"), height, false));
        // No alert was noted, so the name was accepted.
        EXPECT_TRUE(mAlerts.empty());
        EXPECT_EQ(MenuText(app, *child, kUndo, enabled), "&Undo New Attribute");
        // Ctrl+Z typed in the inspector undoes it.
        Activate(window);
        // Emitting the signal runs what is connected to the shortcut, with no need for the window
        // system to deliver the key.
        emit mUndoShortcut->activated();
        EXPECT_FALSE(collection.FindAttribute(zan_CString("height"), height, false));

        // On Display, the icon's x moves it; Undo puts it back.
        zo_CInspectorTabView& tabs = *frame.GetTabView();
        const zan_SRect displayTab = tabs.GetTabView()->GetTabRect(zo_CInspectorTabView::kDisplay);
        // The tab's rectangle belongs to the tab view, so the click goes through that view and not
        // through the page.
        Click(window, *tabs.GetTabView(),
              zan_SPoint((displayTab.left + displayTab.right) / 2, (displayTab.top + displayTab.bottom) / 2));
        ASSERT_EQ(tabs.GetCurrentTab(), zo_CInspectorTabView::kDisplay);
        zo_CAttributeListView* display = Page(*window, zo_CInspectorTabView::kTablePageId, 3);
        ASSERT_NE(display, nullptr);
        zo_CAttributeReference iconX;
        ASSERT_TRUE(collection.GetAppearances().FindOriginX(iconX));
        // The Cases tab was stepped on to index 2, but the Display model still stands at 1, the
        // case selected when the inspector opened. The values below must be read at this index.
        const std::int32_t shown = frame.GetDisplayModel()->GetCaseIndex();
        ASSERT_EQ(shown, 1) << "the Display tab keeps its own inspected case";
        // The icon's place is set by the program, so the number that Undo must restore is
        // remembered here.
        const double before = collection.GetCaseDouble(shown, iconX);
        Type(window, *display->GetTableView(), zan_CTableCell(1, 0), "77");
        EXPECT_EQ(collection.GetCaseDouble(shown, iconX), 77.0);
        ASSERT_TRUE(child->DoCommand(kUndo));
        EXPECT_EQ(collection.GetCaseDouble(shown, iconX), before);

        // Deactivating the window ends an edit in progress.
        Activate(window);
        EXPECT_TRUE(frame.IsActive());
        EXPECT_EQ(QApplication::activeWindow(), window);
        const zan_SRect cell = display->GetTableView()->GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(1, 1));
        Click(window, *display->GetTableView(), zan_SPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        // Filled by GetEditCell, whose result tells whether an edit is open. The edit has to be
        // open here, or its absence after the switch would show nothing.
        zan_CTableCell editing;
        ASSERT_TRUE(display->GetTableView()->GetEditCell(editing));
        Activate(app.GetMainFrame());
        EXPECT_FALSE(frame.IsActive());
        EXPECT_FALSE(display->GetTableView()->GetEditCell(editing));

        // Closed by its close box and inspected again: same place, same tab.
        closedAt = window->GetWindowBounds();
        // Off the screen at once (closing the main window quits only once no other window is shown), gone
        // after the event.
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(window->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 0);
        Activate(app.GetMainFrame());
        ASSERT_TRUE(child->DoCommand(kInspect));
        // The old pointer went with the closed window, so the new window is looked up through the
        // same container entry.
        window = zo_CInspectorWindow::Find(people->GetContainerEntry());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetWindowBounds().left, closedAt.left);
        EXPECT_EQ(window->GetWindowBounds().top, closedAt.top);
        // The tab chosen before closing is shown again, although this is a new window.
        EXPECT_EQ(window->GetInspectorFrame()->GetTabView()->GetCurrentTab(), zo_CInspectorTabView::kDisplay);
        // Taken from the reopened window, as this is the place in force when the document is
        // saved.
        closedAt = window->GetWindowBounds();

        // Saved while the inspector is open on Display; the second program checks both its place
        // and its tab.
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
        zo_CInspectorWindow::CloseInspector(people->GetContainerEntry());
    }
    // The count does not belong to a program object, so it must be back at zero before the second
    // one starts counting.
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 0);
    {
        zo_mfc_CLoomfieldApp app;
        // The path is handed over at start, so the saved document is opened in place of a new one.
        ASSERT_TRUE(app.InitInstance({path}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
        // The frame is a new object made from the file, so it is searched for again; nothing from
        // the first block is used but the path and the place.
        zo_CCollectionFrame* people = FindCollectionFrame(frames);
        ASSERT_NE(people, nullptr);
        frames.SetCurrentFrame(people);
        ASSERT_TRUE(child->DoCommand(kInspect));
        zo_CInspectorWindow* window = zo_CInspectorWindow::Find(people->GetContainerEntry());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetWindowBounds().left, closedAt.left) << "the place survives saving";
        EXPECT_EQ(window->GetWindowBounds().top, closedAt.top);
        EXPECT_EQ(window->GetInspectorFrame()->GetTabView()->GetCurrentTab(), zo_CInspectorTabView::kDisplay);

        // Deleting the collection closes its inspector.
        Activate(app.GetMainFrame());
        // Delete acts on the current frame, so People is made current first.
        frames.SetCurrentFrame(people);
        ASSERT_TRUE(child->DoCommand(CLoomfieldView::kDeleteCommand));
        QCoreApplication::processEvents();
        EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 0);
    }
    // Done after the second program has ended, when the document is no longer open.
    std::filesystem::remove_all(folder);
}

TEST_F(InspectorRunning, CutAndPasteFormulaOnTheCasesTabGoThroughTheInspectorFrame) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_NO_FATAL_FAILURE(StartWithCollection(app));
    zo_mfc_CChildFrame* child = mChild;
    zo_CCollectionFrame* people = mPeople;
    zo_CCollection& collection = *people->GetCollection();
    // The order of these three fixes the rows clicked later: x is row 0, y row 1 and z row 2.
    const zo_CAttributeReference x = coltest::AddNumbers(collection, "x", {1, 2, 3});
    const zo_CAttributeReference y = coltest::AddNumbers(collection, "y", {0, 0, 0});
    const zo_CAttributeReference z = coltest::AddNumbers(collection, "z", {5, 6, 7});
    collection.SetAttributeFormula(y, coltest::Formula("2*x"));
    // At index 2 x is 3, so y is 2 * 3 = 6. This shows the formula at work before it is cut; the
    // same 6 must remain afterwards.
    ASSERT_EQ(collection.GetCaseDouble(2, y), 6.0);
    collection.SetCasesSelected(0, true, 1);
    zo_CInspectorWindow* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(InspectPeople(window));
    zo_CAttributeListView* cases = Page(*window, zo_CInspectorTabView::kCasesPageId, 0);
    ASSERT_NE(cases, nullptr);
    zan_CTableView& table = *cases->GetTableView();
    const auto clickName = [&](std::int32_t iRow) {
        const zan_SRect rect = table.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(0, iRow));
        Click(window, table, zan_SPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
        Key(window, Qt::Key_Escape); // leaves the name as it was, the row stays the target
        QCoreApplication::processEvents();
    };
    const auto formulaText = [&](const zo_CAttributeReference& iAttribute) {
        // An attribute without a formula gives null, which is turned into an empty text so that
        // the checks can compare with "".
        const zo_MFormula* formula = collection.GetAttributeFormula(iAttribute);
        return formula != nullptr ? formula->GetText().ToStdString() : std::string();
    };
    // The program's own rendering of the formula is kept for comparison, so the test does not
    // depend on how "2*x" is spaced or written back.
    const std::string typed = formulaText(y);
    ASSERT_FALSE(typed.empty());

    // y's row clicked: Edit > Cut Formula (39033) takes its formula; the values stay as they were.
    clickName(1);
    bool enabled = false;
    (void)MenuText(app, *child, 39033, enabled);
    // MenuText is called here for the enabled state it reports; the text is not needed.
    EXPECT_TRUE(enabled) << "Cut Formula on a row with a formula";
    ASSERT_TRUE(child->DoCommand(39033));
    EXPECT_EQ(formulaText(y), "");
    EXPECT_EQ(collection.GetCaseDouble(2, y), 6.0);

    // z's row clicked: Paste Formula (39034) gives z the cut formula, and z follows x.
    clickName(2);
    (void)MenuText(app, *child, 39034, enabled);
    EXPECT_TRUE(enabled) << "the cut formula is on the clipboard";
    ASSERT_TRUE(child->DoCommand(39034));
    EXPECT_EQ(formulaText(z), typed);
    // z's own 7 gives way to the pasted formula's result, 2 * 3 = 6.
    EXPECT_EQ(collection.GetCaseDouble(2, z), 6.0);
    EXPECT_EQ(MenuText(app, *child, kUndo, enabled), "&Undo Paste Formula");

    // Each undoes in its own step.
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(formulaText(z), "");
    // The paste is undone first, being the latest step, and z has its typed 7 back rather than the
    // computed 6. The second Undo then returns y's formula.
    EXPECT_EQ(collection.GetCaseDouble(2, z), 7.0);
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(formulaText(y), typed);
    zo_CInspectorWindow::CloseInspector(people->GetContainerEntry());
}

TEST_F(InspectorRunning, TabAndShiftTabMoveTheEditAlongTheAttributeListAndReturnEndsIt) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_NO_FATAL_FAILURE(StartWithCollection(app));
    zo_CCollection& collection = *mPeople->GetCollection();
    const zo_CAttributeReference x = coltest::AddNumbers(collection, "x", {1, 2, 3});
    (void)coltest::AddNumbers(collection, "y", {4, 5, 6});
    zo_CInspectorWindow* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(InspectPeople(window));
    zo_CAttributeListView* cases = Page(*window, zo_CInspectorTabView::kCasesPageId, 0);
    ASSERT_NE(cases, nullptr);
    zan_CTableView& table = *cases->GetTableView();
    // With no edit open this gives a default cell, so comparing with zan_CTableCell() below asks
    // whether the edit has ended.
    const auto editing = [&] {
        zan_CTableCell cell;
        return table.GetEditCell(cell) ? cell : zan_CTableCell();
    };
    // Needed beside Key, which sends no modifiers, while Shift+Tab must carry Shift.
    const auto press = [&](int iKey, Qt::KeyboardModifiers iModifiers) {
        QKeyEvent down(QEvent::KeyPress, iKey, iModifiers);
        QApplication::sendEvent(window, &down);
        QKeyEvent up(QEvent::KeyRelease, iKey, iModifiers);
        QApplication::sendEvent(window, &up);
        QCoreApplication::processEvents();
    };
    const zan_SRect value = table.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(1, 0));
    Click(window, table, zan_SPoint((value.left + value.right) / 2, (value.top + value.bottom) / 2));
    ASSERT_EQ(editing(), zan_CTableCell(1, 0)) << "x's value is edited";

    // Tab goes to the next editable cell in reading order, past the formula column to y's name; Shift+Tab
    // back to x's value.
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(editing(), zan_CTableCell(0, 1));
    // Qt reports Tab with Shift held as a key of its own, Key_Backtab, not as Key_Tab.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editing(), zan_CTableCell(1, 0));

    // Return is the editor's: it commits the value and the edit ends, moving nowhere.
    Key(window, Qt::Key_9, QStringLiteral("9"));
    Key(window, Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::processEvents();
    EXPECT_EQ(editing(), zan_CTableCell());
    // The old 1 is replaced, not extended to 19 or 91, so the edit that Shift+Tab reopened took
    // the digit in place of its text. No case was selected, and the value went to the case at
    // index 0.
    EXPECT_EQ(collection.GetCaseDouble(0, x), 9.0);
    zo_CInspectorWindow::CloseInspector(mPeople->GetContainerEntry());
}

TEST_F(InspectorRunning, DraggingAColumnEdgeAndARowEdgeWithTheMouseResizesWithoutAnUndoStep) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_NO_FATAL_FAILURE(StartWithCollection(app));
    zo_mfc_CChildFrame* child = mChild;
    zo_CCollectionFrame* people = mPeople;
    zo_CCollection& collection = *people->GetCollection();
    (void)coltest::AddNumbers(collection, "x", {1, 2, 3});
    (void)coltest::AddNumbers(collection, "y", {4, 5, 6});
    zo_CInspectorWindow* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(InspectPeople(window));
    zo_CAttributeListView* cases = Page(*window, zo_CInspectorTabView::kCasesPageId, 0);
    ASSERT_NE(cases, nullptr);
    zo_CInspectorFrame& frame = *window->GetInspectorFrame();
    // The column titles and the attribute rows are two tables with their own geometry. A width
    // changed in one has to be carried to the other, which is why both are measured.
    zan_CTableGeometry& header = *frame.GetCasesModel()->GetHeaderTable()->GetGeometry();
    zan_CTableGeometry& body = *frame.GetCasesModel()->GetTable()->GetGeometry();
    // The set-up may already have left steps to undo, so the state afterwards is compared with
    // this one and not with false.
    const bool couldUndo = child->GetDocument().GetUndoHistory()->CanUndo();

    // Press at the point, then the moves and the release, as the hand gives them while the tracker's loop
    // runs (a little later, so that what the press itself processes does not take them first).
    const auto drag = [&](const zan_CView& iView, zan_SPoint iFrom, zan_SPoint iTo) {
        iView.LocalToWindow(iFrom);
        iView.LocalToWindow(iTo);
        const QPoint from(static_cast<int>(iFrom.h), static_cast<int>(iFrom.v));
        const QPoint to(static_cast<int>(iTo.h), static_cast<int>(iTo.v));
        // The timer is set before the press because the press may not return until the release has
        // ended the tracker's loop. Points are captured by copy.
        QTimer::singleShot(40, window, [=, this] {
            // The first moves go to the drag detection; the tracker follows the rest.
            for (int step = 1; step <= 4; ++step)
                Mouse(window, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton);
            // The fourth step has already reached the end point; it is sent once more so that the
            // tracker has a move there before the release.
            Mouse(window, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            Mouse(window, QEvent::MouseButtonRelease, to, Qt::LeftButton, {});
        });
        Mouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    };

    // The name column's right edge in the header, dragged 30 to the right.
    const double nameWidth = header.GetColumnWidth(0);
    // The right side of the first title is the edge between the columns, so the press has to fall
    // there to take hold of the edge and not of the title.
    const zan_SRect title = header.GetCellRect(zan_CTableCell(0, 0));
    const double middle = (title.top + title.bottom) / 2;
    drag(*cases->GetHeaderView(), zan_SPoint(title.right, middle), zan_SPoint(title.right + 30, middle));
    EXPECT_EQ(header.GetColumnWidth(0), nameWidth + 30);
    EXPECT_EQ(body.GetColumnWidth(0), nameWidth + 30) << "the body follows the header";

    // The bottom edge of x's row, dragged 15 down in the name column.
    const double rowHeight = body.GetRowHeight(0);
    const zan_SRect row = body.GetCellRect(zan_CTableCell(0, 0));
    // Half way along the name cell, well away from the column edges, so that the row's edge is the
    // one taken.
    const double along = (row.left + row.right) / 2;
    // Starts one unit inside the row and ends 14 below its bottom, which makes the 15 expected.
    drag(*cases->GetTableView(), zan_SPoint(along, row.bottom - 1), zan_SPoint(along, row.bottom + 14));
    EXPECT_EQ(body.GetRowHeight(0), rowHeight + 15);
    EXPECT_EQ(body.GetRowHeight(1), rowHeight) << "only the dragged row";

    EXPECT_EQ(child->GetDocument().GetUndoHistory()->CanUndo(), couldUndo) << "sizes are not undo steps";
    zo_CInspectorWindow::CloseInspector(people->GetContainerEntry());
}

namespace {

/// The inspector window's pixels as it paints itself afresh (0xRRGGBB).
QImage PaintedInspector(zo_CInspectorWindow& ioWindow) {
    // Waiting events run first, so that changes still on their way are in the picture. Then the
    // whole window is marked and painted at once, and drawing is ended before the pixels are read.
    QCoreApplication::processEvents();
    ioWindow.InvalidateArea(ioWindow.rect());
    ioWindow.UpdateNow();
    ioWindow.GetSurface().EndDrawing();
    // A copy of its own, so later painting on the surface cannot change a picture kept for
    // comparison.
    return ioWindow.GetSurface().GetImage().copy();
}

// All three channels must be below 100: (90, 90, 90) counts as ink, (90, 90, 120) does not. Pale
// lines and bright colours are thus left out.
bool IsDark(const QImage& iImage, int iX, int iY) {
    const QColor colour = iImage.pixelColor(iX, iY);
    return colour.red() < 100 && colour.green() < 100 && colour.blue() < 100;
}

/// The rows of the window rectangle that hold a dark pixel, left and right edges left out.
std::vector<int> InkRows(const QImage& iImage, const zan_SRect& iRect) {
    // Rows are visited downwards, so front() is the highest row with ink and back() the lowest;
    // the result is empty if nothing is drawn. The two pixels left out at either side keep a dark
    // vertical border from marking each row as ink.
    std::vector<int> rows;
    for (int y = static_cast<int>(iRect.top); y < static_cast<int>(iRect.bottom); ++y)
        for (int x = static_cast<int>(iRect.left) + 2; x < static_cast<int>(iRect.right) - 2; ++x)
            if (IsDark(iImage, x, y)) {
                rows.push_back(y);
                // One dark pixel is enough, and stopping here enters the row just once.
                break;
            }
    return rows;
}

} // namespace

TEST_F(InspectorRunning, TheAttributeTableDrawsEachTextInsideItsRowWithBordersAndStepButtons) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_NO_FATAL_FAILURE(StartWithCollection(app));
    zo_CCollection& collection = *mPeople->GetCollection();
    (void)coltest::AddNumbers(collection, "mpg", {1, 2, 3});
    const zo_CAttributeReference ratio = coltest::AddNumbers(collection, "ratio", {0, 0, 0});
    // The division is drawn as a fraction, which needs more height than a single line of text and
    // so tests the height of its row.
    collection.SetAttributeFormula(ratio, coltest::Formula("mpg/(mpg+1)"));
    // The middle one of three cases: there is a case on either side, so both step buttons have
    // somewhere to go.
    collection.SetCasesSelected(1, true, 1);
    zo_CInspectorWindow* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(InspectPeople(window));
    zo_CAttributeListView* cases = Page(*window, zo_CInspectorTabView::kCasesPageId, 0);
    ASSERT_NE(cases, nullptr);
    zan_CTableView& table = *cases->GetTableView();
    const zan_CTableGeometry& geometry = *table.GetTable()->GetGeometry();
    // The checks below read this one picture, so they judge the same painting.
    const QImage image = PaintedInspector(*window);
    const auto inWindow = [&](zan_SRect iRect) {
        table.LocalToWindow(iRect);
        return iRect;
    };

    // Each name lies inside its row, clear of the grid lines above and below it, and centred in it.
    for (std::int32_t row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const zan_SRect cell = inWindow(geometry.GetCellRect(zan_CTableCell(0, row)));
        zan_SRect inside = cell;
        // Takes one pixel row off the top and bottom, where the grid lines run, so that they are
        // not counted as ink.
        inside.Inset(0.0, 1.0);
        const std::vector<int> ink = InkRows(image, inside);
        ASSERT_FALSE(ink.empty()) << "the name is drawn";
        EXPECT_GT(ink.front(), cell.top) << "below the grid line above";
        EXPECT_LT(ink.back(), cell.bottom - 2) << "above the grid line below";
        // The margin of 3 allows for letter shapes: "mpg" has tails below the line and "ratio" has
        // none, which shifts the middle of the ink.
        EXPECT_NEAR((ink.front() + ink.back()) / 2.0, (cell.top + cell.bottom) / 2.0, 3.0);
    }

    // The name column has a black border on its left, along every row.
    const zan_SRect names = inWindow(geometry.GetRangeRect(zan_CTableRange(0, 0, 0, 1)));
    int bordered = 0;
    // Skips the first and last pixel row, hence the height less 2 below. The border may fall on
    // the edge's own pixel column or on the one before it, and either is accepted.
    for (int y = static_cast<int>(names.top) + 1; y < static_cast<int>(names.bottom) - 1; ++y)
        if (IsDark(image, static_cast<int>(names.left), y) ||
            IsDark(image, static_cast<int>(names.left) - 1, y))
            ++bordered;
    EXPECT_EQ(bordered, static_cast<int>(names.Height()) - 2);

    // The fraction in ratio's formula cell fits its row: the row is tall enough for it.
    const zan_SRect formula = inWindow(geometry.GetCellRect(zan_CTableCell(2, 1)));
    zan_SRect formulaInside = formula;
    formulaInside.Inset(0.0, 1.0);
    const std::vector<int> fraction = InkRows(image, formulaInside);
    ASSERT_FALSE(fraction.empty());
    // A single line would give a smaller span; numerator, bar and denominator together must cover
    // at least this much from the highest ink to the lowest.
    EXPECT_GE(fraction.back() - fraction.front(), 10) << "a fraction bar with a line above and below";
    EXPECT_LT(fraction.back(), formula.bottom - 3) << "the denominator is not cut by the row's bottom";

    // Both case-step buttons show their arrows.
    for (zan_CView* button : {static_cast<zan_CView*>(cases->GetPreviousButton()),
                              static_cast<zan_CView*>(cases->GetNextButton())}) {
        ASSERT_NE(button, nullptr);
        zan_SRect frame;
        // Already in window coordinates, so it needs no conversion before the pixels are looked
        // up.
        button->GetFrameInWindow(frame);
        int dark = 0;
        // The margin of 3 leaves out the button's own outline, so the dark pixels counted belong
        // to what is drawn inside.
        for (int y = static_cast<int>(frame.top) + 3; y < static_cast<int>(frame.bottom) - 3; ++y)
            for (int x = static_cast<int>(frame.left) + 3; x < static_cast<int>(frame.right) - 3; ++x)
                dark += IsDark(image, x, y) ? 1 : 0;
        EXPECT_GT(dark, 6) << "an arrow in the button";
    }
    zo_CInspectorWindow::CloseInspector(mPeople->GetContainerEntry());
}

TEST_F(InspectorRunning, TheFormulaColumnsRedrawWhenAnAttributeTheyNameIsRenamed) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_NO_FATAL_FAILURE(StartWithCollection(app));
    zo_CCollection& collection = *mPeople->GetCollection();
    const zo_CAttributeReference mpg = coltest::AddNumbers(collection, "mpg", {1, 2, 3});
    const zo_CAttributeReference twice = coltest::AddNumbers(collection, "twice", {0, 0, 0});
    collection.SetAttributeFormula(twice, coltest::Formula("mpg*2"));
    zo_CAttributeReference mean;
    // This attribute belongs to the collection as a whole, not to its cases, so its formula shows
    // on the Measures tab.
    collection.GetThing()->AddAttribute(mean, zan_CString("m"), 0);
    collection.GetThing()->SetAttributeFormula(mean, coltest::Formula("mean(mpg)"));
    collection.SetCasesSelected(0, true, 1);
    zo_CInspectorWindow* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(InspectPeople(window));
    zo_CInspectorTabView& tabs = *window->GetInspectorFrame()->GetTabView();

    struct SCase {
        zo_CInspectorTabView::ETab mTab;
        std::uint32_t mPageId;
        const zo_CAttributeReference* mAttribute;
        const char* mNewName;
    };
    // Both turns rename the same attribute, first to "miles", then from "miles" to "km". The
    // reference mpg keeps naming it, since it does not depend on the name. Each formula mentions
    // it on another tab.
    const SCase cases[] = {
        {zo_CInspectorTabView::kCases, zo_CInspectorTabView::kCasesPageId, &twice, "miles"},
        {zo_CInspectorTabView::kMeasures, zo_CInspectorTabView::kTablePageId, &mean, "km"}};
    for (const SCase& each : cases) {
        SCOPED_TRACE(each.mNewName);
        const zan_SRect tab = tabs.GetTabView()->GetTabRect(each.mTab);
        Click(window, *tabs.GetTabView(), zan_SPoint((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2));
        ASSERT_EQ(tabs.GetCurrentTab(), each.mTab);
        zo_CAttributeListView* page = Page(*window, each.mPageId, each.mTab);
        ASSERT_NE(page, nullptr);
        zan_CTableView& table = *page->GetTableView();
        const auto* layout = dynamic_cast<const zo_CAttributeTableLayout*>(table.GetLayoutHelper());
        ASSERT_NE(layout, nullptr);
        // The row is asked of the page's layout and not assumed, as the two pages list different
        // attributes; a negative result means that the attribute is not listed.
        const std::int32_t row = layout->IndexOfAttribute(*each.mAttribute);
        ASSERT_GE(row, 0);
        zan_SRect cell =
            table.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(layout->ColumnOfField(2), row));
        table.LocalToWindow(cell);
        // The comparison is cut down to the formula cell, so repainting elsewhere in the window
        // cannot decide the result.
        const QRect area(static_cast<int>(cell.left), static_cast<int>(cell.top),
                         static_cast<int>(cell.Width()), static_cast<int>(cell.Height()));
        const QImage before = PaintedInspector(*window).copy(area);

        // Renamed from the program's window; then only what the inspector repaints by itself, then the
        // whole inspector afresh.
        Activate(app.GetMainFrame());
        collection.RenameAttribute(mpg, zan_CString(each.mNewName));
        QCoreApplication::processEvents();
        // Nothing is marked for repainting here by the test. UpdateNow therefore draws just what
        // the inspector itself marked in answer to the rename.
        window->UpdateNow();
        window->GetSurface().EndDrawing();
        // Has to be taken before PaintedInspector, which repaints the whole window and would hide
        // a cell that had been left stale.
        const QImage repainted = window->GetSurface().GetImage().copy(area);
        const QImage fresh = PaintedInspector(*window).copy(area);
        // Guards the next check: if the new name looked no different from the old, equal pictures
        // would prove nothing.
        EXPECT_NE(fresh, before) << "the formula shows the new name";
        EXPECT_EQ(repainted, fresh) << "the formula cell was not redrawn after the rename";
        // The inspector is made active again for the tab click of the next turn.
        Activate(window);
    }
    zo_CInspectorWindow::CloseInspector(mPeople->GetContainerEntry());
}

TEST_F(InspectorRunning, AWindowClosedWhileANestedLoopRunsGoesOnlyAfterTheLoop) {
    // A run started by a button of the inspector polls for Escape in a nested loop; the close box clicked
    // meanwhile must not delete the window under the button's handler.
    zo_mfc_CLoomfieldApp app;
    StartWithCollection(app);
    zo_CInspectorWindow* window = nullptr;
    InspectPeople(window);
    ASSERT_EQ(zo_CInspectorWindow::CountOpen(), 1);
    {
        // Marks a nested loop as running until the end of this block, standing in for the loop
        // that a button's handler would run.
        const zan_win_CNestedLoopScope nested;
        window->close();
        // Several rounds, so that a deletion merely put off to a later event would still show up
        // as a count of 0.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 1) << "closed inside the nested loop";
    }
    // The scope has ended, so the postponed close may now go through; window must not be used from
    // here on.
    QCoreApplication::processEvents();
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 0) << "closed once the loop is over";
}
