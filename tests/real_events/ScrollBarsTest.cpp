// The scroll bars of a case table, clicked as a user clicks them: each bar moves the table along its own
// axis only, and leaves the keys with the page.
#include "CLessonFixture.h"

#include "framework/ui/controls/zan_CScrollBar.h"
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

} // namespace
