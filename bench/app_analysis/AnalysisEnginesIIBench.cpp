// Plot and table engines over a million cases: histogram, Ntigram, scatter lines and a summary table,
// each against a plain baseline measured in the same run.
#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CNtigramAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"

#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/formula/zo_CFormula.h"
#include "app/data/zo_RegisterDataModel.h"

#include "framework/core/zan_CRunSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Times the engines behind plots and tables on one shared collection, each beside a plain loop or
// sort over vectors holding the same numbers. PairData() fills the collection and the vectors
// together on first use. The benchmarks set attributes and category engines first and start the
// clock just before the query, so the counters are quotients of query time and baseline time. The
// Ntigram and summary benchmarks then time single changes against the mean build. What they write
// stays in the collection for whichever benchmark runs next.
constexpr int32_t kPairCases = 1'000'000;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

/** A million cases: x uniform on 0..100, y = x / 2 + noise, and two category columns of 10 and one of 20. */
struct SPairData {
    // Registers the data model, formula language, functions and engines before the collection gets
    // its cases and attributes.
    SPairData() : collection(0) {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        collection.AppendCases(kPairCases);
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AddAttribute(y, zan_CString("y"), 0);
        collection.AddAttribute(rows, zan_CString("r"), 0);
        collection.AddAttribute(columns, zan_CString("c"), 0);
        collection.AddAttribute(twenty, zan_CString("t"), 0);
        // One seeded generator feeds all columns in turn, so adding or reordering a draw changes
        // every value after it.
        std::mt19937 random(11);
        std::uniform_real_distribution<double> uniform(0, 100);
        std::normal_distribution<double> noise(0, 3);
        std::uniform_int_distribution<int> ten(0, 9);
        std::uniform_int_distribution<int> twentyPick(0, 19);
        xs.resize(kPairCases);
        ys.resize(kPairCases);
        rowIndex.resize(kPairCases);
        columnIndex.resize(kPairCases);
        for (int32_t i = 0; i < kPairCases; ++i) {
            const auto at = static_cast<size_t>(i);
            xs[at] = uniform(random);
            // A case with x = 40 has y near 20, give or take a standard deviation of 3, so a
            // fitted line should have a slope close to 0.5.
            ys[at] = xs[at] / 2 + noise(random);
            rowIndex[at] = ten(random);
            columnIndex[at] = ten(random);
            collection.SetCaseDouble(i, x, xs[at]);
            collection.SetCaseDouble(i, y, ys[at]);
            collection.SetCaseDouble(i, rows, rowIndex[at]);
            collection.SetCaseDouble(i, columns, columnIndex[at]);
            // This column has no vector beside it, because no baseline here reads its values.
            collection.SetCaseDouble(i, twenty, twentyPick(random));
        }
    }

    zo_CCollection collection;
    zo_CAttributeReference x;
    zo_CAttributeReference y;
    zo_CAttributeReference rows;
    zo_CAttributeReference columns;
    zo_CAttributeReference twenty;
    std::vector<double> xs;
    std::vector<double> ys;
    // Row and column category of each case, 0 to 9, for the hand-made table in BM_SummaryTable.
    std::vector<int> rowIndex;
    std::vector<int> columnIndex;
};

SPairData& PairData() {
    // One instance serves every benchmark here, and it is filled outside their measuring loops.
    static SPairData sData;
    return sData;
}

void BM_HistogramRecount(benchmark::State& ioState) {
    SPairData& data = PairData();
    zo_CNominalAnalysisEngine cells(0);
    cells.SetSource(&data.collection);
    zo_CFreqDistAnalysisEngine engine(0);
    engine.SetSource(&data.collection);
    // The maximum is queried once before the loop, so the timed passes measure a recount after a
    // width change and not the first count.
    engine.SetAttributes({data.x}, {false, true});
    engine.SetCategoryEngine(1, &cells);
    (void)engine.GetMaxCount();
    double engineSeconds = 0;
    double baselineSeconds = 0;
    int typed = 0;
    // The width goes 2.5, 2.0, 2.5 and so on, so each pass differs from the one before; setting
    // the same width again might leave nothing to recount.
    for (auto _ : ioState) {
        // A width typed into the control text: one recount at the next query.
        const double width = typed++ % 2 ? 2.0 : 2.5;
        auto start = Clock::now();
        engine.GetBinWidthValue().SetValue(width);
        benchmark::DoNotOptimize(engine.GetMaxCount());
        engineSeconds += Since(start);
        start = Clock::now();
        // Width 2.5 gives ceil(40) + 1 = 41 bins and width 2.0 gives 51. The extra bin has room
        // for a value of exactly 100.
        std::vector<int32_t> counts(static_cast<size_t>(std::ceil(100 / width)) + 1);
        for (double v : data.xs) {
            // With width 2.5 a value of 7.4 gives 2.96 and falls in bin 2. The range is tested
            // while k is still a double, before it becomes an index.
            const double k = std::floor(v / width);
            if (k >= 0 && k < static_cast<double>(counts.size()))
                ++counts[static_cast<size_t>(k)];
        }
        benchmark::DoNotOptimize(counts.data());
        baselineSeconds += Since(start);
    }
    ioState.counters["ratio_to_binning"] = engineSeconds / baselineSeconds;
}
BENCHMARK(BM_HistogramRecount)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_NtigramBuild(benchmark::State& ioState) {
    SPairData& data = PairData();
    const bool split = ioState.range(0) > 1;
    zo_CNominalAnalysisEngine cells(0);
    cells.SetSource(&data.collection);
    // Without a split the cells engine keeps no category attribute. Its count is asked for before
    // the loop in either case, to keep that work out of the build time.
    if (split)
        cells.SetCategoryAttribute(data.twenty);
    (void)cells.GetCategoryCount();
    zo_CNtigramAnalysisEngine engine(0);
    engine.SetSource(&data.collection);
    double buildSeconds = 0;
    double sortSeconds = 0;
    double low = 0;
    double high = 0;
    bool whole = false;
    for (auto _ : ioState) {
        // Set again in every pass, outside the clock, so that GetRange has a build to do each
        // time.
        engine.SetAttributes({data.x, split ? data.twenty : zo_CAttributeReference()}, {false, true});
        engine.SetCategoryEngine(1, &cells);
        auto start = Clock::now();
        engine.GetRange(1, low, high, whole);
        buildSeconds += Since(start);
        // The copy is made before the clock starts: the baseline is the sort alone, and every pass
        // sorts the values in their original order.
        std::vector<double> values(data.xs);
        start = Clock::now();
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
        sortSeconds += Since(start);
    }
    const double build = buildSeconds / static_cast<double>(ioState.iterations());
    std::mt19937 random(2);
    double changeSeconds = 0;
    constexpr int kChanges = 5;
    for (int i = 0; i < kChanges; ++i) {
        const auto c = std::uniform_int_distribution<int32_t>(0, kPairCases - 1)(random);
        const auto start = Clock::now();
        // Writes back the value that the case was filled with, so column x still matches xs
        // afterwards. What is timed is the write plus the next query.
        data.collection.SetCaseDouble(c, data.x, data.xs[static_cast<size_t>(c)]);
        engine.GetRange(1, low, high, whole);
        changeSeconds += Since(start);
    }
    ioState.counters["ratio_to_sort"] = buildSeconds / sortSeconds;
    // Total change time over 5 changes, then over the mean build: 100 ms in all is 20 ms each,
    // which is 0.1 of a 200 ms build.
    ioState.counters["change_share_of_build"] = changeSeconds / kChanges / build;
}
BENCHMARK(BM_NtigramBuild)->ArgName("cells")->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_ScatterLines(benchmark::State& ioState) {
    SPairData& data = PairData();
    zo_CBivariateAE engine(0);
    engine.SetSource(&data.collection);
    double lineSeconds = 0;
    double twoPassSeconds = 0;
    double medianSeconds = 0;
    double sortSeconds = 0;
    int32_t walks = 0;
    for (auto _ : ioState) {
        engine.SetAttributes({data.x, data.y}, {false, false});
        // Read after the attributes are set, so the difference taken below counts only the walks
        // of this pass's queries.
        const int32_t before = engine.GetPairWalkCount();
        double slope = 0;
        double intercept = 0;
        auto start = Clock::now();
        // The line and the sums are timed as one, since the two-pass baseline also yields sums and
        // a slope together.
        engine.GetLeastSquaresLine(0, 1, slope, intercept);
        zo_UAnalysis::CBivariateSums sums;
        engine.ComputeSums(sums);
        lineSeconds += Since(start);
        start = Clock::now();
        double mmSlope = 0;
        double mmIntercept = 0;
        // Asked after the least-squares line, so anything the engine keeps from that query is
        // already there. The order of the two decides what each timing contains.
        engine.GetMedianMedianLine(0, 1, mmSlope, mmIntercept, nullptr);
        medianSeconds += Since(start);
        // The rest of a repaint: the residual sum, the residual range and a hover test.
        benchmark::DoNotOptimize(engine.GetSumOfSquaredResiduals(0, 1, slope, intercept));
        double low = 0;
        double high = 0;
        engine.GetMinAndMaxResiduals(slope, intercept, nullptr, low, high);
        // Answers false for every pair, like a pointer that is over no point.
        class CNone : public zo_UAnalysis::CTestEachPairedValueFunc {
        public:
            bool operator()(double, double, int32_t, bool) override { return false; }
        } none;
        benchmark::DoNotOptimize(engine.TestEachPairedValue(none));
        // Overwritten in each pass, so the counter shows the walks of the last repaint and not a
        // total.
        walks = engine.GetPairWalkCount() - before;

        start = Clock::now();
        double sx = 0;
        double sy = 0;
        // The first pass finds the means, which the second needs for the deviations. The slope is
        // sxy / sxx; the intercept is not worked out.
        for (size_t i = 0; i < data.xs.size(); ++i) {
            sx += data.xs[i];
            sy += data.ys[i];
        }
        const double mx = sx / kPairCases;
        const double my = sy / kPairCases;
        double sxx = 0;
        double sxy = 0;
        for (size_t i = 0; i < data.xs.size(); ++i) {
            sxx += (data.xs[i] - mx) * (data.xs[i] - mx);
            sxy += (data.xs[i] - mx) * (data.ys[i] - my);
        }
        benchmark::DoNotOptimize(sxy / sxx);
        twoPassSeconds += Since(start);
        // Filled before the clock restarts, so only the sort is timed. Pairs order by x first and
        // by y where x is equal.
        std::vector<std::pair<double, double>> pairs(data.xs.size());
        for (size_t i = 0; i < pairs.size(); ++i)
            pairs[i] = {data.xs[i], data.ys[i]};
        start = Clock::now();
        std::sort(pairs.begin(), pairs.end());
        benchmark::DoNotOptimize(pairs.data());
        sortSeconds += Since(start);
    }
    ioState.counters["line_ratio_to_two_pass"] = lineSeconds / twoPassSeconds;
    ioState.counters["median_ratio_to_sort"] = medianSeconds / sortSeconds;
    ioState.counters["walks_per_repaint"] = walks;
}
BENCHMARK(BM_ScatterLines)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_SummaryTable(benchmark::State& ioState) {
    SPairData& data = PairData();
    // Rows and columns each get their own category engine. Both are queried for their counts
    // before the loop, so building the categories is not part of the table's time.
    zo_CNominalAnalysisEngine rowCells(0);
    rowCells.SetSource(&data.collection);
    rowCells.SetCategoryAttribute(data.rows);
    zo_CNominalAnalysisEngine columnCells(0);
    columnCells.SetSource(&data.collection);
    columnCells.SetCategoryAttribute(data.columns);
    (void)rowCells.GetCategoryCount();
    (void)columnCells.GetCategoryCount();
    zo_CBreakdownAnalysisEngine engine(0);
    engine.SetSource(&data.collection);
    // Slot 0 takes the columns and slot 1 the rows, the same order in which SetAttributes lists
    // them below; the two must stay in step.
    engine.SetCategoryEngine(0, &columnCells);
    engine.SetCategoryEngine(1, &rowCells);
    // count() and mean(x) in every cell.
    zo_CFormula count;
    count.SetText(zan_CString(formula_test::Call("count", {})));
    zo_CFormula mean;
    mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("x")})));
    // The formulas are appended once, before the loop; the passes only set the attributes again.
    engine.AppendFormulaCopy(count);
    engine.AppendFormulaCopy(mean);
    zo_CAttributeValue value;
    double buildSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : ioState) {
        engine.SetAttributes({data.columns, data.rows}, {true, true});
        auto start = Clock::now();
        // Only one cell is read, so the time covers that cell and whatever the engine has to build
        // in order to answer.
        engine.GetCellValue(value, 1, 3, 4, 0);
        benchmark::DoNotOptimize(value);
        buildSeconds += Since(start);
        start = Clock::now();
        // Ten rows by ten columns make 100 cells, stored row by row: row 3, column 4 is cell 3 *
        // 10 + 4 = 34. The mean of a cell would be its sum over its count, a division that the
        // baseline leaves out.
        std::vector<int32_t> counts(100);
        std::vector<double> sums(100);
        for (size_t i = 0; i < data.xs.size(); ++i) {
            const size_t cell =
                static_cast<size_t>(data.rowIndex[i]) * 10 + static_cast<size_t>(data.columnIndex[i]);
            ++counts[cell];
            sums[cell] += data.xs[i];
        }
        benchmark::DoNotOptimize(sums.data());
        baselineSeconds += Since(start);
    }
    const double build = buildSeconds / static_cast<double>(ioState.iterations());
    // A tenth of the cases selected: only the flags are refreshed.
    zan_CRunSet selection;
    // The end is inclusive, hence the minus 1: cases 0 to 99,999 are selected.
    selection.AddRange(0, kPairCases / 10 - 1);
    auto start = Clock::now();
    data.collection.SetSelection(selection);
    benchmark::DoNotOptimize(engine.GetSelectedCount(3, 4));
    const double selectSeconds = Since(start);
    // Clears the selection before the clock restarts, so that neither the change timed next nor a
    // later benchmark meets the selected tenth.
    data.collection.SetSelection(zan_CRunSet());
    start = Clock::now();
    // Case 5 keeps the 50.0 in the shared collection, while xs still holds its first value.
    data.collection.SetCaseDouble(5, data.x, 50.0);
    engine.GetCellValue(value, 1, 3, 4, 0);
    benchmark::DoNotOptimize(value);
    const double changeSeconds = Since(start);
    ioState.counters["ratio_to_binning"] = buildSeconds / baselineSeconds;
    ioState.counters["selection_share_of_build"] = selectSeconds / build;
    // The selection and change times are single measurements set against a mean of several builds,
    // so they vary more from run to run than the build ratio.
    ioState.counters["change_share_of_build"] = changeSeconds / build;
}
BENCHMARK(BM_SummaryTable)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
