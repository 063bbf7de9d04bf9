// Scatter plot walks, axis fitting and line chains over a million cases, each against a plain baseline
// measured in the same run.
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/lines/zo_CLineChainFunc.h"
#include "app/graphs/model/plots/zo_CLineScatterPlot.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_RegisterFrameworkCore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

// Times a line scatter plot without a graph around it: SData wires the plot by hand to a
// collection, an analysis engine and two axes. The benchmarks share that one object through Data,
// so building the million cases is paid for once, and what one benchmark changes in it stays
// changed for the next. They walk the points with small functors that count instead of drawing,
// and compare the times with loops over the plain vectors xs and ys.
constexpr int32_t kCases = 1'000'000;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

struct SData {
    // The registrations come first in the body, before cases and attributes are added. They have
    // no guard of their own and rely on Data making a single object.
    SData() : collection(0) {
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        collection.AppendCases(kCases);
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AddAttribute(y, zan_CString("y"), 0);
        collection.AddAttribute(ten, zan_CString("ten"), 0);
        collection.AddAttribute(many, zan_CString("many"), 0);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> uniform(0, 100);
        xs.resize(kCases);
        ys.resize(kCases);
        for (int32_t i = 0; i < kCases; ++i) {
            const auto at = static_cast<size_t>(i);
            xs[at] = uniform(random);
            // Gives a nearly linear cloud: for x = 40 and a second draw of 50, y is 20 + 5 = 25.
            ys[at] = xs[at] / 2 + uniform(random) / 10;
            collection.SetCaseDouble(i, x, xs[at]);
            collection.SetCaseDouble(i, y, ys[at]);
            collection.SetCaseDouble(i, ten, i % 10);
            collection.SetCaseDouble(i, many, i % 10000);
        }
        plot.ResetAnalysisEngine();
        plot.GetAnalysisEngine()->SetSource(&collection);
        plot.GetAnalysisEngine()->SetAttributes({x, y}, {false, false});
        space = std::make_unique<zo_CCoordinateSpace>();
        space->AddAxis(&axisX);
        space->AddAxis(&axisY);
        // Ownership passes to the plot, which leaves the member space empty; the axes must be
        // added before this.
        plot.SetCoordinateSpace(std::move(space));
    }
    zo_CCollection collection;
    zo_CAttributeReference x, y, ten, many;
    std::vector<double> xs, ys;
    zo_CLineScatterPlot plot{0};
    zo_CCellLinearAxis axisX{0}, axisY{1};
    std::unique_ptr<zo_CCoordinateSpace> space;
};

SData& Data() {
    // Built on the first call, inside the setup of whichever benchmark runs first and before its
    // loop.
    static SData sData;
    return sData;
}

struct CCount : zo_UAnalysis::CDoToEachPairedValueFunc {
    // Does very little per point, so the measured time is mostly that of the walk.
    void operator()(double iX, double, int32_t, int32_t, int32_t, bool) override { count += iX > 50 ? 1 : 0; }
    int64_t count = 0;
};

// Stands in for a real drawing: points go through a simple scaling, and segments are counted
// instead of painted, which leaves the cost of following the chains.
class CCountingChain : public zo_CLineChainFunc {
public:
    using zo_CLineChainFunc::zo_CLineChainFunc;
    int64_t mSegments = 0;

protected:
    void MapToPixels(double iX, double iY, double& oH, double& oV) const override {
        oH = iX * 4;
        oV = iY * 4;
    }
    void DrawSegment(double, double, double, double) override { ++mSegments; }
};

double PlainPairLoop(const SData& iData, int64_t& oCount) {
    const auto start = Clock::now();
    // The comparison of y with itself is false for NaN, so such a pair adds 0. It makes the
    // baseline read both vectors, as a walk over pairs does.
    for (size_t i = 0; i < iData.xs.size(); ++i)
        oCount += iData.xs[i] > 50 && iData.ys[i] == iData.ys[i] ? 1 : 0;
    return Since(start);
}

void BM_DoToEachPoint(benchmark::State& ioState) {
    SData& data = Data();
    auto* engine = dynamic_cast<zo_CBivariateAE*>(data.plot.GetAnalysisEngine());
    double plotSeconds = 0, engineSeconds = 0, plainSeconds = 0;
    for (auto _ : ioState) {
        CCount viaPlot, viaEngine;
        auto start = Clock::now();
        data.plot.DoToEachPoint(viaPlot);
        plotSeconds += Since(start);
        start = Clock::now();
        // Walks the same pairs directly through the engine, so plotSeconds / engineSeconds shows
        // what going through the plot adds.
        engine->DoToEachPairedValue(viaEngine);
        engineSeconds += Since(start);
        int64_t plain = 0;
        plainSeconds += PlainPairLoop(data, plain);
        benchmark::DoNotOptimize(viaPlot.count + viaEngine.count + plain);
    }
    ioState.counters["ratio_to_engine_walk"] = plotSeconds / engineSeconds;
    ioState.counters["ratio_to_plain_loop"] = plotSeconds / plainSeconds;
}
BENCHMARK(BM_DoToEachPoint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScaleAxisToData(benchmark::State& ioState) {
    SData& data = Data();
    double editedSeconds = 0, unchangedSeconds = 0, plainSeconds = 0;
    int32_t edit = 0;
    for (auto _ : ioState) {
        // Each edit lies above the generated values, which stay below 100, and above the edit
        // before it: 150, 151, 152 and so on. The upper end of the data therefore moves each time,
        // and the fit that follows can't reuse the old range. The remainder keeps the case index
        // valid.
        data.collection.SetCaseDouble(edit % kCases, data.x, 150.0 + edit);
        ++edit;
        auto start = Clock::now();
        data.plot.ScaleAxisToData(0);
        editedSeconds += Since(start);
        start = Clock::now();
        // Nothing has changed since the call above, so this one measures a fit on unchanged data.
        data.plot.ScaleAxisToData(0);
        unchangedSeconds += Since(start);
        start = Clock::now();
        const auto [low, high] = std::minmax_element(data.xs.begin(), data.xs.end());
        plainSeconds += Since(start);
        benchmark::DoNotOptimize(*low + *high + data.axisX.GetUpperBound());
    }
    ioState.counters["edited_ratio_to_minmax"] = editedSeconds / plainSeconds;
    ioState.counters["unchanged_ratio_to_minmax"] = unchangedSeconds / plainSeconds;
}
BENCHMARK(BM_ScaleAxisToData)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LineChains(benchmark::State& ioState) {
    SData& data = Data();
    zo_CNominalAnalysisEngine legend(0);
    legend.SetSource(&data.collection);
    // The benchmark's argument picks the grouping attribute: 10 takes ten, and anything else takes
    // many.
    legend.SetCategoryAttribute(ioState.range(0) == 10 ? data.ten : data.many);
    data.plot.SetCategoryEngine(2, &legend);
    double chainSeconds = 0, plainSeconds = 0;
    for (auto _ : ioState) {
        auto start = Clock::now();
        // Made anew in each iteration, so no points carry over from the last walk. CountGroups
        // gives the number of chains and must be asked after the legend engine is set.
        CCountingChain chain(data.plot.CountGroups());
        data.plot.DoToEachPoint(chain);
        chainSeconds += Since(start);
        int64_t plain = 0;
        plainSeconds += PlainPairLoop(data, plain);
        benchmark::DoNotOptimize(chain.mSegments + plain);
    }
    // The plot outlives this function, while legend is a local, so the pointer is cleared before
    // legend is destroyed.
    data.plot.SetCategoryEngine(2, nullptr);
    ioState.counters["ratio_to_plain_loop"] = chainSeconds / plainSeconds;
}
BENCHMARK(BM_LineChains)
    ->ArgName("groups")
    ->Arg(10)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
