// Tests of the graph view: its strips and plot area, layout, rebuilding and refreshing.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/axes/zo_CNullAxisView.h"
#include "app/graphs/views/plots/zo_CNullPlotView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"

#include "app/graphs/model/plots/zo_CPlot.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CRotatedTextView.h"
#include "platform/zan_win_CWnd.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace views_test;

namespace {

zan_SRect FrameOf(const zan_CView& iView) {
    zan_SRect frame;
    iView.GetFrame(frame);
    return frame;
}

} // namespace

TEST(GraphView, EveryPlotAndAxisKindHasItsView) {
    zo_RegisterGraphViews();
    EXPECT_TRUE(zo_FindKindsWithoutViews().empty());
    for (std::uint32_t kind : zo_kPlotKinds) {
        const std::unique_ptr<zan_CView> view = zo_CreatePlotView(kind);
        EXPECT_TRUE(zo_IsPlotViewOfKind(view.get(), kind)) << kind;
    }
    for (std::uint32_t kind : zo_kAxisViewKinds)
        EXPECT_NE(zo_CreateAxisView(kind), nullptr) << kind;
}

TEST(GraphView, AnEmptyGraphShowsNullAxesAndInvitesADropOnTheHorizontalAxisOnly) {
    CGraphDocument d;
    zo_CGraphView& view = d.MakeView(400.0, 300.0);
    ASSERT_EQ(view.CountSubViews(), 3);
    zo_CAxisWrapperView* x = view.GetAxisWrapper(0);
    zo_CAxisWrapperView* y = view.GetAxisWrapper(1);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(view.GetAxisWrapper(2), nullptr);
    EXPECT_EQ(view.GetSubViews()[0], y) << "vertical, horizontal, then the plot area";
    EXPECT_EQ(view.GetSubViews()[1], x);
    EXPECT_EQ(view.GetSubViews()[2], view.GetPlotWrapper());
    EXPECT_NE(dynamic_cast<zo_CNullAxisView*>(x->GetAxisView()), nullptr);
    EXPECT_NE(dynamic_cast<zo_CNullAxisView*>(y->GetAxisView()), nullptr);
    ASSERT_EQ(view.GetPlotViews().size(), 1u);
    EXPECT_NE(dynamic_cast<zo_CNullPlotView*>(view.GetPlotViews()[0]), nullptr);
    ASSERT_NE(x->GetLabelView(), nullptr);
    EXPECT_EQ(x->GetLabelView()->GetFullText().ToStdString(), "Drop an attribute here.");
    EXPECT_EQ(y->GetLabelView()->GetFullText().ToStdString(), "");

    // Laid out: the plot area between the strips, each strip's thickness its axis view's plus its label.
    const zan_SRect xFrame = FrameOf(*x);
    const zan_SRect yFrame = FrameOf(*y);
    const zan_SRect plot = FrameOf(*view.GetPlotWrapper());
    // The vertical strip is a null axis of 20 pixels with nothing added for its empty label. The
    // horizontal one adds the height of its invitation, so the two thicknesses differ.
    EXPECT_DOUBLE_EQ(yFrame.right - yFrame.left, 20.0) << "a null axis and an empty label";
    EXPECT_DOUBLE_EQ(xFrame.bottom - xFrame.top, 20.0 + x->GetLabelSize().v);
    EXPECT_GT(x->GetLabelSize().v, 0.0);
    // The plot area takes what the strips leave: from x 20 to the view's right edge, and from the
    // top down to the horizontal strip. The plot view's frame is relative to the plot area, hence
    // 380 for 400 less 20.
    EXPECT_EQ(plot, zan_SRect(20.0, 0.0, 400.0, xFrame.top));
    EXPECT_EQ(FrameOf(*view.GetPlotViews()[0]), zan_SRect(0.0, 0.0, 380.0, xFrame.top))
        << "plot view fills the area";
    EXPECT_LE(view.GetLastLayoutPasses(), 3);

    // Drawn: the line along the top, the axes, and the invitation under the horizontal axis only.
    auto surface = Render(*d.mRoot, 400, 300);
    EXPECT_EQ(CountPixels(*surface, 0, 0, 400, 1), 400);
    const auto xTop = static_cast<std::int32_t>(xFrame.top);
    EXPECT_EQ(CountPixels(*surface, 20, xTop, 400, xTop + 1), 380) << "the horizontal null axis line";
    EXPECT_GT(CountPixels(*surface, 20, xTop + 21, 400, 300), 20) << "the label's text";
    EXPECT_EQ(CountPixels(*surface, 0, 1, 19, xTop), 0) << "nothing left of the vertical axis line";
    EXPECT_EQ(CountPixels(*surface, 20, 1, 398, xTop - 1), 0) << "the empty plot draws only its border";
    // The right border is one column, 399, from row 1 down to the row above the horizontal strip:
    // xTop - 1 pixels, all of them dark.
    EXPECT_EQ(CountPixels(*surface, 399, 1, 400, xTop), xTop - 1) << "the plot border";

    zan_CControlText text;
    view.FillControlText(text);
    zan_CString all;
    text.GetText(all);
    EXPECT_EQ(all.ToStdString().rfind("\r\nEmpty Plot:", 0), 0u);
    view.SetOmitTopLine(true);
    auto omitted = Render(*d.mRoot, 400, 300);
    // Columns 22 to 389 keep clear of the vertical axis line on the left and the plot border on
    // the right, so that neither is taken for a rest of the top line.
    EXPECT_EQ(CountPixels(*omitted, 22, 0, 390, 1), 0);
}

TEST(GraphView, StripsAreAtMostHalfTheViewAndLayoutStopsAfterThreePasses) {
    CGraphDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.Graph().PlaceAttribute(d.mW, 1, -1);
    // Half of 40 by 30 is 20 by 15, which the strips may not exceed whatever their labels want.
    // The vertical strip begins at 0, so its right edge is also its width.
    zo_CGraphView& view = d.MakeView(40.0, 30.0);
    EXPECT_LE(FrameOf(*view.GetAxisWrapper(1)).right, 20.0);
    EXPECT_LE(FrameOf(*view.GetAxisWrapper(0)).bottom - FrameOf(*view.GetAxisWrapper(0)).top, 15.0);
    EXPECT_LE(view.GetLastLayoutPasses(), 3);
    // SetSize lays the view out again by itself. With more room the vertical strip is wider than
    // the 20 pixels of a null axis, and the plot area and the horizontal axis's pixel range both
    // begin where that strip ends.
    view.SetSize(zan_SPoint(500.0, 400.0));
    EXPECT_LE(view.GetLastLayoutPasses(), 3);
    const double yThick = FrameOf(*view.GetAxisWrapper(1)).right;
    EXPECT_GT(yThick, 20.0) << "numeric labels and the attribute's name";
    EXPECT_DOUBLE_EQ(FrameOf(*view.GetPlotWrapper()).left, yThick);
    auto* xAxis = dynamic_cast<zo_CCellLinearAxisView*>(view.GetAxisWrapper(0)->GetAxisView());
    ASSERT_NE(xAxis, nullptr);
    double low = 0.0;
    double high = 0.0;
    xAxis->GetPixelRange(low, high);
    EXPECT_DOUBLE_EQ(low, yThick);
    EXPECT_DOUBLE_EQ(high, 500.0);
}

TEST(GraphView, AStripOfAnotherWidthRedrawsTheWholeGraph) {
    // Every tick label moves with the strips: what they covered before must be drawn again.
    CGraphDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.Graph().PlaceAttribute(d.mW, 1, -1);
    zan_win_CWnd window;
    window.resize(400, 340);
    // The window is 40 pixels higher than the graph, so the invalid region is cut to the graph's
    // frame below before it is compared.
    CWindowedRoot root(window.GetHandle(), zan_SRect(0, 0, 400, 340), d.mGraph);
    auto* view = new zo_CGraphView(&root, zan_SRect(0, 0, 400, 300), &d.Graph());
    root.FinishCreate();
    auto* xAxis = view->GetAxisWrapper(0)->GetAxisView();
    auto* yAxis = dynamic_cast<zo_CCellLinearAxisView*>(view->GetAxisWrapper(1)->GetAxisView());
    ASSERT_NE(yAxis, nullptr);
    // The first bound needs wide tick labels and the second narrow ones, so the redraw is tested
    // for a strip that grows and for one that shrinks.
    for (const double upper : {123456789.0, 1.0}) {
        double lowBefore = 0.0;
        double high = 0.0;
        xAxis->GetPixelRange(lowBefore, high);
        // Pending painting is finished first. Were a region still invalid here, it could be
        // mistaken below for the redraw that the new bounds ask for.
        window.UpdateNow();
        ASSERT_TRUE(window.GetInvalidRegion().isEmpty()) << upper;
        yAxis->GetLinearAxis()->SetBounds(0.0, upper);
        double lowAfter = 0.0;
        xAxis->GetPixelRange(lowAfter, high);
        // The lower end of the horizontal axis lies at the vertical strip's right edge, so a shift
        // of it proves the change of width this test depends on.
        ASSERT_NE(lowAfter, lowBefore) << upper << ": the vertical strip changed width";
        zan_SRect frame;
        view->GetFrameInWindow(frame);
        const QRect graph(static_cast<int>(frame.left), static_cast<int>(frame.top),
                          static_cast<int>(frame.Width()), static_cast<int>(frame.Height()));
        EXPECT_EQ(window.GetInvalidRegion().intersected(graph), QRegion(graph)) << upper;
    }
}

TEST(GraphView, RebuildsOnPlacementKeepingViewsWhoseKindStays) {
    CGraphDocument d;
    zo_CGraphView& view = d.MakeView();
    zo_CPlotView* nullView = view.GetPlotViews().at(0);
    CTrace rebuilt(view, {"GVpc"});
    view.RebuildViews();
    EXPECT_EQ(rebuilt.Joined(), "GVpc");
    EXPECT_EQ(view.GetPlotViews().at(0), nullView) << "same kind, same view";

    d.Graph().PlaceAttribute(d.mU, 0, -1);
    EXPECT_NE(dynamic_cast<zo_CCellLinearAxisView*>(view.GetAxisWrapper(0)->GetAxisView()), nullptr);
    // The old view may already be deleted here, so nullView is compared as an address and not
    // dereferenced.
    for (zo_CPlotView* plotView : view.GetPlotViews())
        EXPECT_NE(plotView, nullView) << "the empty plot's view went with its plot";
    EXPECT_EQ(view.GetAxisWrapper(0)->GetLabelView()->GetFullText().ToStdString(), "u");

    // A legend attribute makes no third strip.
    d.Graph().PlaceAttribute(d.mG, 2, -1);
    EXPECT_EQ(view.CountSubViews(), 3);
    EXPECT_EQ(view.GetAxisWrapper(2), nullptr);
    // With both attributes removed the graph is empty again, and the strip must go back from the
    // attribute's name to the invitation as well as change its axis view.
    d.Graph().RemoveAttribute(2);
    d.Graph().RemoveAttribute(0);
    ASSERT_EQ(view.GetPlotViews().size(), 1u);
    EXPECT_NE(dynamic_cast<zo_CNullPlotView*>(view.GetPlotViews()[0]), nullptr);
    EXPECT_EQ(view.GetAxisWrapper(0)->GetLabelView()->GetFullText().ToStdString(), "Drop an attribute here.");
}

TEST(GraphView, ChangesInsideABracketRefreshOnceAtItsEnd) {
    CGraphDocument d;
    zo_CGraphView& view = d.MakeView();
    zo_CAnalysisEngine* engine = d.Graph().GetPlot()->GetAnalysisEngine();
    ASSERT_NE(engine, nullptr);
    const std::int32_t before = view.GetRefreshCount();
    // Outside a bracket a broadcast refreshes at once. Inside one, the two broadcasts leave the
    // count alone and EndBracket adds a single refresh for both, so the count goes from before + 1
    // to before + 2.
    engine->BroadcastCode(zo_kCaseValuesChanged);
    EXPECT_EQ(view.GetRefreshCount(), before + 1);
    engine->BeginBracket();
    engine->BroadcastCode(zo_kCaseValuesChanged);
    engine->BroadcastCode(zo_kSelectionChanged);
    EXPECT_EQ(view.GetRefreshCount(), before + 1);
    engine->EndBracket();
    EXPECT_EQ(view.GetRefreshCount(), before + 2);
    // Rebuilding does not subscribe twice.
    view.RebuildViews();
    view.RebuildViews();
    engine->BroadcastCode(zo_kCaseValuesChanged);
    // The expected before + 3 also shows that rebuilding is not itself counted as a refresh. A
    // second subscription would make this one broadcast count twice and give before + 4.
    EXPECT_EQ(view.GetRefreshCount(), before + 3);
}

TEST(PlotView, ABackgroundClickClearsTheSelectionUnlessShiftOrControl) {
    CGraphDocument d;
    zo_CGraphView& view = d.MakeView();
    zo_CPlotView& plotView = *view.GetPlotViews().at(0);
    zan_CRunSet some;
    some.AddRange(1, 2);
    for (const std::uintptr_t keys : {zan_kModShift, zan_kModControl}) {
        d.People().SetSelection(some);
        // The trace begins after SetSelection so that it records only what the click sends.
        CTrace trace(d.People(), {"NSbg", "NSen", "Tslc"});
        plotView.DragSelect(Press(zan_SPoint(100.0, 100.0), keys), &d.People());
        EXPECT_FALSE(d.People().GetSelection()->IsEmpty());
        // With a modifier the bracket is still opened and closed, but no selection notification
        // falls between.
        EXPECT_EQ(trace.Joined(), "NSbg NSen");
    }
    // People still has the selection from the last round of the loop, so the plain click has
    // something to clear.
    CTrace trace(d.People(), {"NSbg", "NSen", "Tslc"});
    plotView.DragSelect(Press(zan_SPoint(100.0, 100.0)), &d.People());
    EXPECT_TRUE(d.People().GetSelection()->IsEmpty());
    EXPECT_EQ(trace.Joined(), "NSbg Tslc NSen") << "one selection, inside the bracket";

    // Through a filter the click deselects the cases the filter hides as well.
    zo_CCaseDataFilter filter;
    filter.SetSource(&d.People());
    zo_CFormula formula;
    // The formula u>2 leaves two cases visible, while the selection set on the source below holds
    // three: 0, 1 and 3. With shift all three stay; the plain click must bring the source's count
    // to 0, not just clear the cases seen through the filter.
    formula.SetFromKeystrokes(zan_CString("u>2"));
    filter.SetFilterFormula(std::make_unique<zo_CFormula>(formula));
    ASSERT_EQ(filter.GetCaseCount(), 2);
    zan_CRunSet hiddenAndShown;
    hiddenAndShown.AddRange(0, 1);
    hiddenAndShown.Add(3);
    for (const std::uintptr_t keys : {std::uintptr_t{zan_kModShift}, std::uintptr_t{0}}) {
        d.People().SetSelection(hiddenAndShown);
        plotView.DragSelect(Press(zan_SPoint(100.0, 100.0), keys), &filter);
        EXPECT_EQ(d.People().GetSelectedCount(), keys != 0 ? 3 : 0) << keys;
    }
    filter.SetSource(nullptr);
    // Shift matters here only together with control: control gives 2, both give 3, and shift alone
    // gives 0.
    EXPECT_EQ(zo_CPlotView::GetZoomMode(Press(zan_SPoint(), zan_kModControl)), 2);
    EXPECT_EQ(zo_CPlotView::GetZoomMode(Press(zan_SPoint(), zan_kModControl | zan_kModShift)), 3);
    EXPECT_EQ(zo_CPlotView::GetZoomMode(Press(zan_SPoint(), zan_kModShift)), 0);
}

TEST(GraphViews, TheRegistriesHoldEveryAxisKindAndTheEmptyPlot) {
    EnsureViewsRegistered();
    for (const std::uint32_t kind : {zo_kNullAxisViewKind, zo_kCellAxisViewKind, zo_kCellLinearAxisViewKind,
                                     zo_kProportionalAxisViewKind})
        EXPECT_NE(zo_CreateAxisView(kind), nullptr) << CodeText(kind);
    EXPECT_NE(zo_CreatePlotView(zo_kNullPlotKind), nullptr);
}

TEST(GraphView, LongCategoryNamesLeaveRoomForTheAttributesName) {
    // Names far wider than the strip can hold: the strip takes half the view and its axis view gives the
    // attribute's name its room, however tall the graph.
    for (const bool horizontal : {true, false}) {
        for (const double height : {300.0, 500.0}) {
            SCOPED_TRACE(std::string(horizontal ? "horizontal " : "vertical ") + std::to_string(height));
            // Three cells leave turned names across the horizontal axis; thirty crowd the vertical one into
            // level names.
            const std::int32_t cases = horizontal ? 3 : 30;
            CGraphDocument d(cases);
            for (std::int32_t i = 0; i < cases; ++i) {
                // The letters repeat after 26 cases, so the case number is appended: cases 0 and
                // 26 both begin with forty a's but end in 0 and 26, and so stay separate
                // categories.
                const std::string name = std::string(40, static_cast<char>('a' + i % 26)) + std::to_string(i);
                d.People().SetCaseValue(i, d.mG, Text(name.c_str()));
            }
            d.Graph().PlaceAttribute(d.mG, horizontal ? 0 : 1, -1);
            zo_CGraphView& view = d.MakeView(400.0, height);
            zo_CAxisWrapperView& strip = *view.GetAxisWrapper(horizontal ? 0 : 1);
            ASSERT_EQ(strip.GetLabelView()->GetFullText().ToStdString(), "g");
            const zan_SRect s = FrameOf(strip);
            // The strip's frame is in the view's coordinates, the axis and name frames are in the
            // strip's. That is why s.top is added before their rows are looked up in the surface.
            const zan_SRect axis = FrameOf(*strip.GetAxisView());
            const zan_SRect name = FrameOf(*strip.GetLabelView());
            auto surface = Render(*d.mRoot, 400, static_cast<std::int32_t>(height));
            const auto at = [](double iValue) { return static_cast<std::int32_t>(iValue); };
            if (horizontal) {
                // The names would need more than half the height, so the strip gets exactly half:
                // 150 of 300 or 250 of 500. The attribute's name keeps its full measured height
                // and the axis view gives way.
                EXPECT_DOUBLE_EQ(s.bottom - s.top, height * 0.5);
                EXPECT_DOUBLE_EQ(name.bottom - name.top, strip.GetLabelSize().v);
                EXPECT_LE(axis.bottom, name.top) << "the axis view stops above the name";
                EXPECT_LE(name.bottom, s.bottom - s.top) << "the name lies inside the strip";
                // The counted rows start 10 below the strip's top and stop 5 above the axis view's
                // end, so that the axis line along the top is not mistaken for the names.
                EXPECT_GT(CountPixels(*surface, 0, at(s.top) + 10, 400, at(s.top + axis.bottom) - 5), 0)
                    << "turned names, cut short";
                EXPECT_GT(CountPixels(*surface, at(name.left), at(s.top + name.top), at(name.right),
                                      at(std::min(s.top + name.bottom, s.bottom))),
                          0)
                    << "the attribute's name is drawn";
            } else {
                EXPECT_DOUBLE_EQ(s.right - s.left, 200.0);
                EXPECT_GE(axis.left, strip.GetLabelSize().h - 2.0)
                    << "the axis view stands right of the name";
                EXPECT_GT(axis.right - axis.left, 100.0);
                EXPECT_GT(CountPixels(*surface, 0, 0, at(axis.left), at(name.bottom)), 0)
                    << "the attribute's name is drawn left of the axis's level names";
            }
        }
    }
    // A short graph: numbers cannot be cut short, so the numeric axis keeps its one line of labels.
    CGraphDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    zo_CGraphView& view = d.MakeView(400.0, 50.0);
    zo_CAxisWrapperView& strip = *view.GetAxisWrapper(0);
    const zan_SRect axis = FrameOf(*strip.GetAxisView());
    // Half of 50 is 25, too little for the tick labels and the name together. The strip comes out
    // lower than their sum, yet the axis view keeps its whole thickness: the name's room is what
    // gets cut.
    EXPECT_LT(FrameOf(strip).bottom - FrameOf(strip).top,
              strip.GetAxisView()->GetThickness() + strip.GetLabelSize().v);
    EXPECT_DOUBLE_EQ(axis.bottom - axis.top, strip.GetAxisView()->GetThickness());
}
