// Speed of a collection of a million cases: selection, deletion, insertion and formula upkeep.
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_RegisterDataModel.h"

#include "framework/core/zan_MReceiver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// EveryOther and several benchmarks below use this number directly, so they fit only a collection
// made with the default size.
constexpr int32_t kCases = 1000000;
constexpr int32_t kColumns = 10;

/** Counts the notifications of one code. */
class CCounter : public zan_MReceiver {
public:
    // Counting starts with construction, so a counter made after the set-up leaves the notices of
    // the set-up out.
    CCounter(zan_MNotifier& iNotifier, uint32_t iCode) { ListenTo(iNotifier, iCode); }
    void ReceiveNotification(zan_CNotification&) override { ++mCount; }
    int64_t mCount = 0;
};

/** a0 .. a9 over a million cases (or iCases); column values set straight in the one holder. */
std::unique_ptr<zo_CCollection> MakeCollection(int32_t iCases = kCases) {
    static const bool sRegistered = [] {
        zo_RegisterDataModel();
        return true;
    }();
    (void)sRegistered;
    // Case i of column c holds (i % 1000) * 0.5 + c, so case 1003 of a2 holds 3.5. Each column
    // thus has at most 1,000 distinct values, repeating every 1,000 cases, and a sort by it meets
    // many ties. The parity formula below relies on these half steps.
    auto collection = std::make_unique<zo_CCollection>(1);
    for (int32_t c = 0; c < kColumns; ++c) {
        zo_CAttributeReference ref;
        collection->AddAttribute(ref, zan_CString(("a" + std::to_string(c)).c_str()), 0);
    }
    collection->InsertCases(0, iCases);
    // Column c is found by its position in the holder's attribute list, which is taken to follow
    // the order in which the attributes were added above.
    zo_CHomoCaseArray* holder = collection->GetCases().GetHolder(0);
    for (int32_t c = 0; c < kColumns; ++c) {
        zo_CCaseAttribute* column = holder->GetAttributeList()->GetAt(c)->AsCaseAttribute();
        for (int32_t i = 0; i < iCases; ++i)
            column->SetDouble(i, (i % 1000) * 0.5 + c);
    }
    return collection;
}

// The even cases, 0 to 999,998. No two of them are neighbours, so the set consists of 500,000 runs
// of one case each, the most scattered half there is.
zan_CRunSet EveryOther() {
    zan_CRunSet runs;
    for (int32_t i = 0; i < kCases; i += 2)
        runs.Add(i);
    return runs;
}

// Each iteration ends with the selection cleared, so the next one starts from the same state. The
// counter is made after the collection and hears only the three selection calls.
void BM_SelectAllScatteredHalfClear(benchmark::State& state) {
    auto collection = MakeCollection();
    const zan_CRunSet half = EveryOther();
    CCounter counter(*collection, zo_kSelectionChanged);
    for (auto _ : state) {
        collection->SetCasesSelected(0, true, kCases);
        collection->SetSelection(half);
        collection->ClearSelection();
    }
    state.counters["notices/iteration"] = double(counter.mCount) / double(state.iterations());
}
BENCHMARK(BM_SelectAllScatteredHalfClear)->Unit(benchmark::kMillisecond);

// Deletion uses the collection up, so every iteration builds a new one. Building, selecting and
// destroying it happen while the clock is paused, which leaves the removal and the reading of the
// count.
void BM_DeleteHalfSelected(benchmark::State& state) {
    const zan_CRunSet half = EveryOther();
    for (auto _ : state) {
        state.PauseTiming();
        auto collection = MakeCollection();
        collection->SetSelection(half);
        state.ResumeTiming();
        collection->RemoveCaseRuns(*collection->GetSelection());
        benchmark::DoNotOptimize(collection->GetCaseCount());
        state.PauseTiming();
        collection.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteHalfSelected)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same half goes as in BM_DeleteHalfSelected, but straight from the case store and with
// nothing selected. The gap between the two times is what the collection and its selection add.
void BM_DeleteHalfFromTheCases(benchmark::State& state) {
    const zan_CRunSet half = EveryOther();
    for (auto _ : state) {
        state.PauseTiming();
        auto collection = MakeCollection();
        state.ResumeTiming();
        collection->GetCases().RemoveCaseRuns(half);
        benchmark::DoNotOptimize(collection->GetCaseCount());
        state.PauseTiming();
        collection.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteHalfFromTheCases)->Unit(benchmark::kMillisecond)->Iterations(3);

// Half a million cases lie behind the insertion point, so the cost of making room for the new ones
// is part of the time.
void BM_InsertHundredThousandInTheMiddle(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto collection = MakeCollection();
        state.ResumeTiming();
        collection->InsertCases(kCases / 2, 100000);
        benchmark::DoNotOptimize(collection->GetCaseCount());
        state.PauseTiming();
        collection.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertHundredThousandInTheMiddle)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteHundredThousandInTheMiddle(benchmark::State& state) {
    auto source = MakeCollection();
    // The first 100,000 cases are copied into the bag once, before the loop. The iterations only
    // read the bag, while each pastes into a fresh collection.
    zan_CRunSet first;
    first.SetAll(100000);
    zo_CCollectionCases bag;
    bag.CopyCasesFrom(source->GetCases(), first);
    for (auto _ : state) {
        state.PauseTiming();
        auto collection = MakeCollection();
        state.ResumeTiming();
        collection->InsertCasesFrom(bag, 0, kCases / 2, 100000);
        benchmark::DoNotOptimize(collection->GetCaseCount());
        state.PauseTiming();
        collection.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteHundredThousandInTheMiddle)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlaceAllCaseIcons(benchmark::State& state) {
    auto collection = MakeCollection();
    // The point has no usable x. A NaN is unequal even to itself, so code that receives it can
    // recognise it only with a NaN test, not by comparing.
    const zan_SPoint nowhere(std::numeric_limits<double>::quiet_NaN(), 0);
    for (auto _ : state)
        collection->GetAppearances().PlaceNewCases(0, kCases, nowhere);
}
BENCHMARK(BM_PlaceAllCaseIcons)->Unit(benchmark::kMillisecond)->Iterations(3);

// Typing one new case at the end: the case is placed after the last placed cell, which is kept, not scanned;
// the first case (which grows the arrays) and the slowest later one are reported beside the mean.
void BM_TypeOneNewCase(benchmark::State& state) {
    auto collection = MakeCollection();
    zo_CAttributeReference first;
    collection->FindAttribute(zan_CString("a0"), first, false);
    (void)collection->GetAppearances().GetLastPlacedPosition();
    // Minus one marks that no case has been timed yet. A steady clock yields no negative duration,
    // so a real time cannot be mistaken for it.
    double firstUs = -1;
    double slowestLaterUs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The count is read anew each time because the collection keeps growing: the first case
        // goes in at 1,000,000, the next at 1,000,001.
        const int32_t at = collection->GetCaseCount();
        collection->InsertCases(at, 1);
        collection->SetCaseDouble(at, first, 1.5);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        if (firstUs < 0)
            firstUs = us;
        else
            slowestLaterUs = std::max(slowestLaterUs, us);
    }
    state.counters["first case us"] = firstUs;
    state.counters["slowest later case us"] = slowestLaterUs;
}
// The fixed count keeps the collection close to its starting size: it ends at 1,000,200 cases.
BENCHMARK(BM_TypeOneNewCase)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Every case of one column read one by one through the collection into the reader's array, against the same
// doubles copied from a vector, the two timed in turn in every iteration: the time per case and the ratio of
// the mean times. The time per case of a loop that sums the reads instead is shown apart (the fastest of
// five): its running sum waits on each call's return.
void BM_ReadColumnCaseByCase(benchmark::State& state) {
    auto collection = MakeCollection();
    zo_CAttributeReference column;
    collection->FindAttribute(zan_CString("a1"), column, false);
    // The reference values come through the same GetCaseDouble call as the measured reads. All
    // three vectors are filled before the loop, so their memory has already been touched when the
    // timing starts.
    std::vector<double> plain(kCases);
    for (int32_t i = 0; i < kCases; ++i)
        plain[static_cast<size_t>(i)] = collection->GetCaseDouble(i, column);
    std::vector<double> out(kCases);
    std::vector<double> copy(kCases);
    const auto seconds = [](auto&& iWork) {
        const auto start = std::chrono::steady_clock::now();
        iWork();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Starts above any real time, so the first of the five runs always replaces it.
    double sumSeconds = 1e30;
    for (int run = 0; run < 5; ++run) {
        sumSeconds = std::min(sumSeconds, seconds([&] {
                                  double sum = 0;
                                  for (int32_t i = 0; i < kCases; ++i)
                                      sum += collection->GetCaseDouble(i, column);
                                  // Makes the sum count as used; otherwise the compiler could drop
                                  // the loop that builds it.
                                  benchmark::DoNotOptimize(sum);
                              }));
    }
    double total = 0;
    double vectorTotal = 0;
    for (auto _ : state) {
        total += seconds([&] {
            for (int32_t i = 0; i < kCases; ++i)
                out[static_cast<size_t>(i)] = collection->GetCaseDouble(i, column);
            // Tells the compiler that the stored values may be read from memory, so it has to
            // carry out the writes to the array.
            benchmark::ClobberMemory();
        });
        vectorTotal += seconds([&] {
            for (int32_t i = 0; i < kCases; ++i) {
                // Standing inside the loop, this keeps the compiler from merging the copies into
                // one block move. The baseline then handles one case at a time, as the reads
                // through the collection do.
                benchmark::DoNotOptimize(plain.data());
                copy[static_cast<size_t>(i)] = plain[static_cast<size_t>(i)];
            }
            benchmark::ClobberMemory();
        });
    }
    // Comparing both arrays after the loop costs no measured time, and turns a wrong read into an
    // error instead of a good-looking figure.
    if (out != plain || copy != plain)
        state.SkipWithError("the column read case by case differs from its values");
    const double iterations = static_cast<double>(state.iterations());
    // Seconds summed over all iterations become nanoseconds per case. A total of 0.02 s over 10
    // iterations is 2 ms a pass, which over a million cases gives 2 ns.
    state.counters["ns_per_case"] = 1e9 * total / iterations / kCases;
    state.counters["summed_ns_per_case"] = 1e9 * sumSeconds / kCases;
    state.counters["vector_ns_per_case"] = 1e9 * vectorTotal / iterations / kCases;
    state.counters["ratio_to_vector"] = total / vectorTotal;
}
BENCHMARK(BM_ReadColumnCaseByCase)->Unit(benchmark::kMillisecond);

/** a0 + 1, or a0 minus the mean of a0 (cached until the registry drops cached results). */
class CBenchFormula : public zo_MFormula {
public:
    // The text is only what the formula shows; Evaluate computes the result itself and never
    // parses it. The collection is held by reference and has to outlive the formula and its
    // clones.
    CBenchFormula(zo_CCollection& iCollection, bool iAggregate)
        : mCollection(iCollection), mAggregate(iAggregate) {
        SetText(zan_CString(iAggregate ? "a0 - mean(a0)" : "a0 + 1"));
    }
    // The copy refers to the same collection and takes over the cached mean with its flag, but
    // from then on each keeps its own cache.
    [[nodiscard]] std::unique_ptr<zo_MFormula> Clone() const override {
        return std::make_unique<CBenchFormula>(*this);
    }
    [[nodiscard]] bool HasAggregate() override { return mAggregate; }
    // Only the flag is dropped. The old mean stays in place but is not read until Evaluate has
    // replaced it.
    void InvalidateCachedResults() override { mMeanValid = false; }
    // With the values MakeCollection sets, a0 of case 3 is 1.5 and the mean of a0 is 249.75. The
    // plain formula gives 2.5 and the aggregate one 1.5 - 249.75 = -248.25.
    void Evaluate(zo_CAttributeValue& oValue, int32_t iCase) override {
        zo_CAttributeReference a0;
        mCollection.FindAttribute(zan_CString("a0"), a0, false);
        const double x = mCollection.GetCaseDouble(iCase, a0);
        if (!mAggregate) {
            oValue.SetDouble(x + 1);
            return;
        }
        // The first evaluation after an invalidation reads every case of a0; the following ones
        // cost one read and a subtraction. The loop leaves the case count above zero for the
        // division, since iCase is itself a case.
        if (!mMeanValid) {
            double sum = 0;
            for (int32_t i = 0; i < mCollection.GetCaseCount(); ++i)
                sum += mCollection.GetCaseDouble(i, a0);
            mMean = sum / mCollection.GetCaseCount();
            mMeanValid = true;
        }
        oValue.SetDouble(x - mMean);
    }

private:
    zo_CCollection& mCollection;
    bool mAggregate;
    bool mMeanValid = false;
    double mMean = 0;
};

// Shared body of the two benchmarks below: each iteration writes one value of a0 and then reads
// the formula attribute of the same case, so the time covers both the change and bringing that
// result up to date.
void ValueChangeWithFormula(benchmark::State& state, bool iAggregate) {
    auto collection = MakeCollection();
    zo_CAttributeReference f;
    collection->AddAttribute(f, zan_CString("f"), 0);
    collection->SetAttributeFormula(f, std::make_unique<CBenchFormula>(*collection, iAggregate));
    zo_CAttributeReference a0;
    collection->FindAttribute(zan_CString("a0"), a0, false);
    zo_CAttributeValue value;
    int32_t i = 0;
    for (auto _ : state) {
        value.SetDouble(i * 0.5);
        collection->SetCaseValue(i % kCases, a0, value);
        // A view reading the changed case's formula value.
        benchmark::DoNotOptimize(collection->GetCaseDouble(i % kCases, f));
        // The step spreads successive changes over the column instead of touching neighbours:
        // cases 0, 7919, 15838 and so on.
        i += 7919;
    }
}

void BM_ValueChangePlainFormula(benchmark::State& state) {
    ValueChangeWithFormula(state, false);
}
BENCHMARK(BM_ValueChangePlainFormula)->Unit(benchmark::kMicrosecond);
void BM_ValueChangeMeanFormula(benchmark::State& state) {
    ValueChangeWithFormula(state, true);
}
// Reported in milliseconds, unlike the plain formula, because a read that finds the cached mean
// dropped has to sum a million cases.
BENCHMARK(BM_ValueChangeMeanFormula)->Unit(benchmark::kMillisecond);

/** Whether a0 rounds to an even number, or to an odd one: switching flips every case of the filter. */
class CParityFormula : public zo_MFormula {
public:
    // The flag is kept by reference, so the caller can turn the result around without setting a
    // new formula. It has to be a variable that outlives the formula and its clones, which share
    // it. The reference to a0 is looked up once here, not at each evaluation.
    CParityFormula(zo_CCollection& iCollection, const bool& iEven) : mCollection(iCollection), mEven(iEven) {
        SetText(zan_CString("even(a0)"));
        mCollection.FindAttribute(zan_CString("a0"), mA0, false);
    }
    [[nodiscard]] std::unique_ptr<zo_MFormula> Clone() const override {
        return std::make_unique<CParityFormula>(*this);
    }
    void Evaluate(zo_CAttributeValue& oValue, int32_t iCase) override {
        // The value is doubled, not rounded. As a0 holds (i % 1000) * 0.5, doubling gives back i %
        // 1000 exactly, whose parity is that of the case number: case 3 holds 1.5, gives 3 and
        // passes only while mEven is false.
        const auto x = static_cast<int64_t>(mCollection.GetCaseDouble(iCase, mA0) * 2);
        oValue.SetBoolean((x % 2 == 0) == mEven);
    }

private:
    zo_CCollection& mCollection;
    const bool& mEven;
    zo_CAttributeReference mA0;
};

// A filter formula change that flips half the cases in and the other half out (a0 alternates parity).
void BM_FilterFlipsEveryCase(benchmark::State& state) {
    auto collection = MakeCollection();
    // Declared before the filter, so that it is still alive when the filter and the formula
    // referring to it are destroyed.
    bool even = true;
    zo_CCaseDataFilter filter;
    filter.SetSource(collection.get());
    filter.SetFilterFormula(std::make_unique<CParityFormula>(*collection, even));
    // Made after the formula is set, so the cases that the first filtering takes out are not
    // counted.
    CCounter removals(filter, zo_kCasesRemoved);
    for (auto _ : state) {
        even = !even;
        // Flipping the variable tells nobody. This notice, covering all cases as changed, is what
        // makes the filter test them again.
        collection->NotifyCaseData(zo_kCaseValuesChanged, 0, kCases);
        benchmark::DoNotOptimize(filter.GetCaseCount());
    }
    state.counters["removal notices/iteration"] = double(removals.mCount) / double(state.iterations());
}
BENCHMARK(BM_FilterFlipsEveryCase)->Unit(benchmark::kMillisecond)->Iterations(4);

// A case table sorted by a1 (its order scattered against the cases'), under a filter that takes every other
// case out and then lets them all back: half the cases change, in as many runs; against a stable sort of the
// column's values, what sorting the table itself costs.
void BM_FilterOnASortedTable(benchmark::State& state) {
    const auto cases = static_cast<int32_t>(state.range(0));
    auto collection = MakeCollection(cases);
    zo_CAttributeReference a1;
    collection->FindAttribute(zan_CString("a1"), a1, false);
    // Does not change in this benchmark: cases go out and come back by setting the formula and
    // removing it again.
    bool even = true;
    zo_CCaseDataFilter filter;
    filter.SetSource(collection.get());
    // The sorter stands on the filter and the filter on the collection, so a change of the filter
    // formula has to pass through the sorted order. The removal notices are counted at the sorter,
    // the end of this chain.
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&filter);
    sorter.Sort(a1, true);
    CCounter removals(sorter, zo_kCasesRemoved);
    std::vector<double> column(static_cast<size_t>(cases));
    collection->GetCaseDoubles(0, cases, a1, column.data());
    double filterSeconds = 0;
    double sortSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        filter.SetFilterFormula(std::make_unique<CParityFormula>(*collection, even));
        const int32_t shown = sorter.GetCaseCount();
        filter.SetFilterFormula(nullptr);
        // Asking for the first row inside the timed part means that any work put off until the
        // order is needed is charged to the filter.
        benchmark::DoNotOptimize(sorter.ToSourceIndex(0));
        const auto middle = std::chrono::steady_clock::now();
        // The column has to stay unsorted for the next iteration, so a copy is sorted. Making the
        // copy counts towards the sort's time.
        std::vector<double> values = column;
        std::stable_sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
        const auto end = std::chrono::steady_clock::now();
        // All three sizes are even, so exactly half the cases pass: 5,000 of 10,000.
        if (shown != cases / 2 || sorter.GetCaseCount() != cases)
            state.SkipWithError("the filter did not take half the cases out and back");
        filterSeconds += std::chrono::duration<double>(middle - start).count();
        sortSeconds += std::chrono::duration<double>(end - middle).count();
        // Only the filter's part is given as the iteration's time. The sort appears in the
        // counters alone.
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ns_per_case"] = 1e9 * filterSeconds / iterations / cases;
    state.counters["sort_ms"] = 1000 * sortSeconds / iterations;
    state.counters["ratio_to_sort"] = filterSeconds / sortSeconds;
    state.counters["removal notices/iteration"] = double(removals.mCount) / iterations;
}
BENCHMARK(BM_FilterOnASortedTable)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same sorted table under a filter that shows half the cases: every third case deleted at once, then put
// back as an undo does, a third of the shown cases going and coming in as many runs; against a stable sort of
// the column's values.
void BM_DeleteScatteredFromASortedFilteredTable(benchmark::State& state) {
    const auto cases = static_cast<int32_t>(state.range(0));
    auto collection = MakeCollection(cases);
    zo_CAttributeReference a1;
    collection->FindAttribute(zan_CString("a1"), a1, false);
    const bool even = true;
    zo_CCaseDataFilter filter;
    filter.SetSource(collection.get());
    filter.SetFilterFormula(std::make_unique<CParityFormula>(*collection, even));
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&filter);
    sorter.Sort(a1, true);
    // For 10,000 cases these are 0, 3, 6 up to 9,999: 3,334 cases in as many runs.
    zan_CRunSet everyThird;
    for (int32_t i = 0; i < cases; i += 3)
        everyThird.Add(i);
    const int32_t shown = sorter.GetCaseCount();
    int32_t kept = shown;
    // Works out beforehand how many rows must be left, while the indexes still refer to the full
    // collection. A deleted case was shown only if its number is even, thus a multiple of 6: of
    // 10,000 cases 5,000 are shown, 1,667 of them go and 3,333 stay.
    zo_ForEachMember(everyThird, [&](int32_t i) { kept -= filter.IsSourceCasePassing(i) ? 1 : 0; });
    std::vector<double> column(static_cast<size_t>(cases));
    collection->GetCaseDoubles(0, cases, a1, column.data());
    double editSeconds = 0;
    double sortSeconds = 0;
    for (auto _ : state) {
        // The copies have to be taken before the removal. Making them is not part of the time.
        const std::unique_ptr<zo_CCaseDataNode> copies = collection->GetCases().NewCopyOfCases(everyThird);
        const auto start = std::chrono::steady_clock::now();
        collection->RemoveCaseRuns(everyThird);
        const int32_t left = sorter.GetCaseCount();
        // The runs that named the cases at the removal now say where they go back. The next
        // iteration can then delete with the same set.
        collection->InsertCasesFromAtRuns(*copies, everyThird);
        benchmark::DoNotOptimize(sorter.ToSourceIndex(0));
        const auto middle = std::chrono::steady_clock::now();
        std::vector<double> values = column;
        std::stable_sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
        const auto end = std::chrono::steady_clock::now();
        // Checks the row count after the delete and again after the undo, so a step that lost or
        // kept too many cases cannot pass as a fast one.
        if (left != kept || sorter.GetCaseCount() != shown)
            state.SkipWithError("the delete and its undo did not take the shown cases out and back");
        editSeconds += std::chrono::duration<double>(middle - start).count();
        sortSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ns_per_case"] = 1e9 * editSeconds / iterations / cases;
    state.counters["sort_ms"] = 1000 * sortSeconds / iterations;
    state.counters["ratio_to_sort"] = editSeconds / sortSeconds;
}
BENCHMARK(BM_DeleteScatteredFromASortedFilteredTable)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/** A case table's status line: recounts the table's selected cases once a change (or a batch) is over. */
class CStatusLine : public zan_MReceiver {
public:
    // Listens to one node and counts on another: here the changes are heard from the sorter and
    // the selected cases counted in the filter. Both codes are needed, since changes inside a
    // bracket are skipped and made up for at its end.
    CStatusLine(zo_CCaseDataNode& iTable, zo_CCaseDataNode& iCounted) : mCounted(iCounted) {
        ListenTo(iTable, zo_kSelectionChanged);
        ListenTo(iTable, zan_kBracketEndCode);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        // While the sender is in a bracket nothing is recounted, so three selection changes in one
        // batch cost a single recount when the batch ends. A notification without a sender is
        // recounted at once.
        const zan_MNotifier* sender = ioNotification.GetSender();
        if (sender != nullptr && sender->IsInBracket())
            return;
        mShown = mCounted.GetSelectedCount();
        ++mRecounts;
    }
    zo_CCaseDataNode& mCounted;
    int32_t mShown = 0;
    int64_t mRecounts = 0;
};

// Select All in a case table (a filter, then a sorter, over the collection) that shows every other case
// (mode 0), all cases sorted by a1 (mode 1) or every other case sorted (mode 2), with the table's status line
// recounting as the table's frame does; against marking the source case of every row in a vector of flags,
// the least a selection through the table has to do.
void BM_SelectAllThroughATable(benchmark::State& state) {
    const auto cases = static_cast<int32_t>(state.range(0));
    const auto mode = static_cast<int32_t>(state.range(1));
    auto collection = MakeCollection(cases);
    zo_CAttributeReference a1;
    collection->FindAttribute(zan_CString("a1"), a1, false);
    const bool even = true;
    zo_CCaseDataFilter filter;
    filter.SetSource(collection.get());
    // Mode 1 leaves the filter without a formula, and mode 0 leaves the sorter unsorted. Both
    // nodes stay in the chain in every mode, so the modes differ only in the work the nodes do.
    if (mode != 1)
        filter.SetFilterFormula(std::make_unique<CParityFormula>(*collection, even));
    zo_CCaseDataSorter sorter;
    sorter.SetSource(&filter);
    if (mode != 0)
        sorter.Sort(a1, true);
    CStatusLine status(sorter, filter);
    CCounter notices(*collection, zo_kSelectionChanged);
    // The number of rows depends on the mode: of 10,000 cases, modes 0 and 2 show 5,000 and mode 1
    // all of them.
    const int32_t rows = sorter.GetCaseCount();
    double selectSeconds = 0;
    double markSeconds = 0;
    for (auto _ : state) {
        // Clearing comes before both the clock and the two counts are read, so neither its time
        // nor its notices are charged to Select All.
        collection->ClearSelection();
        const int64_t noticesBefore = notices.mCount;
        const int64_t recountsBefore = status.mRecounts;
        const auto start = std::chrono::steady_clock::now();
        sorter.SetCasesSelected(0, true, rows);
        const auto middle = std::chrono::steady_clock::now();
        // Allocating and zeroing the flags belongs to the baseline's time, as does finding the
        // source index of each row.
        std::vector<uint8_t> flags(static_cast<size_t>(cases), 0);
        for (int32_t i = 0; i < rows; ++i)
            flags[static_cast<size_t>(sorter.ToSourceIndex(i))] = 1;
        benchmark::DoNotOptimize(flags.data());
        const auto end = std::chrono::steady_clock::now();
        // Besides the selection itself this checks the status line: a recount made too early, or
        // not at all, would leave it showing a different number from the rows.
        if (collection->GetSelectedCount() != rows || status.mShown != rows)
            state.SkipWithError("Select All did not select every row");
        selectSeconds += std::chrono::duration<double>(middle - start).count();
        markSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
        // These two are differences over a single selection and are overwritten each time, so the
        // last iteration's figures are shown rather than a mean.
        state.counters["notices"] = static_cast<double>(notices.mCount - noticesBefore);
        state.counters["recounts"] = static_cast<double>(status.mRecounts - recountsBefore);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["mark_ms"] = 1000 * markSeconds / iterations;
    state.counters["ratio_to_mark"] = selectSeconds / markSeconds;
}
// Every size is run with every mode, nine combinations in all, and the names label the two
// arguments in the report.
BENCHMARK(BM_SelectAllThroughATable)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1, 2}})
    ->ArgNames({"cases", "mode"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
