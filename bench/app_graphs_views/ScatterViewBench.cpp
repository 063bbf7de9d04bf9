// Scatter plots of a million cases, each against a baseline measured in the same run: drawing (plain and
// with a numeric legend) against raw QPainter stamping the same symbols, a marquee over a tenth of them
// against a plain rectangle test, a drag of the selected points per move against a plain loop shifting
// those doubles plus one rebuild of the engine's pairs, and a repaint with three lines, squares and their
// texts against a repaint of the points alone.
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/plots/zo_CPointTracker.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_USpectrum.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/trackers/zan_MDroppableView.h"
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

// Builds scatter plot fixtures from random x, y and z values and times drawing, selecting,
// dragging and drop feedback on them. Million() supplies the large fixture that the benchmarks
// share, so each one undoes the legend, selection or lines it has set before it returns; only the
// repaint benchmark also has a small fixture of its own. Baseline input is prepared ahead of the
// timing loops, and both sides are summed with Since and reported as counters. The framework's own
// time covers both sides together and is not the figure to compare.
constexpr std::int32_t kCases = 1'000'000;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

class CCounter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification&) override { ++mCount; }
    int mCount = 0;
};

/// Counts the pairs a walk hands on.
class CCountPairs : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    // Ignores its arguments and only counts, so a timed walk shows the cost of delivering the
    // pairs, not of using them.
    void operator()(double, double, std::int32_t, std::int32_t, std::int32_t, bool) override { ++mCount; }
    std::int64_t mCount = 0;
};

/// x, y uniform on 0 .. 100 and a numeric z for the legend, in a scatter plot of a 1000 × 800 graph view.
struct SScatter {
    // The case count is a parameter because two fixtures of different size are built. The
    // registrations therefore run again for the second one and have to tolerate that.
    explicit SScatter(std::int32_t iCases) {
        veltrabench::Application();
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        zo_RegisterGraphViews();
        collection.AppendCases(iCases);
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AddAttribute(y, zan_CString("y"), 0);
        collection.AddAttribute(z, zan_CString("z"), 0);
        // Each case draws x, y and z in this order from one seeded generator; adding or reordering
        // a draw changes the data of the whole plot.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> uniform(0, 100);
        xs.resize(static_cast<std::size_t>(iCases));
        ys.resize(static_cast<std::size_t>(iCases));
        zs.resize(static_cast<std::size_t>(iCases));
        for (std::int32_t i = 0; i < iCases; ++i) {
            const auto k = static_cast<std::size_t>(i);
            xs[k] = uniform(random);
            ys[k] = uniform(random);
            zs[k] = uniform(random);
            collection.SetCaseDouble(i, x, xs[k]);
            collection.SetCaseDouble(i, y, ys[k]);
            collection.SetCaseDouble(i, z, zs[k]);
        }
        // The unique pointers own the engines, and the graph gets the list of plain pointers. Both
        // vectors are declared before graph and so outlive it.
        for (int i = 0; i < 3; ++i) {
            ownedEngines.push_back(std::make_unique<zo_CNominalAnalysisEngine>(1));
            engines.push_back(ownedEngines.back().get());
        }
        graph = std::make_unique<zo_CGraph>(1, &collection, &engines);
        graph->ConnectToCaseSource();
        // Both attributes are in place before the axes are cast and the views built, as the casts
        // below expect numeric axes and a scatter plot. z is left out until SetLegend asks for it.
        graph->PlaceAttribute(x, 0, 0);
        graph->PlaceAttribute(y, 1, 0);
        // The bounds are fixed to the range the values are drawn from, so the 0 and 100 that the
        // marquee uses for y are the ends of that axis. The reference cast throws if an axis is of
        // another type.
        for (std::int32_t position : {0, 1}) {
            auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*graph->GetAxis(position));
            axis.SetUpperBound(100.0);
            axis.SetLowerBound(0.0);
            axis.SetAnimationFactor(1.0, false);
        }
        root = std::make_unique<zan_CSuperView>(nullptr, zan_SRect(0, 0, kWidth, kHeight), 0);
        view = new zo_CGraphView(root.get(), zan_SRect(0, 0, kWidth, kHeight), graph.get());
        root->FinishCreate();
        scatter = dynamic_cast<zo_CScatterView*>(view->GetPlotViews().at(0));
        // Needs the scatter view fetched on the line before. widgets collects plain pointers,
        // which this struct does not delete.
        scatter->AddLayoutViews(root.get(), widgets);
    }
    // Looks the plot up on each call instead of caching it, so it follows a change of the graph's
    // plot. A plot of another type makes the cast throw.
    zo_CScatterPlot& Plot() const { return dynamic_cast<zo_CScatterPlot&>(*graph->GetPlot()); }
    // Returns early when the legend is already as wanted, so z is neither placed twice nor removed
    // when absent.
    void SetLegend(bool iNumeric) {
        if (iNumeric == Plot().HasNumericLegend())
            return;
        if (iNumeric)
            graph->PlaceAttribute(z, 2, 0);
        else
            graph->RemoveAttribute(2);
        // Fetched again because changing the legend can leave the graph view with another plot
        // view. Callers should read scatter and its axis views after this call, not before.
        scatter = dynamic_cast<zo_CScatterView*>(view->GetPlotViews().at(0));
    }
    /// The image's top-left corners of the cases' symbols and their squares' colours.
    void Corners(double iRadius, std::vector<QPoint>& oCorners, std::vector<QRgb>* oColors) const {
        zan_SPoint origin;
        scatter->GetOriginInWindow(origin);
        // Only the corners are cleared here. Colours are appended, so the caller passes an empty
        // vector to keep both lists matching by index.
        oCorners.clear();
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // Each case yields a corner, so the index equals the case index. An origin of 10, a
            // pixel of 200.6 and a radius of 2 add up to 208.6, which is cut to 208.
            oCorners.emplace_back(
                static_cast<int>(origin.h + scatter->GetXAxisView()->CellToPixel(xs[i]) - iRadius),
                static_cast<int>(origin.v + scatter->GetYAxisView()->CellToPixel(ys[i]) - iRadius));
            // A null oColors skips the colour work, which the plain drawing does not need.
            if (oColors != nullptr) {
                zan_SColor color;
                // Dividing by 100 brings z into 0 .. 1. The colour value is unpacked with red in
                // the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
                zan_SpectrumColor(zs[i] / 100.0, 1.0, color);
                oColors->push_back(qRgb(static_cast<int>(color.mValue & 0xFF),
                                        static_cast<int>((color.mValue >> 8) & 0xFF),
                                        static_cast<int>((color.mValue >> 16) & 0xFF)));
            }
        }
    }
    // Returns the seconds of one drawing on a fresh surface. Allocating the surface is not timed,
    // while closing the canvas and EndDrawing are, so work put off until then is still counted.
    double DrawView() const {
        zan_win_CImageSurface surface(kWidth, kHeight);
        const Clock::time_point start = Clock::now();
        {
            zan_CBitmapCanvas canvas(nullptr, surface);
            scatter->DrawIfVisible(canvas);
        }
        surface.EndDrawing();
        return Since(start);
    }

    // The collection comes first and root after graph, so destruction in reverse order takes down
    // the views, then the graph, then the engines and last the data.
    zo_CCollection collection{0};
    zo_CAttributeReference x;
    zo_CAttributeReference y;
    zo_CAttributeReference z;
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<double> zs;
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> ownedEngines;
    zo_CGraph::NominalEngines engines;
    std::unique_ptr<zo_CGraph> graph;
    std::unique_ptr<zan_CSuperView> root;
    zo_CGraphView* view = nullptr;
    zo_CScatterView* scatter = nullptr;
    std::vector<zan_CView*> widgets;
};

// One instance for the whole run: whatever a benchmark leaves changed here is what the next one
// measures.
SScatter& Million() {
    static SScatter scatter(kCases);
    return scatter;
}

// No brush is set, so only the outline is drawn. The ellipse starts at 0, 0, and for that reason
// Corners subtracts no margin.
QImage SymbolRaster() {
    QImage symbol(8, 8, QImage::Format_ARGB32_Premultiplied);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setPen(Qt::black);
    painter.drawEllipse(0, 0, 4, 4);
    return symbol;
}

void BM_ScatterDrawing(benchmark::State& ioState) {
    SScatter& plot = Million();
    const bool legend = ioState.range(0) != 0;
    // Comes before the radius and the corners are read, since it may replace the scatter view they
    // are taken from.
    plot.SetLegend(legend);
    std::vector<QPoint> corners;
    std::vector<QRgb> colors;
    plot.Corners(plot.scatter->GetPointRadius(), corners, legend ? &colors : nullptr);
    const QImage symbol = SymbolRaster();
    // The side is cut to whole pixels: a radius of 2.5 gives 5.
    const int side = static_cast<int>(2.0 * plot.scatter->GetPointRadius());
    double viewSeconds = 0.0;
    double rawSeconds = 0.0;
    for (auto _ : ioState) {
        viewSeconds += plot.DrawView();
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        const Clock::time_point start = Clock::now();
        {
            QPainter painter(&image);
            // The baseline follows what the view draws: coloured squares with the legend, a
            // stamped outline without it.
            if (legend) {
                for (std::size_t i = 0; i < corners.size(); ++i)
                    painter.fillRect(corners[i].x(), corners[i].y(), side, side, QColor(colors[i]));
            } else {
                for (const QPoint& corner : corners)
                    painter.drawImage(corner, symbol);
            }
        }
        rawSeconds += Since(start);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Takes the legend away again, so that later benchmarks on the shared fixture start from the
    // plain plot.
    plot.SetLegend(false);
    // iterations() is the number of finished rounds here, so this is the mean time of one drawing
    // in milliseconds.
    ioState.counters["view_ms"] = 1000.0 * viewSeconds / static_cast<double>(ioState.iterations());
    ioState.counters["raw_ms"] = 1000.0 * rawSeconds / static_cast<double>(ioState.iterations());
    ioState.counters["points"] = static_cast<double>(corners.size());
    ioState.counters["ratio_to_raw_qpainter"] = viewSeconds / rawSeconds;
}
BENCHMARK(BM_ScatterDrawing)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("numeric_legend")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ScatterMarquee(benchmark::State& ioState) {
    SScatter& plot = Million();
    zo_CCellLinearAxisView& xView = *plot.scatter->GetXAxisView();
    zo_CCellLinearAxisView& yView = *plot.scatter->GetYAxisView();
    // x in 40 .. 50, every y: about 100,000 cases.
    const zan_SRect rect(xView.CellToPixel(40.0), yView.CellToPixel(100.0), xView.CellToPixel(50.0),
                         yView.CellToPixel(0.0));
    // Holds the same points already converted to pixels, which keeps the axis conversion out of
    // the plain loop's time.
    std::vector<std::pair<double, double>> pixels;
    pixels.reserve(plot.xs.size());
    for (std::size_t i = 0; i < plot.xs.size(); ++i)
        pixels.emplace_back(xView.CellToPixel(plot.xs[i]), yView.CellToPixel(plot.ys[i]));
    CCounter counter;
    counter.ListenTo(plot.collection, zo_kSelectionChanged);
    double marqueeSeconds = 0.0;
    double loopSeconds = 0.0;
    double walkSeconds = 0.0;
    double changeSeconds = 0.0;
    std::int64_t selected = 0;
    int notifications = 0;
    for (auto _ : ioState) {
        // Without the clearing, later rounds would select what is already selected. Resetting the
        // counter afterwards leaves out a notification caused by the clearing itself.
        plot.collection.SetSelection(zan_CRunSet());
        counter.mCount = 0;
        Clock::time_point start = Clock::now();
        plot.scatter->SelectInRect(rect, &plot.collection, false);
        marqueeSeconds += Since(start);
        // Read at once, because the selection changes further down in the round reach the same
        // counter.
        notifications = counter.mCount;
        selected = plot.collection.GetSelectedCount();
        // The walk over the kept pairs alone, and the selection change alone with its listeners.
        start = Clock::now();
        {
            CCountPairs walk;
            plot.Plot().DoToEachPlottedPoint(walk);
            benchmark::DoNotOptimize(walk.mCount);
        }
        walkSeconds += Since(start);
        {
            // A copy is needed, as the collection's selection is emptied before chosen is set
            // again. Only the second change is timed.
            const zan_CRunSet chosen = *plot.collection.GetSelection();
            plot.collection.SetSelection(zan_CRunSet());
            start = Clock::now();
            plot.collection.SetSelection(chosen);
            changeSeconds += Since(start);
        }
        start = Clock::now();
        std::int64_t inside = 0;
        // The test includes all four edges and adds 0 or 1 per point, the plain counterpart to the
        // marquee.
        for (const auto& [h, v] : pixels)
            inside += h >= rect.left && h <= rect.right && v >= rect.top && v <= rect.bottom ? 1 : 0;
        loopSeconds += Since(start);
        benchmark::DoNotOptimize(inside);
    }
    plot.collection.SetSelection(zan_CRunSet());
    ioState.counters["selected"] = static_cast<double>(selected);
    ioState.counters["selection_notifications"] = notifications;
    // The three ratios share one denominator, so the walk and the selection change can be weighed
    // directly against the whole marquee.
    ioState.counters["ratio_to_plain_loop"] = marqueeSeconds / loopSeconds;
    ioState.counters["walk_ratio_to_plain_loop"] = walkSeconds / loopSeconds;
    ioState.counters["selection_change_ratio_to_plain_loop"] = changeSeconds / loopSeconds;
}
BENCHMARK(BM_ScatterMarquee)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScatterValueDrag(benchmark::State& ioState) {
    SScatter& plot = Million();
    const auto count = static_cast<std::int32_t>(ioState.range(0));
    zan_CRunSet chosen;
    // Spreads the selection evenly over the cases: a count of 10,000 gives a stride of 100 and the
    // cases 0, 100, up to 999,900. The count must not exceed kCases, or the stride would be 0 and
    // the same case would be added again and again.
    const std::int32_t stride = kCases / count;
    for (std::int32_t i = 0; i < count; ++i)
        chosen.Add(i * stride);
    plot.collection.SetSelection(chosen);
    zo_CCollectionOrder cases;
    cases.SetFromRunSet(plot.collection, chosen);
    std::vector<std::int32_t> indices;
    for (std::int32_t i = 0; i < count; ++i)
        indices.push_back(i * stride);
    zo_CCellLinearAxisView& xView = *plot.scatter->GetXAxisView();
    zo_CCellLinearAxisView& yView = *plot.scatter->GetYAxisView();
    double dx = 0.0;
    double dy = 0.0;
    // The drag starts at 50, 50 in the middle of the axes. The tracker gets the same spot back
    // through PixelToCell, so its start in cells agrees with its start in pixels.
    zan_SPoint start(xView.CellToPixel(50.0), yView.CellToPixel(50.0));
    zo_CPointTracker tracker(*plot.scatter, xView, yView, plot.collection, 0, cases, plot.x, plot.y,
                             xView.PixelToCell(start.h), yView.PixelToCell(start.v), dx, dy);
    zan_SPoint out;
    // OnBegin comes once before the moves and OnEnd once after them. Neither is part of the
    // measured time.
    tracker.OnBegin(out, start);
    zan_SPoint last = start;
    // The baseline shifts copies, since xs and ys are still needed unchanged by other benchmarks
    // on this fixture.
    std::vector<double> shadowX = plot.xs;
    std::vector<double> shadowY = plot.ys;
    double dragSeconds = 0.0;
    double loopSeconds = 0.0;
    double step = 1.0;
    for (auto _ : ioState) {
        // One move of the drag, then the pairs the next drawing needs.
        const zan_SPoint next(last.h + step, last.v - step);
        Clock::time_point begin = Clock::now();
        tracker.OnContinue(out, start, last, next);
        {
            CCountPairs walk;
            plot.Plot().DoToEachPoint(walk);
            benchmark::DoNotOptimize(walk.mCount);
        }
        // The walk above is inside this span, so the cost a move causes in the pairs is charged to
        // the drag and not lost.
        dragSeconds += Since(begin);
        last = next;
        step = -step;
        // A plain loop shifting those doubles, plus one rebuild of the pairs after a change.
        begin = Clock::now();
        for (const std::int32_t i : indices) {
            shadowX[static_cast<std::size_t>(i)] += 0.1;
            shadowY[static_cast<std::size_t>(i)] -= 0.1;
        }
        plot.collection.SetCaseDouble(1, plot.z, shadowX[1]);
        {
            CCountPairs walk;
            plot.Plot().DoToEachPoint(walk);
            benchmark::DoNotOptimize(walk.mCount);
        }
        loopSeconds += Since(begin);
    }
    (void)tracker.OnEnd(start, last);
    // Empties the selection for the next user of the fixture.
    plot.collection.SetSelection(zan_CRunSet());
    ioState.counters["selected"] = count;
    ioState.counters["ratio_to_loop_and_rebuild"] = dragSeconds / loopSeconds;
}
BENCHMARK(BM_ScatterValueDrag)
    ->Arg(10'000)
    ->Arg(100'000)
    ->ArgName("selected")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ScatterRepaintWithLines(benchmark::State& ioState) {
    // A repaint of a thousand cases takes tens of microseconds: each side is the mean of twenty, of which
    // the first alone would carry the cold caches of the change before it.
    const int kRepaints = ioState.range(0) == kCases ? 1 : 20;
    // Built the first time this function runs, whichever argument comes first, and kept for later
    // runs.
    static SScatter thousand(1000);
    SScatter& plot = ioState.range(0) == kCases ? Million() : thousand;
    zo_CScatterPlot& model = plot.Plot();
    auto* engine = dynamic_cast<zo_CBivariateAE*>(model.GetAnalysisEngine());
    double pointsSeconds = 0.0;
    double fullSeconds = 0.0;
    double firstSeconds = 0.0;
    std::int32_t walks = 0;
    for (auto _ : ioState) {
        // The points alone are measured first, while the lines and squares are still off.
        for (int r = 0; r < kRepaints; ++r)
            pointsSeconds += plot.DrawView();
        // These calls flip a state rather than set it. Each one needs its partner after the
        // measurement, otherwise the next round would switch the lines off here and measure the
        // wrong thing.
        model.ToggleLeastSquaresLine();
        model.ToggleMedianMedianLine();
        model.ToggleMovableLine();
        model.SetMovableLineParameters(0.5, 25.0);
        model.ToggleSquares();
        // The first drawing after the change computes the lines and their squares once; the measured
        // repaint, with nothing changed, reuses them.
        firstSeconds += plot.DrawView();
        // Read after the first drawing, so the walks that compute the lines are left out. A
        // difference of 0 means the repaints and the text update reused the results.
        const std::int32_t before = engine->GetPairWalkCount();
        for (int r = 0; r < kRepaints; ++r)
            fullSeconds += plot.DrawView();
        // Updating the texts is outside the timed sum, but the walks it causes are counted on the
        // next line.
        plot.scatter->UpdateLineTexts();
        walks += engine->GetPairWalkCount() - before;
        // Switches everything off again. The untimed drawing that follows takes the cost of this
        // change, so it does not fall on the next round's plain repaints.
        model.ToggleLeastSquaresLine();
        model.ToggleMedianMedianLine();
        model.ToggleMovableLine();
        model.ToggleSquares();
        (void)plot.DrawView();
    }
    // Divides by rounds, not by single repaints: with a thousand cases the figure covers twenty
    // repaints and the text update together.
    ioState.counters["pair_walks_per_repaint"] =
        static_cast<double>(walks) / static_cast<double>(ioState.iterations());
    // Three rounds of twenty make 60 repaints for the small plot and three for the large one. The
    // first drawing after the change happens once per round and is therefore divided by the rounds
    // alone.
    const double repaints = static_cast<double>(ioState.iterations()) * kRepaints;
    ioState.counters["points_ms"] = 1000.0 * pointsSeconds / repaints;
    ioState.counters["with_lines_ms"] = 1000.0 * fullSeconds / repaints;
    ioState.counters["first_with_lines_ms"] =
        1000.0 * firstSeconds / static_cast<double>(ioState.iterations());
    ioState.counters["ratio_to_points_only"] = fullSeconds / pointsSeconds;
}
BENCHMARK(BM_ScatterRepaintWithLines)
    ->Arg(1000)
    ->Arg(kCases)
    ->ArgName("cases")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

/// One pointer move of an attribute drag over the graph of a million cases: the view under the pointer
/// found and walked up to its drop area, the area's feedback frame shown, and the strip it frames painted
/// with it; against as many plain rectangle tests as the walk passes views. The target is 2 ms a move.
void BM_DragFeedbackPerMove(benchmark::State& ioState) {
    // Uses the shared million cases and leaves selection, legend and lines as they are.
    SScatter& plot = Million();
    zo_CAxisWrapperView& strip = *plot.view->GetAxisWrapper(0);
    zan_SRect stripFrame;
    strip.GetFrameInWindow(stripFrame);
    // The pointer's path: along the horizontal axis's strip and back over the plot.
    std::vector<zan_SPoint> path;
    // Takes the centres of 64 equal slices of the strip: for a strip from 0 to 640 these are 5,
    // 15, 25 and so on. Even points lie at the strip's mid height and odd ones at half the view's
    // height, so the pointer keeps crossing between strip and plot.
    for (int i = 0; i < 64; ++i) {
        const double h = stripFrame.left + (stripFrame.right - stripFrame.left) * (i + 0.5) / 64.0;
        path.emplace_back(h, i % 2 == 0 ? (stripFrame.top + stripFrame.bottom) / 2 : kHeight / 2.0);
    }
    std::vector<QRect> frames;
    // Collects the frames from the view under the first point up to the root. This one list serves
    // as the baseline for all points of the path, including those over the plot.
    for (zan_CView* view = plot.root->ViewAt(path.front(), true); view != nullptr; view = view->GetSuperView()) {
        zan_SRect frame;
        view->GetFrameInWindow(frame);
        frames.emplace_back(static_cast<int>(frame.left), static_cast<int>(frame.top),
                            static_cast<int>(frame.Width()), static_cast<int>(frame.Height()));
    }
    zan_win_CImageSurface surface(kWidth, kHeight);
    double moveSeconds = 0.0;
    double rectSeconds = 0.0;
    std::int64_t moves = 0;
    std::int64_t hits = 0;
    for (auto _ : ioState) {
        for (const zan_SPoint& point : path) {
            const Clock::time_point start = Clock::now();
            zan_MDroppableView* target = nullptr;
            // Climbs from the deepest view found and stops at the first one that accepts drops.
            // target stays null if the climb passes the root without finding one.
            for (zan_CView* view = plot.root->ViewAt(point, true); view != nullptr && target == nullptr;
                 view = view->GetSuperView())
                target = dynamic_cast<zan_MDroppableView*>(view);
            // Feedback and painting happen only when the strip itself is the target. Other moves
            // cost just the search, yet they count in the mean as well.
            if (target == &strip) {
                strip.DrawFeedback(point);
                zan_CBitmapCanvas canvas(nullptr, surface);
                strip.DrawIfVisible(canvas);
            }
            moveSeconds += Since(start);
            ++moves;
            const Clock::time_point rectStart = Clock::now();
            const QPoint at(static_cast<int>(point.h), static_cast<int>(point.v));
            for (const QRect& frame : frames)
                hits += frame.contains(at) ? 1 : 0;
            rectSeconds += Since(rectStart);
        }
    }
    // Comes once after all the moves, since they share one surface, and is not part of the
    // measured time.
    surface.EndDrawing();
    benchmark::DoNotOptimize(hits);
    // The mean is over single moves, 64 for each round, so five rounds make 320.
    ioState.counters["move_ms"] = 1000.0 * moveSeconds / static_cast<double>(moves);
    ioState.counters["rect_tests_ms"] = 1000.0 * rectSeconds / static_cast<double>(moves);
    ioState.counters["ratio_to_rect_tests"] = moveSeconds / rectSeconds;
    // Reports 1 or 0 for the mean move: 1.5 ms gives 1, exactly 2 ms still gives 1, and 2.1 ms
    // gives 0. A single slow move can hide behind the mean.
    ioState.counters["within_2ms"] = 1000.0 * moveSeconds / static_cast<double>(moves) <= 2.0 ? 1 : 0;
}
BENCHMARK(BM_DragFeedbackPerMove)->Unit(benchmark::kMillisecond)->Iterations(5);
