// The case table in the running program: inserted for the current collection with Insert > Case Table,
// a name typed into "<new>" and values into its cells through real Qt events, each undone, saved and opened
// again.
#include "app/shell/tests/ProgramStart.h"
#include "app/collections/tests/CollectionsTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderLayout.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableScrollerView.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CTableComponent.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/attributes/zo_UAttributeNameDialogs.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/table/zan_CTableLayoutHelper.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Drives the program in-process: the helpers send synthetic mouse and key events to mView and menu
// commands go through the child frame, after which the tests read the outcome from the collection,
// the table views and the menu texts. A test starts an app, points mView at its document view and
// only then clicks or types. Typing goes from a cell to its centre in the view, then a click, the
// keys and Return. Attribute alerts land in mAlerts instead of opening a dialog. The tests cover
// editing with undo, saving and opening again, and tables whose content or frame has been built a
// second time.
class TableWindow : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        // The dialog hooks are shared by the whole program, so they are saved before the alert
        // hook is replaced and TearDown can put them back.
        mSavedNames = zo_GetAttributeNameDialogs();
        // No modal alert may stop the test: alerts are recorded.
        zo_GetAttributeNameDialogs().mAlertFromList = [this](QWidget*, std::int32_t iList, std::int32_t iItem) {
            // List 3 and item 2 would be recorded as "3/2"; the order of the entries is the order
            // of the alerts.
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
        };
    }
    // The replaced hook captures this, so it has to be gone before the fixture is destroyed.
    void TearDown() override { zo_GetAttributeNameDialogs() = mSavedNames; }

    // iButton is the button that caused the event, iHeld the buttons still down after it. A press
    // therefore passes the left button twice, and a release passes an empty set. The event is
    // delivered before this returns.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld, Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    void Click(QPoint iAt) {
        // The release is queued before the press is sent, because sendEvent returns only when the
        // press handler does. If that handler tracks the mouse in an event loop of its own, the
        // timer ends the tracking from inside it; otherwise processEvents below delivers the
        // release.
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Press and release go straight to mView, so the result does not depend on which widget or
    // window has the focus.
    void Key(int iKey, const QString& iText = QString()) {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(mView, &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(mView, &release);
    }
    /// Clicks the cell of the table view and types the text (digits and small letters), then Return.
    void Type(zan_CTableView& ioView, const zan_CTableCell& iCell, const char* iText) {
        // Cells are given as column, then row, both from zero: (0, 1) is the second case of the
        // first column.
        const zan_SRect rect = ioView.GetTable()->GetGeometry()->GetCellRect(iCell);
        zan_SPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        // The point is converted in place from the table view's coordinates to those of the
        // window, which Click needs because it sends to mView and not to the table view.
        ioView.LocalToWindow(at);
        Click(QPoint(static_cast<int>(at.h), static_cast<int>(at.v)));
        // The key code is an offset from the first letter or digit: 'h' gives Key_A + 7, which is
        // Key_H, and '7' gives Key_0 + 7. The character itself travels along as the event's text.
        for (const char* c = iText; *c != 0; ++c)
            Key(*c >= 'a' ? Qt::Key_A + (*c - 'a') : Qt::Key_0 + (*c - '0'), QString(QChar(*c)));
        Key(Qt::Key_Return, QStringLiteral("\r"));
        QCoreApplication::processEvents();
    }
    std::string MenuText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, std::uint32_t iId,
                         bool& oEnabled) {
        zan_CMenuBar& bar = *ioApp.GetMenuBar();
        // The bar is updated first, so that the text and the enabled state read below belong to
        // the present state of the document.
        ioChild.UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        // position is meaningful only when a menu was found, so the null test comes first. For an
        // unknown command the result is an empty text and oEnabled false.
        oEnabled = menu != nullptr && menu->IsItemEnabled(position);
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        return std::string(text.CStr());
    }
    // Lists x in the node's own case order, cut to whole numbers and parted by spaces: 5, 3, 9
    // gives "5 3 9". Given a sorter, it shows the order and the filtering seen there. Without an
    // attribute x it gives "none", and with no cases an empty string.
    static std::string Values(zo_CCaseDataNode& iNode) {
        zo_CAttributeReference x;
        if (!iNode.FindAttribute(zan_CString("x"), x, true))
            return "none";
        std::string text;
        for (std::int32_t i = 0; i < iNode.GetCaseCount(); ++i)
            text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(iNode.GetCaseDouble(i, x)));
        return text;
    }
    // Gives the first frame of the type, or null. The container keeps ownership, so the pointer
    // must not be used once the frame is deleted; tests that delete a table search again.
    template <class Frame> static Frame* FindFrame(cdc_COverlapFrameContainer& ioFrames) {
        for (const auto& frame : ioFrames.GetFrames())
            if (auto* found = dynamic_cast<Frame*>(frame.get()))
                return found;
        return nullptr;
    }
    /** Insert > Collection with x (5, 3, 9), then Insert > Case Table of it. */
    static void InsertPeopleWithTable(zo_mfc_CChildFrame& ioChild) {
        // A failed ASSERT leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        cdc_COverlapFrameContainer& frames = ioChild.GetView()->GetFrames();
        ASSERT_TRUE(ioChild.DoCommand(38952)); // Insert > Collection
        auto* people = FindFrame<zo_CCollectionFrame>(frames);
        ASSERT_NE(people, nullptr);
        coltest::AddNumbers(*people->GetCollection(), "x", {5, 3, 9});
        // The command takes no collection as an argument; the current frame decides which one the
        // table shows.
        frames.SetCurrentFrame(people);
        ASSERT_TRUE(ioChild.DoCommand(38953)); // Insert > Case Table
    }

    // Receives all events sent by Mouse and Key. It is not owned and is valid only while the app
    // that made the view lives, so each test sets it after starting its app.
    QWidget* mView = nullptr;
    zo_SAttributeNameDialogs mSavedNames;
    std::vector<std::string> mAlerts;
};

} // namespace

// The two blocks each have their own app. The first is destroyed before the second starts, so what
// the second finds can only have come from the saved file.
TEST_F(TableWindow, InsertATableOfTheCurrentCollectionTypeValuesUndoSaveAndOpenAgain) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_table_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "table.vlt").string();
    {
        zo_mfc_CLoomfieldApp app;
        // Answers the request for a file name without a dialog. It captures path by reference, so
        // path is declared outside the block and outlives the app.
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
        coltest::AddNumbers(collection, "x", {5, 3, 9});
        frames.SetCurrentFrame(people);

        // Insert > Case Table is no longer grey and shows the current collection.
        bool enabled = false;
        EXPECT_EQ(MenuText(app, *child, 38953, enabled), "Case &Table");
        EXPECT_TRUE(enabled);
        ASSERT_TRUE(child->DoCommand(38953));
        auto* table = FindFrame<zo_CTableFrame>(frames);
        ASSERT_NE(table, nullptr);
        zo_CTableContent& content = *table->GetContent();
        // The table hangs off the collection's filter node, not the collection itself; the same
        // link is checked again after opening the file.
        EXPECT_EQ(content.GetSourceNode(), people->GetFilter());
        if (table->IsCollapsed())
            table->Expand(zan_SPoint(300, 245));
        table->SetLocation(zan_SPoint(120, 20));
        QCoreApplication::processEvents();
        view->repaint();
        QCoreApplication::processEvents();
        zan_CTableView* body = table->GetBodyView();
        ASSERT_NE(body, nullptr);
        // Three cases plus the row for a new case.
        EXPECT_EQ(body->GetTable()->GetRowCount(), 4);

        // A name typed into "<new>" makes an attribute; Undo takes it away again.
        auto* header = dynamic_cast<zan_CTableView*>(table->FindViewById(zan_FourCC("CTch")));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->GetLayoutHelper(), content.GetModel().GetColumnHeaderLayout());
        // Column 0 of the header is x, so column 1 is "<new>". The body has no such column: it
        // goes from one column to two only when the attribute is made.
        Type(*header, zan_CTableCell(1, 0), "height");
        zo_CAttributeReference height;
        EXPECT_TRUE(collection.FindAttribute(zan_CString("height"), height, false));
        EXPECT_EQ(body->GetTable()->GetColumnCount(), 2);
        EXPECT_EQ(MenuText(app, *child, 57643, enabled), "&Undo New Attribute");
        EXPECT_TRUE(mAlerts.empty()) << (mAlerts.empty() ? "" : mAlerts.front());
        // Command 38917 went on to the new column's first value.
        QCoreApplication::processEvents();
        zan_CTableCell editing;
        // The edit is expected at column 1, row 0: the first case's value of the new attribute.
        // Since it is already open, the digits below are sent with Key, without the click that
        // Type would make.
        ASSERT_TRUE(body->GetEditCell(editing));
        EXPECT_EQ(editing, zan_CTableCell(1, 0));
        for (const char* c = "170"; *c != 0; ++c)
            Key(Qt::Key_0 + (*c - '0'), QString(QChar(*c)));
        Key(Qt::Key_Return, QStringLiteral("\r"));
        QCoreApplication::processEvents();
        EXPECT_EQ(static_cast<int>(collection.GetCaseDouble(0, height)), 170);
        // Two steps are undone, newest first: the value 170, then the attribute itself.
        ASSERT_TRUE(child->DoCommand(57643));
        ASSERT_TRUE(child->DoCommand(57643));
        EXPECT_FALSE(collection.FindAttribute(zan_CString("height"), height, false));
        EXPECT_EQ(body->GetTable()->GetColumnCount(), 1);

        // A value typed into a cell replaces the case's value; Undo and Redo.
        Type(*body, zan_CTableCell(0, 1), "42");
        EXPECT_EQ(Values(collection), "5 42 9");
        EXPECT_EQ(MenuText(app, *child, 57643, enabled), "&Undo Value Change");
        ASSERT_TRUE(child->DoCommand(57643));
        EXPECT_EQ(Values(collection), "5 3 9");
        ASSERT_TRUE(child->DoCommand(57644));
        EXPECT_EQ(Values(collection), "5 42 9");

        // A value typed into the new-case row makes a case; Undo removes it.
        Type(*body, zan_CTableCell(0, 3), "7");
        EXPECT_EQ(Values(collection), "5 42 9 7");
        EXPECT_EQ(body->GetTable()->GetRowCount(), 5);
        EXPECT_EQ(MenuText(app, *child, 57643, enabled), "&Undo New Case");
        ASSERT_TRUE(child->DoCommand(57643));
        EXPECT_EQ(Values(collection), "5 42 9");
        EXPECT_EQ(body->GetTable()->GetRowCount(), 4);

        // The table's own order and filter, then save.
        zo_CAttributeReference x;
        // x is looked up through the sorter because that is the node being sorted.
        ASSERT_TRUE(content.GetSorter().FindAttribute(zan_CString("x"), x, true));
        content.GetSorter().Sort(x, false);
        content.GetFilter().SetFilterEnabled(true);
        content.GetFilter().SetFilterFormula(coltest::Formula("x > 6"));
        // The filter x > 6 drops 5 from 5, 42, 9. An ascending sort would have given "9 42".
        EXPECT_EQ(Values(content.GetSorter()), "42 9");
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        zo_mfc_CLoomfieldApp app;
        // Passing the path at the start opens the document, with no command needed.
        ASSERT_TRUE(app.InitInstance({path}, false));
        cdc_COverlapFrameContainer& frames = app.GetMainFrame()->GetActiveChildFrame()->GetView()->GetFrames();
        auto* people = FindFrame<zo_CCollectionFrame>(frames);
        auto* table = FindFrame<zo_CTableFrame>(frames);
        ASSERT_NE(people, nullptr);
        ASSERT_NE(table, nullptr);
        zo_CTableContent& content = *table->GetContent();
        EXPECT_EQ(content.GetSourceNode(), people->GetFilter());
        EXPECT_EQ(Values(*people->GetCollection()), "5 42 9");
        EXPECT_EQ(Values(content.GetSorter()), "42 9");
        EXPECT_TRUE(content.GetFilter().IsFilterEnabled());
        ASSERT_NE(table->GetBodyView(), nullptr);
        // Only the two cases that pass the filter are counted here, with no additional row for a
        // new case.
        EXPECT_EQ(table->GetBodyView()->GetTable()->GetRowCount(), 2);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(TableWindow, KeysMoveTheEditInTheBodyMadeAgainWhenTheContentIsRebuilt) {
    // Undoing a table's deletion rebuilds its content, and with it the body view: the keys must reach the
    // new body, never the one that went.
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    ASSERT_NO_FATAL_FAILURE(InsertPeopleWithTable(*child));
    auto* table = FindFrame<zo_CTableFrame>(frames);
    ASSERT_NE(table, nullptr);
    if (table->IsCollapsed())
        table->Expand(zan_SPoint(300, 245));
    frames.SetCurrentFrame(table);
    // Pass 0 uses the body as first made, pass 1 the one made by RebuildContent. Both must behave
    // alike.
    for (int build = 0; build < 2; ++build) {
        if (build == 1)
            table->RebuildContent();
        QCoreApplication::processEvents();
        // Fetched anew in each pass, since the rebuild replaces the view and a pointer kept from
        // pass 0 would be stale.
        zan_CTableView* body = table->GetBodyView();
        ASSERT_NE(body, nullptr);
        // Starts at the first case, so Return has a second row to move to.
        body->BeginEdit(zan_CTableCell(0, 0));
        Key(Qt::Key_Return, QStringLiteral("\r"));
        QCoreApplication::processEvents();
        zan_CTableCell editing;
        ASSERT_TRUE(body->GetEditCell(editing)) << build;
        EXPECT_EQ(editing, zan_CTableCell(0, 1)) << "Return moved the edit down, build " << build;
        body->EndEdit();
        // With no edit the frame's own handler takes the keys.
        Key(Qt::Key_Tab, QStringLiteral("\t"));
        QCoreApplication::processEvents();
    }
}

TEST_F(TableWindow, TheBarsAreTheFramesNativeWindowsAgainAfterADeleteIsUndone) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    ASSERT_NO_FATAL_FAILURE(InsertPeopleWithTable(*child));
    // Looks the table up at each call, because the frame after the undo need not be the object
    // from before. A missing table gives -1, which cannot be mistaken for a table with no bars
    // registered.
    const auto registered = [&] {
        auto* table = FindFrame<zo_CTableFrame>(frames);
        return table != nullptr
                   ? shelltest::RegisteredBars(
                         dynamic_cast<zan_CScrollerView*>(table->FindViewInTree(zo_CTableFrame::kScrollerId)),
                         table)
                   : -1;
    };
    EXPECT_EQ(registered(), 2);
    frames.SetCurrentFrame(FindFrame<zo_CTableFrame>(frames));
    // Deletes the current frame, which is why the table is made current just before; 57643 then
    // undoes it.
    ASSERT_TRUE(child->DoCommand(34305));
    QCoreApplication::processEvents();
    ASSERT_TRUE(child->DoCommand(57643));
    QCoreApplication::processEvents();
    EXPECT_EQ(registered(), 2) << "after the undo";
}

TEST_F(TableWindow, HeadersScrollWithTheBodyAfterADeleteIsUndone) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    ASSERT_TRUE(child->DoCommand(38952)); // Insert > Collection
    auto* people = FindFrame<zo_CCollectionFrame>(frames);
    ASSERT_NE(people, nullptr);
    // More columns and rows than the table shows either way.
    const std::vector<double> values(60, 1234.5);
    // Twelve attributes, x0 to x11, with 60 cases each, so that there is room to scroll on both
    // axes.
    for (int i = 0; i < 12; ++i)
        coltest::AddNumbers(*people->GetCollection(), ("x" + std::to_string(i)).c_str(), values);
    frames.SetCurrentFrame(people);
    ASSERT_TRUE(child->DoCommand(38953)); // Insert > Case Table
    QCoreApplication::processEvents();

    // Orientation 1 is horizontal and 2 vertical. A view that is null or has no transform counts
    // as not scrolled, so the offset is 0.
    const auto offset = [](zan_CView* iView, std::int32_t iOrientation) {
        if (iView == nullptr || !iView->HasTransform())
            return 0.0;
        const zan_STransform& transform = iView->GetTransform();
        return iOrientation == 1 ? transform.GetOffsetH() : transform.GetOffsetV();
    };
    // One line each way moves the body as far as in the table first made; the header on that axis moves
    // with it. The frame holds one scroller, not one left over from an earlier build under another.
    double madeSteps[3] = {0.0, 0.0, 0.0};
    // With iMade true the steps are recorded, and later calls are compared with them. The call for
    // the first table must therefore come first. A failed ASSERT in here ends only this lambda.
    const auto scrollsTogether = [&](const char* iWhen, bool iMade) {
        auto* table = FindFrame<zo_CTableFrame>(frames);
        ASSERT_NE(table, nullptr) << iWhen;
        const auto& subViews = table->GetSubViews();
        EXPECT_EQ(std::count_if(
                      subViews.begin(), subViews.end(),
                      [](const zan_CView* iView) { return iView->GetId() == zo_CTableFrame::kScrollerId; }),
                  1)
            << iWhen;
        if (table->IsCollapsed())
            table->Expand(zan_SPoint(300, 245));
        QCoreApplication::processEvents();
        auto* scrollerView =
            dynamic_cast<zan_CScrollerView*>(table->FindViewInTree(zo_CTableFrame::kScrollerId));
        ASSERT_NE(scrollerView, nullptr) << iWhen;
        zan_CScroller* scroller = scrollerView->GetScroller();
        ASSERT_NE(scroller, nullptr) << iWhen;
        zan_CView* body = table->GetBodyView();
        const struct {
            std::int32_t mOrientation;
            zan_CView* mHeader;
        } axes[] = {{1, table->FindViewInTree(zo_CCaseTableScrollerView::kColumnHeaderId)},
                    {2, table->FindViewInTree(zo_CCaseTableScrollerView::kRowHeaderId)}};
        // Each axis is scrolled from its start and sent back there afterwards, so a single line is
        // measured each time and the horizontal step does not affect the vertical one.
        for (const auto& axis : axes) {
            const std::int32_t o = axis.mOrientation;
            ASSERT_NE(axis.mHeader, nullptr) << iWhen << " " << o;
            ASSERT_TRUE(scroller->ScrollLine(o, 1)) << iWhen << " " << o;
            QCoreApplication::processEvents();
            const double moved = offset(body, o);
            if (iMade)
                madeSteps[o] = moved;
            // In the recording call this holds by itself; it tells something only after the undo.
            // The comparison of header and body below counts in both calls.
            EXPECT_EQ(moved, madeSteps[o]) << iWhen << " " << o;
            EXPECT_EQ(offset(axis.mHeader, o), moved) << iWhen << " " << o;
            (void)scroller->ScrollToStart(o);
        }
    };
    scrollsTogether("made", true);
    frames.SetCurrentFrame(FindFrame<zo_CTableFrame>(frames));
    ASSERT_TRUE(child->DoCommand(34305));
    QCoreApplication::processEvents();
    // Shows that the table is really gone, so the one found after the undo was brought back by it.
    ASSERT_EQ(FindFrame<zo_CTableFrame>(frames), nullptr);
    ASSERT_TRUE(child->DoCommand(57643));
    QCoreApplication::processEvents();
    scrollsTogether("after the undo", false);
}
