// Tests of the plot kinds: what each answers for drawing, its settings and its stream level.
#include "GraphFixture.h"

#include "app/graphs/model/plots/zo_CBarChart.h"
#include "app/graphs/model/plots/zo_CBoxPlot.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/model/plots/zo_CFunctionPlot.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/plots/zo_CNormalQuantilePlot.h"
#include "app/graphs/model/plots/zo_CPlotArchiver.h"
#include "app/graphs/model/plots/zo_CRibbonChart.h"
#include "app/graphs/model/plots/zo_CRibbonGeometry.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"
#include "app/graphs/model/zo_UValueUsability.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CCellCaseList.h"
#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/zo_FormulaCodes.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "platform/zan_CMenuItemInstaller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <functional>
#include <utility>

using namespace graph_test;

namespace {

/// The range of the first formula's values over the engine's cells.
std::pair<double, double> FirstFormulaRange(zo_CBreakdownAnalysisEngine& ioEngine) {
    double low = 0;
    double high = 0;
    // A formula without any value comes back with low above high. The test that deletes a measure
    // uses this to see that no bar is left.
    ioEngine.GetFormulaValueRange(0, 0, low, high);
    return {low, high};
}

// Index 0 is the graph's main plot, and index 1 the descriptive plot that stands with it. Tests
// that choose a kind by name call this afterwards, so that the cast meets the class of the new
// kind.
template <class Plot> Plot& PlotAs(const CGraphFixture& iFixture, std::uint32_t iIndex = 0) {
    auto* plot = dynamic_cast<Plot*>(iFixture.mGraph->GetPlotAt(iIndex));
    EXPECT_NE(plot, nullptr);
    return *plot;
}

zan_CString Label(const zo_CPlot& iPlot, std::int32_t iAxis) {
    zan_CString label;
    iPlot.GetAxisLabel(iAxis, label);
    return label;
}

zo_CCellLinearAxis& NumericAxis(const zo_CGraph& iGraph, std::int32_t iPosition) {
    auto* axis = dynamic_cast<zo_CCellLinearAxis*>(iGraph.GetAxes().GetAxis(iPosition));
    EXPECT_NE(axis, nullptr);
    return *axis;
}

// The body of the level of the code in the plot's record.
Bytes LevelBody(const zo_CPlot& iPlot, const char* iCode, std::size_t iSize) {
    const Bytes bytes = CaptureBytes(
        [&](zan_CWriteStream& ioStream) { zo_CPlotArchiver::Instance().WritePlot(ioStream, iPlot); });
    // Headers (code, size) come first, the bodies after them in the same order: the body of the level
    // is found from the end, the last level being written last.
    const std::uint8_t code[] = {static_cast<std::uint8_t>(iCode[0]), static_cast<std::uint8_t>(iCode[1]),
                                 static_cast<std::uint8_t>(iCode[2]), static_cast<std::uint8_t>(iCode[3])};
    // The search skips the first four bytes, so a match at the very start of the record is not
    // taken for the level's header.
    auto header = std::search(bytes.begin() + 4, bytes.end(), std::begin(code), std::end(code));
    EXPECT_NE(header, bytes.end());
    // The size follows the code as two bytes, high byte first: 0 and 9 give 9.
    const std::int32_t size = (header[4] << 8) | header[5];
    EXPECT_EQ(size, static_cast<std::int32_t>(iSize));
    // The body is cut from the end of the record, so this works just for the level written last,
    // which is the plot kind's own level in these tests.
    return Bytes(bytes.end() - static_cast<std::ptrdiff_t>(iSize), bytes.end());
}

class CCollectValues : public zo_UAnalysis::CDoToEachValueFunc {
public:
    void operator()(double iValue, std::int32_t, std::int32_t, std::int32_t, bool) override {
        // Values are kept in the order of the visit, so comparing the vectors checks the order
        // too.
        mValues.push_back(iValue);
    }
    std::vector<double> mValues;
};

class CCollectPoints : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    void operator()(double iX, double iY, std::int32_t, std::int32_t, std::int32_t, bool) override {
        mPoints.emplace_back(iX, iY);
    }
    std::vector<std::pair<double, double>> mPoints;
};

} // namespace

TEST(PlotKinds, BarChartCountsItsCategoriesAndStoresItsWidth) {
    CGraphFixture f(6);
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "b", "a", "c", "a", "b"});
    f.mData.AddNumbers("v", {1, 2, 3, 4, 5, 6});
    f.mGraph->PlaceAttribute(g, 0, -1);
    zo_CBarChart& chart = PlotAs<zo_CBarChart>(f);
    EXPECT_EQ(CGraphFixture::AxisKinds(*f.mGraph), "34");
    EXPECT_TRUE(chart.ShowsDefaultCount());
    zan_CString title;
    f.mGraph->GetAxisTitle(1, title);
    EXPECT_EQ(title, zan_CString("Count"));
    // Both start at -1, so a low of 0 proves that the call wrote it.
    double low = -1.0;
    double high = -1.0;
    chart.GetValueRange(0, low, high);
    EXPECT_EQ(low, 0.0);
    // Category a has three cases, b two and c one. The range runs from 0, not from the smallest
    // count, because counted bars stand on zero.
    EXPECT_EQ(high, 3.0);
    // The axis has to cover 0 to 3 but may reach further, so the bounds are not compared for
    // equality.
    EXPECT_LE(NumericAxis(*f.mGraph, 1).GetLowerBound(), 0.0);
    EXPECT_GE(NumericAxis(*f.mGraph, 1).GetUpperBound(), 3.0);
    // The first eight bytes are the bar width 1.0 as a big-endian double, and one more byte
    // follows. The damaged record further down relies on this layout.
    EXPECT_EQ(LevelBody(chart, "plbc", 9), (Bytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 1}));

    CTrace trace(chart, {"PLch"});
    chart.SetBarWidthFraction(1.0);
    // The width is 1.0 already, and setting the same value sends nothing.
    EXPECT_EQ(trace.Joined(), "");
    // A width under the lower limit is raised to 0.1, and one that is not a number becomes 1.0.
    // Both calls change the stored width, so the trace holds two notifications.
    chart.SetBarWidthFraction(0.01);
    EXPECT_EQ(chart.GetBarWidthFraction(), 0.1);
    chart.SetBarWidthFraction(std::nan(""));
    EXPECT_EQ(chart.GetBarWidthFraction(), 1.0);
    EXPECT_EQ(trace.Joined(), "PLch PLch");

    zo_CFormula mean;
    mean.SetFromKeystrokes(zan_CString("mean(v)"));
    ASSERT_FALSE(mean.IsEmpty());
    chart.SetFormula(0, mean, false);
    EXPECT_FALSE(chart.ShowsDefaultCount());
    // With a formula of its own the chart gives no label for this axis; "Count" returns together
    // with the default count.
    EXPECT_TRUE(Label(chart, 0).IsEmpty());
    chart.GetValueRange(0, low, high);
    EXPECT_EQ(low, 3.0); // the means of a, b and c: 3, 4, 4
    EXPECT_EQ(high, 4.0);
    // An empty formula does not leave the chart without bars: it brings back the built-in count.
    chart.SetFormula(0, zo_CFormula(), false);
    EXPECT_TRUE(chart.ShowsDefaultCount());
    EXPECT_EQ(Label(chart, 0), zan_CString("Count"));
    // The built-in formula set again, as the undo of a formula change sets it, is counts mode too.
    chart.SetFormula(0, mean, false);
    zo_CFormula count;
    count.SetFromKeystrokes(zan_CString("count()"));
    chart.SetFormula(0, count, false);
    EXPECT_TRUE(chart.ShowsDefaultCount());
    EXPECT_EQ(Label(chart, 0), zan_CString("Count"));
    chart.GetValueRange(0, low, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 3.0);

    // A damaged width reads clamped.
    chart.SetBarWidthFraction(0.5);
    Bytes record = CaptureBytes(
        [&](zan_CWriteStream& ioStream) { zo_CPlotArchiver::Instance().WritePlot(ioStream, chart); });
    // The level's last nine bytes start with the width. 0.5 is stored as 3F E0 and six zero bytes;
    // with 7F in front it reads as about 9e307, which is finite but far above the upper limit of
    // 1.0.
    record[record.size() - 9] = 0x7F; // 0.5 becomes a huge double
    std::unique_ptr<zo_CPlot> read;
    ReadBytes(record, [&](zan_CReadStream& ioStream) {
        zo_CPlotArchiver::Instance().ReadPlot(ioStream, kGraphDocument, read);
    });
    ASSERT_NE(dynamic_cast<zo_CBarChart*>(read.get()), nullptr);
    EXPECT_EQ(dynamic_cast<zo_CBarChart*>(read.get())->GetBarWidthFraction(), 1.0);
}

TEST(PlotKinds, ABarChartsShownFormulaReadsTheAttributesOfTheCollectionItCounts) {
    // The shown formula is made with the chart, before its engine has a source; the chart renews it when
    // the engine gets one, so the formula editor lists the collection's attributes and its names resolve.
    CGraphFixture f(4);
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "b", "a", "b"});
    f.mData.AddNumbers("v", {1, 2, 3, 6});
    f.mGraph->PlaceAttribute(g, 0, -1);
    zo_CBarChart& chart = PlotAs<zo_CBarChart>(f);
    // This is the chart's own formula, not a copy, so the text typed below changes it in place
    // without going through SetFormula.
    zo_CFormula* shown = chart.GetFormula(0);
    ASSERT_NE(shown, nullptr);
    shown->SetFromKeystrokes(zan_CString("mean(v)"));
    // The text was replaced in place, so results kept from the earlier text have to be dropped
    // before the formula is evaluated.
    shown->InvalidateCachedResults();
    // With -1 no single case is meant and the mean runs over the whole collection: (1 + 2 + 3 + 6)
    // / 4 = 3.
    EXPECT_EQ(shown->EvaluateAsDouble(-1), 3.0);
}

TEST(PlotKinds, ABarChartsFormulaFollowsTheAttributeTheGlobalValueAndTheMeasureItNamesThroughARename) {
    // The chart's formulas stand on its engine's cells, which pass no rename on: the chart and the engine
    // write the new name into them, so the bars keep their values and the formula shows the name. A measure
    // of the collection renamed is heard from the collection's measures.
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kGraphDocument);
    zo_CAttributeValue ten;
    ten.SetDouble(10.0);
    zo_CGlobalValue slider(zan_CString("shift"), ten);
    scope.AddGlobal(slider);
    {
        // The fixture lives in an inner block, so the chart and its engine are gone before the
        // global value they use is removed and its scope destroyed.
        CGraphFixture f(4);
        const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "b", "a", "b"});
        const zo_CAttributeReference v = f.mData.AddNumbers("v", {1, 2, 3, 6});
        f.mGraph->PlaceAttribute(g, 0, -1);
        zo_CComplexThing& thing = *f.mData->GetThing();
        zo_CAttributeReference m;
        thing.AddAttribute(m, zan_CString("m"), 0);
        // The measure is 0, so it takes part in the formula by name without moving the expected
        // range.
        thing.SetNumber(m, 0.0);
        zo_CBarChart& chart = PlotAs<zo_CBarChart>(f);
        // Builds a formula from keystrokes. Expected texts go through it too, so both sides of a
        // comparison have had the same treatment and spacing cannot make them differ.
        const auto typed = [](const std::string& iKeys) {
            zo_CFormula formula;
            formula.SetFromKeystrokes(zan_CString(iKeys));
            return formula;
        };
        chart.SetFormula(0, typed("mean(v)+shift+m"), false);
        // The formula's view redraws on the chart's 'FLfc', which a measure's rename makes no other way.
        struct CFormulaChanges : zan_MReceiver {
            void ReceiveNotification(zan_CNotification&) override { ++mCount; }
            int mCount = 0;
        } changes;
        changes.ListenTo(chart, zo_kFormulaChangedCode);
        auto* engine = dynamic_cast<zo_CBreakdownAnalysisEngine*>(chart.GetAnalysisEngine());
        ASSERT_NE(engine, nullptr);
        const auto range = [&] { return FirstFormulaRange(*engine); };
        // The mean is 2 for a (1 and 3) and 4 for b (2 and 6). Adding 10 for shift and 0 for m
        // gives 12 and 14.
        ASSERT_EQ(range(), std::make_pair(12.0, 14.0));
        // The rows build on each other, since each expected text contains the renames before it,
        // so their order matters. The last row gives v its old name back. The count is 1 just for
        // the measure, the one rename that must send the chart's formula notification.
        const struct {
            std::function<void()> mRename;
            const char* mShown;
            int mFormulaChanges;
        } renames[] = {{[&] { f.mData->RenameAttribute(v, zan_CString("value")); }, "mean(value)+shift+m", 0},
                       {[&] { slider.SetName(zan_CString("offset")); }, "mean(value)+offset+m", 0},
                       {[&] { thing.RenameAttribute(m, zan_CString("k")); }, "mean(value)+offset+k", 1},
                       {[&] { f.mData->RenameAttribute(v, zan_CString("v")); }, "mean(v)+offset+k", 0}};
        for (const auto& rename : renames) {
            SCOPED_TRACE(rename.mShown);
            // The counter starts over for each row, so a notification is charged to the rename
            // that caused it.
            changes.mCount = 0;
            rename.mRename();
            EXPECT_EQ(chart.GetFormula(0)->GetText(), typed(rename.mShown).GetText());
            // A name that no longer resolved would disturb the range, so the unchanged pair shows
            // that the formula still finds all three values.
            EXPECT_EQ(range(), std::make_pair(12.0, 14.0));
            EXPECT_EQ(changes.mCount, rename.mFormulaChanges);
        }
    }
    // The global leaves the scope before the scope is destroyed, and by now no chart refers to
    // either.
    scope.RemoveGlobal(slider);
    zo_CGlobalValueScope::DestroyForDocument(kGraphDocument);
}

TEST(PlotKinds, ABarChartRedrawsWhenAMeasureItsFormulaNamesGoesAndComesBack) {
    // The measure's end and its return (an undo) reach the chart from the collection's measures.
    CGraphFixture f(4);
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "b", "a", "b"});
    (void)f.mData.AddNumbers("v", {1, 2, 3, 6});
    zo_CComplexThing& thing = *f.mData->GetThing();
    zo_CAttributeReference m;
    thing.AddAttribute(m, zan_CString("m"), 0);
    thing.SetNumber(m, 10.0);
    f.mGraph->PlaceAttribute(g, 0, -1);
    zo_CBarChart& chart = PlotAs<zo_CBarChart>(f);
    zo_CFormula typed;
    typed.SetFromKeystrokes(zan_CString("mean(v)+m"));
    chart.SetFormula(0, typed, false);
    auto* engine = dynamic_cast<zo_CBreakdownAnalysisEngine*>(chart.GetAnalysisEngine());
    ASSERT_NE(engine, nullptr);
    const auto range = [&] { return FirstFormulaRange(*engine); };
    // The means 2 and 4 plus the measure's 10.
    ASSERT_EQ(range(), std::make_pair(12.0, 14.0));
    struct CRedraws : zan_MReceiver {
        void ReceiveNotification(zan_CNotification&) override { ++mCount; }
        int mCount = 0;
    } redraws;
    redraws.ListenTo(chart, zo_kPlotValuesChangedCode);
    thing.DeleteAttribute(m);
    // Exactly one redraw is expected for the deletion; a second one would be wasted work.
    EXPECT_EQ(redraws.mCount, 1);
    EXPECT_GT(range().first, range().second) << "no bar without the measure";
    // The same name is what ties the new measure to the formula, whose text has not been touched
    // since the deletion.
    thing.AddAttribute(m, zan_CString("m"), 0);
    thing.SetNumber(m, 10.0);
    // Adding the measure and setting its number may each cause a redraw, so only a lower limit is
    // checked: one from the deletion and at least one from the return.
    EXPECT_GE(redraws.mCount, 2);
    EXPECT_EQ(range(), std::make_pair(12.0, 14.0));
}

TEST(PlotKinds, BoxPlotWhiskersAndOutliers) {
    // In these cases NAN stands for a whisker that does not exist, because no value lies between
    // the box and the fence on that side.
    struct Case {
        std::vector<double> values;
        double lower;
        double upper;
        std::vector<double> outliers;
    } const cases[] = {
        {{1, 2, 3, 4, 100}, 1.0, NAN, {100}},
        {{5, 5, 5, 5, 5}, NAN, NAN, {}},
        {{-1, 2, 3, 4, 7}, -1.0, 7.0, {}}, // values on the fences are whisker ends
    };
    // For 1, 2, 3, 4, 100 the box runs from 2 to 4 and the fences, one and a half box lengths out,
    // lie at -1 and 7. So 1 ends the lower whisker, 100 is an outlier, and nothing above 4 is left
    // for an upper whisker. Five equal values give a box of no length, with no whiskers and no
    // outliers.
    for (const Case& entry : cases) {
        CGraphFixture f(5);
        const zo_CAttributeReference v = f.mData.AddNumbers("v", entry.values);
        f.mGraph->PlaceAttribute(v, 0, -1);
        f.mGraph->SetPlotKindByName(zan_CString("Box Plot"));
        zo_CBoxPlot& box = PlotAs<zo_CBoxPlot>(f);
        EXPECT_EQ(f.Kinds(), "plbx plds");
        const double lower = box.GetLowerWhiskerEnd(0);
        const double upper = box.GetUpperWhiskerEnd(0);
        // NaN is unequal even to itself, so a missing whisker has to be tested with isnan.
        if (std::isnan(entry.lower))
            EXPECT_TRUE(std::isnan(lower));
        else
            EXPECT_EQ(lower, entry.lower);
        if (std::isnan(entry.upper))
            EXPECT_TRUE(std::isnan(upper));
        else
            EXPECT_EQ(upper, entry.upper);
        CCollectValues outliers;
        box.DoToEachOutlier(0, outliers);
        EXPECT_EQ(outliers.mValues, entry.outliers);
    }
}

TEST(PlotKinds, BoxPartFiveTogglesOnlyItsCase) {
    CGraphFixture f(5);
    const zo_CAttributeReference v = f.mData.AddNumbers("v", {1, 2, 3, 4, 100});
    f.mGraph->PlaceAttribute(v, 0, -1);
    f.mGraph->SetPlotKindByName(zan_CString("Box Plot"));
    zo_CBoxPlot& box = PlotAs<zo_CBoxPlot>(f);
    // Selects two cases starting at case 3, so cases 3 and 4 are both selected before the toggle.
    f.mData->SetCasesSelected(3, true, 2);
    // Case 4 holds 100, the cell's outlier. Toggling a selected outlier deselects that case alone,
    // and case 3 must stay as it was.
    box.ToggleBoxPart(0, zo_CBoxPlot::kOutlier, 4);
    EXPECT_FALSE(f.mData->IsCaseSelected(4));
    EXPECT_TRUE(f.mData->IsCaseSelected(3));
    EXPECT_FALSE(box.IsBoxPartSelected(0, zo_CBoxPlot::kOutlier, 4));
}

TEST(PlotKinds, DescriptivePlotMovableValueAndSquares) {
    CGraphFixture f(3);
    const zo_CAttributeReference v = f.mData.AddNumbers("v", {0, 5, 10});
    f.mGraph->PlaceAttribute(v, 0, -1);
    // The dot plot is at index 0, and the descriptive plot stands beside it at index 1.
    zo_CDescPlot& desc = PlotAs<zo_CDescPlot>(f, 1);
    zo_CCellLinearAxis& axis = NumericAxis(*f.mGraph, 0);
    const double middle = (axis.GetLowerBound() + axis.GetUpperBound()) * 0.5;
    // The value is put 4 percent of the axis length from the lower end. Showing it from so near
    // the edge moves it to the middle of the axis. This call comes before the trace is set up, so
    // it is not in the expected notifications.
    desc.SetMovableValue(axis.GetLowerBound() + (axis.GetUpperBound() - axis.GetLowerBound()) * 0.04);
    CTrace trace(desc, {"Dmot", "Dsqt"});
    desc.ToggleMovableValue();
    EXPECT_TRUE(desc.ShowsMovableValue());
    EXPECT_EQ(desc.GetMovableValue(), middle);
    desc.ToggleMovableValue();
    // At 30 percent the value is far enough inside, so it must keep its place when it is shown
    // again.
    const double inside = axis.GetLowerBound() + (axis.GetUpperBound() - axis.GetLowerBound()) * 0.3;
    desc.SetMovableValue(inside);
    // Squares are drawn about the movable value, so turning them on also shows the value. Turning
    // them off again leaves it shown.
    desc.ToggleSquares();
    EXPECT_TRUE(desc.ShowsSquares());
    EXPECT_TRUE(desc.ShowsMovableValue());
    EXPECT_EQ(desc.GetMovableValue(), inside);
    desc.ToggleSquares();
    EXPECT_TRUE(desc.ShowsMovableValue());
    EXPECT_EQ(trace.Joined(), "Dmot Dmot Dmot Dsqt Dsqt");
    double residuals = 0.0;
    double squares = 0.0;
    desc.SetMovableValue(5.0);
    desc.GetSumsAboutMovableValue(residuals, squares);
    EXPECT_EQ(residuals, 0.0);
    // About 5 the values 0, 5 and 10 deviate by -5, 0 and 5: the sum is 0 and the squares add up
    // to 25 + 0 + 25 = 50.
    EXPECT_EQ(squares, 50.0);
    // The plot is written with its movable value shown and its squares hidden.
    EXPECT_EQ(LevelBody(desc, "plds", 4), (Bytes{1, 0, 0, 0}));
    zan_CMenuItemInstaller items;
    desc.AddMenuItems(items);
    ASSERT_EQ(items.GetEntries().size(), 5u);
    EXPECT_EQ(items.GetEntries()[2].mCommandId, 41220u);
}

TEST(PlotKinds, HistogramScalesAndLabels) {
    std::vector<double> values;
    for (int i = 0; i < 20; ++i)
        values.push_back(i);
    CGraphFixture f(20);
    const zo_CAttributeReference v = f.mData.AddNumbers("v", values);
    f.mGraph->PlaceAttribute(v, 0, -1);
    f.mGraph->SetPlotKindByName(zan_CString("Histogram"));
    zo_CHistogram& histogram = PlotAs<zo_CHistogram>(f);
    zo_CFreqDistAnalysisEngine& engine = *histogram.GetFreqDistEngine();
    // Start and width are fixed so that 0 to 19 fall into four bins of five cases each, whatever
    // bins the engine would choose by itself.
    engine.SetBinStart(0.0);
    engine.SetBinWidth(5.0);
    const char* const labels[] = {"Count", "Density", "Relative Frequency"};
    // The fullest bin has 5 cases. Its relative frequency is 5 / 20 = 0.25, and its density is
    // that divided by the bin width, 0.25 / 5 = 0.05.
    const double highs[] = {5.0, 0.05, 0.25};
    CTrace trace(histogram, {"HSsc"});
    // The scale's number is also the index into labels and highs, so the arrays must keep the
    // order of the scales.
    for (std::int32_t scale : {2, 1, 0}) {
        histogram.SetScale(scale);
        EXPECT_EQ(Label(histogram, 1), zan_CString(labels[scale]));
        double low = 0.0;
        double high = 0.0;
        histogram.GetValueRange(1, low, high);
        EXPECT_DOUBLE_EQ(high, highs[scale]) << scale;
    }
    EXPECT_EQ(trace.Joined(), "HSsc HSsc HSsc");
    ASSERT_NE(histogram.GetBinWidthOperand(), nullptr);
    engine.SetBinWidth(2.0);
    // The operand follows the engine: a width set on the engine is read back here without being
    // set on the histogram.
    EXPECT_EQ(histogram.GetBinWidthOperand()->GetValue().GetDouble(), 2.0);
    histogram.SetScale(1);
    EXPECT_EQ(LevelBody(histogram, "plhs", 1), Bytes{1});
    zan_CMenuItemInstaller items;
    histogram.AddMenuItems(items);
    ASSERT_EQ(items.GetEntries().size(), 1u);
    EXPECT_EQ(items.GetEntries()[0].mSubmenuResource, 3074);
}

TEST(PlotKinds, LinePercentileAndEmptyPlotAxes) {
    std::vector<double> values;
    for (int i = 0; i < 12; ++i)
        values.push_back(i * 3.0);
    CGraphFixture f(12);
    // Before an attribute is placed, the plot's axis label is the prompt to drop one.
    EXPECT_EQ(Label(*f.mGraph->GetPlot(), 0), zan_CString("Drop an attribute here."));
    const zo_CAttributeReference v = f.mData.AddNumbers("v", values);
    f.mGraph->PlaceAttribute(v, 0, -1);
    struct Case {
        const char* name;
        double low;
        double high;
        const char* label;
    } const cases[] = {{"Line Plot", 1.0, 12.0, "Case Index"},
                       {"Percentile Plot", 0.0, 100.0, "Percentile"},
                       {"Normal Quantile Plot", -1.7316643961222453, 1.7316643961222453, "Normal Quantile"}};
    // The ranges are those of the axis across from the attribute. Case indexes count from 1, so
    // twelve cases give 1 to 12. Percentiles span 0 to 100 whatever the values are. The normal
    // quantiles end at the score of the last of twelve values, at (12 - 0.5) / 12, and its mirror
    // image.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        f.mGraph->SetPlotKindByName(zan_CString(entry.name));
        zo_CCellPlot& plot = PlotAs<zo_CCellPlot>(f);
        double low = 0.0;
        double high = 0.0;
        plot.GetValueRange(1, low, high);
        EXPECT_NEAR(low, entry.low, 1e-12);
        EXPECT_NEAR(high, entry.high, 1e-12);
        EXPECT_EQ(Label(plot, 1), zan_CString(entry.label));
        // Five characters are the main plot's four-letter code and the space after it, so what
        // remains is the plot that stands with it under each kind.
        EXPECT_EQ(f.Kinds().substr(5), "plds");
    }
}

TEST(PlotKinds, NormalScoresOfSmallCells) {
    // Reference values: the standard normal quantile at (k - 0.5) / n (Python's statistics.NormalDist).
    struct Case {
        std::vector<double> values;
        std::vector<double> scores;
    } const cases[] = {
        {{7, 3}, {-0.6744897501960817, 0.6744897501960817}},
        {{1, 9, 5}, {-0.9674215661017014, 0.0, 0.9674215661017014}},
        {{4, 1, 3, 2}, {-1.1503493803760079, -0.31863936396437514, 0.31863936396437514, 1.1503493803760079}},
    };
    // The values are given out of order while the scores ascend, so a match requires the plot to
    // sort first. For two values the scores lie at 0.25 and 0.75, for four at 0.125, 0.375, 0.625
    // and 0.875.
    for (const Case& entry : cases) {
        CGraphFixture f(static_cast<std::int32_t>(entry.values.size()));
        const zo_CAttributeReference v = f.mData.AddNumbers("v", entry.values);
        f.mGraph->PlaceAttribute(v, 0, -1);
        f.mGraph->SetPlotKindByName(zan_CString("Normal Quantile Plot"));
        CCollectPoints points;
        PlotAs<zo_CNormalQuantilePlot>(f).DoToEachNormalQuantilePoint(points);
        // The sizes must match before the loop below uses one index for both vectors.
        ASSERT_EQ(points.mPoints.size(), entry.scores.size());
        for (std::size_t i = 0; i < entry.scores.size(); ++i) {
            EXPECT_NEAR(points.mPoints[i].second, entry.scores[i], 1e-12);
            // Each point's first number is the value, which has to rise along with the score.
            if (i > 0) {
                EXPECT_LT(points.mPoints[i - 1].first, points.mPoints[i].first);
            }
        }
    }
    CGraphFixture f(1);
    const zo_CAttributeReference v = f.mData.AddNumbers("v", {4});
    f.mGraph->PlaceAttribute(v, 0, -1);
    f.mGraph->SetPlotKindByName(zan_CString("Normal Quantile Plot"));
    double mean = 0.0;
    double sd = 0.0;
    PlotAs<zo_CNormalQuantilePlot>(f).GetMeanAndStdDev(mean, sd);
    EXPECT_EQ(mean, 4.0);
    // One value has a mean but no spread to estimate, so the deviation is NaN and not 0. Since sd
    // starts at 0, the call must have written it.
    EXPECT_TRUE(std::isnan(sd));
}

TEST(PlotKinds, RibbonBandsAndTiles) {
    // Categories with 2, 3 and 5 cases; the last category split by the legend 1 and 4.
    CGraphFixture f(10);
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "a", "b", "b", "b", "c", "c", "c", "c", "c"});
    const zo_CAttributeReference h = f.mData.AddTexts("h", {"p", "p", "p", "p", "p", "p", "q", "q", "q", "q"});
    f.mGraph->PlaceAttribute(g, 0, -1);
    f.mGraph->SetPlotKindByName(zan_CString("Ribbon Chart"));
    zo_CRibbonChart& ribbon = PlotAs<zo_CRibbonChart>(f);
    EXPECT_EQ(CGraphFixture::AxisKinds(*f.mGraph), "53");
    zan_CString title;
    f.mGraph->GetAxisTitle(0, title);
    EXPECT_EQ(title, zan_CString("g"));
    double low = 0.0;
    double high = 0.0;
    ribbon.GetValueRange(1, low, high);
    // The ribbon's value axis counts in percent of all cases, not in cases.
    EXPECT_EQ(high, 100.0);

    // Lays out each row as it is visited and keeps its band and the share of each tile. The
    // geometry carries the count of the rows already passed, so the rows have to come in order.
    struct CBands : zo_UBreakdown::zo_CDoToRowFunc {
        zo_CRibbonGeometry mGeometry;
        std::vector<std::pair<double, double>> mBands;
        std::vector<std::vector<double>> mTileWidths;
        void operator()(std::int32_t iRow, const std::vector<const zo_CCellCaseList*>& iCells) override {
            std::int32_t total = 0;
            for (const zo_CCellCaseList* cell : iCells)
                total += cell->GetCaseCount();
            // The row's place follows from the running count, so the rectangle has to be taken
            // before Advance adds this row to it.
            const zan_SRect row = mGeometry.RowRect(iRow, 0.0, total);
            // The rectangle is one pixel larger than its band at the bottom, and the pixel is
            // taken off to get round figures.
            mBands.emplace_back(row.top, row.bottom - 1.0);
            std::vector<double> widths;
            double before = 0.0;
            for (const zo_CCellCaseList* cell : iCells) {
                const zan_SRect tile = mGeometry.TileRect(row, before, cell->GetCaseCount(), total);
                // A tile is also one pixel too wide, while the row's width is used as it is. One
                // case of five in a row 80 wide gives 16 / 80 = 0.2.
                widths.push_back((tile.right - 1.0 - tile.left) / (row.right - row.left));
                before += cell->GetCaseCount();
            }
            mTileWidths.push_back(widths);
            mGeometry.Advance(total);
        }
    } bands;
    bands.mGeometry.mCellPixel = [](double iRow) { return 100.0 * iRow; };
    // One percent is one pixel here, so the bands read directly as percentages.
    bands.mGeometry.mPercentPixel = [](double iPercent) { return iPercent; };
    bands.mGeometry.mHalfCellWidth = 40.0;
    bands.mGeometry.mTotalCount = ribbon.GetTotalCaseCount();
    ribbon.DoToEachRow(bands);
    ASSERT_EQ(bands.mBands.size(), 3u);
    // Two of ten cases fill 0 to 20 percent, the next three reach 50 and the last five reach 100.
    // Each band's first number is the end it reaches and its second is where it starts.
    EXPECT_EQ(bands.mBands[0], std::make_pair(20.0, 0.0));
    EXPECT_EQ(bands.mBands[1], std::make_pair(50.0, 20.0));
    EXPECT_EQ(bands.mBands[2], std::make_pair(100.0, 50.0));

    // Place 2 is the legend. It splits the five cases of c into one p and four q, which gives the
    // shares 0.2 and 0.8.
    f.mGraph->PlaceAttribute(h, 2, -1);
    bands.mBands.clear();
    bands.mTileWidths.clear();
    // The first pass leaves the running count at all ten cases. Without this reset the second pass
    // would start its first band at 100 percent.
    bands.mGeometry.mRunningCount = 0;
    ribbon.DoToEachRow(bands);
    ASSERT_EQ(bands.mTileWidths.size(), 3u);
    ASSERT_EQ(bands.mTileWidths[2].size(), 2u);
    EXPECT_DOUBLE_EQ(bands.mTileWidths[2][0], 0.2);
    EXPECT_DOUBLE_EQ(bands.mTileWidths[2][1], 0.8);
}

TEST(PlotKinds, RibbonTilesOfOneAndThreeSplitAQuarter) {
    zo_CRibbonGeometry geometry;
    geometry.mCellPixel = [](double iRow) { return 50.0 * iRow; };
    geometry.mPercentPixel = [](double iPercent) { return 200.0 - iPercent; };
    geometry.mHalfCellWidth = 20.0;
    // Four cases in one row 40 wide, so the tiles of one and three cases take 10 and 30.
    geometry.mTotalCount = 4;
    for (bool transposed : {false, true}) {
        geometry.mTransposed = transposed;
        const zan_SRect row = geometry.RowRect(1, 0.0, 4.0);
        const zan_SRect first = geometry.TileRect(row, 0.0, 1.0, 4.0);
        const zan_SRect second = geometry.TileRect(row, 1.0, 3.0, 4.0);
        // In the untransposed frame, without the one pixel the tiles grow by.
        const zan_SRect a = transposed ? zo_CRibbonGeometry::Transposed(first) : first;
        // Transposing a second time turns the tile back, so the same checks serve both directions.
        const zan_SRect b = transposed ? zo_CRibbonGeometry::Transposed(second) : second;
        EXPECT_DOUBLE_EQ((a.right - 1.0 - a.left) * 3.0, b.right - 1.0 - b.left);
        EXPECT_DOUBLE_EQ(b.left, a.right - 1.0);
        // When transposed the row spans 41 instead of 40, and the split follows it: 10.25 and
        // 30.75 still stand as one to three.
        EXPECT_DOUBLE_EQ(b.right - 1.0 - a.left, transposed ? 40.0 + 1.0 : 40.0);
    }
}

TEST(PlotKinds, FunctionPlotAxesMenuAndLine) {
    CGraphFixture f(0);
    f.mGraph->SetPlotKindByName(zan_CString("Function Plot"));
    zo_CFunctionPlot& plot = PlotAs<zo_CFunctionPlot>(f);
    EXPECT_EQ(CGraphFixture::AxisKinds(*f.mGraph), "44");
    // There is no data to fit, so both axes start out from -10 to 10.
    for (std::int32_t axis = 0; axis < 2; ++axis) {
        EXPECT_EQ(NumericAxis(*f.mGraph, axis).GetLowerBound(), -10.0);
        EXPECT_EQ(NumericAxis(*f.mGraph, axis).GetUpperBound(), 10.0);
    }
    EXPECT_EQ(Label(plot, 0), zan_CString("x"));
    EXPECT_EQ(Label(plot, 1), zan_CString("y"));
    // Preparing an entry creates no formula yet. It notes which kind is wanted and returns the
    // command that opens the editor, and until a formula is set the last index stays -1 and the
    // graph can find the plot that is waiting.
    EXPECT_EQ(plot.PrepareNewEntry(41230), zo_CFunctionPlot::kEditFormulaCommand);
    EXPECT_EQ(plot.GetNewFormulaKind(), zo_kPlottedFunctionKey);
    EXPECT_EQ(plot.GetLastSetIndex(), -1);
    EXPECT_EQ(f.mGraph->FindPlotWithNewFormula(), &plot);
    // A second request replaces the first: the kind wanted is now a plotted value.
    EXPECT_EQ(plot.PrepareNewEntry(41219), zo_CFunctionPlot::kEditFormulaCommand);
    EXPECT_EQ(plot.GetNewFormulaKind(), zo_kPlottedValueKey);
    // A command that is not one of this plot's new entries gives 0. The same number belongs to an
    // item in the descriptive plot's menu.
    EXPECT_EQ(plot.PrepareNewEntry(41220), 0u);

    CTrace trace(plot, {"PWch"});
    plot.SetMovableLineParameters(3.0, 4.0);
    plot.ToggleMovableLine();
    // Each call sends its own notification, even though the line was still hidden when its
    // parameters were set.
    EXPECT_EQ(trace.Joined(), "PWch PWch");
    const Bytes line = CaptureBytes([&](zan_CWriteStream& ioStream) { plot.GetMovableLine().Write(ioStream); });
    // The plot's own level holds the movable line's data and nothing else, so the two byte runs
    // must be equal.
    EXPECT_EQ(LevelBody(plot, "plfn", line.size()), line);
    std::unique_ptr<zo_CPlot> read;
    ReadBytes(CaptureBytes([&](zan_CWriteStream& ioStream) { zo_CPlotArchiver::Instance().WritePlot(ioStream, plot); }),
              [&](zan_CReadStream& ioStream) { zo_CPlotArchiver::Instance().ReadPlot(ioStream, kGraphDocument, read); });
    auto* again = dynamic_cast<zo_CFunctionPlot*>(read.get());
    ASSERT_NE(again, nullptr);
    double slope = 0.0;
    double intercept = 0.0;
    again->GetMovableLineParameters(slope, intercept);
    EXPECT_EQ(slope, 3.0);
    EXPECT_EQ(intercept, 4.0);
    // Whether the line is shown is stored along with its slope and intercept.
    EXPECT_TRUE(again->IsMovableLineShown());

    const zo_CAttributeReference v = f.mData.AddNumbers("v", {});
    f.mGraph->PlaceAttribute(v, 1, 0);
    // Placing an attribute ends the function plot: a dot plot takes its place and the descriptive
    // plot joins it, even with no cases in the collection.
    EXPECT_EQ(f.Kinds(), "pldt plds");
}

TEST(PlotKinds, SimpleDotPlotStacking) {
    CGraphFixture f(2);
    const zo_CAttributeReference v = f.mData.AddNumbers("v", {1, 2});
    f.mGraph->PlaceAttribute(v, 0, -1);
    zo_CSimpleDotPlot& dots = PlotAs<zo_CSimpleDotPlot>(f);
    // Axis 1 is the one across from the attribute. Its ticks and labels depend on whether the dots
    // are stacked, so it is kept for the checks on both sides of the toggle.
    auto* cells = dynamic_cast<zo_CCellAxis*>(f.mGraph->GetAxes().GetAxis(1));
    ASSERT_NE(cells, nullptr);
    zan_CString name;
    EXPECT_TRUE(dots.IsStacked());
    dots.GetKindName(name);
    EXPECT_EQ(name, zan_CString("Stacked Dot Plot"));
    EXPECT_FALSE(cells->GetDrawTicks());
    EXPECT_EQ(LevelBody(dots, "pldt", 1), Bytes{1});
    CTrace trace(dots, {"PLch"});
    // One toggle has to change the kind's name, the ticks of the cell axis and the stored byte
    // together, with a single notification.
    dots.ToggleStacked();
    dots.GetKindName(name);
    EXPECT_EQ(name, zan_CString("Dot Plot"));
    EXPECT_TRUE(cells->GetDrawTicks());
    EXPECT_TRUE(cells->GetCenterLabels());
    EXPECT_EQ(trace.Joined(), "PLch");
    EXPECT_EQ(LevelBody(dots, "pldt", 1), Bytes{0});
    zan_CMenuItemInstaller items;
    dots.AddMenuItems(items);
    ASSERT_EQ(items.GetEntries().size(), 2u);
    EXPECT_EQ(items.GetEntries()[0].mCommandId, 41234u);
    EXPECT_EQ(items.GetEntries()[0].mItem, 29);
}

TEST(PlotKinds, FindValueWalksTheCasesWithFiniteValuesInCells) {
    CGraphFixture f(5);
    // Case 1 holds text, so it has no finite value and is never visited.
    const zo_CAttributeReference v =
        f.mData.AddValues("v", {Num(1), Text("none"), Num(7), Num(2), Num(9)});
    const zo_CAttributeReference g = f.mData.AddValues("g", {Text("a"), Text("a"), Text("b"), Text("b"), zo_CAttributeValue()});
    f.mGraph->PlaceAttribute(v, 0, 0);
    f.mGraph->PlaceAttribute(g, 1, 1);
    // The walk stops at the first case for which this returns true. Each case is noted before it
    // is tested, so mSeen also shows where the walk ended.
    struct CAbove : zo_UAnalysis::CTestEachValueFunc {
        bool operator()(double iValue, std::int32_t iCell, std::int32_t iCase, bool iSelected) override {
            mSeen.push_back(iCase);
            return iValue > mBound && (!mNeedSelected || iSelected) && iCell >= 0;
        }
        double mBound = 5.0;
        bool mNeedSelected = false;
        std::vector<std::int32_t> mSeen;
    } above;
    zo_CCellPlot& plot = PlotAs<zo_CCellPlot>(f);
    // Case 0 holds 1, which is not above 5; case 1 is skipped; case 2 holds 7 and ends the walk,
    // so case 3 is not seen.
    EXPECT_EQ(plot.FindValue(above), 2);
    EXPECT_EQ(above.mSeen, (std::vector<std::int32_t>{0, 2}));
    above.mSeen.clear();
    above.mNeedSelected = true;
    // The one selected case holds 9 and would match, but it is in no cell. The walk passes over
    // it, so it is missing from the cases seen as well.
    f.mData->SetCasesSelected(4, true, 1);
    EXPECT_EQ(plot.FindValue(above), -1); // case 4 has no category: no cell
    EXPECT_EQ(above.mSeen, (std::vector<std::int32_t>{0, 2, 3}));
}

TEST(ValueUsability, UsableValuesComeFirst) {
    EnsureGraphRegistered();
    const zo_CAttributeValue empty;
    const zo_CAttributeValue number = Num(2.5);
    const zo_CAttributeValue text = Text("abc");
    const zo_CAttributeValue infinite = Num(INFINITY);
    // An empty value counts as usable, while text and an infinite number do not.
    EXPECT_TRUE(zo_IsUsableValue(empty));
    EXPECT_TRUE(zo_IsUsableValue(number));
    EXPECT_FALSE(zo_IsUsableValue(text));
    EXPECT_FALSE(zo_IsUsableValue(infinite));
    // -1 puts the first value ahead, so sorting with this comparison brings the usable values to
    // the front.
    EXPECT_EQ(zo_CompareValueUsability(number, text), -1);
    EXPECT_EQ(zo_CompareValueUsability(text, number), 1);
    // Two unusable values rank the same whatever they contain, and so do two usable ones, here a
    // number and an empty value.
    EXPECT_EQ(zo_CompareValueUsability(text, Text("b")), 0);
    EXPECT_EQ(zo_CompareValueUsability(number, empty), 0);
    zo_CAttributeValue label;
    zo_SetValueFromListText(label, 1476, 5);
    EXPECT_EQ(label, Text("Count"));
    // The target holds text at this point, and the assignment must replace its type as well as its
    // content.
    zo_AssignValue(label, number);
    EXPECT_EQ(label, number);
}
