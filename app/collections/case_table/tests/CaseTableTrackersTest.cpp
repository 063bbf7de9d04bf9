// Size commands and the row height and column width trackers, driven by mouse events on a window.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCTShowFormulasHandler.h"
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CChangeCellSizesCmd.h"
#include "app/collections/case_table/zo_CColumnWidthTracker.h"
#include "app/collections/case_table/zo_CRowHeightTracker.h"
#include "app/shell/tests/ComponentTestKinds.h"
#include "framework/ui/tests/zan_TableTestSupport.h"
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CTempMenuBar.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_CInputState.h"

#include <QImage>
#include <QTimer>

#include <string>

namespace UM = zan_win_UMessages;

namespace {

// Checks that size commands, the two drag trackers and the formulas toggle change a table's sizes
// or a model's state through the document's undo history. A drag test builds a press with PressAt,
// queues the moves and the release as zero timers, then calls Track, during which those timers
// fire. The table view starts 50 below the top of the window, so a y in the view is 50 less than
// the same y in the window. The sizes set up here, 60 for column 2 and 17 for row 1, are the
// numbers the drags are worked out from.
class CaseTableTrackersTest : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        mWindow = std::make_unique<zan_test::TestWindow>();
        mWindow->show();
        QCoreApplication::processEvents();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mOwner = new zan_test::OwnerView(mFrame, zan_SRect(0, 0, 400, 300), &mDocument);
        mTable = zan_test::MakeTable(4, 6);
        // Other columns are 50 wide and row 0 is 16 tall, so column 2 spans 100 to 160 and row 1
        // spans 16 to 33 in the view.
        mTable->GetGeometry()->SetColumnWidth(2, 60.0);
        mTable->GetGeometry()->SetRowHeight(1, 17.0);
        mView = new zan_CTableView(mOwner, zan_SRect(0, 50, 400, 300), 0);
        mView->SetTable(mTable.get());
    }
    void TearDown() override {
        // The commands in the history were made with a reference to mTable, so they go first. The
        // window follows while the table still exists: left to the member destructors, mTable
        // would be destroyed before mWindow, and the view holds a plain pointer to it.
        mDocument.mHistory.DisposeAll();
        mWindow.reset();
        zan_win_CInputState::Get().PrivSet(0, 0, {});
    }
    // Builds the press without sending it to the window; the test passes it to Track itself. The
    // shared input state is set to the left button down at the same point in screen coordinates,
    // so that state and message agree. TearDown clears that state again for the next test.
    zan_CMouseEvent PressAt(int iX, int iY) {
        zan_win_SIntPoint screen{iX, iY};
        zan_ClientToScreenPoint(mWindow->GetHandle(), screen);
        zan_win_CInputState::Get().PrivSet(zan_win_CInputState::kLeft, 0, screen);
        const zan_win_SMessage message = zan_test::MakeMessage(mWindow->GetHandle(), UM::kLButtonDown,
                                                               UM::kMkLButton, UM::MakePointParam(iX, iY));
        return zan_CMouseEvent(zan_kEventMouseDown, message, mWindow->GetHandle(), 1);
    }
    // Nothing is sent yet: a zero timer fires only when events are processed, which here happens
    // inside Track. Moves and release must therefore be queued before Track is called, in the
    // order they should arrive.
    void QueueMove(int iX, int iY) {
        QWidget* window = mWindow.get();
        QTimer::singleShot(0, window, [=] {
            zan_test::SendMouse(*window, QEvent::MouseMove, QPoint(iX, iY), Qt::NoButton, Qt::LeftButton);
        });
    }
    void QueueRelease(int iX, int iY) {
        QWidget* window = mWindow.get();
        QTimer::singleShot(0, window, [=] {
            zan_test::SendMouse(*window, QEvent::MouseButtonRelease, QPoint(iX, iY), Qt::LeftButton, Qt::NoButton);
        });
    }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    zan_CTableGeometry& Geometry() { return *mTable->GetGeometry(); }

    coltest::CDocument mDocument;
    std::unique_ptr<zan_test::TestWindow> mWindow;
    zan_test::TestFrame* mFrame = nullptr;
    zan_test::OwnerView* mOwner = nullptr;
    std::unique_ptr<zan_CTable> mTable;
    zan_CTableView* mView = nullptr;
};

TEST_F(CaseTableTrackersTest, ASizesCommandChangesEveryEntryInOneBatchAndUndoesThem) {
    cttest::CTableRecorder recorder;
    recorder.Watch(*mTable, {zan_FourCC("NSbg"), zan_FourCC("NSen"), zan_FourCC("TBcw")});
    // Post takes the command over, so the test never deletes it and reads its effect from the
    // table and the history.
    auto* command = new zo_CChangeCellSizesCmd(&mDocument, *mTable, zo_CChangeCellSizesCmd::kColumns);
    command->AddSize(0, 30.0);
    command->AddSize(3, 90.0);
    command->Post(true);
    EXPECT_EQ(Geometry().GetColumnWidth(0), 30.0);
    EXPECT_EQ(Geometry().GetColumnWidth(3), 90.0);
    EXPECT_EQ(UndoText(), "&Undo Width Change");
    // At least four entries: the opening NSbg, one TBcw for each of the two columns, and the
    // closing NSen. A single NSbg shows that both widths travelled in one batch.
    ASSERT_GE(recorder.mEntries.size(), 4U);
    EXPECT_EQ(recorder.mEntries.front().mCode, zan_FourCC("NSbg"));
    EXPECT_EQ(recorder.Count(zan_FourCC("TBcw")), 2);
    EXPECT_EQ(recorder.Count(zan_FourCC("NSbg")), 1);
    // One undo has to bring back both columns, since the two sizes were added to the same command.
    mDocument.mHistory.Undo();
    EXPECT_EQ(Geometry().GetColumnWidth(0), 50.0);
    EXPECT_EQ(Geometry().GetColumnWidth(3), 50.0);
    auto* rows = new zo_CChangeCellSizesCmd(&mDocument, *mTable, zo_CChangeCellSizesCmd::kRows);
    rows->AddSize(2, 30.0);
    rows->Post(true);
    EXPECT_EQ(UndoText(), "&Undo Height Change");
}

TEST_F(CaseTableTrackersTest, ARowDraggedFarUpStopsAtTenAndOneUndoStep) {
    // Row 1 spans 16 to 33 in the view, 66 to 83 in the window.
    zo_CRowHeightTracker tracker(*mView, *mTable, 1);
    // The press is on the row's bottom edge, 33 in the view. Letting go at 43 asks for 17 - 40 =
    // -23, which the tracker raises to 10.
    const zan_CMouseEvent press = PressAt(10, 83);
    QueueMove(10, 70);
    QueueMove(10, 43);
    QueueRelease(10, 43);
    EXPECT_TRUE(tracker.Track(press));
    EXPECT_EQ(Geometry().GetRowHeight(1), 10.0);
    EXPECT_EQ(UndoText(), "&Undo Height Change");
    // A single undo returns to 17, so the moves on the way left no steps of their own.
    mDocument.mHistory.Undo();
    EXPECT_EQ(Geometry().GetRowHeight(1), 17.0);
    mDocument.mHistory.Redo();
    EXPECT_EQ(Geometry().GetRowHeight(1), 10.0);
}

TEST_F(CaseTableTrackersTest, DragsThatEndWhereTheyBeganOrAtTheSameSizePostNothing) {
    // The text with no step made yet is the baseline; any command posted by the drags below would
    // change it.
    const std::string nothing = UndoText();
    {
        zo_CRowHeightTracker tracker(*mView, *mTable, 1);
        const zan_CMouseEvent press = PressAt(10, 83);
        QueueMove(10, 120);
        QueueMove(10, 130);
        QueueMove(10, 83);
        QueueRelease(10, 83);
        // The mouse went 47 down on the way, but it is let go at the pressed point, so Track
        // reports that nothing changed.
        EXPECT_FALSE(tracker.Track(press));
    }
    {
        // Only x changes here, so the row would keep its 17. Track's result is left open; what
        // counts is that no command reaches the history.
        zo_CRowHeightTracker sideways(*mView, *mTable, 1);
        const zan_CMouseEvent press = PressAt(10, 83);
        QueueMove(60, 83);
        QueueMove(80, 83);
        QueueRelease(80, 83);
        sideways.Track(press);
    }
    {
        // The same for a column: the mouse moves 60 down on the right edge and x stays 160, so the
        // width stays 60.
        zo_CColumnWidthTracker width(*mView, *mTable, 2);
        const zan_CMouseEvent press = PressAt(160, 60);
        QueueMove(160, 100);
        QueueMove(160, 120);
        QueueRelease(160, 120);
        width.Track(press);
    }
    EXPECT_EQ(UndoText(), nothing);
    EXPECT_EQ(Geometry().GetRowHeight(1), 17.0);
    EXPECT_EQ(Geometry().GetColumnWidth(2), 60.0);
}

TEST_F(CaseTableTrackersTest, AColumnDraggedFiftyLeftGetsTheMinimumWidthAndTheLineShows) {
    // Column 2 spans 100 to 160; its right edge is dragged from 160 to 110.
    mWindow->GetSurface().GetImage().fill(Qt::white);
    // copy() takes the pixels themselves, so what the tracker draws on the surface later leaves
    // this picture unchanged for the comparison at the end.
    const QImage before = mWindow->GetSurface().GetImage().copy();
    // Lets the real tracker handle the move first, then reads the screen while the drag is still
    // on. Afterwards would be too late, as the line is gone once Track returns.
    struct CProbe : zo_CColumnWidthTracker {
        CProbe(zan_CView& iView, zan_CTable& ioTable, zan_win_CImageSurface& ioSurface)
            : zo_CColumnWidthTracker(iView, ioTable, 2), mSurface(ioSurface) {}
        void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                        const zan_SPoint& iPoint) override {
            zo_CColumnWidthTracker::OnContinue(oPoint, iStart, iLast, iPoint);
            mSurface.EndDrawing();
            // The line stands at the constrained edge, 120, down the whole owner view.
            mPixels.push_back(mSurface.GetPixel(120, 10));
            mPixels.push_back(mSurface.GetPixel(120, 290));
            mPixels.push_back(mSurface.GetPixel(110, 10));
        }
        zan_win_CImageSurface& mSurface;
        std::vector<std::uint32_t> mPixels;
    };
    CProbe tracker(*mView, *mTable, mWindow->GetSurface());
    const zan_CMouseEvent press = PressAt(160, 60);
    QueueMove(140, 60); // taken by the drag detection
    QueueMove(110, 60);
    QueueRelease(110, 60);
    EXPECT_TRUE(tracker.Track(press));
    // The drag asks for 60 - 50 = 10 and the minimum is 20, which puts the edge at 100 + 20 = 120
    // and not under the mouse at 110.
    EXPECT_EQ(Geometry().GetColumnWidth(2), 20.0);
    EXPECT_EQ(UndoText(), "&Undo Width Change");
    ASSERT_GE(tracker.mPixels.size(), 3U);
    // OnContinue adds three pixels a call, so the last three belong to the final move. The line is
    // black at y 10, above the table view, and at 290, while x 110 stays white.
    const std::size_t last = tracker.mPixels.size() - 3;
    EXPECT_EQ(tracker.mPixels[last], 0x000000U);
    EXPECT_EQ(tracker.mPixels[last + 1], 0x000000U);
    EXPECT_EQ(tracker.mPixels[last + 2], 0xFFFFFFU);
    mWindow->GetSurface().EndDrawing();
    // The line must leave no trace: the surface matches the picture taken before the drag.
    EXPECT_EQ(mWindow->GetSurface().GetImage(), before);
}

TEST_F(CaseTableTrackersTest, ShowFormulasTogglesItsTextAndUndoes) {
    zo_CCaseTableModel model;
    zo_CCTShowFormulasHandler handler(&mDocument, model);
    zan_CMenu menu(0, zan_CString("Display"));
    menu.AppendItem(zan_CString("Show &Formulas"), zo_CCTShowFormulasHandler::kCommandId);
    zan_CTempMenuBar bar(&menu);
    const auto text = [&] {
        zan_CString item;
        menu.GetItemText(0, item);
        return item.ToStdString();
    };
    handler.DoMenuUpdate(&bar, true);
    EXPECT_EQ(text(), "Show &Formulas");
    EXPECT_TRUE(menu.IsItemEnabled(0));
    // The same event serves for both choices, because the command has one id and the model's state
    // decides whether it shows or hides.
    zan_CMenuEvent choose = comptest::MenuEvent(zo_CCTShowFormulasHandler::kCommandId);
    EXPECT_TRUE(handler.DoMenuCommand(choose));
    EXPECT_TRUE(model.IsShowingFormulas());
    EXPECT_EQ(UndoText(), "&Undo Show Formulas");
    handler.DoMenuUpdate(&bar, true);
    EXPECT_EQ(text(), "Hide &Formulas");
    EXPECT_TRUE(handler.DoMenuCommand(choose));
    EXPECT_FALSE(model.IsShowingFormulas());
    EXPECT_EQ(UndoText(), "&Undo Hide Formulas");
    // The first undo takes back the hiding, so formulas show again; the second takes back the
    // showing. The next redo is therefore the first command, Show Formulas.
    mDocument.mHistory.Undo();
    EXPECT_TRUE(model.IsShowingFormulas());
    mDocument.mHistory.Undo();
    EXPECT_FALSE(model.IsShowingFormulas());
    zan_CString undo;
    zan_CString redo;
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(redo.ToStdString(), "&Redo Show Formulas");
}

} // namespace
