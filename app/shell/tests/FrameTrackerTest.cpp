// Dragging component frames on a page: moving, resizing by handles, size limits and collapsing.
#include "PageTestSupport.h"

#include "app/shell/container/zan_CFrameResizeTracker.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"
#include "platform/zan_win_CWnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace shelltest;
namespace UM = zan_win_UMessages;

namespace {

/// A frame whose largest size is 250 x 250.
class CBoundedFrame : public CTestFrame {
public:
    using CTestFrame::CTestFrame;
    void GetSizeLimits(zan_SRect& oLimits) const override {
        CTestFrame::GetSizeLimits(oLimits);
        oLimits.right = 250;
        oLimits.bottom = 250;
    }
};

/// A move tracker that logs its hooks.
class CLoggingTracker : public zan_CFrameLocationTracker {
public:
    using zan_CFrameLocationTracker::zan_CFrameLocationTracker;
    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override {
        mLog += "begin ";
        zan_CFrameLocationTracker::OnBegin(oPoint, iPoint);
    }
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override {
        zan_CFrameLocationTracker::OnContinue(oPoint, iStart, iLast, iPoint);
        if (!(iPoint == iLast)) {
            mLog += "move ";
            if (zan_CComponentFrame* frame = GetFrame())
                mRects.push_back(frame->GetFrameRect());
        }
    }
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override {
        mLog += "end";
        return zan_CFrameLocationTracker::OnEnd(iStart, iPoint);
    }
    std::string mLog;
    std::vector<zan_SRect> mRects; // the frame after each move
};

class FrameTracking : public CPageFixture {
protected:
    /// Resizes by the handle from the point by the delta, step by step; answers the tracker's answer.
    bool Resize(zan_CComponentFrame& ioFrame, std::int32_t iHandle, zan_SPoint iFrom, zan_SPoint iDelta) {
        zan_CFrameResizeTracker tracker(*mPage, ioFrame, iHandle, false, false);
        tracker.Begin(iFrom);
        const zan_SPoint to(iFrom.h + iDelta.h, iFrom.v + iDelta.v);
        tracker.Continue(zan_SPoint(iFrom.h + iDelta.h / 2, iFrom.v + iDelta.v / 2));
        tracker.Continue(to);
        return tracker.End(to);
    }
};

} // namespace

TEST_F(FrameTracking, AMoveFollowsTheMouseWhileHeldAndSeesBeginMoveAndEndOnce) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    zan_CComponentFrame& other = NewFramed(zan_SRect(400, 100, 500, 200));
    CLoggingTracker tracker(*mPage, frame, true, true);
    const zan_CMouseEvent press = PressAt(150, 150);
    QueueMove(180, 170); // confirms the drag
    QueueMove(180, 170);
    QueueMove(200, 190);
    QueueRelease(200, 190);
    EXPECT_TRUE(tracker.Track(press));
    EXPECT_EQ(tracker.mLog, "begin move move end");
    // The frame follows during the drag.
    EXPECT_EQ(tracker.mRects,
              (std::vector<zan_SRect>{zan_SRect(130, 120, 330, 320), zan_SRect(150, 140, 350, 340)}));
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(150, 140, 350, 340));
    EXPECT_EQ(tracker.GetStartRect(), zan_SRect(100, 100, 300, 300));
    EXPECT_EQ(other.GetFrameRect(), zan_SRect(400, 100, 500, 200));

    // Back to where it started: no change.
    CLoggingTracker back(*mPage, frame, false, false);
    const zan_CMouseEvent again = PressAt(200, 200);
    QueueMove(230, 210);
    QueueMove(200, 200);
    QueueRelease(200, 200);
    EXPECT_FALSE(back.Track(again));
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(150, 140, 350, 340));
}

TEST_F(FrameTracking, AFrameDraggedPastThePagesLeftOrTopEdgeStopsThere) {
    // Dragged out of the window to the left, a frame went where the page does not scroll: out of reach.
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    const auto drag = [&](zan_SPoint iTo) {
        zan_CFrameLocationTracker tracker(*mPage, frame, false, false);
        tracker.Begin(zan_SPoint(150, 150));
        tracker.Continue(iTo);
        return tracker.End(iTo);
    };
    // At the top, the grip strip above the frame, by which alone a plain drag moves it, stays on the page.
    const zan_SRect page = mPage->GetBounds();
    const double grip = cdc_COverlapFrameContainer::kHandleReachTop;
    EXPECT_TRUE(drag(zan_SPoint(-400, 170)));
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(page.left, 120, page.left + 200, 320));
    EXPECT_TRUE(drag(zan_SPoint(300, -500)));
    EXPECT_EQ(frame.GetFrameRect(),
              zan_SRect(page.left + 150, page.top + grip, page.left + 350, page.top + grip + 200));
    // Its top-left corner dragged past them, the left and top edges stop there too.
    zan_CComponentFrame& sized =
        NewFramed(zan_SRect(page.left + 100, page.top + 100, page.left + 300, page.top + 300));
    EXPECT_TRUE(Resize(sized, 2, zan_SPoint(page.left + 98, page.top + 98), zan_SPoint(-500, -500)));
    EXPECT_EQ(sized.GetFrameRect(), zan_SRect(page.left, page.top + grip, page.left + 300, page.top + 300));
    // Scrolled, the page's edges lie above and left of the window's: the frame may go there.
    mPage->ScrollBy(zan_SPoint(50, 30));
    EXPECT_TRUE(drag(zan_SPoint(-400, -400)));
    EXPECT_EQ(frame.GetFrameRect().left, page.left - 50);
    EXPECT_EQ(frame.GetFrameRect().top, page.top - 30 + grip);
}

TEST_F(FrameTracking, EachHandleMovesItsEdgesAndKeepsTheOppositeOnes) {
    struct Case {
        std::int32_t handle;
        zan_SRect expected;
    };
    // From (100, 100, 300, 300), the mouse moving by (30, 40).
    const Case cases[] = {
        {2, {130, 140, 300, 300}},  {4, {100, 140, 330, 300}},  {5, {100, 100, 330, 300}},
        {6, {100, 100, 330, 300}},  {7, {100, 100, 300, 340}},  {8, {100, 100, 330, 340}},
        {9, {100, 100, 300, 340}},  {10, {130, 100, 300, 340}}, {11, {130, 100, 300, 300}},
        {12, {130, 100, 300, 300}}, {1, {100, 100, 300, 300}},  {3, {100, 100, 300, 300}},
        {0, {100, 100, 300, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
        const bool changed = Resize(frame, c.handle, zan_SPoint(200, 200), zan_SPoint(30, 40));
        EXPECT_EQ(frame.GetFrameRect(), c.expected);
        EXPECT_EQ(changed, !(c.expected == zan_SRect(100, 100, 300, 300)));
        EXPECT_FALSE(frame.IsCollapsed());
    }
}

TEST_F(FrameTracking, APageScrolledDuringAResizeKeepsTheEdgesThatStayInTheirPlaceOnThePage) {
    // The page scrolls under a held mouse as auto-scrolling does; the frames move with it.
    struct Case {
        std::int32_t handle;
        zan_SPoint from;
        zan_SPoint to;
        zan_SPoint scroll;
        zan_SRect expected; // in the window, after the scroll
    };
    // From (100, 100, 300, 300).
    const Case cases[] = {
        {8, {300, 300}, {350, 340}, {40, 60}, {60, 40, 350, 340}},
        {9, {200, 300}, {200, 340}, {0, 60}, {100, 40, 300, 340}},
        {2, {100, 100}, {80, 70}, {-30, -20}, {80, 70, 330, 320}},
        // Back to its old size on the page: no change.
        {8, {300, 300}, {300, 260}, {0, 40}, {100, 60, 300, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        mPage->ScrollBy(zan_SPoint(100, 100)); // room to scroll back
        zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
        zan_CFrameResizeTracker tracker(*mPage, frame, c.handle, false, false);
        tracker.Begin(c.from);
        tracker.Continue(c.to);
        mPage->ScrollBy(c.scroll);
        tracker.Continue(c.to);
        const bool changed = tracker.End(c.to);
        EXPECT_EQ(frame.GetFrameRect(), c.expected);
        EXPECT_EQ(changed, !(c.expected.Width() == 200 && c.expected.Height() == 200));
    }
}

TEST_F(FrameTracking, AResizeStaysWithinTheLimitsAndTheSmallestSizeCollapses) {
    zan_CComponentFrame& bounded = NewFramed<CBoundedFrame>(zan_SRect(100, 100, 200, 200));
    EXPECT_TRUE(Resize(bounded, 8, zan_SPoint(200, 200), zan_SPoint(300, 300)));
    EXPECT_EQ(bounded.GetFrameRect(), zan_SRect(100, 100, 350, 350));
    EXPECT_FALSE(bounded.IsCollapsed());

    // Dragging the top-left corner past the bottom-right stops at the smallest size, the bottom-right
    // corner in place; the frame then collapses.
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    EXPECT_TRUE(Resize(frame, 2, zan_SPoint(100, 100), zan_SPoint(400, 400)));
    EXPECT_TRUE(frame.IsCollapsed());
    EXPECT_NE(frame.GetCollapsedView(), nullptr);
    zan_SRect limits;
    frame.GetSizeLimits(limits);
    const zan_SRect collapsed = frame.GetFrameRect();
    EXPECT_EQ(collapsed, zan_SRect(258, 244, 300, 300));
    EXPECT_EQ(collapsed.right - collapsed.left, limits.left);
    EXPECT_EQ(collapsed.bottom - collapsed.top, limits.top);

    // A collapsed frame given another size expands to it.
    EXPECT_TRUE(Resize(frame, 8, collapsed.BottomRight(), zan_SPoint(100, 80)));
    EXPECT_FALSE(frame.IsCollapsed());
    EXPECT_EQ(frame.GetFrameRect(),
              zan_SRect(collapsed.left, collapsed.top, collapsed.right + 100, collapsed.bottom + 80));

    // A click on a handle that moves nothing leaves a frame of the smallest size as it is.
    zan_CComponentFrame& small = NewFramed(zan_SRect(500, 100, 542, 156));
    EXPECT_FALSE(Resize(small, 8, zan_SPoint(542, 156), zan_SPoint(0, 0)));
    EXPECT_FALSE(small.IsCollapsed());
}

TEST_F(FrameTracking, TheWindowClosingDuringADragEndsTheTrackerCleanly) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    CLoggingTracker tracker(*mPage, frame, false, true);
    const zan_CMouseEvent press = PressAt(150, 150);
    QueueMove(170, 160);
    QTimer::singleShot(30, [&] { mWindow.reset(); });
    EXPECT_FALSE(tracker.Track(press));
    EXPECT_EQ(tracker.mLog, "begin move ");
    EXPECT_FALSE(tracker.IsBegun());
}

TEST_F(FrameTracking, TheDocumentClosingDuringADragEndsTheTrackerCleanly) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(100, 100, 300, 300));
    zan_CFrameResizeTracker tracker(*mPage, frame, 8, false, false);
    const zan_CMouseEvent press = PressAt(300, 300);
    QueueMove(320, 330);
    QTimer::singleShot(30, [&] { mPage.reset(); });
    EXPECT_FALSE(tracker.Track(press));
    EXPECT_EQ(tracker.GetView(), nullptr);
    EXPECT_TRUE(zan_IsWindow(mWindow->GetHandle()));

    // A frame taken out of its container during the drag ends it as well.
    mPage = std::make_unique<CTestPage>(mWindow->GetHandle(), zan_SRect(0, 0, 1000, 800));
    mInterface->mPage = mPage.get();
    zan_CComponentFrame& taken = NewFramed(zan_SRect(100, 100, 300, 300));
    std::unique_ptr<zan_CComponentFrame> owned;
    zan_CFrameLocationTracker mover(*mPage, taken, false, false);
    const zan_CMouseEvent again = PressAt(150, 150);
    QueueMove(170, 160);
    QTimer::singleShot(30, [&] { owned = mPage->RemoveFrame(taken); });
    EXPECT_FALSE(mover.Track(again));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->GetFrameRect(), zan_SRect(120, 110, 320, 310));
}
