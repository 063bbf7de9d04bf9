// A case table in the running program: inserted beside its collection, edited, resized, reordered,
// sorted, hidden, shown with formulas, undone and redone, saved and opened again, through the
// application's windows and real mouse and key events on the offscreen platform.
#include "app/shell/tests/ProgramStart.h"
#include "app/collections/tests/CollectionsTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableRowHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableComponent.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/attributes/zo_UAttributeNameDialogs.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/tests/ProgramMenuText.h"
#include "app/shell/components/zo_CDataSourceView.h"
#include "app/shell/windows/zo_CTitleBarView.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/ui/trackers/zan_CDragImage.h"
#include "framework/ui/trackers/zan_MDroppable.h"
#include "platform/zan_win_CInputState.h"
#include "framework/ui/mfc/zan_CPrivWinScrollBarHelper.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollInfo.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

/// A drag loop that drops the offered items on one target at a window point.
class CDropLoop : public zan_MInterchangePlatform {
public:
    explicit CDropLoop(zan_MInterchangePlatform* iPrevious) : mPrevious(iPrevious) { zan_SetInterchangePlatform(this); }
    ~CDropLoop() override { zan_SetInterchangePlatform(mPrevious); }
    // The clipboard side of the interface is stubbed out: no client comes back and whatever is put
    // there is dropped, so a copy or paste has no effect while the loop is installed.
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override { return nullptr; }
    void PutOnClipboard(std::vector<zan_SInterchangeItem>) override {}
    // Answering true without looking at any movement makes the press itself count as the start of
    // a drag, so a plain Click is enough to run a whole drag and drop.
    bool DetectDrag(const zan_CMouseEvent&) override { return true; }
    // Runs the whole drag inside one call. Each item offered by the source is copied into a fake
    // client and its format noted, then the target gets DragEnter and Drop at mDropAt. The return
    // value is what Drop reports, or 0 when there is no target or DragEnter refuses.
    std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t) override {
        interchangetest::FakeClient client;
        for (const zan_SInterchangeItem& item : ioSource.GetItems()) {
            // Building the string from the two iterators keeps the exact byte count, so zero bytes
            // inside an item survive the copy.
            client.Set(0, item.formatCode, std::string(item.medium.bytes.begin(), item.medium.bytes.end()));
            mOffered.push_back(item.formatCode);
        }
        client.SetDropEffect(zan_kDropEffectMove);
        // A target that answers DragEnter with 0 must not receive Drop, as in a real drag. The
        // formats have been recorded by then, so mOffered can be checked even after a refusal.
        if (mTarget == nullptr || mTarget->DragEnter(client, mDropAt) == 0)
            return 0;
        return mTarget->Drop(client, mDropAt);
    }
    // Borrowed, not owned: it is kept just to be reinstalled by the destructor.
    zan_MInterchangePlatform* mPrevious;
    zan_MDroppable* mTarget = nullptr;
    // Given in window coordinates, the same that HeaderPoint and BodyPoint return. It has to be
    // set before the press that starts the drag, since the drop happens during that press.
    zan_SPoint mDropAt;
    // Format codes in the order the source offers them, added to by each drag and not cleared
    // between drags.
    std::vector<std::uint32_t> mOffered;
};

// Fixture that plays the user. The mouse and key helpers send Qt events to mView or the focus
// widget, and the reading helpers look at the table through mTableView. Both pointers must be set
// first, either by StartWithTable or by the test itself, and are of use only while the test's own
// application object lives.
class CaseTableWindow : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        // The dialog hooks are shared by the whole process, so the full set is copied before one
        // of them is replaced. The replacement notes the alert as "list/item" where a modal box
        // would otherwise hold up the test.
        mSavedNames = zo_GetAttributeNameDialogs();
        zo_GetAttributeNameDialogs().mAlertFromList = [this](QWidget*, std::int32_t iList, std::int32_t iItem) {
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
        };
    }
    void TearDown() override {
        // The replaced hook captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        zo_GetAttributeNameDialogs() = mSavedNames;
        // The input state is shared by the process as well. Clearing it keeps buttons or keys from
        // one test out of the next one.
        zan_win_CInputState::Get().PrivSet(0, 0, {});
    }
    // Delivers one mouse event to mView synchronously. iButton is the button that changed and
    // iHeld the buttons down after the event: a press names the left button in both, a release has
    // an empty iHeld, and a move has no changed button but keeps the left one held.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld, Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    // Queues the release before sending the press. A press handler that runs its own event loop
    // until the button comes up would otherwise never return; if the handler returns at once,
    // processEvents delivers the release instead.
    void Click(QPoint iAt) {
        // The point is captured by value and mView is the timer's context, so the queued release
        // depends on no local of this call.
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Works like Click: moves and release are queued first, then the press is sent. A drag from
    // (10, 5) to (40, 5) gives a press at (10, 5), moves to (25, 5), (40, 5) and (40, 5) again,
    // and a release at (40, 5).
    void Drag(QPoint iFrom, QPoint iTo) {
        const QPoint middle = (iFrom + iTo) / 2;
        for (const QPoint at : {middle, iTo, iTo})
            QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iTo, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iFrom, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Sends one key press per character with key code 0, so the character travels in the event's
    // text alone. The target is picked once, before the first character, and the whole text goes
    // to it.
    void Type(const std::string& iText) {
        // An open cell editor holds the focus and so gets the text; with no focus widget the keys
        // go to the document view.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : mView;
        for (char c : iText) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(target, &press);
        }
        QCoreApplication::processEvents();
    }
    // Sends a key by its code and without text, for keys that act and do not insert. Whatever the
    // key causes, such as opening the next cell's editor, has had its events processed when this
    // returns.
    void Key(int iKey, Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : mView;
        QKeyEvent press(QEvent::KeyPress, iKey, iModifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers);
        QApplication::sendEvent(target, &release);
        QCoreApplication::processEvents();
    }
    /// The window point of the header cell's centre, or of a point dx from its right edge.
    QPoint HeaderPoint(std::int32_t iColumn, double iFromRight = -1.0) {
        // The negative default of iFromRight selects the centre; zero or more measures leftwards
        // from the right edge. For a cell from 0 to 80, the default gives 40 and iFromRight 2
        // gives 78, a point for grabbing the column's edge.
        zo_CCaseTableColHeaderView& header = *mTableView->GetColumnHeaderView();
        zan_SRect cell = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, 0));
        zan_SPoint at(iFromRight >= 0.0 ? cell.right - iFromRight : (cell.left + cell.right) / 2,
                      (cell.top + cell.bottom) / 2);
        // Converts the point in place from the header's own coordinates to those of mView, which
        // Mouse expects.
        header.LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    /// The window point of the body cell's centre.
    QPoint BodyPoint(std::int32_t iColumn, std::int32_t iRow) {
        // The cell's rectangle comes from the table's geometry and is then mapped through the body
        // view, so the result follows the current scroll position. A row scrolled out of sight
        // gives a point outside the visible body, and a test must compute the point again after
        // scrolling.
        zan_CTableView& body = *mTableView->GetBodyView();
        zan_SRect cell = body.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, iRow));
        zan_SPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        body.LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    // Turns "no edit open" into a default cell whose IsDefined is false, so a test can compare the
    // result directly with the cell it expects.
    zan_CTableCell EditCell() {
        zan_CTableCell cell;
        return mTableView->GetBodyView()->GetEditCell(cell) ? cell : zan_CTableCell();
    }
    // Joins the names from the shared layout in display order, for example "age,weight". Hidden
    // columns drop out of the list and the "<new>" column is not part of it, so one string checks
    // order, hiding and new attributes together.
    std::string Columns() {
        zo_CCaseTableSharedLayout& layout = *mTableView->GetModel().GetSharedLayout();
        std::string names;
        for (int c = 0; c < layout.GetColumnCount(); ++c) {
            zo_CAttributeReference attribute;
            layout.GetColumnAttribute(c, attribute);
            names += (c > 0 ? "," : "") + attribute.Name().ToStdString();
        }
        return names;
    }
    // Reads the values through the table's sorter, so they come in the order of the rows shown,
    // not in the order they were entered. An empty value is reported as -1, which means test data
    // must not use -1 itself.
    std::vector<double> Shown(zo_CTableContent& ioContent, const char* iName) {
        zo_CCaseDataSorter& sorter = ioContent.GetSorter();
        zo_CAttributeReference attribute;
        std::vector<double> values;
        // An unknown name gives an empty vector, which differs from an attribute whose values are
        // all empty: that one gives a -1 for each case.
        if (!sorter.FindAttribute(zan_CString(iName), attribute, true))
            return values;
        for (int i = 0; i < sorter.GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            sorter.GetCaseValue(i, attribute, value);
            values.push_back(value.IsEmpty() ? -1.0 : value.GetDouble());
        }
        return values;
    }

    /// The program's first document with a collection of the columns (at 500, 20) and a case table of it at
    /// (20, 20), painted; the table's view is mTableView. Null when a step fails.
    zo_CTableFrame* StartWithTable(zo_mfc_CLoomfieldApp& ioApp,
                                   const std::vector<std::pair<const char*, std::vector<double>>>& iColumns) {
        // Every failing step returns null so that the calling test can stop with one ASSERT. ioApp
        // belongs to the caller and must outlive the frame returned and the pointers stored in the
        // fixture.
        zo_mfc_CChildFrame* child = shelltest::StartProgram(ioApp);
        if (child == nullptr || !child->DoCommand(38952))
            return nullptr;
        CLoomfieldView* view = child->GetView();
        mView = view;
        cdc_COverlapFrameContainer& frames = view->GetFrames();
        // The new document's first frame is the collection's, because the collection is inserted
        // before anything else.
        auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
        if (collectionFrame == nullptr)
            return nullptr;
        // The columns go in before the table is inserted, so the table starts out with all of them
        // and column indexes follow the order in iColumns.
        for (const auto& [name, values] : iColumns)
            coltest::AddNumbers(*collectionFrame->GetCollection(), name, values);
        // The mouse helpers hit whatever lies at a window point, so the collection is moved clear
        // of the table, which goes to x 20 further down.
        collectionFrame->SetLocation(zan_SPoint(500, 20));
        // The collection's frame is still the current one here, which is what gives the new table
        // its collection.
        if (!child->DoCommand(38953))
            return nullptr;
        zo_CTableFrame* frame = nullptr;
        for (const auto& each : frames.GetFrames())
            if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
                frame = table;
        if (frame == nullptr)
            return nullptr;
        frame->SetLocation(zan_SPoint(20, 20));
        mTableView = dynamic_cast<zo_CCaseTableView*>(frame->GetTableView());
        if (mTableView == nullptr)
            return nullptr;
        // Painting and then processing events lets pending work settle before a test reads cell
        // positions or sends its first click.
        view->repaint();
        QCoreApplication::processEvents();
        return frame;
    }

    // The dialog hooks as they were before SetUp, for TearDown to put back.
    zo_SAttributeNameDialogs mSavedNames;
    // Alerts raised by the name dialogs as "list/item"; empty means that no name was refused.
    std::vector<std::string> mAlerts;
    // The document view that gets the mouse events. All window points in these tests are in its
    // coordinates.
    QWidget* mView = nullptr;
    zo_CCaseTableView* mTableView = nullptr;
};

} // namespace

// Carries one document through a chain of edits, saves it, and checks in a second application that
// the file gives the same table back. The stages build on each other: an undo or redo at the end
// of a stage leaves the state that later stages and the final checks count on.
TEST_F(CaseTableWindow, TypeResizeMoveSortHideShowFormulasUndoSaveAndOpenAgain) {
    // The process id in the folder name keeps test processes running at the same time from writing
    // to the same file.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_case_table_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "table.vlt").string();
    // Declared outside the two blocks because the width set in the first application is compared
    // with the one read by the second.
    double widened = 0.0;
    {
        // The block ends the first application before the second starts, so what the second shows
        // can come from the file alone.
        zo_mfc_CLoomfieldApp app;
        // Answers the file name prompt, since the document has no file yet when it is saved.
        app.mPromptFileName = [&](bool, const std::string&) { return path; };
        ASSERT_TRUE(app.InitInstance({}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        CLoomfieldView* view = child->GetView();
        mView = view;
        // An ASSERT inside a lambda leaves just the lambda. A failed undo or redo marks the test
        // as failed, but the steps after it still run.
        const auto undo = [&] { ASSERT_TRUE(child->DoCommand(57643)); };
        const auto redo = [&] { ASSERT_TRUE(child->DoCommand(57644)); };

        // A collection with two attributes, then Insert > Case Table with its frame current.
        ASSERT_TRUE(child->DoCommand(38952));
        cdc_COverlapFrameContainer& frames = view->GetFrames();
        auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
        ASSERT_NE(collectionFrame, nullptr);
        zo_CCollection* collection = collectionFrame->GetCollection();
        coltest::AddNumbers(*collection, "age", {30, 10, 20});
        coltest::AddNumbers(*collection, "weight", {5, 6, 7});
        collectionFrame->SetLocation(zan_SPoint(500, 20));
        ASSERT_TRUE(child->DoCommand(38953));
        zo_CTableFrame* frame = nullptr;
        for (const auto& each : frames.GetFrames())
            if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
                frame = table;
        ASSERT_NE(frame, nullptr);
        frame->SetLocation(zan_SPoint(20, 20));
        zo_CTableContent& content = *frame->GetContent();
        // A table that came up without a source is pointed at the collection here, so the rest of
        // the test has a bound table either way.
        if (content.GetSourceNode() == nullptr)
            content.SetSourceRef(collectionFrame->GetContainerEntry()->GetReference());
        mTableView = dynamic_cast<zo_CCaseTableView*>(frame->GetTableView());
        ASSERT_NE(mTableView, nullptr);
        QCoreApplication::processEvents();
        view->repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(Columns(), "age,weight");

        // Typing a name into "<new>" makes an attribute; its first value follows in the body.
        Click(HeaderPoint(2));
        // With "age" and "weight" in columns 0 and 1, the clicked column 2 is the "<new>" one.
        zan_CTableView& header = *mTableView->GetColumnHeaderView();
        zan_CTableCell editing;
        ASSERT_TRUE(header.GetEditCell(editing));
        EXPECT_EQ(editing, zan_CTableCell(2, 0));
        Type("tall");
        Key(Qt::Key_Return);
        // An alert here would mean that the name was refused.
        EXPECT_TRUE(mAlerts.empty());
        EXPECT_EQ(Columns(), "age,weight,tall");
        zan_CTableView& body = *mTableView->GetBodyView();
        // Return in the header both creates the attribute and opens the editor on the first case
        // of the new column, so the next text typed is a value and not a name.
        zan_CTableCell valueCell;
        ASSERT_TRUE(body.GetEditCell(valueCell));
        EXPECT_EQ(valueCell, zan_CTableCell(2, 0));
        Type("180");
        Key(Qt::Key_Return);
        // Just the first case has a value; the two -1 entries are the empty values of the other
        // cases.
        EXPECT_EQ(Shown(content, "tall"), (std::vector<double>{180, -1, -1}));
        // The value and the attribute are separate undo steps. The first undo empties 180, the
        // second removes the column, and two redos bring them back in the opposite order.
        undo();
        EXPECT_EQ(Shown(content, "tall"), (std::vector<double>{-1, -1, -1}));
        undo();
        EXPECT_EQ(Columns(), "age,weight");
        redo();
        redo();
        EXPECT_EQ(Columns(), "age,weight,tall");
        EXPECT_EQ(Shown(content, "tall"), (std::vector<double>{180, -1, -1}));

        // The right edge of "age" dragged 30 to the right widens it by 30, one undo step.
        zan_CTableGeometry& widths = *mTableView->GetModel().GetColumnHeaderTable()->GetGeometry();
        // The width is taken before the drag, as the expected result is relative to it.
        const double before = widths.GetColumnWidth(0);
        // Two inside the right edge is close enough to grab it. Both ends come from the same
        // HeaderPoint and are rounded alike, so the distance is exactly 30: with a column 80 wide,
        // the drag runs from 78 to 108 and the width becomes 110.
        Drag(HeaderPoint(0, 2), HeaderPoint(0, 2) + QPoint(30, 0));
        widened = before + 30;
        EXPECT_EQ(widths.GetColumnWidth(0), widened);
        // Header and body have geometries of their own; if one missed the change, names would no
        // longer stand over their values.
        EXPECT_EQ(mTableView->GetModel().GetBodyTable()->GetGeometry()->GetColumnWidth(0), widened);
        undo();
        EXPECT_EQ(widths.GetColumnWidth(0), before);
        redo();
        EXPECT_EQ(widths.GetColumnWidth(0), widened);

        // A click selects "weight"; sorting by it descending reverses the rows the table shows.
        zo_CCaseTableSharedLayout& layout = *mTableView->GetModel().GetSharedLayout();
        // Column 0 is "age", and the sort command below works on the selected column: its values
        // 30, 10, 20 come out as 10, 20, 30.
        Click(HeaderPoint(0));
        EXPECT_EQ(layout.GetSelectionKind(), 3);
        EXPECT_TRUE(layout.IsColumnSelected(0));
        ASSERT_TRUE(child->DoCommand(38979));
        EXPECT_EQ(Shown(content, "age"), (std::vector<double>{10, 20, 30}));
        // Undo returns the rows to the order in which they were entered. The redo after it is
        // deliberate state for later: the reopened file is expected to show the sorted rows.
        undo();
        EXPECT_EQ(Shown(content, "age"), (std::vector<double>{30, 10, 20}));
        redo();

        // Hide "weight", show it again.
        layout.ClearSelectionKind();
        // "weight" is selected through the layout rather than with a click. The selection of "age"
        // was cleared first, as the hide command acts on the selected columns.
        layout.SelectColumn(1, true);
        ASSERT_TRUE(child->DoCommand(38939));
        EXPECT_EQ(Columns(), "age,tall");
        undo();
        EXPECT_EQ(Columns(), "age,weight,tall");
        redo();
        ASSERT_TRUE(child->DoCommand(38940));
        EXPECT_EQ(Columns(), "age,weight,tall");
        // Undoing the show leaves "weight" hidden for the rest of the test, so "tall" is column 1
        // from here on and the saved file has one hidden column.
        undo();
        EXPECT_EQ(Columns(), "age,tall");

        // Show Formulas grows the header band.
        zan_SRect headerFrame;
        // GetFrame fills in the rectangle passed to it, so it has to be called again after each
        // command to see the new height.
        header.GetFrame(headerFrame);
        const double band = headerFrame.Height();
        ASSERT_TRUE(child->DoCommand(38938));
        header.GetFrame(headerFrame);
        // The formula row is as high as the name row, so the band doubles exactly, for example
        // from 20 to 40.
        EXPECT_EQ(headerFrame.Height(), 2 * band);
        undo();
        header.GetFrame(headerFrame);
        EXPECT_EQ(headerFrame.Height(), band);

        // "tall" selected, then dragged by its name to the boundary before "age".
        Click(HeaderPoint(1));
        ASSERT_TRUE(layout.IsColumnSelected(1));
        {
            // From here to the end of the block drags run through the fake loop, with the column
            // header itself as the drop target.
            CDropLoop loop(zan_GetInterchangePlatform());
            loop.mTarget = mTableView->GetColumnHeaderView();
            // A point 58 to the left of the right edge of "age", far enough towards its left side
            // for the drop to count as the boundary before it.
            const QPoint before = HeaderPoint(0, 58);
            loop.mDropAt = zan_SPoint(before.x(), before.y());
            // The column is already selected, so this press starts a drag of it. Offer, enter and
            // drop all take place while the press is handled, and the queued release follows
            // afterwards.
            Click(HeaderPoint(1));
            // The column's own attribute format has to be the first one offered.
            EXPECT_EQ(loop.mOffered.front(), zo_CCaseTableColHeaderView::kAttributeFormat);
        }
        EXPECT_EQ(Columns(), "tall,age");
        undo();
        EXPECT_EQ(Columns(), "age,tall");
        redo();
        EXPECT_EQ(Columns(), "tall,age");

        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        // Opens the file as if it had been named at program start. mView still refers to the first
        // application, so the checks in this block use just the helpers that read through
        // mTableView or the content.
        zo_mfc_CLoomfieldApp app;
        ASSERT_TRUE(app.InitInstance({path}, false));
        cdc_COverlapFrameContainer& frames = app.GetMainFrame()->GetActiveChildFrame()->GetView()->GetFrames();
        zo_CTableFrame* frame = nullptr;
        for (const auto& each : frames.GetFrames())
            if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
                frame = table;
        ASSERT_NE(frame, nullptr);
        mTableView = dynamic_cast<zo_CCaseTableView*>(frame->GetTableView());
        ASSERT_NE(mTableView, nullptr);
        EXPECT_EQ(Columns(), "tall,age");
        // The hidden column is "weight", hidden by the undo of the show command.
        EXPECT_EQ(mTableView->GetModel().GetSharedLayout()->CountHiddenColumns(), 1);
        // The width belongs to the attribute and moves with it: "age" was column 0 when it was
        // widened and is column 1 after the drag.
        EXPECT_EQ(mTableView->GetModel().GetColumnHeaderTable()->GetGeometry()->GetColumnWidth(1), widened);
        EXPECT_EQ(Shown(*frame->GetContent(), "age"), (std::vector<double>{10, 20, 30}));
    }
    // Comes after both applications are closed, when the file is no longer in use.
    std::filesystem::remove_all(folder);
}

TEST_F(CaseTableWindow, ReturnAndTabCommitTheValueAndMoveTheEditToTheNextCell) {
    // The application is a local of the test and owns everything the helpers point at, so it has
    // to be declared before the table is started and last until the final check.
    zo_mfc_CLoomfieldApp app;
    zo_CTableFrame* frame = StartWithTable(app, {{"age", {30, 10}}, {"weight", {5, 6}}});
    ASSERT_NE(frame, nullptr);
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    zo_CTableContent& content = *frame->GetContent();

    // A click edits age of case 0; Tab commits and goes right, Return commits and goes down, Shift+Tab
    // back, Shift+Return up.
    Click(BodyPoint(0, 0));
    ASSERT_EQ(EditCell(), zan_CTableCell(0, 0));
    // The typed text takes the place of the old value: 30 becomes 31, not a mix of the two.
    Type("31");
    Key(Qt::Key_Tab);
    EXPECT_EQ(EditCell(), zan_CTableCell(1, 0));
    Type("8");
    Key(Qt::Key_Return);
    EXPECT_EQ(EditCell(), zan_CTableCell(1, 1));
    Type("9");
    // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so both are sent here as a
    // keyboard would send them.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(EditCell(), zan_CTableCell(0, 1));
    // Nothing was typed in this cell, so leaving it adds no undo step. The count of undo steps at
    // the end of the test depends on that.
    Key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(EditCell(), zan_CTableCell(0, 0)) << "an unchanged cell moves on without a change";
    EXPECT_EQ(Shown(content, "age"), (std::vector<double>{31, 10}));
    EXPECT_EQ(Shown(content, "weight"), (std::vector<double>{8, 9}));

    // From the last case Return goes to the new-case row, where a typed value and Tab make a case and
    // the edit goes on in that case's next cell.
    Key(Qt::Key_Return);
    // The first Return goes from row 0 to row 1, the second to row 2. With two cases, in rows 0
    // and 1, row 2 is the new-case row.
    Key(Qt::Key_Return);
    ASSERT_EQ(EditCell(), zan_CTableCell(0, 2));
    Type("40");
    // Committing 40 creates case 2 and so moves the new-case row to row 3; the edit stays with the
    // new case and goes to its weight.
    Key(Qt::Key_Tab);
    EXPECT_EQ(EditCell(), zan_CTableCell(1, 2));
    Type("4");
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(content, "age"), (std::vector<double>{31, 10, 40}));
    EXPECT_EQ(Shown(content, "weight"), (std::vector<double>{8, 9, 4}));
    EXPECT_EQ(EditCell(), zan_CTableCell(1, 3)) << "the new-case row again";
    // Leaves the new-case row without typing, so no case is added and the undo commands below
    // start with the last value committed.
    Key(Qt::Key_Escape);

    // Each committed value is one undo step: 4, the new case, 9, 8, 31.
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(Shown(content, "weight"), (std::vector<double>{8, 9, -1}));
    // This step takes back the whole new case, so the list shrinks to two entries and does not
    // keep an empty third one.
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(Shown(content, "age"), (std::vector<double>{31, 10}));
    // The three steps left are 9, 8 and 31, undone in that order, which brings back the starting
    // values of both columns.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(Shown(content, "age"), (std::vector<double>{30, 10}));
    EXPECT_EQ(Shown(content, "weight"), (std::vector<double>{5, 6}));
}

TEST_F(CaseTableWindow, AMillionCasesScrollByWheelBarAndKeys) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    ASSERT_TRUE(child->DoCommand(38952));
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
    ASSERT_NE(collectionFrame, nullptr);
    constexpr std::int32_t kCases = 1000000;
    zo_CCollection& collection = *collectionFrame->GetCollection();
    zo_CAttributeReference index;
    collection.AddAttribute(index, zan_CString("index"), 0);
    // A formula gives each case its value, so no list of a million numbers has to be built or
    // stored by the test.
    collection.SetAttributeFormula(index, coltest::Formula("caseIndex"));
    collection.InsertCases(0, kCases);
    collectionFrame->SetLocation(zan_SPoint(500, 20));
    ASSERT_TRUE(child->DoCommand(38953));
    zo_CTableFrame* frame = nullptr;
    for (const auto& each : frames.GetFrames())
        if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
            frame = table;
    ASSERT_NE(frame, nullptr);
    frame->SetLocation(zan_SPoint(20, 20));
    mTableView = dynamic_cast<zo_CCaseTableView*>(frame->GetTableView());
    ASSERT_NE(mTableView, nullptr);
    view->repaint();
    QCoreApplication::processEvents();

    // The scroll info whose position is the vertical offset of the rows; the row tests below read
    // and set it.
    zan_CScrollInfo& rows = *frame->GetScroller()->GetScroller()->GetInfo(2);
    zan_CTableView& body = *mTableView->GetBodyView();
    // Row 0 stands for all rows when distances are turned into numbers of rows.
    const double rowHeight = body.GetTable()->GetGeometry()->GetRowHeight(0);
    // The row shown at the top of the body, and the last one shown.
    const auto top = [&] { return body.GetTable()->GetGeometry()->GetRowAt(rows.GetPosition() + 1); };
    // The offsets of 1 keep the probe inside a row and off the line between two rows. With rows 20
    // high, position 40 and 100 visible, top looks at 41 and finds row 2, bottom looks at 139 and
    // finds row 6; at 140 it would already be row 7.
    const auto bottom = [&] {
        return body.GetTable()->GetGeometry()->GetRowAt(rows.GetPosition() + rows.GetVisibleSize() - 1);
    };
    // Sends a wheel event to the widget named, which is the document view or the scroll bar. Qt
    // counts rotation in eighths of a degree, so a usual notch is 120, and a negative value turns
    // towards the user and scrolls down.
    const auto wheel = [&](QWidget* iOver, QPoint iAt, int iRotation) {
        QWheelEvent event(QPointF(iAt), QPointF(iOver->mapToGlobal(iAt)), QPoint(), QPoint(0, iRotation),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(iOver, &event);
        QCoreApplication::processEvents();
    };
    ASSERT_EQ(top(), 0);

    // The wheel over the body: a notch back is three rows down, two notches forward back to the start.
    wheel(mView, BodyPoint(0, 2), -120);
    // Three line steps of the table's rows.
    EXPECT_GT(rows.GetPosition(), 2 * rowHeight);
    // A range rather than an exact value, since a line step may be a little smaller than a row:
    // for rows 20 high, the position must be above 40 and at most 60.
    EXPECT_LE(rows.GetPosition(), 3 * rowHeight);
    // Row 5 is aimed at because about three rows have scrolled away and a lower number could be
    // out of sight. Two notches ask for more than was scrolled, so the position has to stop at 0.
    wheel(mView, BodyPoint(0, 5), 240);
    EXPECT_EQ(rows.GetPosition(), 0);
    // Over the page outside any frame the wheel scrolls the page, not the table.
    wheel(mView, QPoint(mView->width() - 5, mView->height() - 5), -120);
    EXPECT_EQ(rows.GetPosition(), 0);

    // The keys, with the frame the target after a press in the case numbers: End shows the last case and
    // the new-case row, Home the first, Page Down the next screen.
    zan_SRect numbers;
    // The frame is given in the coordinates of the table view around it, so that view does the
    // conversion to window coordinates. Half a row below the top is the middle of the first case
    // number.
    mTableView->GetRowHeaderView()->GetFrame(numbers);
    zan_SPoint inNumbers((numbers.left + numbers.right) / 2, numbers.top + rowHeight / 2);
    mTableView->LocalToWindow(inNumbers);
    // A press on a case number makes the frame the target of keys without opening a cell editor,
    // so End, Home and Page Down act on the table.
    Click(QPoint(static_cast<int>(inNumbers.h), static_cast<int>(inNumbers.v)));
    Key(Qt::Key_End);
    // Cases fill rows 0 to 999999, so the row with index kCases is the one after the last case.
    EXPECT_EQ(bottom(), kCases) << "the new-case row ends the table";
    // The row at the top has to be near the end too, given that fewer than 100 rows fit in the
    // frame.
    EXPECT_GT(top(), kCases - 100);
    view->repaint();
    Key(Qt::Key_Home);
    EXPECT_EQ(top(), 0);
    // The last row of the first screen should be near the top after Page Down. One row either way
    // is allowed because the bottom row may be partly cut off.
    const std::int32_t shown = bottom();
    Key(Qt::Key_PageDown);
    EXPECT_GE(top(), shown - 1);
    EXPECT_LE(top(), shown + 1);

    // The scroll bar: a press below its thumb pages down; the wheel over the bar moves the table with it.
    QScrollBar* bar =
        static_cast<zan_CPrivWinScrollBarHelper*>(frame->GetScroller()->GetVerticalBar()->GetHelper())->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    const double before = rows.GetPosition();
    // The bar's width serves as the height of its arrow button, so the point lies just above the
    // lower arrow and below the thumb. For a bar 16 wide and 200 high, that is y 182.
    const QPoint nearBottom(bar->width() / 2, bar->height() - bar->width() - 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(nearBottom), QPointF(bar->mapToGlobal(nearBottom)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Press and release are sent back to back, with no event processing in between, so that the
    // bar's auto-repeat gets no time to page a second time.
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(nearBottom), QPointF(bar->mapToGlobal(nearBottom)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    QCoreApplication::processEvents();
    EXPECT_GT(rows.GetPosition(), before);
    EXPECT_LT(rows.GetPosition(), before + 2 * rows.GetVisibleSize()) << "one page, not to the end";
    // The bar holds whole numbers, so the position is cut to an integer before comparing.
    EXPECT_EQ(bar->value(), static_cast<int>(rows.GetPosition()));
    const double paged = rows.GetPosition();
    wheel(bar, QPoint(bar->width() / 2, bar->height() / 2), -120);
    EXPECT_GT(rows.GetPosition(), paged);
    EXPECT_EQ(bar->value(), static_cast<int>(rows.GetPosition())) << "the table follows the bar";
    view->repaint();
}

TEST_F(CaseTableWindow, TheCellEditorNeverStaysOverAnotherRowWhenTheRowsScroll) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    ASSERT_TRUE(child->DoCommand(38952));
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
    ASSERT_NE(collectionFrame, nullptr);
    constexpr std::int32_t kCases = 300;
    std::vector<double> values;
    // Each case holds its own index, so a value written to the wrong row shows up as a mismatch at
    // that row.
    for (std::int32_t i = 0; i < kCases; ++i)
        values.push_back(i);
    coltest::AddNumbers(*collectionFrame->GetCollection(), "v", values);
    collectionFrame->SetLocation(zan_SPoint(500, 20));
    ASSERT_TRUE(child->DoCommand(38953));
    zo_CTableFrame* frame = nullptr;
    for (const auto& each : frames.GetFrames())
        if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
            frame = table;
    ASSERT_NE(frame, nullptr);
    frame->SetLocation(zan_SPoint(20, 20));
    zo_CTableContent& content = *frame->GetContent();
    mTableView = dynamic_cast<zo_CCaseTableView*>(frame->GetTableView());
    ASSERT_NE(mTableView, nullptr);
    view->repaint();
    QCoreApplication::processEvents();
    zan_CScrollInfo& rows = *frame->GetScroller()->GetScroller()->GetInfo(2);
    zan_CTableView& body = *mTableView->GetBodyView();

    // While a cell is edited its editor lies on that cell, and the cell is inside the visible body.
    const auto editorOnItsCell = [&]() -> ::testing::AssertionResult {
        // Having no edit open counts as success: scrolling may close the editor or carry it along,
        // but must not leave it over another row.
        const zan_CTableCell cell = EditCell();
        if (!cell.IsDefined())
            return ::testing::AssertionSuccess();
        // When a cell is reported as edited, the focus must be on a widget other than the document
        // view, namely the editor.
        QWidget* editor = QApplication::focusWidget();
        if (editor == nullptr || editor == mView)
            return ::testing::AssertionFailure() << "an edit without an editor";
        // The editor's rectangle is mapped to mView, the same coordinates that BodyPoint uses for
        // the centre of the cell.
        const QRect shown(editor->mapTo(mView, QPoint(0, 0)), editor->size());
        const QPoint centre = BodyPoint(cell.column, cell.row);
        zan_SRect visible;
        body.GetFrameInWindow(visible);
        zan_SRect clip;
        // The scroller's frame in the window is the area in which rows can be seen; the cell's
        // centre has to lie between its top and bottom.
        frame->GetScroller()->GetFrameInWindow(clip);
        if (!shown.contains(centre))
            return ::testing::AssertionFailure()
                   << "the editor at y " << shown.top() << " lies off its cell at y " << centre.y();
        if (centre.y() < clip.top || centre.y() > clip.bottom)
            return ::testing::AssertionFailure() << "the edited cell is scrolled out of sight";
        return ::testing::AssertionSuccess();
    };
    // Aims at row 1 where it lies at the moment of the call, so it is used while the table is at
    // its top and that row is in sight.
    const auto wheelDown = [&] {
        const QPoint at = BodyPoint(0, 1);
        QWheelEvent event(QPointF(at), QPointF(mView->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mView, &event);
        QCoreApplication::processEvents();
    };
    // One way of scrolling under an open editor, with the name that SCOPED_TRACE prints on
    // failure.
    struct SCase {
        const char* mName;
        std::function<void()> mScroll;
    };
    const SCase cases[] = {
        {"End", [&] { Key(Qt::Key_End); }},
        {"Page Down", [&] { Key(Qt::Key_PageDown); }},
        {"wheel", wheelDown},
    };
    for (const SCase& each : cases) {
        SCOPED_TRACE(each.mName);
        // ScrollTo may report false when there is nothing to move, so already being at 0 is
        // accepted as well. Each round starts from the top, because the check below needs a
        // position above 0 that comes from this round's scrolling.
        ASSERT_TRUE(rows.ScrollTo(0.0) || rows.GetPosition() == 0.0);
        view->repaint();
        QCoreApplication::processEvents();
        Click(BodyPoint(0, 0));
        ASSERT_EQ(EditCell(), zan_CTableCell(0, 0));
        each.mScroll();
        EXPECT_GT(rows.GetPosition(), 0.0) << "the rows scrolled";
        EXPECT_TRUE(editorOnItsCell());
        // Typed after the rows have moved, to find an editor or a commit that still points at the
        // old cell.
        Type("77");
        Key(Qt::Key_Return);
        EXPECT_TRUE(editorOnItsCell());
        // Closes whatever edit Return may have left open, so the next round starts without one.
        Key(Qt::Key_Escape);
        // Whatever was typed went to a row the user could see, or nowhere.
        const std::vector<double> shown = Shown(content, "v");
        // All 300 values must still equal their index, case 0 included, where the edit began. The
        // 77 typed after scrolling has therefore changed none of them.
        for (std::int32_t i = 0; i < kCases; ++i)
            EXPECT_EQ(shown[static_cast<std::size_t>(i)], i) << "case " << i;
    }

    // A text typed before the rows scroll is committed to the cell it was typed into.
    ASSERT_TRUE(rows.ScrollTo(0.0) || rows.GetPosition() == 0.0);
    // Comes after the loop because it changes the data: once case 1 holds 42, the values no longer
    // equal their indexes.
    Click(BodyPoint(0, 1));
    ASSERT_EQ(EditCell(), zan_CTableCell(0, 1));
    Type("42");
    wheelDown();
    // The scroll commits the text and then closes the edit, so the value is kept although Return
    // was not pressed.
    EXPECT_FALSE(EditCell().IsDefined());
    EXPECT_EQ(Shown(content, "v")[1], 42);

    // A click in a scrolled table edits the cell under the pointer, with the editor on it.
    ASSERT_TRUE(rows.ScrollTo(200.0));
    view->repaint();
    // Picks a row 60 below the top of the visible part. For rows 20 high, that is offset 260 and
    // row 13.
    const std::int32_t middle = body.GetTable()->GetGeometry()->GetRowAt(rows.GetPosition() + 60.0);
    Click(BodyPoint(0, middle));
    ASSERT_EQ(EditCell(), zan_CTableCell(0, middle));
    EXPECT_TRUE(editorOnItsCell());
    Key(Qt::Key_Escape);

    // Return past the last row in sight moves the edit down and brings its row into sight.
    ASSERT_TRUE(rows.ScrollTo(0.0) || rows.GetPosition() == 0.0);
    // One less than the row at the bottom edge, as that one may be cut off. With 130 visible and
    // rows 20 high, the bottom row is 6 and last is 5; the first Return goes to row 6 and the
    // second to row 7, which has to be scrolled into sight.
    const std::int32_t last = body.GetTable()->GetGeometry()->GetRowAt(rows.GetVisibleSize() - 1) - 1;
    Click(BodyPoint(0, last));
    ASSERT_EQ(EditCell(), zan_CTableCell(0, last));
    Key(Qt::Key_Return);
    EXPECT_TRUE(editorOnItsCell());
    Key(Qt::Key_Return);
    EXPECT_EQ(EditCell(), zan_CTableCell(0, last + 2));
    EXPECT_TRUE(editorOnItsCell());
}

TEST_F(CaseTableWindow, RenameCollectionIsOfferedForANamedUnlockedCollectionFromItsTableToo) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    ASSERT_TRUE(child->DoCommand(38952));
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
    ASSERT_NE(collectionFrame, nullptr);
    zo_CCollection& collection = *collectionFrame->GetCollection();
    coltest::AddNumbers(collection, "age", {30, 10});
    collectionFrame->SetLocation(zan_SPoint(500, 20));
    ASSERT_TRUE(child->DoCommand(38953));
    zo_CTableFrame* frame = nullptr;
    for (const auto& each : frames.GetFrames())
        if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
            frame = table;
    ASSERT_NE(frame, nullptr);
    frame->SetLocation(zan_SPoint(20, 20));
    view->repaint();
    QCoreApplication::processEvents();

    std::vector<std::string> asked;
    zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
    // A copy of the shared dialog hooks, taken before one is replaced, so they can be put back at
    // the end.
    const zo_SComponentDialogs saved = dialogs;
    std::string answer = "Cars";
    // Answers the name prompt as a user pressing OK would. It reads answer by reference, so a
    // later step can change the reply without setting the hook again.
    dialogs.mPromptFromList = [&](zan_HWND, std::int32_t iList, std::int32_t iItem, zan_CString& ioText,
                                  std::int32_t) {
        // Records list, item and the text the prompt opens with, before that text is replaced by
        // the answer.
        asked.push_back(std::to_string(iList) + "/" + std::to_string(iItem) + " " + ioText.ToStdString());
        ioText = zan_CString(answer);
        return true;
    };
    const auto name = [&] {
        zan_CString text;
        collection.GetName(text);
        return text.ToStdString();
    };
    // The name the new collection was given, kept because undo has to bring back exactly this one.
    const std::string first = name();
    constexpr std::uint32_t kRenameCollection = 38920;
    bool enabled = false;
    for (zan_CComponentFrame* current :
         {static_cast<zan_CComponentFrame*>(collectionFrame), static_cast<zan_CComponentFrame*>(frame)}) {
        // The menu state depends on the current frame. The table comes second in the list, so it
        // is still current when the rename command is run after the loop.
        frames.SetCurrentFrame(current);
        (void)programtest::MenuText(app, *child, kRenameCollection, enabled);
        EXPECT_TRUE(enabled) << (current == frame ? "the table's collection" : "the collection");
    }

    // From the table's Data menu: the collection takes the new name, one undo step.
    ASSERT_TRUE(child->DoCommand(kRenameCollection));
    // One prompt was shown, and it opened with the collection's old name.
    EXPECT_EQ(asked, (std::vector<std::string>{"1345/14 " + first}));
    EXPECT_EQ(name(), "Cars");
    ASSERT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(name(), first);

    // A double click on the table's data-source label renames too.
    zo_CDataSourceView* label = frame->GetTitleBar()->GetDataSourceView();
    ASSERT_NE(label, nullptr);
    zan_SRect bounds;
    label->GetFrameInWindow(bounds);
    const QPoint at(static_cast<int>((bounds.left + bounds.right) / 2),
                    static_cast<int>((bounds.top + bounds.bottom) / 2));
    // The hook sees this new reply through its reference.
    answer = "Trucks";
    // Qt delivers a double click as press, release, double click, release. Click sends the first
    // pair and the two calls after it the second.
    Click(at);
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(name(), "Trucks");

    // Locked, it keeps its name: the item is grey.
    collection.SetLocked(true);
    (void)programtest::MenuText(app, *child, kRenameCollection, enabled);
    EXPECT_FALSE(enabled);
    // The hook refers to locals of this test, so it has to be removed before they go.
    dialogs = saved;
}

TEST_F(CaseTableWindow, TheWheelPassesToThePageWhenTheTableCanScrollNoFurther) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    ASSERT_TRUE(child->DoCommand(38952));
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
    ASSERT_NE(collectionFrame, nullptr);
    std::vector<double> values;
    for (int i = 0; i < 200; ++i)
        values.push_back(i);
    coltest::AddNumbers(*collectionFrame->GetCollection(), "v", values);
    collectionFrame->SetLocation(zan_SPoint(500, 20));
    ASSERT_TRUE(child->DoCommand(38953));
    zo_CTableFrame* frame = nullptr;
    for (const auto& each : frames.GetFrames())
        if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
            frame = table;
    ASSERT_NE(frame, nullptr);
    // A table low on a page taller than the window.
    frame->SetLocation(zan_SPoint(20, 600));
    mTableView = dynamic_cast<zo_CCaseTableView*>(frame->GetTableView());
    ASSERT_NE(mTableView, nullptr);
    view->repaint();
    QCoreApplication::processEvents();
    zan_CScrollInfo& rows = *frame->GetScroller()->GetScroller()->GetInfo(2);
    // Every turn is sent to the document view at the given point; the view decides whether the
    // table or the page takes it.
    const auto wheel = [&](QPoint iAt, int iRotation) {
        QWheelEvent event(QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), QPoint(), QPoint(0, iRotation),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mView, &event);
        QCoreApplication::processEvents();
    };
    // The page's own vertical scroll offset, as opposed to rows, which is the table's.
    const auto page = [&] { return view->GetScrollOrigin().v; };

    // The page scrolled down so that the table lies in the window: the wheel over the table scrolls it.
    ASSERT_TRUE(view->ScrollByAmount(0, 400));
    QCoreApplication::processEvents();
    const double scrolledTo = page();
    ASSERT_GT(scrolledTo, 0.0);
    // Computed after the page has scrolled and then kept, so all turns come from one resting
    // pointer. A table at y 600 on a page scrolled by 400 has its top near 200 in the window.
    const QPoint overTable = BodyPoint(0, 2);
    wheel(overTable, -120);
    wheel(overTable, -120);
    EXPECT_GT(rows.GetPosition(), 0.0) << "the table scrolls under the pointer";
    // While the table can still move it takes the whole turn and the page stays where it is.
    EXPECT_EQ(page(), scrolledTo);

    // Back up: the table returns to its first row, and the turns after that scroll the page to its top.
    for (int i = 0; i < 40 && page() > 0.0; ++i)
        wheel(overTable, 120);
    // The loop before this ends when the page reaches its top, or after 40 turns if it never does,
    // so a page that refuses to scroll gives a failure and not a hang.
    EXPECT_EQ(rows.GetPosition(), 0.0);
    EXPECT_EQ(page(), 0.0) << "the wheel over the table at its top scrolls the page";
}

// A table scrolled to its end when cases go: the file holds the position that reading gives back, which
// lies within what is left.
TEST_F(CaseTableWindow, TheScrollPositionWrittenIsTheOneReadingGivesBack) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    ASSERT_TRUE(child->DoCommand(38952));
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
    ASSERT_NE(collectionFrame, nullptr);
    std::vector<double> values;
    for (int i = 0; i < 200; ++i)
        values.push_back(i);
    zo_CCollection& collection = *collectionFrame->GetCollection();
    coltest::AddNumbers(collection, "v", values);
    ASSERT_TRUE(child->DoCommand(38953));
    zo_CTableFrame* frame = nullptr;
    for (const auto& each : frames.GetFrames())
        if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
            frame = table;
    ASSERT_NE(frame, nullptr);
    view->repaint();
    QCoreApplication::processEvents();
    zan_CScrollInfo& rows = *frame->GetScroller()->GetScroller()->GetInfo(2);
    // Writes the frame to a stream in memory and reads back its first two numbers, the horizontal
    // and the vertical scroll position. This shows what a saved file would hold without saving
    // one.
    const auto written = [&] {
        zan_CDequeSink sink;
        // Writer and reader are created with the same flag, so that the numbers are read in the
        // form in which they were written.
        zan_CWriteStream out(sink, true);
        frame->WriteLevel(out);
        // Writing leaves the sink at its end; reading has to start from the beginning.
        sink.SetPosition(0);
        zan_CReadStream in(sink, true);
        double horizontal = -1.0;
        double vertical = -1.0;
        in.ReadValues(horizontal, vertical);
        return vertical;
    };
    ASSERT_TRUE(rows.ScrollTo(300.0));
    EXPECT_EQ(written(), 300.0);
    // Far beyond the last row, so the position stops at the end of the range; that end is read
    // back rather than worked out.
    ASSERT_TRUE(rows.ScrollTo(1e9));
    const double end = rows.GetPosition();
    EXPECT_EQ(written(), end);

    // Removes 180 cases from index 20 on and leaves the first 20 of 200.
    collection.RemoveCases(20, 180);
    QCoreApplication::processEvents();
    // The last position possible with the remaining rows. The maximum with GetMinimum covers rows
    // that all fit, where the difference would fall below the range.
    const double left = std::max(rows.GetMinimum(), rows.GetMaximum() - rows.GetVisibleSize());
    // Makes sure the old position is now out of range; otherwise the last check would prove
    // nothing.
    ASSERT_LT(left, end);
    EXPECT_EQ(written(), left);
}

// Cases deleted under a table scrolled to its end: the table scrolls back so that the cases left and the
// new-case row show, with a bar only while they do not fit.
TEST_F(CaseTableWindow, ATableScrolledToItsEndShowsTheCasesLeftAndTheNewCaseRowWhenCasesGo) {
    zo_mfc_CLoomfieldApp app;
    std::vector<double> values;
    for (int i = 0; i < 32; ++i)
        values.push_back(i);
    zo_CTableFrame* frame = StartWithTable(app, {{"mpg", values}});
    ASSERT_NE(frame, nullptr);
    // StartWithTable stored a CLoomfieldView in mView, so the cast back to that type is valid.
    auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(
        static_cast<CLoomfieldView*>(mView)->GetFrames().GetFrames()[0].get());
    ASSERT_NE(collectionFrame, nullptr);
    zo_CCollection& collection = *collectionFrame->GetCollection();
    zan_CScrollerView& scroller = *frame->GetScroller();
    zan_CScrollInfo& rows = *scroller.GetScroller()->GetInfo(2);
    zan_CTableView& body = *mTableView->GetBodyView();
    // The 32 cases do not fit in the frame, which the steps below need as their starting point.
    ASSERT_TRUE(scroller.IsVerticalBarShown());

    // Each step starts from what the one before it left: 32 less 10 is 22, 22 less 15 is 7, and 7
    // plus 25 less 32 is none. The last step adds cases first so that there is something to scroll
    // before all are removed.
    const struct {
        std::int32_t added;
        std::int32_t removed;
        bool bar;
    } steps[] = {{0, 10, true}, {0, 15, false}, {25, 32, false}}; // 22 cases left, then 7, then none
    for (const auto& step : steps) {
        SCOPED_TRACE(step.removed);
        collection.AppendCases(step.added);
        QCoreApplication::processEvents();
        (void)rows.ScrollTo(1e9);
        // Read after scrolling to the end, so that the removal is sure to make this position too
        // large.
        const double before = rows.GetPosition();
        collection.RemoveCases(0, step.removed);
        QCoreApplication::processEvents();
        // The end of the range after the removal, or its minimum when everything fits.
        const double end = std::max(rows.GetMinimum(), rows.GetMaximum() - rows.GetVisibleSize());
        ASSERT_LT(end, before);
        EXPECT_EQ(rows.GetPosition(), end);
        // The body is drawn shifted up by the scroll position. Checking its transform shows that
        // the rows moved along with the scroll info, not just the number.
        EXPECT_EQ(body.GetTransform().GetOffsetV(), -end);
        EXPECT_EQ(scroller.IsVerticalBarShown(), step.bar);
    }
}

// The in-place editors of a header name and of a value show their line whole, where the cell shows its
// text: the editor's text starts near the cell's left edge and its line fits the editor's height.
TEST_F(CaseTableWindow, TheInPlaceEditorsShowTheirLineWholeWhereTheCellIs) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_NE(StartWithTable(app, {{"height", {150, 162}}}), nullptr);
    QWidget* view = mView;

    // The ASSERT inside returns from the lambda alone, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    const auto expectWhole = [&](zan_CTableView& iTable, zan_CTableCell iCell, const char* iWhat) {
        SCOPED_TRACE(iWhat);
        auto* editor = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        QTextCursor start(editor->document());
        // The cursor rectangle at the start of the document gives the place and height of the
        // first line in viewport coordinates, so it can be compared directly with the viewport's
        // height.
        const QRect line = editor->cursorRect(start);
        EXPECT_GE(line.top(), 0);
        EXPECT_LE(line.bottom(), editor->viewport()->height());
        zan_SRect cell = iTable.GetTable()->GetGeometry()->GetCellRect(iCell);
        zan_SPoint topLeft(cell.left, cell.top);
        iTable.LocalToWindow(topLeft);
        // The editor's text and the cell's corner are both brought to window coordinates before
        // they are compared.
        const QPoint text = editor->viewport()->mapTo(view, line.topLeft());
        EXPECT_LE(text.x() - topLeft.h, 4.0) << "the text starts near the cell's left edge";
        EXPECT_LE(text.y() - topLeft.v, 5.0) << "and near its top";
    };
    // "<new>" in the header: a name edited in a row 20 pixels high.
    Click(HeaderPoint(1));
    // The table has one attribute in column 0, so the clicked column 1 is "<new>".
    zan_CTableCell editing;
    ASSERT_TRUE(mTableView->GetColumnHeaderView()->GetEditCell(editing));
    ASSERT_NO_FATAL_FAILURE(expectWhole(*mTableView->GetColumnHeaderView(), editing, "a name"));
    Key(Qt::Key_Escape);
    // Escape has dropped the name edit, so this click opens an editor in the body, on the second
    // case, which holds 162.
    Click(BodyPoint(0, 1));
    ASSERT_EQ(EditCell(), zan_CTableCell(0, 1));
    ASSERT_NO_FATAL_FAILURE(expectWhole(*mTableView->GetBodyView(), zan_CTableCell(0, 1), "a value"));
    Key(Qt::Key_Escape);
}
