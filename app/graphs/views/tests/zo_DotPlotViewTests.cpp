// Tests of the dot plot views: stacking, hit tests, clicks, marquees, drawing, the line plot and dilation.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_COrderedDotPlotView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/plots/zo_CSimpleDotPlotView.h"
#include "app/graphs/views/plots/zo_UGraphDilation.h"

#include "app/graphs/model/axes/zo_CCellAxis.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"

#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/ui/text/zan_CRotatedTextView.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace views_test;

namespace {

// The match is exact, so a pixel blended with its neighbour at the edge of a dot is not counted.
bool IsRed(std::uint32_t iPixel) {
    return iPixel == 0x000000FFu; // pixels read as 0x00BBGGRR
}

/** The first case of a plot view found at the point, or -1. */
std::int32_t CaseAt(zo_CDotPlotView& ioView, const zan_SPoint& iPoint) {
    double value = 0.0;
    double second = 0.0;
    // The result is read from here and the return value is dropped, so a call that writes no case
    // reads as a miss.
    std::int32_t found = -1;
    (void)ioView.FindCaseAtPoint(iPoint, value, second, found);
    return found;
}

/** The centres of the dots of the simple dot plot view's cases, placed in case order as the view places
 *  them (NaN for a case without a dot). */
std::vector<zan_SPoint> Centres(zo_CSimpleDotPlotView& ioView, zo_CCollection& ioData,
                                const zo_CAttributeReference& iValues) {
    // The radius is half the symbol size cut to a whole pixel: size 5 gives 2 and size 9 gives 4.
    // The size comes from the shared plot spec, so the large fonts preference changes the centres
    // computed here.
    const double r = std::trunc(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() * 0.5);
    // The function object counts the dots it has already put in each bin, so every call of this
    // helper needs a fresh one. Reusing it would continue the old stacks and put the same cases in
    // new places.
    zo_CSimpleDotPlotView::DotPlotBaseFunc stack(r, *ioView.GetValueAxisView(), *ioView.GetCellAxisView(),
                                                 ioView.IsValueAxisVertical(), ioView.IsStacked());
    std::vector<zan_SPoint> centres;
    for (std::int32_t i = 0; i < ioData.GetCaseCount(); ++i) {
        zo_CAttributeValue value;
        ioData.GetCaseValue(i, iValues, value);
        double p = 0.0;
        double c = 0.0;
        bool overflow = false;
        // The number check comes first, so a value that is not a number never reaches Place and
        // cannot use up a place. Here p runs along the value axis and c along the cell axis, which
        // is why they swap between h and v with the orientation.
        if (value.IsNumber() && stack.Place(value.GetDouble(), 0, p, c, overflow))
            centres.push_back(ioView.IsValueAxisVertical() ? zan_SPoint(c, p) : zan_SPoint(p, c));
        else
            centres.emplace_back(NAN, NAN);
    }
    // There is one entry for each case, with NaN standing in where there is no dot, so callers can
    // index the result by case number.
    return centres;
}

// A value axis from 0 to 10 over 400 pixels and a cell axis over 200 pixels, set up without a
// graph so that expected places can be worked out by hand. One unit of value is 40 pixels and the
// middle of the cell axis is pixel 100 in both orientations.
struct CStackAxes {
    CStackAxes(bool iVerticalValues) {
        EnsureViewsRegistered();
        // Raising the upper bound far out first keeps the lower bound below it at each later step,
        // whatever bounds the axis started with.
        mValues.SetUpperBound(1.0e9);
        mValues.SetLowerBound(0.0);
        mValues.SetUpperBound(10.0);
        // Both axes get factor 1.0 before their views are set up, because the tests compare exact
        // final positions.
        mValues.SetAnimationFactor(1.0, false);
        mCells.SetAnimationFactor(1.0, false);
        if (iVerticalValues) {
            mValueView.SetUp(&mRoot, nullptr, 0, &mValues, 0);
            // Pixels grow downwards, so a vertical value axis runs backwards: value 0 is at pixel
            // 410, value 5 at 210 and value 10 at 10.
            mValueView.SetPixelRange(410.0, 10.0);
            mCellView.SetUp(&mRoot, nullptr, 1, &mCells, 1);
            mCellView.SetPixelRange(0.0, 200.0);
        } else {
            mValueView.SetUp(&mRoot, nullptr, 0, &mValues, 1);
            mValueView.SetPixelRange(0.0, 400.0);
            mCellView.SetUp(&mRoot, nullptr, 1, &mCells, 0);
            mCellView.SetPixelRange(200.0, 0.0);
        }
    }
    ~CStackAxes() {
        // The views are members of this struct, so they are taken out of the root before they are
        // destroyed. The root is declared first and therefore outlives them.
        mRoot.RemoveSubView(&mValueView);
        mRoot.RemoveSubView(&mCellView);
    }
    CRootView mRoot{zan_SRect(0, 0, 500, 500), nullptr};
    zo_CCellLinearAxis mValues;
    zo_CCellAxis mCells;
    zo_CCellLinearAxisView mValueView;
    zo_CCellAxisView mCellView;
};

/** A graph of u (0.5, 1.5, ...) on the horizontal axis as a stacked dot plot, in a 400 × 300 view. */
struct CDotGraph : CGraphDocument {
    explicit CDotGraph(std::int32_t iCases = 4) : CGraphDocument(iCases) {
        Graph().PlaceAttribute(mU, 0, -1);
        // The axis is fetched only after the attribute is placed, and the reference cast throws if
        // the result is not a numeric cell axis. Axis 1 gets a pointer cast below, so another type
        // there is simply passed over.
        auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*Graph().GetAxis(0));
        axis.SetAnimationFactor(1.0, false);
        if (auto* cells = dynamic_cast<zo_CCellAxis*>(Graph().GetAxis(1)))
            cells->SetAnimationFactor(1.0, false);
        MakeView(400.0, 300.0);
        // This is null if the first plot view is of another type, and at(0) throws if there are no
        // plot views. Only the hit box test checks the pointer before using it.
        mPlotView = dynamic_cast<zo_CSimpleDotPlotView*>(mView->GetPlotViews().at(0));
    }
    zo_CSimpleDotPlotView* mPlotView = nullptr;
};

} // namespace

// Each row gives the orientation, the symbol size and the expected bin count. A bin is twice the
// radius wide and both ends of the axis count: size 5 has radius 2, so 400 / 4 + 1 = 101, and size
// 9 has radius 4, so 400 / 8 + 1 = 51.
TEST(SimpleDotPlotView, StacksFillFromOneBinInsideTheCellAndWrapWithTheAlternateSymbol) {
    const struct {
        bool vertical;
        double size;
        std::int32_t bins;
    } cases[] = {{false, 5.0, 101}, {true, 5.0, 101}, {true, 9.0, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "vertical " << c.vertical << " size " << c.size);
        CStackAxes axes(c.vertical);
        const double r = std::trunc(c.size * 0.5);
        zo_CSimpleDotPlotView::DotPlotBaseFunc stack(r, axes.mValueView, axes.mCellView, c.vertical, true);
        EXPECT_EQ(stack.GetBinCount(), c.bins);
        // The places below are worked out for radius 2, so the size 9 row checks the bin count
        // only.
        if (c.size != 5.0)
            continue;
        EXPECT_EQ(stack.GetMaxPerStack(), 32);
        // The start is an offset from the cell's centre at pixel 100. The foot of a stack is thus
        // at pixel 4 with vertical values and at 196 with horizontal ones, and stacks grow away
        // from it in opposite directions.
        EXPECT_DOUBLE_EQ(stack.GetStackStart(), c.vertical ? -96.0 : 96.0);
        // Thirty-three equal values: 96 from the centre, then 6 further each, the 33rd back at the foot.
        const double sign = c.vertical ? 1.0 : -1.0;
        // With vertical values n = 0 is placed at 4, n = 1 at 10 and n = 31 at 190. Then n = 32
        // returns to 4 with the overflow flag set, and n = 33 follows at 10 with the flag still
        // set.
        for (int n = 0; n < 34; ++n) {
            SCOPED_TRACE(n);
            double p = 0.0;
            double place = 0.0;
            bool overflow = false;
            // A failed placement has to end the test here, since the place compared below might
            // then be only its initial 0.
            ASSERT_TRUE(stack.Place(5.0, 0, p, place, overflow));
            const double centre = 100.0;
            const double expected = centre - sign * 96.0 + sign * 6.0 * (n % 32);
            EXPECT_DOUBLE_EQ(place, expected);
            EXPECT_EQ(overflow, n >= 32);
        }
        // NaN takes no place; a value a whole bin below the low end has none either.
        double p = 0.0;
        double place = 0.0;
        bool overflow = false;
        EXPECT_FALSE(stack.Place(NAN, 0, p, place, overflow));
        // At 40 pixels a unit, -0.1 is 4 pixels out, a full bin width, while the -0.04 tried next
        // is only 1.6 pixels out.
        EXPECT_FALSE(stack.Place(-0.1, 0, p, place, overflow)) << "4 pixels below the low end";
        EXPECT_TRUE(stack.Place(-0.04, 0, p, place, overflow)) << "half a bin below falls in bin 0";
        // Value 10 lies 400 pixels from the low end, and 400 / 4 = 100 is the index of the last of
        // the 101 bins.
        EXPECT_TRUE(stack.Place(10.0, 0, p, place, overflow)) << "the far end is in the last bin";
    }
}

TEST(SimpleDotPlotView, HitBoxAndClickSelection) {
    CDotGraph d;
    ASSERT_NE(d.mPlotView, nullptr);
    zo_CSimpleDotPlotView& view = *d.mPlotView;
    ASSERT_TRUE(view.IsPlottable());
    const zan_SPoint centre = Centres(view, d.People(), d.mU).at(0);
    // Offsets from a NaN centre would make the hit tests below meaningless.
    ASSERT_TRUE(std::isfinite(centre.h));
    // The box of a dot centred at (h, v) runs from (h − 2, v − 2) to (h + 4, v + 4) inclusive.
    EXPECT_EQ(CaseAt(view, zan_SPoint(centre.h + 4.0, centre.v)), 0);
    // The box is lopsided, so each edge is probed separately: 5 to the right is one pixel beyond
    // the limit of 4, and 3 above is one pixel beyond the limit of 2.
    EXPECT_EQ(CaseAt(view, zan_SPoint(centre.h + 5.0, centre.v)), -1);
    EXPECT_EQ(CaseAt(view, zan_SPoint(centre.h - 2.0, centre.v + 4.0)), 0);
    EXPECT_EQ(CaseAt(view, zan_SPoint(centre.h, centre.v - 3.0)), -1);

    // Presses: an unselected dot becomes the only selected one; Shift toggles.
    zan_CRunSet others;
    others.AddRange(2, 3);
    // Other cases are selected beforehand, so the first press has to drop them as well as add case
    // 0.
    d.People().SetSelection(others);
    zan_SPoint origin;
    view.GetOriginInWindow(origin);
    // Mouse events carry window coordinates while the centres are in the view's own, so the view's
    // origin is added.
    const zan_SPoint inWindow(origin.h + centre.h, origin.v + centre.v);
    {
        // The trace lives only in this block, so the later presses are not counted. Dropping the
        // old selection and selecting case 0 must reach listeners as a single notice.
        CTrace trace(d.People(), {"Tslc"});
        zan_CMouseEvent press = Press(inWindow);
        EXPECT_TRUE(view.DoMouseDown(press));
        EXPECT_TRUE(d.People().IsCaseSelected(0));
        EXPECT_EQ(d.People().GetSelectedCount(), 1);
        EXPECT_EQ(trace.mCodes.size(), 1u) << "one selection change";
    }
    zan_CMouseEvent again = Press(inWindow);
    EXPECT_TRUE(view.DoMouseDown(again));
    EXPECT_EQ(d.People().GetSelectedCount(), 1) << "a press on a selected dot keeps the selection";
    // The presses build on each other: case 0 is the only selected one here, the first Shift press
    // removes it and the second brings it back for the background checks.
    zan_CMouseEvent shift = Press(inWindow, zan_kModShift);
    EXPECT_TRUE(view.DoMouseDown(shift));
    EXPECT_FALSE(d.People().IsCaseSelected(0));
    zan_CMouseEvent shiftAgain = Press(inWindow, zan_kModShift);
    EXPECT_TRUE(view.DoMouseDown(shiftAgain));
    EXPECT_TRUE(d.People().IsCaseSelected(0));
    // The background: cleared without modifiers, kept with Shift.
    zan_CMouseEvent keep = Press(zan_SPoint(origin.h + 5.0, origin.v + 5.0), zan_kModShift);
    EXPECT_TRUE(view.DoMouseDown(keep));
    EXPECT_TRUE(d.People().IsCaseSelected(0));
    zan_CMouseEvent clear = Press(zan_SPoint(origin.h + 5.0, origin.v + 5.0));
    EXPECT_TRUE(view.DoMouseDown(clear));
    EXPECT_EQ(d.People().GetSelectedCount(), 0);
}

TEST(SimpleDotPlotView, PlacesDependOnCaseOrderOnlyAndSelectedDotsAreDrawnLast) {
    CDotGraph d(3);
    for (std::int32_t i = 0; i < 3; ++i)
        d.People().SetCaseValue(i, d.mU, Num(i == 1 ? NAN : 2.0));
    zo_CSimpleDotPlotView& view = *d.mPlotView;
    const zan_SPoint first = Centres(view, d.People(), d.mU).at(0);
    const zan_SPoint third = Centres(view, d.People(), d.mU).at(2);
    EXPECT_DOUBLE_EQ(first.h, third.h);
    // Pixels grow downwards, so the third case sits one step of 6 above the first, directly on top
    // of it in the stack.
    EXPECT_DOUBLE_EQ(first.v - third.v, 6.0) << "the NaN case takes no place";
    zan_CRunSet selection;
    selection.Add(0);
    d.People().SetSelection(selection);
    EXPECT_EQ(Centres(view, d.People(), d.mU).at(2), third) << "selection moves nothing";

    // Unstacked, equal values share one place: the hit test finds the first case, the selected one is on top.
    dynamic_cast<zo_CSimpleDotPlot&>(*d.Graph().GetPlot()).ToggleStacked();
    // The toggle flips the current state instead of setting one, so the result is confirmed before
    // anything relies on it.
    ASSERT_FALSE(view.IsStacked());
    selection.Clear();
    selection.Add(2);
    d.People().SetSelection(selection);
    const zan_SPoint shared = Centres(view, d.People(), d.mU).at(0);
    // Case 2 is selected, yet the hit test still answers 0: it goes by case order, not by which
    // dot is drawn on top.
    EXPECT_EQ(CaseAt(view, shared), 0);
    // The whole root is rendered, so surface pixels are window pixels and the view's origin must
    // be added to the centre.
    auto surface = Render(*d.mRoot, 400, 300);
    zan_SPoint origin;
    view.GetOriginInWindow(origin);
    const auto x = static_cast<std::int32_t>(origin.h + shared.h);
    const auto y = static_cast<std::int32_t>(origin.v + shared.v);
    // Cases 0 and 2 share this spot and only case 2 is selected, so this much red can appear only
    // if its dot is painted after the other.
    EXPECT_GT(CountPixels(*surface, x - 2, y - 2, x + 3, y + 3, IsRed), 15) << "the selected dot lies on top";
}

TEST(SimpleDotPlotView, AMarqueeSelectsWhatItCoversWithOneSelectionChange) {
    CDotGraph d(6);
    zo_CSimpleDotPlotView& view = *d.mPlotView;
    std::vector<zan_SPoint> centres;
    for (std::int32_t i = 0; i < 6; ++i)
        centres.push_back(Centres(view, d.People(), d.mU).at(i));
    // The values rise with the case number, so a full-height band from just left of case 1 to just
    // right of case 3 holds cases 1 to 3 and no others.
    const zan_SRect covering(centres[1].h - 1.0, 0.0, centres[3].h + 1.0, 300.0);
    CTrace trace(d.People(), {"Tslc"});
    view.SelectInRect(covering, &d.People(), false);
    EXPECT_EQ(trace.mCodes.size(), 1u);
    for (std::int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(d.People().IsCaseSelected(i), i >= 1 && i <= 3) << i;
    const zan_SRect last(centres[5].h - 1.0, 0.0, centres[5].h + 1.0, 300.0);
    // With the last argument true the three cases already selected stay, and case 5 makes four.
    view.SelectInRect(last, &d.People(), true);
    EXPECT_EQ(d.People().GetSelectedCount(), 4) << "extending adds";
}

TEST(SimpleDotPlotView, DrawsEveryDotInItsLookAndEnlargesWithLargeSymbols) {
    CDotGraph d(4);
    zan_CRunSet selection;
    selection.Add(1);
    d.People().SetSelection(selection);
    zo_CSimpleDotPlotView& view = *d.mPlotView;
    zan_SPoint origin;
    view.GetOriginInWindow(origin);
    auto surface = Render(*d.mRoot, 400, 300);
    // Counts matching pixels in a box somewhat larger than the dot, so that its outline is
    // included. The centres depend on the current symbol size, so this must be used before large
    // fonts are switched on.
    const auto ink = [&](std::int32_t iCase, const std::function<bool(std::uint32_t)>& iTest) {
        const zan_SPoint c = Centres(view, d.People(), d.mU).at(iCase);
        const auto x = static_cast<std::int32_t>(origin.h + c.h);
        const auto y = static_cast<std::int32_t>(origin.v + c.v);
        return CountPixels(*surface, x - 4, y - 4, x + 6, y + 6, iTest);
    };
    const auto grey = [](std::uint32_t iPixel) { return iPixel == 0x00A4A0A0u; };
    EXPECT_GT(ink(0, grey), 0);
    EXPECT_EQ(ink(0, IsRed), 0);
    EXPECT_GT(ink(1, IsRed), 10);
    // Only case 1 is selected, so the red in the whole picture is that one dot, whatever its
    // position. This allows a comparison with the larger rendering, where centres may shift.
    const std::int32_t normal = CountPixels(*surface, 0, 0, 400, 300, IsRed);
    zo_GetAppInfo().GetPreferences().SetLargeFonts(true);
    EXPECT_EQ(zo_CPlotSpec::GetPlotSpec().GetSymbolSize(), 9.0);
    auto large = Render(*d.mRoot, 400, 300);
    // Going from size 5 to size 9 takes the enclosing square from 25 to 81 pixels, so more than
    // double the red is a modest demand.
    EXPECT_GT(CountPixels(*large, 0, 0, 400, 300, IsRed), 2 * normal);
    // The preference belongs to the whole application, so it is put back; otherwise later tests
    // would run with size 9 symbols and their pixel numbers would not hold.
    zo_GetAppInfo().GetPreferences().SetLargeFonts(false);
    EXPECT_EQ(zo_CPlotSpec::GetPlotSpec().GetSymbolSize(), 5.0);
}

TEST(OrderedDotPlotView, JoinsEachCellsCasesInCaseOrderOnACaseIndexAxis) {
    CGraphDocument d(6);
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.Graph().SetPlotKindByName(zan_CString("Line Plot"));
    // The kind is chosen by its display name, so this stops the test if the name did not select
    // the ordered dot plot.
    ASSERT_EQ(d.Graph().GetPlot()->GetKind(), zo_kOrderedDotPlotKind);
    zo_CGraphView& graphView = d.MakeView(400.0, 300.0);
    auto* view = dynamic_cast<zo_COrderedDotPlotView*>(graphView.GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsPlottable());
    EXPECT_EQ(graphView.GetAxisWrapper(1)->GetLabelView()->GetFullText().ToStdString(), "Case Index");
    auto* index = dynamic_cast<zo_CCellLinearAxis*>(view->GetSecondaryAxisView()->GetAxis());
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->IsIntegerOnly());
    for (zo_CAxis* axis : {d.Graph().GetAxis(0), d.Graph().GetAxis(1)})
        axis->SetAnimationFactor(1.0, false);
    auto surface = Render(*d.mRoot, 400, 300);
    zan_SPoint origin;
    view->GetOriginInWindow(origin);
    // Consecutive cases are joined: the midpoint of each segment is inked; case 0 lies at index 1.
    for (std::int32_t i = 0; i + 1 < 6; ++i) {
        SCOPED_TRACE(i);
        const zan_SPoint a = view->GetPosition(1.0 + i, 0, i);
        const zan_SPoint b = view->GetPosition(2.0 + i, 0, i + 1);
        const auto x = static_cast<std::int32_t>(origin.h + (a.h + b.h) / 2.0);
        const auto y = static_cast<std::int32_t>(origin.v + (a.v + b.v) / 2.0);
        // Six cases give five segments. The midpoint is cut to whole pixels, so a small
        // neighbourhood is searched instead of a single pixel.
        EXPECT_GT(CountPixels(*surface, x - 1, y - 1, x + 2, y + 2), 0);
        EXPECT_GT(a.v, b.v) << "later cases higher up";
    }
    auto* indexView = dynamic_cast<zo_CCellLinearAxisView*>(view->GetSecondaryAxisView());
    // The height comes from the case number passed last, not from the 3.0 passed first: case 0 is
    // at index 1 on the secondary axis.
    EXPECT_DOUBLE_EQ(view->GetPosition(3.0, 0, 0).v, indexView->ValueToPixel(0, 1.0));
}

TEST(PlotDilation, ControlClicksHalveOrDoubleAboutThePointAndUndoAsOneStep) {
    CDotGraph d(4);
    zo_CSimpleDotPlotView& view = *d.mPlotView;
    auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*d.Graph().GetAxis(0));
    axis.SetUpperBound(100.0);
    axis.SetLowerBound(0.0);
    auto* valueView = view.GetValueAxisView();
    const double clickH = std::floor(valueView->ValueToPixel(0, 30.0));
    // The click is on a whole pixel, which need not be exactly value 30. The value is read back
    // from that pixel and used as the expected middle of the axis.
    const double clicked = valueView->PixelToValue(0, clickH);
    ASSERT_NEAR(clicked, 30.0, 1.0);
    zan_SPoint origin;
    view.GetOriginInWindow(origin);
    const struct {
        std::uintptr_t keys;
        double span;
        const char* undo;
    } cases[] = {{zan_kModControl, 50.0, "Undo Dilate Plot"},
                 {zan_kModControl | zan_kModShift, 200.0, "Undo Shrink Plot"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.undo);
        // The value axis is horizontal, so only the h of the press decides the middle; 50 pixels
        // down is just a point inside the plot.
        zan_CMouseEvent press = Press(zan_SPoint(origin.h + clickH, origin.v + 50.0), c.keys);
        // The trace is made anew for each press, so the count below covers one zoom and neither
        // the undo nor the previous row.
        CTrace redraws(view, {"GRne"});
        EXPECT_TRUE(view.DoMouseDown(press));
        // A click at 30 on an axis from 0 to 100 gives about 5 to 55 with Control, and about -70
        // to 130 when Shift is added.
        EXPECT_NEAR(axis.GetUpperBound() - axis.GetLowerBound(), c.span, 1e-6);
        EXPECT_NEAR((axis.GetUpperBound() + axis.GetLowerBound()) / 2.0, clicked, 1e-6)
            << "the clicked value mid-axis";
        EXPECT_EQ(redraws.mCodes.size(), 10u) << "ten steps";
        EXPECT_EQ(d.UndoText(), c.undo);
        // A single undo must take back all the steps of the zoom. It also restores 0 to 100, from
        // which the next row's span of 200 is reckoned.
        d.History().Undo();
        EXPECT_DOUBLE_EQ(axis.GetLowerBound(), 0.0);
        EXPECT_DOUBLE_EQ(axis.GetUpperBound(), 100.0);
    }
}

TEST(PlotDilation, AMarqueeGivesEachAxisItsShareOfThePlotAndOneAxisPlotsOnlyTheirFirst) {
    CGraphDocument d(6);
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.Graph().SetPlotKindByName(zan_CString("Line Plot"));
    zo_CGraphView& graphView = d.MakeView(400.0, 300.0);
    auto* view = dynamic_cast<zo_COrderedDotPlotView*>(graphView.GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    auto& x = dynamic_cast<zo_CCellLinearAxis&>(*d.Graph().GetAxis(0));
    auto& y = dynamic_cast<zo_CCellLinearAxis&>(*d.Graph().GetAxis(1));
    for (zo_CCellLinearAxis* axis : {&x, &y}) {
        axis->SetAnimationFactor(1.0, false);
        axis->SetUpperBound(80.0);
        axis->SetLowerBound(0.0);
    }
    zan_SPoint size;
    view->GetSize(size);
    // The rectangle covers a quarter of the width and half of the height. With both axes 80 long,
    // the new spans are 80 × 0.25 = 20 and 80 × 0.5 = 40.
    const zan_SRect quarterByHalf(size.h * 0.25, size.v * 0.25, size.h * 0.5, size.v * 0.75);
    zo_UGraphDilation::DilateToRect(*view, view->GetPrimaryAxisView(), view->GetSecondaryAxisView(),
                                    quarterByHalf, zan_SPoint(), 2);
    EXPECT_NEAR(x.GetUpperBound() - x.GetLowerBound(), 20.0, 1e-6);
    EXPECT_NEAR(y.GetUpperBound() - y.GetLowerBound(), 40.0, 1e-6);
    EXPECT_EQ(d.UndoText(), "Undo Dilate Plot");
    // Both axes were changed by one marquee, so one undo has to restore both.
    d.History().Undo();
    EXPECT_DOUBLE_EQ(x.GetUpperBound() - x.GetLowerBound(), 80.0);
    EXPECT_DOUBLE_EQ(y.GetUpperBound() - y.GetLowerBound(), 80.0);
    // The line plot's own presses zoom only its first axis.
    zan_SPoint origin;
    view->GetOriginInWindow(origin);
    zan_CMouseEvent press = Press(zan_SPoint(origin.h + 100.0, origin.v + 100.0), zan_kModControl);
    EXPECT_TRUE(view->DoMouseDown(press));
    // The horizontal axis halves from 80 to 40, while the index axis keeps its 80 even though the
    // press has a vertical position too.
    EXPECT_NEAR(x.GetUpperBound() - x.GetLowerBound(), 40.0, 1e-6);
    EXPECT_DOUBLE_EQ(y.GetUpperBound() - y.GetLowerBound(), 80.0);
}

TEST(SimpleDotPlotView, TheMarqueeSelectsExactlyWhatThePlacingFunctionObjectPlaces) {
    // Values are multiples of a half from 0 to 11, scattered over the cases: case 4 gets 148 % 23
    // / 2 = 5 and case 5 gets 185 % 23 / 2 = 0.5. With 60 cases and 23 possible values, many
    // coincide and form stacks. Every seventh case from case 3 is NaN.
    CGraphDocument d(60);
    for (std::int32_t i = 0; i < 60; ++i)
        d.People().SetCaseValue(i, d.mU, i % 7 == 3 ? Num(NAN) : Num((i * 37) % 23 / 2.0));
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.Graph().PlaceAttribute(d.mG, 1, -1);
    for (zo_CAxis* axis : {d.Graph().GetAxis(0), d.Graph().GetAxis(1)})
        axis->SetAnimationFactor(1.0, false);
    zo_CGraphView& graphView = d.MakeView(400.0, 300.0);
    auto* view = dynamic_cast<zo_CSimpleDotPlotView*>(graphView.GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    zan_SPoint size;
    view->GetSize(size);
    for (const bool stacked : {true, false}) {
        if (view->IsStacked() != stacked)
            dynamic_cast<zo_CSimpleDotPlot&>(*d.Graph().GetPlot()).ToggleStacked();
        // The rectangles are the whole plot, a block inside it, and a full-height strip 2% of the
        // width that may catch few dots.
        for (const zan_SRect& rect : {zan_SRect(0, 0, size.h, size.v),
                                      zan_SRect(size.h * 0.2, size.v * 0.1, size.h * 0.6, size.v * 0.7),
                                      zan_SRect(size.h * 0.5, 0, size.h * 0.52, size.v)}) {
            SCOPED_TRACE(testing::Message()
                         << "stacked " << stacked << " rect " << rect.left << " " << rect.top);
            zan_CRunSet expected;
            // The function object fills the expected set while the cell plot walks through its
            // values. It is made anew for each rectangle, so no places are carried over from the
            // previous one.
            auto select = view->MakeSelectAPointFunc(rect, expected);
            view->GetCellPlot()->DoToEachValue(*select);
            // Emptying the selection first makes sure that what is compared below comes from this
            // marquee alone.
            d.People().SetSelection(zan_CRunSet());
            view->SelectInRect(rect, &d.People(), false);
            for (std::int32_t i = 0; i < 60; ++i)
                EXPECT_EQ(d.People().IsCaseSelected(i), expected.Contains(i)) << i;
            if (rect.left == 0.0) {
                // Nine cases, 3, 10 and so on up to 59, are NaN, which leaves 51 finite values,
                // well over the 40 required.
                EXPECT_GT(d.People().GetSelectedCount(), 40) << "the whole plot holds every finite value";
            }
        }
    }
    // Case 3 is NaN because 3 % 7 is 3. The selection read here is the one left by the last
    // rectangle of the unstacked round.
    EXPECT_FALSE(d.People().IsCaseSelected(3)) << "NaN values are never selected";
}
