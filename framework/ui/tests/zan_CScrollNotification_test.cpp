// Tests of the scroll notification a scroll bar sends: its request, orientation, position and value.
#include "zan_UiTestWindow.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/mfc/zan_CPrivWinScrollBarHelper.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollNotification.h"
#include "framework/ui/views/zan_CScrollerView.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zan_test;

namespace {

// Plain copies of a notification's values, so that a test can look at them after the sending is
// over. In mOrientation 1 is horizontal and 2 is vertical.
struct SScroll {
    std::int32_t mRequest;
    std::int32_t mOrientation;
    std::int32_t mPosition;
    double mValue;
};

/// Keeps every scroll notification a bar sends.
class CScrollRecorder : public zan_MReceiver {
public:
    // The code is compared before the cast because static_cast checks nothing: another kind of
    // notification must not be read as a scroll notification.
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (ioNotification.GetCode() != zan_kScrollNotification)
            return;
        const auto& scroll = static_cast<const zan_CScrollNotification&>(ioNotification);
        mScrolls.push_back(
            {scroll.GetRequest(), scroll.GetOrientation(), scroll.GetPosition(), scroll.GetValue()});
    }
    std::vector<SScroll> mScrolls;
};

class ScrollNotificationTest : public ::testing::Test {
protected:
    // The content's extent of 600 by 500 exceeds the 200 by 100 scroller both ways, so both bars
    // have something to scroll. The content gets its extent and is handed to the scroller before
    // FinishCreate.
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mScroller = new zan_CScrollerView(mFrame, zan_SRect(0, 0, 200, 100), 0x7363726C, 3u);
        mContent = new zan_CView(mScroller, zan_SRect(0, 0, 200, 100), 0x636F6E74);
        mContent->SetExtent(zan_SPoint(600, 500));
        mScroller->SetScrolledView(mContent);
        mScroller->FinishCreate();
    }
    // Reaches the Qt scroll bar behind a bar, so that a test can act on it as a user would. The
    // cast is unchecked and relies on the bar's helper being a zan_CPrivWinScrollBarHelper.
    static QScrollBar* Native(zan_CScrollBar* iBar) {
        return static_cast<zan_CPrivWinScrollBarHelper*>(iBar->GetHelper())->GetScrollBar();
    }

    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    zan_CScrollerView* mScroller = nullptr;
    zan_CView* mContent = nullptr;
};

TEST_F(ScrollNotificationTest, EachBarSendsItsOwnOrientationWithTheRequest) {
    zan_CScrollBar* horizontal = mScroller->GetHorizontalBar();
    zan_CScrollBar* vertical = mScroller->GetVerticalBar();
    // These are assertions, not expectations, because the test goes on to use both pointers.
    ASSERT_NE(horizontal, nullptr);
    ASSERT_NE(vertical, nullptr);
    CScrollRecorder across;
    CScrollRecorder down;
    across.ListenTo(horizontal, zan_kScrollNotification);
    down.ListenTo(vertical, zan_kScrollNotification);

    // Making the bar 20 narrower scrolls nothing, yet it sends one notification, with the resize
    // request and with position and value still 0.
    horizontal->ResizeBy(zan_SPoint(-20, 0));
    ASSERT_EQ(across.mScrolls.size(), 1u);
    EXPECT_EQ(across.mScrolls[0].mRequest, zan_kScrollResized);
    EXPECT_EQ(across.mScrolls[0].mOrientation, 1);
    EXPECT_EQ(across.mScrolls[0].mPosition, 0);
    EXPECT_EQ(across.mScrolls[0].mValue, 0.0);

    // triggerAction takes the path of a user's action in Qt, which setting the value directly
    // would not. A page step arrives as request 3.
    Native(vertical)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_FALSE(down.mScrolls.empty());
    EXPECT_EQ(down.mScrolls[0].mRequest, 3);
    EXPECT_EQ(down.mScrolls[0].mOrientation, 2);
    EXPECT_EQ(across.mScrolls.size(), 1u) << "the other bar sent nothing";

    // The request moves the axis the notification names: the vertical bar scrolled the content down.
    EXPECT_DOUBLE_EQ(mContent->GetTransform().GetOffsetH(), 0.0);
    // The offset is the negative of the scroll position, so scrolling down or to the right makes
    // it smaller than 0.
    EXPECT_LT(mContent->GetTransform().GetOffsetV(), 0.0);
    // A single step arrives as request 1. It is the second entry of this recorder, after the
    // resize.
    Native(horizontal)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(across.mScrolls.size(), 2u);
    EXPECT_EQ(across.mScrolls[1].mRequest, 1);
    EXPECT_EQ(across.mScrolls[1].mOrientation, 1);
    EXPECT_LT(mContent->GetTransform().GetOffsetH(), 0.0);
}

} // namespace
