// The graph over a million cases: a pasted batch, kind changes by name and a residual plot, each
// against a plain baseline measured in the same run.
#include "app/graphs/model/plots/zo_CBoxPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/plots/zo_CPercentilePlot.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"

#include "app/analysis/zo_CDoToEachDistBinFunc.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CPercentAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

// Builds collections of a million seeded random cases, puts graphs over them and times graph work
// against work without a graph. SGraph holds the collection, the category engines and the graph
// together; a benchmark fills it, calls MakeGraph, places attributes and then enters its loop.
// Each part is timed with Since and added to a sum, and the ratios of these sums become counters,
// so they don't depend on the library's own timing. Baselines run in the same loop as the graph
// work, which keeps both under the same machine conditions.
constexpr int32_t kCases = 1'000'000;
constexpr uint32_t kDocument = 0x3599;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

// The initializer of the local static runs on the first call and is skipped on later ones, so each
// SGraph can call this without registering twice.
void RegisterAll() {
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

// The seed fixes the sequence, so a benchmark gets the same data each time it runs. Values lie
// from 0 up to, but not including, 100.
std::vector<double> Values(uint32_t iSeed) {
    std::mt19937 random(iSeed);
    std::uniform_real_distribution<double> uniform(0, 100);
    std::vector<double> values(kCases);
    for (double& value : values)
        value = uniform(random);
    return values;
}

// A graph over a collection with the three category engines a layout would give it.
struct SGraph {
    SGraph() : collection(kDocument) {
        RegisterAll();
        for (int i = 0; i < 3; ++i) {
            // owned keeps the engines alive while engines holds the plain pointers the graph
            // takes; both lists have the same order.
            owned.push_back(std::make_unique<zo_CNominalAnalysisEngine>(kDocument));
            engines.push_back(owned.back().get());
        }
        collection.AddAttribute(x, zan_CString("u"), 0);
        collection.AddAttribute(y, zan_CString("w"), 0);
    }
    // Appends the rows but writes from index 0, so the collection must be empty beforehand. Both
    // vectors need at least kCases elements, since they are indexed without a check.
    void Fill(const std::vector<double>& iXs, const std::vector<double>& iYs) {
        collection.AppendCases(kCases);
        for (int32_t i = 0; i < kCases; ++i) {
            collection.SetCaseDouble(i, x, iXs[static_cast<size_t>(i)]);
            collection.SetCaseDouble(i, y, iYs[static_cast<size_t>(i)]);
        }
    }
    void MakeGraph() {
        // The graph is given the addresses of two members, so this object must stay where it is
        // once the graph exists.
        graph = std::make_unique<zo_CGraph>(kDocument, &collection, &engines);
        graph->ConnectToCaseSource();
    }
    zo_CCollection collection;
    zo_CAttributeReference x, y;
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> owned;
    zo_CGraph::NominalEngines engines;
    // Declared last and therefore destroyed first, while the collection and the engines it was
    // given still exist.
    std::unique_ptr<zo_CGraph> graph;
};

class CCountChoices : public zan_MReceiver {
public:
    // Registers for the one code that marks the start of a graph update, so the count is the
    // number of these notifications and the handler needn't look at the code.
    explicit CCountChoices(zan_MNotifier& iGraph) { ListenTo(iGraph, zo_kGraphUpdateBeginCode); }
    void ReceiveNotification(zan_CNotification&) override { ++mChoices; }
    int32_t mChoices = 0;
};

// One bracket: a million copied cases with their values inserted, as a paste does.
double Paste(SGraph& ioData, zo_CCollection& iCopied) {
    const auto start = Clock::now();
    // The bracket is opened and closed inside the timed span, so work that listeners put off until
    // EndBracket is charged to the paste.
    ioData.collection.BeginBracket();
    ioData.collection.InsertCasesFrom(iCopied, 0, 0, kCases);
    ioData.collection.EndBracket();
    return Since(start);
}

void BM_PasteIntoAGraphedCollection(benchmark::State& ioState) {
    SGraph copied;
    copied.Fill(Values(11), Values(10));
    SGraph plain;
    SGraph graphed;
    // Only this collection gets a graph; plain takes the same paste without one, so the difference
    // between the two times is the cost of having a graph listen.
    graphed.MakeGraph();
    graphed.graph->PlaceAttribute(graphed.x, 0, 0);
    // Attached after the attribute is placed, so updates caused by the setup aren't counted.
    CCountChoices choices(*graphed.graph);
    double plainSeconds = 0, graphSeconds = 0;
    int32_t pastes = 0;
    int32_t shown = 0;
    for (auto _ : ioState) {
        plainSeconds += Paste(plain, copied.collection);
        graphSeconds += Paste(graphed, copied.collection);
        ++pastes;
        ioState.PauseTiming();
        // Must be read before the cases are removed below, as the plot's count is meant to show
        // that the pasted cases reached it.
        shown = graphed.graph->GetPlot()->GetCaseCount();
        // Emptying both collections gives the next iteration the same starting point; otherwise
        // the second paste would go into a collection that already holds a million cases.
        plain.collection.RemoveCases(0, kCases);
        graphed.collection.RemoveCases(0, kCases);
        ioState.ResumeTiming();
    }
    ioState.counters["ratio_to_paste_without_graph"] = graphSeconds / plainSeconds;
    ioState.counters["kind_choices_per_paste"] = static_cast<double>(choices.mChoices) / pastes;
    ioState.counters["cases_shown"] = shown;
}
BENCHMARK(BM_PasteIntoAGraphedCollection)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a first drawing of the kind asks of its model.
void FirstDrawQueries(zo_CPlot& ioPlot) {
    struct CCountBins : zo_CDoToEachDistBinFunc {
        void operator()(int32_t, int32_t, double, double, double iCount, double) override { mTotal += iCount; }
        double mTotal = 0;
    };
    struct CCountValues : zo_UAnalysis::CDoToEachValueFunc {
        void operator()(double iValue, int32_t, int32_t, int32_t, bool) override { mTotal += iValue; }
        double mTotal = 0;
    };
    if (auto* histogram = dynamic_cast<zo_CHistogram*>(&ioPlot)) {
        CCountBins bins;
        histogram->DoToEachBin(bins);
        // Using the total keeps the compiler from dropping the walk that produced it.
        benchmark::DoNotOptimize(bins.mTotal);
    } else if (auto* box = dynamic_cast<zo_CBoxPlot*>(&ioPlot)) {
        benchmark::DoNotOptimize(box->GetUpperWhiskerEnd(0) + box->GetLowerWhiskerEnd(0));
    } else if (auto* percentile = dynamic_cast<zo_CPercentilePlot*>(&ioPlot)) {
        benchmark::DoNotOptimize(percentile->GetPercentEngine()->GetPercentile(0, 0.5));
    } else if (auto* cells = dynamic_cast<zo_CCellPlot*>(&ioPlot)) {
        CCountValues values;
        cells->DoToEachValue(values);
        benchmark::DoNotOptimize(values.mTotal);
    }
}

void BM_KindChangesByName(benchmark::State& ioState) {
    SGraph data;
    const std::vector<double> xs = Values(12);
    data.Fill(xs, Values(13));
    data.MakeGraph();
    data.graph->PlaceAttribute(data.x, 0, 0);
    const char* const kinds[] = {"Histogram", "Box Plot", "Percentile Plot", "Dot Plot"};
    // Indexed like kinds, so seconds[1] is the box plot's sum; the counters below rely on that
    // order.
    std::vector<double> seconds(4, 0.0);
    double sortSeconds = 0;
    for (auto _ : ioState) {
        for (size_t k = 0; k < 4; ++k) {
            const auto start = Clock::now();
            // Each change starts from the kind before it. The first iteration's histogram replaces
            // whatever plot placing the attribute gave, and later ones replace the dot plot left
            // by the previous round.
            data.graph->SetPlotKindByName(zan_CString(kinds[k]));
            FirstDrawQueries(*data.graph->GetPlot());
            seconds[k] += Since(start);
        }
        // Copied before the clock starts, so the baseline is the sort alone, and xs stays unsorted
        // for the next iteration.
        std::vector<double> copy = xs;
        const auto start = Clock::now();
        std::sort(copy.begin(), copy.end());
        sortSeconds += Since(start);
        benchmark::DoNotOptimize(copy.data());
    }
    // Both sums cover the same iterations, so their ratio needs no averaging: 0.30 s of histograms
    // against 0.24 s of sorting gives 1.25.
    ioState.counters["histogram_to_sort"] = seconds[0] / sortSeconds;
    ioState.counters["box_to_sort"] = seconds[1] / sortSeconds;
    ioState.counters["percentile_to_sort"] = seconds[2] / sortSeconds;
    ioState.counters["dot_to_sort"] = seconds[3] / sortSeconds;
}
BENCHMARK(BM_KindChangesByName)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ResidualPlot(benchmark::State& ioState) {
    SGraph data;
    const std::vector<double> xs = Values(14);
    std::vector<double> ys = Values(15);
    // Makes y follow x with a little noise, so the fitted line has a clear slope. For x = 40 and a
    // raw value of 50, y becomes 20 + 5 = 25.
    for (size_t i = 0; i < ys.size(); ++i)
        ys[i] = xs[i] * 0.5 + ys[i] * 0.1;
    data.Fill(xs, ys);
    data.MakeGraph();
    data.graph->PlaceAttribute(data.x, 0, 0);
    data.graph->PlaceAttribute(data.y, 1, 0);
    // The cast is to a reference, so a plot of another kind throws std::bad_cast here instead of
    // continuing with a null pointer.
    auto& main = dynamic_cast<zo_CScatterPlot&>(*data.graph->GetPlot());
    double slope = 0, intercept = 0;
    // Fitted once before the loop; the baseline reuses slope and intercept, so its time covers the
    // residuals but not the fit.
    main.GetLeastSquaresLine(0, 1, slope, intercept);
    double residualSeconds = 0, plainSeconds = 0;
    bool shared = true;
    for (auto _ : ioState) {
        // The residual graph shares the collection and the category engines with the main one. It
        // is built and connected before the clock starts, so the time is that of MakeResidualPlot
        // alone.
        auto residual = std::make_unique<zo_CGraph>(kDocument, &data.collection, &data.engines);
        residual->ConnectToCaseSource();
        auto start = Clock::now();
        data.graph->MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
        residualSeconds += Since(start);
        // Compares the engine pointers of the two plots. One mismatch makes the flag false for the
        // rest of the run.
        shared = shared && residual->GetPlot()->GetAnalysisEngine() == main.GetAnalysisEngine();
        start = Clock::now();
        // low starts at the largest double and high at its negative, so the first residual
        // replaces both.
        double low = std::numeric_limits<double>::max(), high = -low;
        for (size_t i = 0; i < xs.size(); ++i) {
            const double r = ys[i] - (intercept + slope * xs[i]);
            low = std::min(low, r);
            high = std::max(high, r);
        }
        plainSeconds += Since(start);
        benchmark::DoNotOptimize(low + high);
        ioState.PauseTiming();
        // The main graph was handed a plain pointer to the residual graph, so the link is removed,
        // with the same line arguments it was made with, before the graph is destroyed.
        data.graph->RemoveResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
        residual.reset();
        ioState.ResumeTiming();
    }
    ioState.counters["ratio_to_plain_residual_loop"] = residualSeconds / plainSeconds;
    ioState.counters["engine_shared"] = shared ? 1 : 0;
}
BENCHMARK(BM_ResidualPlot)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
