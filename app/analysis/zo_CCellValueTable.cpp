// The cached values of a matrix of cell formulas: one value per formula copy.
#include "zo_CCellValueTable.h"

#include "zo_CCellFormulaGrid.h"

#include "app/formula/zo_CFormula.h"

// Keeps one value per formula copy of a grid and refills them on request. Construction only takes
// the grid's dimensions; Recompute does the evaluating. The source is a pointer to the owner's
// unique_ptr, so that owner must outlive the table or be replaced through SetSource.
zo_CCellValueTable::zo_CCellValueTable(Source iSource) : mSource(iSource) {
    const zo_CCellFormulaGrid* grid = mSource != nullptr ? mSource->get() : nullptr;
    if (grid != nullptr)
        Resize(grid->GetRowCount(), grid->GetColumnCount());
}

zo_CCellValueTable::zo_CCellValueTable(int32_t iRows, int32_t iColumns, const zo_CAttributeValue& iValue)
    : mRowCount(iRows), mColumnCount(iColumns),
      mValues(static_cast<size_t>(iRows) * static_cast<size_t>(iColumns), iValue) {}

void zo_CCellValueTable::Recompute() {
    const zo_CCellFormulaGrid* grid = mSource != nullptr ? mSource->get() : nullptr;
    if (grid == nullptr)
        return;
    // The bounds are the table's own and are not adjusted here, so Resize must come first when a
    // new grid has another shape.
    for (int32_t row = 0; row < mRowCount; ++row)
        for (int32_t column = 0; column < mColumnCount; ++column) {
            zo_CFormula& formula = grid->GetAt(row, column);
            // Cached results are dropped first, so that the evaluation does not reuse summaries of
            // earlier data.
            formula.InvalidateCachedResults();
            zo_CAttributeValue value;
            formula.Evaluate(value, 0);
            Set(row, column, value);
        }
}
