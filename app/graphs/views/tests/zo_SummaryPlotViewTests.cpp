// Tests of the summary plot views: the percentile plot, the box plot and the descriptive statistics plot.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CBoxPlotView.h"
#include "app/graphs/views/plots/zo_CDescPlotView.h"
#include "app/graphs/views/plots/zo_CPercentilePlotView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "app/graphs/model/plots/zo_CBoxPlot.h"
#include "app/graphs/model/axes/zo_CCellAxis.h"
#include "app/graphs/model/plots/zo_CDescPlot.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"
#include "app/formula_editor/zo_CExpressionView.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "app/graphs/views/zo_CPointLegendView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace views_test;

namespace {

/** A graph of u with the given values on the horizontal axis, switched to the kind, in a 400 × 300 view. */
struct CSummaryGraph : CGraphDocument {
    // Builds the whole fixture in dependency order: the data first, then the attribute on the
    // axis, then the plot kind, and the view last. The document gets one case per value, so case
    // numbers in the tests are indices into the list.
    CSummaryGraph(const std::vector<double>& iValues, const char* iKind)
        : CGraphDocument(static_cast<std::int32_t>(iValues.size())) {
        // Fills only u. The group attribute g keeps the values that the base document gives it,
        // which the t-test below relies on.
        for (std::size_t i = 0; i < iValues.size(); ++i)
            People().SetCaseValue(static_cast<std::int32_t>(i), mU, Num(iValues[i]));
        Graph().PlaceAttribute(mU, 0, -1);
        Graph().SetPlotKindByName(zan_CString(iKind));
        // Cell axes are put at animation factor 1.0 before the view exists, so tests that turn
        // values into pixels right away measure final positions. Axes of other types fail the cast
        // and are left alone.
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (auto* cells = dynamic_cast<zo_CCellAxis*>(Graph().GetAxis(axis)))
                cells->SetAnimationFactor(1.0, false);
        MakeView(400.0, 300.0);
    }
    // Looks only at the first plot view and expects it to be of the requested type. A plot that
    // lies over another one, such as the descriptive statistics plot on a dot plot, has to be
    // found by walking the list instead.
    template <class View> View& PlotView() const {
        auto* view = dynamic_cast<View*>(mView->GetPlotViews().at(0));
        EXPECT_NE(view, nullptr);
        return *view;
    }
};

/** Where the percentile view puts the pair (local coordinates). */
zan_SPoint PercentilePoint(zo_CPercentilePlotView& ioView, double iX, double iY, std::int32_t iCell = 0) {
    // The value gives the horizontal coordinate and the percentile the vertical one. The value
    // axis is asked for cell 0 whatever iCell says; iCell picks the cell on the position axis.
    return zan_SPoint(ioView.GetValueAxisView()->ValueToPixel(0, iX),
                      ioView.GetPositionAxisView()->ValueToPixel(iCell, iY));
}

} // namespace

// With n cases the i-th sorted value, counted from 0, stands at 100 * (i + 0.5) / n. For four
// cases that gives 12.5, 37.5, 62.5 and 87.5, so neither 0 nor 100 is reached.
TEST(PercentilePlotView, PlacesEachValueAtItsPercentileAndHitsWithinThreePixels) {
    CSummaryGraph g({3.0, 1.0, 2.0, 2.0}, "Percentile Plot");
    auto& view = g.PlotView<zo_CPercentilePlotView>();
    ASSERT_TRUE(view.IsPlottable());
    zan_CString label;
    view.GetSecondaryAxisView()->GetAxis()->GetLabel(label);
    EXPECT_EQ(label, zan_CString("Percentile"));
    // Sorted 1, 2, 2, 3: the two 2s take 37.5 and 62.5, in case order.
    const struct {
        // The percentile is part of the key, since the value 2.0 occurs twice and the two points
        // differ only in height. kase is the index in the unsorted input: 3.0 comes last in the
        // plot but is case 0.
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
        // Exact comparison is intended: the hit test must report the case's own value and
        // percentile, not numbers computed back from the pixel.
        EXPECT_EQ(value, e.value);
        EXPECT_EQ(y, e.percentile);
        // The point lies 3 pixels off in both directions, about 4.2 pixels away in a straight
        // line, and must still hit. The tolerance is therefore measured along each axis and not as
        // a radius.
        EXPECT_EQ(view.FindCaseAtPoint(zan_SPoint(p.h + 3.0, p.v - 3.0), value, y), e.kase) << "3 px off";
        EXPECT_EQ(view.FindCaseAtPoint(zan_SPoint(p.h + 4.0, p.v), value, y), -1) << "4 px off";
    }
    // A legend attribute brings the point legend among the layout's views.
    g.Graph().PlaceAttribute(g.mG, 2, -1);
    // The view is fetched again after the attribute has been placed, rather than relying on the
    // earlier reference across a change of the graph.
    auto& again = g.PlotView<zo_CPercentilePlotView>();
    std::vector<zan_CView*> widgets;
    // The legend is checked after this call, because it is the layout step that brings it among
    // the root's subviews.
    again.AddLayoutViews(g.mRoot.get(), widgets);
    ASSERT_NE(again.GetLegendView(), nullptr);
    EXPECT_TRUE(again.GetLegendView()->IsShown());
}

TEST(PercentilePlotView, AMarqueeSelectsThePointsInsideItAndSelectedPointsDrawOnTop) {
    CSummaryGraph g({3.0, 1.0, 2.0, 2.0}, "Percentile Plot");
    auto& view = g.PlotView<zo_CPercentilePlotView>();
    const zan_SPoint low = PercentilePoint(view, 1.0, 12.5);
    const zan_SPoint mid = PercentilePoint(view, 2.0, 37.5);
    // Two opposite corners lie exactly on the points of cases 1 and 2, so the test also fixes that
    // points on the marquee's edge count as inside. Case 3 has the same value 2 but stands at
    // 62.5, outside the rectangle.
    zan_SRect rect(low.h, mid.v, mid.h, low.v);
    // Puts the edges in order, so the corners may be given in either direction, as when a marquee
    // is dragged upwards.
    rect.Normalize();
    view.SelectInRect(rect, &g.People(), false);
    for (std::int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(g.People().IsCaseSelected(i), i == 1 || i == 2) << i;
    // Rendering has to follow the selection, since the colour of a point depends on whether its
    // case is selected at that time.
    auto surface = Render(*g.mRoot, 400, 300);
    zan_SPoint origin;
    view.GetOriginInWindow(origin);
    // Pixels hold red in the lowest byte, then green, then blue, so 0x000000FF is pure red.
    const auto red = [](std::uint32_t iPixel) { return iPixel == 0x000000FFu; };
    // Counts red pixels in a small square around a local point. The view's window origin is added
    // first, because the surface covers the whole root and not just this view.
    const auto ink = [&](const zan_SPoint& iPoint) {
        const auto x = static_cast<std::int32_t>(origin.h + iPoint.h);
        const auto y = static_cast<std::int32_t>(origin.v + iPoint.v);
        return CountPixels(*surface, x - 3, y - 3, x + 4, y + 4, red);
    };
    EXPECT_GT(ink(low), 5) << "a selected point is red";
    EXPECT_EQ(ink(PercentilePoint(view, 3.0, 87.5)), 0) << "an unselected one is not";
}

namespace {

// The defaults stand for a miss: part 0 is no part of the box plot, and -1 is no cell and no case.
struct SPart {
    std::int32_t part = 0;
    std::int32_t cell = -1;
    std::int32_t kase = -1;
    double value = 0.0;
};

// Gathers the out parameters in one value. The function's own result is dropped because the part
// number already tells a hit from a miss.
SPart PartAt(zo_CBoxPlotView& ioView, const zan_SPoint& iPoint) {
    SPart found;
    (void)ioView.FindPartAtPoint(iPoint, found.part, found.cell, found.value, found.kase);
    return found;
}

/** The local point of a value on cell 0's centre line, moved across by the offset. */
zan_SPoint BoxPoint(zo_CBoxPlotView& ioView, double iValue, double iAcross = 0.0) {
    // The offset is in pixels and is added to the vertical coordinate, since the values run
    // horizontally in these graphs. It moves the point off the centre line without changing its
    // value.
    return zan_SPoint(ioView.GetValueAxisView()->ValueToPixel(0, iValue),
                      ioView.GetCellAxisView()->CellToPixel(0) + iAcross);
}

// Sends a press without a release, so the selection checks that follow describe what the press
// alone has done. The local point is moved by the window origin because mouse events carry window
// coordinates.
void Click(zo_CBoxPlotView& ioView, const zan_SPoint& iLocal, std::uintptr_t iKeys = 0) {
    zan_SPoint origin;
    ioView.GetOriginInWindow(origin);
    zan_CMouseEvent press = Press(zan_SPoint(origin.h + iLocal.h, origin.v + iLocal.v), iKeys);
    EXPECT_TRUE(ioView.DoMouseDown(press));
}

} // namespace

TEST(BoxPlotView, HitsTheBoxHalvesTheLowerWhiskerWithinOnePixelAndTheOutlier) {
    CSummaryGraph g({1.0, 2.0, 3.0, 4.0, 100.0}, "Box Plot");
    auto& view = g.PlotView<zo_CBoxPlotView>();
    ASSERT_TRUE(view.IsPlottable());
    zo_CBoxPlot& plot = *view.GetBoxPlot();
    EXPECT_EQ(plot.GetPercentile(0, 0.25), 2.0);
    EXPECT_EQ(plot.GetPercentile(0, 0.5), 3.0);
    EXPECT_EQ(plot.GetPercentile(0, 0.75), 4.0);
    EXPECT_EQ(plot.GetLowerWhiskerEnd(0), 1.0);
    // The largest value that is not an outlier is 4, which is also the third quartile. No range is
    // left for an upper whisker, and NaN marks its absence.
    EXPECT_TRUE(std::isnan(plot.GetUpperWhiskerEnd(0))) << "no upper whisker";
    // The median 3.0 belongs to the lower half. The whisker is hit up to 1 pixel beside its line
    // and missed at 2, while the outlier's symbol still answers 3 pixels away. Values 6 and 50 lie
    // between the box and the outlier, where no whisker is drawn.
    const struct {
        double value;
        double across;
        std::int32_t part;
    } cases[] = {
        {2.5, 0.0, zo_CBoxPlot::kLowerHalf},
        {3.0, 0.0, zo_CBoxPlot::kLowerHalf},
        {3.5, 0.0, zo_CBoxPlot::kUpperHalf},
        {1.5, 1.0, zo_CBoxPlot::kLowerWhisker},
        {1.5, -1.0, zo_CBoxPlot::kLowerWhisker},
        {1.5, 2.0, 0},
        {1.5, -2.0, 0},
        {100.0, 3.0, zo_CBoxPlot::kOutlier},
        {50.0, 0.0, 0},
        {6.0, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " across " << c.across);
        const SPart found = PartAt(view, BoxPoint(view, c.value, c.across));
        EXPECT_EQ(found.part, c.part);
        // The case and the value are compared for the outlier alone, as it stands for a single
        // case while the other parts stand for ranges.
        if (c.part == zo_CBoxPlot::kOutlier) {
            EXPECT_EQ(found.kase, 4);
            EXPECT_EQ(found.value, 100.0);
        }
    }
    zan_CString text;
    // The text is made from the part and its bounds alone, without a view. Whole numbers appear
    // without decimals, and 15.25 keeps both of its own.
    zo_CBoxPlotView::MakePartStatusText(zo_CBoxPlot::kLowerWhisker, 1.0, 2.0, text);
    EXPECT_EQ(text, zan_CString("Lower whisker from 1 to 2"));
    zo_CBoxPlotView::MakePartStatusText(zo_CBoxPlot::kUpperHalf, 12.0, 15.25, text);
    EXPECT_EQ(text, zan_CString("Third quartile from 12 to 15.25"));
}

TEST(BoxPlotView, ClicksSelectAPartAndShiftTogglesItAMarqueeTakesEveryValue) {
    // Q1 2.5, median 4.5, Q3 6.5; the lower whisker runs to 1; 100 is an outlier.
    CSummaryGraph g({1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 100.0}, "Box Plot");
    // Eight cases put the quartiles half-way between neighbours: Q1 lies between 2 and 3, the
    // median between 4 and 5, Q3 between 6 and 7. No case sits on a bound of the box here; the
    // next test covers that.
    auto& view = g.PlotView<zo_CBoxPlotView>();
    // Gives one character per case, case 0 first. The values were entered in ascending order, so
    // the string can be read along the axis.
    const auto selected = [&] {
        std::string cases;
        for (std::int32_t i = 0; i < 8; ++i)
            cases += g.People().IsCaseSelected(i) ? '1' : '0';
        return cases;
    };
    // From here on each click starts from the selection left by the one before, so the order of
    // the steps matters.
    Click(view, BoxPoint(view, 100.0));
    EXPECT_EQ(selected(), "00000001") << "the outlier";
    Click(view, BoxPoint(view, 1.5));
    EXPECT_EQ(selected(), "11000000") << "the whisker's range 1 .. 2.5";
    // The upper half holds the values 5 and 6, which are cases 4 and 5. They join cases 0 and 1
    // from the whisker.
    Click(view, BoxPoint(view, 5.5), zan_kModShift);
    EXPECT_EQ(selected(), "11001100") << "Shift adds the upper half 4.5 .. 6.5";
    Click(view, BoxPoint(view, 5.5), zan_kModShift);
    EXPECT_EQ(selected(), "11000000") << "and takes it away again";
    Click(view, BoxPoint(view, 1.5));
    EXPECT_EQ(selected(), "11000000") << "a plain click on a selected part keeps the selection";

    // The marquee runs from 2.75 to 3.25 and 2 pixels to each side of the centre line. It holds
    // the value 3 although the box draws no symbol for it while it is unselected.
    const zan_SPoint a = BoxPoint(view, 2.75, -2.0);
    const zan_SPoint b = BoxPoint(view, 3.25, 2.0);
    view.SelectInRect(zan_SRect(a.h, a.v, b.h, b.v), &g.People(), false);
    // Cases 0 and 1 are gone from the selection: with false as the last argument the marquee
    // replaces what was selected.
    EXPECT_EQ(selected(), "00100000") << "a value inside the box";

    auto surface = Render(*g.mRoot, 400, 300);
    zan_SPoint origin;
    view.GetOriginInWindow(origin);
    const auto at = [&](const zan_SPoint& iLocal) {
        return surface->GetPixel(static_cast<std::int32_t>(origin.h + iLocal.h),
                                 static_cast<std::int32_t>(origin.v + iLocal.v));
    };
    // Sampled 5 pixels off the centre line at 4.0, which lies inside the box but away from the
    // median at 4.5 and from the mark of the selected value 3.
    EXPECT_EQ(at(BoxPoint(view, 4.0, 5.0)), 0x00A4A0A0u) << "the grey box";
    const zan_SPoint outlier = BoxPoint(view, 100.0);
    const auto x = static_cast<std::int32_t>(origin.h + outlier.h);
    const auto y = static_cast<std::int32_t>(origin.v + outlier.v);
    // Any pixel that is not white counts, because the outlier is unselected by now and its colour
    // is not what is being tested.
    EXPECT_GT(CountPixels(*surface, x - 3, y - 3, x + 4, y + 4,
                          [](std::uint32_t iPixel) { return iPixel != 0x00FFFFFFu; }),
              5)
        << "the outlier's symbol";
    const auto red = [](std::uint32_t iPixel) { return iPixel == 0x000000FFu; };
    const zan_SPoint three = BoxPoint(view, 3.0);
    EXPECT_GT(CountPixels(*surface, static_cast<std::int32_t>(origin.h + three.h) - 3,
                          static_cast<std::int32_t>(origin.v + three.v) - 3,
                          static_cast<std::int32_t>(origin.h + three.h) + 4,
                          static_cast<std::int32_t>(origin.v + three.v) + 4, red),
              3)
        << "the selected value over the box";
}

// A part covers its range with both ends included, so cases on a quartile belong to the two parts
// that meet there. The lower half, 4 to 6, takes both 4s, the 5 and both 6s, which are cases 2 to
// 6.
TEST(BoxPlotView, ClicksTakeTheCasesOnAPartsBoundsLikeThoseInside) {
    // Q1 4, median 6 and Q3 8 are each held by two cases; the whiskers run to 1 and to 10.
    CSummaryGraph g({1.0, 3.0, 4.0, 4.0, 5.0, 6.0, 6.0, 7.0, 8.0, 8.0, 10.0}, "Box Plot");
    auto& view = g.PlotView<zo_CBoxPlotView>();
    zo_CBoxPlot& plot = *view.GetBoxPlot();
    ASSERT_EQ(plot.GetPercentile(0, 0.25), 4.0);
    ASSERT_EQ(plot.GetPercentile(0, 0.5), 6.0);
    ASSERT_EQ(plot.GetPercentile(0, 0.75), 8.0);
    ASSERT_EQ(plot.GetLowerWhiskerEnd(0), 1.0);
    ASSERT_EQ(plot.GetUpperWhiskerEnd(0), 10.0);
    const auto selected = [&] {
        std::string cases;
        for (std::int32_t i = 0; i < 11; ++i)
            cases += g.People().IsCaseSelected(i) ? '1' : '0';
        return cases;
    };
    // Each row gives a value inside the part to click on and the cases expected from it. neighbour
    // is an index into this same array, so the order of the rows must not change on its own.
    const struct {
        const char* part;
        double at;
        const char* cases;
        std::size_t neighbour; // the part sharing a bound
    } parts[] = {
        {"lower whisker", 2.5, "11110000000", 1},
        {"lower half", 5.0, "00111110000", 2},
        {"upper half", 7.0, "00000111110", 1},
        {"upper whisker", 9.0, "00000000111", 2},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.part);
        const auto& next = parts[p.neighbour];
        // Builds the union of the two parts, character by character. Lower whisker "11110000000"
        // and lower half "00111110000" give "11111110000".
        std::string both = p.cases;
        for (std::size_t i = 0; i < both.size(); ++i)
            both[i] = next.cases[i] == '1' ? '1' : both[i];
        // Starts each part from an empty selection, so the first click cannot be taken for one on
        // a part that is already selected.
        g.People().ClearSelection();
        Click(view, BoxPoint(view, p.at));
        EXPECT_EQ(selected(), p.cases) << "a plain click";
        // Cases on the bounds must go too: Shift removes everything the plain click added, leaving
        // nothing behind.
        Click(view, BoxPoint(view, p.at), zan_kModShift);
        EXPECT_EQ(selected(), "00000000000") << "Shift deselects the selected part";
        Click(view, BoxPoint(view, next.at));
        // The neighbour has left the cases on the shared bound selected, so this part is already
        // selected in part. It must still count as unselected, and the plain click must replace
        // the neighbour's cases.
        Click(view, BoxPoint(view, p.at));
        EXPECT_EQ(selected(), p.cases) << "a plain click after the neighbouring part";
        // The shared cases are selected before this click as well. Shift has to add the rest of
        // the neighbour and must not toggle the shared cases off.
        Click(view, BoxPoint(view, next.at), zan_kModShift);
        EXPECT_EQ(selected(), both) << "Shift adds the neighbour, keeping the shared bound";
    }
}

namespace {

/** A dot plot of u (1, 2, 3, 4) with the descriptive statistics plot's view over it and its texts. */
struct CDescGraph : CSummaryGraph {
    // Finds the descriptive statistics view by type, wherever it stands in the list. If there is
    // none the pointer stays null and the layout step is skipped, which is why the tests assert
    // the pointer before using it.
    CDescGraph() : CSummaryGraph({1.0, 2.0, 3.0, 4.0}, "Dot Plot") {
        for (zo_CPlotView* view : mView->GetPlotViews())
            if (auto* desc = dynamic_cast<zo_CDescPlotView*>(view))
                mDescView = desc;
        if (mDescView != nullptr)
            mDescView->AddLayoutViews(mRoot.get(), mWidgets);
    }
    [[nodiscard]] zo_CDescPlot& Desc() const { return *mDescView->GetDescPlot(); }
    // A text view that does not exist and one that is not shown both give "(hidden)", so a test
    // can check text and visibility in one comparison.
    [[nodiscard]] static std::string Text(const zan_COneLineTextView* iView) {
        return iView != nullptr && iView->IsShown() ? iView->GetTextShape().GetText().ToStdString()
                                                    : "(hidden)";
    }
    zo_CDescPlotView* mDescView = nullptr;
    std::vector<zan_CView*> mWidgets; // subviews of the root
};

} // namespace

TEST(DescPlotView, TheMovableLineClaimsTheMouseOnePixelBesideItNotTwo) {
    CDescGraph g;
    ASSERT_NE(g.mDescView, nullptr);
    EXPECT_EQ(g.Text(g.mDescView->GetMovableLineText()), "(hidden)");
    // The line has to be shown before it can be hit or described; the text was hidden up to this
    // point.
    g.Desc().ToggleMovableValue();
    g.Desc().SetMovableValue(2.5);
    const double p = g.mDescView->GetValueAxisView()->ValueToPixel(0, 2.5);
    zan_SPoint origin;
    // The two hit tests below take different coordinates: IsOnMovableLine a point local to the
    // view, ViewAt one moved by the view's origin in the root.
    g.mDescView->GetOriginInRoot(origin);
    // Any height inside the plot would do, since the line is vertical and only the horizontal
    // distance counts.
    const double v = 40.0;
    for (const double off : {-1.0, 0.0, 1.0}) {
        EXPECT_TRUE(g.mDescView->IsOnMovableLine(zan_SPoint(p + off, v), 2.5)) << off;
        EXPECT_EQ(g.mDescView->ViewAt(zan_SPoint(origin.h + p + off, origin.v + v), true), g.mDescView)
            << off;
    }
    for (const double off : {-2.0, 2.0}) {
        EXPECT_FALSE(g.mDescView->IsOnMovableLine(zan_SPoint(p + off, v), 2.5)) << off;
        // This view lies over the dot plot, so it must give up every point it does not use.
        // Otherwise the dots beneath could not be clicked.
        EXPECT_EQ(g.mDescView->ViewAt(zan_SPoint(origin.h + p + off, origin.v + v), true), nullptr)
            << "the point belongs to the views below, " << off;
    }
    EXPECT_EQ(g.Text(g.mDescView->GetMovableLineText()), "Movable line is at 2.5");
    // With the line switched off, even its exact former position must no longer be claimed.
    g.Desc().ToggleMovableValue();
    EXPECT_EQ(g.mDescView->ViewAt(zan_SPoint(origin.h + p, origin.v + v), true), nullptr) << "hidden";
}

TEST(DescPlotView, TheMovableLinesDigitsFollowTheAxisWhenTheViewIsLaidOut) {
    // As a document opens: the text is made while the graph is small, then the graph takes its size.
    CDescGraph g;
    ASSERT_NE(g.mDescView, nullptr);
    // At this size a pixel covers a large step of the axis, so the text may be made with fewer
    // digits than 2.25 needs.
    g.mView->SetSize(zan_SPoint(40.0, 30.0));
    g.Desc().ToggleMovableValue();
    g.Desc().SetMovableValue(2.25);
    // Kept for the failure message only; no particular wording is demanded at the small size.
    const std::string small = g.Text(g.mDescView->GetMovableLineText());
    // Nothing changes the value after this, so the new size alone must bring the text up to date.
    g.mView->SetSize(zan_SPoint(400.0, 300.0));
    EXPECT_EQ(g.Text(g.mDescView->GetMovableLineText()), "Movable line is at 2.25") << "small: " << small;
}

TEST(DescPlotView, TheSumsTextShowsTheSquaresAloneAndSquaresAreDrawnOnTheResiduals) {
    CDescGraph g;
    ASSERT_NE(g.mDescView, nullptr);
    g.Desc().ToggleSquares();
    ASSERT_TRUE(g.Desc().ShowsSquares());
    ASSERT_TRUE(g.Desc().ShowsMovableValue()) << "squares bring the line";
    g.Desc().SetMovableValue(2.0);
    // Residuals 1 - 2, 2 - 2, 3 - 2, 4 - 2: squares 1 + 0 + 1 + 4.
    EXPECT_EQ(g.Text(g.mDescView->GetSumsText()), "Sum of squares = 6.00")
        << "three digits, no leading \" : \"";
    EXPECT_EQ(g.Text(g.mDescView->GetTTestText()), "(hidden)");
    auto surface = Render(*g.mRoot, 400, 300);
    zan_SPoint origin;
    g.mDescView->GetOriginInWindow(origin);
    const auto brown = [](std::uint32_t iPixel) { return iPixel == 0x00004080u; };
    const double line = origin.h + g.mDescView->GetValueAxisView()->ValueToPixel(0, 2.0);
    // Looks at the pixel column of the value 2 over the full height of the graph. A line through
    // the plot fills far more than 100 pixels of it.
    EXPECT_GT(CountPixels(*surface, static_cast<std::int32_t>(line), 0, static_cast<std::int32_t>(line) + 1,
                          300, brown),
              100)
        << "the movable line";
    // The residual of 4 is 2, so its square reaches from the line at 2 to the dot at 4 and has one
    // vertical side there. Two columns are counted to allow for rounding.
    const double four = origin.h + g.mDescView->GetValueAxisView()->ValueToPixel(0, 4.0);
    EXPECT_GT(CountPixels(*surface, static_cast<std::int32_t>(four) - 1, 0,
                          static_cast<std::int32_t>(four) + 1, 300, brown),
              50)
        << "the side of the square on 4's residual";
}

TEST(DescPlotView, WithTheValuesOnTheVerticalAxisTheLineIsHorizontal) {
    CSummaryGraph g({1.0, 2.0, 3.0, 4.0}, "Dot Plot");
    // u leaves the horizontal axis before it is placed on the vertical one, and the view is looked
    // up after both changes.
    g.Graph().RemoveAttribute(0);
    g.Graph().PlaceAttribute(g.mU, 1, -1);
    zo_CDescPlotView* desc = nullptr;
    for (zo_CPlotView* view : g.mView->GetPlotViews())
        if (auto* found = dynamic_cast<zo_CDescPlotView*>(view))
            desc = found;
    ASSERT_NE(desc, nullptr);
    ASSERT_TRUE(desc->IsSwapped());
    desc->GetDescPlot()->ToggleMovableValue();
    desc->GetDescPlot()->SetMovableValue(2.5);
    // With swapped axes the value axis gives a vertical coordinate, so the offsets below are added
    // to the second coordinate of the point.
    const double p = desc->GetValueAxisView()->ValueToPixel(0, 2.5);
    for (const double off : {-1.0, 1.0})
        EXPECT_TRUE(desc->IsOnMovableLine(zan_SPoint(40.0, p + off), 2.5)) << off;
    for (const double off : {-2.0, 2.0})
        EXPECT_FALSE(desc->IsOnMovableLine(zan_SPoint(40.0, p + off), 2.5)) << off;
    auto surface = Render(*g.mRoot, 400, 300);
    zan_SPoint origin;
    desc->GetOriginInWindow(origin);
    const auto brown = [](std::uint32_t iPixel) { return iPixel == 0x00004080u; };
    const auto row = static_cast<std::int32_t>(origin.v + p);
    EXPECT_GT(CountPixels(*surface, 0, row, 400, row + 1, brown), 100) << "a horizontal line";
}

TEST(DescPlotView, ATTestReadFromADocumentShowsItsText) {
    // Cells a = {1, 3} and b = {2, 6} (c = {9, 9}): the t-test compares the first two.
    CSummaryGraph g({1.0, 2.0, 9.0, 3.0, 6.0, 9.0}, "Dot Plot");
    g.Graph().PlaceAttribute(g.mG, 1, -1);
    zo_CDescPlotView* desc = nullptr;
    for (zo_CPlotView* view : g.mView->GetPlotViews())
        if (auto* found = dynamic_cast<zo_CDescPlotView*>(view))
            desc = found;
    ASSERT_NE(desc, nullptr);
    std::vector<zan_CView*> widgets;
    desc->AddLayoutViews(g.mRoot.get(), widgets);
    EXPECT_TRUE(widgets.empty()) << "no statistic shows yet";
    const Bytes flags = {0, 0, 0, 1};
    (void)ReadBytes(flags, [&](zan_CReadStream& ioStream) { desc->GetDescPlot()->ReadLevel(ioStream); });
    // Sent after the flags have been read, so that the view picks up the new state when it
    // responds. No toggle is called in this test.
    desc->GetDescPlot()->BroadcastCode(zan_FourCC("Dstt"));
    const std::string text = CDescGraph::Text(desc->GetTTestText());
    // t = (4 - 2) / sqrt(1 + 4): the standard errors are sqrt(2) / sqrt(2) and sqrt(8) / sqrt(2).
    EXPECT_EQ(text.rfind("mean1 = 2.00, mean2 = 4.00, degrees of freedom = 2, t = 0.894, p = ", 0), 0u)
        << text;
}

TEST(DescPlotView, APlottedFunctionsViewIsHiddenWhileTheCellsAreNotNumeric) {
    CDescGraph g;
    ASSERT_NE(g.mDescView, nullptr);
    ASSERT_FALSE(g.Desc().CanPlotFunction());
    g.mDescView->SetLayout(&g.mGraph->GetGraphContent()->GetLayout(), 0);
    std::vector<zan_CView*> widgets;
    g.mDescView->AddLayoutViews(g.mRoot.get(), widgets);
    // Setting the kind first makes the plot hand out a formula of that kind together with its
    // index. The kind goes back to 0 at once, so the request does not carry over to later calls.
    auto add = [&](std::uint32_t iKind, const char* iText) {
        g.Desc().SetNewFormulaKind(iKind);
        std::int16_t index = -1;
        zo_CFormula* formula = g.Desc().GetFormulaForEditing(index);
        g.Desc().SetNewFormulaKind(0);
        if (formula != nullptr)
            formula->SetFromKeystrokes(zan_CString(iText));
        return index;
    };
    const std::int16_t value = add(zo_kPlottedValueKey, "mean(u)");
    const std::int16_t function = add(zo_kPlottedFunctionKey, "x");
    const zo_CPlotFormulaViews& views = g.mDescView->GetFormulaViews();
    ASSERT_EQ(views.Count(), 2);
    EXPECT_TRUE(views.GetView(value)->IsShown());
    EXPECT_FALSE(views.GetView(function)->IsShown()) << "no curve is drawn for it";
    // The same when the layout makes the views again.
    std::vector<zan_CView*> rebuilt;
    // The second layout must replace the formula views and not add to them: the count stays 2, and
    // the function's view has to be hidden anew.
    g.mDescView->AddLayoutViews(g.mRoot.get(), rebuilt);
    ASSERT_EQ(views.Count(), 2);
    EXPECT_TRUE(views.GetView(value)->IsShown());
    EXPECT_FALSE(views.GetView(function)->IsShown());
}

TEST(DescPlotView, APlottedValueIsDrawnInEachCellFromItsCasesAndItsTextOverAllCases) {
    // a = {2, 4, 5, 7}, b = {4, 4, 5, 9}: means 4.5 and 5.5, 5 over all; mid-ranges 4.5 and 6.5, 5.5 over
    // all.
    const struct {
        const char* text;
        double a;
        double b;
        const char* shown;
    } cases[] = {
        {"mean(u)", 4.5, 5.5, " = 5"},
        {"(min(u) + max(u)) / 2", 4.5, 6.5, " = 5.5"},
    };
    // The value is plotted once the cells are there, or before the cells' attribute is placed.
    for (const bool plotFirst : {false, true}) {
        SCOPED_TRACE(plotFirst ? "plotted before the cells" : "plotted over the cells");
        CSummaryGraph g({2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}, "Dot Plot");
        const char* cells = "aabbabab";
        // Read against the values, "aabbabab" gives a the cases 0, 1, 4 and 6, and b the cases 2,
        // 3, 5 and 7.
        for (std::int32_t i = 0; i < 8; ++i)
            g.People().SetCaseValue(i, g.mG, Text(std::string(1, cells[i]).c_str()));
        const auto findDesc = [&]() -> zo_CDescPlotView* {
            for (zo_CPlotView* view : g.mView->GetPlotViews())
                if (auto* found = dynamic_cast<zo_CDescPlotView*>(view))
                    return found;
            return nullptr;
        };
        // Placing g brings a cell axis that was not there when the fixture set its axes to factor
        // 1.0, so the same step is repeated here.
        const auto placeCells = [&] {
            g.Graph().PlaceAttribute(g.mG, 1, -1);
            if (auto* axis = dynamic_cast<zo_CCellAxis*>(g.Graph().GetAxis(1)))
                axis->SetAnimationFactor(1.0, false);
        };
        if (!plotFirst)
            placeCells();
        ASSERT_NE(findDesc(), nullptr);
        zo_CDescPlot& plot = *findDesc()->GetDescPlot();
        plot.SetNewFormulaKind(zo_kPlottedValueKey);
        std::int16_t index = -1;
        zo_CFormula* formula = plot.GetFormulaForEditing(index);
        plot.SetNewFormulaKind(0);
        ASSERT_NE(formula, nullptr);
        if (plotFirst)
            placeCells();
        // The view is looked up again because placing the cells may have come in between. The plot
        // itself must still be the same object, or the formula held from before would no longer
        // belong to it.
        zo_CDescPlotView* desc = findDesc();
        ASSERT_NE(desc, nullptr);
        ASSERT_EQ(desc->GetDescPlot(), &plot);
        // The layout needs the plot's place among the graph's plots, which is found by comparing
        // addresses.
        std::uint32_t at = 0;
        while (at < g.Graph().CountPlots() && g.Graph().GetPlotAt(at) != &plot)
            ++at;
        desc->SetLayout(&g.mGraph->GetGraphContent()->GetLayout(), static_cast<std::int32_t>(at));
        std::vector<zan_CView*> widgets;
        desc->AddLayoutViews(g.mRoot.get(), widgets);
        // Moves the text views far below the 300 pixel high surface, so that they cannot cover the
        // lines whose pixels are counted.
        for (zan_CView* widget : widgets)
            widget->SetOrigin(zan_SPoint(0.0, 1000.0));
        auto* shown = dynamic_cast<zo_CCalculatedValueView*>(desc->GetFormulaViews().GetView(index));
        ASSERT_NE(shown, nullptr);
        auto* cellAxis = dynamic_cast<zo_CCellAxisView*>(desc->GetSecondaryAxisView());
        ASSERT_NE(cellAxis, nullptr);
        const std::uint32_t colour = zo_CPlotSpec::GetPlotSpec().GetColor(0).mValue;
        // Both expressions go into the same formula object, so the second round also checks that
        // drawing and text follow an edit.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            formula->SetFromKeystrokes(zan_CString(c.text));
            auto surface = Render(*g.mRoot, 400, 300);
            zan_SPoint origin;
            desc->GetOriginInWindow(origin);
            // Most of the value's column across the cell, but for its ends, is in the line's colour.
            const auto lineAt = [&](std::int32_t iCell, double iValue) {
                const auto x =
                    static_cast<std::int32_t>(origin.h + desc->GetValueAxisView()->ValueToPixel(0, iValue));
                const double centre = origin.v + cellAxis->CellToPixel(iCell);
                // Two pixels are left off at each end of the cell. The column is then 2 * half
                // high and more than half matching pixels are required: with a cell length of 104,
                // over 50 matches in 100 rows.
                const double half = cellAxis->GetCellLength() * 0.5 - 2.0;
                return CountPixels(*surface, x - 1, static_cast<std::int32_t>(centre - half), x + 2,
                                   static_cast<std::int32_t>(centre + half), [&](std::uint32_t iPixel) {
                                       return iPixel == colour;
                                   }) > static_cast<std::int32_t>(half);
            };
            EXPECT_TRUE(lineAt(0, c.a)) << "cell a at " << c.a;
            EXPECT_TRUE(lineAt(1, c.b)) << "cell b at " << c.b;
            // Guards against drawing one value through all cells: for the mean, 5.5 must not show
            // in a, nor 4.5 in b.
            EXPECT_FALSE(lineAt(0, c.b) || lineAt(1, c.a)) << "nothing at the other cell's value";
            // The text is worked out over all eight cases and not per cell: the mean is 40 / 8 =
            // 5, although neither cell's line stands there.
            EXPECT_EQ(shown->GetSuffixText().ToStdString(), c.shown);
        }
    }
}
