// Speed of the data model at a million cases, beside the same work on plain vectors of doubles.
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataClient.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/cases/zo_CGenericCaseData.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/data/zo_RegisterDataModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

// Times filling, scanning, random writing, sorting and deleting on a zo_CHomoCaseArray, and gives
// plain vectors the same cell values through CellValue so that the two can be compared. The scan,
// write and sort benchmarks on the holder share the one SFixture that Shared() builds, while
// filling and deleting build their own because they measure or destroy the contents. Writes to the
// shared holder persist into later benchmarks: column 1 is rewritten by the random writes and
// column 5 by the re-sort, while the sorts read column 3, which nothing here changes after the
// fill. Results pass through DoNotOptimize so that the compiler cannot drop the work.
constexpr int32_t kCases = 1000000;
constexpr int32_t kColumns = 10;

// Column c holds whole numbers when c is even, reals otherwise.
double CellValue(int32_t iCase, int32_t iColumn) {
    // The 64-bit product is needed because 999999 * 7919 is about 7.9 billion, beyond int32_t.
    // Case 13 of column 2 gives 102949 % 100000 = 2949. The odd columns repeat every 1000 cases,
    // so each of their values occurs 1000 times: case 1003 of column 3 gives 3 * 0.25 + 3 = 3.75.
    return iColumn % 2 == 0 ? double((int64_t{iCase} * 7919 + iColumn) % 100000)
                            : (iCase % 1000) * 0.25 + iColumn;
}

// Builds the holder with columns a0 to a9 and fills it from CellValue. The reference that
// AddAttribute receives is kept at index c of columns, so columns[1] is the attribute named a1 and
// holds reals.
struct SFixture {
    SFixture() {
        zo_RegisterDataModel();
        array = std::make_unique<zo_CHomoCaseArray>();
        for (int32_t c = 0; c < kColumns; ++c) {
            zo_CAttributeReference ref;
            std::string name = std::to_string(c);
            name.insert(name.begin(), 'a');
            array->AddAttribute(ref, zan_CString(name.c_str()), 0);
            columns.push_back(ref);
        }
        // The cases have to exist before the loop below can set values by case index.
        array->AppendCases(kCases);
        zo_CAttributeValue value;
        for (int32_t c = 0; c < kColumns; ++c)
            for (int32_t i = 0; i < kCases; ++i) {
                // Even columns go in as integers and odd ones as doubles. The cast loses nothing,
                // since the even columns hold whole numbers below 100000.
                if (c % 2 == 0)
                    value.SetInteger(static_cast<int32_t>(CellValue(i, c)));
                else
                    value.SetDouble(CellValue(i, c));
                array->SetCaseValue(i, columns[static_cast<size_t>(c)], value);
            }
    }
    // Adds up the storage of the columns whose case data is a zo_CGenericCaseData; a column with
    // another kind of case data adds nothing to the total. The static_cast relies on each
    // attribute here having been made by a zo_CHomoCaseArray.
    size_t MemoryBytes() const {
        size_t bytes = 0;
        for (const auto& ref : columns) {
            const auto* column = static_cast<zo_CHomoCaseAttribute*>(ref.GetAttribute());
            if (const auto* generic = dynamic_cast<const zo_CGenericCaseData*>(&column->GetCaseData()))
                bytes += generic->GetMemoryBytes();
        }
        return bytes;
    }
    std::unique_ptr<zo_CHomoCaseArray> array;
    std::vector<zo_CAttributeReference> columns;
};

// Gives one vector per column, sized in full at the start, so that columns[c][i] equals the value
// SFixture stores for case i of column c.
std::vector<std::vector<double>> VectorFixture() {
    std::vector<std::vector<double>> columns(kColumns, std::vector<double>(kCases));
    for (int32_t c = 0; c < kColumns; ++c)
        for (int32_t i = 0; i < kCases; ++i)
            columns[static_cast<size_t>(c)][static_cast<size_t>(i)] = CellValue(i, c);
    return columns;
}

// Seconds the work takes, on the steady clock.
template <class F> double Seconds(F&& iWork) {
    const auto start = std::chrono::steady_clock::now();
    iWork();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Filling the holder case by case, and ten vectors with the same values, in turn in the same run. The memory
// both take is fresh from the system each time, so page faults and other programs move either time a lot from
// one run to the next: after an untimed fill of each, the ratio is of the fastest fills of the two, the means
// shown beside it.
void BM_FillHolder(benchmark::State& state) {
    size_t bytes = 0;
    const auto fillHolder = [&] {
        // The fixture is local to the lambda, so the measured time covers building, filling and
        // freeing it. The vector fill below frees its columns inside the measured time in the same
        // way.
        SFixture fixture;
        bytes = fixture.MemoryBytes();
        benchmark::DoNotOptimize(fixture.array->GetCaseCount());
    };
    const auto fillVectors = [] {
        auto columns = VectorFixture();
        benchmark::DoNotOptimize(columns.data());
    };
    fillHolder();
    fillVectors();
    double holderSeconds = 0;
    double vectorSeconds = 0;
    // Starts far above any real time, so the first iteration always replaces it.
    double fastestHolder = 1e30;
    double fastestVectors = 1e30;
    for (auto _ : state) {
        const double holder = Seconds(fillHolder);
        const double vectors = Seconds(fillVectors);
        // Only the holder's time is reported as the iteration time. This works together with
        // UseManualTime() at the registration; without that the reported time would cover both
        // fills.
        state.SetIterationTime(holder);
        holderSeconds += holder;
        vectorSeconds += vectors;
        fastestHolder = std::min(fastestHolder, holder);
        fastestVectors = std::min(fastestVectors, vectors);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes);
    // Divides by 1000000 * 10 * 8 = 80000000 bytes, so 1.0 means the holder takes as much as plain
    // doubles and 0.5 half as much.
    state.counters["ratio_to_doubles"] =
        static_cast<double>(bytes) / (double(kCases) * kColumns * sizeof(double));
    state.counters["holder_mean_ms"] = 1000 * holderSeconds / iterations;
    state.counters["vectors_mean_ms"] = 1000 * vectorSeconds / iterations;
    state.counters["vectors_ms"] = 1000 * fastestVectors;
    state.counters["ratio"] = fastestHolder / fastestVectors;
}
BENCHMARK(BM_FillHolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FillVector(benchmark::State& state) {
    for (auto _ : state) {
        auto columns = VectorFixture();
        benchmark::DoNotOptimize(columns.data());
    }
}
BENCHMARK(BM_FillVector)->Unit(benchmark::kMillisecond)->Iterations(2);

// The fixture is built on the first call and then lives until the program ends. Callers fetch it
// before their timed loop, so the build is not measured, and they must not remove cases from it,
// because every later user sees the same array.
SFixture& Shared() {
    static SFixture sFixture;
    return sFixture;
}

// The iterator's loop inlined into the benchmark's own, against the same loop over a vector in the same run.
void BM_IterateColumnIterator(benchmark::State& state) {
    SFixture& fixture = Shared();
    static const auto columns = VectorFixture();
    double iteratorSeconds = 0;
    double vectorSeconds = 0;
    for (auto _ : state) {
        // Making the iterator is part of the timed work. The benchmark's own time covers both
        // sums, so the comparison is in ratio_to_vector, where 1.0 means equal speed.
        iteratorSeconds += Seconds([&] {
            auto it = fixture.array->NewValueIterator(fixture.columns[1]);
            double sum = 0;
            for (it->First(); !it->IsDone(); it->Next())
                sum += it->GetDouble();
            benchmark::DoNotOptimize(sum);
        });
        vectorSeconds += Seconds([&] {
            double sum = 0;
            for (double x : columns[1])
                sum += x;
            benchmark::DoNotOptimize(sum);
        });
    }
    state.counters["ratio_to_vector"] = iteratorSeconds / vectorSeconds;
}
BENCHMARK(BM_IterateColumnIterator)->Unit(benchmark::kMillisecond);

void BM_IterateColumnPacked(benchmark::State& state) {
    SFixture& fixture = Shared();
    const auto* column = fixture.columns[1].GetAttribute()->AsCaseAttribute();
    for (auto _ : state) {
        // The pointer and the count are fetched anew in each iteration and so are timed. The loop
        // then indexes the doubles directly, which requires the column to keep its values packed
        // in case order.
        const double* values = column->GetPackedDoubles();
        const int32_t n = column->GetCaseCount();
        double sum = 0;
        for (int32_t i = 0; i < n; ++i)
            sum += values[i];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IterateColumnPacked)->Unit(benchmark::kMillisecond);

void BM_IterateVector(benchmark::State& state) {
    static const auto columns = VectorFixture();
    for (auto _ : state) {
        double sum = 0;
        for (double x : columns[1])
            sum += x;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IterateVector)->Unit(benchmark::kMillisecond);

// The same sums, each loop in a function of its own as a caller's walk over a column is. The ratio is to the
// vector loop in the same run.
[[gnu::noinline]] double SumThroughIterator(zo_CCaseIterator& ioIterator) {
    double sum = 0;
    for (ioIterator.First(); !ioIterator.IsDone(); ioIterator.Next())
        sum += ioIterator.GetDouble();
    return sum;
}

[[gnu::noinline]] double SumOfVector(const std::vector<double>& iValues) {
    double sum = 0;
    for (double x : iValues)
        sum += x;
    return sum;
}

void BM_IterateColumnIteratorInAFunction(benchmark::State& state) {
    SFixture& fixture = Shared();
    static const auto columns = VectorFixture();
    double iteratorSeconds = 0;
    double vectorSeconds = 0;
    for (auto _ : state) {
        iteratorSeconds += Seconds([&] {
            auto it = fixture.array->NewValueIterator(fixture.columns[1]);
            benchmark::DoNotOptimize(SumThroughIterator(*it));
        });
        vectorSeconds += Seconds([&] { benchmark::DoNotOptimize(SumOfVector(columns[1])); });
    }
    state.counters["ratio_to_vector"] = iteratorSeconds / vectorSeconds;
}
BENCHMARK(BM_IterateColumnIteratorInAFunction)->Unit(benchmark::kMillisecond);

// Writes 100000 randomly picked cases per iteration and notifies after each single write, with a
// client on the array and a sorter on that client. The sorter is declared after the client and is
// therefore destroyed first, while its source still exists.
void BM_SetRandomValuesWithNotifications(benchmark::State& state) {
    SFixture& fixture = Shared();
    zo_CCaseDataClient client;
    zo_CCaseDataSorter sorter;
    client.SetSource(fixture.array.get());
    sorter.SetSource(&client);
    std::mt19937 random(42);
    std::uniform_int_distribution<int32_t> pick(0, kCases - 1);
    zo_CAttributeValue value;
    for (auto _ : state) {
        for (int k = 0; k < 100000; ++k) {
            const int32_t i = pick(random);
            value.SetDouble(k * 0.5 + 0.25);
            fixture.array->SetCaseValue(i, fixture.columns[1], value);
            fixture.array->NotifyCaseData(zo_kCaseValuesChanged, i, 1);
        }
    }
}
BENCHMARK(BM_SetRandomValuesWithNotifications)->Unit(benchmark::kMillisecond);

void BM_SetRandomValuesVector(benchmark::State& state) {
    static auto columns = VectorFixture();
    // The same seed and range as in the holder's version, so both write to the same sequence of
    // cases. The engine stays outside the loop, so each iteration goes on to new cases.
    std::mt19937 random(42);
    std::uniform_int_distribution<int32_t> pick(0, kCases - 1);
    for (auto _ : state) {
        for (int k = 0; k < 100000; ++k)
            columns[1][static_cast<size_t>(pick(random))] = k * 0.5 + 0.25;
        benchmark::DoNotOptimize(columns[1].data());
    }
}
BENCHMARK(BM_SetRandomValuesVector)->Unit(benchmark::kMillisecond);

void BM_SortByAttribute(benchmark::State& state) {
    SFixture& fixture = Shared();
    zo_CCaseDataSorter sorter;
    sorter.SetSource(fixture.array.get());
    bool ascending = true;
    for (auto _ : state) {
        sorter.Sort(fixture.columns[3], ascending);
        // Turning the direction round each time means that no call asks for the order the sorter
        // already has.
        ascending = !ascending;
        benchmark::DoNotOptimize(sorter.ToSourceIndex(0));
    }
}
BENCHMARK(BM_SortByAttribute)->Unit(benchmark::kMillisecond);

void BM_SortByAttributeFromSourceOrder(benchmark::State& state) {
    SFixture& fixture = Shared();
    zo_CCaseDataSorter sorter;
    for (auto _ : state) {
        state.PauseTiming();
        // Detaching and attaching the source again, outside the timing, keeps a sort from
        // following directly on the result of the one before.
        sorter.SetSource(nullptr);
        sorter.SetSource(fixture.array.get());
        state.ResumeTiming();
        sorter.Sort(fixture.columns[3], true);
        benchmark::DoNotOptimize(sorter.ToSourceIndex(0));
    }
}
BENCHMARK(BM_SortByAttributeFromSourceOrder)->Unit(benchmark::kMillisecond);

void BM_StableSortVector(benchmark::State& state) {
    static const auto columns = VectorFixture();
    for (auto _ : state) {
        // The sort works in place, so each iteration needs a fresh unsorted copy, and the copying
        // is timed with it.
        std::vector<double> values = columns[3];
        std::stable_sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_StableSortVector)->Unit(benchmark::kMillisecond);

void BM_DeleteEveryOtherCase(benchmark::State& state) {
    // Picks cases 0, 2, 4 and so on, which makes 500000 separate runs of one case each, with no
    // neighbours to join.
    zan_CRunSet everyOther;
    for (int32_t i = 0; i < kCases; i += 2)
        everyOther.Add(i);
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<SFixture>();
        state.ResumeTiming();
        fixture->array->RemoveCaseRuns(everyOther);
        benchmark::DoNotOptimize(fixture->array->GetCaseCount());
        state.PauseTiming();
        // Freed explicitly while the timer is paused; left to the end of the loop body, it would
        // be timed. The timer must then run again before the next iteration pauses it.
        fixture.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteEveryOtherCase)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DeleteEveryOtherVector(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto columns = VectorFixture();
        state.ResumeTiming();
        for (auto& column : columns) {
            // Keeps the odd positions by moving them forward in place. write never passes read, so
            // no value is overwritten before it is read: 0 1 2 3 4 5 becomes 1 3 5, with write
            // ending at 3.
            size_t write = 0;
            for (size_t read = 1; read < column.size(); read += 2)
                column[write++] = column[read];
            column.resize(write);
        }
        benchmark::DoNotOptimize(columns.data());
    }
}
BENCHMARK(BM_DeleteEveryOtherVector)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ResortAfterChangingOnePercent(benchmark::State& state) {
    SFixture& fixture = Shared();
    zo_CCaseDataSorter sorter;
    sorter.SetSource(fixture.array.get());
    // The first full sort is done before the loop, so the timed part is the 10000 writes with
    // their notifications and the sort that follows. A case can be picked twice, so slightly fewer
    // than 10000 distinct cases may change.
    sorter.Sort(fixture.columns[5], true);
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> pick(0, kCases - 1);
    zo_CAttributeValue value;
    for (auto _ : state) {
        for (int k = 0; k < kCases / 100; ++k) {
            const int32_t i = pick(random);
            value.SetDouble(k * 0.125);
            fixture.array->SetCaseValue(i, fixture.columns[5], value);
            fixture.array->NotifyCaseData(zo_kCaseValuesChanged, i, 1);
        }
        sorter.Sort(fixture.columns[5], true);
        benchmark::DoNotOptimize(sorter.ToSourceIndex(0));
    }
}
BENCHMARK(BM_ResortAfterChangingOnePercent)->Unit(benchmark::kMillisecond);

} // namespace
