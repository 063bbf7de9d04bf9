// Tests of the category plot views: the bar chart's bars, status texts, clicks and side drags, the
// breakdown plot's grids, and the ribbon chart.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CBarChartView.h"
#include "app/graphs/views/plots/zo_CBreakdownPlotView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/plots/zo_CRibbonChartView.h"
#include "app/graphs/views/trackers/zo_CBarBoundTracker.h"
#include "app/graphs/views/zo_CFillLegendView.h"

#include "app/graphs/model/plots/zo_CBarChart.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"
#include "app/graphs/model/plots/zo_CRibbonGeometry.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"
#include "platform/zan_win_CWnd.h"
#include "platform/zan_win_UHandles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

/**
 * A bar or ribbon chart of g, g on the horizontal axis (slot 0) or the vertical one (slot 1), in a 400 × 300
 * view in a window; a drag is fed to the view's tracker through the queued mouse input.
 */
struct CWindowedCategoryGraph {
    CWindowedCategoryGraph(const char* iKind, std::int32_t iSlot, const char* iGroups) : mDocument(10) {
        for (std::int32_t i = 0; i < 10; ++i)
            mDocument.People().SetCaseValue(i, mDocument.mG, Text(std::string(1, iGroups[i]).c_str()));
        mDocument.Graph().PlaceAttribute(mDocument.mG, iSlot, -1);
        mDocument.Graph().SetPlotKindByName(zan_CString(iKind));
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (zo_CAxis* model = mDocument.Graph().GetAxis(axis))
                model->SetAnimationFactor(1.0, false);
        mWindow.resize(400, 300);
        const zan_SRect bounds(0, 0, 400, 300);
        mRoot = std::make_unique<CWindowedRoot>(mWindow.GetHandle(), bounds, mDocument.mGraph);
        mDocument.mView = new zo_CGraphView(mRoot.get(), bounds, &mDocument.Graph());
        mRoot->FinishCreate();
        mPlotView = dynamic_cast<zo_CBarChartView*>(mDocument.mView->GetPlotViews().at(0));
        if (mPlotView != nullptr)
            mPlotView->SetLayout(&mDocument.mGraph->GetGraphContent()->GetLayout(), 0);
    }
    ~CWindowedCategoryGraph() { zan_win_CInputState::Get().PrivSet(0, 0, {}); }

    /** The local point on the screen. */
    [[nodiscard]] zan_win_SIntPoint Screen(const zan_SPoint& iLocal) const {
        zan_SPoint at = iLocal;
        mPlotView->LocalToWindow(at);
        zan_win_SIntPoint screen{static_cast<int>(at.h), static_cast<int>(at.v)};
        zan_ClientToScreenPoint(mWindow.GetHandle(), screen);
        return screen;
    }
    /** A press at the first local point, moves through the rest with the button held, release at the last. */
    bool Drag(const std::vector<zan_SPoint>& iPath) {
        zan_win_CInputState& input = zan_win_CInputState::Get();
        for (std::size_t i = 1; i < iPath.size(); ++i)
            input.PrivQueue(zan_win_CInputState::kLeft, 0, Screen(iPath[i]), false);
        input.PrivQueue(0, 0, Screen(iPath.back()), true);
        return Click(iPath.front());
    }
    /** A press at the local point with the modifier bits, the button held. */
    bool Click(const zan_SPoint& iLocal, std::uintptr_t iKeys = 0) {
        zan_win_CInputState::Get().PrivSet(zan_win_CInputState::kLeft, 0, Screen(iLocal));
        zan_SPoint at = iLocal;
        mPlotView->LocalToWindow(at);
        zan_CMouseEvent press = Press(at, iKeys);
        return mPlotView->DoMouseDown(press);
    }
    /** The handle of the cursor the view sets over the local point; null when it sets none. */
    [[nodiscard]] zan_HCursor CursorAt(const zan_SPoint& iLocal) {
        zan_win_UHandles::SetCursorHandle(nullptr);
        zan_SPoint root = iLocal;
        mPlotView->LocalToRoot(root);
        return mPlotView->AdjustCursor(root) ? zan_win_UHandles::GetCurrentCursorHandle() : nullptr;
    }

    CGraphDocument mDocument;
    zan_win_CWnd mWindow;
    std::unique_ptr<CWindowedRoot> mRoot;
    zo_CBarChartView* mPlotView = nullptr;
};

/** The part of row 1 (a bar, or a ribbon's band), as the view places it. */
zan_SRect RowPart(zo_CBarChartView& ioView) {
    if (auto* ribbon = dynamic_cast<zo_CRibbonChartView*>(&ioView)) {
        ribbon->GetCountAxisView()->GetLinearAxis()->SetBounds(0.0, 100.0);
        zo_CRibbonGeometry geometry = ribbon->MakeRibbonGeometry();
        geometry.Advance(ribbon->GetBarChart()->GetCellCaseCount(0, 0));
        return geometry.RowRect(1, 0.0, ribbon->GetBarChart()->GetCellCaseCount(1, 0));
    }
    const zo_CBarChartView::CBarGeometry geometry(*ioView.GetCountAxisView(), *ioView.GetCategoryAxisView(),
                                                  ioView.IsUpright(),
                                                  ioView.GetBarChart()->GetBarWidthFraction());
    return geometry.ComputeBarRect(1, 0.0, ioView.GetBarChart()->GetCellCaseCount(1, 0));
}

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

TEST(BarChartView, ANewViewKeepsTheCountAxisBoundsItFinds) {
    CBarGraph d(7); // a: 3 cases, b: 2, c: 2
    ASSERT_NE(d.mPlotView, nullptr);
    zo_CCellLinearAxis& counts = *d.mPlotView->GetCountAxisView()->GetLinearAxis();
    const double fitted = counts.GetUpperBound();
    // Bounds the user set, or that no longer fit cases added since: the views of a reopened document are
    // made over them.
    counts.SetBounds(0.0, 20.0);
    const double set = counts.GetUpperBound();
    ASSERT_GT(set, fitted);
    d.MakeView(400.0, 300.0);
    auto* again = dynamic_cast<zo_CBarChartView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetCountAxisView()->GetLinearAxis(), &counts);
    EXPECT_EQ(counts.GetUpperBound(), set);
    EXPECT_EQ(counts.GetLowerBound(), 0.0);
    // A new plotted formula fits the axis to its values.
    zan_CNotification formula(zo_kFormulaChangedCode);
    again->ReceiveNotification(formula);
    EXPECT_EQ(counts.GetUpperBound(), fitted);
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

TEST(BarChartView, ALegendAttributeStacksSegmentsInLegendOrderWithAFillLegend) {
    CBarGraph d(6); // g: a b c a b c; w as categories: 0, 2, ... 10, one legend column each
    d.Graph().PlaceAttribute(d.mW, 2, 1);
    d.mPlotView = dynamic_cast<zo_CBarChartView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(d.mPlotView, nullptr);
    zo_CBarChartView& view = *d.mPlotView;
    std::vector<zan_CView*> widgets;
    view.AddLayoutViews(d.mRoot.get(), widgets);
    ASSERT_EQ(widgets.size(), 2u) << "the legend and the bar formula's field";
    ASSERT_EQ(view.GetLegendView(), widgets[0]);
    EXPECT_NE(dynamic_cast<zo_CFillLegendView*>(widgets[0]), nullptr);
    auto* field = dynamic_cast<zo_CCalculatedValueView*>(widgets[1]);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(view.GetValueFormulaView(), field);
    EXPECT_TRUE(widgets[0]->IsShown()) << "the plot has legend categories";
    // Bar a holds cases 0 (w 0, column 0) and 3 (w 6, column 3): their segments follow each other outward
    // from the baseline, in column order.
    const zo_CBarChartView::CBarGeometry geometry(*view.GetCountAxisView(), *view.GetCategoryAxisView(),
                                                  view.IsUpright(), 1.0);
    const zan_SRect a = geometry.ComputeBarRect(0, 0.0, 2.0);
    const bool upright = view.IsUpright();
    std::vector<std::int32_t> columns;
    for (const double t : {0.2, 0.8}) {
        const zan_SPoint p = upright ? zan_SPoint(a.GetCenter().h, a.bottom - t * a.Height() * 0.5)
                                     : zan_SPoint(a.left + t * a.Width() * 0.5, a.GetCenter().v);
        std::int32_t row = -1;
        std::int32_t column = -1;
        ASSERT_TRUE(view.HitBar(p, row, column)) << t;
        EXPECT_EQ(row, 0);
        columns.push_back(column);
    }
    std::int32_t row = -1;
    std::int32_t column = -1;
    const zan_SPoint outer = upright ? zan_SPoint(a.GetCenter().h, a.bottom - a.Height() * 0.75)
                                     : zan_SPoint(a.left + a.Width() * 0.75, a.GetCenter().v);
    ASSERT_TRUE(view.HitBar(outer, row, column));
    EXPECT_EQ(columns[0], 0) << "both points on the first segment";
    EXPECT_EQ(columns[1], 0);
    EXPECT_EQ(column, 3) << "the second segment lies beyond the first";
    for (zan_CView* widget : widgets)
        delete widget;
}

TEST(BreakdownPlotView, CellsFillANearSquareGridThenASecondLayer) {
    using CGrid = zo_CBreakdownPlotView::CCellGrid;
    const auto places = [](const CGrid& iGrid, std::int32_t iCount) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        iGrid.PlaceLayer(iCount, [&](std::int32_t iU, std::int32_t iV) { out.emplace_back(iU, iV); });
        return out;
    };
    using P = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // One case: the middle of the cell, its square's corner at (centre - s, centre).
    const CGrid roomy(4, 4, 5.0);
    EXPECT_EQ(places(roomy, 1), (P{{0, 0}}));
    std::vector<zan_SPoint> corners;
    roomy.PlaceLayerAt(1, 100.0, 50.0, [&](const zan_SPoint& iPlace) { corners.push_back(iPlace); });
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_EQ(corners[0], zan_SPoint(95.0, 50.0));
    // Ten cases in a 4 × 4 cell: 3 × 3, the tenth on a fourth row.
    const P ten = places(roomy, 10);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[8], std::make_pair(2, 2));
    EXPECT_EQ(ten[9], std::make_pair(0, 3));
    // Twenty cases in a 4 × 3 cell: 12 in the first layer, the other 8 in a second one of 2 × 2, a third
    // row and then further columns.
    const CGrid narrow(4, 3, 5.0);
    EXPECT_EQ(places(narrow, 20).size(), 12u);
    EXPECT_EQ(places(narrow, 8), (P{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}}));
    // A cell too small for one symbol still holds one.
    const CGrid tiny(1, 1, 5.0);
    EXPECT_EQ(places(tiny, 3), (P{{0, 0}}));
}

TEST(BreakdownPlotView, APressSelectsTheCaseUnderItAndAMarqueeWhatItsPlacesCover) {
    CGraphDocument d(6);
    d.Graph().PlaceAttribute(d.mG, 0, 1);
    d.Graph().PlaceAttribute(d.mW, 1, 1);
    d.Graph().SetPlotKindByName(zan_CString("Breakdown Plot"));
    for (std::int32_t axis = 0; axis < 2; ++axis)
        if (zo_CAxis* model = d.Graph().GetAxis(axis))
            model->SetAnimationFactor(1.0, false);
    d.MakeView(400.0, 300.0);
    auto* view = dynamic_cast<zo_CBreakdownPlotView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsPlottable());
    // Every case is alone in its cell (w = 0, 2, 4, ...): find each one at its cell's centre.
    zo_CCellAxisView& across = *view->GetHorizontalAxisView();
    zo_CCellAxisView& up = *view->GetVerticalAxisView();
    const double s = zo_CPlotSpec::GetPlotSpec().GetSymbolSize();
    std::vector<zan_SPoint> marks;
    for (std::int32_t c = 0; c < 6; ++c) {
        std::int32_t found = -1;
        bool any = false;
        for (std::int32_t j = 0; j < across.CountCells() && !any; ++j)
            for (std::int32_t r = 0; r < up.CountCells() && !any; ++r) {
                const zan_SPoint corner(across.CellToPixel(j) - s, up.CellToPixel(r));
                if (view->HitCase(zan_SPoint(corner.h + 1.0, corner.v + 1.0), found) && found == c) {
                    marks.push_back(corner);
                    any = true;
                }
            }
        EXPECT_TRUE(any) << "case " << c;
    }
    ASSERT_EQ(marks.size(), 6u);
    std::int32_t none = -1;
    EXPECT_FALSE(view->HitCase(zan_SPoint(marks[0].h + s + 1.0, marks[0].v + 1.0), none));
    zan_SPoint origin;
    view->GetOriginInWindow(origin);
    zan_CMouseEvent press = Press(zan_SPoint(origin.h + marks[1].h + 1.0, origin.v + marks[1].v + 1.0));
    ASSERT_TRUE(view->DoMouseDown(press));
    EXPECT_EQ(d.People().GetSelectedCount(), 1);
    EXPECT_TRUE(d.People().IsCaseSelected(1));
    zan_CMouseEvent toggle =
        Press(zan_SPoint(origin.h + marks[1].h + 1.0, origin.v + marks[1].v + 1.0), zan_kModShift);
    ASSERT_TRUE(view->DoMouseDown(toggle));
    EXPECT_EQ(d.People().GetSelectedCount(), 0);
    // A marquee over the top-left corners of cases 2 and 3 (and no other) selects those two.
    const zan_SRect rect(std::min(marks[2].h, marks[3].h), std::min(marks[2].v, marks[3].v),
                         std::max(marks[2].h, marks[3].h) + 0.5, std::max(marks[2].v, marks[3].v) + 0.5);
    std::int32_t inside = 0;
    for (const zan_SPoint& mark : marks)
        inside += rect.Contains(mark) ? 1 : 0;
    view->SelectInRect(rect, &d.People(), false);
    EXPECT_EQ(d.People().GetSelectedCount(), inside);
    EXPECT_TRUE(d.People().IsCaseSelected(2));
    EXPECT_TRUE(d.People().IsCaseSelected(3));
}

TEST(RibbonChartView, BandsSpanTheirShareOfTheCasesAndTilesSelectTheirCases) {
    CGraphDocument d(10);
    const char* groups = "aabbbccccc";
    for (std::int32_t i = 0; i < 10; ++i)
        d.People().SetCaseValue(i, d.mG, Text(std::string(1, groups[i]).c_str()));
    d.Graph().PlaceAttribute(d.mG, 0, -1);
    d.Graph().SetPlotKindByName(zan_CString("Ribbon Chart"));
    for (std::int32_t axis = 0; axis < 2; ++axis)
        if (zo_CAxis* model = d.Graph().GetAxis(axis))
            model->SetAnimationFactor(1.0, false);
    d.MakeView(400.0, 300.0);
    auto* view = dynamic_cast<zo_CRibbonChartView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsPlottable());
    zo_CCellLinearAxisView& percent = *view->GetCountAxisView();
    percent.GetLinearAxis()->SetBounds(0.0, 100.0);
    zo_CRibbonGeometry geometry = view->MakeRibbonGeometry();
    const struct {
        std::int32_t cases;
        double from;
        double to;
    } bands[] = {{2, 0.0, 20.0}, {3, 20.0, 50.0}, {5, 50.0, 100.0}};
    for (std::int32_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const zan_SRect band = geometry.RowRect(r, 0.0, bands[r].cases);
        const double low = percent.ValueToPixel(0, bands[r].from);
        const double high = percent.ValueToPixel(0, bands[r].to);
        if (view->IsTransposed()) {
            EXPECT_NEAR(band.left, std::min(low, high) - 1.0, 1e-9);
            EXPECT_NEAR(band.right, std::max(low, high), 1e-9);
        } else {
            EXPECT_NEAR(band.top, std::min(low, high), 1e-9);
            EXPECT_NEAR(band.bottom, std::max(low, high) + 1.0, 1e-9);
        }
        geometry.Advance(bands[r].cases);
    }
    // The ribbon draws, and a click in the middle of c's band selects its five cases.
    auto image = Render(*d.mView, 400, 300);
    zan_SPoint origin;
    view->GetOriginInWindow(origin);
    zo_CRibbonGeometry again = view->MakeRibbonGeometry();
    again.Advance(5);
    const zan_SPoint middle = again.RowRect(2, 0.0, 5).GetCenter();
    EXPECT_NE(image->GetPixel(static_cast<std::int32_t>(origin.h + middle.h),
                              static_cast<std::int32_t>(origin.v + middle.v)),
              0x00FFFFFFu);
    std::int32_t row = -1;
    std::int32_t column = -1;
    ASSERT_TRUE(view->HitBar(middle, row, column));
    EXPECT_EQ(row, 2);
    zan_CMouseEvent press = Press(zan_SPoint(origin.h + middle.h, origin.v + middle.v));
    ASSERT_TRUE(view->DoMouseDown(press));
    EXPECT_EQ(d.People().GetSelectedCount(), 5);
    EXPECT_TRUE(d.People().IsCaseSelected(9));
    EXPECT_TRUE(view->IsOnSelectedPart(middle));
}

TEST(BreakdownPlotView, CasesBeyondTwoLayersAreNotDrawnButAMarqueeSelectsThem) {
    // One cell (all cases "a" by 0): the view small enough for a small grid.
    constexpr std::int32_t kCases = 500;
    CGraphDocument d(kCases);
    for (std::int32_t i = 0; i < kCases; ++i) {
        d.People().SetCaseValue(i, d.mG, Text("a"));
        d.People().SetCaseValue(i, d.mW, Num(0.0));
    }
    d.Graph().PlaceAttribute(d.mG, 0, 1);
    d.Graph().PlaceAttribute(d.mW, 1, 1);
    d.Graph().SetPlotKindByName(zan_CString("Breakdown Plot"));
    for (std::int32_t axis = 0; axis < 2; ++axis)
        if (zo_CAxis* model = d.Graph().GetAxis(axis))
            model->SetAnimationFactor(1.0, false);
    d.MakeView(120.0, 100.0);
    auto* view = dynamic_cast<zo_CBreakdownPlotView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsPlottable());
    const zo_CBreakdownPlotView::CCellGrid grid = view->MakeGrid();
    const std::int32_t perLayer = grid.GetMaxA() * grid.GetMaxB();
    ASSERT_LT(2 * perLayer, kCases) << "a third layer is needed";
    // Drawn: the first layer's plain symbols and the second layer's overflow symbols, nothing more.
    auto image = Render(*d.mView, 120, 100);
    const auto darkRed = [](std::uint32_t iPixel) { return iPixel == 0x00000080u; };
    EXPECT_GT(CountPixels(*image, 0, 0, 120, 100, darkRed), 0) << "the second layer's overflow symbols";
    // A marquee over the whole view selects every case, also those no layer draws.
    zan_SRect all;
    view->GetLocalBounds(all);
    all.Inset(-500.0, -500.0);
    view->SelectInRect(all, &d.People(), false);
    EXPECT_EQ(d.People().GetSelectedCount(), kCases);
    // A hit finds only cases of the first two layers.
    const double s = zo_CPlotSpec::GetPlotSpec().GetSymbolSize();
    std::int32_t last = -1;
    for (double h = 0.0; h < 120.0; h += s / 2.0)
        for (double v = 0.0; v < 100.0; v += s / 2.0) {
            std::int32_t found = -1;
            if (view->HitCase(zan_SPoint(h, v), found))
                last = std::max(last, found);
        }
    EXPECT_GE(last, 0);
    EXPECT_LT(last, 2 * perLayer);
}

// A bar's side and a ribbon band's side: the cursor across the categories' direction over the side, the
// hand over the rest of the part; a press on the side drags every part's width (one undo step) and
// selects nothing.
TEST(CategoryChartSides, TheSideCursorFollowsTheCategoriesAndAPressOnASideDragsTheWidth) {
    const struct {
        const char* mKind;
        std::int32_t mSlot;
    } charts[] = {{"Bar Chart", 0}, {"Bar Chart", 1}, {"Ribbon Chart", 0}, {"Ribbon Chart", 1}};
    const zan_HCursor acrossUpright = zan_CCursor(4103).GetHandle();
    const zan_HCursor acrossLying = zan_CCursor(4105).GetHandle();
    const zan_HCursor hand = zan_GetResourceCursor28670().GetHandle();
    std::set<std::pair<std::string, bool>> orientations;
    for (const auto& chart : charts) {
        SCOPED_TRACE(std::string(chart.mKind) + " in slot " + std::to_string(chart.mSlot));
        CWindowedCategoryGraph d(chart.mKind, chart.mSlot, "aaabbbbccc");
        ASSERT_NE(d.mPlotView, nullptr);
        zo_CBarChartView& view = *d.mPlotView;
        ASSERT_TRUE(view.IsPlottable());
        zo_CCellAxisView& categories = *view.GetCategoryAxisView();
        // The categories along the horizontal axis stand the parts' sides upright.
        const bool upright = categories.GetOrientation() == zo_kHorizontalAxis;
        orientations.insert({chart.mKind, upright});
        const zan_SRect part = RowPart(view);
        ASSERT_GT(part.Width(), 10.0);
        ASSERT_GT(part.Height(), 10.0);
        // On the far side, a quarter along it (clear of the side's midpoint).
        const zan_SPoint side = upright ? zan_SPoint(part.right - 1.0, part.top + part.Height() * 0.25)
                                        : zan_SPoint(part.left + part.Width() * 0.25, part.top + 1.0);
        EXPECT_EQ(d.CursorAt(side), upright ? acrossUpright : acrossLying);
        EXPECT_EQ(d.CursorAt(part.GetCenter()), hand);

        const double fraction = view.GetBarChart()->GetBarWidthFraction();
        const double width = upright ? part.Width() : part.Height();
        const std::string undoBefore = d.mDocument.UndoText();
        // Half a bar's width from the row's cell centre: half the full width (the pointer on whole pixels).
        const double across = categories.CellToPixel(1) + 0.25 * categories.GetBarWidth();
        const double pixel = 2.0 / categories.GetBarWidth();
        const zan_SPoint to = upright ? zan_SPoint(across, side.v) : zan_SPoint(side.h, across);
        const zan_SPoint between((side.h + to.h) / 2, (side.v + to.v) / 2);
        ASSERT_TRUE(d.Drag({side, between, to}));
        const double dragged = view.GetBarChart()->GetBarWidthFraction();
        EXPECT_NEAR(dragged, 0.5, pixel);
        EXPECT_EQ(d.mDocument.People().GetSelectedCount(), 0) << "the press on a side selects nothing";
        EXPECT_NE(d.mDocument.UndoText(), undoBefore) << "the drag is one undo step";
        const zan_SRect narrowed = RowPart(view);
        EXPECT_NEAR(upright ? narrowed.Width() : narrowed.Height(), width * dragged / fraction, 1.5);

        // A press inside the part, off its sides, selects its cases and leaves the width; on the selected
        // share a plain press keeps them and Shift takes them out.
        ASSERT_TRUE(d.Click(narrowed.GetCenter()));
        EXPECT_EQ(d.mDocument.People().GetSelectedCount(), 4);
        EXPECT_EQ(view.GetBarChart()->GetBarWidthFraction(), dragged);
        d.mDocument.People().SetCasesSelected(0, true, 1);
        ASSERT_TRUE(d.Click(narrowed.GetCenter()));
        EXPECT_EQ(d.mDocument.People().GetSelectedCount(), 5);
        ASSERT_TRUE(d.Click(narrowed.GetCenter(), zan_kModShift));
        EXPECT_EQ(d.mDocument.People().GetSelectedCount(), 1);
    }
    EXPECT_EQ(orientations.size(), 4u) << "each kind with upright and lying sides";
}

TEST(CategoryChartSides, AfterAnUndoneSideDragTheChartStillRedrawsForSelectionsAndValues) {
    CWindowedCategoryGraph d("Bar Chart", 0, "aaabbbbccc");
    ASSERT_NE(d.mPlotView, nullptr);
    zo_CBarChartView& view = *d.mPlotView;
    zo_CCellAxisView& categories = *view.GetCategoryAxisView();
    const zan_SRect part = RowPart(view);
    const zan_SPoint side(part.right - 1.0, part.top + part.Height() * 0.25);
    const zan_SPoint to(categories.CellToPixel(1) + 0.25 * categories.GetBarWidth(), side.v);
    ASSERT_TRUE(d.Drag({side, zan_SPoint((side.h + to.h) / 2, side.v), to}));
    ASSERT_LT(view.GetBarChart()->GetBarWidthFraction(), 1.0);
    ASSERT_EQ(d.mDocument.UndoText(), "Undo Drag Bar Boundary");
    d.mDocument.History().Undo();
    ASSERT_EQ(d.mPlotView, dynamic_cast<zo_CBarChartView*>(d.mDocument.mView->GetPlotViews().at(0)));
    EXPECT_DOUBLE_EQ(view.GetBarChart()->GetBarWidthFraction(), 1.0);

    // The plot read back has a new engine: a selection and a changed value still redraw the chart.
    zan_SRect frame;
    view.GetFrameInWindow(frame);
    const QRect plot(static_cast<int>(frame.left), static_cast<int>(frame.top),
                     static_cast<int>(frame.Width()), static_cast<int>(frame.Height()));
    const auto redrawn = [&](const std::function<void()>& iChange) {
        d.mWindow.UpdateNow();
        EXPECT_TRUE(d.mWindow.GetInvalidRegion().isEmpty());
        iChange();
        return d.mWindow.GetInvalidRegion().intersects(plot);
    };
    EXPECT_TRUE(redrawn([&] { d.mDocument.People().SetCasesSelected(4, true, 2); })) << "a selection";
    EXPECT_TRUE(redrawn([&] { d.mDocument.People().SetCaseValue(0, d.mDocument.mG, Text("b")); }))
        << "a value";
    EXPECT_EQ(view.GetBarChart()->GetCellCaseCount(1, 0), 5);
}
