// Benchmarks of the framework table's geometry: hit tests and offsets over a million rows.
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {
// Times row lookup by offset, extent lookup by row and changes of row height on one table of a
// million rows with mixed heights. The table is built on first use and shared, so its costly setup
// runs once, and height changes made by one benchmark remain for whatever runs after it. Fixed
// seeds make the random sequences repeatable, though drawing the numbers is part of the timed
// work.
std::unique_ptr<zan_CTable> MakeMillionRows() {
    auto table = std::make_unique<zan_CTable>(std::make_unique<zan_CTableHeteroGeometry>(60.0, 16.0),
                                              std::make_unique<zan_CTableRangeSelection>(), nullptr);
    table->AppendColumns(8);
    table->AppendRows(1000000);
    std::mt19937 random(7);
    // Every third row, from 0 to 999999, gets a height of 12 to 41, so offsets can't be found by
    // one multiplication.
    for (std::int32_t row = 0; row < 1000000; row += 3)
        table->GetGeometry()->SetRowHeight(row, 12.0 + static_cast<double>(random() % 30));
    return table;
}

zan_CTable& Table() {
    static std::unique_ptr<zan_CTable> sTable = MakeMillionRows();
    return *sTable;
}
} // namespace

static void BM_TableRowAtOffset(benchmark::State& state) {
    zan_CTableGeometry& geometry = *Table().GetGeometry();
    // Read before the loop, so offsets are drawn from 0 up to, but not including, the table's
    // current height.
    const double total = geometry.GetTotalHeight();
    std::mt19937 random(11);
    std::uniform_real_distribution<double> offset(0.0, total);
    for (auto _ : state)
        benchmark::DoNotOptimize(geometry.GetRowAt(offset(random)));
}
BENCHMARK(BM_TableRowAtOffset);

static void BM_TableOffsetOfRow(benchmark::State& state) {
    zan_CTableGeometry& geometry = *Table().GetGeometry();
    std::mt19937 random(13);
    double top = 0.0;
    double bottom = 0.0;
    for (auto _ : state) {
        geometry.GetRowExtent(static_cast<std::int32_t>(random() % 1000000), top, bottom);
        benchmark::DoNotOptimize(top);
    }
}
BENCHMARK(BM_TableOffsetOfRow);

static void BM_TableSetRowHeight(benchmark::State& state) {
    zan_CTableGeometry& geometry = *Table().GetGeometry();
    std::mt19937 random(17);
    for (auto _ : state)
        geometry.SetRowHeight(static_cast<std::int32_t>(random() % 1000000),
                              10.0 + static_cast<double>(random() % 20));
}
BENCHMARK(BM_TableSetRowHeight);
