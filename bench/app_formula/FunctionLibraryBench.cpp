// Speed of the built-in aggregate functions over a million cases, beside std::nth_element on the same values.
#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace formula_test;

namespace {

// Measures the built-in functions over a million cases, either as one summary value or as a whole
// column, most of them against a hand-written baseline. A benchmark builds its formula text, times
// the baseline where it has one, and hands both to one of three runners, which create the formula
// from the shared fixture and drop its cached results at the start of every iteration. Baseline
// and formula read equal values, because the fixture stores its numbers both in the formula's
// columns and in plain vectors.
constexpr int32_t kCases = 1000000;

// numbers mirrors column x and yNumbers mirrors column y. The baselines read these vectors
// directly, so any change to how a column is filled must reach its mirror too.
struct SFixture {
    SFixture() {
        zo_RegisterFunctionLibrary();
        std::mt19937 engine(42);
        std::uniform_real_distribution<double> uniform(0.0, 100.0);
        columns.mCaseCount = kCases;
        // x is held as packed doubles, as the data model keeps a column of plain doubles.
        auto& y = columns.mValues["y"];
        auto& w = columns.mValues["w"];
        y.reserve(kCases);
        for (int32_t i = 0; i < kCases; ++i) {
            const double value = uniform(engine);
            // Half of x plus fresh noise, so y is related to x without being determined by it: x =
            // 80 with noise 30 gives y = 70.
            y.push_back(Num(value * 0.5 + uniform(engine)));
            // Cutting off the fraction (37.9 becomes 37) leaves about a hundred distinct values
            // among a million cases, so uniqueValues meets many duplicates.
            w.push_back(Num(static_cast<double>(static_cast<int32_t>(value))));
            numbers.push_back(value);
        }
        columns.mNumbers["x"] = numbers;
        for (const zo_CAttributeValue& value : y)
            yNumbers.push_back(value.GetDouble());
    }
    // The formula's namespace keeps a pointer to columns; the fixture is static, so it outlives
    // the formulas the runners create.
    std::unique_ptr<zo_CFormula> Make(const std::string& iText) {
        auto formula = std::make_unique<zo_CFormula>(new CColumnNamespace(0, &columns));
        formula->SetText(zan_CString(iText));
        return formula;
    }

    SColumns columns;
    std::vector<double> numbers;
    std::vector<double> yNumbers;
};

SFixture& Fixture() {
    static SFixture sFixture;
    return sFixture;
}

// The fastest of a few runs of the work, in seconds.
double Seconds(const std::function<void()>& iWork) {
    // Larger than any real duration, so the first run always replaces it.
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        iWork();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The baselines: a plain two-pass loop (mean, then squared deviations) and std::nth_element on a copy.
double TwoPassSeconds() {
    // Fetched before the timing starts, so a first call that still has to build the fixture does
    // not distort the baseline.
    const std::vector<double>& numbers = Fixture().numbers;
    return Seconds([&] {
        double sum = 0;
        for (double x : numbers)
            sum += x;
        // The mean must be complete before any deviation can be taken, which is why this needs a
        // second pass.
        const double mean = sum / static_cast<double>(numbers.size());
        double squares = 0;
        for (double x : numbers)
            squares += (x - mean) * (x - mean);
        benchmark::DoNotOptimize(squares);
    });
}
double NthElementSeconds() {
    const std::vector<double>& numbers = Fixture().numbers;
    return Seconds([&] {
        // nth_element reorders its input, so every run needs a fresh copy; on a reused one the
        // later runs would find it already partitioned. The copying is part of the measured time.
        std::vector<double> copy = numbers;
        // With a million values this selects index 500,000, the upper of the two middle ones.
        std::nth_element(copy.begin(), copy.begin() + kCases / 2, copy.end());
        benchmark::DoNotOptimize(copy[kCases / 2]);
    });
}

// The baselines of the columns: a sort of a copy (rank), one scan (prev, next) and two scans (a filtered
// mean), each writing a column of results.
double SortSeconds() {
    const std::vector<double>& numbers = Fixture().numbers;
    return Seconds([&] {
        // Copied within the timing for the same reason as in the selection baseline: sorting an
        // already sorted vector would cost something quite different.
        std::vector<double> copy = numbers;
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    });
}
double ScanSeconds() {
    const std::vector<double>& numbers = Fixture().numbers;
    // Allocated once outside the timed work, so only the scan itself counts.
    std::vector<double> out(numbers.size());
    return Seconds([&] {
        // Nothing precedes the first case, so it gets 0: the values 5, 8, 6 give 0, 5, 8. The
        // benchmark for next uses this scan as well, as shifting the other way takes the same
        // single pass.
        double previous = 0;
        for (size_t i = 0; i < numbers.size(); ++i) {
            out[i] = previous;
            previous = numbers[i];
        }
        benchmark::DoNotOptimize(out.data());
    });
}
double TwoScansSeconds() {
    const std::vector<double>& numbers = Fixture().numbers;
    const std::vector<double>& ys = Fixture().yNumbers;
    std::vector<double> out(numbers.size());
    return Seconds([&] {
        double sum = 0;
        int32_t count = 0;
        for (size_t i = 0; i < numbers.size(); ++i)
            if (ys[i] > 50) {
                sum += numbers[i];
                ++count;
            }
        // The filtered mean is one number repeated for all cases. With x = 10, 20, 30 and y = 60,
        // 40, 80, the first and third pass, and every row gets (10 + 30) / 2 = 20.
        std::fill(out.begin(), out.end(), sum / count);
        benchmark::DoNotOptimize(out.data());
    });
}

// One evaluation after each change: the summary value of the whole collection, with its time over the
// baseline's measured in the same run.
void RunSummary(benchmark::State& ioState, const std::string& iText, double iBaselineSeconds = 0) {
    auto formula = Fixture().Make(iText);
    double total = 0;
    for (auto _ : ioState) {
        const auto start = std::chrono::steady_clock::now();
        // Inside the timed span, so what it costs to drop the results belongs to the measured
        // evaluation.
        formula->InvalidateCachedResults();
        // One case is enough, since a summary covers the whole collection whichever case asks for
        // it.
        benchmark::DoNotOptimize(formula->EvaluateAsDouble(0));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
    // The default of 0 stands for no baseline: the counter is then left out, which also avoids
    // dividing by zero.
    if (iBaselineSeconds > 0)
        ioState.counters["ratio"] = total / static_cast<double>(ioState.iterations()) / iBaselineSeconds;
}

// The formula as a column: every case evaluated in ascending order after each change.
void RunColumn(benchmark::State& ioState, const std::string& iText) {
    auto formula = Fixture().Make(iText);
    for (auto _ : ioState) {
        formula->InvalidateCachedResults();
        // Adding up the results gives the loop an outcome that must be kept, so the evaluations
        // cannot be optimized away.
        double sum = 0;
        for (int32_t i = 0; i < kCases; ++i)
            sum += formula->EvaluateAsDouble(i);
        benchmark::DoNotOptimize(sum);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}

// The formula as a column read whole: every case's number in one call after each change, with the time over
// the baseline's.
void RunColumnNumbers(benchmark::State& ioState, const std::string& iText, double iBaselineSeconds) {
    auto formula = Fixture().Make(iText);
    std::vector<double> out(kCases);
    double total = 0;
    for (auto _ : ioState) {
        const auto start = std::chrono::steady_clock::now();
        formula->InvalidateCachedResults();
        // A single call replaces the million calls of the per-case runner and writes doubles
        // straight into a buffer that is reused between iterations.
        formula->EvaluateNumbers(0, kCases, out.data());
        benchmark::DoNotOptimize(out.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
    ioState.counters["ratio"] = total / static_cast<double>(ioState.iterations()) / iBaselineSeconds;
}

void BM_Mean(benchmark::State& ioState) {
    // The baseline is an argument, so it is measured completely before the runner's loop begins.
    // The library may call this function several times while it settles the iteration count, and
    // the baseline is then taken anew.
    RunSummary(ioState, Call("mean", {Id("x")}), TwoPassSeconds());
}
void BM_StdDev(benchmark::State& ioState) {
    RunSummary(ioState, Call("stdDev", {Id("x")}), TwoPassSeconds());
}
void BM_Median(benchmark::State& ioState) {
    RunSummary(ioState, Call("median", {Id("x")}), NthElementSeconds());
}
// The other summaries of one attribute, each against its baseline.
void BM_Summary(benchmark::State& ioState, const char* iFunction, bool iOrder) {
    // iOrder selects the baseline: true for functions that depend on the order of the values,
    // compared with a selection, and false for those that can be had by passing over them.
    RunSummary(ioState, Call(iFunction, {Id("x")}), iOrder ? NthElementSeconds() : TwoPassSeconds());
}
void BM_Percentile(benchmark::State& ioState) {
    RunSummary(ioState, Call("percentile", {N(70), Id("x")}), NthElementSeconds());
}
void BM_UniqueValues(benchmark::State& ioState) {
    RunSummary(ioState, Call("uniqueValues", {Id("w")}));
}
void BM_Correlation(benchmark::State& ioState) {
    RunSummary(ioState, Call("correlation", {Id("x"), Id("y")}));
}
void BM_RankColumn(benchmark::State& ioState) {
    RunColumn(ioState, Call("rank", {Id("x")}));
}
void BM_PrevColumn(benchmark::State& ioState) {
    RunColumn(ioState, Call("prev", {Id("x")}));
}
void BM_NextColumn(benchmark::State& ioState) {
    RunColumn(ioState, Call("next", {Id("x")}));
}
void BM_FilteredMeanColumn(benchmark::State& ioState) {
    // The second argument is the filter; it is the condition y > 50 that the two-scan baseline
    // tests on the plain copy of y.
    RunColumn(ioState, Call("mean", {Id("x"), Node("greaterthan", {Id("y"), N(50)})}));
}
void BM_RankColumn_Numbers(benchmark::State& ioState) {
    RunColumnNumbers(ioState, Call("rank", {Id("x")}), SortSeconds());
}
void BM_PrevColumn_Numbers(benchmark::State& ioState) {
    RunColumnNumbers(ioState, Call("prev", {Id("x")}), ScanSeconds());
}
void BM_NextColumn_Numbers(benchmark::State& ioState) {
    RunColumnNumbers(ioState, Call("next", {Id("x")}), ScanSeconds());
}
void BM_FilteredMeanColumn_Numbers(benchmark::State& ioState) {
    RunColumnNumbers(ioState, Call("mean", {Id("x"), Node("greaterthan", {Id("y"), N(50)})}),
                     TwoScansSeconds());
}

// The reference for the columns: the per-case cost of evaluating a formula that names one attribute.
void BM_AttributeColumnReference(benchmark::State& ioState) {
    // Names an attribute and computes nothing, so its time is the floor under the other per-case
    // columns.
    RunColumn(ioState, Id("x"));
}

// The reference for median: selecting the middle of a copy of the same values.
void BM_NthElementReference(benchmark::State& ioState) {
    const std::vector<double>& numbers = Fixture().numbers;
    for (auto _ : ioState) {
        std::vector<double> copy = numbers;
        std::nth_element(copy.begin(), copy.begin() + kCases / 2, copy.end());
        benchmark::DoNotOptimize(copy[kCases / 2]);
    }
    ioState.SetItemsProcessed(ioState.iterations() * kCases);
}

} // namespace

BENCHMARK(BM_Mean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdDev)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median)->Unit(benchmark::kMillisecond);
// The second argument only names the variant in the report; the ones after it are passed on as the
// function's name and the choice of baseline.
BENCHMARK_CAPTURE(BM_Summary, sum, "sum", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Summary, count, "count", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Summary, min, "min", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Summary, max, "max", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Summary, variance, "variance", false)->Unit(benchmark::kMillisecond);
// The quartiles pick a value by its position, hence the selection as their baseline.
BENCHMARK_CAPTURE(BM_Summary, Q1, "Q1", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Summary, Q3, "Q3", true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Percentile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NthElementReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UniqueValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Correlation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrevColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredMeanColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankColumn_Numbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrevColumn_Numbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextColumn_Numbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredMeanColumn_Numbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttributeColumnReference)->Unit(benchmark::kMillisecond);
