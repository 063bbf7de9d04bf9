// A plotted normal curve whose mean and standard deviation are summaries of a million cases, drawn into an
// offscreen image by the function plot view, against a baseline measured in the same run: one pass over the
// same values in a plain vector computing their mean and standard deviation. The ratio is that of a
// repaint with nothing changed; after_change_ratio that of the drawing after one value changed by one ulp,
// which computes the summaries again (the mean keeps its bits), and after_moving_change_ratio that after
// one value changed by 7 (the mean moves). The standard deviation is the corrected two-pass one (a pass for
// the mean, then one over the deviations from it, both in case order), so after_change_to_two_pass compares
// that drawing with the same two passes in plain loops.
#include "app/graphs/views/plots/zo_CFunctionPlotView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "platform/zan_win_CImageSurface.h"

#include "bench/BenchApplication.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kCases = 1'000'000;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

/// A million normal values v of a collection, and a graph over it showing normalDensity(x, mean(v), s(v))
/// on a function plot, in a 1000 × 800 graph view.
struct SCurve {
    SCurve() {
        veltrabench::Application();
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterDistributions();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        zo_RegisterGraphViews();
        collection.AppendCases(kCases);
        collection.AddAttribute(v, zan_CString("v"), 0);
        std::mt19937 random(7);
        std::normal_distribution<double> normal(50.0, 10.0);
        values.resize(kCases);
        for (std::int32_t i = 0; i < kCases; ++i) {
            values[static_cast<std::size_t>(i)] = normal(random);
            collection.SetCaseDouble(i, v, values[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < 3; ++i) {
            ownedEngines.push_back(std::make_unique<zo_CNominalAnalysisEngine>(1));
            engines.push_back(ownedEngines.back().get());
        }
        graph = std::make_unique<zo_CGraph>(1, &collection, &engines);
        graph->ConnectToCaseSource();
        graph->SetPlotKindByName(zan_CString("Function Plot"));
        for (std::int32_t axis = 0; axis < 2; ++axis)
            graph->GetAxis(axis)->SetAnimationFactor(1.0, false);
        graph->GetAxis(0)->SetBounds(0.0, 100.0);
        graph->GetAxis(1)->SetBounds(0.0, 0.05);
        zo_CPlot& plot = *graph->GetPlot();
        plot.SetNewFormulaKind(zo_kPlottedFunctionKey);
        std::int16_t index = -1;
        formula = plot.GetFormulaForEditing(index);
        plot.SetNewFormulaKind(0);
        formula->SetFromKeystrokes(zan_CString("normalDensity(x,mean(v),s(v))"));
        root = std::make_unique<zan_CSuperView>(nullptr, zan_SRect(0, 0, kWidth, kHeight), 0);
        view = new zo_CGraphView(root.get(), zan_SRect(0, 0, kWidth, kHeight), graph.get());
        root->FinishCreate();
        plotView = dynamic_cast<zo_CFunctionPlotView*>(view->GetPlotViews().at(0));
    }
    /// One drawing of the plot view (its curve recomputes the formula's summaries once).
    void Draw(zan_win_CImageSurface& ioSurface) const {
        zan_CBitmapCanvas canvas(nullptr, ioSurface);
        plotView->DrawIfVisible(canvas);
    }

    zo_CCollection collection{0};
    zo_CAttributeReference v;
    std::vector<double> values;
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> ownedEngines;
    zo_CGraph::NominalEngines engines;
    std::unique_ptr<zo_CGraph> graph;
    zo_CFormula* formula = nullptr;
    std::unique_ptr<zan_CSuperView> root;
    zo_CGraphView* view = nullptr;
    zo_CFunctionPlotView* plotView = nullptr;
};

SCurve& Curve() {
    static SCurve curve;
    return curve;
}

/// The mean and standard deviation of the values in one pass (sums of the values and of their squares).
double MeanAndSd(const std::vector<double>& iValues) {
    double sum = 0.0;
    double squares = 0.0;
    for (const double value : iValues) {
        sum += value;
        squares += value * value;
    }
    const double n = static_cast<double>(iValues.size());
    const double mean = sum / n;
    return mean + std::sqrt((squares - n * mean * mean) / (n - 1.0));
}

/// The mean and standard deviation as the summaries compute them: the sum in order, then the deviations from
/// the mean and their squares in order, SS = B - A * A / n.
double MeanAndSdTwoPasses(const std::vector<double>& iValues) {
    double sum = 0.0;
    for (const double value : iValues)
        sum += value;
    const double n = static_cast<double>(iValues.size());
    const double mean = sum / n;
    double deviations = 0.0;
    double squares = 0.0;
    for (const double value : iValues) {
        const double d = value - mean;
        deviations += d;
        squares += d * d;
    }
    return mean + std::sqrt((squares - deviations * deviations / n) / (n - 1.0));
}

void BM_NormalCurveOfSummaries(benchmark::State& ioState) {
    SCurve& curve = Curve();
    zan_win_CImageSurface surface(kWidth, kHeight);
    curve.Draw(surface); // compiles the formula
    double curveSeconds = 0.0;
    double changedSeconds = 0.0;
    double movedSeconds = 0.0;
    double baselineSeconds = 0.0;
    double twoPassSeconds = 0.0;
    for (auto _ : ioState) {
        Clock::time_point start = Clock::now();
        curve.Draw(surface);
        curveSeconds += Since(start);
        start = Clock::now();
        benchmark::DoNotOptimize(MeanAndSd(curve.values));
        baselineSeconds += Since(start);
        start = Clock::now();
        benchmark::DoNotOptimize(MeanAndSdTwoPasses(curve.values));
        twoPassSeconds += Since(start);
        // One value changed and put back by the next iteration's change.
        double& first = curve.values.front();
        first = std::nextafter(first, first > 50.0 ? 0.0 : 100.0);
        curve.collection.SetCaseDouble(0, curve.v, first);
        start = Clock::now();
        curve.Draw(surface);
        changedSeconds += Since(start);
        // One value moved by 7, as an edit moves it, so that the mean's bits change; then put back.
        const double kept = first;
        first = kept + 7.0;
        curve.collection.SetCaseDouble(0, curve.v, first);
        start = Clock::now();
        curve.Draw(surface);
        movedSeconds += Since(start);
        first = kept;
        curve.collection.SetCaseDouble(0, curve.v, first);
        curve.Draw(surface);
    }
    ioState.counters["curve_ms"] = 1000.0 * curveSeconds / static_cast<double>(ioState.iterations());
    ioState.counters["after_change_ms"] = 1000.0 * changedSeconds / static_cast<double>(ioState.iterations());
    ioState.counters["after_change_ratio"] = changedSeconds / baselineSeconds;
    ioState.counters["after_moving_change_ratio"] = movedSeconds / baselineSeconds;
    ioState.counters["mean_sd_pass_ms"] =
        1000.0 * baselineSeconds / static_cast<double>(ioState.iterations());
    ioState.counters["ratio"] = curveSeconds / baselineSeconds;
    ioState.counters["two_pass_ms"] = 1000.0 * twoPassSeconds / static_cast<double>(ioState.iterations());
    ioState.counters["after_change_to_two_pass"] = changedSeconds / twoPassSeconds;
}

} // namespace

BENCHMARK(BM_NormalCurveOfSummaries)->Unit(benchmark::kMillisecond)->Iterations(10);
