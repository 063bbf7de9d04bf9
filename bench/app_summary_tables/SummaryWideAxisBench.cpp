// A summary table whose column attribute gives every case a category of its own (names dropped across),
// with the basic statistics: the rebuild that adding the attribute makes, widths fitted, at 1,000 and
// 10,000 cases in the same run. A rebuild that costs the same per category at both sizes grows linearly.
// Then the undo of a delete under such a table, putting back 100 cases in 100 runs against one run.
#include "SummaryTableBenchSupport.h"

#include "app/summary_tables/zo_CMeasuresTableContent.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/collections/zo_CCollection.h"

#include "framework/core/zan_CRunSet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <utility>

namespace {

using summarybench::Clock;
using summarybench::Since;

/** A collection of names, mpg and origin, and a summary table of mpg down and origin across with the basic
 * statistics. */
struct STable {
    explicit STable(int32_t iCases) : collection(0) {
        collection.AppendCases(iCases);
        collection.AddAttribute(name, zan_CString("name"), 0);
        collection.AddAttribute(mpg, zan_CString("mpg"), 0);
        collection.AddAttribute(origin, zan_CString("origin"), 0);
        std::mt19937 random(4);
        const char* origins[3] = {"Japan", "USA", "Europe"};
        zo_CAttributeValue value;
        for (int32_t i = 0; i < iCases; ++i) {
            value.SetText(zan_CString(("Car " + std::to_string(i)).c_str()));
            collection.SetCaseValue(i, name, value);
            collection.SetCaseDouble(i, mpg, 10 + static_cast<double>(random() % 250) / 10.0);
            value.SetText(zan_CString(origins[random() % 3]));
            collection.SetCaseValue(i, origin, value);
        }
        content = std::make_unique<zo_CMeasuresTableContent>(0);
        zo_CMTModel& model = content->GetModel();
        content->GetTableNode().SetSource(&collection);
        model.SourceChanged(&content->GetTableNode());
        model.AddAttribute(mpg, 0, -1);
        model.AddAttribute(origin, 1, -1);
        model.AddBasicStatistics();
    }
    zo_CCollection collection;
    zo_CAttributeReference name;
    zo_CAttributeReference mpg;
    zo_CAttributeReference origin;
    std::unique_ptr<zo_CMeasuresTableContent> content;
};

/** Seconds to add a names attribute across a table of mpg down and origin across, at iCases cases. */
double AddNamesAcross(int32_t iCases) {
    STable table(iCases);
    zo_CMTModel& model = table.content->GetModel();
    const auto start = Clock::now();
    model.AddAttribute(table.name, 0, -1);
    const double seconds = Since(start);
    benchmark::DoNotOptimize(model.GetBodyTable().GetColumnCount());
    return seconds;
}

/** The mean seconds of each of two timed runs, made one after the other in every iteration; each is also
 * reported in milliseconds under its name. */
template <class First, class Second>
std::pair<double, double> TimeBoth(benchmark::State& ioState, const char* iFirstName, First&& iFirst,
                                   const char* iSecondName, Second&& iSecond) {
    summarybench::Application();
    double first = 0;
    double second = 0;
    for (auto _ : ioState) {
        first += iFirst();
        second += iSecond();
    }
    const double iterations = static_cast<double>(ioState.iterations());
    ioState.counters[iFirstName] = 1000 * first / iterations;
    ioState.counters[iSecondName] = 1000 * second / iterations;
    return {first / iterations, second / iterations};
}

void BM_SummaryTableNamesAcross(benchmark::State& ioState) {
    const auto [small, large] = TimeBoth(
        ioState, "thousand_ms", [] { return AddNamesAcross(1'000); }, "ten_thousand_ms",
        [] { return AddNamesAcross(10'000); });
    // 1 when a category costs the same at both sizes.
    ioState.counters["per_category_growth"] = (large / 10'000) / (small / 1'000);
}
BENCHMARK(BM_SummaryTableNamesAcross)->Unit(benchmark::kMillisecond)->Iterations(2);

/** Seconds to put back 100 of 1,000 cases removed from under a table with names across, as the undo of
 * their delete does: every tenth case (100 runs) or the first hundred (one run). */
double PutBackHundredCases(bool iEveryTenth) {
    STable table(1'000);
    table.content->GetModel().AddAttribute(table.name, 0, -1);
    zan_CRunSet runs;
    if (iEveryTenth) {
        for (int32_t i = 0; i < 1'000; i += 10)
            runs.Add(i);
    } else {
        runs.AddRange(0, 99);
    }
    const std::unique_ptr<zo_CCaseDataNode> copies = table.collection.GetCases().NewCopyOfCases(runs);
    table.collection.RemoveCaseRuns(runs);
    const auto start = Clock::now();
    table.collection.InsertCasesFromAtRuns(*copies, runs);
    const double seconds = Since(start);
    benchmark::DoNotOptimize(table.content->GetModel().GetBodyTable().GetColumnCount());
    return seconds;
}

void BM_SummaryTableCasesPutBackInRuns(benchmark::State& ioState) {
    const auto [runs, run] = TimeBoth(
        ioState, "hundred_runs_ms", [] { return PutBackHundredCases(true); }, "one_run_ms",
        [] { return PutBackHundredCases(false); });
    // 1 when the table fits itself once, whatever the runs.
    ioState.counters["runs_over_run"] = runs / run;
}
BENCHMARK(BM_SummaryTableCasesPutBackInRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
