// Tests of the graph legends: nominal layout and clicks, swatches, the colour band and the legend area.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CCellPlotView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/zo_CColorLegendView.h"
#include "app/graphs/views/zo_CFillLegendView.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"
#include "app/graphs/views/zo_CPointLegendView.h"

#include "app/graphs/model/axes/zo_MAxisOwner.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_USpectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace views_test;

namespace {

// Expected heights are multiples of this measured line instead of fixed pixels, so the tests do
// not depend on the font the screen gives.
double LineHeight() {
    return zan_MeasureTextOnScreen(zan_CString("Xy"), zo_CPlotSpec::GetPlotSpec().GetTextStyle()).v;
}

std::vector<std::string> Names(std::int32_t iCount) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < iCount; ++i)
        names.push_back("c" + std::to_string(1000 + i));
    return names;
}

/** A nominal engine over a collection whose cases carry the category names given, one per case. */
struct CCategories {
    // The number of names fixes the number of cases, and equal names fall into one category: "a",
    // "a" makes two cases but a single category.
    explicit CCategories(const std::vector<std::string>& iNames)
        : mData(static_cast<std::int32_t>(iNames.size())) {
        EnsureViewsRegistered();
        mG = mData.AddTexts("group", iNames);
        mEngine.SetSource(mData.Get());
        mEngine.SetCategoryAttribute(mG);
    }
    CTestCollection mData;
    zo_CAttributeReference mG;
    zo_CNominalAnalysisEngine mEngine{0};
};

/** A legend of the kind in a root view, at the frame. */
template <class Legend> struct CLegendIn {
    // The root is complete before this body runs, and the legend is created in it as a child. The
    // engine is handed over before FinishCreate; it is not owned here, may be null, and may end
    // before the legend does.
    CLegendIn(zo_CNominalAnalysisEngine* iEngine, const zan_SRect& iFrame) {
        mLegend = new Legend(&mRoot, iFrame);
        mLegend->SetNominalEngine(iEngine);
        mRoot.FinishCreate();
    }
    CRootView mRoot{zan_SRect(0, 0, 400, 400), nullptr};
    Legend* mLegend = nullptr;
};

/** Gives the one legend axis (number 4). */
class CLegendAxisOwner : public zo_MAxisOwner {
public:
    zo_CAxis* GetAxis(std::int32_t iPosition) override { return iPosition == 4 ? &mAxis : nullptr; }
    zo_CCellLinearAxis mAxis{4};
};

/** A bivariate engine over x, y and a numeric legend attribute "z", and a colour legend of it. */
struct CColorLegend {
    // Case i gets i for both x and y, so only the legend values differ between tests. The z
    // attribute goes into role 4, the same number as the axis the owner gives.
    explicit CColorLegend(const std::vector<double>& iLegendValues)
        : mData(static_cast<std::int32_t>(iLegendValues.size())) {
        EnsureViewsRegistered();
        std::vector<double> x;
        for (std::size_t i = 0; i < iLegendValues.size(); ++i)
            x.push_back(static_cast<double>(i));
        const zo_CAttributeReference xs = mData.AddNumbers("x", x);
        const zo_CAttributeReference ys = mData.AddNumbers("y", x);
        mZ = mData.AddNumbers("z", iLegendValues);
        mEngine.SetSource(mData.Get());
        mEngine.SetRoleAttributeRef(0, xs);
        mEngine.SetRoleAttributeRef(1, ys);
        mEngine.SetRoleAttributeRef(4, mZ);
        mLegend = new zo_CColorLegendView(&mRoot, zan_SRect(0, 0, 210, 80), &mOwner);
        mLegend->SetEngine(&mEngine);
        mRoot.FinishCreate();
    }
    /** The pixel of the value along the band (legend coordinates). */
    [[nodiscard]] double PixelOf(double iValue) const {
        return mLegend->GetScaleView()->ValueToPixel(0, iValue);
    }
    [[nodiscard]] std::vector<std::int32_t> Selected() const {
        std::vector<std::int32_t> cases;
        for (std::int32_t i = 0; i < mData.Get()->GetCaseCount(); ++i)
            if (mData.Get()->IsCaseSelected(i))
                cases.push_back(i);
        return cases;
    }
    // Mutable because the const Selected reaches the collection through it. The engine, the owner
    // and the root are declared after it, in that order, so the root ends first with its legend
    // and the collection last.
    mutable CTestCollection mData;
    zo_CAttributeReference mZ;
    zo_CBivariateAE mEngine{0};
    CLegendAxisOwner mOwner;
    CRootView mRoot{zan_SRect(0, 0, 400, 400), nullptr};
    zo_CColorLegendView* mLegend = nullptr;
};

} // namespace

TEST(NominalLegend, NaturalHeightAndCellsFollowTheCategoryCount) {
    const double h = LineHeight();
    ASSERT_GT(h, 0.0);
    // Categories fill two columns under a title line: 3 or 4 of them make 2 rows and so 3 lines.
    // Sixty make 30 rows, which would be 31 lines with the title, but the natural height stops at
    // 26 while GetRowCount still gives 30.
    const struct {
        std::int32_t categories;
        double lines;
        std::int32_t rows;
    } cases[] = {{3, 3.0, 2}, {4, 3.0, 2}, {60, 26.0, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.categories);
        CCategories data(Names(c.categories));
        CLegendIn<zo_CPointLegendView> in(&data.mEngine, zan_SRect(0, 0, 200, 310));
        zan_SPoint natural;
        in.mLegend->CalcNaturalSize(natural);
        EXPECT_DOUBLE_EQ(natural.h, 100.0);
        EXPECT_DOUBLE_EQ(natural.v, c.lines * h);
        zan_SPoint preferred;
        in.mLegend->GetPreferredSize(preferred);
        EXPECT_EQ(preferred, natural);
        EXPECT_EQ(zo_CNominalLegendView::GetRowCount(c.categories), c.rows);
        EXPECT_TRUE(in.mLegend->HasContent());
    }
}

TEST(NominalLegend, CellsShareTheHeightButTakeMoreColumnsRatherThanRowsLowerThanALine) {
    const double line = 15.0;
    // In the 320 by 150 case, 32 categories in two columns need 16 rows plus the title, and 150 /
    // 17 is about 8.8, lower than 15. Ten lines fit, nine of them below the title. Four columns of
    // 80 then need only 8 rows, so 9 rows share the height at about 16.7 each. At width 300 a
    // fourth column would be 75 wide, so 3 columns show 27 categories.
    const struct {
        double width;
        double height;
        std::int32_t categories;
        std::int32_t columns;
        double rowHeight;
        std::int32_t shownRows;
    } cases[] = {
        // The title row and the category rows share the height, in two columns.
        {200.0, 310.0, 3, 2, 310.0 / 3.0, 2},
        {200.0, 310.0, 30, 2, 310.0 / 16.0, 15},
        // 16 rows of 150 / 17 would be lower than a line: 9 rows a line high fit below the title, and
        // more columns hold the rest, all of them at 4 columns of 80 or more, the first 27 at 3.
        {320.0, 150.0, 32, 4, 150.0 / 9.0, 8},
        {300.0, 150.0, 32, 3, line, 9},
        {150.0, 150.0, 32, 2, line, 9},
        // Room for the title only.
        {300.0, 20.0, 32, 2, line, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " +
                     std::to_string(c.categories));
        const zo_CNominalLegendView::CLegendFunc cells(zan_SRect(0, 0, c.width, c.height), c.categories,
                                                       line);
        EXPECT_EQ(cells.GetColumnCount(), c.columns);
        EXPECT_DOUBLE_EQ(cells.GetColumnWidth(), c.width / c.columns);
        EXPECT_DOUBLE_EQ(cells.GetRowHeight(), c.rowHeight);
        EXPECT_EQ(cells.GetShownRowCount(), c.shownRows);
        // One is added for the title row, and the tiny allowance absorbs rounding when the rows
        // fill the height exactly.
        EXPECT_LE((c.shownRows + 1) * cells.GetRowHeight(), c.height + 1e-9) << "the shown rows fit";
        // Category 0 starts one row down because of the title. Cells run across before they run
        // down, so the index equal to the column count begins the second row.
        EXPECT_EQ(cells.GetCellOrigin(0), zan_SPoint(0.0, cells.GetRowHeight()));
        EXPECT_EQ(cells.GetCellOrigin(1), zan_SPoint(cells.GetColumnWidth(), cells.GetRowHeight()));
        EXPECT_EQ(cells.GetCellOrigin(c.columns), zan_SPoint(0.0, 2.0 * cells.GetRowHeight()));
        // The last shown index and the first index past the shown rows are the two edges. With
        // room for the title only, shown is 0 and the index asked for is -1, which must count as
        // not shown.
        const std::int32_t shown = std::min(c.categories, c.columns * c.shownRows);
        EXPECT_EQ(cells.IsCellShown(shown - 1), shown > 0);
        EXPECT_FALSE(cells.IsCellShown(c.columns * c.shownRows));
    }

    // A point over a cell that is not shown finds no category.
    const zan_SRect bounds(0, 0, 300, 150);
    // Three columns of nine rows hold indexes 0 to 26. Cell 27 still has an origin, 0 across and
    // 10 lines of 15 down, which is the bottom edge at 150. The point lies inside the place that
    // cell would take, and must still find nothing.
    const zo_CNominalLegendView::CLegendFunc cells(bounds, 32, line);
    ASSERT_FALSE(cells.IsCellShown(27));
    const zan_SPoint hidden = cells.GetCellOrigin(27);
    zo_CNominalLegendView::CLegendPointInCellFunc test(bounds, 32, line,
                                                       zan_SPoint(hidden.h + 1, hidden.v + 1));
    EXPECT_FALSE(test(27, zan_CString("c1027"), 1, 0));
    const zan_SPoint shownOrigin = cells.GetCellOrigin(26);
    zo_CNominalLegendView::CLegendPointInCellFunc inShown(bounds, 32, line,
                                                          zan_SPoint(shownOrigin.h + 1, shownOrigin.v + 1));
    EXPECT_TRUE(inShown(26, zan_CString("c1026"), 1, 0));
}

namespace {

/** The heights of the runs of pixel rows that carry dark pixels between the columns left and right,
 *  from the top. */
std::vector<std::int32_t> InkBands(zan_win_CImageSurface& ioSurface, std::int32_t iLeft, std::int32_t iRight,
                                   std::int32_t iHeight) {
    std::vector<std::int32_t> bands;
    std::int32_t run = 0;
    // One step past the last row ends a band that touches the bottom. The height check comes
    // first, so that extra row is not read from the surface.
    for (std::int32_t y = 0; y <= iHeight; ++y) {
        if (y < iHeight && CountPixels(ioSurface, iLeft, y, iRight, y + 1) > 0) {
            ++run;
        } else if (run > 0) {
            bands.push_back(run);
            run = 0;
        }
    }
    return bands;
}

// Works for frames that start at (0, 0), since right and bottom serve as the picture's width and
// height. In two columns the 32 categories would need 17 lines, so a low frame must add columns or
// leave rows out instead of crowding them.
template <class Legend> void ExpectLinesApart(const zan_SRect& iFrame) {
    const double line = LineHeight();
    CCategories data(Names(32));
    CLegendIn<Legend> in(&data.mEngine, iFrame);
    const auto width = static_cast<std::int32_t>(iFrame.right);
    const auto height = static_cast<std::int32_t>(iFrame.bottom);
    auto surface = Render(in.mRoot, width, height);
    // The labels of the first column, clear of its swatches or symbols, and the title above them: a band
    // of ink taller than a line is two texts drawn over each other.
    const std::vector<std::int32_t> bands = InkBands(*surface, 16, 80, height);
    EXPECT_GE(bands.size(), 5u) << "the title and the rows that fit";
    for (const std::int32_t band : bands)
        EXPECT_LE(band, line + 1.0);
    EXPECT_EQ(CountPixels(*surface, 0, height - 1, width, height), 0) << "a row cut by the bottom";
}

} // namespace

TEST(NominalLegend, ALegendLowerThanItsRowsDrawsNoLineOverAnotherAndNoneCut) {
    ExpectLinesApart<zo_CPointLegendView>(zan_SRect(0, 0, 300, 150));
    ExpectLinesApart<zo_CFillLegendView>(zan_SRect(0, 0, 300, 150));
    ExpectLinesApart<zo_CFillLegendView>(zan_SRect(0, 0, 160, 100));
}

TEST(NominalLegend, WithoutEngineOrWithOneCategoryItHasNoContent) {
    CLegendIn<zo_CPointLegendView> none(nullptr, zan_SRect(0, 0, 100, 50));
    zan_SPoint size(1.0, 1.0);
    none.mLegend->CalcNaturalSize(size);
    EXPECT_EQ(size, zan_SPoint(0.0, 0.0));
    EXPECT_FALSE(none.mLegend->HasContent());
    EXPECT_EQ(none.mLegend->FindCategoryAt(zan_SPoint(5, 30)), -1);

    CCategories one({"a", "a"});
    CLegendIn<zo_CPointLegendView> single(&one.mEngine, zan_SRect(0, 0, 100, 50));
    EXPECT_FALSE(single.mLegend->HasContent());
    single.mLegend->CalcNaturalSize(size);
    EXPECT_DOUBLE_EQ(size.v, 2.0 * LineHeight()) << "the title and one row";
}

TEST(NominalLegend, TheEnginesEndLeavesTheLegendEmptyAndItsSizeStale) {
    auto data = std::make_unique<CCategories>(std::vector<std::string>{"a", "b", "c"});
    CLegendIn<zo_CFillLegendView> in(&data->mEngine, zan_SRect(0, 0, 100, 50));
    zan_SPoint size;
    // Asking for the preferred size works out the natural size and keeps it as valid. Without this
    // first call the loss of validity below would prove nothing.
    in.mLegend->GetPreferredSize(size);
    EXPECT_TRUE(in.mLegend->IsNaturalSizeValid());
    data.reset();
    // The legend must drop its pointer when the engine ends, since the size request and the
    // drawing that follow would otherwise use a destroyed engine.
    EXPECT_EQ(in.mLegend->GetNominalEngine(), nullptr);
    EXPECT_FALSE(in.mLegend->IsNaturalSizeValid());
    in.mLegend->GetPreferredSize(size);
    EXPECT_EQ(size, zan_SPoint(0.0, 0.0));
    (void)Render(in.mRoot, 120, 60);
}

TEST(NominalLegend, AClickOnACellSelectsItsCategoryAndShiftTogglesIt) {
    // Cases 0 and 3 are "a", 1 and 4 "b", 2 "c".
    CCategories data({"a", "b", "c", "a", "b"});
    // Three categories take two rows below the title in two columns, so in 200 by 90 each cell is
    // 100 wide and 30 high: a at (0, 30), b at (100, 30), c at (0, 60).
    CLegendIn<zo_CPointLegendView> in(&data.mEngine, zan_SRect(0, 0, 200, 90));
    const double row = 30.0;
    const auto selected = [&] {
        std::vector<std::int32_t> cases;
        for (std::int32_t i = 0; i < 5; ++i)
            if (data.mData.Get()->IsCaseSelected(i))
                cases.push_back(i);
        return cases;
    };
    const double nameWidth =
        zan_MeasureTextOnScreen(zan_CString("b"), zo_CPlotSpec::GetPlotSpec().GetTextStyle()).h;
    // Category b's cell starts at (100, 30); it reaches 2 rows plus the name's width across.
    EXPECT_EQ(in.mLegend->FindCategoryAt(zan_SPoint(100.0 + 2.0 * row + nameWidth, 45.0)), 1);
    // The reach across is inclusive: the point at 60 plus the name's width still counts, one pixel
    // further does not. The rest of the column's 100 pixels is no part of the cell.
    EXPECT_EQ(in.mLegend->FindCategoryAt(zan_SPoint(100.0 + 2.0 * row + nameWidth + 1.0, 45.0)), -1);
    EXPECT_EQ(in.mLegend->FindCategoryAt(zan_SPoint(5.0, 65.0)), 2);
    EXPECT_EQ(in.mLegend->FindCategoryAt(zan_SPoint(5.0, 10.0)), -1) << "the title row";

    // Case 2 is selected beforehand so that the plain click shows it replaces the selection.
    data.mData->SetCasesSelected(2, true, 1);
    zan_CMouseEvent click = Press(zan_SPoint(110.0, 45.0));
    EXPECT_FALSE(in.mLegend->DoMouseDown(click)) << "the press goes on";
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 4}));
    // The modifiers toggle whole categories: a was not selected, so cases 0 and 3 join 1 and 4.
    // Control on b, which is selected, then takes 1 and 4 out again.
    zan_CMouseEvent shifted = Press(zan_SPoint(5.0, 45.0), zan_kModShift);
    (void)in.mLegend->DoMouseDown(shifted);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{0, 1, 3, 4}));
    zan_CMouseEvent again = Press(zan_SPoint(110.0, 45.0), zan_kModControl);
    (void)in.mLegend->DoMouseDown(again);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{0, 3}));
    // The point lies where a fourth category would stand. With three there is no cell, and the
    // selection is left as it is rather than cleared.
    zan_CMouseEvent outside = Press(zan_SPoint(195.0, 80.0));
    (void)in.mLegend->DoMouseDown(outside);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{0, 3})) << "a click outside every cell";
}

TEST(FillLegend, TheFirstSwatchIsTheBarsGreyAndTheOthersTheirPaletteColour) {
    CCategories data({"a", "b", "c"});
    CLegendIn<zo_CFillLegendView> in(&data.mEngine, zan_SRect(0, 0, 200, 90));
    auto surface = Render(in.mRoot, 200, 90);
    const auto colour = [](std::uint32_t iPixel) {
        return zan_SColor(iPixel & 0xFF, (iPixel >> 8) & 0xFF, (iPixel >> 16) & 0xFF);
    };
    // Swatch 0 at (0, 30) is solid grey inside its frame; swatch 1 at (100, 30) carries blue.
    EXPECT_EQ(colour(surface->GetPixel(5, 36)), zan_SColor(160, 160, 164));
    EXPECT_EQ(colour(surface->GetPixel(0, 36)), zan_SColor(0, 0, 0)) << "the frame";
    const zan_SColor blue = zo_CPlotSpec::GetPlotSpec().GetColor(1);
    const std::int32_t blues =
        CountPixels(*surface, 101, 31, 111, 41, [&](std::uint32_t iPixel) { return colour(iPixel) == blue; });
    EXPECT_GT(blues, 0);
    EXPECT_EQ(zo_CFillLegendView::GetSwatchFill(2).mForeground, zo_CPlotSpec::GetPlotSpec().GetColor(2));
}

TEST(ColorLegend, TheValueRangeWidensOneDistinctValue) {
    // A single distinct value is widened by its own size: 5 gives 0 to 10, -3 gives -6 to 0. Zero
    // has no size, so it gets 1 on either side. NaN and infinity are skipped, which leaves 7 alone
    // and gives 0 to 14.
    const struct {
        std::vector<double> values;
        double low;
        double high;
    } cases[] = {{{5.0, 5.0}, 0.0, 10.0},
                 {{0.0, 0.0}, -1.0, 1.0},
                 {{-3.0}, -6.0, 0.0},
                 {{1.0, 4.0, 2.0}, 1.0, 4.0},
                 {{NAN, INFINITY, 7.0}, 0.0, 14.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low);
        CColorLegend legend(c.values);
        double low = 0.0;
        double high = 0.0;
        zo_GetLegendValueRange(legend.mEngine, low, high);
        EXPECT_DOUBLE_EQ(low, c.low);
        EXPECT_DOUBLE_EQ(high, c.high);
        EXPECT_TRUE(legend.mLegend->HasContent());
        EXPECT_LE(legend.mLegend->GetLegendAxis()->GetLowerBound(), c.low) << "the scale fits the range";
        EXPECT_GE(legend.mLegend->GetLegendAxis()->GetUpperBound(), c.high);
    }
    CColorLegend empty({NAN, NAN});
    double low = 0.0;
    double high = 0.0;
    zo_GetLegendValueRange(empty.mEngine, low, high);
    // A low end above the high end tells that no usable value was found.
    EXPECT_GT(low, high);
}

TEST(ColorLegend, TheBandPaintsOnlyTheValueRangeInTheSpectrum) {
    // One distinct value, 5, gives a value range of 0 to 10 by the widening rule. The scale itself
    // reaches further, which leaves margins where -0.5 and 10.5 can be looked up.
    CColorLegend legend({5.0, 5.0, 5.0});
    EXPECT_DOUBLE_EQ(legend.mLegend->GetLegendAxis()->GetAnimationFactor(), 1.0);
    ASSERT_NE(legend.mLegend->GetScaleView(), nullptr);
    ASSERT_LT(legend.mLegend->GetLegendAxis()->GetLowerBound(), 0.0) << "half a tick below the range";
    auto surface = Render(legend.mRoot, 210, 80);
    const zan_SRect band = legend.mLegend->GetBandRect();
    const auto y = static_cast<std::int32_t>((band.top + band.bottom) / 2.0);
    const auto at = [&](double iValue) {
        return surface->GetPixel(static_cast<std::int32_t>(std::floor(legend.PixelOf(iValue))), y);
    };
    EXPECT_EQ(at(-0.5), 0x00FFFFFFu) << "the margin below 0 stays white";
    EXPECT_EQ(at(10.5), 0x00FFFFFFu) << "and above 10";
    // The column of the value 0.05 takes the spectrum colour of the value at its pixel.
    const double p = std::floor(legend.PixelOf(0.05));
    zan_SColor expected;
    // The colour belongs to a whole pixel, so that pixel is turned back into a value first instead
    // of using 0.05 itself. Dividing by 10 maps the range 0 to 10 onto the spectrum's 0 to 1.
    zan_SpectrumColor(legend.mLegend->GetScaleView()->PixelToValue(0, p) / 10.0, 1.0, expected);
    const std::uint32_t low = at(0.05);
    EXPECT_EQ(zan_SColor(low & 0xFF, (low >> 8) & 0xFF, (low >> 16) & 0xFF), expected);
    EXPECT_NE(at(5.0), 0x00FFFFFFu);
    EXPECT_NE(at(9.9), at(0.05)) << "a spectrum, not one colour";

    // Without a value the band stays white: it was painted all in the lowest value's colour.
    {
        CColorLegend empty({NAN, NAN});
        ASSERT_NE(empty.mLegend->GetScaleView(), nullptr);
        auto blank = Render(empty.mRoot, 210, 80);
        const zan_SRect emptyBand = empty.mLegend->GetBandRect();
        const auto middle = static_cast<std::int32_t>((emptyBand.top + emptyBand.bottom) / 2.0);
        std::int32_t painted = 0;
        for (auto x = static_cast<std::int32_t>(emptyBand.left) + 1;
             x < static_cast<std::int32_t>(emptyBand.right) - 1; ++x)
            painted += blank->GetPixel(x, middle) != 0x00FFFFFFu;
        EXPECT_EQ(painted, 0);
    }

    // The natural size: the title, the band and the scale's thickness.
    zan_SPoint size;
    legend.mLegend->CalcNaturalSize(size);
    EXPECT_DOUBLE_EQ(size.v, zo_CColorLegendView::GetTitleHeight() + 10.0 +
                                 legend.mLegend->GetScaleView()->GetThickness());
}

TEST(ColorLegend, AClickSelectsEightPixelsEitherSideAndOnlyAdds) {
    CColorLegend legend({0.0, 2.0, 4.0, 6.0, 8.0, 10.0});
    const double perValue = legend.PixelOf(1.0) - legend.PixelOf(0.0);
    ASSERT_GT(perValue, 0.0);
    const double y = (legend.mLegend->GetBandRect().top + legend.mLegend->GetBandRect().bottom) / 2.0;
    // Case 0 is selected beforehand so that the plain click has something to clear. The values lie
    // 2 apart, and the reach of 8 pixels is checked to be less than that, so a click at 6 meets
    // case 3 alone.
    legend.mData->SetCasesSelected(0, true, 1);
    // 8 pixels either side of the value 6 reach less than one value step.
    ASSERT_LT(8.0 / perValue, 2.0);
    zan_CMouseEvent click = Press(zan_SPoint(legend.PixelOf(6.0), y));
    EXPECT_TRUE(legend.mLegend->DoMouseDown(click));
    EXPECT_EQ(legend.Selected(), (std::vector<std::int32_t>{3})) << "the previous selection cleared";
    zan_CMouseEvent shifted = Press(zan_SPoint(legend.PixelOf(2.0), y), zan_kModShift);
    EXPECT_TRUE(legend.mLegend->DoMouseDown(shifted));
    EXPECT_EQ(legend.Selected(), (std::vector<std::int32_t>{1, 3}));
    // Cases 2, 3 and 4 hold the values 4, 6 and 8. Case 1, with the value 2, lies outside the
    // range but keeps its selection.
    legend.mLegend->SelectCasesBetween(3.0, 8.0);
    EXPECT_EQ(legend.Selected(), (std::vector<std::int32_t>{1, 2, 3, 4})) << "both ends included, only adds";
    zan_CMouseEvent above = Press(zan_SPoint(legend.PixelOf(6.0), 2.0));
    EXPECT_FALSE(legend.mLegend->DoMouseDown(above)) << "the title is not the band";
    EXPECT_EQ(legend.Selected().size(), 4u);
}

TEST(ColorLegend, WithoutALegendAttributeItHasNoContentAndIgnoresPresses) {
    CColorLegend legend({1.0, 2.0});
    // An empty reference takes the attribute out of role 4 while the engine stays; further down
    // the engine itself is taken away. The press at the end lies 5 pixels inside the band, so it
    // is not refused for its place.
    legend.mEngine.SetRoleAttributeRef(4, zo_CAttributeReference());
    EXPECT_FALSE(legend.mLegend->HasContent());
    zan_SPoint size(1.0, 1.0);
    legend.mLegend->CalcNaturalSize(size);
    EXPECT_EQ(size, zan_SPoint(0.0, 0.0));
    legend.mLegend->SetEngine(nullptr);
    zan_CMouseEvent click = Press(zan_SPoint(50.0, legend.mLegend->GetBandRect().top + 5.0));
    EXPECT_FALSE(legend.mLegend->DoMouseDown(click));
}

TEST(LegendWrapper, HoldsOneLegendSizedToItAndTakesItsPreferredSize) {
    EnsureViewsRegistered();
    CCategories data({"a", "b", "c"});
    CRootView root(zan_SRect(0, 0, 400, 400), nullptr);
    auto* wrapper = new zo_CLegendWrapperView(&root, zan_SRect(0, 0, 150, 60));
    EXPECT_EQ(wrapper->GetPlacementSlot(), 2);
    EXPECT_TRUE(wrapper->IsDropEnabled());
    EXPECT_FALSE(wrapper->LegendHasContent()) << "no legend";
    auto* legend = new zo_CPointLegendView(&root, zan_SRect(0, 0, 0, 0));
    legend->SetNominalEngine(&data.mEngine);
    legend->FinishCreate();
    // The legend is made in the root with no size. Adding it to the wrapper gives it the wrapper's
    // 150 by 60, and the later SetSize is passed on to it in the same way.
    wrapper->AddSubView(legend);
    zan_SPoint size;
    legend->GetSize(size);
    EXPECT_EQ(size, zan_SPoint(150.0, 60.0));
    zan_SPoint preferred;
    legend->GetPreferredSize(preferred);
    EXPECT_EQ(wrapper->GetPreferredSize(), preferred);
    EXPECT_TRUE(wrapper->LegendHasContent());
    wrapper->SetSize(zan_SPoint(180.0, 70.0));
    legend->GetSize(size);
    EXPECT_EQ(size, zan_SPoint(180.0, 70.0));

    // A fourth category makes the legend taller; the wrapper follows and says so.
    struct CListener : zan_MReceiver {
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            codes.push_back(ioNotification.GetCode());
        }
        std::vector<std::uint32_t> codes;
    } listener;
    listener.ListenTo(wrapper, zo_kLegendAreaChangedCode);
    // Two cases with new names bring the categories from 3 to 5. Four would still fit in the two
    // rows that three use; five need a third, so the height goes from 3 lines to 4.
    data.mData->AppendCases(1);
    data.mData->SetCaseValue(3, data.mG, Text("d"));
    data.mData->AppendCases(1);
    data.mData->SetCaseValue(4, data.mG, Text("e"));
    // The engine announces new categories when it next counts them, as the plot's drawing makes it do.
    ASSERT_EQ(data.mEngine.GetCategoryCount(), 5);
    legend->GetPreferredSize(preferred);
    EXPECT_DOUBLE_EQ(preferred.v, 4.0 * LineHeight());
    EXPECT_EQ(wrapper->GetPreferredSize(), preferred);
    EXPECT_FALSE(listener.codes.empty());

    // With two subviews the wrapper copies nothing and has no content.
    auto* second = new zo_CFillLegendView(wrapper, zan_SRect(0, 0, 0, 0));
    EXPECT_FALSE(wrapper->LegendHasContent());
    EXPECT_EQ(wrapper->GetLegend(), nullptr);
    // Deleting a subview must take it out of the wrapper's list, so that the remaining legend is
    // found again.
    delete second;
    EXPECT_TRUE(wrapper->LegendHasContent());
}

TEST(ColorLegend, OverTheBandTheStatusBarNamesTheValueUnderTheMouse) {
    CColorLegend legend({0.0, 10.0});
    struct CBar : zan_CStatusBar {
        void SetText(zan_HWND, const char* iText) override { mText = iText; }
        std::string mText;
    };
    auto* owned = new CBar;
    // The bar is not deleted in this test, since ownership passes on here; the reference is kept
    // only to read the text and must not be used after the bar is replaced at the end.
    zan_SetStatusBar(owned); // the current bar is owned by the program
    CBar& bar = *owned;
    const zan_SRect band = legend.mLegend->GetBandRect();
    const double y = (band.top + band.bottom) / 2.0;
    // Rounded down to a whole pixel; the expected text is made from that pixel's value, which may
    // differ a little from 5.
    const double h = std::floor(legend.PixelOf(5.0));
    EXPECT_TRUE(legend.mLegend->ShowStatusText(zan_SPoint(h, y)));
    zan_CString number;
    zan_NumberToText(legend.mLegend->GetScaleView()->PixelToValue(0, h), 5, number);
    EXPECT_EQ(bar.mText, "z = " + number.ToStdString());
    EXPECT_TRUE(legend.mLegend->AdjustCursor(zan_SPoint(h, y)));
    // Emptied so that the last check proves that no text was written away from the band.
    bar.mText.clear();
    EXPECT_FALSE(legend.mLegend->ShowStatusText(zan_SPoint(h, 2.0))) << "the title is not the band";
    EXPECT_FALSE(legend.mLegend->AdjustCursor(zan_SPoint(h, band.bottom + 5.0)));
    EXPECT_EQ(bar.mText, "");
    zan_SetStatusBar(nullptr);
}

TEST(CellPlotView, ThePointLegendItAddsIsShownWhileThePlotHasLegendCategories) {
    CGraphDocument d(6);
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.Graph().PlaceAttribute(d.mG, 2, -1);
    d.MakeView();
    auto* plotView = dynamic_cast<zo_CCellPlotView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(plotView, nullptr);
    std::vector<zan_CView*> views;
    // The plot view makes the legend in the given root and puts it in the list, yet keeps a
    // pointer of its own for GetLegendView and for showing or hiding it.
    plotView->AddLayoutViews(d.mRoot.get(), views);
    ASSERT_EQ(views.size(), 1u);
    auto* legend = dynamic_cast<zo_CPointLegendView*>(views.front());
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(plotView->GetLegendView(), legend);
    EXPECT_EQ(legend->GetNominalEngine(), plotView->GetPlot()->GetLegendEngine());
    EXPECT_TRUE(legend->IsShown());
    EXPECT_EQ(legend->GetBinding(), 0x35);

    // The plot view stays for a dot plot without legend; the graph view's refresh hides its legend.
    d.Graph().RemoveAttribute(2);
    ASSERT_EQ(d.mView->GetPlotViews().at(0), plotView);
    plotView->GraphChanged();
    EXPECT_FALSE(legend->IsShown());
    d.Graph().PlaceAttribute(d.mG, 2, -1);
    ASSERT_EQ(d.mView->GetPlotViews().at(0), plotView);
    plotView->GraphChanged();
    EXPECT_TRUE(legend->IsShown());

    // Once the layout has deleted the legend the plot view forgets it.
    delete legend;
    // The deletion must have cleared the plot view's pointer; the GraphChanged call that follows
    // would otherwise touch a destroyed legend.
    EXPECT_EQ(plotView->GetLegendView(), nullptr);
    plotView->GraphChanged();
}
