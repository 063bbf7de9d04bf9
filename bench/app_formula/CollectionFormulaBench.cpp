// Formula attributes of a million-case collection of the data model, through the case-data namespace.
#include "app/formula/tests/FormulaTestSupport.h"

#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

using namespace formula_test;

namespace {

constexpr int32_t kCases = 1'000'000;

struct SCollection {
    SCollection() : collection(0)
    {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        (void)TestFunctions();
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AppendCases(kCases);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> uniform(0, 100);
        for (int32_t i = 0; i < kCases; ++i)
            collection.SetCaseDouble(i, x, uniform(random));
    }
    void AddFormula(zo_CAttributeReference& oReference, const char* iName, const std::string& iText)
    {
        collection.AddAttribute(oReference, zan_CString(iName), 0);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(iText));
        collection.SetAttributeFormula(oReference, std::move(formula));
    }
    zo_CCollection collection;
    zo_CAttributeReference x;
};

SCollection& Collection()
{
    static SCollection sCollection;
    return sCollection;
}

// The same values in a collection of its own for the columns with an aggregate: any edit there makes every
// formula column of the collection stale.
SCollection& AggregateCollection()
{
    static SCollection sCollection;
    return sCollection;
}

// One typed x, then every case of the formula column read again.
void ReadAfterEdit(benchmark::State& ioState, const zo_CAttributeReference& iColumn,
                   SCollection& ioData = Collection())
{
    SCollection& data = ioData;
    double sum = 0;
    int32_t edit = 0;
    for (auto _ : ioState) {
        data.collection.SetCaseDouble(edit++ % kCases, data.x, 50);
        for (int32_t i = 0; i < kCases; ++i)
            sum += data.collection.GetCaseDouble(i, iColumn);
        benchmark::DoNotOptimize(sum);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}

const zo_CAttributeReference& TimesTwoPlusOne()
{
    static zo_CAttributeReference y;
    if (!y.IsResolved())
        Collection().AddFormula(y, "y", Node("plus", {Node("times", {Id("x"), N(2)}), N(1)}));
    return y;
}

void BM_Collection_TimesTwoPlusOne_Column(benchmark::State& ioState) { ReadAfterEdit(ioState, TimesTwoPlusOne()); }
BENCHMARK(BM_Collection_TimesTwoPlusOne_Column)->Unit(benchmark::kMillisecond);

// Every case stale (as after a formula change), then every case read.
void BM_Collection_TimesTwoPlusOne_Column_AllStale(benchmark::State& ioState)
{
    SCollection& data = Collection();
    const zo_CAttributeReference& y = TimesTwoPlusOne();
    double sum = 0;
    for (auto _ : ioState) {
        data.collection.GetFormulaRegistry()->RecomputeAll();
        for (int32_t i = 0; i < kCases; ++i)
            sum += data.collection.GetCaseDouble(i, y);
        benchmark::DoNotOptimize(sum);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_Collection_TimesTwoPlusOne_Column_AllStale)->Unit(benchmark::kMillisecond);

const zo_CAttributeReference& Centred();

void BM_Collection_XMinusMean_Column(benchmark::State& ioState)
{
    ReadAfterEdit(ioState, Centred(), AggregateCollection());
}
BENCHMARK(BM_Collection_XMinusMean_Column)->Unit(benchmark::kMillisecond);

// The fastest of a few runs of the work, in seconds.
double Seconds(const std::function<void()>& iWork)
{
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        iWork();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The baselines over a vector of the same values: y = x*2+1 in one plain pass, x - mean(x) in two, and the
// list of the cases with x > 50 in one.
struct SBaselines {
    SBaselines()
    {
        SCollection& data = Collection();
        x.resize(kCases);
        for (int32_t i = 0; i < kCases; ++i)
            x[static_cast<size_t>(i)] = data.collection.GetCaseDouble(i, data.x);
        out.resize(kCases);
        passing.reserve(x.size());
        passingList = Seconds([&] {
            passing.clear();
            for (size_t i = 0; i < x.size(); ++i)
                if (x[i] > 50)
                    passing.push_back(static_cast<int32_t>(i));
            benchmark::DoNotOptimize(passing.data());
        });
    }
    // y = x*2+1 over the vector.
    void OnePass()
    {
        for (size_t i = 0; i < x.size(); ++i)
            out[i] = x[i] * 2 + 1;
        benchmark::DoNotOptimize(out.data());
    }
    // x - mean(x) over the vector.
    void TwoPasses()
    {
        double sum = 0;
        for (double value : x)
            sum += value;
        const double mean = sum / static_cast<double>(x.size());
        for (size_t i = 0; i < x.size(); ++i)
            out[i] = x[i] - mean;
        benchmark::DoNotOptimize(out.data());
    }
    std::vector<double> x;
    std::vector<double> out;
    std::vector<int32_t> passing;
    double passingList = 0;
};

SBaselines& Baselines()
{
    static SBaselines sBaselines;
    return sBaselines;
}

// Before each read the step (one typed x, or every row stale), then the whole column read in one call; in the
// same iteration the baseline's pass over the vector. Each timed pass follows an untimed one of its own, which
// leaves its data in the caches as a loop of that pass alone would; the quotient of the two mean times is the
// counter "ratio".
void ReadWhole(benchmark::State& ioState, const zo_CAttributeReference& iColumn, bool iAllStale,
               void (SBaselines::*iBaseline)(), SCollection& ioData = Collection())
{
    SCollection& data = ioData;
    SBaselines& baselines = Baselines();
    std::vector<double> values(kCases);
    int32_t edit = 0;
    const auto read = [&] {
        if (iAllStale)
            data.collection.GetFormulaRegistry()->RecomputeAll();
        else
            data.collection.SetCaseDouble(edit++ % kCases, data.x, 50);
        data.collection.GetCaseDoubles(0, kCases, iColumn, values.data());
        benchmark::DoNotOptimize(values.data());
    };
    const auto seconds = [](auto&& iWork) {
        const auto start = std::chrono::steady_clock::now();
        iWork();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double total = 0;
    double baselineTotal = 0;
    for (auto _ : ioState) {
        read();
        total += seconds(read);
        (baselines.*iBaseline)();
        baselineTotal += seconds([&] { (baselines.*iBaseline)(); });
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
    ioState.counters["ratio"] = total / baselineTotal;
    ioState.counters["read_ms"] = 1e3 * total / static_cast<double>(ioState.iterations());
    ioState.counters["baseline_ms"] = 1e3 * baselineTotal / static_cast<double>(ioState.iterations());
}

const zo_CAttributeReference& Centred()
{
    static zo_CAttributeReference centred;
    if (!centred.IsResolved())
        AggregateCollection().AddFormula(centred, "centred",
                                Node("plus", {Id("x"), Node("minus", {Call("mean", {Id("x")})})}));
    return centred;
}

void BM_Collection_TimesTwoPlusOne_ReadWhole(benchmark::State& ioState)
{
    ReadWhole(ioState, TimesTwoPlusOne(), false, &SBaselines::OnePass);
}
BENCHMARK(BM_Collection_TimesTwoPlusOne_ReadWhole)->Unit(benchmark::kMillisecond);

void BM_Collection_TimesTwoPlusOne_ReadWhole_AllStale(benchmark::State& ioState)
{
    ReadWhole(ioState, TimesTwoPlusOne(), true, &SBaselines::OnePass);
}
BENCHMARK(BM_Collection_TimesTwoPlusOne_ReadWhole_AllStale)->Unit(benchmark::kMillisecond);

// One typed x: the mean once, then every row of the column.
void BM_Collection_XMinusMean_ReadWhole(benchmark::State& ioState)
{
    ReadWhole(ioState, Centred(), false, &SBaselines::TwoPasses, AggregateCollection());
}
BENCHMARK(BM_Collection_XMinusMean_ReadWhole)->Unit(benchmark::kMillisecond);

// A filter x > 50 attached to the collection: its passing list rebuilt over every case, against the list
// made by a plain loop.
void BM_Collection_FilterGreaterThan50_Rebuild(benchmark::State& ioState)
{
    SCollection& data = Collection();
    const double baseline = Baselines().passingList;
    zo_CCaseDataFilter filter;
    auto formula = zo_MFormula::New();
    formula->SetText(zan_CString(Node("greaterthan", {Id("x"), N(50)})));
    filter.SetFilterFormula(std::move(formula));
    int32_t passing = 0;
    double total = 0;
    for (auto _ : ioState) {
        const auto start = std::chrono::steady_clock::now();
        filter.SetSource(&data.collection);
        passing = filter.GetCaseCount();
        filter.SetSource(nullptr);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    benchmark::DoNotOptimize(passing);
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
    ioState.counters["ratio"] = total / static_cast<double>(ioState.iterations()) / baseline;
}
BENCHMARK(BM_Collection_FilterGreaterThan50_Rebuild)->Unit(benchmark::kMillisecond);

} // namespace
