// The cell records the summary table's engines keep: the formula grid's copies and the cached values.
#include "SummaryTestSupport.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CCellCaseList.h"
#include "app/analysis/zo_CCellFormulaGrid.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

#include <cmath>

using namespace summary_test;
using formula_test::Call;
using formula_test::Id;

TEST(CellRecords, GridCopiesFillTheEmptyArgumentAndCachedValuesNeverEvaluate) {
    EnsureRegistered();
    CTestCollection data(3);
    const auto a = data.AddNumbers("a", {1, 2, 3});
    const auto b = data.AddNumbers("b", {4, 5, 6});
    const auto c = data.AddNumbers("c", {7, 8, 12});
    zo_CBreakdownAnalysisEngine engine(0);
    engine.SetSource(data.Get());
    std::vector<std::unique_ptr<zo_CFormula>> formulas;
    for (int32_t item : {10, 11}) {
        formulas.push_back(std::make_unique<zo_CFormula>());
        formulas.back()->SetFromListItem(768, item);
    }
    const std::vector<zo_CAttributeReference> placeholders{a, b, c};
    zo_CCellFormulaGrid grid(formulas, placeholders,
                             [&] { return std::unique_ptr<zo_MNamespace>(engine.GetNamespace()); });
    ASSERT_EQ(grid.GetRowCount(), 2);
    ASSERT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetAt(1, 2).GetText().ToStdString(), Call("mean", {Id("c")}));
    EXPECT_EQ(grid.GetAt(0, 0).GetText().ToStdString(), Call("count", {Id("a")}));
    // The engine's own grid: cell (0, 0) of the one-cell breakdown, mean() of the third attribute.
    engine.SetFormulas({formulas[0].get(), formulas[1].get()});
    engine.SetPlaceholderAttributes(placeholders);
    zo_CAttributeValue value;
    engine.GetCellValue(value, 1, 0, 0, 2);
    EXPECT_DOUBLE_EQ(value.GetDouble(), 9.0);

    // Values are only read back: attribute -1 is 0, outside the table a NaN number.
    zo_CCellCaseList cell;
    cell.GetValues().Resize(2, 3);
    cell.GetValues().GetAt(1, 0) = Num(4.5);
    cell.GetCellValue(1, -1, value);
    EXPECT_EQ(value.GetDouble(), 4.5);
    cell.GetCellValue(2, 0, value);
    EXPECT_TRUE(value.IsNumber() && std::isnan(value.GetDouble()));
}
