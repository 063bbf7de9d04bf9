// Dot plots of a million cases drawn into an offscreen image and a marquee over a tenth of them, each
// against a baseline measured in the same run: raw QPainter stamping the same symbol at the same points,
// and a plain loop testing the same points against the rectangle.
#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/plots/zo_CSimpleDotPlotView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/plots/zo_CCellPlot.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "platform/zan_win_CImageSurface.h"
#include "app/data/zo_DataCodes.h"

#include "bench/BenchApplication.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// Builds one graph of random values and runs two benchmarks on it that report ratios to a baseline
// instead of relying on the framework's own time. Plot() creates the shared fixture on first use:
// data first, then the engines, graph and views that point at it. Before its timing loop a
// benchmark sets the stacking it needs, because the setting stays in the fixture, and prepares the
// baseline's input. In the loop, view work and baseline are timed apart with Since, summed over
// the rounds and divided at the end.
constexpr std::int32_t kCases = 1'000'000;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

// Adds one for whatever notification arrives, so the code passed to ListenTo decides what is
// counted. The benchmark sets mCount back to zero just before the call it observes.
class CSelectionCounter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification&) override { ++mCount; }
    int mCount = 0;
};

/// A million uniform values in a graph's stacked dot plot, viewed in a 1000 × 800 graph view.
struct SPlot {
    // The order matters: application and registrations come before the objects, the cases before
    // their values, and the attribute is placed before the views are built, so that the graph view
    // already finds a dot plot.
    SPlot() {
        veltrabench::Application();
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        zo_RegisterGraphViews();
        collection.AppendCases(kCases);
        collection.AddAttribute(x, zan_CString("x"), 0);
        // The fixed seed repeats the same data from run to run, which keeps the ratios comparable.
        std::mt19937 random(11);
        std::uniform_real_distribution<double> uniform(0, 100);
        values.resize(kCases);
        // values[i] mirrors case i of the collection, so the baselines can read plain doubles
        // without going through the collection.
        for (std::int32_t i = 0; i < kCases; ++i) {
            values[static_cast<std::size_t>(i)] = uniform(random);
            collection.SetCaseDouble(i, x, values[static_cast<std::size_t>(i)]);
        }
        // ownedEngines holds the ownership, while engines lists the same objects as plain pointers
        // in the form the graph takes.
        for (int i = 0; i < 3; ++i) {
            ownedEngines.push_back(std::make_unique<zo_CNominalAnalysisEngine>(1));
            engines.push_back(ownedEngines.back().get());
        }
        graph = std::make_unique<zo_CGraph>(1, &collection, &engines);
        graph->ConnectToCaseSource();
        graph->PlaceAttribute(x, 0, 0);
        graph->GetAxis(0)->SetAnimationFactor(1.0, false);
        graph->GetAxis(1)->SetAnimationFactor(1.0, false);
        root = std::make_unique<zan_CSuperView>(nullptr, zan_SRect(0, 0, kWidth, kHeight), 0);
        view = new zo_CGraphView(root.get(), zan_SRect(0, 0, kWidth, kHeight), graph.get());
        root->FinishCreate();
        // at(0) throws if there is no plot view, and the cast gives null for a view of another
        // type, so this has to follow the placement of x and FinishCreate.
        plotView = dynamic_cast<zo_CSimpleDotPlotView*>(view->GetPlotViews().at(0));
    }
    zo_CSimpleDotPlot& Plot() const { return dynamic_cast<zo_CSimpleDotPlot&>(*graph->GetPlot()); }
    // The model offers only a toggle, so the current state is compared first; asking twice for the
    // same state changes nothing the second time.
    void SetStacked(bool iStacked) const {
        if (Plot().IsStacked() != iStacked)
            Plot().ToggleStacked();
    }
    /// The top-left corners, in the image, where the view puts the symbols of the cases.
    std::vector<QPoint> Corners() const {
        // Half the symbol size is cut to a whole number: a size of 5 gives 2.5 and then 2.
        const double r = std::trunc(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() * 0.5);
        zo_CSimpleDotPlotView::DotPlotBaseFunc stack(
            r, *plotView->GetValueAxisView(), *plotView->GetCellAxisView(), false, plotView->IsStacked());
        zan_SPoint origin;
        // The root view starts at 0, 0 and has the size of the image, so window coordinates serve
        // as image coordinates.
        plotView->GetOriginInWindow(origin);
        std::vector<QPoint> corners;
        corners.reserve(values.size());
        // Values that Place rejects get no corner, so the result can be shorter than values. With
        // an origin of 10, p of 20.7 and r of 2, the sum 28.7 is cut to 28 and lowered to 27; the
        // one subtracted makes up for the empty pixel at the left and top of the stamp.
        for (const double value : values) {
            double p = 0.0;
            double c = 0.0;
            bool overflow = false;
            if (stack.Place(value, 0, p, c, overflow))
                corners.emplace_back(static_cast<int>(origin.h + p - r) - 1,
                                     static_cast<int>(origin.v + c - r) - 1);
        }
        return corners;
    }

    // Members are destroyed in reverse order, so the views go before the graph, and the graph
    // before the engines and the collection it points to. Keep this order when adding members.
    zo_CCollection collection{0};
    zo_CAttributeReference x;
    std::vector<double> values;
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> ownedEngines;
    zo_CGraph::NominalEngines engines;
    std::unique_ptr<zo_CGraph> graph;
    std::unique_ptr<zan_CSuperView> root;
    zo_CGraphView* view = nullptr;
    zo_CSimpleDotPlotView* plotView = nullptr;
};

// Built on the first call and kept until the program ends, so the costly setup runs once and
// outside the timing loops.
SPlot& Plot() {
    static SPlot plot;
    return plot;
}

/// The symbol drawn once into a raster with transparency, as the stamps are.
QImage SymbolRaster() {
    // A new QImage has undefined pixels, hence the transparent fill. The ellipse starts at 1, 1,
    // and Corners allows for that margin.
    QImage symbol(8, 8, QImage::Format_ARGB32_Premultiplied);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(160, 160, 164));
    painter.drawEllipse(1, 1, 4, 4);
    return symbol;
}

void BM_DotPlotDrawing(benchmark::State& ioState) {
    SPlot& plot = Plot();
    plot.SetStacked(ioState.range(0) != 0);
    // Taken after SetStacked, because the placement depends on the stacking.
    const std::vector<QPoint> corners = plot.Corners();
    const QImage symbol = SymbolRaster();
    double viewSeconds = 0.0;
    double rawSeconds = 0.0;
    for (auto _ : ioState) {
        zan_win_CImageSurface surface(kWidth, kHeight);
        Clock::time_point start = Clock::now();
        {
            // The inner scope ends the canvas before EndDrawing, and both are inside the timed
            // span. Creating the surface is not.
            zan_CBitmapCanvas canvas(nullptr, surface);
            plot.plotView->DrawIfVisible(canvas);
        }
        surface.EndDrawing();
        viewSeconds += Since(start);
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The clock starts after the image is allocated and filled, and stops after the painter is
        // destroyed, so only the stamping and the painter's own cost count.
        start = Clock::now();
        {
            QPainter painter(&image);
            for (const QPoint& corner : corners)
                painter.drawImage(corner, symbol);
        }
        rawSeconds += Since(start);
        benchmark::DoNotOptimize(image.constBits());
    }
    ioState.counters["points"] = static_cast<double>(corners.size());
    // A quotient of sums: 1.5 s for the view against 0.5 s for the stamps gives 3, and a value
    // below 1 means the view was faster.
    ioState.counters["ratio_to_raw_qpainter"] = viewSeconds / rawSeconds;
}
BENCHMARK(BM_DotPlotDrawing)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("stacked")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_Marquee(benchmark::State& ioState) {
    SPlot& plot = Plot();
    plot.SetStacked(false);
    auto* axis = plot.plotView->GetValueAxisView();
    // A tenth of the value range, 40 .. 50: about 100,000 of the cases.
    const zan_SRect rect(axis->ValueToPixel(0, 40.0), 0.0, axis->ValueToPixel(0, 50.0), kHeight);
    // The pixels are converted beforehand, so the baseline loop measures comparisons only.
    std::vector<double> pixels;
    pixels.reserve(plot.values.size());
    for (const double value : plot.values)
        pixels.push_back(axis->ValueToPixel(0, value));
    CSelectionCounter counter;
    counter.ListenTo(plot.collection, zo_kSelectionChanged);
    double marqueeSeconds = 0.0;
    double loopSeconds = 0.0;
    double placeSeconds = 0.0;
    double changeSeconds = 0.0;
    std::int64_t selected = 0;
    int notifications = 0;
    for (auto _ : ioState) {
        // Each round starts from an empty selection. The counter is zeroed afterwards, so a
        // notification sent by the clearing is not counted.
        plot.collection.SetSelection(zan_CRunSet());
        counter.mCount = 0;
        Clock::time_point start = Clock::now();
        plot.plotView->SelectInRect(rect, &plot.collection, false);
        marqueeSeconds += Since(start);
        notifications = counter.mCount;
        selected = plot.collection.GetSelectedCount();
        // The same marks placed and tested, without the selection change and its listeners.
        start = Clock::now();
        {
            zan_CRunSet hits;
            auto select = plot.plotView->MakeSelectAPointFunc(rect, hits);
            plot.plotView->GetCellPlot()->DoToEachValue(*select);
            benchmark::DoNotOptimize(hits.IsEmpty());
        }
        placeSeconds += Since(start);
        // The selection change alone, with its listeners.
        {
            // This has to be a copy, since the next line empties the collection's own selection.
            // The clock starts only after that clearing.
            const zan_CRunSet chosen = *plot.collection.GetSelection();
            plot.collection.SetSelection(zan_CRunSet());
            start = Clock::now();
            plot.collection.SetSelection(chosen);
            changeSeconds += Since(start);
        }
        start = Clock::now();
        std::int64_t inside = 0;
        // Both edges count as inside. The vertical test is left out because the rectangle spans
        // the full height.
        for (const double pixel : pixels)
            inside += pixel >= rect.left && pixel <= rect.right ? 1 : 0;
        loopSeconds += Since(start);
        benchmark::DoNotOptimize(inside);
    }
    // The selected count and the notifications are those of the last round, whereas the ratios
    // cover the sum of the rounds.
    ioState.counters["selected"] = static_cast<double>(selected);
    ioState.counters["selection_notifications"] = notifications;
    ioState.counters["ratio_to_plain_loop"] = marqueeSeconds / loopSeconds;
    ioState.counters["placing_ratio_to_plain_loop"] = placeSeconds / loopSeconds;
    ioState.counters["selection_change_ratio_to_plain_loop"] = changeSeconds / loopSeconds;
}
BENCHMARK(BM_Marquee)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
