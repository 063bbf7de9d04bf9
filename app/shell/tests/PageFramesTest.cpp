// Frames on the page: handle codes and cursors, mouse dispatch, drags posting move commands, drawing.
#include "PageTestSupport.h"

#include "app/shell/container/zan_CMoveFrameCommand.h"
#include "app/shell/container/zo_PendingInsertRecord.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/ui/zan_MEventHandler.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UHandles.h"

#include <QImage>

#include <cmath>
#include <limits>
#include <vector>

using namespace shelltest;
namespace UM = zan_win_UMessages;

namespace {

/// A page handler that takes every context-menu click.
class CPageHandler : public zan_MEventHandler {
public:
    bool DoContextMenu(zan_CMouseEvent&) override {
        ++mClicks;
        return true;
    }
    int mClicks = 0;
};

class PageFrames : public CPageFixture {
protected:
    zan_win_SMessage Message(std::uint32_t iNumber, int iX, int iY) const {
        zan_win_SMessage message;
        message.hwnd = mWindow->GetHandle();
        message.message = iNumber;
        message.lParam = UM::MakePointParam(iX, iY);
        return message;
    }
    /// A mouse down at the point through the page, with the moves and the release queued first.
    bool DragThroughPage(int iX, int iY, const std::vector<QPoint>& iMoves, std::uint32_t iModifiers = 0) {
        for (const QPoint& move : iMoves)
            QueueMove(move.x(), move.y());
        const QPoint last = iMoves.empty() ? QPoint(iX, iY) : iMoves.back();
        QueueRelease(last.x(), last.y());
        (void)PressAt(iX, iY);
        SetModifiers(iModifiers);
        return mPage->DispatchToFrameAt(zan_kEventMouseDown, Message(UM::kLButtonDown, iX, iY),
                                        mWindow->GetHandle(), zan_SPoint(iX, iY));
    }
    [[nodiscard]] zan_CString UndoText() const {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory->GetMenuTexts(undo, redo);
        return undo;
    }
    static void SetModifiers(std::uint32_t iModifiers) {
        zan_win_CInputState::Get().PrivSetModifiers(iModifiers);
    }
};

} // namespace

TEST_F(PageFrames, HandleCodesAndCursorsFollowTheHandleRing) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    struct Case {
        zan_SPoint point;
        std::int32_t code;
        zan_CCursor* cursor;
    };
    const Case cases[] = {
        {{97, 200}, 12, &zan_GetSizeWECursor()},       // middle of the left edge
        {{105, 95}, 2, &zan_GetSizeNWSECursor()},      // top-left corner
        {{200, 95}, 3, &zan_GetResourceCursor30979()}, // middle of the grip strip: a move
        {{150, 95}, 1, &zan_GetResourceCursor30979()}, // the grip strip: a move
        {{295, 95}, 4, &zan_GetSizeNESWCursor()},      // top-right corner
        {{302, 200}, 6, &zan_GetSizeWECursor()},       // middle of the right edge
        {{150, 302}, 7, &zan_GetSizeNSCursor()},       // bottom edge
        {{94, 200}, 0, nullptr},                       // in the test rectangle, outside the ring
        {{200, 200}, 0, nullptr},                      // inside the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.h << ", " << c.point.v);
        EXPECT_EQ(mPage->HitHandle(c.point, frame), c.code);
        zan_GetArrowCursor().Set();
        EXPECT_EQ(mPage->AdjustCursor(c.point), c.cursor != nullptr);
        EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(),
                  (c.cursor != nullptr ? *c.cursor : zan_GetArrowCursor()).GetHandle());
    }
    // The handles answer whether or not the frame is selected.
    EXPECT_FALSE(mPage->IsSelected(&frame));
}

TEST_F(PageFrames, TheMoveModifierShowsTheMoveCursorAndDragsAFrameByItsBody) {
    CRecordingFrame& frame =
        static_cast<CRecordingFrame&>(NewFramed<CRecordingFrame>(zan_SRect(100, 100, 300, 300)));
    // Alt, and Ctrl+Shift for desktops that take Alt+drag for moving windows.
    for (const std::uint32_t modifiers :
         {zan_win_CInputState::kAlt, zan_win_CInputState::kControl | zan_win_CInputState::kShift}) {
        SCOPED_TRACE(modifiers);
        SetModifiers(modifiers);
        for (const zan_SPoint point : {zan_SPoint(200, 200), zan_SPoint(600, 600)}) {
            zan_GetArrowCursor().Set();
            EXPECT_TRUE(mPage->AdjustCursor(point));
            EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetResourceCursor30979().GetHandle());
        }
    }
    SetModifiers(zan_win_CInputState::kControl);
    EXPECT_FALSE(mPage->AdjustCursor(zan_SPoint(200, 200)));
    EXPECT_FALSE(mPage->AdjustCursor(zan_SPoint(600, 600)));

    EXPECT_TRUE(DragThroughPage(200, 200, {{230, 220}, {230, 220}, {240, 230}}, zan_win_CInputState::kAlt));
    EXPECT_TRUE(frame.mRecorder.mKinds.empty()); // the frame never saw the click
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(140, 130, 340, 330));
    EXPECT_EQ(UndoText(), zan_CString("&Undo Move Object"));
}

TEST_F(PageFrames, ADragThatChangesTheFramePostsOneCommandAndNoneWhenNothingChanged) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    zan_CUndoHistory& history = *mDocument.mHistory;

    // Dragged back to where it started: no command.
    EXPECT_FALSE(DragThroughPage(150, 95, {{180, 125}, {180, 125}, {150, 95}}));
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(100, 100, 300, 300));
    EXPECT_FALSE(history.CanUndo());

    // The left edge's middle handle resizes; one command, undone and redone exactly.
    EXPECT_TRUE(DragThroughPage(97, 200, {{77, 200}, {77, 200}, {67, 200}}));
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(70, 100, 300, 300));
    EXPECT_EQ(UndoText(), zan_CString("&Undo Resize Object"));
    history.Undo();
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(100, 100, 300, 300));
    EXPECT_FALSE(history.CanUndo());
    history.Redo();
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(70, 100, 300, 300));

    // The grip strip moves; again a single command on top of the first.
    EXPECT_TRUE(DragThroughPage(150, 95, {{180, 125}, {180, 125}, {190, 135}}));
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(110, 140, 340, 340));
    EXPECT_EQ(UndoText(), zan_CString("&Undo Move Object"));
    history.Undo();
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(70, 100, 300, 300));
    history.Undo();
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(100, 100, 300, 300));
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(PageFrames, UndoAfterScrollingReturnsTheFrameToItsPlaceOnThePage) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    EXPECT_TRUE(DragThroughPage(150, 95, {{180, 125}, {180, 125}, {250, 195}}));
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(200, 200, 400, 400));
    // The page scrolls down by 50: every frame moves up in the window.
    mPage->ScrollBy(zan_SPoint(0, 50));
    mInterface->mScroll = zan_SPoint(0, 50);
    mDocument.mHistory->Undo();
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(100, 50, 300, 250));
    // Scrolled back up, redo puts it where the drag left it.
    mPage->ScrollBy(zan_SPoint(0, -50));
    mInterface->mScroll = zan_SPoint(0, 0);
    mDocument.mHistory->Redo();
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(200, 200, 400, 400));
}

TEST_F(PageFrames, UndoOfAResizeToTheSmallestSizeExpandsAndRedoCollapses) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    // The bottom-right corner dragged past the top-left: the frame stops at its smallest size and
    // collapses.
    EXPECT_TRUE(DragThroughPage(300, 300, {{200, 200}, {200, 200}, {0, 0}}));
    ASSERT_TRUE(frame.IsCollapsed());
    const zan_SRect collapsed = frame.GetFrameRect();
    EXPECT_EQ(collapsed, zan_SRect(100, 100, 142, 156));
    mDocument.mHistory->Undo();
    EXPECT_FALSE(frame.IsCollapsed());
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(100, 100, 300, 300));
    mDocument.mHistory->Redo();
    EXPECT_TRUE(frame.IsCollapsed());
    EXPECT_EQ(frame.GetFrameRect(), collapsed);
}

TEST_F(PageFrames, ClicksGoToTheUpperFrameWhichBecomesCurrentAndMouseUpsPassHandles) {
    auto& lower = static_cast<CRecordingFrame&>(NewFramed<CRecordingFrame>(zan_SRect(100, 100, 300, 300)));
    auto& upper = static_cast<CRecordingFrame&>(NewFramed<CRecordingFrame>(zan_SRect(200, 200, 400, 400)));
    const zan_HWND window = mWindow->GetHandle();
    EXPECT_TRUE(mPage->DispatchToFrameAt(zan_kEventMouseDown, Message(UM::kLButtonDown, 250, 250), window,
                                         zan_SPoint(250, 250)));
    EXPECT_EQ(upper.mRecorder.mKinds, std::vector<int>{zan_kEventMouseDown});
    EXPECT_TRUE(lower.mRecorder.mKinds.empty());
    EXPECT_EQ(mPage->GetCurrentFrame(), &upper);
    EXPECT_EQ(mPage->GetFrames().back().get(), &upper);

    // A mouse up on the upper frame's left handle goes on to the frame below it.
    EXPECT_EQ(mPage->HitHandle(zan_SPoint(197, 300), upper), 12);
    EXPECT_TRUE(mPage->DispatchToFrameAt(zan_kEventMouseUp, Message(UM::kLButtonUp, 197, 300), window,
                                         zan_SPoint(197, 300)));
    EXPECT_EQ(lower.mRecorder.mKinds, std::vector<int>{zan_kEventMouseUp});
    EXPECT_EQ(mPage->GetCurrentFrame(), &upper);

    // A mouse down on an empty part of the page drops the current frame; other selected frames stay.
    mPage->SelectFrame(lower);
    EXPECT_FALSE(mPage->DispatchToFrameAt(zan_kEventMouseDown, Message(UM::kLButtonDown, 700, 600), window,
                                          zan_SPoint(700, 600)));
    EXPECT_EQ(mPage->GetCurrentFrame(), nullptr);
    EXPECT_TRUE(mPage->IsSelected(&lower));
}

TEST_F(PageFrames, AContextMenuClickOnTheEmptyPageSetsThePendingInsertPosition) {
    const zan_SPoint unset(std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::quiet_NaN());
    NewFramed(zan_SRect(300, 300, 400, 400));
    const zan_HWND window = mWindow->GetHandle();
    zo_SetPendingInsertRecord(unset);
    EXPECT_FALSE(mPage->DispatchToFrameAt(zan_kEventContextMenu, Message(UM::kContextMenu, 120, 80), window,
                                          zan_SPoint(120, 80)));
    EXPECT_TRUE(std::isnan(zo_GetPendingInsertRecord().h));

    CPageHandler handler;
    mPage->SetPageEventHandler(&handler);
    EXPECT_TRUE(mPage->DispatchToFrameAt(zan_kEventContextMenu, Message(UM::kContextMenu, 120, 80), window,
                                         zan_SPoint(120, 80)));
    EXPECT_EQ(zo_GetPendingInsertRecord(), zan_SPoint(120, 80));
    EXPECT_EQ(handler.mClicks, 1);
    mPage->SetPageEventHandler(nullptr);
    zo_SetPendingInsertRecord(unset);
}

TEST_F(PageFrames, SelectedFramesWearHandleRingsOnScreenButNotOnPaper) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    mPage->SelectFrame(frame);
    const zan_SColor face = zan_GetSystemColors().GetButtonFaceColor();
    const zan_SColor shadow = zan_GetSystemColors().GetButtonShadowColor();
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing);
        zan_win_CImageSurface surface(400, 400);
        surface.GetImage().fill(Qt::white);
        {
            zan_win_CDeviceContext device(surface);
            device.SetPrinting(printing);
            zan_CPaintCanvas canvas(device);
            mPage->DrawFrames(canvas);
        }
        const QImage& image = surface.GetImage();
        const auto at = [&](int iX, int iY) { return image.pixelColor(iX, iY); };
        const QColor white(Qt::white);
        const QColor faceColor(face.GetRed(), face.GetGreen(), face.GetBlue());
        const QColor shadowColor(shadow.GetRed(), shadow.GetGreen(), shadow.GetBlue());
        // The strip between the grip lines, the grip lines 5 and 9 above the grown top (99), the left band.
        EXPECT_EQ(at(150, 92), printing ? white : faceColor);
        EXPECT_EQ(at(150, 94), printing ? white : shadowColor);
        EXPECT_EQ(at(150, 90), printing ? white : shadowColor);
        EXPECT_EQ(at(97, 200), printing ? white : faceColor);
    }
}
