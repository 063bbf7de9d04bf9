// A case table at a million cases: appending them one by one and in one batch, and jumping to the last
// row, each beside its baseline measured in the same run.
#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/formula/zo_RegisterFunctionLibrary.h"
#include "app/data/zo_CAttributeReference.h"
#include "app/data/zo_CCaseDataFilter.h"
#include "app/data/zo_CCaseDataSorter.h"
#include "app/data/zo_CCollection.h"
#include "framework/ui/zan_CTable.h"
#include "framework/ui/zan_CTableGeometry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {


/// A collection of one attribute under a filter and a sorter, shown by a case table model.
struct STable {
    STable() {
        static const bool registered = [] {
            zo_RegisterFunctionLibrary();
            zo_RegisterCollections();
            return true;
        }();
        static_cast<void>(registered);
        zo_CAttributeReference reference;
        collection.AddAttribute(reference, zan_CString("x"), 0);
        filter.SetSource(&collection);
        sorter.SetSource(&filter);
        model.SetCaseDataNode(&sorter);
    }
    ~STable() {
        model.SetCaseDataNode(nullptr);
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    zo_CCollection collection{1};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    zo_CCaseTableModel model;
};

double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

void BM_CaseTableAppendOneByOneAgainstBatch(benchmark::State& state) {
    const auto kCases = static_cast<int>(state.range(0));
    double oneByOne = 0.0;
    double batch = 0.0;
    for (auto _ : state) {
        {
            STable table;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kCases; ++i)
                table.collection.InsertCases(table.collection.GetCaseCount(), 1);
            oneByOne = Seconds(start);
            benchmark::DoNotOptimize(table.model.GetBodyTable()->GetRowCount());
        }
        {
            STable table;
            const auto start = std::chrono::steady_clock::now();
            table.collection.InsertCases(0, kCases);
            batch = Seconds(start);
            benchmark::DoNotOptimize(table.model.GetBodyTable()->GetRowCount());
        }
    }
    state.counters["one_by_one_s"] = oneByOne;
    state.counters["batch_s"] = batch;
    state.counters["one_by_one_over_batch"] = oneByOne / batch;
}
BENCHMARK(BM_CaseTableAppendOneByOneAgainstBatch)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaseTableJumpToLastRow(benchmark::State& state) {
    const auto kCases = static_cast<int>(state.range(0));
    STable table;
    table.collection.InsertCases(0, kCases);
    const zan_CTableGeometry* geometry = table.model.GetBodyTable()->GetGeometry();
    std::vector<double> tops(static_cast<std::size_t>(kCases) + 1, 20.0);
    const int last = table.model.GetBodyTable()->GetRowCount() - 1;
    double top = 0.0;
    double bottom = 0.0;
    const auto start = std::chrono::steady_clock::now();
    std::int64_t jumps = 0;
    for (auto _ : state) {
        geometry->GetRowExtent(last, top, bottom);
        benchmark::DoNotOptimize(geometry->GetRowAt(top + 1.0));
        ++jumps;
    }
    const double perJump = Seconds(start) / static_cast<double>(jumps);
    // Baseline: reading one element of a plain vector of the same length.
    const auto baseStart = std::chrono::steady_clock::now();
    double sum = 0.0;
    for (std::int64_t i = 0; i < jumps; ++i) {
        sum += tops[static_cast<std::size_t>(last - (i & 1023))];
        benchmark::DoNotOptimize(sum);
    }
    const double perRead = Seconds(baseStart) / static_cast<double>(jumps);
    state.counters["jump_over_vector_read"] = perJump / perRead;
}
BENCHMARK(BM_CaseTableJumpToLastRow)->Arg(1'000'000);

} // namespace
