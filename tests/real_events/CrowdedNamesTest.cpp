// The cars' 32 names in a graph's legend and along a bar chart's axis, read from the screen at the default
// graph size: each name lies apart from the next, and none in the legend is cut by its bottom.
#include "CLessonFixture.h"

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/views/axes/zo_CAxisView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_CLegendView.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"
#include "framework/graphics/zan_UDrawing.h"

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool InkAt(const QImage& iPicture, int iX, int iY) {
    return qGray(iPicture.pixel(iX, iY)) < 110;
}

/// The lengths of the runs of pixel columns that carry ink, from the left.
std::vector<int> InkColumns(const QImage& iPicture) {
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x <= iPicture.width(); ++x) {
        bool ink = false;
        for (int y = 0; x < iPicture.width() && y < iPicture.height() && !ink; ++y)
            ink = InkAt(iPicture, x, y);
        if (ink) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

/// The heights of the runs of pixel rows that carry ink between the columns left and right, from the top.
std::vector<int> InkBands(const QImage& iPicture, int iLeft, int iRight) {
    std::vector<int> bands;
    int run = 0;
    for (int y = 0; y <= iPicture.height(); ++y) {
        bool ink = false;
        for (int x = iLeft; y < iPicture.height() && x < std::min(iRight, iPicture.width()) && !ink; ++x)
            ink = InkAt(iPicture, x, y);
        if (ink) {
            ++run;
        } else if (run > 0) {
            bands.push_back(run);
            run = 0;
        }
    }
    return bands;
}

class CrowdedNames : public CLessonFixture {
protected:
    /// A new graph with the attribute on its horizontal axis and the cars' names as its legend.
    zo_CGraphFrame* GraphWithNamesLegend(const std::string& iOnAxis) {
        const std::string names = OnMain([&] { return AttributeNames().at(0); });
        zo_CGraphFrame* graph = NewGraph();
        if (graph == nullptr)
            return nullptr;
        DragColumnTo(iOnAxis, OnMain([&] {
                         return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0));
                     }));
        CProgramUnderTest::Settle(400);
        DragColumnTo(
            names, OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetPlotWrapper()); }));
        if (!WaitUntil([&] { return Placement(*graph) == iOnAxis + " - " + names; }))
            return nullptr;
        CProgramUnderTest::Settle(500);
        return graph;
    }
    /// What is wrong with the legend's texts on the screen: lines of text run together (an ink band taller
    /// than a line), a text is cut by the legend's bottom, or too few lines show; empty when all is well.
    std::string CrowdedTexts(zo_CGraphFrame& iGraph, const std::string& iName) {
        const std::string fault = OnMain([&] {
            const zo_CLegendWrapperView* wrapper = iGraph.GetLayoutView()->GetLegendWrapper();
            const zo_CLegendView* legend = wrapper != nullptr ? wrapper->GetLegend() : nullptr;
            if (legend == nullptr || !wrapper->IsVisible())
                return std::string("no legend shows");
            zan_SPoint size;
            legend->GetSize(size);
            const QImage pixels =
                CProgramUnderTest::ScreenPixels(CProgramUnderTest::Global(*legend, 0.0, 0.0),
                                                static_cast<int>(size.h), static_cast<int>(size.v));
            const double line =
                zan_MeasureTextOnScreen(zan_CString("Xy"), zo_CPlotSpec::GetPlotSpec().GetTextStyle()).v;
            std::string found;
            // The labels of the first column, clear of its swatches or symbols, and the title above them.
            const std::vector<int> bands = InkBands(pixels, 16, 80);
            for (const int band : bands)
                if (band > line + 1.0)
                    found += "lines run together (" + std::to_string(band) + " px, a line " +
                             std::to_string(line) + ") ";
            for (int x = 0; x < pixels.width(); ++x)
                if (InkAt(pixels, x, pixels.height() - 1)) {
                    found += "a text is cut by the bottom ";
                    break;
                }
            if (bands.size() < 4)
                found += std::to_string(bands.size()) + " lines show ";
            return found;
        });
        if (!fault.empty())
            OnMain([&] {
                return mProgram->PagePixels(iGraph.GetFrameRect());
            }).save(QString::fromStdString("real_events_CrowdedNames_" + iName + ".png"));
        return fault;
    }
};

} // namespace

TEST_F(CrowdedNames, ThePointAndTheFillLegendOfManyNamesDrawTheirLinesApart) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CGraphFrame* dots = GraphWithNamesLegend("mpg");
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(CrowdedTexts(*dots, "dot_plot"), "");
    // The names on the axis too make a bar chart, whose legend shows swatches.
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    zo_CGraphFrame* bars = GraphWithNamesLegend(names);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(CrowdedTexts(*bars, "bar_chart"), "");
}

TEST_F(CrowdedNames, ABarChartsNamesAlongItsAxisKeepClearOfEachOther) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    DragColumnTo(names,
                 OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); }));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == names + " - -"; }));
    CProgramUnderTest::Settle(500);
    // The names stand turned under the axis, each a text's height across: a run of inked columns wider
    // than that is two names drawn over each other.
    const std::string fault = OnMain([&] {
        zo_CAxisWrapperView* wrapper = graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0);
        zo_CAxisView* axis = wrapper != nullptr ? wrapper->GetAxisView() : nullptr;
        if (axis == nullptr)
            return std::string("no axis");
        zan_SPoint size;
        axis->GetSize(size);
        const QImage pixels =
            CProgramUnderTest::ScreenPixels(CProgramUnderTest::Global(*axis, 0.0, 6.0),
                                            static_cast<int>(size.h), static_cast<int>(size.v) - 6);
        const double line = zan_MeasureTextOnScreen(zan_CString("Xy "), zo_GetAxisLabelStyle()).v;
        const std::vector<int> runs = InkColumns(pixels);
        std::string found;
        for (const int run : runs)
            if (run > line + 1.0)
                found += "names run together (" + std::to_string(run) + " px, a line " +
                         std::to_string(line) + ") ";
        if (runs.size() < 5)
            found += std::to_string(runs.size()) + " names show ";
        return found;
    });
    if (!fault.empty())
        OnMain([&] {
            return mProgram->PagePixels(graph->GetFrameRect());
        }).save("real_events_CrowdedNames_bar_chart_axis.png");
    EXPECT_EQ(fault, "");
}
