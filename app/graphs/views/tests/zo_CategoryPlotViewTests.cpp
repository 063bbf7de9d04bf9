// Tests of the category plot views: the bar chart's bars, status texts, clicks and side drags, the
// breakdown plot's grids, and the ribbon chart.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CBarChartView.h"
#include "app/graphs/views/trackers/zo_CBarBoundTracker.h"

#include "app/graphs/model/zo_CBarChart.h"

#include "framework/core/zan_CRunSet.h"

#include <gtest/gtest.h>

#include <string>

using namespace views_test;

namespace {

/** A bar chart of g (a, b, c in turn over the cases) in a 400 × 300 view. */
struct CBarGraph : CGraphDocument {
    explicit CBarGraph(std::int32_t iCases) : CGraphDocument(iCases) {
        Graph().PlaceAttribute(mG, 0, -1);
        Graph().SetPlotKindByName(zan_CString("Bar Chart"));
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (zo_CAxis* model = Graph().GetAxis(axis))
                model->SetAnimationFactor(1.0, false);
        MakeView(400.0, 300.0);
        mPlotView = dynamic_cast<zo_CBarChartView*>(mView->GetPlotViews().at(0));
        if (mPlotView != nullptr)
            mPlotView->SetLayout(&mGraph->GetGraphContent()->GetLayout(), 0);
    }
    std::string CellText(std::int32_t iRow) {
        zan_CString text;
        mPlotView->MakeCellStatusText(iRow, 0, text);
        return text.ToStdString();
    }
    /** The bar of the category, as the view places it. */
    zan_SRect Bar(std::int32_t iRow) {
        auto geometry = zo_CBarChartView::CBarGeometry(
            *mPlotView->GetCountAxisView(), *mPlotView->GetCategoryAxisView(), mPlotView->IsUpright(),
            mPlotView->GetBarChart()->GetBarWidthFraction());
        return geometry.ComputeBarRect(iRow, 0.0, mPlotView->GetBarChart()->GetCellCaseCount(iRow, 0));
    }
    bool PressAt(const zan_SPoint& iLocal, std::uintptr_t iKeys = 0) {
        zan_SPoint origin;
        mPlotView->GetOriginInWindow(origin);
        zan_CMouseEvent press = Press(zan_SPoint(origin.h + iLocal.h, origin.v + iLocal.v), iKeys);
        return mPlotView->DoMouseDown(press);
    }
    zo_CBarChartView* mPlotView = nullptr;
};

} // namespace

TEST(BarChartView, StatusTextsGiveTheCountAndAThreeDigitShare) {
    CBarGraph d(7); // a: 3 cases, b: 2, c: 2
    ASSERT_NE(d.mPlotView, nullptr);
    ASSERT_TRUE(d.mPlotView->IsPlottable());
    EXPECT_EQ(d.CellText(0), "3 cases (42.9%) are a  ");
    EXPECT_EQ(d.CellText(1), "2 cases (28.6%) are b  ");
    CBarGraph one(4); // a: 2, b: 1, c: 1
    EXPECT_EQ(one.CellText(1), "1 case (25.0%) is b  ");
    zan_CString label;
    one.mPlotView->GetCountAxisView()->GetAxis()->GetLabel(label);
    EXPECT_EQ(label.ToStdString(), "Count");
    EXPECT_TRUE(one.mPlotView->GetCountAxisView()->GetLinearAxis()->IsIntegerOnly());
    EXPECT_EQ(one.mPlotView->GetCountAxisView()->GetLowerBound(), 0.0);
}

TEST(BarChartView, BarsAndSidesAreHitAndClicksSelectASegmentsCases) {
    CBarGraph d(7);
    ASSERT_NE(d.mPlotView, nullptr);
    zo_CBarChartView& view = *d.mPlotView;
    const zan_SRect a = d.Bar(0);
    ASSERT_GT(a.Width(), 10.0);
    ASSERT_GT(a.Height(), 10.0);
    const bool upright = view.IsUpright();
    const zan_SPoint centre = a.GetCenter();
    std::int32_t row = -1;
    std::int32_t column = -1;
    EXPECT_TRUE(view.HitBar(centre, row, column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0);
    // The side bands lie 3 pixels inside the sides; a quarter along the bar: side 1 on the left (lying
    // bars: the bottom), 2 on the right (the top).
    const zan_SPoint low = upright ? zan_SPoint(a.left + 1.0, a.top + a.Height() * 0.25)
                                   : zan_SPoint(a.left + a.Width() * 0.25, a.bottom - 1.0);
    const zan_SPoint high = upright ? zan_SPoint(a.right - 1.0, a.top + a.Height() * 0.25)
                                    : zan_SPoint(a.left + a.Width() * 0.25, a.top + 1.0);
    const zan_SPoint outside = upright ? zan_SPoint(a.left - 1.0, low.v) : zan_SPoint(low.h, a.bottom + 1.0);
    std::int32_t category = -1;
    std::int32_t side = -1;
    EXPECT_TRUE(view.HitBarSide(low, category, side));
    EXPECT_EQ(category, 0);
    EXPECT_EQ(side, 1);
    EXPECT_TRUE(view.HitBarSide(high, category, side));
    EXPECT_EQ(side, 2);
    EXPECT_FALSE(view.HitBarSide(centre, category, side));
    EXPECT_FALSE(view.HitBarSide(outside, category, side));
    // Within 3 pixels of a side's midpoint there is no side hit.
    const zan_SPoint middle =
        upright ? zan_SPoint(a.left + 1.0, centre.v) : zan_SPoint(centre.h, a.bottom - 1.0);
    EXPECT_FALSE(view.HitBarSide(middle, category, side));

    // Clicks: a plain click selects exactly the segment's cases; Shift adds and removes.
    ASSERT_TRUE(d.PressAt(centre));
    EXPECT_EQ(d.People().GetSelectedCount(), 3);
    EXPECT_TRUE(d.People().IsCaseSelected(0));
    EXPECT_TRUE(d.People().IsCaseSelected(3));
    const zan_SRect b = d.Bar(1);
    ASSERT_TRUE(d.PressAt(b.GetCenter(), zan_kModShift));
    EXPECT_EQ(d.People().GetSelectedCount(), 5);
    EXPECT_TRUE(view.HitBarSelection(b.GetCenter())) << "all of b is red";
    ASSERT_TRUE(d.PressAt(b.GetCenter(), zan_kModShift));
    EXPECT_EQ(d.People().GetSelectedCount(), 3);
    ASSERT_TRUE(d.PressAt(centre)) << "a plain click on the red part keeps the selection";
    EXPECT_EQ(d.People().GetSelectedCount(), 3);
    // A marquee meeting part of c selects all of c.
    const zan_SRect c = d.Bar(2);
    view.SelectInRect(zan_SRect(c.left, c.top, c.left + 3.0, c.top + 3.0), &d.People(), false);
    EXPECT_EQ(d.People().GetSelectedCount(), 2);
    EXPECT_TRUE(d.People().IsCaseSelected(2));
}

TEST(BarChartView, ASideDragSetsEveryBarsWidthBetweenATenthAndTheWhole) {
    CBarGraph d(7);
    ASSERT_NE(d.mPlotView, nullptr);
    zo_CBarChartView& view = *d.mPlotView;
    zo_CCellAxisView& categories = *view.GetCategoryAxisView();
    zo_CBarChart& plot = *view.GetBarChart();
    const bool upright = view.IsUpright();
    // Grabbing bar 1: its own cell centre is the reference.
    zo_CBarBoundTracker tracker(view, categories, plot, 1, upright);
    const double centre = categories.CellToPixel(1);
    const double half = 0.5 * categories.GetBarWidth();
    const auto at = [&](double iAcross) {
        return upright ? zan_SPoint(iAcross, 50.0) : zan_SPoint(50.0, iAcross);
    };
    zan_SPoint kept;
    const struct {
        double across;
        double fraction;
    } moves[] = {
        {centre, 0.1}, {centre + 0.5 * half, 0.5}, {centre - 0.75 * half, 0.75}, {centre + 3.0 * half, 1.0}};
    zan_SPoint last = at(centre + 1.0);
    for (const auto& m : moves) {
        SCOPED_TRACE(m.fraction);
        tracker.OnContinue(kept, last, last, at(m.across));
        EXPECT_NEAR(plot.GetBarWidthFraction(), m.fraction, 1e-9);
        last = at(m.across);
    }
    const auto across = [&](const zan_SRect& iBar) { return upright ? iBar.Width() : iBar.Height(); };
    EXPECT_NEAR(across(d.Bar(0)), across(d.Bar(2)), 1e-9) << "every bar takes the width";
    EXPECT_NEAR(across(d.Bar(0)), categories.GetCellLength(), 1e-9);
}
