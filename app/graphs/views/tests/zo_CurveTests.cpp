// Tests of the adaptive curve plotter, the plotted-function drawer with its shading, and the function plot
// view.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/curves/zo_DrawPlottedFunction.h"
#include "app/graphs/views/curves/zo_PlotCurve.h"
#include "app/graphs/views/plots/zo_CFunctionPlotMenuH.h"
#include "app/graphs/views/plots/zo_CFunctionPlotView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "app/graphs/model/plots/zo_CFunctionPlot.h"

#include "app/analysis/zo_CEvaluator.h"
#include "app/analysis/zo_CLinearEvaluator.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"
#include "app/formula_editor/zo_CEquationView.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include "framework/core/zan_UFourCC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

using namespace views_test;

namespace {

/** y = f(x) through a plain function, counting preparations and evaluations. */
class CFunctionEvaluatorStub : public zo_CEvaluator {
public:
    explicit CFunctionEvaluatorStub(std::function<double(double)> iFunction)
        : mFunction(std::move(iFunction)) {}
    // Counts the call before running the function, so a test can prove that the plotter gave up
    // without evaluating anything, as well as check the values it drew.
    double Evaluate(double iX) override {
        ++mEvaluations;
        return mFunction(iX);
    }
    // Only counts. One `Sample` call must raise this by exactly one, however many points the curve
    // takes.
    void Prepare() override { ++mPreparations; }

    std::function<double(double)> mFunction;
    std::int32_t mPreparations = 0;
    std::int32_t mEvaluations = 0;
};

/** A horizontal x axis and a vertical y axis outside any graph. */
struct CCurveAxes {
    // Builds both axes with their bounds first, then attaches the views to the root and gives them
    // pixel ranges. No graph or document is involved, so a test chooses the scale freely: 0 to 60
    // over 600 pixels is 10 pixels a unit.
    CCurveAxes(double iXLow, double iXHigh, double iXPixels, double iYLow, double iYHigh, double iYPixels) {
        EnsureViewsRegistered();
        const std::pair<double, double> bounds[] = {{iXLow, iXHigh}, {iYLow, iYHigh}};
        zo_CCellLinearAxis* axes[] = {&mX, &mY};
        for (std::size_t i = 0; i < 2; ++i) {
            axes[i]->SetAnimationFactor(1.0, false);
            // The upper bound goes to the largest double first, so the new lower bound cannot land
            // above it, whatever bounds the axis started with. The real upper bound follows once
            // the lower one is in place.
            axes[i]->SetUpperBound(std::numeric_limits<double>::max());
            axes[i]->SetLowerBound(bounds[i].first);
            axes[i]->SetUpperBound(bounds[i].second);
        }
        mXView.SetUp(&mRoot, nullptr, 0, &mX, 1);
        mXView.SetPixelRange(0.0, iXPixels);
        mYView.SetUp(&mRoot, nullptr, 1, &mY, 0);
        // The range is given reversed because pixels grow downwards: the low value sits at the
        // bottom and the high value at pixel 0. With 0 to 100 over 400 pixels, the value 25 lies
        // at pixel 300.
        mYView.SetPixelRange(iYPixels, 0.0);
    }
    // The views are members of this struct and are destroyed before `mRoot`, which is declared
    // first. Taking them out of the root here keeps it from still listing views that no longer
    // exist.
    ~CCurveAxes() {
        mRoot.RemoveSubView(&mXView);
        mRoot.RemoveSubView(&mYView);
    }

    struct SSegment {
        zan_SPoint from;
        zan_SPoint to;
        double x;
    };
    // Runs the plotter over the interval and collects the segments it emits, in order. An empty
    // result alone is ambiguous, so `oSampled` passes on the plotter's own answer: false when it
    // refused the interval, true when it sampled it, even if every segment was then skipped.
    std::vector<SSegment> Sample(zo_CEvaluator& ioEvaluator, double iFrom, double iTo,
                                 bool* oSampled = nullptr) {
        std::vector<SSegment> segments;
        // The plotter needs these two outputs, but no test here looks at them, so they are
        // dropped.
        double lo = 0.0;
        double hi = 0.0;
        const bool sampled = zo_SampleCurve(
            mXView, mYView, ioEvaluator, 0, iFrom, iTo,
            [&](const zan_SPoint& iA, const zan_SPoint& iB, double iX) {
                segments.push_back({iA, iB, iX});
            },
            lo, hi);
        if (oSampled != nullptr)
            *oSampled = sampled;
        return segments;
    }

    CRootView mRoot{zan_SRect(0, 0, 2000, 2000), nullptr};
    zo_CCellLinearAxis mX;
    zo_CCellLinearAxis mY;
    zo_CCellLinearAxisView mXView;
    zo_CCellLinearAxisView mYView;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(CurvePlotter, StepsSettleWhereThePredictionHolds) {
    // x 0 .. 60 (a sixtieth is 1.0), y one pixel per unit: a line rising k units per x rises k pixels per
    // sixtieth.
    const struct {
        double slope;
        double settledStep;
    } cases[] = {{0.0, 1.0}, {6.0, 1.0}, {6.5, 0.5}, {50.0, 1.0 / 16.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rise " << c.slope);
        CCurveAxes axes(0.0, 60.0, 600.0, 0.0, 10000.0, 10000.0);
        // The offset of 100 keeps the line inside the 0 to 10000 axis over the whole run: the
        // steepest case goes from 75 at x = -0.5 to 3100 at x = 60. No segment is therefore left
        // out for lying off the axis, which would upset the spacing checked below.
        zo_CLinearEvaluator line(c.slope, 100.0);
        const auto segments = axes.Sample(line, 0.0, 60.0);
        // Must stop the test on failure: the loop below reads the segment before the middle one,
        // which needs a list that is not nearly empty.
        ASSERT_GT(segments.size(), 30u);
        EXPECT_EQ(segments.front().from.h, axes.mXView.CellToPixel(-0.5))
            << "the first sample lies a half step before";
        // The curve has to reach the end of the interval; the last segment may run past it. That
        // is also why the spacing check leaves the last segment out.
        EXPECT_GE(segments.back().x, 60.0);
        // After the first few segments every drawn segment spans the settled step.
        for (std::size_t i = segments.size() / 2; i + 1 < segments.size(); ++i)
            EXPECT_DOUBLE_EQ(segments[i].x - segments[i - 1].x, c.settledStep) << i;
        if (c.slope == 50.0) {
            const auto& middle = segments[segments.size() / 2];
            EXPECT_NEAR(std::fabs(middle.to.v - middle.from.v), 3.125, 1e-9)
                << "segments about 3.1 pixels high";
        }
    }
    // A constant crosses the axis in steps of 1.0 from its second segment on.
    CCurveAxes axes(0.0, 60.0, 600.0, 0.0, 10000.0, 10000.0);
    zo_CLinearEvaluator constant(0.0, 5000.0);
    const auto segments = axes.Sample(constant, 0.0, 60.0);
    // The x values 0 to 60 with both ends included make 61 segments, one for each whole number.
    ASSERT_EQ(segments.size(), 61u);
    for (std::size_t i = 0; i < segments.size(); ++i)
        EXPECT_DOUBLE_EQ(segments[i].x, static_cast<double>(i));
}

// A sample that is not finite must break the line instead of being joined to its neighbours, and a
// segment with both ends off the y axis must be dropped. Steps here start at 1.0, so the gaps of
// 10 and 5 units each hold several samples.
TEST(CurvePlotter, BreaksAtValuesThatAreNotFiniteAndSkipsSegmentsOutsideTheYAxis) {
    CCurveAxes axes(0.0, 60.0, 600.0, 0.0, 100.0, 400.0);
    CFunctionEvaluatorStub gap([](double iX) {
        if (iX > 20.0 && iX < 30.0)
            return kNaN;
        if (iX > 40.0 && iX < 45.0)
            return std::numeric_limits<double>::infinity();
        return 50.0;
    });
    const auto segments = axes.Sample(gap, 0.0, 60.0);
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(gap.mPreparations, 1) << "prepared once per curve";
    bool before = false;
    bool after = false;
    for (const auto& s : segments) {
        // Segments carry pixels, so their ends are turned back into x values to compare them with
        // the gaps.
        const double x0 = axes.mXView.PixelToValue(0, s.from.h);
        const double x1 = axes.mXView.PixelToValue(0, s.to.h);
        // True overlap with the open gap is what fails. A segment ending at exactly 20 or starting
        // at exactly 30 is allowed, since the function has a value at both places.
        EXPECT_FALSE(x1 > 20.0 && x0 < 30.0) << "no segment touches the gap: " << x0 << " .. " << x1;
        EXPECT_FALSE(x1 > 40.0 && x0 < 45.0) << "nor the infinity: " << x0 << " .. " << x1;
        // These flags keep the loop from passing on a curve that simply stopped. At least one
        // segment must end by 20 and at least one must start at 45 or later.
        before = before || x1 <= 20.0;
        after = after || x0 >= 45.0;
    }
    EXPECT_TRUE(before && after) << "the curve resumes after each break";

    // Both ends beyond the axis, on one side or on opposite sides: nothing is drawn.
    CFunctionEvaluatorStub outside(
        [](double iX) { return std::fmod(std::floor(iX), 2.0) == 0.0 ? 500.0 : -500.0; });
    // The values jump between 500 and -500 at every whole x, so a joining segment would cut
    // straight through the 0 to 100 axis. Halving the step does not help, as no sample ever lands
    // inside, and nothing may be drawn.
    EXPECT_TRUE(axes.Sample(outside, 0.0, 60.0).empty());
    CFunctionEvaluatorStub above([](double) { return 500.0; });
    EXPECT_TRUE(axes.Sample(above, 0.0, 60.0).empty());
}

TEST(CurvePlotter, SamplesNothingForAnEmptyIntervalOrBoundsTooWideToStep) {
    // The span of this axis is 2e308, more than a double can hold (about 1.8e308), so the
    // subtraction overflows to infinity and no usable step can be derived from it.
    CCurveAxes wide(-1.0e308, 1.0e308, 600.0, 0.0, 100.0, 400.0);
    CFunctionEvaluatorStub f([](double) { return 50.0; });
    // Starts as true so that the false expected below can only come from the plotter's answer.
    bool sampled = true;
    EXPECT_TRUE(
        wide.Sample(f, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), &sampled)
            .empty());
    EXPECT_FALSE(sampled);
    // The refusal has to come before the first evaluation, not after a run over useless x values.
    EXPECT_EQ(f.mEvaluations, 0);
    CCurveAxes axes(0.0, 10.0, 600.0, 0.0, 100.0, 400.0);
    EXPECT_TRUE(axes.Sample(f, 5.0, 4.0, &sampled).empty());
    EXPECT_FALSE(sampled) << "from above to";
    // NaN compares false with everything, so a plain test for "from above to" would let it
    // through. It must be refused all the same.
    EXPECT_TRUE(axes.Sample(f, kNaN, 4.0, &sampled).empty());
    EXPECT_FALSE(sampled);
    EXPECT_TRUE(axes.Sample(f, 20.0, 30.0, &sampled).empty());
    EXPECT_FALSE(sampled) << "wholly beyond the axis";
    // Equal ends are a valid interval, unlike reversed ones. Shading between two equal bounds
    // depends on this to draw its single vertical edge.
    axes.Sample(f, 3.0, 3.0, &sampled);
    EXPECT_TRUE(sampled) << "a single x is sampled";
}

namespace {

// Option keys of a plotted function. "Below" refers to x: it shades the area under the curve for x
// up to the lower bound and ignores the upper one. "Between" needs both bounds.
constexpr std::uint32_t kShadeBelow = zan_FourCC("bsbl");
constexpr std::uint32_t kShadeBetween = zan_FourCC("bsmd");
constexpr std::uint32_t kLowerBound = zan_FourCC("vlwr");
constexpr std::uint32_t kUpperBound = zan_FourCC("vupr");

// Ignores the top byte and compares only the three colour channels. White stands for background on
// which nothing was drawn.
bool IsWhite(std::uint32_t iPixel) {
    return (iPixel & 0x00FFFFFFu) == 0x00FFFFFFu;
}

/** A graph switched to the function plot (both axes -10 .. 10) in a 400 × 300 view. */
struct CFunctionGraph : CGraphDocument {
    // The plot kind is switched first, because the casts below need the linear axes that the
    // function plot brings; a reference cast throws if an axis has another type. The plot view is
    // looked up last, once `MakeView` has created it.
    CFunctionGraph() : CGraphDocument(4) {
        Graph().SetPlotKindByName(zan_CString("Function Plot"));
        for (std::int32_t axis = 0; axis < 2; ++axis)
            dynamic_cast<zo_CCellLinearAxis&>(*Graph().GetAxis(axis)).SetAnimationFactor(1.0, false);
        MakeView(400.0, 300.0);
        mPlotView = dynamic_cast<zo_CFunctionPlotView*>(mView->GetPlotViews().at(0));
    }
    zo_CPlot& Plot() const { return *Graph().GetPlot(); }
    /** Appends an entry of the kind with the formula text; its index. */
    std::int16_t AddEntry(std::uint32_t iKind, const char* iText) {
        // A pending kind makes the next request for an editable formula create a new entry. The
        // index starts at -1, which names no existing entry, and comes back as the index of the
        // new one.
        Plot().SetNewFormulaKind(iKind);
        std::int16_t index = -1;
        zo_CFormula* formula = Plot().GetFormulaForEditing(index);
        // Clears the pending kind, so that later requests for a formula do not add further
        // entries.
        Plot().SetNewFormulaKind(0);
        EXPECT_NE(formula, nullptr);
        if (formula != nullptr)
            formula->SetFromKeystrokes(zan_CString(iText));
        return index;
    }
    // Options are formulas too, so "true" and "1.5" are entered as text like any expression.
    // Setting the same key again replaces the text, and an empty string leaves the option without
    // a value.
    void SetOption(std::int16_t iIndex, std::uint32_t iKey, const char* iText) {
        Plot().GetKeyedFormula(iKey, iIndex, true)->SetFromKeystrokes(zan_CString(iText));
    }
    /** The pixel of the rendered graph at the plot's (x, y). */
    std::uint32_t PixelAt(zan_win_CImageSurface& ioSurface, double iX, double iY) const {
        // The axis views count pixels from the plot view's own corner, while the surface covers
        // the whole window, so the plot's origin in the window is added to both coordinates.
        zan_SPoint origin;
        mPlotView->GetOriginInWindow(origin);
        const double h = origin.h + mPlotView->GetHorizontalAxisView()->CellToPixel(iX);
        const double v = origin.v + mPlotView->GetVerticalAxisView()->ValueToPixel(0, iY);
        return ioSurface.GetPixel(static_cast<std::int32_t>(h), static_cast<std::int32_t>(v));
    }
    zo_CFunctionPlotView* mPlotView = nullptr;
};

} // namespace

// Checks points on each side of every edge of the shaded area. With the curve at 2 and the bound
// at 1.5, the area runs from the left end of the axis to x = 1.5 and from y = 0 up to 2.
TEST(PlottedFunction, ShadesBelowTheLowerBoundDownToTheZeroLineHeldInTheAxis) {
    CFunctionGraph g;
    ASSERT_NE(g.mPlotView, nullptr);
    const std::int16_t entry = g.AddEntry(zo_kPlottedFunctionKey, "2");
    g.SetOption(entry, kShadeBelow, "true");
    g.SetOption(entry, kLowerBound, "1.5");
    EXPECT_TRUE(zo_GetFunctionOptionFlag(entry, kShadeBelow, g.Plot()));
    EXPECT_EQ(zo_GetFunctionOptionValue(entry, kLowerBound, g.Plot()), 1.5);
    EXPECT_FALSE(zo_GetFunctionOptionFlag(entry, kShadeBetween, g.Plot())) << "a missing option is false";
    // A missing number reads as NaN, not as 0, so an unset bound cannot be mistaken for a bound at
    // zero.
    EXPECT_TRUE(std::isnan(zo_GetFunctionOptionValue(entry, kUpperBound, g.Plot())));
    {
        auto surface = Render(*g.mRoot, 400, 300);
        for (const double x : {-9.5, -5.0, 0.5, 1.25})
            EXPECT_FALSE(IsWhite(g.PixelAt(*surface, x, 1.0))) << "shaded under the curve at " << x;
        for (const double x : {2.0, 5.0})
            EXPECT_TRUE(IsWhite(g.PixelAt(*surface, x, 1.0))) << "right of the bound at " << x;
        EXPECT_TRUE(IsWhite(g.PixelAt(*surface, -5.0, 3.0))) << "above the curve";
        EXPECT_TRUE(IsWhite(g.PixelAt(*surface, -5.0, -1.0))) << "below the zero line";
        EXPECT_FALSE(IsWhite(g.PixelAt(*surface, 5.0, 2.0))) << "the curve itself";
    }
    // On a 2 .. 10 y axis the area reaches down to 2.
    auto& y = dynamic_cast<zo_CCellLinearAxis&>(*g.Graph().GetAxis(1));
    // Takes 0 off the axis, so the base of the area has to move up to the axis's lower end. The
    // curve is raised to 5 below because at 2 the area would have no height; 2.25 and 4.5 then
    // probe it close to the base and close to the curve.
    y.SetLowerBound(2.0);
    ASSERT_EQ(y.GetLowerBound(), 2.0);
    ASSERT_EQ(y.GetUpperBound(), 10.0);
    g.SetOption(entry, kShadeBelow, "true");
    g.Plot().GetFormula(entry)->SetFromKeystrokes(zan_CString("5"));
    auto surface = Render(*g.mRoot, 400, 300);
    EXPECT_FALSE(IsWhite(g.PixelAt(*surface, -5.0, 2.25)));
    EXPECT_FALSE(IsWhite(g.PixelAt(*surface, -5.0, 4.5)));
    EXPECT_TRUE(IsWhite(g.PixelAt(*surface, 5.0, 2.25)));
}

// Bounds given in the wrong order are exchanged: 3 and -3 shade from -3 to 3, so 0.5 and -2.5 are
// inside while -5 and 5 are outside.
TEST(PlottedFunction, ShadesBetweenExchangedBoundsAndNothingWithoutABound) {
    CFunctionGraph g;
    const std::int16_t entry = g.AddEntry(zo_kPlottedFunctionKey, "2");
    g.SetOption(entry, kShadeBetween, "true");
    g.SetOption(entry, kLowerBound, "3");
    g.SetOption(entry, kUpperBound, "-3");
    {
        auto surface = Render(*g.mRoot, 400, 300);
        EXPECT_FALSE(IsWhite(g.PixelAt(*surface, 0.5, 1.0)));
        EXPECT_FALSE(IsWhite(g.PixelAt(*surface, -2.5, 1.0)));
        EXPECT_TRUE(IsWhite(g.PixelAt(*surface, -5.0, 1.0)));
        EXPECT_TRUE(IsWhite(g.PixelAt(*surface, 5.0, 1.0)));
    }
    {
        // Equal bounds: that one x is sampled, a vertical edge from the curve down to the base.
        g.SetOption(entry, kLowerBound, "5");
        g.SetOption(entry, kUpperBound, "5");
        auto surface = Render(*g.mRoot, 400, 300);
        EXPECT_FALSE(IsWhite(g.PixelAt(*surface, 5.0, 1.0)));
        EXPECT_TRUE(IsWhite(g.PixelAt(*surface, 5.5, 1.0)));
        EXPECT_TRUE(IsWhite(g.PixelAt(*surface, 4.5, 1.0)));
    }
    // The shading option is still on and the lower bound is still 5, yet one empty bound is enough
    // to shade nothing. The pixel at x = 5 that was filled a moment ago must be white again.
    g.SetOption(entry, kUpperBound, "");
    auto surface = Render(*g.mRoot, 400, 300);
    EXPECT_TRUE(IsWhite(g.PixelAt(*surface, 0.5, 1.0))) << "an empty bound shades nothing";
    EXPECT_TRUE(IsWhite(g.PixelAt(*surface, 5.0, 1.0)));
}

TEST(PlottedFunction, FormulasGivingTextErrorsOrNonFiniteValuesDrawNothingThere) {
    CFunctionGraph g;
    // Rendered before any entry exists, as the reference for an empty plot. Comparing with it,
    // instead of looking for white, allows for the axes and frame that are drawn in every picture.
    const auto blank = Render(*g.mRoot, 400, 300);
    // Compares full columns from the left edge up to, but not including, the right one.
    const auto same = [&](zan_win_CImageSurface& ioSurface, std::int32_t iLeft, std::int32_t iRight) {
        for (std::int32_t y = 0; y < 300; ++y)
            for (std::int32_t x = iLeft; x < iRight; ++x)
                if (ioSurface.GetPixel(x, y) != blank->GetPixel(x, y))
                    return false;
        return true;
    };
    const std::int16_t entry = g.AddEntry(zo_kPlottedFunctionKey, "\"abc\"");
    // One case for each way to have no value at any x: a text result, the root of a negative
    // number, a division by zero and the logarithm of zero.
    for (const char* text : {"\"abc\"", "sqrt(-1 - x*x)", "1/0", "ln(0 * x)"}) {
        g.Plot().GetFormula(entry)->SetFromKeystrokes(zan_CString(text));
        auto surface = Render(*g.mRoot, 400, 300);
        EXPECT_TRUE(same(*surface, 0, 400)) << text;
    }
    // sqrt(x) has no value left of 0: nothing is drawn there, the curve is drawn on the right.
    g.Plot().GetFormula(entry)->SetFromKeystrokes(zan_CString("sqrt(x)"));
    auto surface = Render(*g.mRoot, 400, 300);
    zan_SPoint origin;
    g.mPlotView->GetOriginInWindow(origin);
    const auto zero =
        static_cast<std::int32_t>(origin.h + g.mPlotView->GetHorizontalAxisView()->CellToPixel(0.0));
    // The few columns around x = 0 belong to neither check, since the curve starts there and its
    // line has some width.
    EXPECT_TRUE(same(*surface, 0, zero - 1));
    EXPECT_FALSE(same(*surface, zero + 2, 400));
    EXPECT_FALSE(IsWhite(g.PixelAt(*surface, 4.0, 2.0)));
}

TEST(FunctionPlotView, ACurveOfSummariesFollowsEveryChangeOfItsDataAndARepaintKeepsIt) {
    // u is 1, 2, 3, 4: the curve y = mean(u) is a level line at 2.5. A repaint with nothing changed draws
    // the same pixels; each change of the data moves the line to the new mean at the next drawing.
    CFunctionGraph g;
    zo_CCollection& people = g.People();
    (void)g.AddEntry(zo_kPlottedFunctionKey, "mean(u)");
    // Looks on both sides of the plot, so a true result means a level line and not a single stray
    // mark. A false result needs only one of the two points to be white.
    const auto drawnAt = [&g](zan_win_CImageSurface& ioSurface, double iY) {
        return !IsWhite(g.PixelAt(ioSurface, 5.0, iY)) && !IsWhite(g.PixelAt(ioSurface, -5.0, iY));
    };
    const auto first = Render(*g.mRoot, 400, 300);
    EXPECT_TRUE(drawnAt(*first, 2.5));
    const auto again = Render(*g.mRoot, 400, 300);
    std::int32_t differing = 0;
    for (std::int32_t y = 0; y < 300; ++y)
        for (std::int32_t x = 0; x < 400; ++x)
            differing += first->GetPixel(x, y) != again->GetPixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    // The changes build on one another, so their order matters. For example, the second mean is (9
    // - 2 + 3 + 4) / 4 = 3.5, and removing the first case then leaves 5 / 3.
    const struct {
        const char* change;
        std::function<void()> make;
        double mean;
    } cases[] = {
        {"a value", [&] { people.SetCaseValue(0, g.mU, Num(9.0)); }, 4.5},   // 9, 2, 3, 4
        {"a double", [&] { people.SetCaseDouble(1, g.mU, -2.0); }, 3.5},      // 9, -2, 3, 4
        {"a removed case", [&] { people.RemoveCases(0, 1); }, 5.0 / 3.0},    // -2, 3, 4
        {"appended cases",
         [&] {
             people.AppendCases(2);
             // Three cases are left after the removal, so the appended ones have the indices 3 and
             // 4.
             people.SetCaseValue(3, g.mU, Num(-4.0));
             people.SetCaseValue(4, g.mU, Num(-7.0));
         },
         -1.2}, // -2, 3, 4, -4, -7
    };
    double before = 2.5;
    for (const auto& c : cases) {
        c.make();
        const auto surface = Render(*g.mRoot, 400, 300);
        EXPECT_TRUE(drawnAt(*surface, c.mean)) << c.change;
        // The line must also have left its old place; a new line drawn over a stale one would pass
        // the check above.
        EXPECT_FALSE(drawnAt(*surface, before)) << c.change;
        before = c.mean;
    }
}

TEST(FunctionPlotView, APlottedFunctionIsNamedYThoughTheVerticalAxisCarriesALockedLabel) {
    // A test's distribution graph locks "Probability Density" on its vertical axis, which has no attribute.
    CFunctionGraph g;
    g.mPlotView->SetLayout(&g.mGraph->GetGraphContent()->GetLayout(), 0);
    g.Graph().SetAxisLabel(1, true, zan_CString("Probability Density"));
    std::vector<zan_CView*> widgets;
    // The widgets are set up before the entry is added, so the entry's text view is made as soon
    // as the entry arrives and can be fetched without a drawing.
    g.mPlotView->AddLayoutViews(g.mRoot.get(), widgets);
    const std::int16_t function = g.AddEntry(zo_kPlottedFunctionKey, "x");
    auto* equation = dynamic_cast<zo_CEquationView*>(g.mPlotView->GetFormulaViews().GetView(function));
    ASSERT_NE(equation, nullptr);
    EXPECT_EQ(equation->GetPrefixText().ToStdString(), "y = ");
}

TEST(FunctionPlotView, TheGraphMenuItemsAndTheEntriesTextViews) {
    CFunctionGraph g;
    zo_CGraphLayout& layout = g.mGraph->GetGraphContent()->GetLayout();
    g.mPlotView->SetLayout(&layout, 0);
    ASSERT_NE(g.mPlotView->GetMenuHandler(), nullptr);
    // Setting the layout a second time must reuse the menu handler. A second one would answer
    // every command twice, and the movable line would be switched on and straight off again.
    g.mPlotView->SetLayout(&layout, 0);
    std::int32_t handlers = 0;
    for (zan_MEventHandler* handler : g.mPlotView->GetAttachedHandlers())
        handlers += dynamic_cast<zo_CFunctionPlotMenuH*>(handler) != nullptr ? 1 : 0;
    EXPECT_EQ(handlers, 1) << "set up again, one handler";

    zan_CMenuBar bar;
    auto* menu = new zan_CMenu(3072, zan_CString("&Graph"));
    for (const std::uint32_t id : {41220u, 41219u, 41230u})
        menu->AppendItem(zan_CString("text"), id);
    bar.AddMenu(menu);
    // Returns the menu as one string, with "+" or "-" for enabled and "*" for checked. All items
    // are disabled first, so a "+" can only come from the handler, which also replaces the
    // placeholder texts.
    const auto update = [&] {
        menu->DisableAllItems();
        (void)g.mPlotView->GetMenuHandler()->DoMenuUpdate(&bar, true);
        std::string out;
        for (int i = 0; i < menu->GetItemCount(); ++i) {
            zan_CString text;
            menu->GetItemTextNoShortcut(i, text);
            out += (menu->IsItemEnabled(i) ? "+" : "-") + text.ToStdString() +
                   (menu->IsItemChecked(i) ? "*" : "") + ";";
        }
        return out;
    };
    // Sends a menu command with the item's id and returns whether the handler took it.
    const auto command = [&](std::uint32_t iId) {
        zan_win_SMessage message;
        message.message = 0x0111;
        message.wParam = iId;
        zan_CMenuEvent event(zan_kEventMenuCommand, message, nullptr);
        return g.mPlotView->GetMenuHandler()->DoMenuCommand(event);
    };
    std::vector<zan_CView*> widgets;
    g.mPlotView->AddLayoutViews(g.mRoot.get(), widgets);
    ASSERT_EQ(widgets.size(), 1u) << "the movable line's equation";
    zan_COneLineTextView* equation = g.mPlotView->GetEquationView();
    ASSERT_NE(equation, nullptr);
    EXPECT_FALSE(equation->IsShown());
    EXPECT_EQ(update(), "+Movable Line;+Plot Value;+Plot Function;");
    ASSERT_TRUE(command(41220));
    EXPECT_EQ(update(), "+Movable Line*;+Plot Value;+Plot Function;");
    EXPECT_TRUE(equation->IsShown());
    EXPECT_EQ(equation->GetTextShape().GetText().ToStdString().rfind("y = ", 0), 0u)
        << equation->GetTextShape().GetText().ToStdString();
    {
        // The line is drawn in brown across the plot.
        auto surface = Render(*g.mRoot, 400, 300);
        const auto brown = [](std::uint32_t iPixel) { return iPixel == 0x00004080u; };
        EXPECT_GT(CountPixels(*surface, 0, 0, 400, 300, brown), 100);
    }
    // A single undo must take back everything the command did: the check mark in the menu and the
    // visible equation.
    g.History().Undo();
    EXPECT_EQ(update(), "+Movable Line;+Plot Value;+Plot Function;") << "one undoable step";
    EXPECT_FALSE(equation->IsShown());
    // These two commands add no entry themselves. They only record the kind that the next new
    // formula will get, which is the same step `AddEntry` performs directly.
    ASSERT_TRUE(command(41230));
    EXPECT_EQ(g.Plot().GetNewFormulaKind(), zo_kPlottedFunctionKey);
    ASSERT_TRUE(command(41219));
    EXPECT_EQ(g.Plot().GetNewFormulaKind(), zo_kPlottedValueKey);
    EXPECT_FALSE(command(41221));
    g.Plot().SetNewFormulaKind(0);

    // Each entry's text view is made among the widgets and relayed to the layout when an entry comes.
    CTrace trace(*g.mPlotView, {"WNwa", "WNwr"});
    const std::int16_t function = g.AddEntry(zo_kPlottedFunctionKey, "x");
    const std::int16_t value = g.AddEntry(zo_kPlottedValueKey, "3");
    EXPECT_EQ(trace.Joined(), "WNwa WNwa");
    ASSERT_EQ(g.mPlotView->GetFormulaViews().Count(), 2);
    EXPECT_NE(dynamic_cast<zo_CEquationView*>(g.mPlotView->GetFormulaViews().GetView(function)), nullptr);
    auto* shown = dynamic_cast<zo_CCalculatedValueView*>(g.mPlotView->GetFormulaViews().GetView(value));
    ASSERT_NE(shown, nullptr);
    (void)Render(*g.mRoot, 400, 300);
    EXPECT_NE(shown->GetSuffixText().ToStdString().find('3'), std::string::npos) << "the value drawn shows";
    // Selecting the widget must lead back from the view to its entry, giving the plot both the
    // kind and the index.
    g.mPlotView->WidgetSelected(shown);
    EXPECT_EQ(dynamic_cast<zo_CFunctionPlot&>(g.Plot()).GetSelectedKind(), 4);
    EXPECT_EQ(dynamic_cast<zo_CFunctionPlot&>(g.Plot()).GetSelectedIndex(), value);
    // A widget the layout deletes is forgotten before the next drawing.
    zan_CView* gone = g.mPlotView->GetFormulaViews().GetView(value);
    // The widget is taken out of the root and then deleted here, as a layout would do. The plot
    // view must drop its pointer by itself, or the drawing below would use a deleted view. `shown`
    // points to the same object and must not be used after this.
    g.mRoot->RemoveSubView(gone);
    delete gone;
    EXPECT_EQ(g.mPlotView->GetFormulaViews().Count(), 1);
    (void)Render(*g.mRoot, 400, 300);
}

TEST(FunctionPlotView, APlottedValueIsAVerticalLineAtTheValueAcrossThePlotAndItsViewShowsIt) {
    CFunctionGraph g;
    g.mPlotView->SetLayout(&g.mGraph->GetGraphContent()->GetLayout(), 0);
    std::vector<zan_CView*> widgets;
    g.mPlotView->AddLayoutViews(g.mRoot.get(), widgets);
    const std::int16_t value = g.AddEntry(zo_kPlottedValueKey, "7");
    ASSERT_NE(g.mPlotView->GetFormulaViews().GetView(value), nullptr);
    // Moves the text view far below the 300 pixel high surface, so that nothing it draws can be
    // counted as part of the line.
    g.mPlotView->GetFormulaViews().GetView(value)->SetOrigin(zan_SPoint(0.0, 1000.0));
    const auto surface = Render(*g.mRoot, 400, 300);
    const std::uint32_t colour =
        zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(value)).mValue;
    const auto inColour = [colour](std::uint32_t iPixel) { return iPixel == colour; };
    zan_SPoint origin;
    g.mPlotView->GetOriginInWindow(origin);
    const auto x =
        static_cast<std::int32_t>(origin.h + g.mPlotView->GetHorizontalAxisView()->CellToPixel(7.0));
    const auto top =
        static_cast<std::int32_t>(origin.v + g.mPlotView->GetVerticalAxisView()->ValueToPixel(0, 10.0));
    const auto bottom =
        static_cast<std::int32_t>(origin.v + g.mPlotView->GetVerticalAxisView()->ValueToPixel(0, -10.0));
    // Makes sure the plot has a real height; otherwise the row count below could match without
    // proving anything.
    ASSERT_GT(bottom - top, 100);
    std::int32_t rows = 0;
    // Looks at three columns around the line, one row at a time, to allow for rounding and line
    // width. The rows at the very top and bottom are left out, which gives bottom - top - 1 rows.
    for (std::int32_t y = top + 1; y < bottom; ++y)
        rows += CountPixels(*surface, x - 1, y, x + 2, y + 1, inColour) > 0 ? 1 : 0;
    EXPECT_EQ(rows, bottom - top - 1) << "every row of the plot crosses the line at x = 7";
    // Counts the rest of the picture, left and right of those three columns, so a line that leans
    // or a second mark in the same colour would fail.
    EXPECT_EQ(CountPixels(*surface, 0, 0, x - 1, 300, inColour) +
                  CountPixels(*surface, x + 2, 0, 400, 300, inColour),
              0)
        << "nothing else in the value's colour";
    auto* shown = dynamic_cast<zo_CCalculatedValueView*>(g.mPlotView->GetFormulaViews().GetView(value));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->GetSuffixText().ToStdString().find('7'), std::string::npos);
}
