// Formula evaluation over a million cases, beside a plain loop over the same values.
#include "app/formula/tests/FormulaTestSupport.h"

#include "app/formula/zo_CFormula.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

using namespace formula_test;

namespace {

// Times the formula engine over one shared column of a million doubles and sets it beside a
// hand-written loop. Data() builds the column on first use, Make turns formula text into a checked
// zo_CFormula bound to that column, and the benchmarks then read the formula case by case, in
// blocks of attribute values, as plain doubles or as a yes/no filter. The two benchmarks with a
// mean drop the formula's cached results at the start of an iteration, before they evaluate.
constexpr int32_t kCases = 1'000'000;

// Keeps the same values twice: plain feeds the hand-written loops, columns feeds the formulas.
// Both must stay equal, or the loop and the formula would no longer do the same work.
struct SData {
    SData()
    {
        (void)TestFunctions();
        // The fixed seed gives the same sequence of engine values in every run. Values are spread
        // evenly from 0 to 100, so the filter x > 50 passes about half of the cases.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> uniform(0, 100);
        columns.mCaseCount = kCases;
        plain.reserve(kCases);
        for (int32_t i = 0; i < kCases; ++i)
            plain.push_back(uniform(random));
        columns.mNumbers["x"] = plain;
    }
    // The namespace given to the formula points at columns, so a formula must not be used after
    // this object is gone. Check runs here, which keeps it out of the timed loops.
    std::unique_ptr<zo_CFormula> Make(const std::string& iText)
    {
        auto formula = std::make_unique<zo_CFormula>(new CColumnNamespace(0, &columns));
        formula->SetText(zan_CString(iText));
        formula->Check();
        return formula;
    }
    SColumns columns;
    std::vector<double> plain;
};

SData& Data()
{
    // Built by the first caller and not at program start, so the cost of filling the columns falls
    // into the setup of whichever benchmark asks first.
    static SData sData;
    return sData;
}

// x*2+1 as a tree: the inner node multiplies by 2, the outer one adds 1, so x = 3 gives 7. The
// hand-written loops compute the same expression and have to change together with it.
const std::string kTimesTwoPlusOne = Node("plus", {Node("times", {Id("x"), N(2)}), N(1)});

void BM_PlainLoop_TimesTwoPlusOne(benchmark::State& ioState)
{
    const std::vector<double>& x = Data().plain;
    std::vector<double> out(x.size());
    for (auto _ : ioState) {
        for (size_t i = 0; i < x.size(); ++i)
            out[i] = x[i] * 2 + 1;
        // Exposing the buffer and then clobbering memory forces the stores to happen; otherwise
        // the compiler could drop a loop whose results nobody reads.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Counts cases and not iterations, so the reported items per second are cases per second.
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_PlainLoop_TimesTwoPlusOne)->Unit(benchmark::kMillisecond);

// One call fills a whole array of zo_CAttributeValue, so the time includes writing value objects.
// The variant with EvaluateNumbers writes bare doubles instead.
void BM_Formula_TimesTwoPlusOne_Blocks(benchmark::State& ioState)
{
    auto formula = Data().Make(kTimesTwoPlusOne);
    std::vector<zo_CAttributeValue> out(kCases);
    for (auto _ : ioState) {
        formula->EvaluateBlock(0, kCases, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_Formula_TimesTwoPlusOne_Blocks)->Unit(benchmark::kMillisecond);

// With the counter "ratio": its time over the plain loop's, measured in the same run.
void BM_Formula_TimesTwoPlusOne_Numbers(benchmark::State& ioState)
{
    const std::vector<double>& x = Data().plain;
    std::vector<double> out(kCases);
    // Starts above any real duration, so the first of the five runs replaces it and the fastest
    // one remains.
    double plain = 1e30;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < x.size(); ++i)
            out[i] = x[i] * 2 + 1;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        plain = std::min(plain, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    auto formula = Data().Make(kTimesTwoPlusOne);
    double total = 0;
    for (auto _ : ioState) {
        const auto start = std::chrono::steady_clock::now();
        formula->EvaluateNumbers(0, kCases, out.data());
        benchmark::DoNotOptimize(out.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
    // Mean time of an iteration over the fastest plain loop. With 20 iterations taking 0.04 s in
    // total, one takes 0.002 s; against a plain loop of 0.001 s the ratio is 2.
    ioState.counters["ratio"] = total / static_cast<double>(ioState.iterations()) / plain;
}
BENCHMARK(BM_Formula_TimesTwoPlusOne_Numbers)->Unit(benchmark::kMillisecond);

// Does the work of the block benchmark with one Evaluate call per case, so the difference between
// the two is what a million separate calls cost.
void BM_Formula_TimesTwoPlusOne_PerCase(benchmark::State& ioState)
{
    auto formula = Data().Make(kTimesTwoPlusOne);
    std::vector<zo_CAttributeValue> out(kCases);
    for (auto _ : ioState) {
        for (int32_t i = 0; i < kCases; ++i)
            formula->Evaluate(out[static_cast<size_t>(i)], i);
        benchmark::DoNotOptimize(out.data());
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_Formula_TimesTwoPlusOne_PerCase)->Unit(benchmark::kMillisecond);

void BM_Formula_Mean(benchmark::State& ioState)
{
    auto formula = Data().Make(Call(kTestMean, {Id("x")}));
    zo_CAttributeValue value;
    for (auto _ : ioState) {
        // Dropped inside the loop so that an iteration cannot simply return a mean kept from the
        // one before.
        formula->InvalidateCachedResults();
        formula->Evaluate(value, 0);
        benchmark::DoNotOptimize(value);
    }
    // Only case 0 is evaluated, but its mean covers the whole column, hence a million items per
    // iteration.
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_Formula_Mean)->Unit(benchmark::kMillisecond);

void BM_Formula_XMinusMean_EveryCase(benchmark::State& ioState)
{
    // The subtraction is written as x plus the negated mean: for x = 70 and a mean of 50 that is
    // 70 + (-50) = 20.
    auto formula = Data().Make(Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})}));
    std::vector<zo_CAttributeValue> out(kCases);
    for (auto _ : ioState) {
        formula->InvalidateCachedResults();
        formula->EvaluateBlock(0, kCases, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_Formula_XMinusMean_EveryCase)->Unit(benchmark::kMillisecond);

void BM_Formula_FilterGreaterThan50(benchmark::State& ioState)
{
    auto formula = Data().Make(Node("greaterthan", {Id("x"), N(50)}));
    for (auto _ : ioState) {
        int32_t passing = 0;
        // The comparison is strict, so a case holding exactly 50 is not counted.
        for (int32_t i = 0; i < kCases; ++i)
            passing += formula->IsTrueFor(i) ? 1 : 0;
        benchmark::DoNotOptimize(passing);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_Formula_FilterGreaterThan50)->Unit(benchmark::kMillisecond);

void BM_Formula_FilterGreaterThan50_Blocks(benchmark::State& ioState)
{
    auto formula = Data().Make(Node("greaterthan", {Id("x"), N(50)}));
    std::vector<zo_CAttributeValue> out(kCases);
    for (auto _ : ioState) {
        formula->EvaluateBlock(0, kCases, out.data());
        int32_t passing = 0;
        // Counting stays inside the timed loop, so the result is the same passing count that the
        // per-case filter produces and the two times can be compared.
        for (const zo_CAttributeValue& value : out)
            passing += value.GetBoolean() ? 1 : 0;
        benchmark::DoNotOptimize(passing);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}
BENCHMARK(BM_Formula_FilterGreaterThan50_Blocks)->Unit(benchmark::kMillisecond);

} // namespace
