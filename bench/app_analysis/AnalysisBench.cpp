// Analysis engines over a million cases: statistics, category rebuilds and percent cells, each against
// a plain baseline measured in the same run.
#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CPercentAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"

#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "app/data/cases/zo_CCaseIterator.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace formula_test;

namespace {

// Times queries of the analysis engines beside plain loops over the same numbers and reports the
// quotients as counters. Data() builds one collection on first use and every benchmark here shares
// it, along with vectors that mirror its columns for the baselines. Each pass points an engine at
// its attributes before starting the clock, then times the first query and the baseline
// separately. Categories and PercentCells go on to edit single cases and time the query that
// follows. Those edits stay in the shared collection, while the vectors keep the values they were
// built with.
constexpr int32_t kCases = 1'000'000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

/** A million cases: x uniform, z = x * 2 + 1, and category columns of 10, 20 and 1,000 numbers and of 10
    and 1,000 texts, each twice. */
struct SData {
    // Registration comes first, before the formula is made and before any benchmark constructs an
    // engine.
    SData() : collection(0) {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        collection.AppendCases(kCases);
        collection.AddAttribute(x, zan_CString("x"), 0);
        // The fixed seed makes the generator deliver the same sequence in every run, so runs can
        // be compared.
        std::mt19937 random(5);
        std::uniform_real_distribution<double> uniform(0, 100);
        xValues.resize(kCases);
        for (int32_t i = 0; i < kCases; ++i) {
            xValues[static_cast<size_t>(i)] = uniform(random);
            collection.SetCaseDouble(i, x, xValues[static_cast<size_t>(i)]);
        }
        collection.AddAttribute(z, zan_CString("z"), 0);
        auto formula = zo_MFormula::New();
        // The tree reads plus(times(x, 2), 1). Stats repeats the same arithmetic for its baseline,
        // so the two must change together.
        formula->SetText(zan_CString(Node("plus", {Node("times", {Id("x"), N(2)}), N(1)})));
        collection.SetAttributeFormula(z, std::move(formula));
        for (int k : {10, 20, 1000}) {
            for (bool text : {false, true}) {
                // Twenty categories exist as numbers only, which leaves five keys in the map: 10
                // and 1,000 in both kinds, and 20 with false. The benchmarks look their columns up
                // with at(), which throws for any other key.
                if (k == 20 && text)
                    continue;
                // The reference stays good while later keys are added, since a std::map does not
                // move its elements.
                SCategories& column = categories[{k, text}];
                const std::string base = "g" + std::to_string(k) + (text ? "t" : "n");
                std::uniform_int_distribution<int> pick(0, k - 1);
                for (int copy = 0; copy < 2; ++copy) {
                    collection.AddAttribute(column.mColumns[copy], zan_CString(base + std::to_string(copy)),
                                            0);
                }
                column.mNames.resize(kCases);
                for (int32_t i = 0; i < kCases; ++i) {
                    const int value = pick(random);
                    // A picked 7 is tallied as "level 7" for a text column and as "7" for a
                    // numeric one, so the baseline meets the same groups as the engine.
                    column.mNames[static_cast<size_t>(i)] = (text ? "level " : "") + std::to_string(value);
                    zo_CAttributeValue stored;
                    if (text)
                        stored.SetText(zan_CString(column.mNames[static_cast<size_t>(i)]));
                    else
                        stored.SetDouble(value);
                    // Both copies get the same value for a case, so switching from one to the
                    // other changes the attribute but not the expected result.
                    for (int copy = 0; copy < 2; ++copy)
                        collection.SetCaseValue(i, column.mColumns[copy], stored);
                }
            }
        }
    }

    struct SCategories {
        zo_CAttributeReference mColumns[2];
        // The category of each case as text, indexed by case number.
        std::vector<std::string> mNames;
    };

    zo_CCollection collection;
    zo_CAttributeReference x;
    zo_CAttributeReference z;
    std::vector<double> xValues;
    // Keyed by the number of categories and whether they are texts.
    std::map<std::pair<int, bool>, SCategories> categories;
};

SData& Data() {
    // Built by the first benchmark that asks, ahead of its measuring loop, so the filling is in no
    // timing.
    static SData sData;
    return sData;
}

/** The two-pass loop over a std::vector<double> that the statistics are held against. */
double TwoPassSeconds(const std::vector<double>& iValues) {
    // The second pass needs the mean from the first. DoNotOptimize marks the result as used;
    // without it the compiler could drop both loops.
    const auto start = Clock::now();
    double sum = 0;
    for (double v : iValues)
        sum += v;
    const double mean = sum / static_cast<double>(iValues.size());
    double squares = 0;
    for (double v : iValues)
        squares += (v - mean) * (v - mean);
    benchmark::DoNotOptimize(squares);
    return Seconds(start);
}

void Stats(benchmark::State& ioState, bool iFormula) {
    SData& data = Data();
    zo_CAnalysisEngine engine(0);
    engine.SetSource(&data.collection);
    const zo_CAttributeReference& column = iFormula ? data.z : data.x;
    // The formula's results are worked out here as plain doubles before any timing, so the
    // baseline does not pay for evaluating them.
    std::vector<double> values(data.xValues);
    if (iFormula) {
        for (double& v : values)
            v = v * 2 + 1;
    }
    double engineSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : ioState) {
        // Set in every pass but ahead of the clock, so only the computing call counts towards
        // engineSeconds. The time that the benchmark library prints covers the whole loop body,
        // baseline included; the counter is what compares the two.
        engine.SetAttributes({column}, {false});
        const auto start = Clock::now();
        zo_UAnalysis::CUnivariateSums sums;
        engine.ComputeAttributeStats(0, sums);
        benchmark::DoNotOptimize(sums);
        engineSeconds += Seconds(start);
        baselineSeconds += TwoPassSeconds(values);
    }
    // A quotient of sums over all passes: 30 ms against 10 ms gives 3, and below 1 the engine is
    // the faster.
    ioState.counters["ratio_to_two_pass"] = engineSeconds / baselineSeconds;
}

void BM_ComputeAttributeStats_DoubleColumn(benchmark::State& ioState) {
    Stats(ioState, false);
}
BENCHMARK(BM_ComputeAttributeStats_DoubleColumn)->Unit(benchmark::kMillisecond);
void BM_ComputeAttributeStats_FormulaColumn(benchmark::State& ioState) {
    Stats(ioState, true);
}
BENCHMARK(BM_ComputeAttributeStats_FormulaColumn)->Unit(benchmark::kMillisecond);

/** Tallying the same names into a std::map<std::string, int>. */
double TallySeconds(const std::vector<std::string>& iNames) {
    const auto start = Clock::now();
    std::map<std::string, int> tally;
    for (const std::string& name : iNames)
        ++tally[name];
    benchmark::DoNotOptimize(tally);
    return Seconds(start);
}

// The first argument is the number of categories and the second is 0 for numbers or 1 for texts;
// together they must form a key that SData filled.
void Categories(benchmark::State& ioState) {
    SData& data = Data();
    const SData::SCategories& column =
        data.categories.at({static_cast<int>(ioState.range(0)), ioState.range(1) != 0});
    zo_CNominalAnalysisEngine engine(0);
    engine.SetSource(&data.collection);
    double rebuildSeconds = 0;
    double baselineSeconds = 0;
    int copy = 0;
    for (auto _ : ioState) {
        // Alternating between two equal columns makes every query a rebuild.
        engine.SetCategoryAttribute(column.mColumns[copy]);
        // After an even number of passes copy is 0 again while the engine still holds column 1, so
        // the column edited below is once more a switch.
        copy = 1 - copy;
        const auto start = Clock::now();
        benchmark::DoNotOptimize(engine.GetCategoryCount());
        rebuildSeconds += Seconds(start);
        baselineSeconds += TallySeconds(column.mNames);
    }
    // One changed value that keeps the names, against the rebuild.
    const zo_CAttributeReference& edited = column.mColumns[copy];
    // The count asked for right after this takes the rebuild caused by the switch, which would
    // otherwise fall into the first timed change.
    engine.SetCategoryAttribute(edited);
    (void)engine.GetCategoryCount();
    std::mt19937 random(3);
    double changeSeconds = 0;
    constexpr int kChanges = 50;
    for (int i = 0; i < kChanges; ++i) {
        const auto c = std::uniform_int_distribution<int32_t>(0, kCases - 1)(random);
        zo_CAttributeValue value;
        // The new value comes from the next case, so it is one that the column already has. The
        // remainder wraps the last case, 999,999, round to case 0.
        data.collection.GetCaseValue((c + 1) % kCases, edited, value);
        const auto start = Clock::now();
        data.collection.SetCaseValue(c, edited, value);
        benchmark::DoNotOptimize(engine.GetCategoryCount());
        changeSeconds += Seconds(start);
    }
    const double rebuild = rebuildSeconds / static_cast<double>(ioState.iterations());
    ioState.counters["ratio_to_map_tally"] = rebuildSeconds / baselineSeconds;
    // Mean time of one change over mean time of one rebuild: 50 ms for 50 changes is 1 ms each,
    // and against a rebuild of 100 ms that gives 0.01.
    ioState.counters["change_share_of_rebuild"] = changeSeconds / kChanges / rebuild;
}
BENCHMARK(Categories)
    ->Name("BM_CategoryRebuild")
    ->ArgNames({"categories", "text"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

void PercentCells(benchmark::State& ioState) {
    SData& data = Data();
    // Argument 1 runs without a category attribute and 20 splits by the numeric column of 20
    // categories.
    const bool split = ioState.range(0) > 1;
    zo_CNominalAnalysisEngine cells(0);
    cells.SetSource(&data.collection);
    // The category count is queried before the loop, so the first timed percentile does not
    // include that first count.
    if (split)
        cells.SetCategoryAttribute(data.categories.at({20, false}).mColumns[0]);
    zo_CPercentAnalysisEngine engine(0);
    engine.SetSource(&data.collection);
    (void)cells.GetCategoryCount();
    double buildSeconds = 0;
    double sortSeconds = 0;
    for (auto _ : ioState) {
        engine.SetAttributes(
            {data.x, split ? data.categories.at({20, false}).mColumns[0] : zo_CAttributeReference()},
            {false, true});
        engine.SetCategoryEngine(1, &cells);
        auto start = Clock::now();
        // The first percentile after the attributes are set carries the build; 0.5 asks for the
        // median.
        benchmark::DoNotOptimize(engine.GetPercentile(0, 0.5));
        buildSeconds += Seconds(start);
        // Copied afresh before the clock starts, because sorting in place would hand the next pass
        // values already in order.
        std::vector<double> values(data.xValues);
        start = Clock::now();
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
        sortSeconds += Seconds(start);
    }
    const double build = buildSeconds / static_cast<double>(ioState.iterations());
    std::mt19937 random(9);
    double changeSeconds = 0;
    double selectSeconds = 0;
    constexpr int kChanges = 20;
    for (int i = 0; i < kChanges; ++i) {
        const auto c = std::uniform_int_distribution<int32_t>(0, kCases - 1)(random);
        auto start = Clock::now();
        // The edit and the query after it are timed together, so work counts whichever of the two
        // calls does it.
        data.collection.SetCaseDouble(c, data.x, std::uniform_real_distribution<double>(0, 100)(random));
        benchmark::DoNotOptimize(engine.GetPercentile(0, 0.5));
        changeSeconds += Seconds(start);
        start = Clock::now();
        // Flips the selection of one case and leaves its value alone, which measures the cost of a
        // selection change apart from that of a data change.
        data.collection.SetCasesSelected(c, !data.collection.IsCaseSelected(c), 1);
        benchmark::DoNotOptimize(engine.GetPercentile(0, 0.5));
        selectSeconds += Seconds(start);
    }
    ioState.counters["ratio_to_sort"] = buildSeconds / sortSeconds;
    ioState.counters["change_share_of_build"] = changeSeconds / kChanges / build;
    // Both shares divide by the mean build of this run, so they are only comparable between runs
    // with the same cells argument.
    ioState.counters["selection_share_of_build"] = selectSeconds / kChanges / build;
}
BENCHMARK(PercentCells)
    ->Name("BM_PercentCells")
    ->ArgName("cells")
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
