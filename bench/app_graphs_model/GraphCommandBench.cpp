// The graph commands over a million cases: a drop end to end, undo and redo of a kind change and a
// rescale on unchanged data, each against a plain baseline measured in the same run.
#include "app/graphs/model/plots/zo_CCellPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CPreserveGraphStateCmd.h"
#include "app/graphs/model/axes/zo_CRescaleAxesCommand.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CUnivariateAE.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_RegisterFrameworkCore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

// Times graph commands on a collection of a million random values that SData fills and also keeps
// in a plain vector. Drop goes through the stages of dropping an attribute on an empty graph, and
// EngineBuild does the analysis part of that work without a graph, as its baseline. The other two
// benchmarks set up one graph content before their loop and then run commands on it repeatedly.
// DrawPass follows each kind change, undo and redo, so work put off until the values are read is
// still counted.
constexpr int32_t kCases = 1'000'000;
constexpr uint32_t kDocument = 0x3699;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

void RegisterAll() {
    // The static is initialized on the first call, so the registrations run once however many
    // SData objects are made.
    static const bool sDone = [] {
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        return true;
    }();
    (void)sDone;
}

struct SData {
    SData() : collection(kDocument) {
        RegisterAll();
        std::mt19937 random(36);
        std::uniform_real_distribution<double> uniform(0, 100);
        collection.AddAttribute(x, zan_CString("u"), 0);
        collection.AppendCases(kCases);
        values.resize(kCases);
        for (int32_t i = 0; i < kCases; ++i) {
            // The vector mirrors the column, so the baseline loop reads the same numbers without
            // going through the collection.
            values[static_cast<size_t>(i)] = uniform(random);
            collection.SetCaseDouble(i, x, values[static_cast<size_t>(i)]);
        }
    }
    zo_CCollection collection;
    zo_CAttributeReference x;
    std::vector<double> values;
};

// One pass over the plot's values, as its first drawing makes.
double DrawPass(zo_CPlot& ioPlot) {
    struct CSum : zo_UAnalysis::CDoToEachValueFunc {
        void operator()(double iValue, int32_t, int32_t, int32_t, bool) override { mTotal += iValue; }
        double mTotal = 0;
    } sum;
    if (auto* cells = dynamic_cast<zo_CCellPlot*>(&ioPlot))
        cells->DoToEachValue(sum);
    return sum.mTotal;
}

// What a drop does to a graph without a source: the snapshot, the source, the placement (kind, engine,
// axis fit) in one deferral, then the first drawing pass.
double Drop(SData& ioData, zo_CGraphContent& ioContent, double* oSteps) {
    auto start = Clock::now();
    const auto begin = start;
    zo_CGraph& graph = *ioContent.GetLayout().GetGraph();
    // Made before the source is set, so that it records the graph as it was before the drop. It
    // lives until the function returns, and its destruction falls outside the returned time.
    auto snapshot = std::make_unique<zo_CPreserveGraphStateCmd>(nullptr, ioContent, 704, 22, 23);
    oSteps[0] += Since(start);
    start = Clock::now();
    // Opened before the source is set and closed after the placement, so both changes fall into
    // one deferral. Opening it is charged to the source step, and closing it has a step of its
    // own.
    graph.BeginDeferral();
    ioContent.SetSourceCollection(&ioData.collection);
    oSteps[1] += Since(start);
    start = Clock::now();
    graph.PlaceAttribute(ioData.x, 0, 0);
    oSteps[2] += Since(start);
    start = Clock::now();
    graph.EndDeferral();
    oSteps[3] += Since(start);
    start = Clock::now();
    benchmark::DoNotOptimize(DrawPass(*graph.GetPlot()));
    oSteps[4] += Since(start);
    // Measured from the first clock reading, so the total also takes in the small gaps between the
    // steps.
    return Since(begin);
}

// A dot plot's engine alone: made over the node the graph reads (its filter, or the collection itself) for
// the attribute, its range asked for (the axis fit) and its values visited once (the first drawing).
double EngineBuild(SData& ioData, zo_CCaseDataNode& ioNode) {
    // The clock starts before the engine is constructed, so construction counts. The destructors
    // run after the returned value is computed and do not.
    const auto start = Clock::now();
    zo_CUnivariateAE engine(kDocument);
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> categories;
    engine.SetSource(&ioNode);
    engine.SetAttributes({ioData.x}, {false});
    // Gives the engine three category engines, all reading the same node, so the work resembles
    // that of an engine inside a graph.
    for (int32_t i = 0; i < 3; ++i) {
        categories.push_back(std::make_unique<zo_CNominalAnalysisEngine>(kDocument));
        categories.back()->SetSource(&ioNode);
        engine.SetCategoryEngine(i, categories.back().get());
    }
    double low = 0, high = 0;
    bool whole = false;
    engine.GetRange(0, low, high, whole);
    struct CSum : zo_UAnalysis::CDoToEachValueFunc {
        void operator()(double iValue, int32_t, int32_t, int32_t, bool) override { mTotal += iValue; }
        double mTotal = 0;
    } sum;
    engine.DoToEachValue(sum);
    benchmark::DoNotOptimize(low + high + sum.mTotal);
    return Since(start);
}

void BM_DropEndToEnd(benchmark::State& ioState) {
    SData data;
    double dropSeconds = 0, buildSeconds = 0, directSeconds = 0;
    double steps[5] = {};
    int32_t shown = 0;
    for (auto _ : ioState) {
        ioState.PauseTiming();
        // A new content for each iteration gives Drop a graph without a source; making and
        // destroying it is kept out of the library's timing.
        auto content = std::make_unique<zo_CGraphContent>(kDocument);
        ioState.ResumeTiming();
        dropSeconds += Drop(data, *content, steps);
        // Must follow Drop, which is what connects the content to the collection. The next line
        // repeats the build on the collection itself, so the two differ in the node they read.
        buildSeconds += EngineBuild(data, content->GetCaseClient());
        directSeconds += EngineBuild(data, data.collection);
        ioState.PauseTiming();
        shown = content->GetLayout().GetGraph()->GetPlot()->GetCaseCount();
        content.reset();
        ioState.ResumeTiming();
    }
    ioState.counters["drop_to_engine_build"] = dropSeconds / buildSeconds;
    // A value of 1.2 means that reading through the content's node takes 20 percent longer than
    // reading the collection directly.
    ioState.counters["filter_engine_to_direct_engine"] = buildSeconds / directSeconds;
    ioState.counters["drop_ms"] = dropSeconds * 1000 / static_cast<double>(ioState.iterations());
    ioState.counters["cases_shown"] = shown;
    // In the order in which Drop fills its steps; changing one means changing the other.
    const char* const names[] = {"snapshot_ms", "source_ms", "place_ms", "end_ms", "draw_ms"};
    for (int i = 0; i < 5; ++i)
        ioState.counters[names[i]] = steps[i] * 1000 / static_cast<double>(ioState.iterations());
}
BENCHMARK(BM_DropEndToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KindChangeUndoRedo(benchmark::State& ioState) {
    SData data;
    zo_CGraphContent content(kDocument);
    content.SetSourceCollection(&data.collection);
    zo_CGraph& graph = *content.GetLayout().GetGraph();
    graph.PlaceAttribute(data.x, 0, 0);
    double buildSeconds = 0, undoSeconds = 0, redoSeconds = 0;
    for (auto _ : ioState) {
        // Each round ends with the redo, which leaves a line plot, so the dot plot is restored and
        // drawn here before anything is timed.
        graph.SetPlotKindByName(zan_CString("Dot Plot"));
        benchmark::DoNotOptimize(DrawPass(*graph.GetPlot()));
        // Constructed between the two kind changes, so the state it keeps for undo is the dot
        // plot.
        zo_CPreserveGraphStateCmd command(nullptr, content, 704, 58, 59);
        auto start = Clock::now();
        graph.SetPlotKindByName(zan_CString("Line Plot"));
        // Drawing is part of the build time, as it is for undo and redo below, so the three sums
        // compare like with like.
        benchmark::DoNotOptimize(DrawPass(*graph.GetPlot()));
        buildSeconds += Since(start);
        start = Clock::now();
        command.UndoIt();
        benchmark::DoNotOptimize(DrawPass(*graph.GetPlot()));
        undoSeconds += Since(start);
        start = Clock::now();
        // Needs the undo before it: the redo goes from the dot plot back to the line plot that the
        // timed change made.
        command.RedoIt();
        benchmark::DoNotOptimize(DrawPass(*graph.GetPlot()));
        redoSeconds += Since(start);
    }
    ioState.counters["undo_to_build"] = undoSeconds / buildSeconds;
    ioState.counters["build_ms"] = buildSeconds * 1000 / static_cast<double>(ioState.iterations());
    ioState.counters["redo_to_build"] = redoSeconds / buildSeconds;
}
BENCHMARK(BM_KindChangeUndoRedo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RescaleOnUnchangedData(benchmark::State& ioState) {
    SData data;
    zo_CGraphContent content(kDocument);
    content.SetSourceCollection(&data.collection);
    zo_CGraph& graph = *content.GetLayout().GetGraph();
    graph.PlaceAttribute(data.x, 0, 0);
    // Draws once before the loop, so work done on first reading the values isn't charged to the
    // first rescale.
    benchmark::DoNotOptimize(DrawPass(*graph.GetPlot()));
    double rescaleSeconds = 0, passSeconds = 0;
    for (auto _ : ioState) {
        auto start = Clock::now();
        // The command is built inside the timed span, so whatever it records at construction
        // counts along with the three calls.
        zo_CRescaleAxesCommand command(nullptr, content.GetLayout());
        command.DoIt();
        command.UndoIt();
        command.RedoIt();
        rescaleSeconds += Since(start);
        start = Clock::now();
        // The baseline finds the smallest and largest value, as a fit from scratch would have to.
        // The start values make the first element replace both bounds.
        double low = std::numeric_limits<double>::max(), high = -low;
        for (double value : data.values) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
        passSeconds += Since(start);
        benchmark::DoNotOptimize(low + high);
    }
    // Far below 1: the rescale and its undo and redo make no pass over the cases.
    ioState.counters["rescale_undo_redo_to_one_pass"] = rescaleSeconds / passSeconds;
}
BENCHMARK(BM_RescaleOnUnchangedData)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
