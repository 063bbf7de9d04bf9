// The dot plot in the running program: dots clicked and marqueed select rows of the case table, Control
// clicks zoom and undo, the large-fonts preference enlarges the symbols and widens the axis strips, the
// plot-kind pop-up opened by a real click turns the plot into a line plot; the graph frame's Inspect,
// printing, drags from another document and the formula handler of a graph opened from a file.
#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/attributes/zo_UAttributeNameDialogs.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/formula_editor/zo_CGrEditFormulaHandler.h"
#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_COrderedDotPlotView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/plots/zo_CSimpleDotPlotView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/shell/windows/zo_mfc_CPreferencesDialog.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/text/zan_CRotatedTextView.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/trackers/zan_MDroppable.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CInputState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

/// A drag loop that hands the offered items to one target at a window point and drops them there.
class CDropOnto : public zan_MInterchangePlatform {
public:
    // The previous platform is read before this object takes its place, and the destructor puts it
    // back. Scoped objects must therefore end in the reverse order of their creation.
    CDropOnto(zan_MDroppable& ioTarget, zan_SPoint iAt)
        : mPrevious(zan_GetInterchangePlatform()), mTarget(ioTarget), mAt(iAt) {
        zan_SetInterchangePlatform(this);
    }
    ~CDropOnto() override { zan_SetInterchangePlatform(mPrevious); }
    // A copy would restore the previous platform a second time, at the end of its own life.
    CDropOnto(const CDropOnto&) = delete;
    CDropOnto& operator=(const CDropOnto&) = delete;
    // The clipboard stays the previous platform's.
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override {
        return mPrevious != nullptr ? mPrevious->NewClipboardClient() : nullptr;
    }
    void PutOnClipboard(std::vector<zan_SInterchangeItem> iItems) override {
        if (mPrevious != nullptr)
            mPrevious->PutOnClipboard(std::move(iItems));
    }
    // Every press counts as the start of a drag, without any movement, so a plain Click is enough
    // to drag a header or a label.
    bool DetectDrag(const zan_CMouseEvent&) override { return true; }
    // Runs the whole drag at once inside the press: the source's items are copied into a fake
    // client and the target gets DragEnter and Drop at the same window point. It returns 0 when
    // the target refuses at DragEnter.
    std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t) override {
        interchangetest::FakeClient client;
        // The bytes are copied by range and not as a C string, so zero bytes inside an item
        // survive.
        for (const zan_SInterchangeItem& item : ioSource.GetItems())
            client.Set(0, item.formatCode, std::string(item.medium.bytes.begin(), item.medium.bytes.end()));
        client.SetDropEffect(zan_kDropEffectCopy);
        // Set before the target is asked, so mOffered tells that a drag began even when the target
        // then refuses it.
        mOffered = true;
        if (mTarget.DragEnter(client, mAt) == 0)
            return 0;
        return mTarget.Drop(client, mAt);
    }
    bool mOffered = false;

private:
    // Borrowed, and may be null; the clipboard methods above then do nothing.
    zan_MInterchangePlatform* mPrevious;
    zan_MDroppable& mTarget;
    zan_SPoint mAt;
};

/// One document: a collection "height" with its case table at the left and a graph at the right.
struct SDocument {
    // All pointers are borrowed from the running program and must be cleared when that program is
    // replaced. graph stays null for a document filled without one.
    zo_mfc_CChildFrame* child = nullptr;
    QWidget* view = nullptr;
    zo_CCollection* collection = nullptr;
    zo_CTableFrame* table = nullptr;
    zo_CGraphFrame* graph = nullptr;
};

// The program is held by pointer so that a test can close it and start a second one, as the file
// tests do. SetUp only constructs it; each test calls InitInstance itself, with or without a file
// to open.
class GraphViewsRunning : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        zo_RegisterGraphPage();
        mApp = std::make_unique<zo_mfc_CLoomfieldApp>();
        // Answers the file prompt with the value mPath has when the prompt comes, so a test can
        // redirect a later save by changing mPath.
        mApp->mPromptFileName = [this](bool, const std::string&) { return mPath; };
    }
    // The program goes before its folder, so no open document is left using the files. mFolder is
    // empty unless MakeFolder ran, and then nothing is removed.
    void TearDown() override {
        zan_win_CInputState::Get().PrivSet(0, 0, {});
        mApp.reset();
        if (!mFolder.empty())
            std::filesystem::remove_all(mFolder);
    }

    // Returns the first frame of the type in the container's order, or null.
    template <class Frame> static Frame* FindFrame(zo_mfc_CChildFrame& ioChild) {
        for (const auto& frame : ioChild.GetView()->GetFrames().GetFrames())
            if (auto* found = dynamic_cast<Frame*>(frame.get()))
                return found;
        return nullptr;
    }
    /// The active document filled: a collection of the heights, its table and an empty graph.
    void Fill(SDocument& oDocument, const std::vector<double>& iHeights, bool iWithGraph = true) {
        oDocument.child = mApp->GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(oDocument.child, nullptr);
        oDocument.view = oDocument.child->GetView();
        ASSERT_TRUE(oDocument.child->DoCommand(38952)); // Insert > Collection
        auto* people = FindFrame<zo_CCollectionFrame>(*oDocument.child);
        ASSERT_NE(people, nullptr);
        oDocument.collection = people->GetCollection();
        coltest::AddNumbers(*oDocument.collection, "height", iHeights);
        // The second column is a third of the first, for example 150 gives 50, so a test has
        // another numeric attribute for the vertical axis.
        std::vector<double> weights;
        for (const double height : iHeights)
            weights.push_back(height / 3.0);
        coltest::AddNumbers(*oDocument.collection, "weight", weights);
        // The case table is inserted with the collection's frame current, so that it shows this
        // collection.
        oDocument.child->GetView()->GetFrames().SetCurrentFrame(people);
        ASSERT_TRUE(oDocument.child->DoCommand(38953)); // Insert > Case Table
        oDocument.table = FindFrame<zo_CTableFrame>(*oDocument.child);
        ASSERT_NE(oDocument.table, nullptr);
        if (oDocument.table->IsCollapsed())
            oDocument.table->Expand(zan_SPoint(300, 245));
        // A table expanded to 300 wide at 10 ends at 310, left of the graph at 340, so a click
        // meant for one frame cannot land on the other.
        oDocument.table->SetLocation(zan_SPoint(10, 100));
        if (!iWithGraph)
            return;
        ASSERT_TRUE(oDocument.child->DoCommand(38954)); // Insert > Graph
        oDocument.graph = FindFrame<zo_CGraphFrame>(*oDocument.child);
        ASSERT_NE(oDocument.graph, nullptr);
        if (oDocument.graph->IsCollapsed())
            oDocument.graph->Expand(zan_SPoint(300, 245));
        oDocument.graph->SetLocation(zan_SPoint(340, 100));
        QCoreApplication::processEvents();
    }
    /// A new program with one document whose "height" lies on the graph's horizontal axis.
    void StartWithDotPlot(const std::vector<double>& iHeights) {
        // The program must be running and shown before Fill asks for its active document. The
        // attribute then arrives by a real header drag, which has to leave a dot plot, kind
        // "pldt".
        ASSERT_TRUE(mApp->InitInstance({}, false));
        mApp->GetMainFrame()->show();
        Fill(mDocument, iHeights);
        ASSERT_NO_FATAL_FAILURE(DragHeaderOnto(mDocument, *Wrapper(0)));
        ASSERT_EQ(Kind(), "pldt");
        // Dragging the header worked in the table's frame, so the graph is made current again, and
        // the repaint settles the views before a test reads positions from them.
        mDocument.child->GetView()->GetFrames().SetCurrentFrame(mDocument.graph);
        QCoreApplication::processEvents();
        mDocument.view->repaint();
        QCoreApplication::processEvents();
    }
    // Axis 0 is the horizontal one and 1 the vertical one. The document must have a graph.
    zo_CAxisWrapperView* Wrapper(std::int32_t iAxis) const {
        return mDocument.graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(iAxis);
    }
    /// A window point on the axis strip: 2 pixels into the horizontal one, the middle of the vertical one.
    zan_SPoint AxisStripPoint(std::int32_t iAxis) const {
        // Local bounds of 0 to 200 by 0 to 40 would give (100, 2) for the horizontal strip and
        // (100, 20) for the vertical one, before the conversion to window coordinates.
        zan_SRect bounds;
        Wrapper(iAxis)->GetLocalBounds(bounds);
        zan_SPoint at((bounds.left + bounds.right) / 2,
                      iAxis == 0 ? bounds.top + 2 : (bounds.top + bounds.bottom) / 2);
        Wrapper(iAxis)->LocalToWindow(at);
        return at;
    }

    // iAt is in the widget's own coordinates. sendEvent delivers at once and returns only when the
    // handler does, including any loop that the handler runs.
    void Mouse(QWidget* iView, QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton,
               Qt::MouseButtons iHeld, Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(iView->mapToGlobal(iAt)), iButton, iHeld, iModifiers);
        // A second apart unless a double click is wanted.
        mTimestamp += mGap;
        event.setTimestamp(mTimestamp);
        QApplication::sendEvent(iView, &event);
    }
    /// A press and its release through the window; the modifiers are held for both.
    void Click(QWidget* iView, QPoint iAt, Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        // The modifiers are set twice, in the Qt event and in the program's own input state, so
        // that code reading either of them sees the key held.
        std::uint32_t held = 0;
        if (iModifiers & Qt::ShiftModifier)
            held |= zan_win_CInputState::kShift;
        if (iModifiers & Qt::ControlModifier)
            held |= zan_win_CInputState::kControl;
        zan_win_CInputState::Get().PrivSetModifiers(held);
        // The release is queued before the press is sent, because the press may start a tracking
        // loop that returns only when the button goes up.
        QTimer::singleShot(0, iView, [=, this] {
            Mouse(iView, QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}, iModifiers);
        });
        Mouse(iView, QEvent::MouseButtonPress, iAt, Qt::LeftButton, Qt::LeftButton, iModifiers);
        QCoreApplication::processEvents();
        // Cleared only after the events are processed, so the release is still handled with the
        // modifiers held.
        zan_win_CInputState::Get().PrivSetModifiers(0);
    }
    /// A click, then the platform's double-click message and its release.
    void DoubleClick(QWidget* iView, QPoint iAt) {
        // The order is press, release, double-click, release. The shorter gap is set after the
        // first click, so the second press follows 50 ms after the release and not a second later.
        Click(iView, iAt);
        mGap = 50;
        QTimer::singleShot(0, iView,
                           [=, this] { Mouse(iView, QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}); });
        Mouse(iView, QEvent::MouseButtonDblClick, iAt, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The long gap is put back so that the next click counts as a new one and not as part of
        // this double click.
        mGap = 1000;
    }
    /// A press at the first point, a move halfway, and the release at the second, as a drag.
    void Drag(QWidget* iView, QPoint iFrom, QPoint iTo) {
        // Going from (10, 10) to (30, 20) passes through (20, 15). Both moves and the release are
        // queued first, in that order, and a loop started by the press then consumes them.
        const QPoint mid((iFrom.x() + iTo.x()) / 2, (iFrom.y() + iTo.y()) / 2);
        QTimer::singleShot(0, iView,
                           [=, this] { Mouse(iView, QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, iView,
                           [=, this] { Mouse(iView, QEvent::MouseMove, iTo, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, iView,
                           [=, this] { Mouse(iView, QEvent::MouseButtonRelease, iTo, Qt::LeftButton, {}); });
        Mouse(iView, QEvent::MouseButtonPress, iFrom, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static QPoint WindowPoint(const zan_CView& iView, zan_SPoint iLocal) {
        // iLocal is passed by value, so the conversion changes only the copy. The result is
        // rounded to the nearest pixel: 103.6 becomes 104.
        iView.LocalToWindow(iLocal);
        return QPoint(static_cast<int>(std::lround(iLocal.h)), static_cast<int>(std::lround(iLocal.v)));
    }
    /// The document's column header clicked, then pressed again and dragged onto the area.
    void DragHeaderOnto(SDocument& ioFrom, zan_MDroppable& ioArea, std::int32_t iColumn = 0) {
        zan_SPoint iAt(-1, -1);
        auto* table = dynamic_cast<zo_CCaseTableView*>(ioFrom.table->GetTableView());
        ASSERT_NE(table, nullptr);
        zo_CCaseTableColHeaderView& header = *table->GetColumnHeaderView();
        // The header is a table of its own whose cells lie in row 0. In a document filled by Fill,
        // column 0 is "height" and column 1 "weight".
        const zan_SRect cell = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, 0));
        const QPoint at =
            WindowPoint(header, zan_SPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        if (iAt.h < 0) {
            // The area must also be a view, because the drop point is the centre of its bounds;
            // the reference cast throws for any other object.
            auto& view = dynamic_cast<zan_CView&>(ioArea);
            zan_SRect bounds;
            view.GetLocalBounds(bounds);
            iAt = zan_SPoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
            view.LocalToWindow(iAt);
        }
        // A press on a selected header drags it; the first press on another one only selects it.
        CDropOnto loop(ioArea, iAt);
        Click(ioFrom.view, at);
        // mOffered tells whether the first press already dragged. The second click follows only if
        // it did not, so the attribute is dropped once.
        if (!loop.mOffered)
            Click(ioFrom.view, at);
        // Checks that a drag was offered, not that the target took it, so tests of refused drops
        // can use this method as well.
        ASSERT_TRUE(loop.mOffered) << "the header started no drag";
    }
    // The menus are brought up to date before the look-up. It works on the child frame of
    // mDocument, so a second document's menus are not what it reads. An unknown item gives an
    // empty text and enabled false.
    std::string MenuText(std::uint32_t iId, bool* oEnabled = nullptr) {
        zan_CMenuBar& bar = *mApp->GetMenuBar();
        mDocument.child->UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        if (oEnabled != nullptr)
            *oEnabled = menu != nullptr && menu->IsItemEnabled(position);
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        return text.ToStdString();
    }
    // Spells the plot's 32-bit kind as four characters, highest byte first: 0x706C6474 gives
    // "pldt". A graph without a plot gives "none".
    std::string Kind() const {
        const zo_CPlot* plot = mDocument.graph->GetContent()->GetLayout().GetGraph()->GetPlot();
        if (plot == nullptr)
            return "none";
        std::string code;
        for (int shift = 24; shift >= 0; shift -= 8)
            code += static_cast<char>((plot->GetKind() >> shift) & 0xFF);
        return code;
    }
    // Null if the axis at this position is not a linear one. Do not keep the result across an
    // undo, which restores the graph's axes.
    zo_CCellLinearAxis* Axis(std::int32_t iPosition) const {
        return dynamic_cast<zo_CCellLinearAxis*>(
            mDocument.graph->GetContent()->GetLayout().GetGraph()->GetAxis(iPosition));
    }
    // Null when the graph has no plot view or shows another kind of plot; DotCentres uses the
    // result unchecked and so needs a dot plot.
    zo_CSimpleDotPlotView* DotView() const {
        const std::vector<zo_CPlotView*> views =
            mDocument.graph->GetLayoutView()->GetGraphView()->GetPlotViews();
        return views.empty() ? nullptr : dynamic_cast<zo_CSimpleDotPlotView*>(views.front());
    }
    /// The window point of the centre of each case's dot, placed in case order as the view does.
    std::vector<QPoint> DotCentres() const {
        // The centres come from the view's own placing function, so the tests follow its stacking
        // and axis mapping without repeating them. The radius drops the half pixel: size 5 gives 2
        // and size 9 gives 4.
        zo_CSimpleDotPlotView& dots = *DotView();
        const double radius = std::trunc(0.5 * zo_CPlotSpec::GetPlotSpec().GetSymbolSize());
        zo_CSimpleDotPlotView::DotPlotBaseFunc place(radius, *dots.GetValueAxisView(),
                                                     *dots.GetCellAxisView(), false, dots.IsStacked());
        zo_CAttributeReference height;
        // EXPECT is used because a fatal ASSERT can only stand in a function that returns void.
        EXPECT_TRUE(mDocument.collection->FindAttribute(zan_CString("height"), height, false));
        std::vector<QPoint> centres;
        for (std::int32_t i = 0; i < mDocument.collection->GetCaseCount(); ++i) {
            double p = 0.0;
            double c = 0.0;
            bool overflow = false;
            // One placing object serves all cases and is called in case order, since the place of
            // a stacked dot can depend on the dots before it.
            EXPECT_TRUE(place.Place(mDocument.collection->GetCaseDouble(i, height), 0, p, c, overflow));
            centres.push_back(WindowPoint(dots, zan_SPoint(p, c)));
        }
        return centres;
    }
    /// The rows the case table shows as selected.
    std::string TableSelection() const {
        // Row indexes are joined without a separator: rows 0 and 2 give "02". This is unambiguous
        // only while the table has at most ten rows.
        zo_CCaseDataSorter& rows = mDocument.table->GetContent()->GetSorter();
        std::string selected;
        for (std::int32_t i = 0; i < rows.GetCaseCount(); ++i)
            if (rows.IsCaseSelected(i))
                selected += std::to_string(i);
        return selected;
    }
    /// Dark pixels of the window's image in the square of the given half side about the point.
    int DarkPixelsAround(QPoint iAt, int iHalfSide) {
        // A half side of 7 looks at 15 by 15 = 225 pixels and counts those with a grey value below
        // 200. The point must lie at least that far inside the image.
        mDocument.view->repaint();
        const QImage image = mDocument.view->grab().toImage();
        int dark = 0;
        for (int dy = -iHalfSide; dy <= iHalfSide; ++dy)
            for (int dx = -iHalfSide; dx <= iHalfSide; ++dx)
                dark += qGray(image.pixel(iAt + QPoint(dx, dy))) < 200 ? 1 : 0;
        return dark;
    }
    /// Runs the preferences dialog, setting large fonts and pressing OK.
    void SetLargeFonts(bool iOn) {
        // The answer is queued before the menu item is triggered, because the modal dialog holds
        // up trigger until it is closed. The lambda then finds the dialog as the active modal
        // widget.
        QTimer::singleShot(0, [iOn] {
            auto* dialog = dynamic_cast<zo_mfc_CPreferencesDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->GetLargeFontsCheck()->setChecked(iOn);
            dialog->GetButtons()->button(QDialogButtonBox::Ok)->click();
        });
        QAction* item = mApp->GetMainFrame()->FindItem(38922);
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
    /// The number of image objects in the PDF the document's page prints to.
    int PrintedImages(const std::string& iName) {
        const std::filesystem::path pdfPath = std::filesystem::path(mFolder) / iName;
        {
            // The printer lives in its own block, so it is destroyed, and the PDF finished, before
            // the file is read.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdfPath.string()));
            printer.setResolution(300);
            printer.setPageLayout(QPageLayout(QPageSize(QSizeF(8.0, 11.0), QPageSize::Inch),
                                              QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            mDocument.child->PrintTo(printer);
        }
        std::ifstream in(pdfPath, std::ios::binary);
        const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(pdf.empty());
        // Latin-1 turns each byte into one character, so the binary parts of the PDF do not
        // disturb the search. The pattern accepts the two names with or without white space
        // between them.
        return static_cast<int>(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()))
                                    .count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))));
    }
    /// Whether the command opens the formula editor (which is then cancelled) in a moment.
    bool OpensTheFormulaEditor(std::uint32_t iCommand) {
        // The timer starts before the command, so the editor is found whether DoCommand returns at
        // once or stays in a loop until the editor closes.
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&seen] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* editor = dynamic_cast<zo_CFormulaEditWindow*>(widget); editor != nullptr) {
                    // Cancelling ends the editor without keeping a formula and lets a command that
                    // waits for it return.
                    seen = true;
                    editor->Cancel();
                    return;
                }
        });
        poll.start(10);
        EXPECT_TRUE(mDocument.child->DoCommand(iCommand));
        // Waits at most 200 rounds of about 2 ms, some 0.4 s plus the time for the events, and
        // stops as soon as the editor was seen.
        for (int i = 0; i < 200 && !seen; ++i) {
            QCoreApplication::processEvents();
            usleep(2000);
        }
        poll.stop();
        return seen;
    }
    void MakeFolder() {
        // The process id keeps test programs running at the same time in separate folders. Within
        // one process the name repeats, which works because TearDown removes the folder after each
        // test.
        mFolder =
            (std::filesystem::path(testing::TempDir()) / ("veltra_graphviews_" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(mFolder);
        mPath = (std::filesystem::path(mFolder) / "graph.vlt").string();
    }

    // Replacing or resetting this leaves the pointers in mDocument dangling; assign a fresh
    // SDocument before using them with a new program.
    std::unique_ptr<zo_mfc_CLoomfieldApp> mApp;
    SDocument mDocument;
    std::uint64_t mTimestamp = 0;
    // Milliseconds added to the timestamp before each event. The default of 1000 keeps two clicks
    // from being taken for a double click.
    std::uint64_t mGap = 1000;
    std::string mFolder;
    std::string mPath;
};

} // namespace

TEST_F(GraphViewsRunning, ClickedAndMarqueedDotsSelectTableRowsControlClicksZoomAndUndo) {
    ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
    ASSERT_NE(DotView(), nullptr);
    // Taken once for all the clicks up to the zoom; they stay valid because selecting cases does
    // not move the dots.
    std::vector<QPoint> dots = DotCentres();

    // A press on the third dot selects its case alone: the table shows its row selected.
    Click(mDocument.view, dots[2]);
    EXPECT_EQ(TableSelection(), "2");
    // Shift adds the first; a click on the background clears the selection.
    Click(mDocument.view, dots[0], Qt::ShiftModifier);
    EXPECT_EQ(TableSelection(), "02");
    zan_SRect area;
    DotView()->GetLocalBounds(area);
    // Four pixels in from the top left corner of the plot, where no dot lies.
    Click(mDocument.view, WindowPoint(*DotView(), zan_SPoint(area.left + 4.0, area.top + 4.0)));
    EXPECT_EQ(TableSelection(), "");

    // A marquee from the background over the last two dots selects their rows.
    const QPoint from((dots[1].x() + dots[2].x()) / 2, dots[2].y() - 12);
    // The marquee starts midway between the second and third dots and 12 pixels above them, clear
    // of the 5-pixel symbols, and ends 6 pixels past the last. It takes in rows 2 and 3 and leaves
    // out row 1.
    Drag(mDocument.view, from, dots[3] + QPoint(6, 6));
    EXPECT_EQ(TableSelection(), "23");

    // A Control click halves the value axis about the point; the Edit menu undoes it as one step.
    zo_CCellLinearAxis* x = Axis(0);
    ASSERT_NE(x, nullptr);
    const double lower = x->GetLowerBound();
    const double upper = x->GetUpperBound();
    Click(mDocument.view, dots[1], Qt::ControlModifier);
    // A span of 40 would become 20. The tolerance is relative to the old span, and the next two
    // checks require that the clicked value, 160, is still within the bounds.
    EXPECT_NEAR(x->GetUpperBound() - x->GetLowerBound(), (upper - lower) / 2.0, 1e-9 * (upper - lower));
    EXPECT_LT(x->GetLowerBound(), 160.0 + 1e-9);
    EXPECT_GT(x->GetUpperBound(), 160.0 - 1e-9);
    EXPECT_EQ(MenuText(57643), "Undo Dilate Plot");
    ASSERT_TRUE(mDocument.child->DoCommand(57643));
    x = Axis(0); // an undo restores the graph's axes
    ASSERT_NE(x, nullptr);
    // Compared with the bounds saved before the click, so the undo has to restore them and not
    // just double the span again.
    EXPECT_DOUBLE_EQ(x->GetLowerBound(), lower);
    EXPECT_DOUBLE_EQ(x->GetUpperBound(), upper);
    EXPECT_EQ(MenuText(57644), "Redo Dilate Plot");

    // Two hundred Control clicks end, each a finite, ordered zoom.
    const QPoint middle =
        WindowPoint(*DotView(), zan_SPoint((area.left + area.right) / 2, (area.top + area.bottom) / 2));
    // Halving without a limit would fail here: a span of 40 around 165 falls below the spacing of
    // doubles, about 3e-14, after some 50 halvings, and the two bounds would meet. The clicks
    // alternate 8 pixels left and right of the middle.
    for (int i = 0; i < 200; ++i)
        Click(mDocument.view, middle + QPoint(i % 2 == 0 ? -8 : 8, 0), Qt::ControlModifier);
    x = Axis(0);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(MenuText(57643), "Undo Dilate Plot");
    EXPECT_TRUE(std::isfinite(x->GetLowerBound()) && std::isfinite(x->GetUpperBound()));
    EXPECT_LT(x->GetLowerBound(), x->GetUpperBound());
}

TEST_F(GraphViewsRunning, TheLargeFontsPreferenceEnlargesTheSymbols) {
    ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
    ASSERT_EQ(zo_CPlotSpec::GetPlotSpec().GetSymbolSize(), 5.0);
    const QPoint dot = DotCentres()[1];
    // The count at normal size is the measure for the two later ones, so the test needs no fixed
    // number of dark pixels.
    const int small = DarkPixelsAround(dot, 7);
    EXPECT_GT(small, 0);

    ASSERT_NO_FATAL_FAILURE(SetLargeFonts(true));
    EXPECT_TRUE(zo_GetAppInfo().GetPreferences().UsesLargeFonts());
    EXPECT_EQ(zo_CPlotSpec::GetPlotSpec().GetSymbolSize(), 9.0);
    // The centre is computed again because larger text widens the axis strips and so moves the
    // dots. A symbol of size 9 still fits the 15 by 15 square that is counted.
    const QPoint large = DotCentres()[1];
    EXPECT_GT(DarkPixelsAround(large, 7), small + 8) << "the dot drawn at size 9";

    ASSERT_NO_FATAL_FAILURE(SetLargeFonts(false));
    EXPECT_EQ(zo_CPlotSpec::GetPlotSpec().GetSymbolSize(), 5.0);
    // Equal counts, not just fewer pixels, show that the dot is drawn as it was before the change.
    // The preference is also left switched off.
    EXPECT_EQ(DarkPixelsAround(DotCentres()[1], 7), small);
}

TEST_F(GraphViewsRunning, TheLargeFontsPreferenceMakesRoomOnTheAxisStripsOfAnOpenGraph) {
    ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({52, 110, 150, 245, 335}));
    // Dropping "weight" on the vertical axis makes a scatter plot, kind "plsc", so both strips
    // carry tick labels. The heights go up to 335 and the weights up to about 112, three digits on
    // each axis.
    ASSERT_NO_FATAL_FAILURE(DragHeaderOnto(mDocument, *Wrapper(1), 1));
    ASSERT_EQ(Kind(), "plsc");
    zo_CGraphView& graph = *mDocument.graph->GetLayoutView()->GetGraphView();
    // The widest and tallest tick label must fit beside the axis name, and the strips inside the graph.
    const auto expectRoomForTheLabels = [&](double iTextSize) {
        for (std::int32_t index = 0; index < 2; ++index) {
            SCOPED_TRACE(index == 0 ? "horizontal axis" : "vertical axis");
            zo_CAxisWrapperView& wrapper = *Wrapper(index);
            auto* axis = dynamic_cast<zo_CCellLinearAxisView*>(wrapper.GetAxisView());
            ASSERT_NE(axis, nullptr);
            ASSERT_NE(wrapper.GetLabelView(), nullptr);
            EXPECT_EQ(wrapper.GetLabelView()->GetTextShape().GetTextStyle().mSize, iTextSize);
            zan_SPoint ticks;
            // Gives the width of the widest label in ticks.h and the height of the tallest in
            // ticks.v, for the axis's present bounds and tick spacing.
            zo_FindMaxTickLabelExtent(axis->GetLowerBound(), axis->GetUpperBound(),
                                      Axis(index)->GetTickSpacing(), ticks);
            zan_SRect strip;
            zan_SRect axisFrame;
            zan_SRect label;
            // The strip's frame is measured in the graph, but the axis and label frames are
            // measured in the strip. The axis's bottom is therefore compared with the strip's
            // height, and only the strip itself with the graph's size.
            wrapper.GetFrame(strip);
            axis->GetFrame(axisFrame);
            wrapper.GetLabelView()->GetFrame(label);
            zan_SPoint size;
            graph.GetSize(size);
            // If the axis view ends at 60 and the widest label takes 20, the axis name must end at
            // 60 - 5 - 20 = 35 or before. The horizontal axis has the same rule downwards, and
            // 1e-9 absorbs rounding.
            if (index == 1) {
                // Tick labels end 5 pixels left of the axis line, at the axis view's right edge.
                EXPECT_LE(label.right, axisFrame.right - 5.0 - ticks.h + 1e-9);
                EXPECT_GE(axisFrame.left, 0.0);
                EXPECT_LE(strip.right, size.h);
            } else {
                // Tick labels start 5 pixels below the axis line, at the axis view's top edge.
                EXPECT_GE(label.top, axisFrame.top + 5.0 + ticks.v - 1e-9);
                EXPECT_LE(axisFrame.bottom, strip.bottom - strip.top);
                EXPECT_LE(strip.bottom, size.v);
            }
        }
    };
    zan_SRect normal;
    Wrapper(1)->GetFrame(normal);
    expectRoomForTheLabels(zo_CAppPreferences::kNormalTextSize);

    ASSERT_NO_FATAL_FAILURE(SetLargeFonts(true));
    expectRoomForTheLabels(zo_CAppPreferences::kLargeTextSize);
    zan_SRect large;
    Wrapper(1)->GetFrame(large);
    // The vertical strip lies at the graph's left, so it gains room by moving its right edge. With
    // the preference off again, the edge must return to exactly the old place.
    EXPECT_GT(large.right, normal.right);

    ASSERT_NO_FATAL_FAILURE(SetLargeFonts(false));
    expectRoomForTheLabels(zo_CAppPreferences::kNormalTextSize);
    zan_SRect back;
    Wrapper(1)->GetFrame(back);
    EXPECT_EQ(back.right, normal.right);
}

TEST_F(GraphViewsRunning, ThePlotKindPopupOpenedByAClickTurnsTheDotsIntoALinePlot) {
    ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
    zan_CPopupMenuView* popup = mDocument.graph->GetTitleBar()->GetPopupView();
    ASSERT_NE(popup, nullptr);
    zan_SRect bounds;
    popup->GetLocalBounds(bounds);
    const QPoint at =
        WindowPoint(*popup, zan_SPoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2));

    // The menu that the press opens offers the dot plot checked; Line Plot is chosen with the keyboard.
    std::string offered;
    std::string checked;
    // A std::function, so that it can queue itself again. It tries up to 100 more times, 10 ms
    // apart, until a pop-up is open. The timers hold it by reference, so it must outlive them.
    std::function<void(int)> pick = [&](int iTries) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            if (iTries > 0)
                QTimer::singleShot(10, [&pick, iTries] { pick(iTries - 1); });
            return;
        }
        // Records each text, and the checked item as it stood on opening, before anything is
        // chosen. Making Line Plot the active action only highlights it.
        for (QAction* action : menu->actions()) {
            offered += (offered.empty() ? "" : "|") + action->text().toStdString();
            if (action->isChecked())
                checked = action->text().toStdString();
            if (action->text() == QStringLiteral("Line Plot"))
                menu->setActiveAction(action);
        }
        // Return triggers the highlighted action and closes the menu, which also ends a press
        // handler that is waiting for the choice.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(menu, &press);
    };
    // Queued before the click, because the press may not return while the menu it opens is up.
    QTimer::singleShot(0, [&pick] { pick(100); });
    Click(mDocument.view, at);
    QCoreApplication::processEvents();
    EXPECT_NE(offered.find("Dot Plot"), std::string::npos) << offered;
    EXPECT_NE(offered.find("Line Plot"), std::string::npos) << offered;
    EXPECT_EQ(checked, "Dot Plot");
    EXPECT_EQ(Kind(), "plod");
    zan_CString text;
    popup->GetText(text);
    EXPECT_EQ(text.ToStdString(), "Line Plot");
    const std::vector<zo_CPlotView*> views = mDocument.graph->GetLayoutView()->GetGraphView()->GetPlotViews();
    ASSERT_FALSE(views.empty());
    // The kind and the pop-up's text are not enough: the view that draws the plot must have been
    // exchanged as well.
    EXPECT_NE(dynamic_cast<zo_COrderedDotPlotView*>(views.front()), nullptr);
    EXPECT_EQ(MenuText(57643), "Undo Plot Change");
    ASSERT_TRUE(mDocument.child->DoCommand(57643));
    EXPECT_EQ(Kind(), "pldt");
}

TEST_F(GraphViewsRunning, InspectOnAGraphOpensTheInspectorOfItsCollection) {
    ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
    // Selects the second case alone, which makes the item read "&Inspect Case".
    mDocument.collection->SetCasesSelected(1, true, 1);
    bool enabled = false;
    EXPECT_EQ(MenuText(38983, &enabled), "&Inspect Case");
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(mDocument.child->DoCommand(38983));
    auto* people = FindFrame<zo_CCollectionFrame>(*mDocument.child);
    ASSERT_NE(people, nullptr);
    EXPECT_NE(zo_CInspectorWindow::Find(people->GetContainerEntry()), nullptr);
    EXPECT_EQ(zo_CInspectorWindow::CountOpen(), 1);
    // The inspector is closed while the program still runs, so that TearDown does not end the
    // program with the window open.
    zo_CInspectorWindow::CloseInspectorsOf(*people->GetContainerEntry());
}

TEST_F(GraphViewsRunning, APrintedDotPlotDrawsItsSymbolsAsShapes) {
    MakeFolder();
    // The steps of StartWithDotPlot are done here one by one, because the page has to be printed
    // once before the graph gets its attribute.
    ASSERT_TRUE(mApp->InitInstance({}, false));
    mApp->GetMainFrame()->show();
    ASSERT_NO_FATAL_FAILURE(Fill(mDocument, {150, 160, 170, 180, 190, 200}));
    // Other parts of the page may print as images, so the later count is compared with this one
    // and not with zero.
    const int withoutDots = PrintedImages("empty.pdf");
    ASSERT_NO_FATAL_FAILURE(DragHeaderOnto(mDocument, *Wrapper(0)));
    ASSERT_EQ(Kind(), "pldt");
    // The window stamps its symbols from cached rasters; the printer is given no image for them.
    mDocument.view->repaint();
    EXPECT_EQ(PrintedImages("dots.pdf"), withoutDots);
}

TEST_F(GraphViewsRunning, AnAttributeFromAnotherDocumentIsRefused) {
    ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
    // The new document becomes the active one, so Fill works on it and leaves mDocument pointing
    // at the first. It gets no graph, as it only supplies the header to drag.
    ASSERT_TRUE(mApp->OnCommand(zo_mfc_CLoomfieldApp::kFileNew));
    SDocument other;
    ASSERT_NO_FATAL_FAILURE(Fill(other, {1, 2, 3}, false));
    ASSERT_NE(other.child, mDocument.child);
    // The plot is remembered by address and the axis by its archive ID, so a drop that replaced
    // either by an equal one would still be noticed.
    const zo_CPlot* plot = mDocument.graph->GetContent()->GetLayout().GetGraph()->GetPlot();
    const std::uint32_t yAxis =
        mDocument.graph->GetContent()->GetLayout().GetGraph()->GetAxis(1)->GetArchiveID();

    // Dropped on the free vertical axis and on the plot area of the first document's graph: nothing changes.
    for (zan_MDroppable* area :
         {static_cast<zan_MDroppable*>(Wrapper(1)),
          static_cast<zan_MDroppable*>(mDocument.graph->GetLayoutView()->GetGraphView()->GetPlotWrapper())}) {
        // Passes when the drag was offered. That the drop changed nothing is shown by the three
        // comparisons that follow.
        ASSERT_NO_FATAL_FAILURE(DragHeaderOnto(other, *area));
        EXPECT_EQ(Kind(), "pldt");
        EXPECT_EQ(mDocument.graph->GetContent()->GetLayout().GetGraph()->GetPlot(), plot);
        EXPECT_EQ(mDocument.graph->GetContent()->GetLayout().GetGraph()->GetAxis(1)->GetArchiveID(), yAxis);
    }
    // Slot 0 holds "height"; slots 1 and 2 must still hold no attribute after both drops.
    zo_CAttributeReference placed;
    mDocument.graph->GetContent()->GetLayout().GetGraph()->GetAttributeRef(1, placed);
    EXPECT_FALSE(placed.IsResolved());
    mDocument.graph->GetContent()->GetLayout().GetGraph()->GetAttributeRef(2, placed);
    EXPECT_FALSE(placed.IsResolved());
}

TEST_F(GraphViewsRunning, AGraphOpenedFromAFileEditsAFormulaAtOnce) {
    MakeFolder();
    {
        ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
        ASSERT_NO_FATAL_FAILURE(DragHeaderOnto(mDocument, *Wrapper(1), 1));
        ASSERT_EQ(Kind(), "plsc");
        // The document has no file yet, so saving asks for a name and gets mPath from the hook set
        // in SetUp.
        EXPECT_TRUE(mApp->OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    // The new program object is constructed before the assignment destroys the old one. The
    // pointers in mDocument die with the old one, so they are cleared before the new document is
    // looked up.
    mApp = std::make_unique<zo_mfc_CLoomfieldApp>();
    ASSERT_TRUE(mApp->InitInstance({mPath}, false));
    mApp->GetMainFrame()->show();
    mDocument = SDocument();
    mDocument.child = mApp->GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(mDocument.child, nullptr);
    mDocument.graph = FindFrame<zo_CGraphFrame>(*mDocument.child);
    ASSERT_NE(mDocument.graph, nullptr);
    ASSERT_EQ(Kind(), "plsc");
    std::int32_t handlers = 0;
    for (zan_MEventHandler* handler : mDocument.graph->GetLayoutView()->GetAttachedHandlers())
        handlers += dynamic_cast<zo_CGrEditFormulaHandler*>(handler) != nullptr ? 1 : 0;
    // Exactly one is wanted: with none a formula command would find no handler in the opened
    // graph, and with two it would be handled twice.
    EXPECT_EQ(handlers, 1);
    // Menu commands go to the current frame, so the graph is made current before Plot Value is
    // sent.
    mDocument.child->GetView()->GetFrames().SetCurrentFrame(mDocument.graph);
    QCoreApplication::processEvents();

    // Graph > Plot Value starts a new formula of the scatter plot in the formula editor.
    EXPECT_TRUE(OpensTheFormulaEditor(41219));
}

// The frame counts show that the text came and went. The real check is the last line: closing the
// program with the deletion still in its history must not crash. The reset in TearDown then finds
// nothing to do.
TEST_F(GraphViewsRunning, AGraphsTextDeletedByItsToggleLeavesAHistoryThatClosesCleanly) {
    ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
    cdc_COverlapFrameContainer& frames = mDocument.child->GetView()->GetFrames();
    const std::size_t before = frames.GetFrames().size();
    // Graph > Graph Info shows the graph's text, and again takes it away as an undoable deletion.
    frames.SetCurrentFrame(mDocument.graph);
    (void)mDocument.child->DoCommand(41226);
    QCoreApplication::processEvents();
    ASSERT_EQ(frames.GetFrames().size(), before + 1);
    frames.SetCurrentFrame(mDocument.graph);
    (void)mDocument.child->DoCommand(41226);
    QCoreApplication::processEvents();
    ASSERT_EQ(frames.GetFrames().size(), before);
    // The history holds the deletion and the text it keeps; closing the document disposes of both.
    mApp.reset();
}

TEST_F(GraphViewsRunning, AScatterPlotReadFromAFileHasNoLinePickedAndSavesAgainToTheSameBytes) {
    MakeFolder();
    // A copy, because mPath is later changed to the name for the second save while the first file
    // is still needed.
    const std::string first = mPath;
    std::string bytes;
    {
        ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
        ASSERT_NO_FATAL_FAILURE(DragHeaderOnto(mDocument, *Wrapper(1), 1));
        ASSERT_EQ(Kind(), "plsc");
        auto* plot =
            dynamic_cast<zo_CScatterPlot*>(mDocument.graph->GetContent()->GetLayout().GetGraph()->GetPlot());
        ASSERT_NE(plot, nullptr);
        plot->ToggleLeastSquaresLine();
        plot->ToggleMovableLine();
        // A line is picked before saving, so that finding none picked after opening shows that the
        // choice does not come back with the file.
        plot->SetSelectedElement(zo_CScatterPlot::kLeastSquaresLine, -1);
        EXPECT_TRUE(mApp->OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
        std::ifstream in(first, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(bytes.empty());
    }
    mApp = std::make_unique<zo_mfc_CLoomfieldApp>();
    // The hook belongs to the program object, so the second program needs its own. Save As then
    // writes beside the first file, in the folder that TearDown removes.
    mApp->mPromptFileName = [this](bool, const std::string&) { return mPath; };
    mPath = first + ".again.vlt";
    ASSERT_TRUE(mApp->InitInstance({first}, false));
    mApp->GetMainFrame()->show();
    mDocument = SDocument();
    mDocument.child = mApp->GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(mDocument.child, nullptr);
    mDocument.graph = FindFrame<zo_CGraphFrame>(*mDocument.child);
    ASSERT_NE(mDocument.graph, nullptr);
    mDocument.child->GetView()->GetFrames().SetCurrentFrame(mDocument.graph);
    QCoreApplication::processEvents();
    auto* plot =
        dynamic_cast<zo_CScatterPlot*>(mDocument.graph->GetContent()->GetLayout().GetGraph()->GetPlot());
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->CountLines(), 2);
    // Neither start value is an expected result, so the checks below fail if GetChosenLine leaves
    // its arguments untouched.
    std::int32_t kind = -5;
    std::int32_t index = -5;
    plot->GetChosenLine(kind, index);
    EXPECT_EQ(kind, zo_CScatterPlot::kNoLine);
    EXPECT_EQ(index, -1);
    // Two lines and none picked: no line to make a residual plot about.
    bool enabled = true;
    EXPECT_EQ(MenuText(41231, &enabled), "Make Residual Plot");
    EXPECT_FALSE(enabled);
    ASSERT_TRUE(mApp->OnFileSaveAs());
    std::ifstream in(mPath, std::ios::binary);
    // In both files the eight bytes after each "CmRf" are set to zero before the comparison. For a
    // tag at 100 these are bytes 104 to 111, and the search goes on at 104. The minimum keeps the
    // count within the file for a tag near its end.
    std::string again(std::istreambuf_iterator<char>(in), {});
    // The reopened document is the process's second: references name it by another key.
    for (std::string* file : {&bytes, &again})
        for (std::size_t at = file->find("CmRf"); at != std::string::npos; at = file->find("CmRf", at + 4))
            file->replace(at + 4, std::min<std::size_t>(8, file->size() - at - 4), 8, '\0');
    // A plain comparison, so that a failure does not print two whole binary files.
    EXPECT_TRUE(again == bytes) << "the document saved again has other bytes";
}

TEST_F(GraphViewsRunning, AnAxisLabelDragsItsAttributeAwayAndADoubleClickRenamesIt) {
    ASSERT_NO_FATAL_FAILURE(StartWithDotPlot({150, 160, 170, 180}));
    // The name prompt and alerts answered here; the label is clicked through the window.
    zo_SAttributeNameDialogs& dialogs = zo_GetAttributeNameDialogs();
    // The hooks are shared by the whole process and the lambdas below refer to this test's locals,
    // so the old ones are kept here and put back once the renaming checks are done.
    const zo_SAttributeNameDialogs saved = dialogs;
    std::string shown;
    std::string answer;
    std::vector<std::string> alerts;
    dialogs.mPromptFromList = [&](QWidget*, std::int32_t, std::int32_t, zan_CString& ioText, std::int32_t) {
        // Records the name the prompt starts with and replaces it with the test's answer;
        // returning true stands for OK.
        shown = ioText.ToStdString();
        ioText = zan_CString(answer.c_str());
        return true;
    };
    dialogs.mAlertFromList = [&](QWidget*, std::int32_t iList, std::int32_t iItem) {
        alerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
    };
    // Computed for each gesture, since a rename changes the label's text and can move it.
    const auto labelPoint = [&] {
        zan_CRotatedTextView& label = *Wrapper(0)->GetLabelView();
        zan_SRect bounds;
        label.GetLocalBounds(bounds);
        return WindowPoint(label,
                           zan_SPoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2));
    };
    // Slot 0 is the horizontal axis and slot 1 the vertical one. A slot without an attribute gives
    // an empty name.
    const auto name = [&](std::int32_t iSlot) {
        zo_CAttributeReference reference;
        mDocument.graph->GetContent()->GetLayout().GetGraph()->GetAttributeRef(iSlot, reference);
        zan_CString text;
        reference.GetName(text);
        return text.ToStdString();
    };

    // A double click renames through the attribute name check; Edit > Undo gives the old name back.
    answer = "tall";
    DoubleClick(mDocument.view, labelPoint());
    EXPECT_EQ(shown, "height");
    EXPECT_EQ(name(0), "tall");
    EXPECT_EQ(Wrapper(0)->GetLabelView()->GetFullText().ToStdString(), "tall");
    EXPECT_EQ(MenuText(57643), "&Undo Rename Attribute");
    ASSERT_TRUE(mDocument.child->DoCommand(57643));
    EXPECT_EQ(name(0), "height");

    // A name with nothing usable left, and the name of another attribute, are refused with their alerts.
    const struct {
        const char* typed;
        const char* alert;
    } refused[] = {{"99", "1345/20"}, {"weight", "1345/4"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        // Cleared for each name, so the size check below means exactly one alert for this attempt;
        // it is fatal because the first element is read next.
        alerts.clear();
        answer = c.typed;
        DoubleClick(mDocument.view, labelPoint());
        EXPECT_EQ(name(0), "height");
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0], c.alert);
    }

    // On a locked collection a double click drags instead (here back onto its own strip, refused).
    mDocument.collection->SetLocked(true);
    // Emptied so that it can only be filled by a new prompt; it stays empty through the next two
    // checks.
    shown.clear();
    {
        // Catches the drag that the locked label starts, in place of the platform's own loop, and
        // hands it to the strip the attribute already lies on.
        CDropOnto back(*Wrapper(0), AxisStripPoint(0));
        DoubleClick(mDocument.view, labelPoint());
        EXPECT_TRUE(back.mOffered);
    }
    EXPECT_EQ(shown, "") << "no rename prompt";
    EXPECT_EQ(name(0), "height");
    // Unlocked before the next case, so that the attribute's flag alone prevents the renaming
    // there.
    mDocument.collection->SetLocked(false);

    // An attribute kept out of tables is not renamed either.
    zo_CAttributeReference height;
    ASSERT_TRUE(mDocument.collection->FindAttribute(zan_CString("height"), height, false));
    // SetFlags is given the whole value, not one bit to add, and the later call with 0 clears it.
    // The answer is "tall", a name accepted earlier, so the name check cannot be what stops the
    // rename.
    height.GetAttribute()->SetFlags(zo_CAttribute::kAttrNotInTable);
    answer = "tall";
    DoubleClick(mDocument.view, labelPoint());
    EXPECT_EQ(shown, "");
    EXPECT_EQ(name(0), "height");
    height.GetAttribute()->SetFlags(0);
    dialogs = saved;

    // A press on the label drags the attribute: back onto its own strip it is refused, onto the vertical
    // axis it is placed there.
    {
        CDropOnto back(*Wrapper(0), AxisStripPoint(0));
        // One click is enough, as the installed loop takes any press for a drag. The drop is
        // offered and refused, so both slots keep their contents.
        Click(mDocument.view, labelPoint());
        EXPECT_TRUE(back.mOffered);
        EXPECT_EQ(name(0), "height");
        EXPECT_EQ(name(1), "");
    }
    // Created after the block above has put the platform back, so this loop in turn restores the
    // real one when the test ends.
    CDropOnto onto(*Wrapper(1), AxisStripPoint(1));
    Click(mDocument.view, labelPoint());
    EXPECT_TRUE(onto.mOffered);
    EXPECT_EQ(name(1), "height");
    EXPECT_EQ(MenuText(57643), "Undo Attribute Assignment");
}
