// Tests and estimates in the running program: Analyze > Test Hypothesis and Estimate Parameters beside a
// collection "Sleep" and its case table, the kind picked from the title bar's popup, "hours" dropped on the
// slot, a value edited in the table, each step undone, saved and opened again.
#include "StatDocumentSupport.h"

#include "framework/ui/tests/zan_UiTestWindow.h"

#include "app/shell/tests/ProgramStart.h"
#include "app/analysis/zo_CFunctionEvaluator.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/inference/zo_CChiSquareGoodness.h"
#include "app/inference/zo_CChiSquareTableAnalysis.h"
#include "app/inference/zo_CChiSquareTableModel.h"
#include "app/inference/zo_CCompareMeans.h"
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CEstimateNull.h"
#include "app/inference/zo_CEstimateProp.h"
#include "app/inference/zo_CNullTest.h"
#include "app/inference/zo_COperandNugget.h"
#include "app/inference/zo_CResourceChoiceNugget.h"
#include "app/inference/zo_CCategoryChoiceNugget.h"
#include "app/inference/zo_CStatEstimateFrame.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_CStatView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CFunctionPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/formula_editor/zo_CEquationView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "framework/ui/text/zan_CEditTextScrollerView.h"
#include "framework/ui/text/zan_CRotatedTextView.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/data/attributes/zo_UAttributeNameDialogs.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"
#include "app/shell/windows/zo_CToolbarFrame.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/summary_tables/zo_CAttributePanel.h"
#include "app/summary_tables/zo_CMTHeaderView.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CSpecPanelView.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/ui/zan_CMenuItemHandler.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_win_CWnd.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/mfc/zan_mfc_CSimpleEdit.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"

#include <QApplication>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <functional>

#include <filesystem>
#include <unistd.h>

// Qt's own entry for a key press that may be a shortcut, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

using namespace inference_test;

namespace {

// Command ids passed to DoCommand and MenuText. The test of a deleted test brought back writes the
// undo id as a plain number, so a change here must be made there too.
constexpr uint32_t kUndo = 57643;
constexpr uint32_t kRedo = 57644;

// Drives the whole program through its commands, mouse and keys. Each test starts its own
// application and, before it uses Mouse, Click, Key or Type, points mView at the document view of
// the active child window. The static helpers work on the frames passed to them and need no mView.
class StatWindow : public testing::Test {
protected:
    // The kinds registered here are the ones the title bar's popup lists, so this must come before
    // a test chooses a kind by name.
    void SetUp() override { RegisterStatKinds(); }

    // The point is in mView's own coordinates. iButton is the button that changed and iHeld the
    // buttons down after the event, so a left press passes the left button for both and a release
    // passes none as held. The event is handled before this returns.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld)
    {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld, Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    void Click(QPoint iAt)
    {
        // The release is queued before the press is sent. If the press handler runs an event loop
        // of its own to track the mouse, the release reaches it there and ends it; otherwise
        // processEvents below delivers it. Sent after the press in plain order, it could wait
        // forever on that inner loop.
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void Key(int iKey, const QString& iText = QString())
    {
        // Both events go straight to mView, whichever widget has the focus. Typing into a report
        // needs its text editor instead, so those tests send their own events.
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(mView, &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(mView, &release);
    }
    /** Clicks the cell and types the digits, then Return. */
    void Type(zan_CTableView& ioView, const zan_CTableCell& iCell, const char* iText)
    {
        const zan_SRect rect = ioView.GetTable()->GetGeometry()->GetCellRect(iCell);
        // The middle of the cell in the table view's coordinates; LocalToWindow then converts the
        // point in place to the coordinates that Click expects.
        zan_SPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ioView.LocalToWindow(at);
        Click(QPoint(static_cast<int>(at.h), static_cast<int>(at.v)));
        // Only digits and the decimal point are mapped: '7' becomes Key_0 + 7, which is Key_7. A
        // minus sign or a letter would get the code of an unrelated key.
        for (const char* c = iText; *c != 0; ++c)
            Key(*c == '.' ? Qt::Key_Period : Qt::Key_0 + (*c - '0'), QString(QChar(*c)));
        // Return commits the entry, and the queued events are then run so that a caller can read
        // the result at once.
        Key(Qt::Key_Return, QStringLiteral("\r"));
        QCoreApplication::processEvents();
    }
    std::string MenuText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, uint32_t iId, bool& oEnabled)
    {
        zan_CMenuBar& bar = *ioApp.GetMenuBar();
        // The menus are brought up to date first, because the enabled state and the undo wording
        // depend on the current frame and the last step.
        ioChild.UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        // The position is used only if a menu was found. A command in no menu therefore gives
        // false and an empty text rather than a failure.
        oEnabled = menu != nullptr && menu->IsItemEnabled(position);
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        return std::string(text.CStr());
    }
    std::string UndoText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild)
    {
        // Needed only as the output argument; the callers compare the wording and ignore whether
        // the item is enabled.
        bool enabled = false;
        return MenuText(ioApp, ioChild, kUndo, enabled);
    }
    template <class Frame> static Frame* FindFrame(cdc_COverlapFrameContainer& ioFrames)
    {
        // Returns the first frame of the type in the container's order, so a second graph or test
        // is not seen. Null means there is none, which the tests also use to show that a frame has
        // gone. The container keeps ownership.
        for (const auto& frame : ioFrames.GetFrames())
            if (auto* found = dynamic_cast<Frame*>(frame.get()))
                return found;
        return nullptr;
    }
    /** The popup's item of that name, chosen: its command goes along the frame's chain. */
    static bool ChooseKind(zo_CStatFrame& ioFrame, zo_mfc_CChildFrame& ioChild, const char* iName)
    {
        zan_CPopupMenuView* popup = ioFrame.GetTitleBar()->GetPopupView();
        int position = -1;
        // A name that the popup does not list gives false and sends no command, so callers wrap
        // this in ASSERT_TRUE.
        if (!popup->GetMenu().FindItemByText(zan_CString(iName), position))
            return false;
        // The command goes to the child window and not to ioFrame itself, so the tests make
        // ioFrame the current frame before they call this.
        return ioChild.DoCommand(popup->GetMenu().GetItemId(position));
    }
    /** What a drag of the table's column delivers, dropped on the panel's slot. */
    static void DropColumn(zo_CTableFrame& ioTable, int32_t iColumn, zo_CStatFrame& ioStat,
                           int32_t iSlot = 0) {
        zo_CTableContent& content = *ioTable.GetContent();
        zo_CCaseTableSharedLayout& layout = *content.GetModel().GetSharedLayout();
        // WriteData is told the format but no column, so the column is handed over as the
        // selection and deselected once the bytes are written.
        layout.SelectColumn(iColumn, true);
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, false);
        const zan_CStorageSpec drag(zan_CStorageSpec::kInterchange, zan_FourCC("DCar"));
        content.WriteData(out, drag);
        layout.SelectColumn(iColumn, false);
        zo_CAttributePanel* panel = ioStat.GetStatView()->GetAttributePanel();
        // The drop point is the middle of the slot's line, converted in place to window
        // coordinates.
        zan_SRect line = panel->GetLineRect(iSlot);
        zan_SPoint at((line.left + line.right) / 2, (line.top + line.bottom) / 2);
        panel->LocalToWindow(at);
        // ActivateDropHandler is given no point; the feedback call before it is what tells the
        // panel which slot the drop is over. Without it, iSlot would have no effect.
        panel->DrawFeedback(at);
        // The same sink was just written, so it is rewound for the reader to start at the first
        // byte.
        sink.SetPosition(0);
        zan_CReadStream in(sink, false);
        panel->ActivateDropHandler(in, drag);
    }
    /** The text without the carriage returns of its line breaks. */
    static std::string Plain(std::string iText) {
        // What remains of a line break is '\n', so texts compared through Plain are written with
        // "\n" alone. A report used without Plain still has its '\r', which some tests use to cut
        // off the first line.
        std::erase(iText, '\r');
        return iText;
    }
    static std::string ShownReport(zo_CStatFrame& ioFrame)
    {
        // Reads the text held by the view on the page, not the one the model would produce, so a
        // report that was computed but not passed on to the view shows up as a difference. A view
        // without a control text gives an empty string.
        zo_CControlTextView* view = ioFrame.GetStatView()->GetTextView();
        zan_CString text;
        if (view->GetControlText() != nullptr)
            view->GetControlText()->GetText(text);
        return text.ToStdString();
    }

    /** Ctrl and the letter pressed in the program's window, as a shortcut reaches it. */
    /** Insert > Collection with Height (six cases) and the sexes given, then Insert > Case Table of it, open
     * and placed at (20, 400). */
    template <std::size_t N>
    void MakeBody(zo_mfc_CChildFrame& ioChild, const char* const (&iSexes)[N], zo_CCollection*& oCollection,
                  zo_CTableFrame*& oTable) {
        // The assertions here return from this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. The two output pointers are set on the way and may still be
        // null after a failure.
        cdc_COverlapFrameContainer& frames = ioChild.GetView()->GetFrames();
        ASSERT_TRUE(ioChild.DoCommand(38952)); // Insert > Collection
        auto* body = FindFrame<zo_CCollectionFrame>(frames);
        ASSERT_NE(body, nullptr);
        oCollection = body->GetCollection();
        (void)coltest::AddNumbers(*oCollection, "Height", {160, 175, 168, 181, 170, 158});
        zo_CAttributeReference sex;
        // Added after Height, so Height is column 0 and Sex is column 1 for DropColumn.
        oCollection->AddAttribute(sex, zan_CString("Sex"), 0);
        // Sets one case for each text given, from case 0 on; the callers pass six, as many as
        // there are heights.
        for (std::size_t i = 0; i < N; ++i) {
            zo_CAttributeValue value;
            value.SetText(zan_CString(iSexes[i]));
            oCollection->SetCaseValue(static_cast<int32_t>(i), sex, value);
        }
        // The collection's frame is made current so that the case table command opens a table for
        // this collection.
        frames.SetCurrentFrame(body);
        ASSERT_TRUE(ioChild.DoCommand(38953)); // Insert > Case Table
        oTable = FindFrame<zo_CTableFrame>(frames);
        ASSERT_NE(oTable, nullptr);
        // A collapsed table shows no cells to click, so it is opened before it is placed; one that
        // is already open keeps its size.
        if (oTable->IsCollapsed())
            oTable->Expand(zan_SPoint(300, 245));
        oTable->SetLocation(zan_SPoint(20, 400));
    }
    static bool PressControl(zo_mfc_CLoomfieldApp& ioApp, int iKey) {
        zo_mfc_CMainFrame* frame = ioApp.GetMainFrame();
        frame->activateWindow();
        QCoreApplication::processEvents();
        // The key goes to the focused widget, as a real one would, and to the main frame if
        // nothing has the focus.
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : frame;
        // The text is the control character of the letter: for Z, 25 + 1 gives 26, and for R, 17 +
        // 1 gives 18. The result tells whether something took the key as a shortcut; a test that
        // only ran the command would not notice a missing key binding.
        const bool taken = qt_sendShortcutOverrideEvent(focus, 0, iKey, Qt::ControlModifier,
                                                        QString(QChar(iKey - Qt::Key_A + 1)), false, 1);
        QCoreApplication::processEvents();
        return taken;
    }

    /** The first nugget of the shown report that is a T and shows the text. */
    template <class T> static T* ShownNugget(zo_CStatFrame& ioFrame, const std::string& iText) {
        // Without a control text the loop does not start and the result is null. The type is
        // tested before the text, because PeekText is called on the T that the cast gives.
        zan_CControlText* text = ioFrame.GetStatView()->GetTextView()->GetControlText();
        for (int32_t i = 0; text != nullptr && i < text->GetNuggetCount(); ++i)
            if (auto* found = dynamic_cast<T*>(text->NuggetAt(i));
                found && found->PeekText().ToStdString() == iText)
                return found;
        return nullptr;
    }
    /** Once the popup menu is open, picks the item with the text by the keyboard. */
    static void PickFromPopup(const std::string& iItem, int iTries = 100) {
        // Must be called before the click that opens the menu, since that click does not come back
        // until the menu is closed. The timer fires inside the menu's own event loop. The text and
        // the count are captured by value because this call has returned by then.
        QTimer::singleShot(0, [iItem, iTries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                // No menu is open yet, so the look is queued again. With the default of 100 there
                // are at most 101 looks, after which it gives up quietly and the caller's checks
                // fail.
                if (iTries > 0)
                    PickFromPopup(iItem, iTries - 1);
                return;
            }
            for (QAction* action : menu->actions())
                if (action->text().toStdString() == iItem)
                    menu->setActiveAction(action);
            // Return both triggers the active item and closes the menu, which lets the waiting
            // click return.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(menu, &press);
        });
    }
    /** A press and release of the left button inside the nugget's text in the frame's report view. */
    static void ClickNugget(zo_CStatFrame& ioFrame, const zan_CTextNugget* iNugget) {
        zo_CControlTextView* view = ioFrame.GetStatView()->GetTextView();
        auto* editor =
            static_cast<QTextEdit*>(static_cast<zan_mfc_CEditHelper*>(view->GetHelper())->GetEditor());
        QTextCursor cursor(editor->document());
        // One past the nugget's start puts the cursor inside its text and not on the border with
        // the text before it.
        cursor.setPosition(view->GetNuggetPosition(iNugget) + 1);
        // cursorRect answers in the coordinates of the editor's viewport, which is why the mouse
        // events go to the viewport and not to the editor.
        const QPoint at = editor->cursorRect(cursor).center();
        QWidget& viewport = *editor->viewport();
        zan_test::SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        zan_test::SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    /** A stat frame of the command's kind, shown beside the others. */
    template <class Frame>
    static Frame* OpenStat(zo_mfc_CChildFrame& ioChild, cdc_COverlapFrameContainer& ioFrames,
                           uint32_t iCommand, const zan_SPoint& iAt) {
        // A refused command and a missing frame both give null, so callers assert on the result
        // before they use it.
        if (!ioChild.DoCommand(iCommand))
            return nullptr;
        // FindFrame returns the first frame of the type, so this finds the new frame only while
        // the document has no earlier one of the same type.
        auto* frame = FindFrame<Frame>(ioFrames);
        if (frame == nullptr)
            return nullptr;
        if (frame->IsCollapsed())
            frame->Expand(zan_SPoint(420, 330));
        frame->SetLocation(iAt);
        // Made current last, so that a ChooseKind right after this call reaches the new frame.
        ioFrames.SetCurrentFrame(frame);
        QCoreApplication::processEvents();
        return frame;
    }

    // Borrowed from the running application and valid only as long as that application lives.
    // Tests that send neither mouse nor keys to the view leave it null.
    QWidget* mView = nullptr;
};

std::string AxisLabel(const zo_CGraphLayout& iLayout, int32_t iAxis) {
    // Reads the label from the axis in the layout; ShownAxisLabel reads the one on the page.
    // Comparing the two shows whether the view kept up. A missing axis gives an empty text.
    zan_CString label;
    if (const zo_CAxis* axis = iLayout.GetGraph()->GetAxis(iAxis))
        axis->GetLabel(label);
    return std::string(label.View());
}

/// The label the graph view of the frame shows beside the axis of the placement.
std::string ShownAxisLabel(const zo_CGraphFrame& iFrame, int32_t iPlacement) {
    const zo_CGraphView* view =
        iFrame.GetLayoutView() != nullptr ? iFrame.GetLayoutView()->GetGraphView() : nullptr;
    const zo_CAxisWrapperView* wrapper = view != nullptr ? view->GetAxisWrapper(iPlacement) : nullptr;
    // A missing view gives a marker text instead of an empty one, so it cannot pass for an axis
    // whose label is empty.
    if (wrapper == nullptr || wrapper->GetLabelView() == nullptr)
        return "<no label>";
    return wrapper->GetLabelView()->GetFullText().ToStdString();
}

/// Student's t density at 0 with 3 degrees of freedom, 2 / (pi sqrt 3).
constexpr double kTDensityAtZeroDf3 = 0.36755259694786136;

/// The value at 0 of the distribution graph's plotted function.
double DensityAtZero(zo_CGraphLayout& ioLayout) {
    auto* plot = dynamic_cast<zo_CFunctionPlot*>(ioLayout.GetGraph()->GetPlot());
    // A density is never negative, so -1 fails the comparison where a graph has no function plot.
    if (plot == nullptr)
        return -1;
    zo_CFunctionEvaluator density(plot->GetFormula(0));
    // The evaluator is prepared before its first Evaluate. It is built anew on each call, so it
    // reads the formula and the degrees of freedom as they are now.
    density.Prepare();
    return density.Evaluate(0);
}

} // namespace

// Runs the program three times on one file. The first run makes a mean test and its graph, takes
// both through undo and redo and saves. The second opens the file, deletes the test and brings it
// back several times, then saves the graph alone. The third checks the graph without its test. The
// report and the axis bounds are kept outside the blocks because each application ends with its
// block.
TEST_F(StatWindow, CtrlZAndCtrlRTakeTheDistributionGraphAwayAndBackAndTheFileKeepsIt) {
    // The dialogs are shared by the whole process, so a copy is kept and put back at the end. The
    // alert is replaced by one that does nothing, since a modal box would stop the test.
    zo_SAttributeNameDialogs savedNames = zo_GetAttributeNameDialogs();
    zo_GetAttributeNameDialogs().mAlertFromList = [](QWidget*, int32_t, int32_t) {};
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_stat_graph_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "graph.vlt").string();
    std::string report;
    std::string savedBounds;
    {
        zo_mfc_CLoomfieldApp app;
        // Answers the file name question with the path, so the save further down opens no dialog.
        app.mPromptFileName = [&](bool, const std::string&) { return path; };
        ASSERT_TRUE(app.InitInstance({}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        mView = child->GetView();
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
        ASSERT_TRUE(child->DoCommand(38952)); // Insert > Collection
        auto* sleep = FindFrame<zo_CCollectionFrame>(frames);
        ASSERT_NE(sleep, nullptr);
        sleep->GetCollection()->SetName(zan_CString("Sleep"));
        (void)coltest::AddNumbers(*sleep->GetCollection(), "hours", {7, 8, 9, 6});
        frames.SetCurrentFrame(sleep);
        ASSERT_TRUE(child->DoCommand(38953)); // Insert > Case Table
        auto* table = FindFrame<zo_CTableFrame>(frames);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(child->DoCommand(38996)); // Analyze > Test Hypothesis
        auto* test = FindFrame<zo_CStatTestFrame>(frames);
        ASSERT_NE(test, nullptr);
        if (test->IsCollapsed())
            test->Expand(zan_SPoint(300, 250));
        frames.SetCurrentFrame(test);
        ASSERT_TRUE(ChooseKind(*test, *child, "Test Mean"));
        DropColumn(*table, 0, *test);
        // For 7, 8, 9 and 6 the mean is 7.5 and the squared deviations add up to 5. The standard
        // deviation is the root of 5 / 3, about 1.291, its standard error half of that, 0.6455,
        // and 7.5 / 0.6455 gives 11.62 against a hypothesised mean of 0.
        ASSERT_EQ(TestSummary(ShownReport(*test)), "count 4 mean 7.5 t 11.62 p 0.0014");
        report = ShownReport(*test);
        zo_CStatModel& model = test->GetStatContent()->GetModel();

        frames.SetCurrentFrame(test);
        ASSERT_TRUE(child->DoCommand(42752)); // Show Test Statistic Distribution
        ASSERT_NE(FindFrame<zo_CGraphFrame>(frames), nullptr);
        ASSERT_NE(model.GetGraphLayout(), nullptr);
        // Four cases leave 3 degrees of freedom, which the expected density is worked out for. A
        // curve that read another number would miss it: the value at 0 changes with the degrees of
        // freedom.
        EXPECT_NEAR(DensityAtZero(*model.GetGraphLayout()), kTDensityAtZeroDf3, 1e-12);
        // The page shows the test's labels, as the file keeps them.
        EXPECT_EQ(ShownAxisLabel(*FindFrame<zo_CGraphFrame>(frames), 0), "Student's t");
        EXPECT_EQ(ShownAxisLabel(*FindFrame<zo_CGraphFrame>(frames), 0),
                  AxisLabel(*model.GetGraphLayout(), 0));
        EXPECT_EQ(ShownAxisLabel(*FindFrame<zo_CGraphFrame>(frames), 1),
                  AxisLabel(*model.GetGraphLayout(), 1));
        // Another kind's labels are shown at once; Ctrl+Z brings the mean test's back.
        frames.SetCurrentFrame(test);
        // With the graph still open, this shows that a change of kind passes through the model and
        // the layout to the label on the page.
        ASSERT_TRUE(ChooseKind(*test, *child, "Test for Independence"));
        EXPECT_EQ(ShownAxisLabel(*FindFrame<zo_CGraphFrame>(frames), 0), "chi-square");
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        EXPECT_EQ(ShownAxisLabel(*FindFrame<zo_CGraphFrame>(frames), 0), "Student's t");
        EXPECT_EQ(TestSummary(ShownReport(*test)), "count 4 mean 7.5 t 11.62 p 0.0014");
        // The graph deleted, the kind changed and changed back while it is away: brought back, its curve
        // reads the degrees of freedom of the test's kind as it is now.
        frames.SetCurrentFrame(FindFrame<zo_CGraphFrame>(frames));
        // Delete works on the current frame, so the graph and not the test is made current before
        // it.
        ASSERT_TRUE(child->DoCommand(zo_CDeleteComponentHandler::kCommandId));
        ASSERT_EQ(FindFrame<zo_CGraphFrame>(frames), nullptr);
        frames.SetCurrentFrame(test);
        ASSERT_TRUE(ChooseKind(*test, *child, "Test for Independence"));
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        // The first key press undid the change of kind; this one undoes the delete of the graph.
        // The graph thus returns after the kind it belongs to is back.
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        ASSERT_NE(FindFrame<zo_CGraphFrame>(frames), nullptr);
        ASSERT_NE(model.GetGraphLayout(), nullptr);
        EXPECT_NEAR(DensityAtZero(*model.GetGraphLayout()), kTDensityAtZeroDf3, 1e-12)
            << "the graph brought back";
        EXPECT_EQ(ShownAxisLabel(*FindFrame<zo_CGraphFrame>(frames), 0), "Student's t");
        // Ctrl+R deletes it again, Ctrl+Z brings it back whole.
        ASSERT_TRUE(PressControl(app, Qt::Key_R));
        // The delete was the last step undone, so it is the first to be redone. The change of kind
        // stays behind it in the redo list and is not repeated.
        ASSERT_EQ(FindFrame<zo_CGraphFrame>(frames), nullptr);
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        ASSERT_NE(model.GetGraphLayout(), nullptr);
        EXPECT_NEAR(DensityAtZero(*model.GetGraphLayout()), kTDensityAtZeroDf3, 1e-12)
            << "brought back again";

        // Ctrl+Z takes the graph away, Ctrl+R brings it back as the test's own.
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        // The delete is already undone at this point, so the next step back is the making of the
        // graph. The frame goes and the model lets go of the layout as well.
        EXPECT_EQ(FindFrame<zo_CGraphFrame>(frames), nullptr);
        EXPECT_EQ(model.GetGraphLayout(), nullptr);
        ASSERT_TRUE(PressControl(app, Qt::Key_R));
        ASSERT_NE(FindFrame<zo_CGraphFrame>(frames), nullptr);
        ASSERT_NE(model.GetGraphLayout(), nullptr);
        // A second Ctrl+Z, then Ctrl+R again: the attribute drop goes and comes back under the keys too.
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        // The first press takes the graph away again and the second takes back the drop of
        // "hours", so the report no longer has its count of 4.
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        EXPECT_EQ(TestSummary(ShownReport(*test)).find("count 4"), std::string::npos) << ShownReport(*test);
        ASSERT_TRUE(PressControl(app, Qt::Key_R));
        // Redo goes in the order of the work: first the drop, then the graph. The graph can be the
        // test's own again only after the test has its data.
        ASSERT_TRUE(PressControl(app, Qt::Key_R));
        EXPECT_EQ(ShownReport(*test), report);
        ASSERT_NE(model.GetGraphLayout(), nullptr);
        EXPECT_EQ(AxisLabel(*model.GetGraphLayout(), 0), "Student's t");
        // The test's source let go and given back: the curve still reads the test's degrees of freedom.
        EXPECT_NEAR(DensityAtZero(*model.GetGraphLayout()), kTDensityAtZeroDf3, 1e-12);
        // Bounds of the user's own, which the file keeps.
        zo_CGraph& graph = *model.GetGraphLayout()->GetGraph();
        // The cast to a reference throws if the axis is of another type, which ends the test at
        // this line rather than later with a wrong text.
        dynamic_cast<zo_CCellLinearAxis&>(*graph.GetAxis(0)).SetBounds(-5, 6);
        dynamic_cast<zo_CCellLinearAxis&>(*graph.GetAxis(1)).SetBounds(0, 0.5);
        // Kept as text for the second run to compare, since the layout goes with this application.
        savedBounds = AxisBounds(*model.GetGraphLayout(), 0) + " / " + AxisBounds(*model.GetGraphLayout(), 1);
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        // Opened again, the test has its distribution graph: the t density with its tails shaded.
        zo_mfc_CLoomfieldApp app;
        // The saved path is passed as a start argument, so the document is opened as the program
        // starts.
        ASSERT_TRUE(app.InitInstance({path}, false));
        cdc_COverlapFrameContainer& frames =
            app.GetMainFrame()->GetActiveChildFrame()->GetView()->GetFrames();
        auto* test = FindFrame<zo_CStatTestFrame>(frames);
        ASSERT_NE(test, nullptr);
        ASSERT_NE(FindFrame<zo_CGraphFrame>(frames), nullptr);
        zo_CStatModel& model = test->GetStatContent()->GetModel();
        // The text is taken from the model because the main window of this run has not been shown
        // yet.
        EXPECT_EQ(TextOf(*model.GetReportText()), report);
        ASSERT_NE(model.GetGraphLayout(), nullptr);
        auto* plot = dynamic_cast<zo_CFunctionPlot*>(model.GetGraphLayout()->GetGraph()->GetPlot());
        ASSERT_NE(plot, nullptr);
        // Opening the file must not add the density a second time to the one that was read.
        EXPECT_EQ(plot->CountFormulas(), 1);
        EXPECT_NE(plot->GetKeyedFormula(zan_FourCC("bsbl"), 0, false), nullptr);
        EXPECT_NEAR(DensityAtZero(*model.GetGraphLayout()), kTDensityAtZeroDf3, 1e-12) << "read again";
        EXPECT_EQ(AxisBounds(*model.GetGraphLayout(), 0) + " / " + AxisBounds(*model.GetGraphLayout(), 1),
                  savedBounds);
        // The axis keeps the test's label, though the function plot's view labels its axes "x" and "y".
        zo_CGraphLayout& layout = *model.GetGraphLayout();
        EXPECT_EQ(AxisLabel(layout, 0), "Student's t");

        // Deleted, the test lets go of its graph, whose axes take the function plot's own labels; Ctrl+Z
        // brings the test back with its labels.
        app.GetMainFrame()->show();
        frames.SetCurrentFrame(test);
        ASSERT_TRUE(
            app.GetMainFrame()->GetActiveChildFrame()->DoCommand(zo_CDeleteComponentHandler::kCommandId));
        EXPECT_EQ(FindFrame<zo_CStatTestFrame>(frames), nullptr);
        ASSERT_NE(FindFrame<zo_CGraphFrame>(frames), nullptr);
        // Letting go of the test changes the labels in the layout itself and not just on the page,
        // so the file saved later has them.
        EXPECT_EQ(AxisLabel(layout, 0), "x");
        EXPECT_EQ(AxisLabel(layout, 1), "y");
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        ASSERT_NE(FindFrame<zo_CStatTestFrame>(frames), nullptr);
        EXPECT_EQ(AxisLabel(layout, 0), "Student's t");
        EXPECT_NEAR(DensityAtZero(layout), kTDensityAtZeroDf3, 1e-12) << "the test brought back";
        // Ctrl+R deletes it again: the graph has no source and the function plot's labels, as after the
        // delete; Ctrl+Z once more brings the test and its labels back.
        ASSERT_TRUE(PressControl(app, Qt::Key_R));
        EXPECT_EQ(FindFrame<zo_CStatTestFrame>(frames), nullptr);
        // Kept across the next undo, because only the test's frame goes and comes back; the
        // graph's frame stays the same.
        auto* graph = FindFrame<zo_CGraphFrame>(frames);
        ASSERT_NE(graph, nullptr);
        // The reference to the source is the link between the graph and its test. It must be empty
        // while the test is deleted and set again after the undo, or the labels would belong to a
        // test that is not there.
        EXPECT_TRUE(graph->GetContent()->GetSourceRef().IsEmpty());
        EXPECT_EQ(AxisLabel(layout, 0), "x");
        EXPECT_EQ(AxisLabel(layout, 1), "y");
        ASSERT_TRUE(PressControl(app, Qt::Key_Z));
        ASSERT_NE(FindFrame<zo_CStatTestFrame>(frames), nullptr);
        EXPECT_FALSE(graph->GetContent()->GetSourceRef().IsEmpty());
        EXPECT_EQ(AxisLabel(layout, 0), "Student's t");
        // Deleted again, and saved: the graph that outlives its test has the function plot's labels.
        frames.SetCurrentFrame(FindFrame<zo_CStatTestFrame>(frames));
        ASSERT_TRUE(
            app.GetMainFrame()->GetActiveChildFrame()->DoCommand(zo_CDeleteComponentHandler::kCommandId));
        EXPECT_EQ(AxisLabel(layout, 0), "x");
        // The document was opened from path and is saved there, so this run sets no answer for the
        // file name question.
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        // Read again, the graph that outlived its test has the labels it was saved with.
        zo_mfc_CLoomfieldApp app;
        ASSERT_TRUE(app.InitInstance({path}, false));
        cdc_COverlapFrameContainer& frames =
            app.GetMainFrame()->GetActiveChildFrame()->GetView()->GetFrames();
        // First makes sure that the deleted test did not come back from the file, since it would
        // give the graph its labels again.
        EXPECT_EQ(FindFrame<zo_CStatTestFrame>(frames), nullptr);
        auto* graph = FindFrame<zo_CGraphFrame>(frames);
        ASSERT_NE(graph, nullptr);
        // There is no test model left to ask, so the layout is reached through the graph's own
        // view.
        EXPECT_EQ(AxisLabel(graph->GetLayoutView()->GetLayout(), 0), "x");
        EXPECT_EQ(AxisLabel(graph->GetLayoutView()->GetLayout(), 1), "y");
    }
    // The folder goes after the last application has ended, so none of them still has the document
    // open.
    std::filesystem::remove_all(folder);
    zo_GetAttributeNameDialogs() = savedNames;
}

// One document takes a Compare Means test, an Estimate Proportion and then a Goodness of Fit in
// the frame of the first test. The choices are made in the report by mouse and popup, and each is
// checked in the kind's value and in the text shown.
TEST_F(StatWindow, CompareMeansOverHeightAndSexPoolsUndoablyAndEstimateProportionFollowsItsCategory) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    zo_CCollection* made = nullptr;
    zo_CTableFrame* table = nullptr;
    // A failed assertion in MakeBody would return only from MakeBody; this macro stops the test
    // before the null pointers are used.
    ASSERT_NO_FATAL_FAILURE(
        MakeBody(*child, {"female", "male", "female", "male", "", "female"}, made, table));
    zo_CCollection& collection = *made;
    collection.SetName(zan_CString("Body"));

    // Compare Means over Height grouped by Sex: the grouped report names female and male.
    auto* test = OpenStat<zo_CStatTestFrame>(*child, frames, 38996, zan_SPoint(340, 10));
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(ChooseKind(*test, *child, "Compare Means"));
    // The column comes first and the slot last: Height, column 0, goes to slot 0, and Sex, column
    // 1, to slot 1.
    DropColumn(*table, 0, *test, 0);
    DropColumn(*table, 1, *test, 1);
    auto* means = dynamic_cast<zo_CCompareMeans*>(test->GetStatContent()->GetModel().GetKind());
    ASSERT_NE(means, nullptr);
    // Checks that the second attribute was taken as a grouping. Otherwise the two columns would be
    // compared as samples and the texts below would not fit.
    ASSERT_TRUE(means->IsGroupMode());
    QCoreApplication::processEvents();
    std::string report = ShownReport(*test);
    // The report still has its carriage returns, so the first of them ends the first line.
    EXPECT_EQ(report.substr(0, report.find('\r')), "Sample count of Sex = female: 3") << report;
    // The two males are 175 and 181 high, which gives 178.
    EXPECT_NE(report.find("Sample mean of Height where Sex = male: 178"), std::string::npos) << report;
    // The females 160, 168 and 158 have variance 28, the males 18. Divided by the counts these are
    // 9.333 and 9, and Welch's formula gives 18.333 squared over (9.333 squared / 2 + 9 squared /
    // 1), or 336.11 / 124.56 = 2.69848.
    EXPECT_NE(report.find("There are 2.69848 degrees of freedom."), std::string::npos) << report;

    // "the pooled variance" chosen in the report: df 3, the remark and the note; undone, Welch again.
    auto* pooling = ShownNugget<zo_CResourceChoiceNugget>(*test, "unpooled variances");
    ASSERT_NE(pooling, nullptr);
    // Queued before the click: the click opens the popup and waits in it until this pick has
    // closed it.
    PickFromPopup("the pooled variance");
    ClickNugget(*test, pooling);
    // Choice 0 is the pooled variance and 1 the unpooled one. Pooled, the degrees of freedom are 3
    // + 2 - 2 = 3.
    EXPECT_EQ(means->GetPoolingChoice()->GetValue().GetInteger(), 0);
    report = ShownReport(*test);
    EXPECT_NE(
        report.find("There are 3 degrees of freedom (pooling the degrees of freedom for the two samples)."),
        std::string::npos)
        << report;
    EXPECT_NE(report.find("The pooled estimate of the population standard deviation is "), std::string::npos);
    // The choice made in the report is a step of its own: undo changes the value back and the
    // whole report with it, including the note on the pooled estimate.
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(means->GetPoolingChoice()->GetValue().GetInteger(), 1);
    report = ShownReport(*test);
    EXPECT_NE(report.find("There are 2.69848 degrees of freedom."), std::string::npos) << report;
    EXPECT_EQ(report.find("pooled estimate"), std::string::npos);
    ASSERT_TRUE(child->DoCommand(kRedo));
    EXPECT_NE(ShownReport(*test).find("There are 3 degrees of freedom"), std::string::npos);

    // Estimate Proportion of Sex: the category popup moves from female to male and the interval follows.
    auto* estimate = OpenStat<zo_CStatEstimateFrame>(*child, frames, 38995, zan_SPoint(340, 360));
    ASSERT_NE(estimate, nullptr);
    ASSERT_TRUE(ChooseKind(*estimate, *child, "Estimate Proportion"));
    DropColumn(*table, 1, *estimate, 0);
    auto* proportion = dynamic_cast<zo_CEstimateProp*>(estimate->GetStatContent()->GetModel().GetKind());
    ASSERT_NE(proportion, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(proportion->GetCountInCategory()->GetValue().GetDouble(), 3.0);
    // Kept to show that the interval moves with the category; the test compares it with the bound
    // for male and needs no value worked out for either.
    const double femaleUpper = proportion->GetUpperBound()->GetValue().GetDouble();
    report = ShownReport(*estimate);
    EXPECT_NE(report.find("In the sample 3 out of 5, or 0.6, are female"), std::string::npos) << report;
    auto* category = ShownNugget<zo_CCategoryChoiceNugget>(*estimate, "female");
    ASSERT_NE(category, nullptr);
    PickFromPopup("male");
    ClickNugget(*estimate, category);
    // Index 0 was female and 1 is male. Two of five are male, so the share goes from 0.6 to 0.4.
    EXPECT_EQ(proportion->GetCategoryIndex()->GetValue().GetInteger(), 1);
    EXPECT_EQ(proportion->GetCountInCategory()->GetValue().GetDouble(), 2.0);
    EXPECT_NE(proportion->GetUpperBound()->GetValue().GetDouble(), femaleUpper);
    report = ShownReport(*estimate);
    EXPECT_NE(report.find("In the sample 2 out of 5, or 0.4, are male"), std::string::npos) << report;
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(proportion->GetCountInCategory()->GetValue().GetDouble(), 3.0);

    // Goodness of Fit of Colour in the same test: its table shows under the slots; "have probabilities
    // different from those given above" brings the Probability column, 0.2 typed into its first row,
    // and the last row balances.
    zo_CAttributeReference colour;
    // The third attribute, so it is column 2 of the case table when it is dropped below.
    collection.AddAttribute(colour, zan_CString("Colour"), 0);
    const char* colours[] = {"red", "green", "blue", "red", "red", "green"};
    for (int32_t i = 0; i < 6; ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(colours[i]));
        collection.SetCaseValue(i, colour, value);
    }
    // The estimate was used last, so the test is made current again before its kind is chosen.
    frames.SetCurrentFrame(test);
    ASSERT_TRUE(ChooseKind(*test, *child, "Goodness of Fit"));
    DropColumn(*table, 2, *test, 0);
    auto* goodness = dynamic_cast<zo_CChiSquareGoodness*>(test->GetStatContent()->GetModel().GetKind());
    ASSERT_NE(goodness, nullptr);
    QCoreApplication::processEvents();
    zo_CSpecPanelView* panel = test->GetStatView()->GetSpecPanel();
    ASSERT_NE(panel, nullptr) << "the kind's table is shown";
    // Red occurs three times, green twice and blue once. With equal shares 2 of each are expected,
    // so the statistic is (1 + 0 + 1) / 2 = 1, whatever the order of the rows.
    const double equalShares = goodness->GetChiSquareValue()->GetValue().GetDouble();
    auto* likelihood = ShownNugget<zo_CResourceChoiceNugget>(*test, "are not equally likely");
    ASSERT_NE(likelihood, nullptr) << ShownReport(*test);
    PickFromPopup("have probabilities different from those given above");
    ClickNugget(*test, likelihood);
    ASSERT_EQ(goodness->GetLikelihoodChoice()->GetValue().GetInteger(), 1);
    QCoreApplication::processEvents();
    // The choice adds a column to the table. The events are run and the page painted so that the
    // cell is in its place when Type looks for it.
    view->repaint();
    QCoreApplication::processEvents();
    zo_CChiSquareTableAnalysis& shares = goodness->GetChiSquareTable()->GetChiSquareAnalysis();
    // Column 0 has the counts and column 1 the probabilities, so the cell (1, 0) below is the
    // first probability.
    ASSERT_EQ(shares.GetColumnCount(), 2);
    ASSERT_NE(panel->GetBodyView(), nullptr);
    Type(*static_cast<zan_CTableView*>(panel->GetBodyView()), zan_CTableCell(1, 0), "0.2");
    const std::vector<double>* typed = shares.GetProbabilities();
    ASSERT_NE(typed, nullptr);
    ASSERT_EQ(typed->size(), 3u);
    // The typed number is kept as it is and so is compared exactly; the balanced one comes from a
    // subtraction and is compared with a tolerance.
    EXPECT_EQ((*typed)[0], 0.2);
    // The middle row keeps its 1/3, so the last takes 1 - 0.2 - 0.3333 = 0.4667 and the three
    // still add up to 1. Its cell shows this as 0.467.
    EXPECT_DOUBLE_EQ((*typed)[2], 1 - 0.2 - 1.0 / 3) << "the last row balances";
    EXPECT_NE(goodness->GetChiSquareValue()->GetValue().GetDouble(), equalShares);
    zan_CString cell;
    shares.GetCellLineText(zan_CTableCell(1, 2), 0, cell);
    EXPECT_EQ(cell.ToStdString(), "0.467");

    // Another kind takes the table away with the old one; undone, the goodness table is back.
    ASSERT_TRUE(ChooseKind(*test, *child, "Test Mean"));
    // Only some kinds have a table. The panel is asked for again after each change of kind because
    // the earlier pointer went with the old one.
    EXPECT_EQ(test->GetStatView()->GetSpecPanel(), nullptr);
    ASSERT_TRUE(child->DoCommand(kUndo));
    QCoreApplication::processEvents();
    EXPECT_NE(test->GetStatView()->GetSpecPanel(), nullptr);
}

// Follows one test from an empty frame to a saved file: the kind, the dropped attribute, an edited
// value, the undo of each and the distribution graph. An estimate of the same data is then added,
// and a second run checks that both come back from the file.
TEST_F(StatWindow, ATestAndAnEstimateOfSleepHoursFollowTheTableUndoSaveAndOpenAgain)
{
    zo_SAttributeNameDialogs savedNames = zo_GetAttributeNameDialogs();
    zo_GetAttributeNameDialogs().mAlertFromList = [](QWidget*, int32_t, int32_t) {};
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_stat_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "sleep.vlt").string();
    std::string testReport;
    {
        zo_mfc_CLoomfieldApp app;
        app.mPromptFileName = [&](bool, const std::string&) { return path; };
        ASSERT_TRUE(app.InitInstance({}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        CLoomfieldView* view = child->GetView();
        mView = view;
        cdc_COverlapFrameContainer& frames = view->GetFrames();

        ASSERT_TRUE(child->DoCommand(38952)); // Insert > Collection
        auto* sleep = FindFrame<zo_CCollectionFrame>(frames);
        ASSERT_NE(sleep, nullptr);
        zo_CCollection& collection = *sleep->GetCollection();
        collection.SetName(zan_CString("Sleep"));
        // The reference is kept to read case 0 straight from the collection after the edit in the
        // table.
        const zo_CAttributeReference hours = coltest::AddNumbers(collection, "hours", {7, 8, 9, 6});
        frames.SetCurrentFrame(sleep);
        ASSERT_TRUE(child->DoCommand(38953)); // Insert > Case Table
        auto* table = FindFrame<zo_CTableFrame>(frames);
        ASSERT_NE(table, nullptr);
        if (table->IsCollapsed())
            table->Expand(zan_SPoint(300, 245));
        table->SetLocation(zan_SPoint(20, 300));

        // Analyze > Test Hypothesis is no longer grey.
        bool enabled = false;
        (void)MenuText(app, *child, 38996, enabled);
        // Only the enabled state matters here, so the text that MenuText returns is thrown away.
        EXPECT_TRUE(enabled);
        (void)MenuText(app, *child, 38995, enabled);
        EXPECT_TRUE(enabled);
        ASSERT_TRUE(child->DoCommand(38996));
        auto* test = FindFrame<zo_CStatTestFrame>(frames);
        ASSERT_NE(test, nullptr);
        if (test->IsCollapsed())
            test->Expand(zan_SPoint(300, 250));
        test->SetLocation(zan_SPoint(350, 20));
        QCoreApplication::processEvents();
        zo_CStatModel& model = test->GetStatContent()->GetModel();
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the report begins with these words.
        EXPECT_EQ(ShownReport(*test).rfind("Use this object to test hypotheses.", 0), 0u) << ShownReport(*test);
        zan_CString kind;
        test->GetTitleBar()->GetPopupView()->GetText(kind);
        EXPECT_EQ(kind.ToStdString(), "Empty Test");

        // The popup picks "Test Mean"; the "&Test" menu follows the kind.
        frames.SetCurrentFrame(test);
        std::vector<zan_CString> kindNames;
        zo_CStatKindRegistry::Get().ListTestNames(kindNames);
        // Compared with the registry and not with a fixed number, so a newly registered kind does
        // not break the test.
        ASSERT_EQ(test->GetTitleBar()->GetPopupView()->GetMenu().GetItemCount(),
                  static_cast<int>(kindNames.size()))
            << "the registered kinds";
        ASSERT_TRUE(ChooseKind(*test, *child, "Test Mean"));
        EXPECT_NE(dynamic_cast<zo_CTestMean*>(model.GetKind()), nullptr);
        EXPECT_EQ(UndoText(app, *child), "Undo Test Change");
        test->GetTitleBar()->GetPopupView()->GetText(kind);
        EXPECT_EQ(kind.ToStdString(), "Test Mean");
        // The distribution item is the last of the four. An estimate's menu has two items and
        // lacks it, as the estimate part below checks.
        ASSERT_EQ(test->GetMenu()->GetItemCount(), 4);
        EXPECT_EQ(test->GetMenu()->GetItemId(3), 42752u);
        // In the menu bar: "Verbose" checked, "Remove Attribute" grey while no slot is pressed.
        EXPECT_EQ(MenuText(app, *child, 42753, enabled), "Verbose");
        EXPECT_TRUE(enabled);
        int position = -1;
        // MenuText says nothing of check marks, so the item is looked up directly. The menus are
        // up to date from the MenuText call just above.
        const zan_CMenu* testMenu = app.GetMenuBar()->FindMenuContainingItem(42753, position);
        ASSERT_NE(testMenu, nullptr);
        EXPECT_TRUE(testMenu->IsItemChecked(position));
        EXPECT_EQ(MenuText(app, *child, 42754, enabled), "Remove Attribute");
        EXPECT_FALSE(enabled);

        // "hours" dropped on the slot: the verbose report shows count, mean, t and p.
        DropColumn(*table, 0, *test);
        EXPECT_EQ(UndoText(app, *child), "Undo Add Attribute");
        EXPECT_EQ(TestSummary(ShownReport(*test)), "count 4 mean 7.5 t 11.62 p 0.0014");
        // The test takes its data from the collection's filter and not from the collection itself.
        EXPECT_EQ(test->GetStatContent()->GetSourceNode(), sleep->GetFilter());

        // A value edited in the table reaches the report at once.
        QCoreApplication::processEvents();
        // Painted before the click so that the table's cells are where Type expects them.
        view->repaint();
        QCoreApplication::processEvents();
        zan_CTableView* body = table->GetBodyView();
        ASSERT_NE(body, nullptr);
        // The 7 of the first case becomes 10, so the sum goes from 30 to 33 and the mean from 7.5
        // to 8.25.
        Type(*body, zan_CTableCell(0, 0), "10");
        EXPECT_EQ(collection.GetCaseDouble(0, hours), 10);
        // The first 17 characters are the count and the mean; t and p follow and are not compared
        // here.
        EXPECT_EQ(TestSummary(ShownReport(*test)).substr(0, 17), "count 4 mean 8.25");

        // Each step undoes under its own text.
        EXPECT_EQ(UndoText(app, *child), "&Undo Value Change");
        // From here each undo is checked twice, by what it restores and by the name of the step
        // that is then next. A step recorded twice or under another step's name would show.
        ASSERT_TRUE(child->DoCommand(kUndo));
        EXPECT_EQ(TestSummary(ShownReport(*test)), "count 4 mean 7.5 t 11.62 p 0.0014");
        EXPECT_EQ(UndoText(app, *child), "Undo Add Attribute");
        ASSERT_TRUE(child->DoCommand(kUndo));
        EXPECT_EQ(UndoText(app, *child), "Undo Test Change");
        ASSERT_TRUE(child->DoCommand(kUndo));
        EXPECT_NE(dynamic_cast<zo_CStatTest*>(model.GetKind()), nullptr);
        // Kind 0 is the empty test that the frame started with.
        EXPECT_EQ(model.GetKind()->GetKindIndex(), 0);
        // Three redos bring back the kind, the drop and the edited value, in that order.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(child->DoCommand(kRedo));
        EXPECT_EQ(TestSummary(ShownReport(*test)).substr(0, 17), "count 4 mean 8.25");
        // Taken after the edit is redone, so the file must give back the report with the mean
        // 8.25.
        testReport = ShownReport(*test);

        // Show Test Statistic Distribution: a new graph plots the t density with its tails shaded.
        frames.SetCurrentFrame(test);
        (void)MenuText(app, *child, 42752, enabled);
        EXPECT_TRUE(enabled);
        // Counting the frames shows that the command makes one frame and no more.
        const size_t framesBefore = frames.GetFrames().size();
        ASSERT_TRUE(child->DoCommand(42752));
        ASSERT_EQ(frames.GetFrames().size(), framesBefore + 1);
        auto* graph = FindFrame<zo_CGraphFrame>(frames);
        ASSERT_NE(graph, nullptr);
        ASSERT_NE(model.GetGraphLayout(), nullptr);
        auto* plot = dynamic_cast<zo_CFunctionPlot*>(model.GetGraphLayout()->GetGraph()->GetPlot());
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->CountFormulas(), 1);
        EXPECT_NE(plot->GetKeyedFormula(zan_FourCC("bsbl"), 0, false), nullptr);
        const std::string graphUndo = UndoText(app, *child);
        EXPECT_FALSE(graphUndo.empty());
        ASSERT_TRUE(child->DoCommand(kUndo));
        EXPECT_EQ(FindFrame<zo_CGraphFrame>(frames), nullptr);
        // Undo must also clear the model's link to the layout; a test that kept it would go on
        // feeding a graph that is no longer on the page.
        EXPECT_EQ(model.GetGraphLayout(), nullptr) << "the undone graph is not used";
        ASSERT_TRUE(child->DoCommand(kRedo));
        ASSERT_NE(FindFrame<zo_CGraphFrame>(frames), nullptr);
        EXPECT_NE(model.GetGraphLayout(), nullptr) << "the redone graph is the test's again";

        // Each use makes a further graph of 250 by 250.
        frames.SetCurrentFrame(test);
        ASSERT_TRUE(child->DoCommand(42752));
        // FindFrame would give just the first graph, so the frames are gone through here to
        // collect both.
        std::vector<zo_CGraphFrame*> graphs;
        for (const auto& frame : frames.GetFrames())
            if (auto* found = dynamic_cast<zo_CGraphFrame*>(frame.get()))
                graphs.push_back(found);
        ASSERT_EQ(graphs.size(), 2u);
        for (zo_CGraphFrame* made : graphs) {
            zan_SPoint size;
            made->GetSize(size);
            EXPECT_EQ(size, zan_SPoint(250, 250));
        }
        ASSERT_TRUE(child->DoCommand(kUndo));
        // Two undos take away the two graphs and the value change is next again, so each graph is
        // a single step.
        ASSERT_TRUE(child->DoCommand(kUndo));
        EXPECT_EQ(UndoText(app, *child), "&Undo Value Change");

        // The same with Estimate Parameters and "Estimate Mean".
        ASSERT_TRUE(child->DoCommand(38995));
        auto* estimate = FindFrame<zo_CStatEstimateFrame>(frames);
        ASSERT_NE(estimate, nullptr);
        if (estimate->IsCollapsed())
            estimate->Expand(zan_SPoint(300, 250));
        estimate->SetLocation(zan_SPoint(350, 300));
        frames.SetCurrentFrame(estimate);
        ASSERT_TRUE(ChooseKind(*estimate, *child, "Estimate Mean"));
        EXPECT_EQ(UndoText(app, *child), "Undo Test Change");
        ASSERT_EQ(estimate->GetMenu()->GetItemCount(), 2) << "estimates add no distribution item";
        DropColumn(*table, 0, *estimate);
        EXPECT_EQ(MeanSummary(ShownReport(*estimate)).substr(0, 9), "mean 8.25");
        ASSERT_TRUE(child->DoCommand(kUndo));
        // The text of a finished estimate begins with "In order"; after the undo the report must
        // not.
        EXPECT_EQ(ShownReport(*estimate).rfind("In order", 0), std::string::npos);
        ASSERT_TRUE(child->DoCommand(kRedo));
        EXPECT_EQ(MeanSummary(ShownReport(*estimate)).substr(0, 9), "mean 8.25");

        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        zo_mfc_CLoomfieldApp app;
        // A new application reads the file, so nothing in memory from the first run can help the
        // checks.
        ASSERT_TRUE(app.InitInstance({path}, false));
        cdc_COverlapFrameContainer& frames = app.GetMainFrame()->GetActiveChildFrame()->GetView()->GetFrames();
        auto* test = FindFrame<zo_CStatTestFrame>(frames);
        auto* estimate = FindFrame<zo_CStatEstimateFrame>(frames);
        ASSERT_NE(test, nullptr);
        ASSERT_NE(estimate, nullptr);
        zo_CStatModel& model = test->GetStatContent()->GetModel();
        ASSERT_NE(dynamic_cast<zo_CTestMean*>(model.GetKind()), nullptr);
        zan_CString name;
        // The slot's name comes from the attribute, so this shows that the link to the collection
        // was read and not just the text of the report.
        model.GetSlotAttributeName(0, name);
        EXPECT_EQ(name.ToStdString(), "hours");
        // The whole report is equal, which covers the kind, its choices and the data together.
        EXPECT_EQ(TextOf(*model.GetReportText()), testReport);
        EXPECT_EQ(MeanSummary(TextOf(*estimate->GetStatContent()->GetModel().GetReportText())).substr(0, 9), "mean 8.25");
    }
    std::filesystem::remove_all(folder);
    zo_GetAttributeNameDialogs() = savedNames;
}

// Puts a small handler in place of the real one to check three things: that it is made once for a
// test's frame, that the menu item gets its text and state, and that the command runs it once.
TEST_F(StatWindow, CollectMeasuresGoesToTheHandlerInstalledForTheTestsFrame) {
    /** Stands in for the collection origins' handler: counts the frames it was made for and its runs. */
    struct CCollect : zan_CMenuItemHandler {
        // The base class is given the command id, by which the item finds this handler.
        explicit CCollect(int& ioRuns)
            : zan_CMenuItemHandler(zo_CStatFrame::kCollectMeasures), mRuns(ioRuns) {}
        bool IsEnabled() override { return true; }
        bool DoIt(zan_CMenuEvent&) override {
            // Returning true reports the command as handled.
            ++mRuns;
            return true;
        }
        // A reference to the test's counter, because the handler itself is handed over to the
        // frame and cannot be asked afterwards.
        int& mRuns;
    };
    // Both counters are declared before the application's block, since the handlers refer to them
    // until the application has ended.
    int made = 0;
    int runs = 0;
    // The maker is shared by all stat frames, so it is installed before the program makes one.
    zo_CStatFrame::SetCollectMeasuresMaker([&](zo_CStatFrame&) {
        ++made;
        return std::make_unique<CCollect>(runs);
    });
    {
        zo_mfc_CLoomfieldApp app;
        ASSERT_TRUE(app.InitInstance({}, false));
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
        ASSERT_TRUE(child->DoCommand(38996)); // Analyze > Test Hypothesis
        auto* test = FindFrame<zo_CStatTestFrame>(frames);
        ASSERT_NE(test, nullptr);
        // The maker has run as part of making the frame, before a menu was opened.
        EXPECT_EQ(made, 1);
        frames.SetCurrentFrame(test);
        bool enabled = false;
        // This text is in the menu already; the installed handler supplies the state and the
        // action but no wording.
        EXPECT_EQ(MenuText(app, *child, zo_CStatFrame::kCollectMeasures, enabled), "Collect &Measures");
        EXPECT_TRUE(enabled);
        ASSERT_TRUE(child->DoCommand(zo_CStatFrame::kCollectMeasures));
        EXPECT_EQ(runs, 1);
        // The frame's own menu still answers below it.
        EXPECT_EQ(MenuText(app, *child, 42753, enabled), "Verbose");
        EXPECT_TRUE(enabled);
    }
    // The maker refers to local counters and must not outlast them, so it is taken out again
    // before the test returns.
    zo_CStatFrame::SetCollectMeasuresMaker(nullptr);
}

// Changes the preference in the middle of an edit. The report must be restyled without being built
// anew, which would lose the caret, the open nugget and the letters typed so far.
TEST_F(StatWindow, LargeFontsEnlargeTheReportAndKeepItsSelectionAndTheNameBeingTyped) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    auto* test = OpenStat<zo_CStatTestFrame>(*child, frames, 38996, zan_SPoint(20, 10));
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(ChooseKind(*test, *child, "Test Mean"));
    QCoreApplication::processEvents();
    auto* kind = dynamic_cast<zo_CTestMean*>(test->GetStatContent()->GetModel().GetKind());
    ASSERT_NE(kind, nullptr);

    // "Sleep" typed over the attribute's name, not yet committed.
    zo_CControlTextView* report = test->GetStatView()->GetTextView();
    auto* editor =
        static_cast<QTextEdit*>(static_cast<zan_mfc_CEditHelper*>(report->GetHelper())->GetEditor());
    // With no attribute dropped, the report shows this placeholder as an editable nugget.
    auto* name = ShownNugget<zo_COperandNugget>(*test, "<AttributeName>");
    ASSERT_NE(name, nullptr) << ShownReport(*test);
    QTextCursor cursor(editor->document());
    cursor.setPosition(report->GetNuggetPosition(name) + 1);
    const QPoint at = editor->cursorRect(cursor).center();
    QWidget& viewport = *editor->viewport();
    zan_test::SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    zan_test::SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // Qt delivers a double click as press, release, double click, release. The third event opens
    // the nugget for editing, which the next check confirms.
    zan_test::SendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    zan_test::SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(report->GetEditNugget(), name);
    for (const char* letter : {"S", "l", "e", "e", "p"}) {
        // All letters use the key code of A; the editor takes the letter from the event's text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, letter);
        QApplication::sendEvent(editor, &press);
    }
    int32_t start = 0;
    int32_t end = 0;
    // The selection and the text are recorded just before the change, to be compared with the
    // state after it.
    report->GetSelection(start, end);
    const std::string typed = editor->toPlainText().toStdString();
    ASSERT_NE(typed.find("Sleep"), std::string::npos);

    // The preference set as the Preferences dialog sets it: every frame refreshes, the report takes the
    // large plain style over its whole text, and the caret and the name being typed stay where they were.
    const int normal = zan_mfc_FontOfStyle(zan_GetDefaultTextStyles().GetPlainStyle()).pixelSize();
    zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    // The destructor sets the preference back even if an assertion ends the test early. The
    // preferences outlive this test, so the ones after it would otherwise run with large fonts.
    struct SRestore {
        zo_CAppPreferences& mPreferences;
        ~SRestore() { mPreferences.SetLargeFonts(false); }
    } restore{preferences};
    preferences.SetLargeFonts(true);
    QCoreApplication::processEvents();
    int32_t startAfter = -1;
    int32_t endAfter = -1;
    report->GetSelection(startAfter, endAfter);
    EXPECT_EQ(startAfter, start);
    EXPECT_EQ(endAfter, end);
    EXPECT_EQ(report->GetEditNugget(), name) << "the edit goes on";
    EXPECT_EQ(editor->toPlainText().toStdString(), typed);
    zan_CString value;
    kind->GetAttribute()->GetValueText(value);
    // The new letters are in the editor, but the kind must still have its old value: a change of
    // fonts is no reason to commit.
    EXPECT_EQ(value.ToStdString(), "<AttributeName>") << "nothing committed";
    const int large = zan_mfc_FontOfStyle(zan_GetDefaultTextStyles().GetPlainStyle()).pixelSize();
    EXPECT_NE(large, normal);
    // charFormat describes the character before the cursor, so the first position tried is 1 and
    // not 0. Start, middle and end together show that the size applies to the whole text.
    for (int position : {1, static_cast<int>(typed.size()) / 2, static_cast<int>(typed.size())}) {
        QTextCursor probe(editor->document());
        probe.setPosition(position);
        EXPECT_EQ(probe.charFormat().font().pixelSize(), large) << position;
    }

    // The edit can still be finished in the normal way, and now the value reaches the kind.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(editor, &enter);
    kind->GetAttribute()->GetValueText(value);
    EXPECT_EQ(value.ToStdString(), "Sleep");
}

// Fills in a test that has no collection behind it: the name and the count in the report, then the
// counts in the table. The report is checked after each stage, and the undo steps at the end go
// back through the counts.
TEST_F(StatWindow, ATypedGoodnessOfFitFillsItsReportFromTheNameTheCountAndTheTable) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    auto* test = OpenStat<zo_CStatTestFrame>(*child, frames, 38996, zan_SPoint(20, 10));
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(ChooseKind(*test, *child, "Goodness of Fit"));
    QCoreApplication::processEvents();
    auto* kind = dynamic_cast<zo_CChiSquareGoodness*>(test->GetStatContent()->GetModel().GetKind());
    ASSERT_NE(kind, nullptr);
    ASSERT_FALSE(kind->HasDataSource());

    // No source: the report, not the drop text; every placeholder holds its nugget, the name and the
    // count are there to be typed over, and the statistic of an empty table is the missing number.
    std::string report = Plain(ShownReport(*test));
    EXPECT_EQ(report.rfind("Attribute: <AttributeName> \nNumber of categories: 0 \n", 0), 0u) << report;
    // The numbers in angle brackets are places in the report's wording that nuggets must fill; one
    // left in the text would be a nugget that was not found.
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(report.find("<" + std::to_string(number) + ">"), std::string::npos) << number;
    EXPECT_NE(report.find("chi-square, is #Evaluation error#. There are 0  degrees"), std::string::npos)
        << report;
    auto* name = ShownNugget<zo_COperandNugget>(*test, "<AttributeName>");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->IsEditable());
    ASSERT_NE(test->GetStatView()->GetSpecPanel(), nullptr) << "the typed table shows";

    // The name typed, Tab to the count, 3 and Return: the table gets three rows.
    zo_CControlTextView* view = test->GetStatView()->GetTextView();
    auto* editor = static_cast<QTextEdit*>(static_cast<zan_mfc_CEditHelper*>(view->GetHelper())->GetEditor());
    QTextCursor cursor(editor->document());
    cursor.setPosition(view->GetNuggetPosition(name) + 1);
    const QPoint at = editor->cursorRect(cursor).center();
    QWidget& viewport = *editor->viewport();
    zan_test::SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    zan_test::SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // A single click only places the caret, so the double click that follows it is needed to open
    // the name for typing.
    zan_test::SendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    zan_test::SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(view->GetEditNugget(), name);
    // Sends to the report's editor. Key would send to the document view, where the open nugget
    // would not receive it.
    const auto press = [editor](int iKey, const QString& iText) {
        QKeyEvent event(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(editor, &event);
    };
    for (QChar letter : QStringLiteral("Colour"))
        press(Qt::Key_A, letter);
    // Tab commits the name and moves on to the next editable nugget, so no second click is needed.
    press(Qt::Key_Tab, QStringLiteral("\t"));
    ASSERT_NE(view->GetEditNugget(), nullptr);
    EXPECT_EQ(view->GetEditNugget()->PeekText().ToStdString(), "0") << "the count is next";
    press(Qt::Key_3, QStringLiteral("3"));
    press(Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::processEvents();
    zo_CMeasuresAnalysis& table = *kind->GetChiSquareTable()->GetAnalysis();
    // Dimension 1 is the rows, so this is the number of categories.
    EXPECT_EQ(table.GetCellCount(1), 3);
    report = Plain(ShownReport(*test));
    EXPECT_EQ(report.rfind("Attribute: Colour \nNumber of categories: 3 \n", 0), 0u) << report;
    // Three categories leave 3 - 1 = 2 degrees of freedom.
    EXPECT_NE(report.find("There are 2  degrees"), std::string::npos) << report;

    // Counts typed into the table's cells: the report follows at once.
    zo_CSpecPanelView* panel = test->GetStatView()->GetSpecPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetBodyView(), nullptr);
    auto& body = *static_cast<zan_CTableView*>(panel->GetBodyView());
    Type(body, zan_CTableCell(0, 0), "10");
    Type(body, zan_CTableCell(0, 1), "20");
    Type(body, zan_CTableCell(0, 2), "30");
    report = Plain(ShownReport(*test));
    // Of 60 cases, 20 are expected in each row, so the statistic is (100 + 0 + 100) / 20 = 10.
    // With 2 degrees of freedom the probability is e to the power -5, about 0.0067.
    EXPECT_NE(report.find("chi-square, is 10. There are 2  degrees"), std::string::npos) << report;
    EXPECT_NE(report.find("this great or greater would be 0.0067."), std::string::npos) << report;

    // Each typed cell and the typed count undo on their own.
    EXPECT_EQ(UndoText(app, *child), "Undo Frequency Change");
    ASSERT_TRUE(child->DoCommand(kUndo));
    // Without the third count, 30 cases give 10 expected in each row, and (0 + 100 + 100) / 10 is
    // 20.
    EXPECT_NE(Plain(ShownReport(*test)).find("chi-square, is 20. "), std::string::npos) << "10, 20 and none";
    ASSERT_TRUE(child->DoCommand(kUndo));
    // The three undos together clear the three cells, so the next step back is the typed number of
    // categories.
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(UndoText(app, *child), "&Undo Value Change");
    ASSERT_TRUE(child->DoCommand(kUndo));
    QCoreApplication::processEvents();
    // Undoing the count takes the rows away again, while the name, which was committed before it,
    // stays.
    EXPECT_EQ(table.GetCellCount(1), 0);
    EXPECT_EQ(Plain(ShownReport(*test)).rfind("Attribute: Colour \nNumber of categories: 0 \n", 0), 0u);
}

TEST_F(StatWindow, TheTestAndEstimateToolsPlaceTheirComponentsOnThePage) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    QCoreApplication::processEvents();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    zo_CToolbarFrame* toolbar = app.GetMainFrame()->GetToolbarFrame();
    ASSERT_NE(toolbar, nullptr);
    // Finds the tool by the class of component it makes, so the test does not depend on its place
    // in the toolbar. 0 stands for no such tool.
    const auto toolFor = [](uint32_t iClass) {
        for (const zo_CToolbarFrame::STool& tool : zo_CToolbarFrame::GetTools())
            if (tool.mClassCode == iClass)
                return tool.mCode;
        return uint32_t{0};
    };
    const uint32_t testTool = toolFor(zan_FourCC("stts"));
    const uint32_t estimateTool = toolFor(zan_FourCC("stes"));
    ASSERT_NE(testTool, 0u);
    ASSERT_NE(estimateTool, 0u);

    toolbar->SetTool(testTool);
    // Choosing the tool only puts the view into placing mode; the component is made by the click
    // that follows, which also ends the mode.
    ASSERT_TRUE(view->IsPlacing());
    Click(QPoint(40, 40));
    EXPECT_FALSE(view->IsPlacing());
    auto* test = FindFrame<zo_CStatTestFrame>(view->GetFrames());
    ASSERT_NE(test, nullptr) << "a hypothesis test placed";
    // A test placed by its tool starts with the empty kind, like one made from the menu.
    EXPECT_NE(dynamic_cast<zo_CNullTest*>(test->GetStatContent()->GetModel().GetKind()), nullptr);

    toolbar->SetTool(estimateTool);
    Click(QPoint(400, 40));
    auto* estimate = FindFrame<zo_CStatEstimateFrame>(view->GetFrames());
    ASSERT_NE(estimate, nullptr) << "a parameter estimate placed";
    EXPECT_NE(dynamic_cast<zo_CEstimateNull*>(estimate->GetStatContent()->GetModel().GetKind()), nullptr);
    // One component for each click: neither tool made a second one.
    EXPECT_EQ(child->GetDocument().GetComponentCount(), 2);
    EXPECT_EQ(UndoText(app, *child), "&Undo New Parameter Estimate");
}

// Each report is a native window of its own above the page, so drawing order alone does not stack
// it. The test checks that a report follows its frame in two ways: by its order among its sibling
// windows, and by a mask that cuts out what a frame in front covers.
TEST_F(StatWindow, TheReportWindowsOfATestAndAnEstimateRaiseAndClipWithTheirFrames) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    auto* test = OpenStat<zo_CStatTestFrame>(*child, frames, 38996, zan_SPoint(10, 10));
    ASSERT_NE(test, nullptr);
    // Placed to overlap the test's frame, which the checks on covered points need.
    auto* estimate = OpenStat<zo_CStatEstimateFrame>(*child, frames, 38995, zan_SPoint(150, 80));
    ASSERT_NE(estimate, nullptr);

    const auto reportOf = [](zo_CStatFrame& ioFrame) {
        return zan_win_CWnd::FromHandle(ioFrame.GetStatView()->GetReportWindow());
    };
    QWidget* testReport = reportOf(*test);
    QWidget* estimateReport = reportOf(*estimate);
    ASSERT_NE(testReport, nullptr);
    ASSERT_NE(estimateReport, nullptr);
    // A reference to the live map, not a copy, so the checks after the delete see the entry
    // removed.
    const std::map<zan_HWND, zan_CComponentFrame*>& registered =
        cdc_GetContainerInterface()->GetNativeWindows();
    EXPECT_EQ(registered.at(test->GetStatView()->GetReportWindow()), test);
    EXPECT_EQ(registered.at(estimate->GetStatView()->GetReportWindow()), estimate);
    // The order of siblings means something only under one parent, so this must hold before
    // isAbove is used.
    ASSERT_EQ(testReport->parentWidget(), estimateReport->parentWidget());
    const auto isAbove = [](QWidget* iUpper, QWidget* iLower) {
        // Qt keeps child widgets in stacking order, the last one on top, so the higher index is
        // the one in front.
        const QObjectList& stack = iUpper->parentWidget()->children();
        return stack.indexOf(iUpper) > stack.indexOf(iLower);
    };
    // A point of the estimate frame, 10 right of and 60 below its corner, over the test's report, as a
    // report sees it.
    const auto inEstimate = [&](QWidget* iReport) {
        zan_SPoint corner(0, 0);
        estimate->LocalToWindow(corner);
        const QPoint at(static_cast<int>(corner.h) + 10, static_cast<int>(corner.v) + 60);
        // Goes through screen coordinates, so one point of the page can be asked for in either
        // report's own coordinates.
        return iReport->mapFromGlobal(view->mapToGlobal(at));
    };
    const QPoint covered = inEstimate(testReport);
    // Without this the later checks on the mask could pass or fail for a point that neither frame
    // covers.
    ASSERT_TRUE(testReport->rect().contains(covered)) << "the frames overlap over the test's report";
    // Near the top left corner of the test's report, where the estimate does not reach.
    const QPoint uncovered(4, 4);
    const auto paint = [&] {
        // The masks are read after the page has been painted and the queued events have run, so
        // they are up to date.
        view->repaint();
        QCoreApplication::processEvents();
    };
    const auto clickTitle = [&](zo_CStatFrame& ioFrame) {
        zan_SPoint at(30, 8);
        ioFrame.GetTitleBar()->LocalToWindow(at);
        Click(QPoint(static_cast<int>(at.h), static_cast<int>(at.v)));
        paint();
    };

    // A click on the estimate's title brings it forward with its report, which hides that part of the test's.
    clickTitle(*estimate);
    EXPECT_TRUE(isAbove(estimateReport, testReport));
    EXPECT_FALSE(testReport->mask().contains(covered));
    EXPECT_TRUE(testReport->mask().contains(uncovered));
    EXPECT_TRUE(estimateReport->mask().contains(inEstimate(estimateReport)));

    // A click on the test's title brings the test's report back over the estimate's, whole again.
    clickTitle(*test);
    EXPECT_TRUE(isAbove(testReport, estimateReport));
    // An empty mask means that a widget is not clipped at all, so it counts as whole, just like a
    // mask that contains the point.
    EXPECT_TRUE(testReport->mask().isEmpty() || testReport->mask().contains(covered));
    // The same place on the screen, converted from the test's report to the estimate's, which is
    // now the one hidden there.
    EXPECT_FALSE(
        estimateReport->mask().contains(estimateReport->mapFromGlobal(testReport->mapToGlobal(covered))));

    // A frame that goes takes its report's entry with it.
    const zan_HWND estimateWindow = estimate->GetStatView()->GetReportWindow();
    frames.SetCurrentFrame(estimate);
    ASSERT_TRUE(child->DoCommand(zo_CDeleteComponentHandler::kCommandId));
    EXPECT_EQ(FindFrame<zo_CStatEstimateFrame>(frames), nullptr);
    EXPECT_EQ(registered.count(estimateWindow), 0u);
    // The other report's entry must stay: the delete removes one entry and does not clear the map.
    EXPECT_EQ(registered.count(test->GetStatView()->GetReportWindow()), 1u);
}

TEST_F(StatWindow, AnEditThatGivesTheGroupsAThirdCategoryShowsTheMessageAndItsUndoTheReport) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    zo_CCollection* collection = nullptr;
    zo_CTableFrame* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        MakeBody(*child, {"female", "male", "female", "male", "male", "female"}, collection, table));
    zo_CAttributeReference sex;
    ASSERT_TRUE(collection->FindAttribute(zan_CString("Sex"), sex, false));
    // Sets the value straight in the collection. The old value is put back the same way below, not
    // through the Undo command.
    const auto setSex = [&](std::int32_t iCase, const char* iSex) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(iSex));
        collection->SetCaseValue(iCase, sex, value);
    };
    auto* test = OpenStat<zo_CStatTestFrame>(*child, frames, 38996, zan_SPoint(340, 10));
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(ChooseKind(*test, *child, "Compare Means"));
    DropColumn(*table, 0, *test, 0);
    DropColumn(*table, 1, *test, 1);
    QCoreApplication::processEvents();
    const std::string report = ShownReport(*test);
    // Settles the starting point: two groups and a full report, which the end of the test compares
    // in full.
    ASSERT_EQ(report.substr(0, report.find('\r')), "Sample count of Sex = female: 3") << report;

    // A third sex: the window shows the message at once, not an empty report.
    setSex(4, "other");
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownReport(*test).find("A categorical attribute used to define a compare means test must have "
                                      "exactly two  categories."),
              0u)
        << ShownReport(*test);
    // As it was: the report again, with the counts of the two sexes.
    setSex(4, "male");
    QCoreApplication::processEvents();
    // The kind and its slots must have survived the time with three groups, or the text would
    // differ.
    EXPECT_EQ(ShownReport(*test), report);
}

TEST_F(StatWindow, ATestBroughtBackByUndoShowsOneReportUnderItsTitleBar) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    auto* test = OpenStat<zo_CStatTestFrame>(*child, frames, 38996, zan_SPoint(340, 10));
    ASSERT_NE(test, nullptr);
    // The test's views: one title bar, one view, the view below the title bar.
    const auto views = [&](zo_CStatFrame& iFrame) {
        int titles = 0;
        int reports = 0;
        for (zan_CView* view : iFrame.GetSubViews()) {
            titles += dynamic_cast<zo_CTitleBarPopupView*>(view) != nullptr ? 1 : 0;
            reports += dynamic_cast<zo_CStatView*>(view) != nullptr ? 1 : 0;
        }
        zan_SRect title;
        iFrame.GetTitleBar()->GetFrame(title);
        zan_SRect report;
        iFrame.GetStatView()->GetFrame(report);
        // The report may start one unit above the title bar's lower edge and still counts as below
        // it.
        return std::to_string(titles) + " " + std::to_string(reports) +
               (report.top >= title.bottom - 1 ? " below" : " over");
    };
    EXPECT_EQ(views(*test), "1 1 below");
    frames.SetCurrentFrame(test);
    ASSERT_TRUE(child->DoCommand(34305)); // Delete
    QCoreApplication::processEvents();
    ASSERT_EQ(FindFrame<zo_CStatTestFrame>(frames), nullptr);
    ASSERT_TRUE(child->DoCommand(57643)); // Undo
    QCoreApplication::processEvents();
    // The frame is looked up again: the earlier pointer belonged to the deleted one.
    test = FindFrame<zo_CStatTestFrame>(frames);
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(views(*test), "1 1 below");
}

// Changes the texts of the table one after another and measures the panel after each. The widths
// must grow and shrink with the texts, and the parts must go on touching each other without a gap
// or an overlap.
TEST_F(StatWindow, ATypedTableWidenedByItsNameOrACountStaysWholeBetweenTheSlotsAndTheReport) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    auto* test = OpenStat<zo_CStatTestFrame>(*child, frames, 38996, zan_SPoint(20, 10));
    ASSERT_NE(test, nullptr);
    zan_SPoint size(700, 500);
    // Made large, so that the frame's own size does not limit the panel in the steps below.
    test->SetFrameSize(size);
    ASSERT_TRUE(ChooseKind(*test, *child, "Goodness of Fit"));
    QCoreApplication::processEvents();
    auto* kind = dynamic_cast<zo_CChiSquareGoodness*>(test->GetStatContent()->GetModel().GetKind());
    ASSERT_NE(kind, nullptr);
    kind->GetCategoryCount()->SetIntegerValue(3);
    // Turns on the probability column, so the panel is measured with both of its columns.
    kind->GetLikelihoodChoice()->SetIntegerValue(1);
    QCoreApplication::processEvents();
    zo_CStatView& view = *test->GetStatView();
    zo_CSpecPanelView* panel = view.GetSpecPanel();
    ASSERT_NE(panel, nullptr);
    const auto frameOf = [](const zan_CView* iView) {
        zan_SRect frame;
        iView->GetFrame(frame);
        return frame;
    };
    // The parts side by side, each as wide as its texts; the panel as large as the block, the report under
    // it.
    const auto fitted = [&](const char* iAfter) {
        const zan_SRect spec = frameOf(panel);
        EXPECT_EQ(zan_SPoint(spec.Width(), spec.Height()), panel->GetContentSize()) << iAfter;
        zan_SPoint rowHeader;
        panel->GetRowHeaderView()->GetExtent(rowHeader);
        EXPECT_EQ(frameOf(panel->GetRowHeaderView()).Width(), rowHeader.h) << iAfter;
        // The body begins exactly where the row header ends. If the header grew and the body
        // stayed, it would cover the names.
        EXPECT_EQ(frameOf(panel->GetBodyView()).left, rowHeader.h) << iAfter;
        // One unit is left between the panel and the report, so the report must move whenever the
        // panel's height changes.
        EXPECT_EQ(frameOf(view.GetScroller()).top, spec.bottom + 1) << iAfter;
    };
    fitted("three categories");
    const double first = frameOf(panel).Width();

    kind->GetAttribute()->SetTextValue(zan_CString("the colour of the car"));
    QCoreApplication::processEvents();
    const double named = frameOf(panel).Width();
    EXPECT_GT(named, first);
    fitted("a longer name");

    Type(*panel->GetBodyView(), zan_CTableCell(0, 0), "123456789");
    // Shows that the digits reached the cell, so the extra width comes from the count and not from
    // something else.
    EXPECT_EQ(kind->GetChiSquareTable()->GetAnalysis()->GetEnteredCount(zan_CTableCell(0, 0)), 123456789);
    EXPECT_GT(frameOf(panel).Width(), named);
    fitted("a longer count");

    kind->GetAttribute()->SetTextValue(zan_CString("c"));
    QCoreApplication::processEvents();
    // Compared with the width under the long name and not with the first one, because the long
    // count still keeps its column wide.
    EXPECT_LT(frameOf(panel).Width(), named);
    fitted("a shorter name");
}

TEST_F(StatWindow, ATestMadeEmptyTakesItsDataItemsFromTheSourceADropGivesIt) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    // The test is made before there is a collection, so it has no data source until the drop.
    ASSERT_TRUE(child->DoCommand(38996)); // Analyze > Test Hypothesis, with nothing to test yet
    auto* test = FindFrame<zo_CStatTestFrame>(frames);
    ASSERT_NE(test, nullptr);
    if (test->IsCollapsed())
        test->Expand(zan_SPoint(300, 250));
    static const char* const kSexes[] = {"f", "m", "f", "m", "f", "m"};
    zo_CCollection* collection = nullptr;
    zo_CTableFrame* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(MakeBody(*child, kSexes, collection, table));
    // MakeBody made other frames current, so the test must be current again for ChooseKind.
    frames.SetCurrentFrame(test);
    ASSERT_TRUE(ChooseKind(*test, *child, "Test Mean"));

    constexpr uint32_t kRenameCollection = 38920;
    constexpr uint32_t kNewCases = 38972;
    constexpr uint32_t kRerandomize = 38976;
    constexpr uint32_t kLockCollection = 38977;
    const uint32_t items[] = {kRenameCollection, kNewCases, kRerandomize, kLockCollection};
    // Grey first, as opening a menu does, then brought up to date along the test's chain.
    const auto testItems = [&] {
        frames.SetCurrentFrame(test);
        zan_CMenuBar& bar = *app.GetMenuBar();
        // An item that no handler on the chain touches would keep its state from the call before.
        // Greyed first, it reads '1' only if the test's chain enabled it this time.
        for (const uint32_t id : items)
            bar.EnableItem(id, false);
        child->UpdateMenus(bar);
        std::string states;
        for (const uint32_t id : items) {
            int position = -1;
            const zan_CMenu* menu = bar.FindMenuContainingItem(id, position);
            // One character for each item, in the order of the array, so a failure shows which of
            // them differs.
            states += menu != nullptr && menu->IsItemEnabled(position) ? '1' : '0';
        }
        return states;
    };
    EXPECT_EQ(testItems(), "0000");
    DropColumn(*table, 0, *test);
    // The drop gives the test both its attribute and its source; the four items act on that
    // source.
    ASSERT_NE(test->GetStatComponent()->GetDataSource(), nullptr);
    EXPECT_EQ(testItems(), "1111") << "rename, new cases, rerandomize, lock";
    ASSERT_TRUE(child->DoCommand(kUndo));
    // Undo takes the source away with the attribute, and the items must follow it back to grey.
    ASSERT_EQ(test->GetStatComponent()->GetDataSource(), nullptr);
    EXPECT_EQ(testItems(), "0000") << "rename, new cases, rerandomize, lock";
}

TEST_F(StatWindow, TheDistributionGraphsFunctionStripIsAsHighAsTheFunctionWhateverTheKind) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    auto* test = OpenStat<zo_CStatTestFrame>(*child, frames, 38996, zan_SPoint(340, 10));
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(ChooseKind(*test, *child, "Test Proportion"));
    frames.SetCurrentFrame(test);
    ASSERT_TRUE(child->DoCommand(42752)); // Show p_hat Distribution
    auto* graph = FindFrame<zo_CGraphFrame>(frames);
    ASSERT_NE(graph, nullptr);
    // Looked up on each call, so a view replaced by a change of kind is not used after it has
    // gone.
    const auto function = [&]() -> zo_CEquationView* {
        for (zan_CView* widget : graph->GetLayoutView()->GetLayoutViews())
            if (auto* view = dynamic_cast<zo_CEquationView*>(widget))
                return view;
        return nullptr;
    };
    // The strip's height and the height of the function drawn in it.
    const auto heights = [&] {
        zo_CEquationView* view = function();
        // -1 fails the comparisons below if the graph has no strip, instead of reading through a
        // null pointer.
        if (view == nullptr)
            return std::pair{-1.0, -1.0};
        zan_SPoint size;
        view->GetSize(size);
        return std::pair{size.v, view->GetExpressionSize().v};
    };
    // The graph view ends where the strip begins.
    const auto graphMeetsStrip = [&] {
        zan_SRect plot;
        graph->GetLayoutView()->GetGraphView()->GetFrame(plot);
        zan_SRect strip;
        if (zo_CEquationView* view = function())
            view->GetFrame(strip);
        return plot.bottom == strip.top;
    };
    // The measure for "several lines": the height of one line in the strip's own text style, with
    // a capital and a descender.
    const double oneLine = zan_MeasureTextOnScreen(zan_CString("Xg"), zo_CExpressionView::GetTextStyle()).v;
    // The two-branch function of a proportion is several lines high; a mean's t density one.
    const auto [proportion, proportionFormula] = heights();
    EXPECT_GT(proportionFormula, 2 * oneLine);
    EXPECT_GE(proportion, proportionFormula) << "the new graph's strip holds the whole function";
    EXPECT_TRUE(graphMeetsStrip());
    frames.SetCurrentFrame(test);
    ASSERT_TRUE(ChooseKind(*test, *child, "Test Mean"));
    const auto [mean, meanFormula] = heights();
    EXPECT_LT(meanFormula, 2 * oneLine);
    EXPECT_GE(mean, meanFormula);
    // Being high enough is not sufficient; a strip left at the old height would pass the check
    // before this one.
    EXPECT_LT(mean, proportion) << "the strip shrinks to the mean's function";
    EXPECT_TRUE(graphMeetsStrip());
    frames.SetCurrentFrame(test);
    ASSERT_TRUE(ChooseKind(*test, *child, "Test Proportion"));
    // The same kind must give the same height again, so the height depends on the function shown
    // and not on what was shown before.
    EXPECT_EQ(heights().first, proportion) << "and grows again with the proportion's";
}
