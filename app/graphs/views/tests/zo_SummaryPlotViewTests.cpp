// Tests of the summary plot views: the percentile plot, the box plot and the descriptive statistics plot.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CPercentilePlotView.h"

#include "app/graphs/model/zo_CCellAxis.h"

#include "framework/core/zan_CRunSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace views_test;

namespace {

/** A graph of u with the given values on the horizontal axis, switched to the kind, in a 400 × 300 view. */
struct CSummaryGraph : CGraphDocument {
    CSummaryGraph(const std::vector<double>& iValues, const char* iKind)
        : CGraphDocument(static_cast<std::int32_t>(iValues.size())) {
        for (std::size_t i = 0; i < iValues.size(); ++i)
            People().SetCaseValue(static_cast<std::int32_t>(i), mU, Num(iValues[i]));
        Graph().PlaceAttribute(mU, 0, -1);
        Graph().SetPlotKindByName(zan_CString(iKind));
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (auto* cells = dynamic_cast<zo_CCellAxis*>(Graph().GetAxis(axis)))
                cells->SetAnimationFactor(1.0, false);
        MakeView(400.0, 300.0);
    }
    template <class View> View& PlotView() const {
        auto* view = dynamic_cast<View*>(mView->GetPlotViews().at(0));
        EXPECT_NE(view, nullptr);
        return *view;
    }
};

/** Where the percentile view puts the pair (local coordinates). */
zan_SPoint PercentilePoint(zo_CPercentilePlotView& ioView, double iX, double iY, std::int32_t iCell = 0) {
    return zan_SPoint(ioView.GetValueAxisView()->ValueToPixel(0, iX),
                      ioView.GetPositionAxisView()->ValueToPixel(iCell, iY));
}

} // namespace

TEST(PercentilePlotView, PlacesEachValueAtItsPercentileAndHitsWithinThreePixels) {
    CSummaryGraph g({3.0, 1.0, 2.0, 2.0}, "Percentile Plot");
    auto& view = g.PlotView<zo_CPercentilePlotView>();
    ASSERT_TRUE(view.IsPlottable());
    zan_CString label;
    view.GetSecondaryAxisView()->GetAxis()->GetLabel(label);
    EXPECT_EQ(label, zan_CString("Percentile"));
    // Sorted 1, 2, 2, 3: the two 2s take 37.5 and 62.5, in case order.
    const struct {
        double value;
        double percentile;
        std::int32_t kase;
    } expected[] = {{1.0, 12.5, 1}, {2.0, 37.5, 2}, {2.0, 62.5, 3}, {3.0, 87.5, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.percentile);
        const zan_SPoint p = PercentilePoint(view, e.value, e.percentile);
        double value = 0.0;
        double y = 0.0;
        EXPECT_EQ(view.FindCaseAtPoint(p, value, y), e.kase);
        EXPECT_EQ(value, e.value);
        EXPECT_EQ(y, e.percentile);
        EXPECT_EQ(view.FindCaseAtPoint(zan_SPoint(p.h + 3.0, p.v - 3.0), value, y), e.kase) << "3 px off";
        EXPECT_EQ(view.FindCaseAtPoint(zan_SPoint(p.h + 4.0, p.v), value, y), -1) << "4 px off";
    }
}

TEST(PercentilePlotView, AMarqueeSelectsThePointsInsideItAndSelectedPointsDrawOnTop) {
    CSummaryGraph g({3.0, 1.0, 2.0, 2.0}, "Percentile Plot");
    auto& view = g.PlotView<zo_CPercentilePlotView>();
    const zan_SPoint low = PercentilePoint(view, 1.0, 12.5);
    const zan_SPoint mid = PercentilePoint(view, 2.0, 37.5);
    zan_SRect rect(low.h, mid.v, mid.h, low.v);
    rect.Normalize();
    view.SelectInRect(rect, &g.People(), false);
    for (std::int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(g.People().IsCaseSelected(i), i == 1 || i == 2) << i;
    auto surface = Render(*g.mRoot, 400, 300);
    zan_SPoint origin;
    view.GetOriginInWindow(origin);
    const auto red = [](std::uint32_t iPixel) { return iPixel == 0x000000FFu; };
    const auto ink = [&](const zan_SPoint& iPoint) {
        const auto x = static_cast<std::int32_t>(origin.h + iPoint.h);
        const auto y = static_cast<std::int32_t>(origin.v + iPoint.v);
        return CountPixels(*surface, x - 3, y - 3, x + 4, y + 4, red);
    };
    EXPECT_GT(ink(low), 5) << "a selected point is red";
    EXPECT_EQ(ink(PercentilePoint(view, 3.0, 87.5)), 0) << "an unselected one is not";
}
