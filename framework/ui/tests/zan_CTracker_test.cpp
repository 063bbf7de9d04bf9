// Tests of trackers: the nested tracking loop, drag detection, split feedback, auto-scroll, compounds.
#include "zan_UiTestWindow.h"

#include "framework/ui/trackers/zan_CAutoScrollTracker.h"
#include "framework/ui/trackers/zan_CCompoundTracker.h"
#include "framework/ui/trackers/zan_CInWindowTracker.h"
#include "framework/ui/trackers/zan_CSplitViewTracker.h"

#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"

#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {

/// A tracker that logs its hooks.
class LoggingTracker : public zan_CTracker {
public:
    using zan_CTracker::zan_CTracker;
    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override {
        mLog.push_back("begin " + Text(iPoint));
        zan_CTracker::OnBegin(oPoint, iPoint);
    }
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override {
        if (!(iPoint == iLast)) {
            mLog.push_back("move " + Text(iPoint));
        }
        zan_CTracker::OnContinue(oPoint, iStart, iLast, iPoint);
    }
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override {
        mLog.push_back("end " + Text(iPoint));
        return zan_CTracker::OnEnd(iStart, iPoint);
    }
    static std::string Text(const zan_SPoint& iPoint) {
        return std::to_string(static_cast<int>(iPoint.h)) + "," + std::to_string(static_cast<int>(iPoint.v));
    }
    std::vector<std::string> mLog;
};

class TrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        QCoreApplication::processEvents();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mView = new RecordingView(mFrame, zan_SRect(100, 50, 300, 250));
    }
    void TearDown() override {
        mWindow.reset();
        zan_win_CInputState::Get().PrivSet(0, 0, {});
    }

    /// The button-down event at the client point, with the left button held.
    zan_CMouseEvent PressAt(int iX, int iY) {
        zan_win_SIntPoint screen{iX, iY};
        zan_ClientToScreenPoint(mWindow->GetHandle(), screen);
        zan_win_CInputState::Get().PrivSet(zan_win_CInputState::kLeft, 0, screen);
        zan_win_SMessage message =
            MakeMessage(mWindow->GetHandle(), UM::kLButtonDown, UM::kMkLButton, UM::MakePointParam(iX, iY));
        return zan_CMouseEvent(zan_kEventMouseDown, message, mWindow->GetHandle(), 1);
    }
    // Input arrives from timers while the tracker waits (posted moves would be merged by the platform).
    void QueueMove(int iX, int iY) {
        QWidget* window = mWindow.get();
        QTimer::singleShot(0, window, [=] {
            SendMouse(*window, QEvent::MouseMove, QPoint(iX, iY), Qt::NoButton, Qt::LeftButton);
        });
    }
    void QueueRelease(int iX, int iY) {
        QWidget* window = mWindow.get();
        QTimer::singleShot(0, window, [=] {
            SendMouse(*window, QEvent::MouseButtonRelease, QPoint(iX, iY), Qt::LeftButton, Qt::NoButton);
        });
    }

    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    RecordingView* mView = nullptr;
};

} // namespace

TEST_F(TrackerTest, TrackSeesBeginEachMoveAndEndOnceWhileTheButtonIsHeld) {
    LoggingTracker tracker(mWindow->GetHandle(), false);
    const zan_CMouseEvent press = PressAt(10, 20);
    QueueMove(30, 40);
    QueueMove(35, 45);
    QueueRelease(35, 45);
    EXPECT_TRUE(tracker.Track(press));
    EXPECT_EQ(tracker.mLog,
              (std::vector<std::string>{"begin 10,20", "move 30,40", "move 35,45", "end 35,45"}));
    EXPECT_FALSE(tracker.IsBegun());
    // The moves went to the tracker, not to the window's views.
    EXPECT_TRUE(mView->mLog.empty());
}

TEST_F(TrackerTest, AClickWithoutMovementEndsAtTheStartAndAnswersFalse) {
    LoggingTracker tracker(mWindow->GetHandle(), false);
    const zan_CMouseEvent press = PressAt(10, 20);
    QueueRelease(10, 20);
    EXPECT_FALSE(tracker.Track(press));
    EXPECT_EQ(tracker.mLog, (std::vector<std::string>{"begin 10,20", "end 10,20"}));
}

TEST_F(TrackerTest, WithDragDetectionAClickThatDoesNotMoveIsNotTracked) {
    LoggingTracker tracker(mWindow->GetHandle(), true);
    const zan_CMouseEvent press = PressAt(10, 20);
    QueueMove(11, 21);
    QueueRelease(11, 21);
    EXPECT_FALSE(tracker.Track(press));
    EXPECT_TRUE(tracker.mLog.empty());

    LoggingTracker dragged(mWindow->GetHandle(), true);
    const zan_CMouseEvent again = PressAt(10, 20);
    QueueMove(60, 20);
    QueueMove(70, 20);
    QueueRelease(70, 20);
    EXPECT_TRUE(dragged.Track(again));
    EXPECT_EQ(dragged.mLog.front(), "begin 10,20");
    EXPECT_EQ(dragged.mLog.back(), "end 70,20");
}

TEST_F(TrackerTest, SplitFeedbackIsAnInvertedLineThatLeavesNoTrace) {
    mWindow->GetSurface().GetImage().fill(Qt::white);
    const QImage before = mWindow->GetSurface().GetImage().copy();
    struct Probe : zan_CSplitViewTracker {
        Probe(zan_CView& iView, zan_win_CImageSurface& iSurface)
            : zan_CSplitViewTracker(iView, 2), mSurface(iSurface) {}
        void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                        const zan_SPoint& iPoint) override {
            zan_CSplitViewTracker::OnContinue(oPoint, iStart, iLast, iPoint);
            mSurface.EndDrawing();
            // The line lies at the limited split, across the whole view (window x 100 to 299).
            mPixels.push_back(mSurface.GetPixel(150, 50 + static_cast<int>(ApplyLimits(iPoint).v)));
            mPixels.push_back(mSurface.GetPixel(99, 50 + static_cast<int>(ApplyLimits(iPoint).v)));
        }
        zan_win_CImageSurface& mSurface;
        std::vector<std::uint32_t> mPixels;
    };
    Probe tracker(*mView, mWindow->GetSurface());
    tracker.SetVerticalLimits(10, 120);
    const zan_CMouseEvent press = PressAt(150, 100);
    QueueMove(150, 130); // taken by the drag detection
    QueueMove(150, 240); // beyond the upper limit: the line stays at 120
    QueueRelease(150, 240);
    EXPECT_TRUE(tracker.Track(press));
    EXPECT_EQ(tracker.GetSplitPoint(), zan_SPoint(50, 120));
    ASSERT_EQ(tracker.mPixels.size(), 2u);
    EXPECT_EQ(tracker.mPixels[0], 0x000000u);
    EXPECT_EQ(tracker.mPixels[1], 0xFFFFFFu);
    mWindow->GetSurface().EndDrawing();
    EXPECT_EQ(mWindow->GetSurface().GetImage(), before);
}

TEST_F(TrackerTest, SplitLimitsAndAnswers) {
    zan_CSplitViewTracker tracker(*mView, 2);
    EXPECT_TRUE(tracker.MovesVertically());
    EXPECT_FALSE(tracker.MovesHorizontally());
    tracker.SetVerticalLimits(10, 50);
    // Limits set only vertically leave h free; crossed limits let the upper one win.
    EXPECT_EQ(tracker.ApplyLimits(zan_SPoint(-500, 5)), zan_SPoint(-500, 10));
    EXPECT_EQ(tracker.ApplyLimits(zan_SPoint(900, 70)), zan_SPoint(900, 50));
    tracker.SetVerticalLimits(60, 40);
    EXPECT_EQ(tracker.ApplyLimits(zan_SPoint(0, 0)), zan_SPoint(0, 40));

    // Dragging back to the start answers false, but the split is stored; the raw end point decides.
    zan_CSplitViewTracker back(*mView, 2);
    back.SetVerticalLimits(0, 20);
    const zan_CMouseEvent press = PressAt(150, 100);
    QueueMove(150, 160);
    QueueMove(150, 100);
    QueueRelease(150, 100);
    EXPECT_FALSE(back.Track(press));
    EXPECT_EQ(back.GetSplitPoint(), zan_SPoint(50, 20));
}

TEST_F(TrackerTest, TheWindowClosingDuringADragEndsTheTrackerCleanly) {
    zan_CSplitViewTracker tracker(*mView, 1);
    const zan_CMouseEvent press = PressAt(150, 100);
    QueueMove(190, 100);
    QueueMove(200, 100);
    TestWindow* window = mWindow.get();
    QTimer::singleShot(30, [&] { mWindow.reset(); });
    EXPECT_FALSE(tracker.Track(press));
    EXPECT_EQ(mWindow, nullptr);
    EXPECT_FALSE(zan_IsWindow(reinterpret_cast<zan_HWND>(window)));
    EXPECT_EQ(tracker.GetView(), nullptr);
    EXPECT_FALSE(tracker.IsBegun());
}

TEST_F(TrackerTest, TheViewGoingAwayDuringADragEndsTheTrackerCleanly) {
    zan_CSplitViewTracker tracker(*mView, 2);
    const zan_CMouseEvent press = PressAt(150, 100);
    QueueMove(150, 140);
    QueueMove(150, 150);
    QTimer::singleShot(30, [&] { delete mView; });
    EXPECT_FALSE(tracker.Track(press));
    EXPECT_EQ(tracker.GetView(), nullptr);
    EXPECT_TRUE(zan_IsWindow(mWindow->GetHandle()));
}

TEST_F(TrackerTest, ACompoundTrackerDrivesItsSubTrackersFirstInListOrder) {
    std::vector<std::string> log;
    struct Part : zan_CTracker {
        Part(zan_HWND iWindow, std::string iName, std::vector<std::string>& ioLog)
            : zan_CTracker(iWindow, false), mName(std::move(iName)), mLog(ioLog) {}
        void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override {
            mLog.push_back(mName + " begin"), oPoint = iPoint;
        }
        void OnContinue(zan_SPoint& oPoint, const zan_SPoint&, const zan_SPoint&,
                        const zan_SPoint& iPoint) override {
            mLog.push_back(mName + " continue");
            oPoint = iPoint;
        }
        bool OnEnd(const zan_SPoint&, const zan_SPoint&) override {
            return mLog.push_back(mName + " end"), true;
        }
        std::string mName;
        std::vector<std::string>& mLog;
    };
    struct Whole : zan_CCompoundTracker {
        Whole(zan_HWND iWindow, std::vector<std::string>& ioLog)
            : zan_CCompoundTracker(iWindow, false), mLog(ioLog) {}
        void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override {
            mLog.push_back("self begin"), oPoint = iPoint;
        }
        bool OnEnd(const zan_SPoint&, const zan_SPoint&) override {
            return mLog.push_back("self end"), false;
        }
        std::vector<std::string>& mLog;
    };
    const zan_HWND handle = mWindow->GetHandle();
    Whole whole(handle, log);
    whole.AddTracker(std::make_unique<Part>(handle, "a", log));
    whole.AddTracker(std::make_unique<Part>(handle, "b", log));
    PressAt(10, 10);
    EXPECT_TRUE(whole.Step());
    EXPECT_TRUE(whole.Finish());
    EXPECT_FALSE(whole.Finish());
    EXPECT_EQ(log, (std::vector<std::string>{"a begin", "b begin", "self begin", "a continue", "b continue",
                                             "a end", "b end", "self end"}));
}

TEST_F(TrackerTest, ViewTrackersReportPointsInTheViewsCoordinates) {
    mView->GetTransform().SetOffset(0, -40);
    LoggingTracker plain(mWindow->GetHandle(), false);
    struct ViewLogger : zan_CInWindowTracker {
        using zan_CInWindowTracker::zan_CInWindowTracker;
        void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override { mStart = oPoint = iPoint; }
        zan_SPoint mStart;
    };
    ViewLogger tracker(*mView, false, true, false);
    EXPECT_EQ(tracker.GetTrackers().size(), 1u);
    const zan_CMouseEvent press = PressAt(150, 100);
    QueueRelease(150, 100);
    EXPECT_FALSE(tracker.Track(press));
    EXPECT_EQ(tracker.mStart, zan_SPoint(50, 90));
}

namespace {

/// A window that scrolls when asked and records the codes.
class ScrollingWindow : public zan_win_CWnd {
public:
    bool CanDragScroll() const override { return true; }
    bool ScrollByCode(std::uint16_t iCode, bool iDoScroll) override {
        if (iDoScroll) {
            mScrolls.push_back(iCode);
        }
        return mAccepts;
    }
    std::vector<std::uint16_t> mScrolls;
    bool mAccepts = true;
};

class ClockedAutoScroll : public zan_CAutoScrollTracker {
public:
    using zan_CAutoScrollTracker::zan_CAutoScrollTracker;
    std::uint32_t mNow = 1000;

protected:
    std::uint32_t GetTime() const override { return mNow; }
};

} // namespace

TEST(AutoScrollTracker, ScrollsAfterTheFirstDelayThenRepeatsAndRestartsWhenTheBandChanges) {
    ScrollingWindow window;
    window.resize(200, 100);
    ClockedAutoScroll tracker(window.GetHandle(), false, true);
    // 5 pixels inside the left edge: line left (low byte 0), no vertical part (0xFF).
    EXPECT_TRUE(tracker.AutoScroll(zan_SPoint(5, 50)));
    EXPECT_EQ(tracker.GetLastDirection(), 0xFF00);
    tracker.mNow += 650;
    tracker.AutoScroll(zan_SPoint(5, 50));
    EXPECT_TRUE(window.mScrolls.empty());
    tracker.mNow += 1;
    tracker.AutoScroll(zan_SPoint(5, 50));
    EXPECT_EQ(window.mScrolls, std::vector<std::uint16_t>{0xFF00});
    tracker.mNow += 76;
    tracker.AutoScroll(zan_SPoint(6, 50));
    EXPECT_EQ(window.mScrolls.size(), 2u);
    // The top-left corner is another code: the delay starts again.
    tracker.mNow += 76;
    tracker.AutoScroll(zan_SPoint(5, 5));
    EXPECT_EQ(tracker.GetLastDirection(), 0x0000);
    EXPECT_EQ(window.mScrolls.size(), 2u);
    // Inside the inner rectangle, outside the window, or a refused scroll: no direction.
    EXPECT_FALSE(tracker.AutoScroll(zan_SPoint(100, 50)));
    EXPECT_EQ(tracker.GetLastDirection(), zan_CAutoScrollTracker::kNoDirection);
    EXPECT_FALSE(tracker.AutoScroll(zan_SPoint(-5, 50)));
    window.mAccepts = false;
    EXPECT_FALSE(tracker.AutoScroll(zan_SPoint(195, 95)));
    // A window that does not scroll is never asked.
    TestWindow plain;
    ClockedAutoScroll other(plain.GetHandle(), false, true);
    EXPECT_FALSE(other.AutoScroll(zan_SPoint(5, 50)));
}

TEST(EventDispatcher, CountsClicksWithinTheTimeAndFourPixels) {
    const std::uint32_t interval = zan_GetDoubleClickTime();
    struct Step {
        std::uint32_t message;
        int x;
        std::uint32_t time;
        std::uint16_t expected; // 0 for a button-up
    };
    const Step steps[] = {
        {UM::kLButtonDown, 10, 1000, 1},
        {UM::kLButtonUp, 10, 1010, 0},
        {UM::kLButtonDblClk, 12, 1100, 2},
        {UM::kLButtonUp, 12, 1110, 0},
        {UM::kLButtonDown, 14, 1200, 3},
        {UM::kLButtonUp, 14, 1210, 0},
        {UM::kLButtonDown, 19, 1300, 1}, // more than 4 pixels away
        {UM::kLButtonUp, 19, 1310, 0},
        {UM::kLButtonDown, 19, 1310 + interval + 1, 1}, // too late
        {UM::kLButtonUp, 19, 1320 + interval, 0},
        {UM::kLButtonDblClk, 60, 9000, 2}, // a double click far away counts 2
    };
    zan_CEventDispatcher dispatcher;
    for (const Step& step : steps) {
        const zan_win_SMessage message =
            MakeMessage(nullptr, step.message, 0, UM::MakePointParam(step.x, 5), step.time);
        if (step.expected == 0) {
            dispatcher.RememberButtonUp(message);
        } else {
            EXPECT_EQ(dispatcher.CountClicks(message), step.expected) << step.time;
        }
    }
}

#include "framework/ui/trackers/zan_CMarqueeTracker.h"

TEST_F(TrackerTest, TheMarqueeRubberBandLeavesNoTraceAndGivesTheNormalisedRectangle) {
    mWindow->GetSurface().GetImage().fill(Qt::white);
    const QImage before = mWindow->GetSurface().GetImage().copy();
    struct Probe : zan_CMarqueeTracker {
        Probe(zan_CView& iView, zan_win_CImageSurface& iSurface)
            : zan_CMarqueeTracker(iView, false, false, true), mSurface(iSurface) {}
        void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                        const zan_SPoint& iPoint) override {
            zan_CMarqueeTracker::OnContinue(oPoint, iStart, iLast, iPoint);
            mSurface.EndDrawing();
            // The band's top edge runs left from window (150, 100), the start (50, 50) in the view.
            mTopEdge.push_back(mSurface.GetPixel(140, 100));
        }
        zan_win_CImageSurface& mSurface;
        std::vector<std::uint32_t> mTopEdge;
    };
    Probe tracker(*mView, mWindow->GetSurface());
    const zan_CMouseEvent press = PressAt(150, 100);
    QueueMove(120, 180);
    QueueMove(130, 170);
    QueueRelease(130, 170);
    EXPECT_TRUE(tracker.Track(press));
    EXPECT_EQ(tracker.GetMarqueeRect(), zan_SRect(30, 50, 50, 120));
    ASSERT_FALSE(tracker.mTopEdge.empty());
    EXPECT_EQ(tracker.mTopEdge.front(), 0x000000u);
    mWindow->GetSurface().EndDrawing();
    EXPECT_EQ(mWindow->GetSurface().GetImage(), before);
}
