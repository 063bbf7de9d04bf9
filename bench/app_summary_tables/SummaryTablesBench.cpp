// Summary-table analysis at a million cases: two attributes of 10 categories on each axis (4 cell engines,
// 400 cells), count() and mean(x), against a loop over std::vectors that makes the same 400 counts and means.
#include "app/summary_tables/zo_CMeasuresAnalysis.h"

#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_RegisterFrameworkCore.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int32_t kCases = 1'000'000;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

/** x uniform on 0..100 and four category columns of 10 each (r1, r2 on the rows, c1, c2 on the columns). */
struct SData {
    // The registrations run here, ahead of the first cases and attributes, so the benchmark needs
    // no application setup of its own. The generated values go to the collection and to the
    // vectors alike.
    SData() : collection(0) {
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        collection.AppendCases(kCases);
        collection.AddAttribute(x, zan_CString("x"), 0);
        const char* names[4] = {"r1", "r2", "c1", "c2"};
        for (int k = 0; k < 4; ++k)
            collection.AddAttribute(categories[static_cast<size_t>(k)], zan_CString(names[k]), 0);
        std::mt19937 random(39);
        std::uniform_real_distribution<double> uniform(0, 100);
        std::uniform_int_distribution<int> ten(0, 9);
        // Sized up front because the loop below assigns by index instead of appending.
        xs.resize(kCases);
        for (auto& column : indexes)
            column.resize(kCases);
        for (int32_t i = 0; i < kCases; ++i) {
            const auto at = static_cast<size_t>(i);
            xs[at] = uniform(random);
            collection.SetCaseDouble(i, x, xs[at]);
            for (size_t k = 0; k < 4; ++k) {
                indexes[k][at] = ten(random);
                collection.SetCaseDouble(i, categories[k], indexes[k][at]);
            }
        }
    }

    zo_CCollection collection;
    zo_CAttributeReference x;
    std::array<zo_CAttributeReference, 4> categories;
    // Plain copies for Baseline. Changes made through the collection leave them untouched, so they
    // also supply the values to restore.
    std::vector<double> xs;
    std::array<std::vector<int32_t>, 4> indexes;
};

// Builds the data on the first call and returns the same object afterwards, so changes made to its
// collection last until they are undone.
SData& Data() {
    static SData sData;
    return sData;
}

/** The 400 counts and means from the vectors: each (row attribute, column attribute) pair in one pass. */
double Baseline(const SData& iData) {
    std::vector<int32_t> counts(400);
    std::vector<double> sums(400);
    // The pair number encodes both attributes: pair / 2 picks the row attribute and pair % 2 the
    // column attribute. Pair 2 is therefore r2 with c1, and pair 1 is r1 with c2.
    for (size_t pair = 0; pair < 4; ++pair) {
        const std::vector<int32_t>& rows = iData.indexes[pair / 2];
        const std::vector<int32_t>& columns = iData.indexes[2 + pair % 2];
        // Each pair owns a block of 100 consecutive cells, so pair 2 fills cells 200 to 299.
        int32_t* count = counts.data() + pair * 100;
        double* sum = sums.data() + pair * 100;
        for (size_t i = 0; i < iData.xs.size(); ++i) {
            // Row category 3 and column category 7 give cell 37 within the block, or 237 overall
            // for pair 2. Categories must stay in 0 to 9, or a case would land in another row or
            // block.
            const size_t cell = static_cast<size_t>(rows[i]) * 10 + static_cast<size_t>(columns[i]);
            ++count[cell];
            sum[cell] += iData.xs[i];
        }
    }
    double total = 0;
    // An empty cell adds 0 instead of dividing by its zero count. Summing all the means keeps
    // every cell's work in use.
    for (size_t c = 0; c < 400; ++c)
        total += counts[c] ? sums[c] / counts[c] : 0;
    return total;
}

/** Reads every body cell's two lines, as a repaint does. */
void ReadAllTexts(zo_CMeasuresAnalysis& ioAnalysis) {
    // One string is reused for every line, so only the last text is left at the end; it is kept
    // observable so the reads are not dropped.
    zan_CString text;
    for (int32_t r = 0; r < ioAnalysis.GetRowCount(); ++r)
        for (int32_t c = 0; c < ioAnalysis.GetColumnCount(); ++c)
            for (int32_t k = 0; k < 2; ++k)
                ioAnalysis.GetCellLineText(zan_CTableCell(c, r), k, text);
    benchmark::DoNotOptimize(text);
}

// Measures the analysis without views or painting: reading every text stands for the repaint and
// pulls out any results not yet computed.
void BM_SummaryTableBuildAndChanges(benchmark::State& ioState) {
    SData& data = Data();
    double categoriesSeconds = 0;
    double buildSeconds = 0;
    double baselineSeconds = 0;
    double rereadSeconds = 0;
    double valueSeconds = 0;
    double categorySeconds = 0;
    for (auto _ : ioState) {
        // A new analysis in each iteration, so the build figure starts without results from the
        // one before.
        zo_CMeasuresAnalysis analysis(0);
        analysis.SetSourceAndRebuild(&data.collection);
        analysis.AddCategoricalAttribute(data.categories[0], 1);
        analysis.AddCategoricalAttribute(data.categories[1], 1);
        analysis.AddCategoricalAttribute(data.categories[2], 0);
        analysis.AddCategoricalAttribute(data.categories[3], 0);
        zo_CFormula mean;
        mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("x")})));
        int16_t index = 0;
        (void)analysis.AddFormula(index);
        analysis.SetFormula(index, mean, false);

        // The categories of the four attributes first, then the cells over them.
        auto start = Clock::now();
        // Asking for the counts first charges the work on categories to its own figure, so that
        // the first reading of the texts mainly shows the cells.
        for (int32_t axis : {0, 1})
            for (int32_t entry : {0, 1})
                benchmark::DoNotOptimize(analysis.GetCategoryCount(axis, entry));
        categoriesSeconds += Since(start);
        start = Clock::now();
        ReadAllTexts(analysis);
        buildSeconds += Since(start);

        start = Clock::now();
        benchmark::DoNotOptimize(Baseline(data));
        baselineSeconds += Since(start);

        start = Clock::now();
        // Nothing has changed since the first reading, so this shows what reading costs once the
        // results exist.
        ReadAllTexts(analysis);
        rereadSeconds += Since(start);

        start = Clock::now();
        data.collection.SetCaseDouble(17, data.x, 42.0);
        // Reading inside the span makes the figure cover recomputation whether it happens on the
        // change or on the next read.
        ReadAllTexts(analysis);
        valueSeconds += Since(start);

        start = Clock::now();
        // Moves one case to the next category: 4 becomes 5 and 9 wraps to 0. The result always
        // differs from the old value and stays within the existing ten categories.
        data.collection.SetCaseDouble(23, data.categories[0], (data.indexes[0][23] + 1) % 10);
        ReadAllTexts(analysis);
        categorySeconds += Since(start);
        // Both cases are put back outside the clock, so the next iteration starts from the data
        // that Baseline uses.
        data.collection.SetCaseDouble(23, data.categories[0], data.indexes[0][23]);
        data.collection.SetCaseDouble(17, data.x, data.xs[17]);
    }
    // The two phases are timed apart, so the whole build is their sum; the same sum is the
    // denominator of the share counters below.
    ioState.counters["build_ratio_to_loop"] = (categoriesSeconds + buildSeconds) / baselineSeconds;
    ioState.counters["categories_ratio_to_loop"] = categoriesSeconds / baselineSeconds;
    ioState.counters["cells_ratio_to_loop"] = buildSeconds / baselineSeconds;
    ioState.counters["reread_share_of_build"] = rereadSeconds / (categoriesSeconds + buildSeconds);
    ioState.counters["value_change_share_of_build"] = valueSeconds / (categoriesSeconds + buildSeconds);
    ioState.counters["category_change_share_of_build"] = categorySeconds / (categoriesSeconds + buildSeconds);
}
BENCHMARK(BM_SummaryTableBuildAndChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
