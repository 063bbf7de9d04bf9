// The cached values of a cell formula matrix: sizes, row-major cells, and recomputing from the formulas.
#include "SummaryTestSupport.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CCellFormulaGrid.h"
#include "app/analysis/zo_CCellValueTable.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

#include <memory>

using namespace summary_test;

namespace {

// Checks the table that caches a formula grid's results. A table is built either with fixed sizes
// and a fill value, or on the address of the owner's grid pointer, in which case Recompute
// evaluates the grid's formulas into the cells. The tests go from absent and empty grids, through
// cell layout and plain arithmetic, to a whole engine whose summaries must follow changed data.
TEST(CellValueMatrix, EmptyGridsHoldNothingAndRecomputeNothing) {
    std::unique_ptr<zo_CCellFormulaGrid> none;
    zo_CCellValueTable fromNothing(&none);
    EXPECT_EQ(fromNothing.GetRowCount(), 0);
    EXPECT_FALSE(fromNothing.HasValueAt(0, 0));
    fromNothing.Recompute();
    EXPECT_FALSE(fromNothing.HasValueAt(0, 0));

    // This differs from the null pointer above: a grid exists, but has no formulas and therefore
    // no rows.
    const std::vector<std::unique_ptr<zo_CFormula>> formulas;
    auto empty = std::make_unique<zo_CCellFormulaGrid>(formulas, std::vector<zo_CAttributeReference>{},
                                                       [] { return std::unique_ptr<zo_MNamespace>(); });
    zo_CCellValueTable fromEmpty(&empty);
    EXPECT_EQ(fromEmpty.GetRowCount(), 0);
    EXPECT_FALSE(fromEmpty.HasValueAt(0, 0));
    // Nothing is expected afterwards; the check is that the call returns although the namespace
    // factory yields null.
    fromEmpty.Recompute();
}

TEST(CellValueMatrix, CellsAreRowMajorAndCopiesOfTheFillValue) {
    zo_CCellValueTable table(2, 3, Num(7));
    EXPECT_TRUE(table.HasValueAt(1, 2));
    // With 2 rows and 3 columns the valid indices are 0 to 1 and 0 to 2, so a row or column equal
    // to its count is already outside.
    EXPECT_FALSE(table.HasValueAt(2, 0));
    EXPECT_FALSE(table.HasValueAt(0, 3));
    EXPECT_FALSE(table.HasValueAt(-1, 0));
    // Only one cell is changed, so the loop below would notice fill values that shared storage.
    table.Set(1, 2, Num(5));
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t column = 0; column < 3; ++column)
            EXPECT_EQ(table.GetAt(row, column).GetDouble(), row == 1 && column == 2 ? 5.0 : 7.0)
                << row << "," << column;
    // One flat row-major store: (1, 2) is entry 5, the last of six.
    EXPECT_EQ(&table.GetAt(1, 2) - &table.GetAt(0, 0), 5);
    // Row 1 starts after the three columns of row 0: 1 * 3 + 0 = 3.
    EXPECT_EQ(&table.GetAt(1, 0) - &table.GetAt(0, 0), 3);
}

TEST(CellValueMatrix, RecomputeStoresEachCellsFormulaValueRowByRow) {
    EnsureRegistered();
    CTestCollection data(1);
    zo_CBreakdownAnalysisEngine engine(0);
    engine.SetSource(data.Get());
    // Each call wraps what the engine returns in a unique_ptr, so the receiver owns that
    // namespace.
    const auto names = [&] { return std::unique_ptr<zo_MNamespace>(engine.GetNamespace()); };
    std::vector<std::unique_ptr<zo_CFormula>> formulas;
    // The second text also checks precedence: 10 - 4 / 2 is 8, where working from left to right
    // would give 3.
    for (const char* text : {"2*3", "10-4/2"}) {
        formulas.push_back(std::make_unique<zo_CFormula>());
        formulas.back()->SetFromKeystrokes(zan_CString(text));
    }
    auto grid = std::make_unique<zo_CCellFormulaGrid>(formulas, std::vector<zo_CAttributeReference>{}, names);
    // The table gets the address of the unique_ptr, not of the grid, so the variable must outlive
    // the table.
    zo_CCellValueTable table(&grid);
    ASSERT_EQ(table.GetRowCount(), 2);
    ASSERT_EQ(table.GetColumnCount(), 1);
    EXPECT_TRUE(table.GetAt(1, 0).IsEmpty()) << "nothing is evaluated before Recompute";
    table.Recompute();
    EXPECT_EQ(table.GetAt(0, 0).GetDouble(), 6.0);
    EXPECT_EQ(table.GetAt(1, 0).GetDouble(), 8.0);
    // A grid made anew is found through the owner's pointer.
    formulas[0]->SetFromKeystrokes(zan_CString("1+1"));
    // The assignment destroys the first grid. The table still points at the variable and finds the
    // new grid there, so cell (0, 0) becomes 1 + 1 = 2.
    grid = std::make_unique<zo_CCellFormulaGrid>(formulas, std::vector<zo_CAttributeReference>{}, names);
    table.Recompute();
    EXPECT_EQ(table.GetAt(0, 0).GetDouble(), 2.0);
}

TEST(CellValueMatrix, TheEnginesCellsRecomputeTheirSummariesAfterTheDataChanged) {
    EnsureRegistered();
    CTestCollection data(3);
    const auto a = data.AddNumbers("a", {1, 2, 3});
    const auto b = data.AddNumbers("b", {4, 5, 6});
    zo_CBreakdownAnalysisEngine engine(0);
    engine.SetSource(data.Get());
    std::vector<std::unique_ptr<zo_CFormula>> formulas;
    for (int32_t item : {10, 11}) { // count() and mean() of the placeholder
        formulas.push_back(std::make_unique<zo_CFormula>());
        formulas.back()->SetFromListItem(768, item);
    }
    engine.SetFormulas({formulas[0].get(), formulas[1].get()});
    engine.SetPlaceholderAttributes({a, b});
    zo_CAttributeValue value;
    // The ones select the second formula and the second attribute: the mean of b, (4 + 5 + 6) / 3
    // = 5.
    engine.GetCellValue(value, 1, 0, 0, 1);
    EXPECT_DOUBLE_EQ(value.GetDouble(), 5.0);
    // The mean was cached by its call site; the new data shows because each recompute clears that cache.
    data->SetCaseValue(2, b, Num(9));
    // Case 2 of b went from 6 to 9, so the mean is now (4 + 5 + 9) / 3 = 6; a stale cache would
    // still give 5.
    engine.GetCellValue(value, 1, 0, 0, 1);
    EXPECT_DOUBLE_EQ(value.GetDouble(), 6.0);
    // The zeros select the count of a, which has three cases and was not touched by the change.
    engine.GetCellValue(value, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(value.GetDouble(), 3.0);
}

} // namespace
