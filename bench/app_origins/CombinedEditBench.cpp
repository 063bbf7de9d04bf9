// One value edit under the views of one page, at 10^5 and 10^6 cases of 10 attributes: a scatter plot of x
// and y in a graph view, a 10 × 10 summary table of mean(x) with its margins, a Test Mean of x and a formula
// column f = V1 * x driven by a slider. The update work of the edit (engines, cells, margins, column widths,
// the test, the formula column and the views' invalidation) with everything a repaint reads made current,
// painting aside; the same at 10^5 cases shows how it grows with the collection. Then the repaint that
// follows the edit: the scatter plot's view drawn whole against raw QPainter stamping the same symbols at
// the same places.
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_MFormula.h"
#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"
#include "app/inference/zo_CStatTestNode.h"
#include "app/inference/zo_CTestMean.h"
#include "app/inference/zo_RegisterInference.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_UMeasuresAnalysis.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "framework/ui/table/zan_CTableLayoutHelper.h"

#include "platform/zan_win_CImageSurface.h"

#include "bench/BenchApplication.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kDocument = 6161;
constexpr int kEdits = 25;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

void Register() {
    static const bool sDone = [] {
        veltrabench::Application();
        zo_RegisterFunctionLibrary();
        zo_RegisterOrigins();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        zo_RegisterGraphViews();
        zo_RegisterInference();
        zo_CGlobalValueScope::CreateForDocument(kDocument);
        // No window to post deferred rebuilds to: they run at once.
        zo_GetMeasuresCallPoster().mPost = [](void (*)(std::intptr_t), std::intptr_t) { return false; };
        return true;
    }();
    (void)sDone;
}

/// The collection and every view over it.
struct SPage {
    explicit SPage(std::int32_t iCases) : slider(kDocument), table(kDocument), testNode(0) {
        collection.AppendCases(iCases);
        const char* names[] = {"x", "y", "g", "h", "a4", "a5", "a6", "a7", "a8"};
        for (int k = 0; k < 9; ++k)
            collection.AddAttribute(attributes[static_cast<size_t>(k)], zan_CString(names[k]), 0);
        std::mt19937 random(61);
        std::uniform_real_distribution<double> uniform(0, 100);
        std::uniform_int_distribution<int> ten(0, 9);
        for (std::int32_t i = 0; i < iCases; ++i)
            for (size_t k = 0; k < 9; ++k)
                collection.SetCaseDouble(i, attributes[k], k == 2 || k == 3 ? ten(random) : uniform(random));
        // The tenth attribute: a formula column the slider's V1 drives.
        collection.AddAttribute(f, zan_CString("f"), 0);
        std::unique_ptr<zo_MFormula> formula = zo_MFormula::New();
        formula->SetFromKeystrokes(zan_CString("V1*x"));
        collection.SetAttributeFormula(f, std::move(formula));
        slider.SetValue(2.0);

        for (int i = 0; i < 3; ++i) {
            ownedEngines.push_back(std::make_unique<zo_CNominalAnalysisEngine>(kDocument));
            engines.push_back(ownedEngines.back().get());
        }
        graph = std::make_unique<zo_CGraph>(kDocument, &collection, &engines);
        graph->ConnectToCaseSource();
        graph->PlaceAttribute(X(), 0, 0);
        graph->PlaceAttribute(attributes[1], 1, 0);
        for (std::int32_t position : {0, 1}) {
            auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*graph->GetAxis(position));
            axis.SetUpperBound(100.0);
            axis.SetLowerBound(0.0);
            axis.SetAnimationFactor(1.0, false);
        }
        root = std::make_unique<zan_CSuperView>(nullptr, zan_SRect(0, 0, kWidth, kHeight), 0);
        graphView = new zo_CGraphView(root.get(), zan_SRect(0, 0, kWidth, kHeight), graph.get());
        root->FinishCreate();

        zo_CMTModel& model = table.GetModel();
        table.GetTableNode().SetSource(&collection);
        model.SourceChanged(&table.GetTableNode());
        model.AddAttribute(attributes[2], 1, 1);
        model.AddAttribute(attributes[3], 0, 1);
        zo_CFormula mean;
        mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("x")})));
        int16_t index = 0;
        (void)model.GetAnalysis()->AddFormula(index);
        model.GetAnalysis()->SetFormula(index, mean, false);

        test = zo_CTestMean::Create(0);
        testNode.SetSource(&collection);
        test->ResetEngine();
        testNode.SetOperandList(test->GetOperandList());
        test->SetSource(&testNode);
        test->SetSlot(0, X());
        test->Recompute();
        benchmark::DoNotOptimize(ReadAll());
    }
    ~SPage() {
        test->SetSource(nullptr);
        testNode.SetSource(nullptr);
        root.reset();
        graph.reset();
    }
    [[nodiscard]] const zo_CAttributeReference& X() const { return attributes[0]; }

    /// What a repaint of every view reads: the table's cells and margins, the test's report and the
    /// formula column's visible rows.
    double ReadAll() {
        zo_CMTModel& model = table.GetModel();
        zo_CMTSharedLayout& layout = model.GetSharedLayout();
        zan_CString text;
        double length = 0;
        for (std::int32_t r = 0; r < model.GetBodyTable().GetRowCount(); ++r)
            for (std::int32_t c = 0; c < model.GetBodyTable().GetColumnCount(); ++c) {
                layout.GetBodyLineText(zan_CTableCell(c, r), 0, text);
                length += static_cast<double>(text.GetLength());
            }
        const std::pair<zan_CTable*, zan_CTableLayoutHelper*> margins[] = {
            {&model.GetColumnSummaryTable(), &model.GetColumnSummaryLayout()},
            {&model.GetRowSummaryTable(), &model.GetRowSummaryLayout()},
            {&model.GetGrandTotalTable(), &model.GetGrandTotalLayout()}};
        for (const auto& [margin, helper] : margins)
            for (std::int32_t r = 0; r < margin->GetRowCount(); ++r)
                for (std::int32_t c = 0; c < margin->GetColumnCount(); ++c) {
                    helper->GetCellText(zan_CTableCell(c, r), text);
                    length += static_cast<double>(text.GetLength());
                }
        benchmark::DoNotOptimize(test->GetVerboseText());
        for (std::int32_t i = 0; i < 30 && i < collection.GetCaseCount(); ++i)
            length += collection.GetCaseDouble(i, f);
        return length;
    }
    /// One typed value of x, then everything a repaint reads made current; seconds.
    double EditOnce(int iRound) {
        const std::int32_t n = collection.GetCaseCount();
        const std::int32_t at = static_cast<std::int32_t>((static_cast<std::int64_t>(iRound) * 7919) % n);
        const Clock::time_point start = Clock::now();
        collection.SetCaseDouble(at, X(), static_cast<double>(iRound % 101));
        benchmark::DoNotOptimize(ReadAll());
        benchmark::DoNotOptimize(collection.GetCaseDouble(at, f));
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    [[nodiscard]] zo_CScatterView& Scatter() const {
        return dynamic_cast<zo_CScatterView&>(*graphView->GetPlotViews().at(0));
    }
    /// The scatter plot's view drawn whole into an image; seconds.
    double DrawScatter() const {
        zan_win_CImageSurface surface(kWidth, kHeight);
        const Clock::time_point start = Clock::now();
        {
            zan_CBitmapCanvas canvas(nullptr, surface);
            Scatter().DrawIfVisible(canvas);
        }
        surface.EndDrawing();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    /// The image's top-left corners of the cases' symbols, as the view places them.
    std::vector<QPoint> Corners() {
        zo_CScatterView& scatter = Scatter();
        zan_SPoint origin;
        scatter.GetOriginInWindow(origin);
        const double radius = scatter.GetPointRadius();
        std::vector<QPoint> corners;
        corners.reserve(static_cast<std::size_t>(collection.GetCaseCount()));
        for (std::int32_t i = 0; i < collection.GetCaseCount(); ++i)
            corners.emplace_back(
                static_cast<int>(
                    origin.h +
                    scatter.GetXAxisView()->CellToPixel(collection.GetCaseDouble(i, attributes[0])) - radius),
                static_cast<int>(
                    origin.v +
                    scatter.GetYAxisView()->CellToPixel(collection.GetCaseDouble(i, attributes[1])) -
                    radius));
        return corners;
    }

    zo_CCollection collection{kDocument};
    std::array<zo_CAttributeReference, 9> attributes;
    zo_CAttributeReference f;
    zo_CSliderModel slider;
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> ownedEngines;
    zo_CGraph::NominalEngines engines;
    std::unique_ptr<zo_CGraph> graph;
    std::unique_ptr<zan_CSuperView> root;
    zo_CGraphView* graphView = nullptr;
    zo_CMeasuresTableContent table;
    zo_CStatTestNode testNode;
    std::unique_ptr<zo_CStatTest> test;
};

/// The median of a few edits' update times, in milliseconds.
double MedianEditMs(SPage& ioPage, int& ioRound) {
    std::vector<double> times;
    for (int k = 0; k < kEdits; ++k)
        times.push_back(ioPage.EditOnce(++ioRound) * 1e3);
    std::nth_element(times.begin(), times.begin() + kEdits / 2, times.end());
    return times[kEdits / 2];
}

void BM_OneEditUnderScatterSummaryTestAndSlider(benchmark::State& ioState) {
    Register();
    SPage small(100'000);
    SPage large(1'000'000);
    int round = 0;
    double smallMs = 0;
    double largeMs = 0;
    for (auto _ : ioState) {
        smallMs = MedianEditMs(small, round);
        largeMs = MedianEditMs(large, round);
    }
    ioState.counters["update_1M_ms"] = largeMs;
    ioState.counters["update_100k_ms"] = smallMs;
    ioState.counters["update_1M_over_16ms"] = largeMs / 16.0;
    ioState.counters["ratio_1M_to_100k"] = largeMs / smallMs;
}
BENCHMARK(BM_OneEditUnderScatterSummaryTestAndSlider)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The repaint after one edit at 10^6 cases: the scatter plot's 10^6 symbols drawn by its view, against
/// raw QPainter stamping the same symbol raster at the same corners into an image of the same size.
void BM_RepaintAfterOneEditAgainstQPainter(benchmark::State& ioState) {
    Register();
    SPage page(1'000'000);
    int round = 0;
    QImage symbol(8, 8, QImage::Format_ARGB32_Premultiplied);
    symbol.fill(Qt::transparent);
    {
        QPainter painter(&symbol);
        painter.setPen(Qt::black);
        painter.drawEllipse(0, 0, 4, 4);
    }
    double viewSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : ioState) {
        (void)page.EditOnce(++round);
        viewSeconds += page.DrawScatter();
        const std::vector<QPoint> corners = page.Corners();
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        const Clock::time_point start = Clock::now();
        {
            QPainter painter(&image);
            for (const QPoint& corner : corners)
                painter.drawImage(corner, symbol);
        }
        rawSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(image.constBits());
    }
    const auto runs = static_cast<double>(ioState.iterations());
    ioState.counters["view_ms"] = 1e3 * viewSeconds / runs;
    ioState.counters["raw_ms"] = 1e3 * rawSeconds / runs;
    ioState.counters["ratio_to_raw_qpainter"] = viewSeconds / rawSeconds;
}
BENCHMARK(BM_RepaintAfterOneEditAgainstQPainter)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
