// The scroll bars of a case table and of a collection's box, clicked as a user clicks them: each bar of a
// table moves it along its own axis only and leaves the keys with the page; a box's bar reaches the cases
// left of its origin.
#include "CLessonFixture.h"

#include "app/collections/zo_CCorralView.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CCorneredScrollerView.h"
#include "framework/ui/views/zan_CScrollInfo.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollerView.h"

#include <X11/keysym.h>

#include <utility>

namespace {

constexpr std::int32_t kHorizontal = 1;
constexpr std::int32_t kVertical = 2;

class ScrollBars : public CLessonFixture {
protected:
    /// The table's scroll positions, horizontal then vertical (0 for an axis without scrolling).
    std::pair<double, double> Positions() {
        return OnMain([&] {
            zan_CScroller* scroller = mTableFrame->GetScroller()->GetScroller();
            const auto at = [scroller](std::int32_t iOrientation) {
                const zan_CScrollInfo* info = scroller != nullptr ? scroller->GetInfo(iOrientation) : nullptr;
                return info != nullptr ? info->GetPosition() : 0.0;
            };
            return std::make_pair(at(kHorizontal), at(kVertical));
        });
    }
    /// Whether the bar of the axis is shown.
    bool BarShown(std::int32_t iOrientation) {
        return OnMain([&] {
            const zan_CScrollerView& view = *mTableFrame->GetScroller();
            return iOrientation == kHorizontal ? view.IsHorizontalBarShown() : view.IsVerticalBarShown();
        });
    }
    /// A screen point in the bar of the axis, 20 pixels before its far end (beyond the thumb at the start).
    QPoint NearFarEnd(std::int32_t iOrientation) {
        return OnMain([&] {
            const zan_CScrollerView& view = *mTableFrame->GetScroller();
            const zan_CScrollBar& bar =
                iOrientation == kHorizontal ? *view.GetHorizontalBar() : *view.GetVerticalBar();
            zan_SPoint size;
            bar.GetSize(size);
            return iOrientation == kHorizontal ? CProgramUnderTest::Global(bar, size.h - 20.0, size.v / 2.0)
                                               : CProgramUnderTest::Global(bar, size.h / 2.0, size.v - 20.0);
        });
    }
};

TEST_F(ScrollBars, EachBarOfACaseTableMovesItsOwnAxis) {
    ImportCarsWithTable();
    // 32 cases do not fit the new table's height.
    ASSERT_TRUE(BarShown(kVertical));
    const std::pair<double, double> start = Positions();
    EXPECT_EQ(start.second, 0.0);

    mProgram->Input().Click(NearFarEnd(kVertical));
    ASSERT_TRUE(WaitUntil([&] { return Positions().second > start.second; })) << "the vertical bar scrolled";
    EXPECT_EQ(Positions().first, start.first) << "the vertical bar left the columns where they were";

    // Nor do the cars' columns fit its width.
    ASSERT_TRUE(BarShown(kHorizontal));
    const std::pair<double, double> before = Positions();
    mProgram->Input().Click(NearFarEnd(kHorizontal));
    ASSERT_TRUE(WaitUntil([&] { return Positions().first > before.first; })) << "the horizontal bar scrolled";
    EXPECT_EQ(Positions().second, before.second) << "the horizontal bar left the rows where they were";
}

TEST_F(ScrollBars, TabAfterAClickOnABarEditsTheTable) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(BarShown(kVertical));
    mProgram->Input().Click(NearFarEnd(kVertical));
    ASSERT_TRUE(WaitUntil([&] { return Positions().second > 0.0; })) << "the vertical bar scrolled";
    CProgramUnderTest::Settle(200);
    const std::string name = OnMain([&] { return AttributeNames().at(0); });
    mProgram->Input().Key(XK_Tab);
    mProgram->Input().Type("Zed\n");
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return CaseText(0, name); }) == "Zed"; }))
        << "the first case's " << name << " is " << OnMain([&] { return CaseText(0, name); });
}

TEST_F(ScrollBars, TheLeftArrowOfABoxBringsACaseLeftOfItsOriginIntoView) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CCollectionFrame* box = OnMain([&] { return FindFrame<zo_CCollectionFrame>(); });
    // The box opened too narrow for the cars, and the first car moved out past its left edge.
    OnMain([&] {
        if (box->IsCollapsed())
            box->Expand(zan_SPoint(300.0, 250.0));
        mProgram->Frames().MoveFrameTo(*box, zan_SPoint(40.0, 380.0));
        mCars->GetAppearances().SetCaseGeometry(0, zan_SPoint(-40.0, 24.0));
        mCars->NotifyCaseData(zo_kCaseValuesChanged, 0, 1);
    });
    CProgramUnderTest::Settle(300);
    ASSERT_TRUE(
        WaitUntil([&] { return box->GetCorral() != nullptr && box->GetScroller()->IsHorizontalBarShown(); }));
    const auto inView = [&] {
        return OnMain([&] {
            zo_CCorralView& corral = *box->GetCorral();
            const zan_SRect frame = corral.GetAppearances().GetIndex().GetFrame(0);
            const zan_SRect visible = corral.GetVisibleBounds();
            return frame.left >= visible.left && frame.right <= visible.right;
        });
    };
    ASSERT_FALSE(inView());
    const QPoint leftArrow = OnMain([&] {
        const zan_CScrollBar& bar = *box->GetScroller()->GetHorizontalBar();
        zan_SPoint size;
        bar.GetSize(size);
        return CProgramUnderTest::Global(bar, size.v / 2.0, size.v / 2.0);
    });
    for (int click = 0; click < 12 && !inView(); ++click) {
        mProgram->Input().Click(leftArrow);
        CProgramUnderTest::Settle(100);
    }
    EXPECT_TRUE(inView()) << "the box scrolled to " << OnMain([&] {
        return box->GetScroller()->GetScroller()->GetInfo(kHorizontal)->GetPosition();
    });
}

} // namespace
