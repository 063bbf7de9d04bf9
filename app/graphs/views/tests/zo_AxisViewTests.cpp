// Tests of the axis views: cell and value mapping, parts, label measurement and drawing, zoom.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/axes/zo_CNullAxisView.h"

#include "app/graphs/model/axes/zo_CCellAxis.h"
#include "app/graphs/model/axes/zo_CNullAxis.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace views_test;

namespace {

/** A numeric axis model 0 .. 10 (or the bounds given), optionally divided by a categorical attribute. */
struct CNumericAxis {
    // EnsureViewsRegistered runs first, so a test that builds its model through this type needs no
    // such call of its own. The model starts undivided, with one scale along the whole axis, until
    // Divide is called.
    explicit CNumericAxis(double iLower = 0.0, double iUpper = 10.0) {
        EnsureViewsRegistered();
        SetBounds(iLower, iUpper);
    }
    // The upper bound goes to 1e9 before the lower one is set, because a lower bound set above the
    // current upper bound moves the upper one too. With that room, a lower bound below 1e9 is
    // taken as given, and the last call then puts the upper bound where it belongs. Setting the
    // two directly would make the result depend on the bounds held before.
    void SetBounds(double iLower, double iUpper) {
        mAxis.SetUpperBound(1.0e9);
        mAxis.SetLowerBound(iLower);
        mAxis.SetUpperBound(iUpper);
    }
    // One cell results for each distinct text, not for each entry: p, q, p, q gives two cells. The
    // list may be shorter than the four cases of mData. The axis is handed the address of mCells,
    // so the engine has to outlive it.
    void Divide(const std::vector<std::string>& iCategories) {
        const zo_CAttributeReference g = mData.AddTexts("g", iCategories);
        mCells.SetSource(mData.Get());
        mCells.SetCategoryAttribute(g);
        mAxis.SetNominalEngine(&mCells, true);
    }
    // The order of these members matters. They are destroyed from the last to the first, so the
    // axis goes before the engine it points to, and the engine before the collection it reads.
    CTestCollection mData{4};
    zo_CNominalAnalysisEngine mCells{0};
    zo_CCellLinearAxis mAxis;
};

/** A view of the axis in a root view, with its pixel range. */
template <class View>
std::unique_ptr<View> AxisView(zan_CSuperView& ioRoot, zo_CAxis& ioAxis, std::int32_t iOrientation,
                               double iLow, double iHigh, const zan_SRect& iFrame) {
    // Orientation 1 is horizontal and 0 is vertical. A vertical axis is passed its low end as the
    // larger pixel, for example 300 to 0, because pixels count downward while values grow upward.
    // The view gets no graph here, so a test whose clicks post commands sets its view up by hand.
    // Callers declare the result after the root and the axis, so that it is destroyed before them.
    auto view = std::make_unique<View>();
    view->SetUp(&ioRoot, nullptr, 0, &ioAxis, iOrientation);
    view->SetFrame(iFrame);
    view->SetPixelRange(iLow, iHigh);
    return view;
}

} // namespace

// Three cells share 300 pixels, so each is 100 long and the centres lie at 50, 150 and 250. The
// vertical range runs from 300 down to 0, which puts cell 0 at the bottom with its centre at 250.
// The reverse mapping is checked at the same centres.
TEST(CellAxisView, CellCentresAlongBothOrientationsAndAtFactorZero) {
    CGraphDocument d;
    d.Graph().PlaceAttribute(d.mG, 0, -1);
    auto* axis = dynamic_cast<zo_CCellAxis*>(d.Graph().GetAxis(0));
    ASSERT_NE(axis, nullptr);
    ASSERT_EQ(axis->GetCellCount(), 3);
    // The expected positions hold for the full factor 1; a smaller factor draws the centres
    // together.
    axis->SetAnimationFactor(1.0, false);
    CRootView root(zan_SRect(0, 0, 400, 400), nullptr);
    auto horizontal = AxisView<zo_CCellAxisView>(root, *axis, 1, 0.0, 300.0, zan_SRect(0, 0, 300, 40));
    auto vertical = AxisView<zo_CCellAxisView>(root, *axis, 0, 300.0, 0.0, zan_SRect(0, 0, 40, 300));
    const double across[] = {50.0, 150.0, 250.0};
    const double up[] = {250.0, 150.0, 50.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(horizontal->CellToPixel(i), across[i]);
        EXPECT_DOUBLE_EQ(vertical->CellToPixel(i), up[i]);
        EXPECT_EQ(horizontal->PixelToCellIndex(across[i]), i);
        EXPECT_EQ(vertical->PixelToCellIndex(up[i]), i);
    }
    EXPECT_EQ(horizontal->PixelToCellIndex(-50.0), 0) << "beyond either end: the end cells";
    EXPECT_EQ(horizontal->PixelToCellIndex(1000.0), 2);
    // With factor 0 the cells have no spread left, and every centre falls on the middle of the
    // range, 300 / 2 = 150, in both orientations.
    axis->SetAnimationFactor(0.0, false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(horizontal->CellToPixel(i), 150.0);
        EXPECT_DOUBLE_EQ(vertical->CellToPixel(i), 150.0);
    }
    axis->SetAnimationFactor(1.0, false);
    EXPECT_EQ(horizontal->CountCells(), 3);
    EXPECT_DOUBLE_EQ(horizontal->GetCellLength(), 100.0);
    // The bar is narrower than its cell: 0.9 × 300 / 3.5 is about 77.1 pixels against a cell
    // length of 100. The divisor is half a cell more than the cell count of 3.
    EXPECT_DOUBLE_EQ(horizontal->GetBarWidth(), 0.9 * 300.0 / 3.5);
}

// The thickness depends on how the labels lie. Level labels need their height below the line, and
// turned ones need their width, since they run away from the axis. The test measures the same
// texts itself and compares exactly, so its measuring has to match the view's in style and in
// wording.
TEST(CellAxisView, ThicknessFromMeasuredLabelsTurningWhenTheyOverlap) {
    // Short names lie level under their cells; names wider than a cell overlap and stand turned.
    struct SCase {
        std::vector<std::string> names;
        bool overlap;
    };
    const SCase cases[] = {{{"a", "b", "c"}, false},
                           {{"a very long category", "another long category", "x"}, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.names.front());
        CNumericAxis unused;
        CTestCollection data(3);
        const zo_CAttributeReference g = data.AddTexts("g", c.names);
        zo_CNominalAnalysisEngine cells(0);
        cells.SetSource(data.Get());
        cells.SetCategoryAttribute(g);
        zo_CCellAxis axis;
        axis.SetNominalEngine(&cells, true);
        // A factor other than 1 is needed to see that GetThickness leaves the factor as it found
        // it. With 1 here, a view that set the factor to 1 and forgot to put it back would still
        // pass.
        axis.SetAnimationFactor(0.25, false);
        CRootView root(zan_SRect(0, 0, 400, 400), nullptr);
        auto view = AxisView<zo_CCellAxisView>(root, axis, 1, 0.0, 300.0, zan_SRect(0, 0, 300, 80));
        // The search starts at 5 × 5 because the view's own extent does not go below that, as the
        // axis without names shows at the end of this test.
        zan_SPoint widest(5.0, 5.0);
        for (const std::string& name : c.names) {
            // The space added to each name is part of the measured text. Without it the expected
            // width would fall short of the view's, and the exact comparison of the turned case
            // would fail.
            const zan_SPoint size = zan_MeasureTextOnScreen(zan_CString(name + " "), zo_GetAxisLabelStyle());
            widest.h = std::max(widest.h, size.h);
            widest.v = std::max(widest.v, size.v);
        }
        zan_SPoint extent;
        EXPECT_EQ(view->GetMaxCellExtent(extent), c.overlap) << "measured at the factor in force";
        // The labels stand 7 pixels off in either case. Only the side of the text that is added
        // changes: its width when turned, its height when level.
        EXPECT_DOUBLE_EQ(view->GetThickness(), 7.0 + (c.overlap ? widest.h : widest.v));
        EXPECT_DOUBLE_EQ(axis.GetAnimationFactor(), 0.25) << "the factor is put back";

        // Drawn: level labels stay within one text height under the line; turned ones hang lower.
        axis.SetAnimationFactor(1.0, false);
        auto surface = Render(*view, 300, 80);
        const auto textBottom = static_cast<std::int32_t>(5.0 + widest.v + 2.0);
        // The rectangles given to CountPixels include their left and top and exclude their right
        // and bottom. Starting at row 5 keeps the axis line at the top from counting as label ink.
        EXPECT_GT(CountPixels(*surface, 0, 5, 300, textBottom), 0);
        EXPECT_EQ(CountPixels(*surface, 0, textBottom, 300, 80) > 0, c.overlap);
    }
    // Without any names the extent stays 5 × 5.
    zo_CCellAxis bare;
    // This axis has no engine and so no names to measure. The thickness is then the fixed 7 plus
    // the smallest extent of 5, which makes 12.
    CRootView root(zan_SRect(0, 0, 400, 400), nullptr);
    auto view = AxisView<zo_CCellAxisView>(root, bare, 1, 0.0, 300.0, zan_SRect(0, 0, 300, 80));
    EXPECT_DOUBLE_EQ(view->GetThickness(), 12.0);
}

TEST(CellAxisView, TurnedNamesAreCutWithDotsToTheViewsHeight) {
    EnsureViewsRegistered();
    CTestCollection data(2);
    // Two names of this length cannot lie level in cells of 100 pixels. The second has one more
    // letter, because equal names would fall into a single cell.
    const std::string longName(60, 'm');
    const zo_CAttributeReference g = data.AddTexts("g", {longName, longName + "n"});
    zo_CNominalAnalysisEngine cells(0);
    cells.SetSource(data.Get());
    cells.SetCategoryAttribute(g);
    zo_CCellAxis axis;
    axis.SetNominalEngine(&cells, true);
    axis.SetAnimationFactor(1.0, false);
    CRootView root(zan_SRect(0, 0, 400, 400), nullptr);
    auto view = AxisView<zo_CCellAxisView>(root, axis, 1, 0.0, 200.0, zan_SRect(0, 0, 200, 60));
    // The surface is 20 rows taller than the view's frame of 60. Text that ran past the frame
    // would leave ink in rows 60 to 79, where the second count looks for it.
    auto surface = Render(*view, 200, 80);
    EXPECT_GT(CountPixels(*surface, 0, 30, 200, 60), 0) << "turned, the names run down the strip";
    EXPECT_EQ(CountPixels(*surface, 0, 60, 200, 80), 0) << "and are cut at its bottom";
}

// The test reads the drawn image along the axis and splits it into runs of inked pixels. Labels
// that keep clear of each other leave blank pixels between them, so each run is as long as one
// text is high. Labels that touch merge into a longer run.
TEST(CellAxisView, LabelsCrowdedAcrossTheAxisAreDrawnOnlyWhereTheyKeepClearOfEachOther) {
    EnsureViewsRegistered();
    std::vector<std::string> names;
    for (int i = 0; i < 32; ++i)
        names.push_back("c" + std::to_string(1000 + i));
    CTestCollection data(32);
    const zo_CAttributeReference g = data.AddTexts("g", names);
    zo_CNominalAnalysisEngine cells(0);
    cells.SetSource(data.Get());
    cells.SetCategoryAttribute(g);
    zo_CCellAxis axis;
    axis.SetNominalEngine(&cells, true);
    axis.SetAnimationFactor(1.0, false);
    // Ticks would reach into the scanned strip and be taken for the ink of a label, which would
    // add runs and lengthen others.
    axis.SetDrawTicks(false);
    // 32 cells of 9.375 pixels: the names overlap along the axis and are laid across it, a text's height
    // each along the axis.
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        CRootView root(zan_SRect(0, 0, 400, 400), nullptr);
        auto view = horizontal
                        ? AxisView<zo_CCellAxisView>(root, axis, 1, 0.0, 300.0, zan_SRect(0, 0, 300, 60))
                        : AxisView<zo_CCellAxisView>(root, axis, 0, 300.0, 0.0, zan_SRect(0, 0, 60, 300));
        zan_SPoint extent;
        // This call also fills the extent whose height limits the runs below. If the names did not
        // overlap they would lie level, and that limit would mean nothing, so the test stops here.
        ASSERT_TRUE(view->GetMaxCellExtent(extent));
        auto surface = horizontal ? Render(*view, 300, 60) : Render(*view, 60, 300);
        // The runs of pixels along the axis that carry a label's ink, the axis line left out.
        std::vector<std::int32_t> runs;
        std::int32_t run = 0;
        // The scan goes one step past the last pixel. At 300 the ink is false without a look at
        // the surface, which closes a run that reaches the end; otherwise that run would never be
        // stored.
        for (std::int32_t at = 0; at <= 300; ++at) {
            // A slice one pixel long along the axis is tested over nearly the whole depth of the
            // view. The horizontal axis has its line at the top, so rows 0 and 1 are left out. The
            // vertical one has it at the right, so columns 57 to 59 are.
            const bool ink = at < 300 && (horizontal ? CountPixels(*surface, at, 2, at + 1, 60)
                                                     : CountPixels(*surface, 0, at, 57, at + 1)) > 0;
            if (ink) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        // Eight runs for 32 cells means that at least about one name in four is drawn. Without
        // this lower limit, a view that drew no labels at all would pass the check of the lengths.
        EXPECT_GE(runs.size(), 8u) << "every few cells a name";
        for (const std::int32_t length : runs)
            EXPECT_LE(length, extent.v + 1.0) << "two names drawn over each other";
    }
}

TEST(NumericAxisView, ValuesAndPixelsInvertEachOtherOnNonZeroRanges) {
    CNumericAxis model;
    model.mAxis.SetAnimationFactor(1.0, false);
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto horizontal =
        AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 1, 40.0, 440.0, zan_SRect(0, 0, 480, 40));
    auto vertical =
        AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 0, 300.0, 0.0, zan_SRect(0, 0, 40, 300));
    // The result counts from the low end of the pixel range, not from the edge of the view. 400
    // pixels for 10 units make 40 a unit, so 5 maps to 200, although the range itself begins at
    // pixel 40.
    EXPECT_DOUBLE_EQ(horizontal->ValueToPixel(0, 5.0), 200.0) << "from the low end";
    EXPECT_DOUBLE_EQ(horizontal->PixelToValue(0, 200.0), 5.0);
    EXPECT_DOUBLE_EQ(vertical->ValueToPixel(0, 0.0), 300.0);
    EXPECT_DOUBLE_EQ(vertical->ValueToPixel(0, 10.0), 0.0);
    // The vertical scale has 30 pixels a unit and counts up from 300, so pixel 75 is (300 - 75) /
    // 30 = 7.5.
    EXPECT_DOUBLE_EQ(vertical->PixelToValue(0, 75.0), 7.5);
    // The values -3 and 14 lie outside the bounds on purpose. The mapping goes on in a straight
    // line there and is not held to the ends: -3 maps to -120 on the horizontal axis and comes
    // back as -3.
    for (const double value : {-3.0, 0.0, 2.5, 9.75, 14.0}) {
        EXPECT_NEAR(horizontal->PixelToValue(0, horizontal->ValueToPixel(0, value)), value, 1e-12);
        EXPECT_NEAR(vertical->PixelToValue(0, vertical->ValueToPixel(0, value)), value, 1e-12);
    }
    // A value that is not finite has no place on the axis. The result is NaN in both cases, also
    // for an infinity, so a caller has to test for it before using the pixel.
    EXPECT_TRUE(std::isnan(horizontal->ValueToPixel(0, std::nan(""))));
    EXPECT_TRUE(std::isnan(vertical->ValueToPixel(0, INFINITY)));
    EXPECT_DOUBLE_EQ(horizontal->GetBarWidth(), horizontal->GetCellLength());

    // Values near the largest doubles still have their places (a slider typed 1.7e308 widens its axis to
    // them), though the range between the bounds is itself past the largest double.
    const struct {
        double lower;
        double upper;
    } huge[] = {{0.0, 1.3e308}, {-1.0e308, 1.7e308}};
    for (const auto& bounds : huge) {
        SCOPED_TRACE(bounds.lower);
        CNumericAxis extreme(bounds.lower, bounds.upper);
        extreme.mAxis.SetAnimationFactor(1.0, false);
        auto wide =
            AxisView<zo_CCellLinearAxisView>(root, extreme.mAxis, 1, 40.0, 440.0, zan_SRect(0, 0, 480, 40));
        // The expected positions are worked out in long double, which needs a wider exponent range
        // than double for the difference of the bounds to stay finite.
        const long double lower = extreme.mAxis.GetLowerBound();
        const long double upper = extreme.mAxis.GetUpperBound();
        // This is the plain linear mapping onto 400 pixels, counted from the low end. For the
        // bounds -1e308 and 1.7e308 the value 0 gives 400 × 1 / 2.7, about 148.15.
        const auto at = [&](long double iValue) {
            return double(400.0L * (iValue - lower) / (upper - lower));
        };
        // The slope is of the order of 1e-306, so a tolerance of 1e-9 would accept even 0.
        // Multiplied by 1e308 it becomes a number such as 148.15, for which that tolerance means
        // something. The values below are divided by 1e308 for the same reason.
        EXPECT_NEAR(wide->GetPixelsPerValue() * 1e308, double(400.0L / (upper - lower) * 1e308L), 1e-9)
            << "the slope the scatter and dot plots place their points by";
        for (const double value : {0.0, 1.0e308, bounds.upper}) {
            EXPECT_NEAR(wide->ValueToPixel(0, value), at(value), 1e-9) << value;
            EXPECT_NEAR(wide->PixelToValue(0, at(value)) / 1e308, value / 1e308, 1e-12) << value;
        }
    }

    // The opening animation pulls positions toward the middle of the axis.
    auto plain = AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 1, 0.0, 400.0, zan_SRect(0, 0, 400, 40));
    // At factor 0.5 the scale from 0 to 10 covers pixels 100 to 200, where it covers 0 to 400 at
    // factor 1.
    model.mAxis.SetAnimationFactor(0.5, false);
    EXPECT_DOUBLE_EQ(plain->ValueToPixel(0, 10.0), 200.0);
    EXPECT_DOUBLE_EQ(plain->ValueToPixel(0, 0.0), 100.0);
}

// Each cell holds the whole scale from 0 to 10 on its own 200 pixels. Value 5 in cell 1 is
// therefore 200 + 100 = 300.
TEST(NumericAxisView, CellsRepeatTheScaleAndFollowTheirOrder) {
    CNumericAxis model;
    model.Divide({"p", "q", "p", "q"});
    model.mAxis.SetAnimationFactor(1.0, false);
    ASSERT_EQ(model.mAxis.GetCellCount(), 2);
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto view = AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 1, 0.0, 400.0, zan_SRect(0, 0, 400, 60));
    EXPECT_DOUBLE_EQ(view->ValueToPixel(1, 5.0), 300.0);
    EXPECT_EQ(view->PixelToCellIndex(399.0), 1);
    EXPECT_EQ(view->PixelToCellIndex(400.0), 1) << "the far end, clamped";
    EXPECT_EQ(view->PixelToCellIndex(100.0), 0);
    // Swapping changes the places, not the indices. Cell 0 keeps its index and now lies in the
    // right half, so its value 5 moves to pixel 300, and a pixel there leads back to index 0.
    model.mAxis.SwapCells(0, 1);
    EXPECT_DOUBLE_EQ(view->ValueToPixel(0, 5.0), 300.0);
    EXPECT_EQ(view->PixelToCellIndex(300.0), 0);
    EXPECT_DOUBLE_EQ(view->PixelToValue(0, 300.0), 5.0);
}

// The parts are not equal thirds. On 400 pixels they end at 150 and 250, which is 3/8 and 5/8 of
// the cell. The numbers count from the low end of the axis, so wherever a part is found the
// vertical one is 4 minus the horizontal one: pixel 149 is part 1 across and part 3 upward. Pixel
// 400 lies just outside the frame and gives 0.
TEST(NumericAxisView, PartsOfACellPickTheDragEnd) {
    CNumericAxis model;
    model.mAxis.SetAnimationFactor(1.0, false);
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto horizontal =
        AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 1, 0.0, 400.0, zan_SRect(0, 0, 400, 40));
    auto vertical =
        AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 0, 400.0, 0.0, zan_SRect(0, 0, 40, 400));
    const struct {
        double at;
        std::int32_t horizontalPart;
        std::int32_t verticalPart;
    } cases[] = {{149.0, 1, 3}, {150.0, 2, 2}, {249.0, 2, 2}, {250.0, 3, 1}, {-5.0, 1, 3}, {400.0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(horizontal->GetThirdAt(zan_SPoint(c.at, 10.0)), c.horizontalPart);
        EXPECT_EQ(vertical->GetThirdAt(zan_SPoint(10.0, c.at)), c.verticalPart);
    }
    // With two cells of 200 pixels, 260 lies 60 into the second cell, before its first limit at
    // 75, and so is part 1. Undivided, the same pixel would be part 3.
    model.Divide({"p", "q"});
    EXPECT_EQ(horizontal->GetThirdAt(zan_SPoint(260.0, 10.0)), 1) << "the parts repeat in the second cell";
}

TEST(NumericAxisView, LabelStepIsTheSmallestWholeNumberThatFits) {
    // Labels 10 wide need centres more than 12.5 apart horizontally.
    const auto step = [](double iApart, bool iVertical) {
        std::vector<double> positions;
        std::vector<zan_SPoint> sizes;
        for (int i = 0; i < 20; ++i) {
            positions.push_back(iVertical ? 400.0 - i * iApart : i * iApart);
            sizes.emplace_back(10.0, 10.0);
        }
        return zo_ChooseLabelStep(positions, sizes, iVertical);
    };
    EXPECT_EQ(step(13.0, false), 1);
    EXPECT_EQ(step(12.5, false), 2) << "the separation is strict";
    // The step is the first whole number that carries the centres past the limit. Two steps of 5
    // make only 10, three make 15. With 1.9, six steps make 11.4 and seven 13.3.
    EXPECT_EQ(step(5.0, false), 3);
    EXPECT_EQ(step(1.9, false), 7);
    EXPECT_EQ(step(10.5, true), 1);
    // Labels stacked vertically may stand closer: three steps of 3.4 make 10.2, which is enough
    // for a height of 10 but would not be enough across.
    EXPECT_EQ(step(3.4, true), 3);
    // Twenty labels 0.1 apart span only 1.9 pixels, so no step separates two of them. The step
    // then equals the number of labels, which leaves the first one alone.
    EXPECT_EQ(step(0.1, false), 20) << "one label always fits";
    EXPECT_EQ(zo_ChooseLabelStep({}, {}, false), 1);

    // The decimals come from the spacing alone: as many as are needed to write it, and none from a
    // spacing of 1 upward.
    struct {
        double spacing;
        std::int32_t decimals;
    } const decimals[] = {{0.2, 1}, {0.05, 2}, {0.001, 3}, {1.0, 0}, {5.0, 0}, {20.0, 0}};
    for (const auto& c : decimals)
        EXPECT_EQ(zo_TickLabelDecimals(c.spacing), c.decimals) << c.spacing;
}

TEST(NumericAxisView, TickLabelMeasureAndThickness) {
    EnsureViewsRegistered();
    const auto measure = [](const char* iText) {
        return zan_MeasureTextOnScreen(zan_CString(iText), zo_GetAxisLabelStyle());
    };
    zan_SPoint extent;
    zo_FindMaxTickLabelExtent(0.0, 1.0, 0.5, extent);
    // Labels are measured as they are drawn, with the decimals of the spacing. For 0.5 that is one
    // decimal, so the lower bound counts as 0.0 and not as 0.
    EXPECT_DOUBLE_EQ(extent.h, std::max({measure("0.0").h, measure("0.5").h, measure("1.0").h}));
    // The extent starts at 1 × 1 to show that the call replaces what it is given. Stepping by 0
    // would never reach the upper bound, so spacing 0 has to be a case of its own.
    zan_SPoint none(1.0, 1.0);
    zo_FindMaxTickLabelExtent(0.0, 1.0, 0.0, none);
    EXPECT_EQ(none, measure("0")) << "spacing 0 measures only the lower bound";

    CNumericAxis model(0.0, 100.0);
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto vertical =
        AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 0, 300.0, 0.0, zan_SRect(0, 0, 60, 300));
    auto horizontal =
        AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 1, 0.0, 300.0, zan_SRect(0, 0, 300, 60));
    zan_SPoint labels;
    zo_FindMaxTickLabelExtent(0.0, 100.0, model.mAxis.GetTickSpacing(), labels);
    EXPECT_DOUBLE_EQ(vertical->GetThickness(), 7.0 + labels.h);
    EXPECT_DOUBLE_EQ(horizontal->GetThickness(), 7.0 + labels.v);
    // The suffix makes each label wider but no higher. It therefore adds to the thickness of the
    // vertical axis only, where the labels lie across the strip.
    vertical->SetSuffix(zan_CString("%"));
    horizontal->SetSuffix(zan_CString("%"));
    EXPECT_DOUBLE_EQ(vertical->GetThickness(), 7.0 + labels.h + measure("%").h);
    EXPECT_DOUBLE_EQ(horizontal->GetThickness(), 7.0 + labels.v);
}

TEST(NumericAxisView, DrawsTicksAndSkipsTheLowEndLabel) {
    CNumericAxis model(0.0, 10.0);
    model.mAxis.SetAnimationFactor(1.0, false);
    ASSERT_DOUBLE_EQ(model.mAxis.GetTickSpacing(), 2.0);
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto view = AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 1, 20.0, 420.0, zan_SRect(0, 0, 440, 40));
    auto surface = Render(*view, 440, 40);
    // The axis line from P0 to P1 along the top, a 4-pixel tick at every 2 units (every 80 pixels).
    EXPECT_EQ(CountPixels(*surface, 20, 0, 420, 1), 400);
    // Five intervals make six ticks, both ends included. Row 0 belongs to the axis line, so a tick
    // of 4 pixels leaves 3 in rows 1 to 3.
    for (int i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const std::int32_t x = 20 + 80 * i;
        EXPECT_EQ(CountPixels(*surface, x, 1, x + 1, 4), 3);
    }
    const zan_SPoint zero = zan_MeasureTextOnScreen(zan_CString("0"), zo_GetAxisLabelStyle());
    const auto below = static_cast<std::int32_t>(5 + zero.v);
    // Each window reaches 8 pixels to either side of its tick and starts at row 5, below the
    // ticks. The tick of value 0 is at 20, that of value 2 at 20 + 80 = 100.
    EXPECT_EQ(CountPixels(*surface, 12, 5, 28, below), 0) << "no label on the low end";
    EXPECT_GT(CountPixels(*surface, 92, 5, 108, below), 0) << "the label 2";
    EXPECT_DOUBLE_EQ(view->GetLabelExtent(), 4.0 + zero.v + 1.0);

    // Bounds whose range passes the largest double still draw their ticks.
    CNumericAxis extreme(-1.0e308, 1.7e308);
    extreme.mAxis.SetAnimationFactor(1.0, false);
    auto wide =
        AxisView<zo_CCellLinearAxisView>(root, extreme.mAxis, 1, 20.0, 420.0, zan_SRect(0, 0, 440, 40));
    auto ticks = Render(*wide, 440, 40);
    ASSERT_DOUBLE_EQ(extreme.mAxis.GetTickSpacing(), 5e307);
    // Ticks at -1e308, -5e307, 0, 5e307, 1e308 and 1.5e308 are six, with 3 pixels each below the
    // line. One more step would give 2e308, which is past the upper bound and past the largest
    // double.
    EXPECT_EQ(CountPixels(*ticks, 20, 1, 420, 4), 3 * 6) << "-1e308 to 1.5e308";

    // Equal or non-finite bounds draw the line and nothing else.
    const struct {
        double lower;
        double upper;
    } degenerate[] = {{0.0, 0.0}, {0.0, INFINITY}, {-INFINITY, 10.0}, {NAN, 10.0}, {0.0, NAN}};
    for (const auto& c : degenerate) {
        SCOPED_TRACE(std::to_string(c.lower) + " .. " + std::to_string(c.upper));
        model.mAxis.AssignLowerBound(c.lower);
        model.mAxis.AssignUpperBound(c.upper);
        auto empty = Render(*view, 440, 40);
        EXPECT_EQ(CountPixels(*empty, 0, 1, 440, 40), 0);
    }
}

TEST(NumericAxisView, LabelsMovedInsideAtTheEndsStillKeepClearOfEachOther) {
    // A short vertical axis 0 .. 100 whose ticks are a little more than a label's height apart: the top
    // label, moved down to be whole inside the view, must not then run into the one below it.
    CNumericAxis model(0.0, 100.0);
    model.mAxis.SetAnimationFactor(1.0, false);
    ASSERT_DOUBLE_EQ(model.mAxis.GetTickSpacing(), 20.0);
    // The height gives each of the five intervals the label's height plus 2 pixels. With a label
    // 14 high the ticks are 16 apart. The top label, moved down, covers 0 to 14, and the next one,
    // centred on 16, would begin at 9. A step chosen from the tick positions alone would miss that
    // overlap.
    const double label = std::ceil(zan_MeasureTextOnScreen(zan_CString("100"), zo_GetAxisLabelStyle()).v);
    const double height = 5.0 * (label + 2.0);
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto view =
        AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 0, height, 0.0, zan_SRect(0, 0, 60, height));
    const auto rows = static_cast<std::int32_t>(height);
    auto surface = Render(*view, 60, rows);
    // Left of the ticks, the rows with ink come in bands, one a label, none taller than a label.
    std::int32_t band = 0;
    std::int32_t bands = 0;
    // The loop runs one row past the end so that a band touching the last row is closed and
    // checked as well. Columns 54 to 59 are left out, as the line and the ticks at the right would
    // join all bands into one.
    for (std::int32_t y = 0; y <= rows; ++y) {
        const bool ink = y < rows && CountPixels(*surface, 0, y, 60 - 6, y + 1) > 0;
        if (ink) {
            ++band;
            continue;
        }
        if (band > 0) {
            ++bands;
            EXPECT_LE(band, label) << "the labels ending at row " << y << " run into each other";
        }
        band = 0;
    }
    EXPECT_GE(bands, 2);
}

// Labels are wider than the 42 pixels between ticks, so only some ticks get one. Counted from the
// low end as tick 0, the table expects ticks 2 and 4 for the first two ranges, tick 3 for the
// third and tick 4 for the last.
TEST(NumericAxisView, TinyRangesOnAShortAxisStillLabelTheirTicks) {
    // A slider's axis, 210 wide, from 0 to a tiny upper bound: ticks every 42 pixels, labels with as many
    // decimals as the spacing needs. The unlabelled low end must not crowd out every label after it.
    const struct {
        double upper;
        double spacing;
        std::vector<std::pair<double, std::string>> labels;
    } cases[] = {
        {1.0e-3, 2.0e-4, {{4.0e-4, "0.0004"}, {8.0e-4, "0.0008"}}},
        {1.0e-6, 2.0e-7, {{4.0e-7, "0.0000004"}, {8.0e-7, "0.0000008"}}},
        {1.0e-9, 2.0e-10, {{6.0e-10, "0.0000000006"}}},
        {1.0e-12, 2.0e-13, {{8.0e-13, "0.0000000000008"}}},
    };
    constexpr std::int32_t kWidth = 210;
    constexpr std::int32_t kHeight = 40;
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper);
        CNumericAxis model(0.0, c.upper);
        model.mAxis.SetAnimationFactor(1.0, false);
        ASSERT_DOUBLE_EQ(model.mAxis.GetTickSpacing(), c.spacing);
        auto view = AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 1, 0.0, kWidth,
                                                     zan_SRect(0, 0, kWidth, kHeight));
        auto surface = Render(*view, kWidth, kHeight);
        // Each label whole inside the view, centred on its tick where it fits.
        std::vector<bool> expected(kWidth, false);
        for (const auto& [value, text] : c.labels) {
            SCOPED_TRACE(text);
            const zan_SPoint size =
                zan_MeasureTextOnScreen(zan_CString(text.c_str()), zo_GetAxisLabelStyle());
            // A label near an end is moved inward until it is whole, so the expected centre is
            // held half a text width away from both ends. The text for 8e-13 is long, and its tick
            // at pixel 168 is only 42 pixels from the right end.
            const double centre =
                std::clamp(view->ValueToPixel(0, value), size.h * 0.5, kWidth - size.h * 0.5);
            const auto left = static_cast<std::int32_t>(std::floor(centre - size.h * 0.5));
            const auto right = static_cast<std::int32_t>(std::ceil(centre + size.h * 0.5));
            EXPECT_GT(CountPixels(*surface, left + 2, 5, right - 2, kHeight), size.h) << "the label is drawn";
            // The flagged columns reach one pixel further than the measured text on each side, so
            // that rounding at its edges does not count as stray ink.
            for (std::int32_t x = std::max(left - 1, 0); x < std::min(right + 1, kWidth); ++x)
                expected[static_cast<std::size_t>(x)] = true;
        }
        std::int32_t stray = 0;
        for (std::int32_t x = 0; x < kWidth; ++x)
            stray += expected[static_cast<std::size_t>(x)] ? 0 : CountPixels(*surface, x, 5, x + 1, kHeight);
        EXPECT_EQ(stray, 0) << "no other label is drawn";
    }
}

// Pixel 200 of 400 stands for the value 50, which stays in place. Control halves the range about
// it, giving 25 to 75; with Shift the range doubles, giving -50 to 150. One press has to send one
// change notice and leave one step that a single Undo takes back.
TEST(NumericAxisView, ControlClickZoomsAboutThePointAsOneUndoableStep) {
    CGraphDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*d.Graph().GetAxis(0));
    axis.SetAnimationFactor(1.0, false);
    CRootView root(zan_SRect(0, 0, 600, 600), d.mGraph);
    auto view = std::make_unique<zo_CCellLinearAxisView>();
    // This view is set up with the graph, which the AxisView helper leaves out, since the zoom has
    // to reach the document's history.
    view->SetUp(&root, &d.Graph(), 0, &axis, 1);
    view->SetFrame(zan_SRect(0, 0, 400, 40));
    view->SetPixelRange(0.0, 400.0);
    const struct {
        std::uintptr_t keys;
        double lower;
        double upper;
        const char* undo;
    } cases[] = {{zan_kModControl, 25.0, 75.0, "Undo Dilate Axis"},
                 {zan_kModControl | zan_kModShift, -50.0, 150.0, "Undo Shrink Axis"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.undo);
        axis.SetUpperBound(100.0);
        axis.SetLowerBound(0.0);
        CTrace scaled(axis, {"AXsc"});
        zan_CMouseEvent press = Press(zan_SPoint(200.0, 2.0), c.keys);
        EXPECT_TRUE(view->DoMouseDown(press));
        EXPECT_NEAR(axis.GetLowerBound(), c.lower, 1e-9);
        EXPECT_NEAR(axis.GetUpperBound(), c.upper, 1e-9);
        EXPECT_EQ(scaled.Joined(), "AXsc");
        EXPECT_EQ(d.UndoText(), c.undo);
        d.History().Undo();
        EXPECT_DOUBLE_EQ(axis.GetLowerBound(), 0.0);
        EXPECT_DOUBLE_EQ(axis.GetUpperBound(), 100.0);
    }
    // A plain press starts no drag here and records nothing; a second click is not the axis view's.
    const std::string before = d.UndoText();
    zan_CMouseEvent plain = Press(zan_SPoint(200.0, 2.0));
    EXPECT_TRUE(view->DoMouseDown(plain));
    zan_CMouseEvent second = Press(zan_SPoint(200.0, 2.0), 0, 2);
    EXPECT_FALSE(view->DoMouseDown(second));
    zan_CMouseEvent off = Press(zan_SPoint(200.0, 50.0), zan_kModControl);
    EXPECT_FALSE(view->DoMouseDown(off)) << "outside the view";
    EXPECT_EQ(d.UndoText(), before);

    // Two hundred zooms either way end, with finite and ordered bounds.
    for (int i = 0; i < 200; ++i) {
        zan_CMouseEvent press = Press(zan_SPoint(123.0, 2.0), i % 2 == 0 ? zan_kModControl : 0);
        (void)view->DoMouseDown(press);
    }
    for (int i = 0; i < 200; ++i) {
        zan_CMouseEvent press = Press(zan_SPoint(123.0, 2.0), zan_kModControl | zan_kModShift);
        (void)view->DoMouseDown(press);
    }
    EXPECT_TRUE(std::isfinite(axis.GetLowerBound()));
    EXPECT_TRUE(std::isfinite(axis.GetUpperBound()));
    EXPECT_LT(axis.GetLowerBound(), axis.GetUpperBound());
    (void)Render(*view, 400, 40);
}

TEST(NullAxisView, TwentyThickAndOneLineAlongTheRange) {
    EnsureViewsRegistered();
    zo_CNullAxis axis;
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto view = AxisView<zo_CNullAxisView>(root, axis, 1, 10.0, 210.0, zan_SRect(0, 0, 230, 30));
    EXPECT_DOUBLE_EQ(view->GetThickness(), 20.0);
    auto surface = Render(*view, 230, 30);
    // The count over the whole surface and the count over row 0 alone are both 200. So the line
    // from 10 to 210 is one pixel thick, and nothing else is drawn.
    EXPECT_EQ(CountPixels(*surface, 0, 0, 230, 30), 200);
    EXPECT_EQ(CountPixels(*surface, 10, 0, 210, 1), 200);
    zan_CMouseEvent press = Press(zan_SPoint(100.0, 0.0));
    EXPECT_TRUE(view->DoMouseDown(press)) << "handled, though nothing is dragged";
    zan_CControlText text;
    view->MakeControlText(text);
    zan_CString all;
    text.GetText(all);
    EXPECT_EQ(all.ToStdString(), "\r\n\tGeneric horizontal  axis.");
}

TEST(AxisView, ViewsGoWithTheirAxisModel) {
    EnsureViewsRegistered();
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto axis = std::make_unique<zo_CNullAxis>();
    // The view is held by a plain pointer and not by a unique_ptr, because the end of the axis
    // takes the view out of the root. The test does not touch the pointer after that.
    auto* view = new zo_CNullAxisView();
    view->SetUp(&root, nullptr, 0, axis.get(), 1);
    ASSERT_EQ(root.CountSubViews(), 1);
    axis.reset();
    EXPECT_EQ(root.CountSubViews(), 0);
}

TEST(NumericAxisView, TheDescriptionsBoundFieldsTakeTypedTextSafely) {
    // Both bounds are negative, so the 0.0 that replaces the unreadable text lies above the upper
    // bound of -5. The axis then has to move its upper bound as well to keep the two in order.
    CNumericAxis model(-10.0, -5.0);
    CRootView root(zan_SRect(0, 0, 600, 600), nullptr);
    auto view = AxisView<zo_CCellLinearAxisView>(root, model.mAxis, 1, 0.0, 400.0, zan_SRect(0, 0, 400, 40));
    zan_CControlText text;
    view->MakeControlText(text);
    std::vector<zan_CNotifyingRealNugget*> bounds;
    for (std::int32_t i = 0; i < text.GetNuggetCount(); ++i)
        if (auto* nugget = dynamic_cast<zan_CNotifyingRealNugget*>(text.NuggetAt(i)))
            bounds.push_back(nugget);
    ASSERT_EQ(bounds.size(), 2u) << "the lower and the upper bound are live fields";
    // Text that is not a number gives 0.0, never an infinity, and pushes the upper bound above it.
    bounds[0]->SetText(zan_CString("abc"));
    // SetText changes only what the field shows. This call reads the text and passes the number on
    // to the bound of the axis.
    bounds[0]->UpdateValueFromText();
    EXPECT_EQ(model.mAxis.GetLowerBound(), 0.0);
    EXPECT_TRUE(std::isfinite(model.mAxis.GetUpperBound()));
    EXPECT_GT(model.mAxis.GetUpperBound(), 0.0);
}
