// The summary table's scroller view: where its bars stand, the size it asks for and its corner box.
#include "app/summary_tables/zo_CSumTableScrollerView.h"

#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CSuperView.h"

#include <gtest/gtest.h>

using namespace zan_test;

namespace {

// Builds a 200 x 100 scroller around a stand-alone table of plain views and checks where its bars
// stand, the size it prefers and its corner box. Make() creates the views under the ids the
// scroller looks for, hands the table over and lays out the bars, so tests can read frames at
// once. The body's extent decides whether bars are needed, and mBody points at the body of the
// last scroller made. Each test deletes its scrollers itself.
class SumTableScroller : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
    }
    /** A 200 x 100 scroller whose table view has the extent; the body starts at (30, 16). */
    zo_CSumTableScrollerView* Make(const zan_SPoint& iExtent, bool iSummaries) {
        auto* scroller = new zo_CSumTableScrollerView(mFrame, zan_SRect(0, 0, 200, 100),
                                                      zo_CSumTableScrollerView::kViewId);
        auto* table = new zan_CSuperView(scroller, zan_SRect(0, 0, 200, 100), zan_FourCC("tabl"));
        table->SetExtent(iExtent);
        (void)new zan_CView(table, zan_SRect(30, 0, 200, 16), zo_CSumTableScrollerView::kColumnHeaderId);
        (void)new zan_CView(table, zan_SRect(0, 16, 30, 100), zo_CSumTableScrollerView::kRowHeaderId);
        mBody = new zan_CView(table, zan_SRect(30, 16, 150, 80), zo_CSumTableScrollerView::kBodyId);
        mBody->SetExtent(iExtent); // what decides the bars
        if (iSummaries) {
            (void)new zan_CView(table, zan_SRect(30, 80, 150, 90),
                                zo_CSumTableScrollerView::kColumnSummaryId);
            (void)new zan_CView(table, zan_SRect(150, 16, 170, 80), zo_CSumTableScrollerView::kRowSummaryId);
        }
        scroller->FinishCreate();
        // The whole table is handed over, but the scroller keeps the body inside it:
        // GetScrolledView() returns mBody afterwards. The children must therefore exist before
        // this call.
        scroller->SetScrolledView(table);
        scroller->LayoutScrollBars();
        return scroller;
    }
    static zan_SRect FrameOf(zan_CView* iView) {
        zan_SRect frame;
        iView->GetFrame(frame);
        return frame;
    }

    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    zan_CView* mBody = nullptr;
};

} // namespace

TEST_F(SumTableScroller, TheVerticalBarHugsANarrowTableAndStandsAtTheEdgeOfAWideOne) {
    struct SCase {
        double mExtentWidth;
        // The expected left edge is the smaller of the table's width and the scroller's width less
        // the bar: min(120, 200 - 11) = 120 and min(500, 200 - 11) = 189.
        double mBarLeft;
    } cases[] = {{120, 120}, {500, 189}};
    for (const SCase& c : cases) {
        zo_CSumTableScrollerView* scroller = Make(zan_SPoint(c.mExtentWidth, 400), true);
        ASSERT_NE(scroller->GetVerticalBar(), nullptr);
        EXPECT_EQ(scroller->GetScrolledView(), mBody);
        const zan_SRect bar = FrameOf(scroller->GetVerticalBar());
        EXPECT_EQ(bar.left, c.mBarLeft) << c.mExtentWidth;
        EXPECT_EQ(bar.right - bar.left, 11.0);
        const zan_SRect body = FrameOf(mBody);
        EXPECT_EQ(bar.top, body.top);
        EXPECT_EQ(bar.bottom, body.bottom);
        if (zan_CScrollBar* horizontal = scroller->GetHorizontalBar()) {
            const zan_SRect along = FrameOf(horizontal);
            EXPECT_EQ(along.left, body.left);
            EXPECT_EQ(along.right, body.right);
            EXPECT_EQ(along.bottom, 100.0);
        }
        // Resizing keeps the bars where the placement puts them.
        scroller->SetSize(zan_SPoint(180, 100));
        // At width 180 the edge position becomes 169, so the narrow table's bar stays at 120 and
        // the wide one's moves from 189 to 169.
        EXPECT_EQ(FrameOf(scroller->GetVerticalBar()).left, std::min(180.0 - 11.0, c.mExtentWidth));
        // The next Make() replaces mBody, so the scroller of this case goes before another one is
        // built in the same frame.
        delete scroller;
    }
}

TEST_F(SumTableScroller, PreferredSizeAndCornerBox) {
    zo_CSumTableScrollerView* fits = Make(zan_SPoint(150, 80), false);
    EXPECT_FALSE(fits->IsVerticalBarShown());
    EXPECT_FALSE(fits->IsHorizontalBarShown());
    EXPECT_TRUE(fits->GetCornerRect().IsEmpty()) << "no bar, no corner";
    // The empty corner still has a position: with no bar to leave room for, it lies at the
    // scroller's right edge.
    EXPECT_EQ(fits->GetCornerRect().left, 200.0);
    const zan_SPoint size = fits->GetPreferredSize();
    EXPECT_EQ(size.h, 150.0);
    EXPECT_EQ(size.v, 80.0);
    delete fits;

    zo_CSumTableScrollerView* tall = Make(zan_SPoint(150, 400), true);
    ASSERT_TRUE(tall->IsVerticalBarShown());
    // The bar's width is added to the table's: 150 + 11 = 161.
    EXPECT_EQ(tall->GetPreferredSize().h, 161.0);
    const zan_SRect corner = tall->GetCornerRect();
    // The corner is measured from the scroller's far edges, 200 - 11 across and 100 - 11 down.
    EXPECT_EQ(corner.left, 189.0);
    EXPECT_EQ(corner.top, 89.0);
    delete tall;

    auto* empty =
        new zo_CSumTableScrollerView(mFrame, zan_SRect(0, 0, 200, 100), zo_CSumTableScrollerView::kViewId);
    empty->FinishCreate();
    EXPECT_EQ(empty->GetPreferredSize().h, 0.0);
    EXPECT_EQ(empty->GetPreferredSize().v, 0.0);
    // This scroller never received a view through SetScrolledView(), so placing the bars has to
    // cope with none.
    empty->PlaceScrollBars();
    if (zan_CScrollBar* bar = empty->GetVerticalBar()) {
        EXPECT_EQ(FrameOf(bar).left, 189.0) << "without a kept view the bar stands at the edge";
    }
    delete empty;
}
