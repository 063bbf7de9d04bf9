// Case table commands at a million cases: the menu's sorts against std::stable_sort of the same keys,
// deleting every other case (500,000 runs) and undoing against compacting vectors, and deleting one
// attribute of twenty against compacting the vectors and writing the case storage once, and pasting an
// attribute into a sorted case table against a plain loop placing its values in the sorted order.
#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/collections/zo_CCopyAttributesToUniqueNames.h"
#include "app/collections/zo_CDeleteCasesCommand.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/attributes/zo_CSortAttributeCommand.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CRunSet.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

// Used by the two sorts; the deletion benchmarks declare a local of the same name, taken from
// their argument, which hides this one.
constexpr int kCases = 1'000'000;

double Seconds(const std::chrono::steady_clock::time_point& iStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - iStart).count();
}

// The peak resident size is a high-water mark for the whole process: it never falls, and includes
// whatever ran earlier. Linux reports it in kibibytes, hence the division by 1024.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// A collection under a filter and a sorter, as a case table sees it.
struct SChain {
    // The chain stands before any attribute or case is added, so the commands can be given the
    // sorter, as the end a case table reads from. The registration runs once for the process.
    SChain() {
        static const bool registered = [] {
            zo_RegisterFunctionLibrary();
            zo_RegisterCollections();
            return true;
        }();
        static_cast<void>(registered);
        filter.SetSource(&collection);
        sorter.SetSource(&filter);
    }
    ~SChain() {
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    // Adds cases only when the collection has fewer than the list: the first column of a million
    // values inserts a million cases, a second of equal length none. A shorter list leaves the
    // remaining cases of its attribute without a value. The returned reference is how callers name
    // the attribute in later commands.
    zo_CAttributeReference AddDoubles(const char* iName, const std::vector<double>& iValues) {
        zo_CAttributeReference reference;
        collection.AddAttribute(reference, zan_CString(iName), 0);
        if (collection.GetCaseCount() < static_cast<int>(iValues.size()))
            collection.InsertCases(collection.GetCaseCount(), static_cast<int>(iValues.size()) - collection.GetCaseCount());
        for (int i = 0; i < static_cast<int>(iValues.size()); ++i)
            collection.SetCaseDouble(i, reference, iValues[static_cast<std::size_t>(i)]);
        return reference;
    }
    zo_CCollection collection{1};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
};

// A fixed seed gives the same values on every run, and equal seeds give equal columns. Rounding
// down to two decimals turns 123.4567 into 123.45 and leaves at most 100,000 distinct values, so a
// million of them contain many ties.
std::vector<double> RandomDoubles(int iCount, unsigned iSeed) {
    std::mt19937 random(iSeed);
    std::uniform_real_distribution<double> uniform(0.0, 1000.0);
    std::vector<double> values(static_cast<std::size_t>(iCount));
    for (double& value : values)
        value = std::floor(uniform(random) * 100.0) / 100.0;
    return values;
}

void BM_CaseTableSortNumbersByMenuCommand(benchmark::State& state) {
    SChain chain;
    const std::vector<double> values = RandomDoubles(kCases, 29);
    const zo_CAttributeReference x = chain.AddDoubles("x", values);
    double command = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Building the command counts in its time. The single registered iteration matters: a
        // second one would hand the command a table that is already sorted.
        zo_CSortAttributeCommand sort(nullptr, chain.sorter, x, true);
        sort.DoIt();
        command = Seconds(start);
        // Sorting works in place, so the baseline gets its own copy, made before its clock starts.
        std::vector<double> keys = values;
        start = std::chrono::steady_clock::now();
        std::stable_sort(keys.begin(), keys.end());
        baseline = Seconds(start);
        benchmark::DoNotOptimize(keys.data());
    }
    state.counters["command_s"] = command;
    state.counters["stable_sort_s"] = baseline;
    state.counters["command_over_stable_sort"] = command / baseline;
}
BENCHMARK(BM_CaseTableSortNumbersByMenuCommand)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaseTableSortTextsByMenuCommand(benchmark::State& state) {
    SChain chain;
    std::mt19937 random(31);
    // Keeps the plain strings beside the collection so the baseline sorts the very same texts. At
    // most 100,000 different names occur, so each turns up about ten times in a million cases.
    std::vector<std::string> texts(kCases);
    zo_CAttributeReference t;
    chain.collection.AddAttribute(t, zan_CString("t"), 0);
    chain.collection.InsertCases(0, kCases);
    for (int i = 0; i < kCases; ++i) {
        texts[static_cast<std::size_t>(i)] = "name" + std::to_string(random() % 100000);
        zo_CAttributeValue value;
        value.SetText(zan_CString(texts[static_cast<std::size_t>(i)].c_str()));
        chain.collection.SetCaseValue(i, t, value);
    }
    double command = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        zo_CSortAttributeCommand sort(nullptr, chain.sorter, t, true);
        sort.DoIt();
        command = Seconds(start);
        std::vector<std::string> keys = texts;
        start = std::chrono::steady_clock::now();
        // Compares character by character, so "name10" comes before "name9".
        std::stable_sort(keys.begin(), keys.end());
        baseline = Seconds(start);
        benchmark::DoNotOptimize(keys.data());
    }
    state.counters["command_s"] = command;
    state.counters["stable_sort_s"] = baseline;
    state.counters["command_over_stable_sort"] = command / baseline;
}
BENCHMARK(BM_CaseTableSortTextsByMenuCommand)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaseTableDeleteHalfTheCasesAndUndo(benchmark::State& state) {
    const auto kCases = static_cast<int>(state.range(0));
    SChain chain;
    const std::vector<double> values = RandomDoubles(kCases, 37);
    chain.AddDoubles("x", values);
    // Taking every second index means no two selected cases touch, so they cannot merge into
    // longer runs: a million cases give 500,000 runs of one case each.
    zan_CRunSet every;
    for (int i = 0; i < kCases; i += 2)
        every.Add(i);
    double command = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Undo has to follow on the same command object, as the object that did the deletion.
        // Creating it, deleting and restoring are timed together.
        zo_CDeleteCasesCommand remove(nullptr, chain.sorter, every, 0);
        remove.DoIt();
        remove.UndoIt();
        command = Seconds(start);
        start = std::chrono::steady_clock::now();
        // Does by hand what the command does: splits the values by even and odd index, then weaves
        // them together again. Index 4 comes back from taken[2] and index 5 from kept[2].
        // Reserving half for each avoids regrowth, as both arguments are even.
        std::vector<double> kept;
        std::vector<double> taken;
        kept.reserve(values.size() / 2);
        taken.reserve(values.size() / 2);
        for (std::size_t i = 0; i < values.size(); ++i)
            (i % 2 == 0 ? taken : kept).push_back(values[i]);
        std::vector<double> back(values.size());
        for (std::size_t i = 0; i < back.size(); ++i)
            back[i] = i % 2 == 0 ? taken[i / 2] : kept[i / 2];
        baseline = Seconds(start);
        benchmark::DoNotOptimize(back.data());
    }
    state.counters["command_s"] = command;
    state.counters["vectors_s"] = baseline;
    state.counters["command_over_vectors"] = command / baseline;
    state.counters["peak_MB"] = PeakMegabytes();
    // Shows that the undo worked: the figure should equal the benchmark's argument.
    state.counters["cases_after_undo"] = chain.collection.GetCaseCount();
}
BENCHMARK(BM_CaseTableDeleteHalfTheCasesAndUndo)->Arg(20'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaseTableDeleteOneOfTwentyAttributes(benchmark::State& state) {
    const auto kCases = static_cast<int>(state.range(0));
    SChain chain;
    // Keeps a plain copy of all the columns for the baseline. The seeds run from 41 to 60, so no
    // two columns share one.
    std::vector<std::vector<double>> columns;
    for (int a = 0; a < 20; ++a) {
        columns.push_back(RandomDoubles(kCases, 41 + static_cast<unsigned>(a)));
        const std::string name = "a" + std::to_string(a);
        chain.AddDoubles(name.c_str(), columns.back());
    }
    zo_CAttributeReference victim;
    // The attribute named a10 is the eleventh, the same column the baseline erases at index 10;
    // change both together.
    chain.collection.FindAttribute(zan_CString("a10"), victim, true);
    // Taken once the collection and the vectors are filled, so the growth reported below leaves
    // out that data. It does include the baseline's copies as well as the command's own memory.
    const double before = PeakMegabytes();
    double command = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The attribute is gone after the first run, which is why this benchmark is registered
        // with a single iteration.
        zo_CDeleteAttributesCommand remove(nullptr, chain.sorter, 57632);
        remove.AddAttribute(victim);
        remove.DoIt();
        command = Seconds(start);
        start = std::chrono::steady_clock::now();
        // Copies all twenty columns and then drops one; the erase merely moves the nine vectors
        // behind it, not their numbers. The capture runs after the command, so it writes the cases
        // as the deletion left them.
        std::vector<std::vector<double>> compacted = columns;
        compacted.erase(compacted.begin() + 10);
        zan_CByteBuffer written;
        written.Capture(chain.collection.GetCases());
        baseline = Seconds(start);
        benchmark::DoNotOptimize(compacted.data());
    }
    state.counters["command_s"] = command;
    state.counters["vectors_and_one_write_s"] = baseline;
    state.counters["command_over_baseline"] = command / baseline;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["peak_growth_MB"] = PeakMegabytes() - before;
}
BENCHMARK(BM_CaseTableDeleteOneOfTwentyAttributes)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CaseTablePasteAttributeIntoSortedTable(benchmark::State& state) {
    const auto kCount = static_cast<int>(state.range(0));
    const std::vector<double> pasted = RandomDoubles(kCount, 43);
    SChain source;
    source.AddDoubles("pasted", pasted);
    // The sorted and unsorted tables get the same x values from the same seed, so the sort is the
    // one difference between them.
    SChain sorted;
    const zo_CAttributeReference x = sorted.AddDoubles("x", RandomDoubles(kCount, 41));
    zo_CSortAttributeCommand sort(nullptr, sorted.sorter, x, false);
    sort.DoIt();
    SChain unsorted;
    unsorted.AddDoubles("x", RandomDoubles(kCount, 41));
    // Notes for each displayed row which case of the collection it shows. It is worked out before
    // timing, so the baseline does not pay for the lookup.
    std::vector<int> rows(static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i)
        rows[static_cast<std::size_t>(i)] = sorted.sorter.ToSourceIndex(i);
    double intoSorted = 0.0;
    double intoUnsorted = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Source and target are separate collections. Each run adds to its target, so further
        // iterations would meet tables that already hold the pasted attribute.
        zo_CCopyAttributesToUniqueNames(source.collection.GetCases(), sorted.sorter, zo_CAttributeReference())
            .Run();
        intoSorted = Seconds(start);
        start = std::chrono::steady_clock::now();
        zo_CCopyAttributesToUniqueNames(source.collection.GetCases(), unsorted.sorter,
                                        zo_CAttributeReference())
            .Run();
        intoUnsorted = Seconds(start);
        start = std::chrono::steady_clock::now();
        std::vector<double> placed(static_cast<std::size_t>(kCount));
        // Value i belongs to the case shown in row i: if the rows show cases 2, 0 and 1, the
        // pasted values go to places 2, 0 and 1 in turn.
        for (std::size_t i = 0; i < pasted.size(); ++i)
            placed[static_cast<std::size_t>(rows[i])] = pasted[i];
        baseline = Seconds(start);
        benchmark::DoNotOptimize(placed.data());
    }
    state.counters["into_sorted_s"] = intoSorted;
    state.counters["into_unsorted_s"] = intoUnsorted;
    state.counters["placing_loop_s"] = baseline;
    state.counters["into_sorted_over_loop"] = intoSorted / baseline;
}
BENCHMARK(BM_CaseTablePasteAttributeIntoSortedTable)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
