// A graph in the running program: Insert > Graph beside a case table, attributes dragged from the table's
// column header onto the graph's axes through real Qt events, each step undone and redone with the Edit
// menu's texts, printed to PDF, saved and opened again, deleted and brought back.
#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/views/plots/zo_CDotPlotMenuH.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CLineScatterView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/graphs/views/plots/zo_CSimpleDotPlotView.h"

#include "app/distributions/zo_RegisterDistributions.h"
#include "app/formula_editor/zo_CEquationView.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/plots/zo_CBoxPlotView.h"
#include "app/graphs/views/plots/zo_CDescPlotView.h"
#include "app/graphs/views/plots/zo_CPercentilePlotView.h"

#include "app/graphs/model/plots/zo_CDescPlot.h"

#include "framework/ui/zan_CMenuEvent.h"

#include <QInputMethodEvent>
#include <algorithm>
#include "app/graphs/views/zo_CGraphView.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/ui/trackers/zan_CDragImage.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/text/zan_CRotatedTextView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/trackers/zan_MDroppable.h"
#include "platform/zan_CMenu.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "platform/zan_CMenuBar.h"

#include "app/graphs/views/zo_CLegendWrapperView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"
#include "app/graphs/views/zo_CPointLegendView.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_win_CInputState.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

/// A drag loop that drops the offered items on one target at a window point.
class CDropLoop : public zan_MInterchangePlatform {
public:
    // Takes the place of the current interchange platform for as long as the object lives. The
    // caller passes in the platform read beforehand, so mPrevious holds the old one by the time
    // the body installs this object.
    explicit CDropLoop(zan_MInterchangePlatform* iPrevious) : mPrevious(iPrevious) { zan_SetInterchangePlatform(this); }
    // Puts the earlier platform back at the end of the scope. Nested loops would therefore have to
    // end in the reverse order of their creation, or an outer platform would be restored too
    // early.
    ~CDropLoop() override { zan_SetInterchangePlatform(mPrevious); }
    // A copy would run the destructor a second time and put the previous platform back while the
    // original was still in use, so copying is ruled out.
    CDropLoop(const CDropLoop&) = delete;
    CDropLoop& operator=(const CDropLoop&) = delete;
    // There is no clipboard while the loop is installed: reading yields null and writing discards
    // the items. Code run during the drag must cope with a null client.
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override { return nullptr; }
    void PutOnClipboard(std::vector<zan_SInterchangeItem>) override {}
    // Each press counts as the start of a drag, with no distance or delay to overcome, so a plain
    // Click() on a drag source is enough to start one.
    bool DetectDrag(const zan_CMouseEvent&) override { return true; }
    // Carries out the whole drag in one call and without mouse moves: the source's items are
    // copied to a fake client, the target is entered and the drop follows at the same point. The
    // result is the target's drop effect, or 0 when nothing was dropped.
    std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t) override {
        interchangetest::FakeClient client;
        // The bytes are copied by iterator range, so the length is kept even if the data holds
        // zero bytes.
        for (const zan_SInterchangeItem& item : ioSource.GetItems())
            client.Set(0, item.formatCode, std::string(item.medium.bytes.begin(), item.medium.bytes.end()));
        client.SetDropEffect(zan_kDropEffectCopy);
        // With no target, or a target that answers 0 on entry, the drag ends as refused and Drop
        // is not called. A test then sees an unchanged placement.
        if (mTarget == nullptr || mTarget->DragEnter(client, mDropAt) == 0)
            return 0;
        return mTarget->Drop(client, mDropAt);
    }
    // Borrowed, not owned; it must outlive this object because the destructor installs it again.
    zan_MInterchangePlatform* mPrevious;
    // Borrowed; to be set before the press that starts the drag. Left null, the drag is refused.
    zan_MDroppable* mTarget = nullptr;
    // In window coordinates, as LocalToWindow gives them, not in the target's own. It is handed to
    // both DragEnter and Drop.
    zan_SPoint mDropAt;
};

// Fixture shared by the tests. Each test starts its own app and sets mView before any mouse helper
// is used, and mTable before a header is clicked or dragged. The static helpers turn the state of
// a graph frame into short strings, so that one comparison covers the plot kind, the attribute
// placement or the axis bounds.
class GraphWindow : public testing::Test {
protected:
    // Runs before the test body, so the collection and graph classes are registered by the time a
    // test starts its app and inserts frames or opens a file.
    void SetUp() override {
        coltest::Register();
        zo_RegisterGraphPage();
    }
    // The input state is one object for the process and outlives the test's app. Clearing it here
    // keeps a button or Shift left over from a test that stopped early out of the next one.
    void TearDown() override { zan_win_CInputState::Get().PrivSet(0, 0, {}); }

    // Sends one event straight to the view and returns when it has been handled. iButton is the
    // button that changed and iHeld the buttons down afterwards: a press passes left and left, a
    // move none and left, a release left and none.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld, Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    void Click(QPoint iAt) {
        // The release is queued before the press is sent, because a press handler may run its own
        // tracking loop and not return until the button is up. The zero timer then fires inside
        // that loop. If the press returns at once, the processEvents below delivers the release
        // instead.
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Centre of the column's header cell as a window point. Columns count from 0 in the order in
    // which the attributes were added: with "height" then "weight", 1 is "weight". mTable must be
    // set. The point is computed anew at each call, so it follows a table that has been moved.
    QPoint HeaderPoint(std::int32_t iColumn) {
        zo_CCaseTableColHeaderView& header = *mTable->GetColumnHeaderView();
        const zan_SRect cell = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, 0));
        zan_SPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        // Converts in place, from the header's coordinates to the window's, which Mouse() expects.
        header.LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    /// The column's header clicked (selecting it), then pressed again to drag it onto the graph's axis.
    void DragColumnToAxis(std::int32_t iColumn, zo_CGraphFrame& ioGraph, std::int32_t iAxis) {
        // Axis 0 is the horizontal one and 1 the vertical one, as the tests use them.
        zo_CAxisWrapperView* wrapper = ioGraph.GetLayoutView()->GetGraphView()->GetAxisWrapper(iAxis);
        // A failed assertion leaves this helper only. The test goes on, and the failure shows
        // again in its next check of the placement or the kind.
        ASSERT_NE(wrapper, nullptr);
        DragColumnOnto(iColumn, *wrapper);
    }
    /// The column's header clicked, then pressed again to drag it onto the area of the graph.
    void DragColumnOnto(std::int32_t iColumn, zo_CGraphDroppableView& ioArea) {
        // This first click happens before the drop loop is installed, so it selects the column and
        // cannot drop anything on the graph.
        Click(HeaderPoint(iColumn));
        zan_SRect bounds;
        ioArea.GetLocalBounds(bounds);
        // The centre is taken in the area's own coordinates and then converted, since the drop
        // point is given in the window's.
        zan_SPoint at((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        ioArea.LocalToWindow(at);
        // From here to the end of the function a drag ends up on ioArea. The current platform is
        // read for the constructor before the loop replaces it, and it comes back when the
        // function returns.
        CDropLoop loop(zan_GetInterchangePlatform());
        loop.mTarget = &ioArea;
        loop.mDropAt = at;
        // The second press on the selected column is the one that starts the drag. The drop
        // happens while that press is handled, and the release queued by Click() follows it.
        Click(HeaderPoint(iColumn));
    }
    /// A press at the first point, moves through the others and the release at the last, as a drag.
    void Drag(const std::vector<QPoint>& iPoints) {
        // Events are spaced 30 ms apart so that they arrive one by one and in order. With three
        // points the moves come at 30 and 60 ms and the release at 90 ms. Index 0 is left out
        // because it is the press. The list must not be empty.
        for (std::size_t i = 1; i < iPoints.size(); ++i) {
            // Copied into a local so that the queued lambda holds its own point and does not reach
            // back into the caller's list.
            const QPoint at = iPoints[i];
            QTimer::singleShot(static_cast<int>(30 * i), mView,
                               [=, this] { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); });
        }
        // The release happens at the last point, one step after the move to it, so the final
        // position has already been tracked when the button goes up.
        const QPoint end = iPoints.back();
        QTimer::singleShot(static_cast<int>(30 * iPoints.size()), mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, {}); });
        // The press goes last, with the moves already queued. It is expected to keep its own loop
        // running until the release, because the processEvents after it does not wait for timers
        // that are not yet due.
        Mouse(QEvent::MouseButtonPress, iPoints.front(), Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The local point is passed by value because LocalToWindow overwrites it; the caller's point
    // stays as it was. Fractions of a pixel are cut off.
    static QPoint WindowPoint(const zan_CView& iView, zan_SPoint iLocal) {
        iView.LocalToWindow(iLocal);
        return QPoint(static_cast<int>(iLocal.h), static_cast<int>(iLocal.v));
    }
    // Brings the menus up to date, then returns the item's text, or an empty string when no menu
    // holds the item. oEnabled is written in both cases and is false for a missing item. Checked()
    // relies on this update, which is why some calls throw the text away.
    std::string MenuText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, std::uint32_t iId,
                         bool* oEnabled = nullptr) {
        zan_CMenuBar& bar = *ioApp.GetMenuBar();
        // Without this update the text, the grey state and the check mark would be those of the
        // last update, not of the command just run.
        ioChild.UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        if (oEnabled != nullptr)
            *oEnabled = menu != nullptr && menu->IsItemEnabled(position);
        // Only the shortcut part is left off. The ampersand that marks the access key stays, as in
        // "&Delete Graph".
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        return text.ToStdString();
    }
    // Returns the first frame of that class, or a subclass, in the container's order, or null. The
    // pointer is borrowed from the container and has to be looked up again after a frame was
    // deleted and brought back.
    template <class Frame> static Frame* FindFrame(cdc_COverlapFrameContainer& ioFrames) {
        for (const auto& frame : ioFrames.GetFrames())
            if (auto* found = dynamic_cast<Frame*>(frame.get()))
                return found;
        return nullptr;
    }
    // Spells the plot's kind as the four characters packed into it, highest byte first: 0x706C6474
    // gives "pldt" through the shifts 24, 16, 8 and 0. A graph without a plot object gives "none",
    // which differs from "plnl", the kind of a new graph.
    static std::string Kind(const zo_CGraphFrame& iFrame) {
        const zo_CPlot* plot = iFrame.GetContent()->GetLayout().GetGraph()->GetPlot();
        if (plot == nullptr)
            return "none";
        std::string code;
        for (int shift = 24; shift >= 0; shift -= 8)
            code += static_cast<char>((plot->GetKind() >> shift) & 0xFF);
        return code;
    }
    // Text shown by the plot-kind pop-up in the frame's title bar. The tests compare it next to
    // Kind(), since the title bar could lag behind the model after an undo.
    static std::string Popup(const zo_CGraphFrame& iFrame) {
        zan_CString text;
        iFrame.GetTitleBar()->GetPopupView()->GetText(text);
        return text.ToStdString();
    }
    // Joins the pop-up's items with "|" in menu order, with no bar at either end. The order
    // matters: an item's place in this string gives its offset from
    // zo_CGraphLayoutView::kFirstPopupItem.
    static std::string PopupItems(const zo_CGraphFrame& iFrame) {
        const zan_CPopupMenu& menu = iFrame.GetTitleBar()->GetPopupView()->GetMenu();
        std::string items;
        for (int i = 0; i < menu.GetItemCount(); ++i) {
            zan_CString text;
            menu.GetItemTextNoShortcut(i, text);
            items += (i ? "|" : "") + text.ToStdString();
        }
        return items;
    }
    // Names the attributes in slots 0, 1 and 2, which are the horizontal axis, the vertical axis
    // and the legend. An empty slot shows as "-", so "height - group" means no vertical attribute.
    static std::string Placement(const zo_CGraphFrame& iFrame) {
        std::string names;
        for (std::int32_t slot = 0; slot < 3; ++slot) {
            zo_CAttributeReference reference;
            iFrame.GetContent()->GetLayout().GetGraph()->GetAttributeRef(slot, reference);
            zan_CString name;
            reference.GetName(name);
            names += (slot ? " " : "") + (name.IsEmpty() ? std::string("-") : name.ToStdString());
        }
        return names;
    }
    // Writes an axis's lower and upper bound as one string, for example "140.000000..190.000000".
    // std::to_string keeps six decimals, so differences below that are not seen. An axis that is
    // missing or not a numeric linear one gives "none".
    static std::string Bounds(const zo_CGraphFrame& iFrame, std::int32_t iPosition) {
        auto* axis = dynamic_cast<zo_CCellLinearAxis*>(iFrame.GetContent()->GetLayout().GetGraph()->GetAxis(iPosition));
        return axis != nullptr ? std::to_string(axis->GetLowerBound()) + ".." + std::to_string(axis->GetUpperBound())
                               : "none";
    }

    // Reads the check mark as the last menu update left it and does not update anything itself, so
    // MenuText() has to be called after a command and before this. A missing item counts as
    // unchecked.
    static bool Checked(zo_mfc_CLoomfieldApp& ioApp, std::uint32_t iId) {
        int position = -1;
        const zan_CMenu* menu = ioApp.GetMenuBar()->FindMenuContainingItem(iId, position);
        return menu != nullptr && menu->IsItemChecked(position);
    }

    // The widget that receives the mouse events. It belongs to the running app and must be set
    // again when a test starts a second one.
    QWidget* mView = nullptr;
    // Source of the header cells for clicks and drags. Borrowed from the table frame, and null
    // until a test has inserted a case table.
    zo_CCaseTableView* mTable = nullptr;
};

} // namespace

// Runs two apps one after the other. The first builds, prints and saves the document; the second
// opens the file and must find the same plot, attributes, bounds and source. The strings declared
// ahead of both blocks carry the expected bounds across.
TEST_F(GraphWindow, AttributesDraggedOntoAGraphUndoPrintSaveReopenAndDelete) {
    // The process id keeps test programs that run at the same time from writing into each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_graph_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "graph.vlt").string();
    std::string savedBoundsX;
    std::string savedBoundsY;
    {
        zo_mfc_CLoomfieldApp app;
        // Answers the file name prompt with the test's own path, so the save further down does not
        // wait for a dialog. The lambda refers to path, which outlives the app.
        app.mPromptFileName = [&](bool, const std::string&) { return path; };
        ASSERT_TRUE(app.InitInstance({}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        CLoomfieldView* view = child->GetView();
        mView = view;
        cdc_COverlapFrameContainer& frames = view->GetFrames();

        ASSERT_TRUE(child->DoCommand(38952)); // Insert > Collection
        auto* people = FindFrame<zo_CCollectionFrame>(frames);
        ASSERT_NE(people, nullptr);
        zo_CCollection& collection = *people->GetCollection();
        // The order of these two calls sets the column numbers used by the drags below: "height"
        // becomes column 0 and "weight" column 1.
        coltest::AddNumbers(collection, "height", {150, 160, 170, 180});
        coltest::AddNumbers(collection, "weight", {50, 62, 65, 80});
        // The collection is made the current frame first, so that the case table is inserted with
        // it as the current choice.
        frames.SetCurrentFrame(people);
        ASSERT_TRUE(child->DoCommand(38953)); // Insert > Case Table
        auto* table = FindFrame<zo_CTableFrame>(frames);
        ASSERT_NE(table, nullptr);
        // A collapsed table has no header cells to click. Expanded to 300 wide and placed at 10,
        // it ends at 310, which leaves a gap before the graph at 340, so a press on the header
        // does not land on the graph.
        if (table->IsCollapsed())
            table->Expand(zan_SPoint(300, 245));
        table->SetLocation(zan_SPoint(10, 100));
        mTable = dynamic_cast<zo_CCaseTableView*>(table->GetTableView());
        ASSERT_NE(mTable, nullptr);

        // Insert > Graph is no longer grey; the new graph invites a drop on its horizontal axis.
        bool enabled = false;
        (void)MenuText(app, *child, 38954, &enabled);
        EXPECT_TRUE(enabled);
        ASSERT_TRUE(child->DoCommand(38954));
        auto* graph = FindFrame<zo_CGraphFrame>(frames);
        ASSERT_NE(graph, nullptr);
        if (graph->IsCollapsed())
            graph->Expand(zan_SPoint(300, 245));
        graph->SetLocation(zan_SPoint(340, 100));
        // Lets pending layout work finish and paints once before axis positions are read, since
        // the drags compute their window points from the current geometry.
        QCoreApplication::processEvents();
        view->repaint();
        QCoreApplication::processEvents();
        zo_CGraphView* graphView = graph->GetLayoutView()->GetGraphView();
        ASSERT_NE(graphView, nullptr);
        EXPECT_EQ(graphView->GetAxisWrapper(0)->GetLabelView()->GetFullText().ToStdString(),
                  "Drop an attribute here.");
        // "plnl" is the kind of a graph that has no attributes yet; the undo further down has to
        // return to it.
        EXPECT_EQ(Kind(*graph), "plnl");

        // "height" onto the horizontal axis: a stacked dot plot.
        DragColumnToAxis(0, *graph, 0);
        EXPECT_EQ(Placement(*graph), "height - -");
        EXPECT_EQ(Kind(*graph), "pldt");
        EXPECT_EQ(Popup(*graph), "Dot Plot");
        EXPECT_EQ(MenuText(app, *child, 57643), "Undo Attribute Assignment");

        // "weight" onto the vertical axis: a scatter plot, whose pop-up offers the two scatter kinds only.
        DragColumnToAxis(1, *graph, 1);
        EXPECT_EQ(Placement(*graph), "height weight -");
        EXPECT_EQ(Kind(*graph), "plsc");
        EXPECT_EQ(Popup(*graph), "Scatter Plot");
        EXPECT_EQ(PopupItems(*graph), "Scatter Plot|Line Scatter Plot");

        // Undo and redo of each step, with the Edit menu's texts.
        ASSERT_TRUE(child->DoCommand(57643));
        // One of the two assignments is undone and one is left, so both the undo and the redo text
        // name an assignment at this point.
        EXPECT_EQ(Kind(*graph), "pldt");
        EXPECT_EQ(Popup(*graph), "Dot Plot");
        EXPECT_EQ(MenuText(app, *child, 57643), "Undo Attribute Assignment");
        EXPECT_EQ(MenuText(app, *child, 57644), "Redo Attribute Assignment");
        // The second undo takes back the first drop as well, which empties all slots.
        ASSERT_TRUE(child->DoCommand(57643));
        EXPECT_EQ(Kind(*graph), "plnl");
        EXPECT_EQ(Placement(*graph), "- - -");
        // Two redos repeat the drops in their first order, horizontal and then vertical, and
        // arrive at the scatter plot again.
        ASSERT_TRUE(child->DoCommand(57644));
        ASSERT_TRUE(child->DoCommand(57644));
        EXPECT_EQ(Kind(*graph), "plsc");
        EXPECT_EQ(Popup(*graph), "Scatter Plot");

        // The active graph's menu stands in the bar.
        frames.SetCurrentFrame(graph);
        QCoreApplication::processEvents();
        // The item is looked up after the graph became the current frame and the events were
        // processed, because it belongs to the menu that comes with the active graph.
        EXPECT_EQ(MenuText(app, *child, 41225, &enabled), "Rescale Graph Axes");
        EXPECT_TRUE(enabled);
        savedBoundsX = Bounds(*graph, 0);
        savedBoundsY = Bounds(*graph, 1);
        // Guards the comparison after reopening: if both sides were "none", the bounds would match
        // without proving anything.
        EXPECT_NE(savedBoundsX, "none");

        // Printed to PDF: one page holds the page's frames.
        const std::filesystem::path pdfPath = folder / "graph.pdf";
        {
            // The printer lives in its own block so that it is closed, and the PDF is complete on
            // disk, before the file is read below. An 8 by 11 inch page without margins at 600
            // dots per inch makes 4800 by 6600 dots.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdfPath.string()));
            printer.setResolution(600);
            printer.setPageLayout(QPageLayout(QPageSize(QSizeF(8.0, 11.0), QPageSize::Inch),
                                              QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            child->PrintTo(printer);
        }
        std::ifstream in(pdfPath, std::ios::binary);
        const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Counts the page objects of the PDF. "[^s]" keeps out the "/Type /Pages" node, which
        // would otherwise add one. Latin-1 turns each byte into one character, so the binary
        // streams in the file do not disturb the conversion.
        EXPECT_EQ(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()))
                      .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
                  1);

        // The document has no file yet, so the save takes its path from the prompt set at the top
        // of this block.
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        zo_mfc_CLoomfieldApp app;
        ASSERT_TRUE(app.InitInstance({path}, false));
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        // The first app and its widgets are gone, so the mouse helpers need the new view. mTable
        // is left alone because this block drags no columns.
        mView = child->GetView();
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
        auto* graph = FindFrame<zo_CGraphFrame>(frames);
        auto* people = FindFrame<zo_CCollectionFrame>(frames);
        ASSERT_NE(graph, nullptr);
        ASSERT_NE(people, nullptr);
        EXPECT_EQ(Kind(*graph), "plsc");
        EXPECT_EQ(Placement(*graph), "height weight -");
        EXPECT_EQ(Bounds(*graph, 0), savedBoundsX);
        EXPECT_EQ(Bounds(*graph, 1), savedBoundsY);
        // Compares the objects themselves, not names: the reopened graph has to be tied to the
        // filter of the reopened collection, or later changes in the collection would not reach
        // the plot.
        EXPECT_EQ(graph->GetContent()->GetSourceNode(), people->GetFilter());
        EXPECT_EQ(graph->GetContent()->GetLayout().GetGraph()->GetPlot()->GetCaseCount(), 4);
        EXPECT_EQ(Popup(*graph), "Scatter Plot");

        // "&Delete Graph" and undo.
        frames.SetCurrentFrame(graph);
        EXPECT_EQ(MenuText(app, *child, 34305), "&Delete Graph");
        ASSERT_TRUE(child->DoCommand(34305));
        // The old graph pointer must not be used from here on. It is looked up again once the undo
        // has brought the frame back.
        EXPECT_EQ(FindFrame<zo_CGraphFrame>(frames), nullptr);
        ASSERT_TRUE(child->DoCommand(57643));
        graph = FindFrame<zo_CGraphFrame>(frames);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(Kind(*graph), "plsc");
        EXPECT_EQ(Placement(*graph), "height weight -");
    }
    // Comes after both blocks, when neither app exists any longer and the saved file is no longer
    // in use.
    std::filesystem::remove_all(folder);
}

// Follows one setting, stacked or not, through the menu command, the plot model, the plot view,
// the check mark and the undo list, and expects them to agree after each step.
TEST_F(GraphWindow, StackDotsFromTheGraphMenuTogglesTheDotPlotAndUndoes) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    ASSERT_TRUE(child->DoCommand(38952));
    auto* people = FindFrame<zo_CCollectionFrame>(frames);
    ASSERT_NE(people, nullptr);
    // Three equal values make a pile, so stacking makes a difference to the drawn dots.
    coltest::AddNumbers(*people->GetCollection(), "height", {150, 150, 150, 160, 170});
    frames.SetCurrentFrame(people);
    ASSERT_TRUE(child->DoCommand(38953));
    auto* table = FindFrame<zo_CTableFrame>(frames);
    ASSERT_NE(table, nullptr);
    if (table->IsCollapsed())
        table->Expand(zan_SPoint(300, 245));
    table->SetLocation(zan_SPoint(10, 100));
    mTable = dynamic_cast<zo_CCaseTableView*>(table->GetTableView());
    ASSERT_NE(mTable, nullptr);
    ASSERT_TRUE(child->DoCommand(38954));
    auto* graph = FindFrame<zo_CGraphFrame>(frames);
    ASSERT_NE(graph, nullptr);
    if (graph->IsCollapsed())
        graph->Expand(zan_SPoint(300, 245));
    graph->SetLocation(zan_SPoint(340, 100));
    QCoreApplication::processEvents();
    DragColumnToAxis(0, *graph, 0);
    ASSERT_EQ(Kind(*graph), "pldt");
    frames.SetCurrentFrame(graph);
    QCoreApplication::processEvents();

    // Fetches the view at each call instead of keeping a pointer, because the graph may set up its
    // plot views again. Gives null when there is no view or the first one is not a dot plot.
    auto dotView = [&]() -> zo_CSimpleDotPlotView* {
        const std::vector<zo_CPlotView*> views = graph->GetLayoutView()->GetGraphView()->GetPlotViews();
        return views.empty() ? nullptr : dynamic_cast<zo_CSimpleDotPlotView*>(views.front());
    };
    // Reads the setting from the model, while dotView()->IsStacked() reads it from the view. The
    // test looks at both so that a change which reaches only one of them is noticed.
    auto stacked = [&] {
        auto* plot = dynamic_cast<zo_CSimpleDotPlot*>(graph->GetContent()->GetLayout().GetGraph()->GetPlot());
        return plot != nullptr && plot->IsStacked();
    };
    ASSERT_NE(dotView(), nullptr);

    // The view set up again keeps one handler, and the frame's own items are still updated beside it.
    graph->GetLayoutView()->Initialize();
    // Counts handlers of the one class only, since other handlers may be attached to the view as
    // well. A second one after the repeated Initialize() would make the count 2, and a choice of
    // the item could then be handled twice.
    std::int32_t handlers = 0;
    for (zan_MEventHandler* handler : dotView()->GetAttachedHandlers())
        handlers += dynamic_cast<zo_CDotPlotMenuH*>(handler) != nullptr ? 1 : 0;
    EXPECT_EQ(handlers, 1);
    bool enabled = false;
    EXPECT_EQ(MenuText(app, *child, 41225, &enabled), "Rescale Graph Axes");
    EXPECT_TRUE(enabled);

    // A new dot plot is stacked; each choice of the item flips it, and the Edit menu undoes the last one.
    EXPECT_EQ(MenuText(app, *child, 41234, &enabled), "Stack Dots");
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(Checked(app, 41234));
    ASSERT_TRUE(child->DoCommand(41234));
    // The model and the view are checked separately: the command writes the model, and the view
    // has to have followed it.
    EXPECT_FALSE(stacked());
    EXPECT_FALSE(dotView()->IsStacked());
    (void)MenuText(app, *child, 41234);
    EXPECT_FALSE(Checked(app, 41234));
    ASSERT_TRUE(child->DoCommand(41234));
    EXPECT_TRUE(stacked());
    (void)MenuText(app, *child, 41234);
    EXPECT_TRUE(Checked(app, 41234));
    EXPECT_EQ(MenuText(app, *child, 57643), "Undo Stack Dots");

    // The two choices went from stacked to unstacked and back. The first undo therefore gives
    // unstacked, the second stacked, and the redo after them unstacked again.
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_FALSE(stacked());
    EXPECT_EQ(MenuText(app, *child, 57644), "Redo Stack Dots");
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_TRUE(stacked());
    ASSERT_TRUE(child->DoCommand(57644));
    EXPECT_FALSE(stacked());
    (void)MenuText(app, *child, 41234);
    EXPECT_FALSE(Checked(app, 41234));
}

// Works on four cases, with heights 150 to 180 and weights 50 to 80, and goes from dot plot to
// scatter plot to line scatter plot. Each drag is undone before the next part, so later steps can
// again count on the values first entered.
TEST_F(GraphWindow, DotAndPointDragsScatterLinesSquaresMovableLineResidualsAndLineScatter) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    ASSERT_TRUE(child->DoCommand(38952));
    auto* people = FindFrame<zo_CCollectionFrame>(frames);
    ASSERT_NE(people, nullptr);
    zo_CCollection& collection = *people->GetCollection();
    coltest::AddNumbers(collection, "height", {150, 160, 170, 180});
    coltest::AddNumbers(collection, "weight", {50, 62, 65, 80});
    frames.SetCurrentFrame(people);
    ASSERT_TRUE(child->DoCommand(38953));
    auto* table = FindFrame<zo_CTableFrame>(frames);
    ASSERT_NE(table, nullptr);
    if (table->IsCollapsed())
        table->Expand(zan_SPoint(300, 245));
    table->SetLocation(zan_SPoint(10, 100));
    mTable = dynamic_cast<zo_CCaseTableView*>(table->GetTableView());
    ASSERT_NE(mTable, nullptr);
    ASSERT_TRUE(child->DoCommand(38954));
    auto* graph = FindFrame<zo_CGraphFrame>(frames);
    ASSERT_NE(graph, nullptr);
    if (graph->IsCollapsed())
        graph->Expand(zan_SPoint(300, 245));
    graph->SetLocation(zan_SPoint(340, 100));
    QCoreApplication::processEvents();
    DragColumnToAxis(0, *graph, 0);
    ASSERT_EQ(Kind(*graph), "pldt");

    // A dot dragged along the axis changes its value in the case table; one Undo Drag.
    zo_CAttributeReference heightRef;
    // The two references are used to read the values straight from the collection, which shows
    // whether a drag in the plot really changed the data and not just the picture.
    zo_CAttributeReference weightRef;
    ASSERT_TRUE(collection.FindAttribute(zan_CString("height"), heightRef, false));
    ASSERT_TRUE(collection.FindAttribute(zan_CString("weight"), weightRef, false));
    {
        frames.SetCurrentFrame(graph);
        QCoreApplication::processEvents();
        auto* dots = dynamic_cast<zo_CSimpleDotPlotView*>(
            graph->GetLayoutView()->GetGraphView()->GetPlotViews().front());
        ASSERT_NE(dots, nullptr);
        // The dots are placed as the view places them, in case order: the third is 170's.
        const double r = std::trunc(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() * 0.5);
        // Built from the view's own axes, orientation and stack state, so that it repeats the
        // view's layout. A pile grows with each dot, so the values must be placed in the order of
        // the cases.
        zo_CSimpleDotPlotView::DotPlotBaseFunc place(r, *dots->GetValueAxisView(), *dots->GetCellAxisView(),
                                                     dots->IsValueAxisVertical(), dots->IsStacked());
        // A negative point means "not found". It stays that way if no value can be placed, and the
        // assertion after the loop then stops the test before a press at a wrong spot.
        zan_SPoint hit(-1.0, -1.0);
        for (const double value : {150.0, 160.0, 170.0}) {
            double p = 0.0;
            double c = 0.0;
            bool overflow = false;
            // p runs along the value axis and c across it, so the two trade places when the value
            // axis is vertical. hit is overwritten on each pass and ends as the dot of 170.
            if (place.Place(value, 0, p, c, overflow))
                hit = dots->IsValueAxisVertical() ? zan_SPoint(c, p) : zan_SPoint(p, c);
        }
        ASSERT_GE(hit.h, 0.0) << "the dot of 170";
        dots->LocalToWindow(hit);
        const QPoint from(static_cast<int>(hit.h), static_cast<int>(hit.v));
        const QPoint to = from + QPoint(25, 0);
        // Both timers have a delay of zero and fire in the order they were started, so the move
        // reaches the press's tracking loop before the release ends it.
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The drag went 25 pixels to the right, so the value must grow. The exact amount depends
        // on the scale and is not checked. Case 1, the neighbour, has to stay at 160.
        EXPECT_GT(collection.GetCaseDouble(2, heightRef), 170.0);
        EXPECT_EQ(collection.GetCaseDouble(1, heightRef), 160.0);
        EXPECT_EQ(MenuText(app, *child, 57643), "Undo Drag");
        ASSERT_TRUE(child->DoCommand(57643));
        // Exact equality is right here: undo has to put back the stored value, not one worked out
        // again from a pixel.
        EXPECT_EQ(collection.GetCaseDouble(2, heightRef), 170.0);
    }

    DragColumnToAxis(1, *graph, 1);
    ASSERT_EQ(Kind(*graph), "plsc");
    frames.SetCurrentFrame(graph);
    QCoreApplication::processEvents();

    // Looked up at each call because a change of plot kind brings other views. windowPoint uses
    // the result without a null check, also after the switch to "plls", so it relies on the line
    // scatter view being a zo_CScatterView too.
    auto scatterView = [&]() -> zo_CScatterView* {
        const std::vector<zo_CPlotView*> views = graph->GetLayoutView()->GetGraphView()->GetPlotViews();
        return views.empty() ? nullptr : dynamic_cast<zo_CScatterView*>(views.front());
    };
    auto plot = [&] {
        return dynamic_cast<zo_CScatterPlot*>(graph->GetContent()->GetLayout().GetGraph()->GetPlot());
    };
    // Gives "-" for a text view that is missing or hidden, so a result other than "-" shows that
    // the text can be seen.
    auto text = [](const zan_COneLineTextView* iView) {
        return iView != nullptr && iView->IsShown() ? iView->GetTextShape().GetText().ToStdString()
                                                    : std::string("-");
    };
    // The window point of a value pair of the scatter view.
    auto windowPoint = [&](double iX, double iY) {
        zo_CScatterView* scatter = scatterView();
        // The axis views give positions in the scatter view's coordinates, which are then moved to
        // the window's. Rounding to the nearest pixel keeps the press closer to a thin line than
        // cutting off would.
        zan_SPoint at(scatter->GetXAxisView()->CellToPixel(iX), scatter->GetYAxisView()->CellToPixel(iY));
        scatter->LocalToWindow(at);
        return QPoint(static_cast<int>(std::lround(at.h)), static_cast<int>(std::lround(at.v)));
    };
    // A press, two moves and a release through the window's real mouse events.
    auto drag = [&](QPoint iFrom, QPoint iTo) {
        // The stop halfway gives the tracker two separate moves, so a drag that adds up its steps
        // wrongly would end at another place.
        const QPoint mid((iFrom.x() + iTo.x()) / 2, (iFrom.y() + iTo.y()) / 2);
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseMove, iTo, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, iTo, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iFrom, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    ASSERT_NE(scatterView(), nullptr);
    ASSERT_NE(scatterView()->GetLeastSquaresTextView(), nullptr) << "the layout view took the line texts";

    // Graph > Least-Squares Line, then Show Squares: the line's text gains the sum of squares.
    bool enabled = false;
    EXPECT_EQ(MenuText(app, *child, 41216, &enabled), "Least-Squares Line");
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(child->DoCommand(41216));
    EXPECT_TRUE(plot()->ShowsLeastSquaresLine());
    const std::string line = text(scatterView()->GetLeastSquaresTextView());
    // rfind with position 0 can match only at the very start, so this checks that the text begins
    // with the vertical attribute's name.
    EXPECT_EQ(line.rfind("weight = ", 0), 0u) << line;
    EXPECT_NE(line.find("height"), std::string::npos) << line;
    EXPECT_NE(line.find("; r^2 = "), std::string::npos) << line;
    ASSERT_TRUE(child->DoCommand(41217));
    EXPECT_TRUE(plot()->ShowsSquares());
    // The sum of squares stands on a second line of the same text, after a line break and five
    // spaces.
    EXPECT_NE(text(scatterView()->GetLeastSquaresTextView()).find("\r\n     Sum of squares = "),
              std::string::npos);

    // Movable Line: dragged by its middle it slides; Edit > Undo Drag Line puts it back.
    ASSERT_TRUE(child->DoCommand(41220));
    ASSERT_TRUE(plot()->IsMovableLineShown());
    // The line's values are read before the drag, both to find a point on it and to compare with
    // after the undo.
    double slope = 0.0;
    double intercept = 0.0;
    plot()->GetMovableLineParameters(slope, intercept);
    auto* x = dynamic_cast<zo_CCellLinearAxis*>(graph->GetContent()->GetLayout().GetGraph()->GetAxis(0));
    ASSERT_NE(x, nullptr);
    // The press point is the middle of the horizontal axis, with its height taken from the line's
    // equation, y = slope * centre + intercept. Grabbed there the line slides; the slope check
    // below would fail if the press turned it instead.
    const double centre = (x->GetLowerBound() + x->GetUpperBound()) / 2.0;
    const QPoint onLine = windowPoint(centre, slope * centre + intercept);
    drag(onLine, onLine + QPoint(0, 20));
    double draggedSlope = 0.0;
    double draggedIntercept = 0.0;
    plot()->GetMovableLineParameters(draggedSlope, draggedIntercept);
    // The tolerance is relative to the slope, since sliding may recompute it with a small rounding
    // error. Window positions grow downwards, so 20 pixels down must lower the intercept.
    EXPECT_NEAR(draggedSlope, slope, std::fabs(slope) * 1e-9) << "the middle third keeps the slope";
    EXPECT_LT(draggedIntercept, intercept) << "20 pixels down";
    EXPECT_NE(text(scatterView()->GetMovableLineTextView()), "-");
    EXPECT_EQ(MenuText(app, *child, 57643), "Undo Drag Line");
    ASSERT_TRUE(child->DoCommand(57643));
    plot()->GetMovableLineParameters(draggedSlope, draggedIntercept);
    EXPECT_DOUBLE_EQ(draggedIntercept, intercept);
    EXPECT_DOUBLE_EQ(draggedSlope, slope);

    // A dragged point changes the case table's values; one Undo Drag puts them back.
    const QPoint point = windowPoint(160.0, 62.0);
    // 12 pixels to the right raises the height and 15 pixels up raises the weight, so both
    // attributes of case 1 change in a single drag.
    drag(point, point + QPoint(12, -15));
    EXPECT_GT(collection.GetCaseDouble(1, heightRef), 160.0);
    EXPECT_GT(collection.GetCaseDouble(1, weightRef), 62.0);
    EXPECT_EQ(collection.GetCaseDouble(0, heightRef), 150.0) << "only the pressed case was selected";
    EXPECT_EQ(MenuText(app, *child, 57643), "Undo Drag");
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(collection.GetCaseDouble(1, heightRef), 160.0);
    EXPECT_EQ(collection.GetCaseDouble(1, weightRef), 62.0);
    // The single undo has put back both height and weight. Had each attribute made its own step,
    // the menu would still offer "Undo Drag".
    EXPECT_NE(MenuText(app, *child, 57643), "Undo Drag") << "one step";

    // Make Residual Plot of the least-squares line (the only line once the movable one is hidden).
    ASSERT_TRUE(child->DoCommand(41220));
    // The command that showed the movable line hides it when given again. Only the least-squares
    // line is then left for the residual plot to work from.
    ASSERT_FALSE(plot()->IsMovableLineShown());
    ASSERT_TRUE(child->DoCommand(41231));
    ASSERT_TRUE(graph->GetContent()->GetLayout().HasResidualGraph());
    zo_CGraphView* residual = graph->GetLayoutView()->GetResidualGraphView();
    ASSERT_NE(residual, nullptr);
    ASSERT_FALSE(residual->GetPlotViews().empty());
    EXPECT_NE(dynamic_cast<zo_CScatterView*>(residual->GetPlotViews().front()), nullptr);

    // Line Scatter Plot from the plot-kind pop-up: the points are joined and drawn.
    ASSERT_TRUE(child->DoCommand(zo_CGraphLayoutView::kFirstPopupItem + 1));
    // The offset 1 in the command above picks the second entry of the pop-up, which for two
    // numeric attributes reads "Scatter Plot|Line Scatter Plot".
    ASSERT_EQ(Kind(*graph), "plls");
    auto* lines =
        dynamic_cast<zo_CLineScatterView*>(graph->GetLayoutView()->GetGraphView()->GetPlotViews().front());
    ASSERT_NE(lines, nullptr);
    view->repaint();
    // The picture is read with view coordinates as pixel positions, which holds when one view unit
    // is one device pixel.
    const QImage image = view->grab().toImage();
    const QPoint a = windowPoint(150.0, 50.0);
    const QPoint b = windowPoint(160.0, 62.0);
    // The middle of the segment lies away from the symbols at its two ends, so dark ink there
    // comes from the joining line. The 3 by 3 block around it allows for one pixel of rounding in
    // either direction.
    const QPoint m((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    int dark = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            dark += qGray(image.pixel(m + QPoint(dx, dy))) < 128 ? 1 : 0;
    EXPECT_GT(dark, 0) << "the segment between the first two cases";
}

// Uses two category attributes with different numbers of values, three for "group" and two for
// "team", so the category count alone tells which one the legend shows after a drop or an undo.
TEST_F(GraphWindow, ALegendAttributeDroppedOnTheLegendAreaSelectsByClickAndAnAxisDragUndoes) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    ASSERT_TRUE(child->DoCommand(38952));
    auto* people = FindFrame<zo_CCollectionFrame>(frames);
    ASSERT_NE(people, nullptr);
    zo_CCollection& collection = *people->GetCollection();
    coltest::AddNumbers(collection, "height", {150, 160, 170, 180, 190});
    // The attributes are added in the order "height", "group", "team", which makes them columns 0,
    // 1 and 2 for the drags below.
    zo_CAttributeReference group;
    collection.AddAttribute(group, zan_CString("group"), 0);
    zo_CAttributeReference team;
    collection.AddAttribute(team, zan_CString("team"), 0);
    // "a" belongs to cases 0 and 2, "b" to cases 1 and 4, "c" to case 3. The selection checks
    // further down follow from this table.
    const char* groups[] = {"a", "b", "a", "c", "b"};
    const char* teams[] = {"x", "y", "x", "y", "x"};
    for (std::int32_t i = 0; i < 5; ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(groups[i]));
        collection.SetCaseValue(i, group, value);
        value.SetText(zan_CString(teams[i]));
        collection.SetCaseValue(i, team, value);
    }
    frames.SetCurrentFrame(people);
    ASSERT_TRUE(child->DoCommand(38953));
    auto* table = FindFrame<zo_CTableFrame>(frames);
    ASSERT_NE(table, nullptr);
    if (table->IsCollapsed())
        table->Expand(zan_SPoint(300, 245));
    table->SetLocation(zan_SPoint(10, 100));
    mTable = dynamic_cast<zo_CCaseTableView*>(table->GetTableView());
    ASSERT_NE(mTable, nullptr);
    ASSERT_TRUE(child->DoCommand(38954));
    auto* graph = FindFrame<zo_CGraphFrame>(frames);
    ASSERT_NE(graph, nullptr);
    if (graph->IsCollapsed())
        graph->Expand(zan_SPoint(300, 245));
    graph->SetLocation(zan_SPoint(340, 100));
    QCoreApplication::processEvents();
    DragColumnToAxis(0, *graph, 0);
    ASSERT_EQ(Kind(*graph), "pldt");
    zo_CLegendWrapperView* area = graph->GetLayoutView()->GetLegendWrapper();
    ASSERT_NE(area, nullptr);
    // Without a legend attribute the area exists but is hidden; the drop below has to make it
    // appear.
    EXPECT_FALSE(area->IsShown());

    // "group" dropped on the plot area becomes the legend attribute and shows its point legend.
    DragColumnOnto(1, *graph->GetLayoutView()->GetGraphView()->GetPlotWrapper());
    EXPECT_EQ(Placement(*graph), "height - group");
    EXPECT_EQ(MenuText(app, *child, 57643), "Undo Attribute Assignment");
    // Fetched again after the drop, since the assignment may have set up the layout anew.
    area = graph->GetLayoutView()->GetLegendWrapper();
    auto* legend = dynamic_cast<zo_CPointLegendView*>(area->GetLegend());
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(area->IsShown());
    EXPECT_TRUE(legend->IsVisible());
    zan_SRect frame;
    area->GetFrame(frame);
    // A visible area could still have no height and so no cell to click; the clicks below need a
    // real one.
    EXPECT_GT(frame.bottom - frame.top, 0.0);
    view->repaint();
    QCoreApplication::processEvents();

    // A click on the cell of "b" selects its cases; Shift adds those of "a".
    zan_SRect bounds;
    legend->GetLocalBounds(bounds);
    // Lays out three categories in the legend's own bounds with its own line height, so the
    // computed cells match those on screen. The 3 must equal the number of values of "group".
    const zo_CNominalLegendView::CLegendFunc cells(bounds, 3, zo_CNominalLegendView::GetLineHeight());
    const auto cellPoint = [&](std::int32_t iCategory) {
        const zan_SPoint origin = cells.GetCellOrigin(iCategory);
        // Aims 3 pixels inside the cell's left edge and at half the row's height, well away from
        // the neighbouring rows.
        return WindowPoint(*legend, zan_SPoint(origin.h + 3.0, origin.v + cells.GetRowHeight() / 2.0));
    };
    // Writes the numbers of the selected cases one after another in rising order, so cases 1 and 4
    // give "14". This is clear only as long as there are fewer than ten cases.
    const auto selected = [&] {
        std::string cases;
        for (std::int32_t i = 0; i < collection.GetCaseCount(); ++i)
            if (collection.IsCaseSelected(i))
                cases += std::to_string(i);
        return cases;
    };
    // Categories count from 0 in the order a, b, c, so 1 is "b".
    Click(cellPoint(1));
    EXPECT_EQ(selected(), "14");
    // Shift is set in the framework's input state as well as in the two Qt events, so code that
    // asks either of them gets the same answer.
    zan_win_CInputState::Get().PrivSetModifiers(zan_win_CInputState::kShift);
    // Click() sends its events without modifiers, so the press and release are written out here.
    // As there, the release is queued before the press is sent.
    QTimer::singleShot(0, mView, [=, this] {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cellPoint(0)),
                            QPointF(mView->mapToGlobal(cellPoint(0))), Qt::LeftButton, {}, Qt::ShiftModifier);
        QApplication::sendEvent(mView, &release);
    });
    QMouseEvent shifted(QEvent::MouseButtonPress, QPointF(cellPoint(0)),
                        QPointF(mView->mapToGlobal(cellPoint(0))), Qt::LeftButton, Qt::LeftButton,
                        Qt::ShiftModifier);
    QApplication::sendEvent(mView, &shifted);
    QCoreApplication::processEvents();
    // Shift has to be released again, or the column drag that follows would be taken as an
    // extended selection.
    zan_win_CInputState::Get().PrivSetModifiers(0);
    // Cases 0 and 2 of "a" have joined 1 and 4 of "b"; case 3, the only "c", stays out.
    EXPECT_EQ(selected(), "0124");

    // "team" dropped on the legend area replaces the legend attribute; undone, "group" is back.
    DragColumnOnto(2, *area);
    EXPECT_EQ(Placement(*graph), "height - team");
    area = graph->GetLayoutView()->GetLegendWrapper();
    ASSERT_NE(area->GetLegend(), nullptr);
    EXPECT_TRUE(area->IsShown());
    // Cast to the common nominal legend class, because only the category count matters here: 2,
    // for x and y.
    auto* teamLegend = dynamic_cast<zo_CNominalLegendView*>(area->GetLegend());
    ASSERT_NE(teamLegend, nullptr);
    ASSERT_NE(teamLegend->GetNominalEngine(), nullptr);
    EXPECT_EQ(teamLegend->GetNominalEngine()->GetCategoryCount(), 2);
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(Placement(*graph), "height - group");
    // The undo may have built another legend, so the pointer from before the second drop is not
    // used again.
    legend = dynamic_cast<zo_CPointLegendView*>(graph->GetLayoutView()->GetLegendWrapper()->GetLegend());
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->GetNominalEngine()->GetCategoryCount(), 3);

    // The horizontal axis dragged at its high end: the scale changes while the mouse moves, and the Edit
    // menu undoes the drag as one step.
    zo_CAxisWrapperView* xStrip = graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0);
    // The strip holds the axis view; the cast makes sure that the horizontal axis is a numeric one
    // with a scale to drag.
    auto* scale = dynamic_cast<zo_CCellLinearAxisView*>(xStrip->GetAxisView());
    ASSERT_NE(scale, nullptr);
    const std::string before = Bounds(*graph, 0);
    const double low = scale->GetLowPixel();
    const double high = scale->GetHighPixel();
    // A point nine tenths of the way along the axis. With the ends at 0 and 200 pixels the press
    // would be at 180 and the moves at 160 and 140.
    const double from = low + 0.9 * (high - low);
    // The path leads towards the low end, 3 pixels inside the axis view, in two steps of 20
    // pixels.
    Drag({WindowPoint(*scale, zan_SPoint(from, 3.0)), WindowPoint(*scale, zan_SPoint(from - 20.0, 3.0)),
          WindowPoint(*scale, zan_SPoint(from - 40.0, 3.0))});
    const std::string dragged = Bounds(*graph, 0);
    EXPECT_NE(dragged, before);
    EXPECT_EQ(MenuText(app, *child, 57643), "Undo Drag Axis");
    ASSERT_TRUE(child->DoCommand(57643));
    // The bounds are compared as strings, so undo has to bring back both ends, and the redo below
    // must give the dragged bounds again.
    EXPECT_EQ(Bounds(*graph, 0), before);
    EXPECT_EQ(MenuText(app, *child, 57644), "Redo Drag Axis");
    ASSERT_TRUE(child->DoCommand(57644));
    EXPECT_EQ(Bounds(*graph, 0), dragged);
}

// Curves and summary plots in the running program: a shaded normal curve typed into the formula editor of
// a function plot, then a box plot (its outlier dragged), a percentile plot and a dot plot (its descriptive
// line dragged) of a dragged attribute.
namespace {

/// Types the text into the formula editor window that the command opens (as an input method commits it),
/// and presses OK.
void TypeIntoFormulaEditor(const std::string& iText) {
    // Has to be called before the command that opens the editor, since that command may not return
    // until the editor is closed. The timer then fires while the window is open. If no open editor
    // is found at that moment, nothing is typed. The text is captured by value because the
    // function has returned by then.
    QTimer::singleShot(0, [iText] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<zo_CFormulaEditWindow*>(widget);
            // Closed editor windows can still be among the top-level widgets, so they are passed
            // over.
            if (window == nullptr || window->IsClosed())
                continue;
            QInputMethodEvent typed;
            typed.setCommitString(QString::fromStdString(iText));
            QApplication::sendEvent(window, &typed);
            window->GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
        }
    });
}

/// The window pixel of the plot view's (x, y) on its two numeric axes.
QPoint PlotPixel(zo_CPlotView& ioView, double iX, double iY) {
    // Takes the primary axis as horizontal and the secondary as vertical. If either is missing or
    // not numeric, the result is the point (0, 0).
    auto* h = dynamic_cast<zo_CCellLinearAxisView*>(ioView.GetPrimaryAxisView());
    auto* v = dynamic_cast<zo_CCellLinearAxisView*>(ioView.GetSecondaryAxisView());
    if (h == nullptr || v == nullptr)
        return {};
    zan_SPoint at(h->ValueToPixel(0, iX), v->ValueToPixel(0, iY));
    ioView.LocalToWindow(at);
    return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
}

// True for a pixel that is white or almost so, with each channel above 240. The margin lets faint
// edge smoothing pass as paper, while lines, symbols and shading count as ink.
bool IsPaper(QRgb iPixel) {
    return qRed(iPixel) > 240 && qGreen(iPixel) > 240 && qBlue(iPixel) > 240;
}

} // namespace

// Leads one graph through four plot kinds. The formula part works on an empty graph; the attribute
// dropped later replaces the function plot, after which the box, percentile and dot plots are
// chosen from the pop-up.
TEST_F(GraphWindow, AShadedNormalCurveOnAFunctionPlotThenABoxPlotWithADraggedOutlierAndAPercentilePlot) {
    // The fixture registers only the collections and the graph page. The distributions are
    // registered here, before the app starts and a formula is typed.
    zo_RegisterDistributions();
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    ASSERT_TRUE(child->DoCommand(38952));
    auto* people = FindFrame<zo_CCollectionFrame>(frames);
    ASSERT_NE(people, nullptr);
    // Sorted, these five values have the quartiles 2 and 4 and the median 3, and 100 lies far
    // outside. The pixel checks below use exactly these numbers.
    coltest::AddNumbers(*people->GetCollection(), "height", {1, 2, 3, 4, 100});
    frames.SetCurrentFrame(people);
    ASSERT_TRUE(child->DoCommand(38953));
    auto* table = FindFrame<zo_CTableFrame>(frames);
    ASSERT_NE(table, nullptr);
    if (table->IsCollapsed())
        table->Expand(zan_SPoint(300, 245));
    table->SetLocation(zan_SPoint(10, 100));
    mTable = dynamic_cast<zo_CCaseTableView*>(table->GetTableView());
    ASSERT_NE(mTable, nullptr);
    ASSERT_TRUE(child->DoCommand(38954));
    auto* graph = FindFrame<zo_CGraphFrame>(frames);
    ASSERT_NE(graph, nullptr);
    if (graph->IsCollapsed())
        graph->Expand(zan_SPoint(300, 245));
    graph->SetLocation(zan_SPoint(340, 100));
    frames.SetCurrentFrame(graph);
    QCoreApplication::processEvents();
    // Refers to the graph model, which stays the same while the kind of plot changes; the plot
    // itself is fetched later, once it has the wanted kind.
    zo_CGraph& model = *graph->GetContent()->GetLayout().GetGraph();

    // The pop-up's "Function Plot", then Graph > Plot Function with normalDensity(x,0,1) typed in.
    const auto choose = [&](const std::string& iKind) {
        const std::string items = "|" + PopupItems(*graph) + "|";
        // The bars added at both ends let the search match whole items only, so "Scatter Plot" is
        // not found inside "Line Scatter Plot".
        const std::size_t at = items.find("|" + iKind + "|");
        ASSERT_NE(at, std::string::npos) << items;
        // The bars before the match give the item's index. In "|Scatter Plot|Line Scatter Plot|"
        // the second item is found at position 13 with one bar before it, so its index is 1.
        const auto index = static_cast<std::uint32_t>(std::count(items.begin(), items.begin() + at, '|'));
        // The pop-up's choice reaches the frame's handlers.
        zan_win_SMessage message;
        message.message = 0x0111;
        message.wParam = zo_CGraphLayoutView::kFirstPopupItem + index;
        zan_CMenuEvent event(zan_kEventMenuCommand, message, nullptr);
        ASSERT_TRUE(zan_MEventHandler::OfferMenuCommand(graph, event));
        QCoreApplication::processEvents();
    };
    choose("Function Plot");
    ASSERT_EQ(Kind(*graph), "plfn");
    EXPECT_EQ(MenuText(app, *child, 41230), "Plot Function");
    // Queued first; the command on the next line opens the editor in which the text is typed.
    TypeIntoFormulaEditor("normalDensity(x,0,1)");
    ASSERT_TRUE(child->DoCommand(41230));
    QCoreApplication::processEvents();
    // Fetched after the switch to the function plot. The reference must not be used once an
    // attribute has been dropped and the plot replaced.
    zo_CPlot& plot = *model.GetPlot();
    ASSERT_EQ(plot.CountFormulas(), 1);
    EXPECT_EQ(plot.GetFormulaKind(0), zo_kPlottedFunctionKey);
    EXPECT_NE(MenuText(app, *child, 57643), "");
    const auto equations = [&] {
        // Counts the equation views among the layout's widgets, which shows whether the typed
        // formula also got its text on the graph.
        std::int32_t count = 0;
        for (zan_CView* widget : graph->GetLayoutView()->GetLayoutViews())
            count += dynamic_cast<zo_CEquationView*>(widget) != nullptr ? 1 : 0;
        return count;
    };
    EXPECT_EQ(equations(), 1) << "the function's equation among the graph's widgets";
    // Undone and redone, the entry comes back as a plotted function.
    ASSERT_TRUE(child->DoCommand(57643));
    // An undo may remove the entry or leave an empty one behind; both are accepted. The count is
    // tested first, so GetFormula(0) is not called on an empty list.
    EXPECT_TRUE(plot.CountFormulas() == 0 || plot.GetFormula(0)->IsEmpty()) << "undone";
    ASSERT_TRUE(child->DoCommand(57644));
    ASSERT_EQ(plot.CountFormulas(), 1);
    EXPECT_EQ(plot.GetFormulaKind(0), zo_kPlottedFunctionKey);
    EXPECT_EQ(equations(), 1);

    // The main window active again, as the window system makes it when the editor closes: Graph > Movable
    // Line is checked while the line shows, one undoable step.
    {
        // Sent by hand because a test cannot count on the window system to activate the main
        // window again after the editor closes.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(app.GetMainFrame(), &activate);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(MenuText(app, *child, 41220), "Movable Line");
    EXPECT_FALSE(Checked(app, 41220));
    ASSERT_TRUE(child->DoCommand(41220));
    (void)MenuText(app, *child, 41220);
    EXPECT_TRUE(Checked(app, 41220));
    ASSERT_TRUE(child->DoCommand(57643));
    (void)MenuText(app, *child, 41220);
    EXPECT_FALSE(Checked(app, 41220));

    // Shaded left of -1 (as a test's distribution sets it), on axes that show the curve.
    plot.GetKeyedFormula(zan_FourCC("bsbl"), 0, true)->SetFromKeystrokes(zan_CString("true"));
    plot.GetKeyedFormula(zan_FourCC("vlwr"), 0, true)->SetFromKeystrokes(zan_CString("-1"));
    // The density peaks at about 0.399 for x = 0, so a vertical range up to 0.5 shows the whole
    // curve with paper above it.
    model.GetAxis(0)->SetBounds(-4.0, 4.0);
    model.GetAxis(1)->SetBounds(0.0, 0.5);
    // The formulas and bounds were set directly in the model, so the change is announced here
    // before the picture is taken.
    plot.BroadcastCode(zan_FourCC("PLch"));
    QCoreApplication::processEvents();
    zo_CPlotView* functionView = graph->GetLayoutView()->GetGraphView()->GetPlotViews().at(0);
    view->repaint();
    QImage image = view->grab().toImage();
    for (const double x : {1.0, 2.0}) {
        // The height comes from the density formula itself, about 0.242 at x = 1 and 0.054 at x =
        // 2, so the drawn curve is compared with an independent value. Two pixels of slack up and
        // down absorb rounding.
        const QPoint on = PlotPixel(*functionView, x, std::exp(-0.5 * x * x) / std::sqrt(2.0 * M_PI));
        std::int32_t ink = 0;
        for (int dy = -2; dy <= 2; ++dy)
            ink += IsPaper(image.pixel(on.x(), on.y() + dy)) ? 0 : 1;
        EXPECT_GT(ink, 0) << "the curve passes through x = " << x;
        // Eight pixels above the curve must be blank, which rules out a filled area or a stray
        // line passing for the curve.
        EXPECT_TRUE(IsPaper(image.pixel(on.x(), on.y() - 8))) << "above it, nothing";
    }
    // At -1.5 the density is about 0.13, so 0.05 lies under the curve and 0.3 above it. At 0.5 it
    // is about 0.35, so 0.05 is under the curve there too, and only the limit at -1 keeps that
    // pixel white.
    EXPECT_FALSE(IsPaper(image.pixel(PlotPixel(*functionView, -1.5, 0.05)))) << "shaded left of -1";
    EXPECT_TRUE(IsPaper(image.pixel(PlotPixel(*functionView, 0.5, 0.05)))) << "not right of it";
    EXPECT_TRUE(IsPaper(image.pixel(PlotPixel(*functionView, -1.5, 0.3)))) << "nor above the curve";

    // "height" dragged onto the horizontal axis, then the pop-up's "Box Plot" and "Percentile Plot".
    DragColumnToAxis(0, *graph, 0);
    ASSERT_NE(Kind(*graph), "plfn");
    choose("Box Plot");
    ASSERT_EQ(Kind(*graph), "plbx");
    view->repaint();
    image = view->grab().toImage();
    {
        auto* box =
            dynamic_cast<zo_CBoxPlotView*>(graph->GetLayoutView()->GetGraphView()->GetPlotViews().at(0));
        ASSERT_NE(box, nullptr);
        // One corner at Q1 = 2 and the other at Q3 = 4, five pixels to each side of the cell's
        // centre: a patch that lies within the box.
        zan_SPoint q1(box->GetValueAxisView()->ValueToPixel(0, 2.0),
                      box->GetCellAxisView()->CellToPixel(0) - 5);
        zan_SPoint q3(box->GetValueAxisView()->ValueToPixel(0, 4.0),
                      box->GetCellAxisView()->CellToPixel(0) + 5);
        box->LocalToWindow(q1);
        box->LocalToWindow(q3);
        // Counts pixels of exactly the box's grey. The mask drops the alpha byte, which would
        // otherwise spoil the comparison.
        std::int32_t grey = 0;
        for (int y = static_cast<int>(q1.v); y <= static_cast<int>(q3.v); ++y)
            for (int x = static_cast<int>(q1.h); x <= static_cast<int>(q3.h); ++x)
                grey += (image.pixel(x, y) & 0xFFFFFF) == 0xA0A0A4u ? 1 : 0;
        EXPECT_GT(grey, 5) << "the grey box from Q1 to Q3";

        // The outlier pressed and dragged left: its value follows in the case table, one Undo Drag.
        zo_CCollection& collection = *people->GetCollection();
        zo_CAttributeReference height;
        ASSERT_TRUE(collection.FindAttribute(zan_CString("height"), height, false));
        // The symbol of 100 sits at its value on the value axis and at the centre of the single
        // cell.
        zan_SPoint outlier(box->GetValueAxisView()->ValueToPixel(0, 100.0),
                           box->GetCellAxisView()->CellToPixel(0));
        box->LocalToWindow(outlier);
        const QPoint from(static_cast<int>(outlier.h), static_cast<int>(outlier.v));
        const QPoint to = from - QPoint(20, 0);
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        // 20 pixels to the left means a smaller value. Case 4 is the outlier, the fifth value
        // entered; case 3 is its neighbour with 4 and must not move along.
        EXPECT_LT(collection.GetCaseDouble(4, height), 100.0);
        EXPECT_EQ(collection.GetCaseDouble(3, height), 4.0) << "only the outlier was selected";
        EXPECT_EQ(MenuText(app, *child, 57643), "Undo Drag");
        ASSERT_TRUE(child->DoCommand(57643));
        EXPECT_EQ(collection.GetCaseDouble(4, height), 100.0);
    }
    choose("Percentile Plot");
    ASSERT_EQ(Kind(*graph), "plpr");
    view->repaint();
    image = view->grab().toImage();
    {
        zo_CPlotView& percentile = *graph->GetLayoutView()->GetGraphView()->GetPlotViews().at(0);
        ASSERT_NE(dynamic_cast<zo_CPercentilePlotView*>(&percentile), nullptr);
        // 3 is the middle one of the five values, so its symbol belongs at the 50th percentile.
        const QPoint point = PlotPixel(percentile, 3.0, 50.0);
        std::int32_t dark = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                dark += IsPaper(image.pixel(point.x() + dx, point.y() + dy)) ? 0 : 1;
        // More than 4 of the 25 pixels around the point must be inked, so one or two stray pixels
        // do not pass for a symbol.
        EXPECT_GT(dark, 4) << "the median's symbol at 50";
    }

    // Back to the dot plot: Graph > Movable Line shows the descriptive line, which a press 1 pixel beside it
    // drags; one "Undo Drag Line".
    choose("Dot Plot");
    ASSERT_EQ(Kind(*graph), "pldt");
    ASSERT_TRUE(child->DoCommand(41220));
    // The dot plot's graph holds several plot views. The descriptive one is searched for by class
    // because its place in the list is not fixed here.
    zo_CDescPlotView* desc = nullptr;
    for (zo_CPlotView* plotView : graph->GetLayoutView()->GetGraphView()->GetPlotViews())
        if (auto* found = dynamic_cast<zo_CDescPlotView*>(plotView))
            desc = found;
    ASSERT_NE(desc, nullptr);
    ASSERT_TRUE(desc->GetDescPlot()->ShowsMovableValue());
    // Kept as the reference for both presses: the line's pixel is computed from it, and the undo
    // has to return to it exactly.
    const double before = desc->GetDescPlot()->GetMovableValue();
    const auto dragFrom = [&](double iOffset) {
        // The offset is in pixels along the value axis, counted from the line; the press is 20
        // pixels below the top of the view.
        zan_SPoint at(desc->GetValueAxisView()->ValueToPixel(0, before) + iOffset, 20.0);
        desc->LocalToWindow(at);
        // Rounded down to the pixel that contains the point, so the distance from the line stays
        // close to the offset asked for.
        const QPoint from(static_cast<int>(std::floor(at.h)), static_cast<int>(at.v));
        const QPoint to = from + QPoint(30, 0);
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    // The miss comes first, while the line is still at its starting value. After a successful drag
    // the next press would have to be computed from another position.
    dragFrom(-2.0);
    EXPECT_EQ(desc->GetDescPlot()->GetMovableValue(), before)
        << "2 pixels beside it the press is the dot plot's";
    dragFrom(1.0);
    // 30 pixels to the right has to raise the value; the press one pixel off the line was close
    // enough to take hold of it.
    EXPECT_GT(desc->GetDescPlot()->GetMovableValue(), before);
    EXPECT_EQ(MenuText(app, *child, 57643), "Undo Drag Line");
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(desc->GetDescPlot()->GetMovableValue(), before);
}
