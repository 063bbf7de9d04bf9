// A summary table whose column attribute gives every case a category of its own (names dropped across),
// with the basic statistics: the rebuild that adding the attribute makes, widths fitted, at 1,000 and
// 10,000 cases in the same run. A rebuild that costs the same per category at both sizes grows linearly.
#include "SummaryTableBenchSupport.h"

#include "app/summary_tables/zo_CMeasuresTableContent.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

using summarybench::Clock;
using summarybench::Since;

/** Seconds to add a names attribute across a table of mpg down and origin across, at iCases cases. */
double AddNamesAcross(int32_t iCases) {
    zo_CCollection collection(0);
    collection.AppendCases(iCases);
    zo_CAttributeReference name;
    zo_CAttributeReference mpg;
    zo_CAttributeReference origin;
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
    auto content = std::make_unique<zo_CMeasuresTableContent>(0);
    zo_CMTModel& model = content->GetModel();
    content->GetTableNode().SetSource(&collection);
    model.SourceChanged(&content->GetTableNode());
    model.AddAttribute(mpg, 0, -1);
    model.AddAttribute(origin, 1, -1);
    model.AddBasicStatistics();
    const auto start = Clock::now();
    model.AddAttribute(name, 0, -1);
    const double seconds = Since(start);
    benchmark::DoNotOptimize(model.GetBodyTable().GetColumnCount());
    return seconds;
}

void BM_SummaryTableNamesAcross(benchmark::State& ioState) {
    summarybench::Application();
    double small = 0;
    double large = 0;
    for (auto _ : ioState) {
        small += AddNamesAcross(1'000);
        large += AddNamesAcross(10'000);
    }
    const double iterations = static_cast<double>(ioState.iterations());
    ioState.counters["thousand_ms"] = 1000 * small / iterations;
    ioState.counters["ten_thousand_ms"] = 1000 * large / iterations;
    // 1 when a category costs the same at both sizes.
    ioState.counters["per_category_growth"] = (large / 10'000) / (small / 1'000);
}
BENCHMARK(BM_SummaryTableNamesAcross)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
