// RunSetBench.cpp - run set lookups, range additions, shifts at the front and iteration.
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetIterator.h"
#include "framework/core/zan_CRunSetRunIterator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Times run sets over a range of a million values, mainly in two extremes: a single long run, and
// 500,000 runs of one value. Prepared sets are built before the timed loop, and a count or sum
// goes to DoNotOptimize so that the work is not removed. Benchmarks that change a prepared set
// copy it afresh or undo the change within one or two iterations, so the timings stay comparable.
constexpr int32_t kCases = 1000000;

// Every other case of a million: 500,000 runs of one value.
zan_CRunSet ScatteredSet() {
    zan_CRunSet set;
    for (int32_t value = 0; value < kCases; value += 2) {
        set.Add(value);
    }
    return set;
}

zan_CRunSet OneRunSet() {
    zan_CRunSet set;
    set.SetAll(kCases);
    return set;
}

void BM_RunSet_AddRangeMillion(benchmark::State& ioState) {
    for (auto _ : ioState) {
        zan_CRunSet set;
        set.AddRange(0, kCases - 1);
        benchmark::DoNotOptimize(set.Count());
    }
}
BENCHMARK(BM_RunSet_AddRangeMillion);

// AddRange melts the runs into one, so the scattered set has to be copied again for every
// iteration; the copy is kept out of the timing.
void BM_RunSet_AddRangeOverScattered(benchmark::State& ioState) {
    const zan_CRunSet scattered = ScatteredSet();
    for (auto _ : ioState) {
        ioState.PauseTiming();
        zan_CRunSet set(scattered);
        ioState.ResumeTiming();
        set.AddRange(0, kCases - 1);
        benchmark::DoNotOptimize(set.Count());
    }
}
BENCHMARK(BM_RunSet_AddRangeOverScattered)->Unit(benchmark::kMillisecond);

// Looks the values up in ascending order. In the scattered set hits and misses alternate, giving
// 500,000 found; in the single run every lookup hits.
void ContainsMillion(benchmark::State& ioState, const zan_CRunSet& iSet) {
    for (auto _ : ioState) {
        int32_t found = 0;
        for (int32_t value = 0; value < kCases; ++value) {
            found += iSet.Contains(value) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}

void BM_RunSet_ContainsMillionOneRun(benchmark::State& ioState) {
    ContainsMillion(ioState, OneRunSet());
}
BENCHMARK(BM_RunSet_ContainsMillionOneRun)->Unit(benchmark::kMillisecond);

void BM_RunSet_ContainsMillionHalfMillionRuns(benchmark::State& ioState) {
    ContainsMillion(ioState, ScatteredSet());
}
BENCHMARK(BM_RunSet_ContainsMillionHalfMillionRuns)->Unit(benchmark::kMillisecond);

// The same set as in the ascending benchmark, but random order keeps a lookup from gaining by the
// one before. The values are drawn in advance, so the generator is not timed.
void BM_RunSet_ContainsMillionRandomHalfMillionRuns(benchmark::State& ioState) {
    const zan_CRunSet set = ScatteredSet();
    std::vector<int32_t> values(kCases);
    std::mt19937 random(11);
    for (int32_t& value : values) {
        value = std::uniform_int_distribution<int32_t>(0, kCases - 1)(random);
    }
    for (auto _ : ioState) {
        int32_t found = 0;
        for (int32_t value : values) {
            found += set.Contains(value) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_RunSet_ContainsMillionRandomHalfMillionRuns)->Unit(benchmark::kMillisecond);

void BM_RunSet_InsertAtFrontHalfMillionRuns(benchmark::State& ioState) {
    zan_CRunSet set = ScatteredSet();
    for (auto _ : ioState) {
        // Members 0, 2, 4 become 1, 3, 5 and then 0, 2, 4 again: the two calls cancel out, and
        // both have the whole set to shift.
        set.InsertItems(0, 1);
        set.DeleteItems(0, 1);
    }
    benchmark::DoNotOptimize(set.Count());
}
BENCHMARK(BM_RunSet_InsertAtFrontHalfMillionRuns)->Unit(benchmark::kMicrosecond);

void BM_RunSet_DeleteAtFrontHalfMillionRuns(benchmark::State& ioState) {
    zan_CRunSet set = ScatteredSet();
    for (auto _ : ioState) {
        // Deleting member 0 and putting a member back keeps the run count at 500,000.
        set.DeleteItems(0, 1);
        // The members are now 2, 4, 6 and so on, with 0 missing, which is why Add follows.
        set.InsertItems(0, 1);
        set.Add(0);
    }
    benchmark::DoNotOptimize(set.Count());
}
BENCHMARK(BM_RunSet_DeleteAtFrontHalfMillionRuns)->Unit(benchmark::kMicrosecond);

void BM_RunSet_ToggleAtFrontHalfMillionRuns(benchmark::State& ioState) {
    zan_CRunSet set = ScatteredSet();
    for (auto _ : ioState) {
        // 1 lies between the runs 0 and 2, so one iteration joins them and the next splits them
        // again; the run count swings between 500,000 and 499,999.
        set.Toggle(1);
    }
    benchmark::DoNotOptimize(set.Count());
}
BENCHMARK(BM_RunSet_ToggleAtFrontHalfMillionRuns)->Unit(benchmark::kMicrosecond);

void BM_RunSet_AddHalfMillionInRandomOrder(benchmark::State& ioState) {
    std::vector<int32_t> values;
    for (int32_t value = 0; value < kCases; value += 2) {
        values.push_back(value);
    }
    // Even values never touch, so in any order no runs merge and the set ends with 500,000 of
    // them.
    std::shuffle(values.begin(), values.end(), std::mt19937(7));
    for (auto _ : ioState) {
        zan_CRunSet set;
        for (int32_t value : values) {
            set.Add(value);
        }
        benchmark::DoNotOptimize(set.GetRunCount());
    }
}
BENCHMARK(BM_RunSet_AddHalfMillionInRandomOrder)->Unit(benchmark::kMillisecond);

void BM_RunSet_IterateValuesHalfMillionRuns(benchmark::State& ioState) {
    const zan_CRunSet set = ScatteredSet();
    for (auto _ : ioState) {
        int64_t sum = 0;
        zan_CRunSetIterator it(set);
        // IsValid tells whether the value just fetched counts, so it is tested after First or Next
        // and before the value is used.
        for (int32_t value = it.First(); it.IsValid(); value = it.Next()) {
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RunSet_IterateValuesHalfMillionRuns)->Unit(benchmark::kMillisecond);

void BM_RunSet_IterateValuesOneRun(benchmark::State& ioState) {
    const zan_CRunSet set = OneRunSet();
    for (auto _ : ioState) {
        // The values 0 to 999,999 add up to 499,999,500,000, too much for 32 bits.
        int64_t sum = 0;
        zan_CRunSetIterator it(set);
        for (int32_t value = it.First(); it.IsValid(); value = it.Next()) {
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RunSet_IterateValuesOneRun)->Unit(benchmark::kMillisecond);

void BM_RunSet_IterateRunsHalfMillionRuns(benchmark::State& ioState) {
    const zan_CRunSet set = ScatteredSet();
    for (auto _ : ioState) {
        int64_t sum = 0;
        zan_CRunSetRunIterator it(set);
        for (zan_CRunSet::SRun run = it.First(); it.IsValid(); run = it.Next()) {
            // The runs here hold one value each, so the sum comes to 500,000.
            sum += run.mCount;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RunSet_IterateRunsHalfMillionRuns)->Unit(benchmark::kMillisecond);

void BM_RunSet_NextAfterWalkHalfMillionRuns(benchmark::State& ioState) {
    const zan_CRunSet set = ScatteredSet();
    for (auto _ : ioState) {
        int64_t sum = 0;
        // No iterator is kept: NextAfter is given just the last value and has to find its place
        // from that. GetEndValue marks the end, in place of IsValid.
        for (int32_t value = set.First(); value != set.GetEndValue(); value = set.NextAfter(value)) {
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RunSet_NextAfterWalkHalfMillionRuns)->Unit(benchmark::kMillisecond);

} // namespace
