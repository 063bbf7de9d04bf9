// A breakdown engine's copies of its formulas, one per formula and placeholder attribute.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class zan_MReceiver;
class zo_CFormula;
class zo_MNamespace;

/**
 * Row i, column j holds a copy of formula i with its own namespace from the engine, whose empty
 * placeholders carry the name of placeholder attribute j (one column without placeholder attributes).
 */
class zo_CCellFormulaGrid {
public:
    using CNamespaceSource = std::function<std::unique_ptr<zo_MNamespace>()>;

    zo_CCellFormulaGrid(const std::vector<std::unique_ptr<zo_CFormula>>& iFormulas,
                        const std::vector<zo_CAttributeReference>& iPlaceholders,
                        const CNamespaceSource& iSource);
    ~zo_CCellFormulaGrid();

    [[nodiscard]] int32_t GetRowCount() const { return mRowCount; }
    [[nodiscard]] int32_t GetColumnCount() const { return mColumnCount; }
    /** 0 <= row < rows, 0 <= column < columns. */
    [[nodiscard]] zo_CFormula& GetAt(int32_t iRow, int32_t iColumn) const {
        return *mSlots[static_cast<size_t>(iRow) * static_cast<size_t>(mColumnCount) +
                       static_cast<size_t>(iColumn)];
    }
    /** Every copy resolves the names it did not find again; whether a name came to mean another thing. */
    bool RebindNames();
    /** Stops iReceiver hearing the copies' namespaces. */
    void StopBeingHeardBy(zan_MReceiver& iReceiver) const;

private:
    int32_t mRowCount;
    int32_t mColumnCount;
    std::vector<std::unique_ptr<zo_CFormula>> mSlots;
};
