// Tests of the scatter plot view: points and hit boxes, clicks and marquees, fitted lines, squares, their
// texts, the movable line's adornment and the drag trackers.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CDescPlotView.h"
#include "app/graphs/views/plots/zo_CDragLineTracker.h"
#include "app/graphs/views/plots/zo_CDragSelectionTracker.h"
#include "app/graphs/views/plots/zo_CLineScatterView.h"
#include "app/graphs/views/plots/zo_CMovableLineAdornment.h"
#include "app/graphs/views/plots/zo_CMoveableLineTracker.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/plots/zo_CPointTracker.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/graphs/views/zo_CColorLegendView.h"
#include "app/graphs/views/zo_CPointLegendView.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/lines/zo_CMovableLine.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/views/plots/zo_CScatterPlotMenuH.h"

#include "app/analysis/zo_CDescAnalysisEngine.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"
#include "app/formula_editor/zo_CEquationView.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CRegion.h"
#include "framework/graphics/zan_USpectrum.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "platform/zan_win_CInputState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace views_test;

namespace {

// Marks a missing value in the test data: the fixture stores an empty attribute value for it
// instead of a number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Recognises the movable line's colour, in which its squares are drawn too. Red 128 is 0x80 in the
// lowest byte and green 64 is 0x40 in the next. The match is exact, so a blended pixel does not
// count.
bool IsBrown(std::uint32_t iPixel) {
    return iPixel == 0x00004080u; // (128, 64, 0), pixels read as 0x00BBGGRR
}

bool IsRed(std::uint32_t iPixel) {
    return iPixel == 0x000000FFu;
}

/** u on the horizontal and w on the vertical axis, both 0 .. 10, as a scatter plot in a 400 × 300 view;
 *  the view set up with a layout and its three line texts made under the root. */
struct CScatterGraph : CGraphDocument {
    // Both vectors must have the same length, because the number of cases comes from iX and iY is
    // read with the same index. The values and axes are set before the view is made, and the line
    // texts are added once the plot view has its layout.
    CScatterGraph(const std::vector<double>& iX, const std::vector<double>& iY)
        : CGraphDocument(static_cast<std::int32_t>(iX.size())) {
        for (std::size_t i = 0; i < iX.size(); ++i) {
            People().SetCaseValue(static_cast<std::int32_t>(i), mU,
                                  std::isnan(iX[i]) ? zo_CAttributeValue() : Num(iX[i]));
            People().SetCaseValue(static_cast<std::int32_t>(i), mW,
                                  std::isnan(iY[i]) ? zo_CAttributeValue() : Num(iY[i]));
        }
        Graph().PlaceAttribute(mU, 0, -1);
        Graph().PlaceAttribute(mW, 1, -1);
        for (std::int32_t position : {0, 1}) {
            auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*Graph().GetAxis(position));
            // The upper bound is first pushed far out so that 0 lies below it whatever range the
            // data gave the axis. Only then is the upper bound brought down to 10, which keeps the
            // two bounds in order at every step.
            axis.SetUpperBound(1.0e9);
            axis.SetLowerBound(0.0);
            axis.SetUpperBound(10.0);
            axis.SetAnimationFactor(1.0, false);
        }
        MakeView(400.0, 300.0);
        mPlotView = dynamic_cast<zo_CScatterView*>(mView->GetPlotViews().at(0));
        // A constructor cannot end the test with a fatal assertion, so a plot view of another type
        // leaves the pointer null and the tests check it where that matters.
        if (mPlotView == nullptr)
            return;
        mPlotView->SetLayout(&mGraph->GetGraphContent()->GetLayout(), 0);
        mPlotView->AddLayoutViews(mRoot.get(), mWidgets);
        // The texts sit below the drawn area, so that drawing tests see only the plot.
        for (zan_CView* widget : mWidgets)
            widget->SetOrigin(zan_SPoint(0.0, 1000.0));
    }
    // The fixture owns the views listed in mWidgets: each is taken out of the root before it is
    // deleted, so the root is not left with a dangling child. A test that deletes one of them
    // itself must first erase it from the list, or it would be deleted twice.
    ~CScatterGraph() {
        for (zan_CView* widget : mWidgets) {
            mRoot->RemoveSubView(widget);
            delete widget;
        }
    }
    // Looked up on every call because changing the plot kind can replace the plot. The plot must
    // be a scatter plot, since the result of the cast is used unchecked.
    [[nodiscard]] zo_CScatterPlot& Plot() const { return *dynamic_cast<zo_CScatterPlot*>(Graph().GetPlot()); }
    /** The pixel of a value pair in the plot view's local coordinates. */
    [[nodiscard]] zan_SPoint Local(double iX, double iY) const {
        return zan_SPoint(mPlotView->GetXAxisView()->CellToPixel(iX),
                          mPlotView->GetYAxisView()->CellToPixel(iY));
    }
    /** The same in the root's (and the window's) coordinates. */
    [[nodiscard]] zan_SPoint Root(const zan_SPoint& iLocal) const {
        // LocalToRoot converts its argument in place, so it works on a copy.
        zan_SPoint p = iLocal;
        mPlotView->LocalToRoot(p);
        return p;
    }
    // Gives the index of the case whose hit box holds the point, or -1, the starting value that
    // stays when nothing is found.
    [[nodiscard]] std::int32_t CaseAt(const zan_SPoint& iLocal) const {
        double x = 0.0;
        double y = 0.0;
        std::int32_t found = -1;
        (void)mPlotView->FindCaseAtPoint(iLocal, x, y, found);
        return found;
    }
    // A missing view and one that is not shown both read as "(hidden)", which keeps them apart
    // from a shown view with an empty text.
    static std::string Text(const zan_COneLineTextView* iView) {
        if (iView == nullptr || !iView->IsShown())
            return "(hidden)";
        return iView->GetTextShape().GetText().ToStdString();
    }
    [[nodiscard]] std::int32_t SelectedCount() const { return People().GetSelectedCount(); }

    zo_CScatterView* mPlotView = nullptr;
    std::vector<zan_CView*> mWidgets;
};

/** Types each formula as a new one of the kind, makes their views among the widgets and draws once; false
    when the plot gave no formula to edit. */
bool TypeFormulasAndDraw(CScatterGraph& ioGraph, std::uint32_t iKind,
                         const std::vector<const char*>& iTexts) {
    zo_CScatterPlot& plot = ioGraph.Plot();
    for (const char* text : iTexts) {
        plot.SetNewFormulaKind(iKind);
        std::int16_t index = -1;
        zo_CFormula* formula = plot.GetFormulaForEditing(index);
        // The kind goes back to 0 before the null check, so the early return does not leave the
        // plot waiting for a new formula either.
        plot.SetNewFormulaKind(0);
        if (formula == nullptr)
            return false;
        formula->SetFromKeystrokes(zan_CString(text));
    }
    std::vector<zan_CView*> widgets;
    ioGraph.mPlotView->AddLayoutViews(ioGraph.mRoot.get(), widgets);
    for (zan_CView* widget : widgets) {
        widget->SetOrigin(zan_SPoint(0.0, 1000.0));
        ioGraph.mWidgets.push_back(widget);
    }
    (void)Render(*ioGraph.mRoot, 400, 300);
    return true;
}

} // namespace

TEST(ScatterView, FindsTheFirstVisitedCaseWithinItsHitBoxAndSkipsMissingValues) {
    // Cases 0 and 1 lie on the same spot to show which one wins, case 2 has no y, and case 3
    // stands alone.
    CScatterGraph d({2.0, 2.0, 5.0, 8.0}, {2.0, 2.0, kNaN, 8.0});
    ASSERT_NE(d.mPlotView, nullptr);
    EXPECT_EQ(d.mPlotView->GetPointRadius(), 2.0);
    const zan_SPoint p = d.Local(2.0, 2.0);
    // The hit box is not symmetrical about the point: an offset of 3 still hits in both directions
    // and so does -2, while -3 and 4 across miss.
    const struct {
        double dh, dv;
        std::int32_t found;
    } cases[] = {{0, 0, 0}, {3, 3, 0}, {-2, -2, 0}, {-3, 0, -1}, {4, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dh << ", " << c.dv);
        EXPECT_EQ(d.CaseAt(zan_SPoint(p.h + c.dh, p.v + c.dv)), c.found)
            << "overlapping: the first case wins";
    }
    // The click is at the case's x and at y = 0, so a missing y that was read as 0 would be found
    // here.
    EXPECT_EQ(d.CaseAt(zan_SPoint(d.Local(5.0, 0.0).h, d.Local(5.0, 0.0).v)), -1) << "no y, no point";
    EXPECT_EQ(d.CaseAt(d.Local(8.0, 8.0)), 3);

    // Each drawn case leaves its symbol at its place; nothing is drawn for the case without y.
    const std::unique_ptr<zan_win_CImageSurface> image = Render(*d.mRoot, 400, 300);
    const zan_SPoint at = d.Root(d.Local(8.0, 8.0));
    EXPECT_GT(CountPixels(*image, static_cast<int>(at.h) - 2, static_cast<int>(at.v) - 2,
                          static_cast<int>(at.h) + 3, static_cast<int>(at.v) + 3),
              0);
}

TEST(ScatterView, ClicksSelectOrToggleAndAMarqueeAddsTheCoveredCasesOnce) {
    CScatterGraph d({0.0, 3.0, 5.0, 7.0}, {0.0, 3.0, 5.0, 7.0});
    zo_CScatterView& view = *d.mPlotView;
    {
        // The trace counts the selection broadcasts of the collection. It lives in this block
        // only, so the presses further down are not recorded by it.
        CTrace trace(d.People(), {"Tslc"});
        zan_CMouseEvent press = Press(d.Root(d.Local(3.0, 3.0)));
        EXPECT_TRUE(view.DoMouseDown(press));
        EXPECT_EQ(trace.mCodes.size(), 1u) << "one selection change";
    }
    EXPECT_TRUE(d.People().IsCaseSelected(1));
    EXPECT_EQ(d.SelectedCount(), 1);
    zan_CMouseEvent shifted = Press(d.Root(d.Local(5.0, 5.0)), zan_kModShift);
    EXPECT_TRUE(view.DoMouseDown(shifted));
    EXPECT_EQ(d.SelectedCount(), 2);
    zan_CMouseEvent again = Press(d.Root(d.Local(3.0, 3.0)));
    EXPECT_TRUE(view.DoMouseDown(again));
    EXPECT_EQ(d.SelectedCount(), 2) << "a press on a selected case keeps the selection";
    zan_CMouseEvent shiftedAgain = Press(d.Root(d.Local(3.0, 3.0)), zan_kModShift);
    EXPECT_TRUE(view.DoMouseDown(shiftedAgain));
    EXPECT_FALSE(d.People().IsCaseSelected(1)) << "Shift toggles it off";

    // A marquee over the first three points: without extending they alone are selected, in one change.
    const zan_SPoint a = d.Local(-0.5, 5.5);
    const zan_SPoint b = d.Local(5.5, -0.5);
    zan_SRect rect(a.h, a.v, b.h, b.v);
    CTrace trace(d.People(), {"Tslc"});
    // Before this call case 2 alone is selected. The result replaces that selection with cases 0,
    // 1 and 2, yet it must be announced once and not once for each case.
    view.SelectInRect(rect, &d.People(), false);
    EXPECT_EQ(trace.mCodes.size(), 1u);
    EXPECT_EQ(d.SelectedCount(), 3);
    EXPECT_FALSE(d.People().IsCaseSelected(3));
    // Extending from the last case keeps it; a point on the rectangle's corner (the origin, where every
    // mapping of the axes agrees to the last bit) counts.
    zan_CRunSet last;
    last.Add(3);
    d.People().SetSelection(last);
    const zan_SPoint edge = d.Local(0.0, 0.0);
    view.SelectInRect(zan_SRect(edge.h, edge.v, edge.h + 1.0, edge.v + 1.0), &d.People(), true);
    EXPECT_TRUE(d.People().IsCaseSelected(0));
    EXPECT_TRUE(d.People().IsCaseSelected(3));
    EXPECT_EQ(d.SelectedCount(), 2);

    // A double click on empty space is not handled; a click there clears the selection.
    zan_CMouseEvent twice = Press(d.Root(d.Local(9.0, 1.0)), 0, 2);
    EXPECT_FALSE(view.DoMouseDown(twice));
    zan_CMouseEvent empty = Press(d.Root(d.Local(9.0, 1.0)));
    EXPECT_TRUE(view.DoMouseDown(empty));
    EXPECT_EQ(d.SelectedCount(), 0);
}

TEST(ScatterView, LineTextsShowTheEquationRSquaredAndTheSumOfSquares) {
    // y on x: slope 0.6, intercept 1, SSres 3.2, SStot 5, r^2 0.36.
    CScatterGraph d({1.0, 2.0, 3.0, 4.0}, {2.0, 1.0, 4.0, 3.0});
    zo_CScatterView& view = *d.mPlotView;
    zo_CScatterPlot& plot = d.Plot();
    EXPECT_EQ(CScatterGraph::Text(view.GetLeastSquaresTextView()), "(hidden)");
    EXPECT_EQ(CScatterGraph::Text(view.GetMovableLineTextView()), "(hidden)");
    plot.ToggleLeastSquaresLine();
    EXPECT_EQ(CScatterGraph::Text(view.GetLeastSquaresTextView()), "w = 0.600u + 1.0; r^2 = 0.36");
    plot.GetMovableLine().SetShown(true);
    // A level line at the mean of y makes the residuals equal to the deviations from the mean, so
    // its sum of squares below is the total sum, 5.
    plot.SetMovableLineParameters(0.0, 2.5);
    EXPECT_EQ(CScatterGraph::Text(view.GetMovableLineTextView()), "w = 2.5") << "a movable line has no r^2";

    // Squares add the sum to every shown line at once, on a second line with 4 digits.
    plot.ToggleSquares();
    EXPECT_EQ(CScatterGraph::Text(view.GetLeastSquaresTextView()),
              "w = 0.600u + 1.0; r^2 = 0.36;\r\n     Sum of squares = 3.200");
    EXPECT_EQ(CScatterGraph::Text(view.GetMovableLineTextView()), "w = 2.5;\r\n     Sum of squares = 5.000");
    EXPECT_EQ(CScatterGraph::Text(view.GetMedianMedianTextView()), "(hidden)");
    plot.ToggleSquares();
    EXPECT_EQ(CScatterGraph::Text(view.GetMovableLineTextView()), "w = 2.5");

    // Locking the intercept removes r^2 (the line now runs through the origin).
    plot.ToggleInterceptLock();
    const std::string locked = CScatterGraph::Text(view.GetLeastSquaresTextView());
    EXPECT_EQ(locked.find("r^2"), std::string::npos) << locked;
    EXPECT_EQ(locked.rfind("w = ", 0), 0u) << locked;
}

TEST(ScatterView, RSquaredIsThatOfThePairsWhateverCasesMissAValue) {
    // The pairs of every case are those above (r^2 0.36); cases missing x, y or both add nothing, also
    // where the other value lies far from the pairs' mean.
    struct SCase {
        const char* mName;
        std::vector<double> mX;
        std::vector<double> mY;
    };
    // The value 9 beside a missing one would betray itself if it were counted: it would move the
    // mean of 1, 2, 3 and 4 from 2.5 to 19 / 5 = 3.8. The last set also puts incomplete cases
    // between the pairs, so the pairs do not stand at consecutive indices.
    const SCase cases[] = {
        {"x missing", {1.0, 2.0, 3.0, 4.0, kNaN}, {2.0, 1.0, 4.0, 3.0, 9.0}},
        {"y missing", {1.0, 2.0, 3.0, 4.0, 9.0}, {2.0, 1.0, 4.0, 3.0, kNaN}},
        {"both missing", {kNaN, 1.0, 2.0, 9.0, 3.0, kNaN, 4.0}, {9.0, 2.0, 1.0, kNaN, 4.0, kNaN, 3.0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        CScatterGraph d(c.mX, c.mY);
        d.Plot().ToggleLeastSquaresLine();
        d.Plot().ToggleSquares();
        EXPECT_EQ(CScatterGraph::Text(d.mPlotView->GetLeastSquaresTextView()),
                  "w = 0.600u + 1.0; r^2 = 0.36;\r\n     Sum of squares = 3.200");
    }
}

TEST(ScatterView, EqualValuesGiveNanTextsNeverInfinities) {
    {
        // All y equal: SStot is 0, so r^2 reads NAN.
        CScatterGraph d({1.0, 2.0, 3.0}, {4.0, 4.0, 4.0});
        d.Plot().ToggleLeastSquaresLine();
        EXPECT_EQ(CScatterGraph::Text(d.mPlotView->GetLeastSquaresTextView()), "w = 4.0; r^2 = NAN");
    }
    {
        // All x equal: no least-squares line is drawn and its text has no "inf".
        CScatterGraph d({3.0, 3.0, 3.0}, {1.0, 5.0, 9.0});
        d.Plot().ToggleLeastSquaresLine();
        d.Plot().ToggleSquares();
        const std::string text = CScatterGraph::Text(d.mPlotView->GetLeastSquaresTextView());
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        double slope = 0.0;
        double intercept = 0.0;
        d.Plot().GetLeastSquaresLine(0, 1, slope, intercept);
        EXPECT_TRUE(std::isnan(slope));
        // Red pixels are counted with the line switched on and again with it switched off. Equal
        // counts show that the line and its squares added nothing, even if something else in the
        // view is red.
        const std::int32_t shown = CountPixels(*Render(*d.mRoot, 400, 300), 0, 0, 400, 300, IsRed);
        d.Plot().ToggleLeastSquaresLine();
        EXPECT_EQ(CountPixels(*Render(*d.mRoot, 400, 300), 0, 0, 400, 300, IsRed), shown)
            << "no line, no squares";
    }
}

TEST(ScatterView, SquaresLieLeftOfAPointAboveTheLineAndRightOfOneBelowAndNoneForANanLine) {
    // Against the level line at 5 the first point lies 3 above and the second 3 below. The
    // residuals are equal, so one side length in pixels serves for both squares.
    CScatterGraph d({3.0, 7.0}, {8.0, 2.0});
    zo_CScatterPlot& plot = d.Plot();
    plot.GetMovableLine().SetShown(true);
    plot.SetMovableLineParameters(0.0, 5.0);
    plot.ToggleSquares();
    const std::unique_ptr<zan_win_CImageSurface> image = Render(*d.mRoot, 400, 300);
    const zan_SPoint above = d.Root(d.Local(3.0, 8.0));
    const zan_SPoint below = d.Root(d.Local(7.0, 2.0));
    const zan_SPoint line = d.Root(d.Local(0.0, 5.0));
    const double side = line.v - above.v;
    // The probes below are three pixels wide, so the squares must be large enough that a probe at
    // the far side cannot touch the point or the near side.
    ASSERT_GT(side, 20.0);
    // A row halfway between the point and the line crosses the square's upright sides only, clear
    // of its level sides and of the point's symbol.
    const int midAbove = static_cast<int>((above.v + line.v) / 2.0);
    const int midBelow = static_cast<int>((below.v + line.v) / 2.0);
    // The far side of each square, one residual away from the point's column.
    EXPECT_GT(CountPixels(*image, static_cast<int>(above.h - side) - 1, midAbove,
                          static_cast<int>(above.h - side) + 2, midAbove + 1, IsBrown),
              0);
    EXPECT_GT(CountPixels(*image, static_cast<int>(below.h + side) - 2, midBelow,
                          static_cast<int>(below.h + side) + 1, midBelow + 1, IsBrown),
              0);
    EXPECT_EQ(CountPixels(*image, static_cast<int>(above.h + side) - 2, midAbove,
                          static_cast<int>(above.h + side) + 1, midAbove + 1, IsBrown),
              0)
        << "nothing to the right of the point above";

    // A NaN coefficient: neither the line nor squares.
    plot.SetMovableLineParameters(kNaN, 5.0);
    const std::unique_ptr<zan_win_CImageSurface> none = Render(*d.mRoot, 400, 300);
    zan_SPoint size;
    d.mPlotView->GetSize(size);
    const zan_SPoint corner = d.Root(zan_SPoint(0.0, 0.0));
    EXPECT_EQ(CountPixels(*none, static_cast<int>(corner.h), static_cast<int>(corner.v),
                          static_cast<int>(corner.h + size.h), static_cast<int>(corner.v + size.v), IsBrown),
              0);
}

TEST(ScatterView, RepaintedSquaresMatchThoseOfAViewDrawingForTheFirstTimeAfterEveryChange) {
    // A repaint with nothing changed draws each line's squares from what the view kept; a change of the
    // data, a line, an axis or the size draws them afresh. Every drawing gives the pixels of a view over
    // the same graph that never drew before.
    const std::vector<double> xs = {1.0, 2.5, 3.0, 4.0, 6.5, 8.0, 9.0, 5.5};
    const std::vector<double> ys = {2.0, 7.0, 4.0, 3.0, 9.0, 1.5, 6.0, 5.0};
    // Shows all three lines with their squares. The same settings are applied to both graphs, so
    // the pictures can differ only through what the view has kept from earlier drawings.
    const auto showLines = [](CScatterGraph& ioGraph) {
        zo_CScatterPlot& plot = ioGraph.Plot();
        plot.ToggleLeastSquaresLine();
        plot.ToggleMedianMedianLine();
        plot.GetMovableLine().SetShown(true);
        plot.SetMovableLineParameters(0.3, 2.0);
        plot.ToggleSquares();
    };
    // The changes add up: the kept graph receives one more in each round, so each entry is tested
    // on top of those before it. The first entry changes nothing and tests a plain repaint.
    const std::vector<std::pair<const char*, std::function<void(CScatterGraph&)>>> changes = {
        {"nothing", [](CScatterGraph&) {}},
        {"a value", [](CScatterGraph& ioGraph) { ioGraph.People().SetCaseValue(2, ioGraph.mW, Num(8.5)); }},
        {"the movable line",
         [](CScatterGraph& ioGraph) { ioGraph.Plot().SetMovableLineParameters(-0.2, 6.0); }},
        {"an axis",
         [](CScatterGraph& ioGraph) {
             dynamic_cast<zo_CCellLinearAxis&>(*ioGraph.Graph().GetAxis(1)).SetUpperBound(14.0);
         }},
        {"the size", [](CScatterGraph& ioGraph) { ioGraph.mView->SetSize(zan_SPoint(330.0, 260.0)); }},
    };
    CScatterGraph kept(xs, ys);
    showLines(kept);
    (void)Render(*kept.mRoot, 400, 300);
    zan_SPoint before;
    kept.mPlotView->GetSize(before);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].second(kept);
        const std::unique_ptr<zan_win_CImageSurface> repaint = Render(*kept.mRoot, 400, 300);
        CScatterGraph fresh(xs, ys);
        showLines(fresh);
        // The fresh graph replays all changes up to this round, after its lines are shown. The
        // other order would let showLines overwrite the changed movable line with slope 0.3 and
        // intercept 2.
        for (std::size_t k = 0; k <= i; ++k)
            changes[k].second(fresh);
        const std::unique_ptr<zan_win_CImageSurface> first = Render(*fresh.mRoot, 400, 300);
        std::int32_t differing = 0;
        for (std::int32_t y = 0; y < 300; ++y)
            for (std::int32_t x = 0; x < 400; ++x)
                differing += repaint->GetPixel(x, y) != first->GetPixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "after changing " << changes[i].first;
        // Equal pictures would prove little if the squares were missing from both, so a good
        // number of brown pixels is required too.
        EXPECT_GT(CountPixels(*repaint, 0, 0, 400, 300, IsBrown), 100) << changes[i].first;
    }
    // Confirms that the resize reached the plot view; otherwise the round with the new size would
    // have been only another plain repaint.
    zan_SPoint after;
    kept.mPlotView->GetSize(after);
    EXPECT_NE(after.h, before.h) << "the plot view took the graph's new size";
}

TEST(ScatterView, LinesOverSquaresWrittenAtOnceGiveThePixelsOfEachLineAndItsSquaresDrawnInTurn) {
    // The kept squares of all lines are written at once and each line over them; through a clip of more
    // than one rectangle the device draws every line and square in turn with its painter instead. Both
    // give the same pixels, for every set of shown lines, a line across most of the view's rows, lines
    // through the plot's corners and one without a value, on the first drawing and on a repaint.
    std::vector<double> xs;
    std::vector<double> ys;
    // The x values rise evenly from 0 to 9.75 while y jumps about within 0 to 10, for example 3.7
    // * 3 = 11.1 gives 1.1. Points therefore lie on both sides of the lines, with squares of many
    // sizes.
    for (int i = 0; i < 40; ++i) {
        xs.push_back(0.25 * i);
        ys.push_back(std::fmod(3.7 * i, 10.0));
    }
    // The clip leaves out the plot view's last pixel.
    const auto leftOut = [](CScatterGraph& ioGraph) {
        zan_SPoint size;
        ioGraph.mPlotView->GetSize(size);
        const zan_SPoint corner = ioGraph.Root(zan_SPoint(size.h - 1.0, size.v - 1.0));
        return std::make_pair(static_cast<std::int32_t>(corner.h), static_cast<std::int32_t>(corner.v));
    };
    const auto renderThroughClip = [&leftOut](CScatterGraph& ioGraph) {
        auto surface = std::make_unique<zan_win_CImageSurface>(400, 300);
        {
            zan_CBitmapCanvas canvas(nullptr, *surface);
            const auto [h, v] = leftOut(ioGraph);
            // Taking one pixel out of the full rectangle leaves a region that a single rectangle
            // cannot describe, which is what leads to drawing in turn. The loss is one known
            // pixel, which the comparison can skip.
            zan_CRegion clip(zan_SRect(0.0, 0.0, 400.0, 300.0));
            clip.Subtract(zan_CRegion(zan_SRect(h, v, h + 1.0, v + 1.0)));
            canvas.SetClipRegion(clip);
            ioGraph.mRoot->DrawIfVisible(canvas);
        }
        surface->EndDrawing();
        return surface;
    };
    // Slope 4 with intercept -12 climbs from y = 0 at x = 3 to y = 10 at x = 5.5 and so crosses
    // nearly all rows. Slope 1 through 0 and slope -1 through 10 join opposite corners. Where
    // movable is false the two numbers are not used.
    const struct {
        bool leastSquares;
        bool movable;
        bool medianMedian;
        double slope;
        double intercept;
    } cases[] = {{true, true, true, 0.3, 2.0},   {true, true, true, 4.0, -12.0},
                 {false, true, true, -0.5, 8.0}, {true, false, true, 0.0, 0.0},
                 {true, true, false, kNaN, 3.0}, {false, true, false, 1.0, 0.5},
                 {false, true, false, 1.0, 0.0}, {true, true, true, -1.0, 10.0}};
    for (const auto& c : cases) {
        CScatterGraph d(xs, ys);
        zo_CScatterPlot& plot = d.Plot();
        if (c.leastSquares)
            plot.ToggleLeastSquaresLine();
        if (c.medianMedian)
            plot.ToggleMedianMedianLine();
        if (c.movable) {
            plot.GetMovableLine().SetShown(true);
            plot.SetMovableLineParameters(c.slope, c.intercept);
        }
        // Drawn before the squares are switched on, as the picture against which the pixels
        // belonging to squares are counted.
        const std::unique_ptr<zan_win_CImageSurface> plain = Render(*d.mRoot, 400, 300);
        plot.ToggleSquares();
        const std::unique_ptr<zan_win_CImageSurface> inTurn = renderThroughClip(d);
        // The first pass is the first drawing through an undivided clip since the squares were
        // switched on. The second repeats it with nothing changed and so tests what the view has
        // kept.
        for (const char* pass : {"first drawing", "repaint"}) {
            const std::unique_ptr<zan_win_CImageSurface> atOnce = Render(*d.mRoot, 400, 300);
            std::int32_t differing = 0;
            std::int32_t squares = 0;
            const auto [h, v] = leftOut(d);
            for (std::int32_t y = 0; y < 300; ++y) {
                for (std::int32_t x = 0; x < 400; ++x) {
                    // The clipped picture never drew this pixel, so a difference there would say
                    // nothing about the lines.
                    if (x == h && y == v)
                        continue;
                    differing += atOnce->GetPixel(x, y) != inTurn->GetPixel(x, y) ? 1 : 0;
                    squares += atOnce->GetPixel(x, y) != plain->GetPixel(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << pass << ", slope " << c.slope << ", lines " << c.leastSquares
                                    << c.movable << c.medianMedian;
            EXPECT_GT(squares, 500) << pass << ", slope " << c.slope;
        }
    }
}

TEST(ScatterView, ASelectedTextViewPicksItsLineAndTheSetUpKeepsOneMenuHandler) {
    CScatterGraph d({1.0, 2.0, 3.0, 4.0}, {2.0, 1.0, 4.0, 3.0});
    zo_CScatterPlot& plot = d.Plot();
    plot.ToggleLeastSquaresLine();
    plot.GetMovableLine().SetShown(true);
    // The median-median line is not switched on, but its text view exists and must still lead to
    // its line. Selecting no view chooses no line.
    const struct {
        zan_CView* view;
        std::int32_t kind;
    } cases[] = {{d.mPlotView->GetLeastSquaresTextView(), zo_CScatterPlot::kLeastSquaresLine},
                 {d.mPlotView->GetMovableLineTextView(), zo_CScatterPlot::kMovableLine},
                 {d.mPlotView->GetMedianMedianTextView(), zo_CScatterPlot::kMedianMedianLine},
                 {nullptr, zo_CScatterPlot::kNoLine}};
    for (const auto& c : cases) {
        d.mPlotView->WidgetSelected(c.view);
        std::int32_t kind = -1;
        std::int32_t index = -1;
        plot.GetChosenLine(kind, index);
        EXPECT_EQ(kind, c.kind);
    }
    // The fixture has already set the layout once, so this second call checks that the menu
    // handler is not attached again.
    d.mPlotView->SetLayout(&d.mGraph->GetGraphContent()->GetLayout(), 0);
    std::int32_t handlers = 0;
    for (zan_MEventHandler* handler : d.mPlotView->GetAttachedHandlers())
        handlers += dynamic_cast<zo_CScatterPlotMenuH*>(handler) != nullptr ? 1 : 0;
    EXPECT_EQ(handlers, 1);

    // A text view deleted by its owner is forgotten.
    zan_COneLineTextView* text = d.mPlotView->GetMedianMedianTextView();
    // Erased from the fixture's list first, because the test deletes the view itself and the
    // destructor would otherwise delete it a second time.
    std::erase(d.mWidgets, text);
    d.mRoot->RemoveSubView(text);
    delete text;
    EXPECT_EQ(d.mPlotView->GetMedianMedianTextView(), nullptr);
    // Switching the line on updates the line texts, and this has to work without reaching the
    // deleted view.
    plot.ToggleMedianMedianLine();
}

TEST(MovableLineAdornment, TheCursorSaysWhetherADragTurnsOrSlidesTheLine) {
    CScatterGraph d({1.0, 9.0}, {1.0, 9.0});
    zo_CMovableLineAdornment* adornment = d.mPlotView->GetMovableLineAdornment();
    ASSERT_NE(adornment, nullptr);
    zo_CMovableLine& line = d.Plot().GetMovableLine();
    line.SetLine(1.0, 0.0);
    EXPECT_EQ(adornment->ChooseCursor(d.Local(5.0, 5.0)), nullptr) << "a hidden line takes nothing";
    line.SetShown(true);
    // The x values probe one end, the middle and the other end of the line. At an end the cursor
    // follows the slope: at x = 1 a rising line gives 4111 and a falling one 4109. The probe point
    // is computed from the line, so it lies on it.
    const struct {
        double slope, intercept, x;
        std::uint16_t cursor;
    } cases[] = {{1.0, 0.0, 1.0, 4111},
                 {1.0, 0.0, 5.0, 4112},
                 {1.0, 0.0, 9.0, 4108},
                 {-1.0, 10.0, 1.0, 4109},
                 {0.0, 5.0, 9.0, 4110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slope " << c.slope << " at x " << c.x);
        line.SetLine(c.slope, c.intercept);
        EXPECT_EQ(adornment->GetCursorId(adornment->ChooseCursor(d.Local(c.x, c.slope * c.x + c.intercept))),
                  c.cursor);
    }
    line.SetLine(0.0, 5.0);
    // On a level line the vertical offset is the distance itself, which lets the limit be tested
    // closely on both sides.
    const zan_SPoint off = d.Local(5.0, 5.0);
    EXPECT_NE(adornment->ChooseCursor(zan_SPoint(off.h, off.v - 2.9)), nullptr);
    EXPECT_EQ(adornment->ChooseCursor(zan_SPoint(off.h, off.v - 3.0)), nullptr)
        << "3 pixels off is off the line";

    // Locked at the origin the cursor depends only on the quadrant of the point.
    line.SetInterceptLocked(true);
    line.SetLine(1.0, 0.0);
    EXPECT_EQ(adornment->GetCursorId(adornment->ChooseCursor(d.Local(0.0, 0.0))), 4108);
    EXPECT_EQ(adornment->GetCursorId(adornment->ChooseCursor(d.Local(9.0, 9.0))), 4108);
}

TEST(DragLineTracker, EndsTurnAboutThePivotTheMiddleSlidesAndALockTurnsAboutTheOrigin) {
    CScatterGraph d({1.0, 9.0}, {1.0, 9.0});
    zo_CMovableLine& line = d.Plot().GetMovableLine();
    line.SetShown(true);
    // Makes a new tracker for each drag and moves the line straight to the given values, without
    // mouse events. The line is shared between the calls, so each drag starts from what the
    // previous one left, and the order of the checks below matters.
    auto drag = [&](std::int32_t iPart, double iPivotX, double iPivotY, double iX, double iY) {
        zo_CDragLineTracker tracker(*d.mPlotView, *d.mPlotView, line, *d.mPlotView->GetXAxisView(),
                                    *d.mPlotView->GetYAxisView(), iPart, iPivotX, iPivotY);
        tracker.MoveLineTo(iX, iY);
        double slope = 0.0;
        double intercept = 0.0;
        line.GetLine(slope, intercept);
        return std::pair(slope, intercept);
    };
    line.SetLine(2.0, 1.0);
    // Part 2 is the middle: the slope stays 2 and the line must pass through (4, 5), so the
    // intercept becomes 5 - 2 * 4 = -3.
    EXPECT_EQ(drag(2, 0.0, 0.0, 4.0, 5.0), std::pair(2.0, -3.0)) << "the middle keeps the slope";
    // Parts 1 and 3 are the ends. Through the pivot (10, 7) and the mouse (0, 2) the slope is 5 /
    // 10 = 0.5 with intercept 2. With the mouse at the pivot's own x the line would be upright and
    // have no slope, so it is left alone.
    EXPECT_EQ(drag(1, 10.0, 7.0, 0.0, 2.0), std::pair(0.5, 2.0)) << "through the pivot and the mouse";
    EXPECT_EQ(drag(3, 10.0, 7.0, 10.0, 3.0), std::pair(0.5, 2.0)) << "at the pivot's x the line stays";
    line.SetInterceptLocked(true);
    // While the intercept is locked the pivot is ignored and the slope is y / x, here 6 / 4 = 1.5.
    // At x = 0 there is nothing to divide by, so the line keeps its value, also for the middle
    // part.
    EXPECT_EQ(drag(3, 10.0, 7.0, 4.0, 6.0), std::pair(1.5, 0.0)) << "about the origin";
    EXPECT_EQ(drag(2, 10.0, 7.0, 0.0, 6.0), std::pair(1.5, 0.0)) << "x = 0 while locked leaves it";
}

TEST(PointTracker, ShiftKeepsTheLargerMoveAndALockedCollectionMovesNothing) {
    // With Shift the smaller of the two moves is dropped, and when both are equal, as with 5 and
    // 5, the vertical one is kept.
    const struct {
        double dh, dv;
        bool shift;
        double h, v;
    } cases[] = {{10, 3, true, 10, 0}, {3, 10, true, 0, 10}, {5, 5, true, 0, 5}, {10, 3, false, 10, 3}};
    for (const auto& c : cases) {
        const zan_SPoint q = zo_CPointTracker::ConstrainToAxis(zan_SPoint(100, 100),
                                                               zan_SPoint(100 + c.dh, 100 + c.dv), c.shift);
        EXPECT_EQ(q, zan_SPoint(100 + c.h, 100 + c.v));
    }

    CScatterGraph d({2.0, 4.0, 6.0}, {2.0, 4.0, 6.0});
    zan_CRunSet both;
    both.Add(0);
    both.Add(1);
    d.People().SetSelection(both);
    // The order lists the cases to be moved. It is taken from the selection, so the third case is
    // left out and must keep its value.
    zo_CCollectionOrder cases2;
    cases2.SetFromRunSet(d.People(), both);
    // Starts at -1 so that the check for 0 after construction shows that the tracker itself resets
    // the totals it was given.
    double dx = -1.0;
    double dy = -1.0;
    const zan_SPoint start = d.Local(2.0, 2.0);
    const zan_SPoint end = d.Local(3.0, 4.0);
    {
        zo_CPointTracker tracker(*d.mPlotView, *d.mPlotView->GetXAxisView(), *d.mPlotView->GetYAxisView(),
                                 d.People(), 0, cases2, d.mU, d.mW, 2.0, 2.0, dx, dy);
        EXPECT_EQ(dx, 0.0);
        zan_SPoint out;
        tracker.OnBegin(out, start);
        tracker.OnContinue(out, start, start, end);
        // The tracker writes the total move into dx and dy, and true says that there is a move to
        // record.
        EXPECT_TRUE(tracker.OnEnd(start, end));
    }
    // The drag goes from (2, 2) to (3, 4), so the totals are about 1 and 2. The tolerance is wide
    // because the mouse positions pass through pixels, while the cases must follow the reported
    // total almost exactly.
    EXPECT_NEAR(dx, 1.0, 0.05);
    EXPECT_NEAR(dy, 2.0, 0.05);
    EXPECT_NEAR(d.People().GetCaseDouble(1, d.mU), 4.0 + dx, 1e-12) << "every selected case moves";
    EXPECT_NEAR(d.People().GetCaseDouble(1, d.mW), 4.0 + dy, 1e-12);
    EXPECT_EQ(d.People().GetCaseDouble(2, d.mU), 6.0);

    // Away and back to the press: nothing to record, the values where they were.
    {
        // The drag starts where the previous one ended, so the starting values are read back from
        // the pixels of that place.
        zo_CPointTracker tracker(*d.mPlotView, *d.mPlotView->GetXAxisView(), *d.mPlotView->GetYAxisView(),
                                 d.People(), 0, cases2, d.mU, d.mW,
                                 d.mPlotView->GetXAxisView()->PixelToCell(end.h),
                                 d.mPlotView->GetYAxisView()->PixelToCell(end.v), dx, dy);
        const double before = d.People().GetCaseDouble(0, d.mU);
        zan_SPoint out;
        tracker.OnBegin(out, end);
        tracker.OnContinue(out, end, end, zan_SPoint(end.h + 7.0, end.v - 3.0));
        // The second step undoes the first. The tracker has to judge by the total and not by the
        // fact that the mouse has moved.
        tracker.OnContinue(out, end, zan_SPoint(end.h + 7.0, end.v - 3.0), end);
        EXPECT_FALSE(tracker.OnEnd(end, end));
        EXPECT_NEAR(d.People().GetCaseDouble(0, d.mU), before, 1e-9);
    }
    EXPECT_EQ(dx, 0.0);
    EXPECT_EQ(dy, 0.0);

    d.People().SetLocked(true);
    {
        zo_CPointTracker tracker(*d.mPlotView, *d.mPlotView->GetXAxisView(), *d.mPlotView->GetYAxisView(),
                                 d.People(), 0, cases2, d.mU, d.mW, 2.0, 2.0, dx, dy);
        zan_SPoint out;
        tracker.OnBegin(out, start);
        tracker.OnContinue(out, start, start, end);
        // The same drag that moved the cases before now leaves the totals at 0, because the
        // collection is locked.
        EXPECT_FALSE(tracker.OnEnd(start, end)) << "nothing to record";
    }
    EXPECT_EQ(dx, 0.0);
}

TEST(DragSelectionTracker, ShiftsTheListedCasesAlongTheAxisAndTotalsTheMoves) {
    CScatterGraph d({2.0, 4.0, 6.0}, {2.0, 4.0, 6.0});
    zan_CRunSet two;
    two.Add(1);
    two.Add(2);
    zo_CCollectionOrder cases;
    cases.SetFromRunSet(d.People(), two);
    double total = -1.0;
    zo_CCellLinearAxisView& axis = *d.mPlotView->GetXAxisView();
    const zan_SPoint start = d.Local(4.0, 4.0);
    zo_CDragSelectionTracker tracker(*d.mPlotView, axis, d.People(), 1, cases, d.mU,
                                     axis.PixelToCell(start.h), false, total);
    EXPECT_EQ(total, 0.0);
    zan_SPoint out;
    tracker.OnBegin(out, start);
    // The mouse also moves 7 pixels down, which must have no effect, since the tracker follows the
    // horizontal axis only.
    const zan_SPoint step = zan_SPoint(start.h + 20.0, start.v + 7.0);
    tracker.OnContinue(out, start, start, step);
    // A step that ends where it began must not be added to the total again.
    tracker.OnContinue(out, start, step, step);
    EXPECT_TRUE(tracker.OnEnd(start, step));
    // The expected total is the distance between the two pixels in axis values, and each listed
    // case is shifted by that same amount.
    EXPECT_NEAR(total, axis.PixelToCell(step.h) - axis.PixelToCell(start.h), 1e-9);
    EXPECT_NEAR(d.People().GetCaseDouble(2, d.mU), 6.0 + total, 1e-9);
    EXPECT_EQ(d.People().GetCaseDouble(0, d.mU), 2.0);
    EXPECT_EQ(d.People().GetCaseDouble(1, d.mW), 4.0) << "only the axis's attribute";
}

TEST(LineScatterView, JoinsThePointsInCaseOrderSkippingACaseWithoutAPair) {
    // Drawn in case order the points are (1, 1), (9, 1) and (1, 9), with the third case left out
    // for want of a y. The order of x is deliberately not the order of the cases.
    CScatterGraph d({1.0, 9.0, 5.0, 1.0}, {1.0, 1.0, kNaN, 9.0});
    d.Graph().SetPlotKindByName(zan_CString("Line Scatter Plot"));
    auto* view = dynamic_cast<zo_CLineScatterView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    // A new plot kind brings another plot view. Local and Root go through mPlotView, so it must
    // point to the new one before they are used.
    d.mPlotView = view;
    const std::unique_ptr<zan_win_CImageSurface> image = Render(*d.mRoot, 400, 300);
    // Counts the drawn pixels in a 3 by 3 field round a place given in axis values, which allows
    // for rounding to whole pixels.
    auto darkNear = [&](double iX, double iY) {
        const zan_SPoint p = d.Root(d.Local(iX, iY));
        return CountPixels(*image, static_cast<int>(p.h) - 1, static_cast<int>(p.v) - 1,
                           static_cast<int>(p.h) + 2, static_cast<int>(p.v) + 2);
    };
    // The probes are the middles of the possible segments: (5, 1) between the first two points,
    // (5, 5) between (9, 1) and (1, 9), and (1, 5) on the segment that would close the chain.
    EXPECT_GT(darkNear(5.0, 1.0), 0) << "case 1 to case 2, whatever the x order";
    EXPECT_GT(darkNear(5.0, 5.0), 0) << "case 2 to case 4 across the case without y";
    EXPECT_EQ(darkNear(1.0, 5.0), 0) << "the chain is not closed";
}

TEST(ScatterView, ANumericLegendColoursEightPixelSquaresOutlinesTheSelectedAndMakesAColourLegend) {
    CScatterGraph d({1.0, 5.0, 9.0}, {1.0, 5.0, 9.0});
    d.Graph().PlaceAttribute(d.mU, 2, -1);
    // The plot view is looked up again after the legend attribute has been placed, so that the
    // test does not rely on the one found by the fixture.
    auto* view = dynamic_cast<zo_CScatterView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    d.mPlotView = view;
    ASSERT_TRUE(d.Plot().HasNumericLegend());
    EXPECT_EQ(view->GetPointRadius(), 4.0);
    std::vector<zan_CView*> widgets;
    // The legend view is made here, so the layout views are asked for once more and then handed to
    // the fixture, which deletes them.
    view->AddLayoutViews(d.mRoot.get(), widgets);
    EXPECT_NE(dynamic_cast<zo_CColorLegendView*>(view->GetLegendView()), nullptr);
    for (zan_CView* widget : widgets) {
        widget->SetOrigin(zan_SPoint(0.0, 1000.0));
        d.mWidgets.push_back(widget);
    }

    // The middle value is the middle of the spectrum, over the whole 8 × 8 square.
    zan_SColor middle;
    // The values run from 1 to 9, so 5 lies at (5 - 1) / (9 - 1) = 0.5 of the spectrum.
    zan_SpectrumColor(0.5, 1.0, middle);
    const zan_SPoint centre = d.Root(d.Local(5.0, 5.0));
    // The square begins one radius, 4 pixels, before the centre. All 8 * 8 = 64 pixels must have
    // the colour, which also rules out an outline drawn inside the square.
    const int left = static_cast<int>(centre.h) - 4;
    const int top = static_cast<int>(centre.v) - 4;
    auto image = Render(*d.mRoot, 400, 300);
    EXPECT_EQ(CountPixels(*image, left, top, left + 8, top + 8,
                          [&](std::uint32_t p) { return p == middle.mValue; }),
              64);
    EXPECT_EQ(image->GetPixel(left - 1, top - 1), 0x00FFFFFFu) << "no outline while unselected";
    zan_CRunSet one;
    one.Add(1);
    d.People().SetSelection(one);
    image = Render(*d.mRoot, 400, 300);
    EXPECT_EQ(image->GetPixel(left - 1, top - 1), 0u) << "a black outline one pixel outside";
    // The selection adds the outline but leaves the colour inside, which still tells the value.
    EXPECT_EQ(image->GetPixel(left + 3, top + 3), middle.mValue);
}

TEST(ScatterView, ACategoricalLegendMakesAPointLegend) {
    CScatterGraph d({1.0, 5.0, 9.0}, {1.0, 5.0, 9.0});
    d.Graph().PlaceAttribute(d.mG, 2, -1);
    auto* view = dynamic_cast<zo_CScatterView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(d.Plot().HasCategoricalLegend());
    std::vector<zan_CView*> widgets;
    view->AddLayoutViews(d.mRoot.get(), widgets);
    EXPECT_NE(dynamic_cast<zo_CPointLegendView*>(view->GetLegendView()), nullptr);
    // With a categorical legend the points keep the radius of plain symbols; the larger one
    // belongs to the numeric legend.
    EXPECT_EQ(view->GetPointRadius(), 2.0);
    for (zan_CView* widget : widgets)
        d.mWidgets.push_back(widget);
    // The legend deleted by its owner is forgotten.
    zan_CView* legend = view->GetLegendView();
    // As the test deletes the legend itself, it must leave the fixture's list before that.
    std::erase(d.mWidgets, legend);
    d.mRoot->RemoveSubView(legend);
    delete legend;
    EXPECT_EQ(view->GetLegendView(), nullptr);
}

TEST(ScatterView, PlottedValuesAndFunctionsDrawInTheirColoursAndTheirViewsPickTheirEntries) {
    CScatterGraph d({1.0, 9.0}, {1.0, 9.0});
    zo_CScatterPlot& plot = d.Plot();
    // Adds a formula of the kind and returns its place in the plot. Values and functions are
    // numbered together, so the first value gets 0 and the function after it gets 1.
    auto add = [&](std::uint32_t iKind, const char* iText) {
        plot.SetNewFormulaKind(iKind);
        std::int16_t index = -1;
        zo_CFormula* formula = plot.GetFormulaForEditing(index);
        plot.SetNewFormulaKind(0);
        if (formula != nullptr)
            formula->SetFromKeystrokes(zan_CString(iText));
        return index;
    };
    const std::int16_t value = add(zo_kPlottedValueKey, "3");
    const std::int16_t function = add(zo_kPlottedFunctionKey, "7");
    ASSERT_EQ(value, 0);
    ASSERT_EQ(function, 1);
    std::vector<zan_CView*> widgets;
    d.mPlotView->AddLayoutViews(d.mRoot.get(), widgets);
    for (zan_CView* widget : widgets) {
        widget->SetOrigin(zan_SPoint(0.0, 1000.0));
        d.mWidgets.push_back(widget);
    }
    const std::unique_ptr<zan_win_CImageSurface> image = Render(*d.mRoot, 400, 300);
    auto colour = [](std::uint32_t iIndex) { return zo_CPlotSpec::GetPlotSpec().GetColor(iIndex).mValue; };
    // The value 3 as a vertical line at x = 3, the function 7 as a horizontal curve at y = 7.
    const zan_SPoint atValue = d.Root(d.Local(3.0, 5.0));
    const zan_SPoint atFunction = d.Root(d.Local(5.0, 7.0));
    // One row, three pixels wide, is read across the upright line. Exactly one match shows that
    // the line is one pixel wide and has the colour of entry 0.
    EXPECT_EQ(CountPixels(*image, static_cast<int>(atValue.h) - 1, static_cast<int>(atValue.v),
                          static_cast<int>(atValue.h) + 2, static_cast<int>(atValue.v) + 1,
                          [&](std::uint32_t p) { return p == colour(0); }),
              1);
    EXPECT_GT(CountPixels(*image, static_cast<int>(atFunction.h), static_cast<int>(atFunction.v) - 1,
                          static_cast<int>(atFunction.h) + 1, static_cast<int>(atFunction.v) + 2,
                          [&](std::uint32_t p) { return p == colour(1); }),
              0);
    // The second formula's text view picks its entry for a residual plot.
    zan_CView* functionView = nullptr;
    // Skips the three line texts and the legend. What remains are formula views, and the last of
    // them is kept, which is the function typed second.
    for (zan_CView* widget : widgets)
        if (widget != d.mPlotView->GetLeastSquaresTextView() &&
            widget != d.mPlotView->GetMovableLineTextView() &&
            widget != d.mPlotView->GetMedianMedianTextView() && widget != d.mPlotView->GetLegendView())
            functionView = widget;
    ASSERT_NE(functionView, nullptr);
    d.mPlotView->WidgetSelected(functionView);
    std::int32_t kind = -1;
    std::int32_t index = -1;
    plot.GetChosenLine(kind, index);
    EXPECT_EQ(kind, zo_CScatterPlot::kFormulaLine);
    EXPECT_EQ(index, 1);
}

TEST(ScatterView, APlottedValueNamingNothingShowsTheNameError) {
    // A value has no free variable: the name that nothing resolves is not taken for one (and read as 0).
    CScatterGraph d({1.0, 9.0}, {1.0, 9.0});
    // The mean of 1 and 9 is 5, so the second formula shows a proper result beside the error of
    // the first.
    ASSERT_TRUE(TypeFormulasAndDraw(d, zo_kPlottedValueKey, {"mean(u)+zzz", "mean(u)"}));
    const zo_CPlotFormulaViews& views = d.mPlotView->GetFormulaViews();
    ASSERT_EQ(views.Count(), 2);
    const char* const shown[] = {" = #Name not recognized#", " = 5"};
    for (std::int32_t i = 0; i < 2; ++i) {
        auto* value = dynamic_cast<zo_CCalculatedValueView*>(views.GetView(i));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->GetSuffixText().ToStdString(), shown[i]);
    }
}

TEST(ScatterView, APlottedFunctionWhoseValueIsANumberShowsNoMessage) {
    // Whatever the low bits of the number at x = 0; an error value shows its message.
    CScatterGraph d({1.0, 9.0}, {1.0, 9.0});
    // The first three give a number at x = 0. In the last one ln(-1) is an error, so it is the one
    // whose suffix must not be empty.
    const std::vector<const char*> functions = {"x + 2.123456789", "x + 7.95238", "x + 3.5", "x + ln(0 - 1)"};
    ASSERT_TRUE(TypeFormulasAndDraw(d, zo_kPlottedFunctionKey, functions));
    const zo_CPlotFormulaViews& views = d.mPlotView->GetFormulaViews();
    ASSERT_EQ(views.Count(), 4);
    for (std::int32_t i = 0; i < 4; ++i) {
        auto* equation = dynamic_cast<zo_CEquationView*>(views.GetView(i));
        ASSERT_NE(equation, nullptr);
        EXPECT_EQ(equation->GetSuffixText().IsEmpty(), i < 3) << functions[static_cast<std::size_t>(i)];
    }
}

TEST(MoveableLineTracker, EachNewPointSetsTheMovableValueUnderTheMouseAlongTheAxis) {
    CGraphDocument d(4);
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.MakeView(400.0, 300.0);
    zo_CDescPlotView* desc = nullptr;
    for (zo_CPlotView* view : d.mView->GetPlotViews())
        if (auto* found = dynamic_cast<zo_CDescPlotView*>(view))
            desc = found;
    ASSERT_NE(desc, nullptr);
    auto* engine = dynamic_cast<zo_CDescAnalysisEngine*>(desc->GetPlot()->GetAnalysisEngine());
    ASSERT_NE(engine, nullptr);
    zo_CCellLinearAxisView& axis = *desc->GetValueAxisView();
    // The press is at the value 2 along the axis and 40 pixels down, so the two coordinates differ
    // and a mix-up of them would show when swapped is true.
    const zan_SPoint start(axis.CellToPixel(2.0), 40.0);
    CTrace redraws(*axis.GetAxis(), {"GRne"});
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        zo_CMoveableLineTracker tracker(*desc, *desc, axis, *engine, swapped);
        zan_SPoint out;
        tracker.OnBegin(out, start);
        const zan_SPoint to(start.h + 30.0, start.v + 5.0);
        tracker.OnContinue(out, start, start, to);
        EXPECT_DOUBLE_EQ(engine->GetMovableValue(), axis.PixelToValue(0, swapped ? to.v : to.h));
        // Puts in a value that differs from the one under the mouse. If the step without a move
        // set the value again, 1.5 would be lost.
        engine->SetParameters(1.5);
        tracker.OnContinue(out, start, to, to);
        EXPECT_EQ(engine->GetMovableValue(), 1.5) << "no move, no change";
        EXPECT_TRUE(tracker.OnEnd(start, to));
        EXPECT_FALSE(tracker.OnEnd(start, start));
    }
    // One broadcast for each pass, from its single real move. The repeated step and the values set
    // directly add none.
    EXPECT_EQ(redraws.mCodes.size(), 2u);
}

TEST(ScatterView, FormulaViewsFollowTheirEntrysPlaceInColourAndNameTheVerticalAttribute) {
    CScatterGraph d({1.0, 9.0}, {1.0, 9.0});
    zo_CScatterPlot& plot = d.Plot();
    auto add = [&](std::uint32_t iKind, const char* iText) {
        plot.SetNewFormulaKind(iKind);
        std::int16_t index = -1;
        zo_CFormula* formula = plot.GetFormulaForEditing(index);
        plot.SetNewFormulaKind(0);
        if (formula != nullptr)
            formula->SetFromKeystrokes(zan_CString(iText));
        return index;
    };
    ASSERT_EQ(add(zo_kPlottedValueKey, "3"), 0);
    ASSERT_EQ(add(zo_kPlottedFunctionKey, "7"), 1);
    std::vector<zan_CView*> widgets;
    d.mPlotView->AddLayoutViews(d.mRoot.get(), widgets);
    for (zan_CView* widget : widgets) {
        widget->SetOrigin(zan_SPoint(0.0, 1000.0));
        d.mWidgets.push_back(widget);
    }
    const zo_CPlotFormulaViews& views = d.mPlotView->GetFormulaViews();
    ASSERT_EQ(views.Count(), 2);
    auto* function = dynamic_cast<zo_CEquationView*>(views.GetView(1));
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->GetPrefixText().ToStdString(), "w = ") << "the vertical axis's attribute";

    // An entry put in front moves the others one place on, with the colours of their new places.
    zo_CFormula first;
    first.SetFromKeystrokes(zan_CString("x"));
    plot.SetNewFormulaKind(zo_kPlottedFunctionKey);
    // Inserting makes the view of the new entry at once, without another call of AddLayoutViews.
    // That view is not yet known to the fixture and has to be added to its list by hand to be
    // deleted.
    plot.InsertFormula(0, first);
    plot.SetNewFormulaKind(0);
    ASSERT_EQ(views.Count(), 3);
    d.mWidgets.push_back(views.GetView(0));
    for (std::int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "view " << i);
        EXPECT_EQ(views.GetView(i)->GetIndex(), i);
        EXPECT_EQ(views.GetView(i)->GetColor().mValue,
                  zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(i)).mValue);
    }
    // The view itself moves with its entry: the same object that stood at place 1 is now at place
    // 2 and has only taken on the new index and colour.
    EXPECT_EQ(views.GetView(2), function);
    EXPECT_NE(dynamic_cast<zo_CCalculatedValueView*>(views.GetView(1)), nullptr);
    // Taking the first away moves them back.
    zan_CView* removed = views.GetView(0);
    // Taken off the fixture's list before the entry goes, so that the destructor does not touch a
    // view that is no longer in use.
    d.mWidgets.erase(std::find(d.mWidgets.begin(), d.mWidgets.end(), removed));
    // Setting an empty formula removes the entry, and those behind it move up by one place.
    plot.SetFormula(0, zo_CFormula(), true);
    ASSERT_EQ(views.Count(), 2);
    EXPECT_EQ(views.GetView(1), function);
    EXPECT_EQ(function->GetColor().mValue, zo_CPlotSpec::GetPlotSpec().GetColor(1).mValue);
}
