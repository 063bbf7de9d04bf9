// The cached values of a matrix of cell formulas: one value per formula copy.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CCellFormulaGrid;

/**
 * Row-major like the formula grid it was sized from: the value of (row, column) is entry
 * row × columns + column; every value empty until computed. The grid is found through its owner's pointer
 * to it (not owned), so that a grid made anew is the one Recompute evaluates.
 */
class zo_CCellValueTable {
public:
    using Source = const std::unique_ptr<zo_CCellFormulaGrid>*;

    zo_CCellValueTable() = default;
    /** Sized from the source's grid (0 × 0 without one), every value empty; nothing is evaluated. */
    explicit zo_CCellValueTable(Source iSource);
    /** Every entry a copy of the value; no source. */
    zo_CCellValueTable(int32_t iRows, int32_t iColumns, const zo_CAttributeValue& iValue);

    /** Sizes the table; equal dimensions keep the values' storage. */
    void Resize(int32_t iRows, int32_t iColumns) {
        if (iRows == mRowCount && iColumns == mColumnCount)
            return;
        mRowCount = iRows;
        mColumnCount = iColumns;
        mValues.assign(static_cast<size_t>(iRows) * static_cast<size_t>(iColumns), zo_CAttributeValue());
    }
    [[nodiscard]] int32_t GetRowCount() const { return mRowCount; }
    [[nodiscard]] int32_t GetColumnCount() const { return mColumnCount; }
    [[nodiscard]] bool IsRowValid(int32_t iRow) const { return iRow >= 0 && iRow < mRowCount; }
    [[nodiscard]] bool IsColumnValid(int32_t iColumn) const { return iColumn >= 0 && iColumn < mColumnCount; }
    [[nodiscard]] bool HasValueAt(int32_t iRow, int32_t iColumn) const {
        return IsRowValid(iRow) && IsColumnValid(iColumn);
    }
    /** No range check. */
    [[nodiscard]] zo_CAttributeValue& GetAt(int32_t iRow, int32_t iColumn) {
        return mValues[static_cast<size_t>(iRow) * static_cast<size_t>(mColumnCount) +
                       static_cast<size_t>(iColumn)];
    }
    /** Copies the value into the cell; no range check. */
    void Set(int32_t iRow, int32_t iColumn, const zo_CAttributeValue& iValue) {
        GetAt(iRow, iColumn) = iValue;
    }

    void SetSource(Source iSource) { mSource = iSource; }
    /** Row by row, left to right: clears the cell formula's cached summaries, evaluates it at case 0 and
        stores the value. Nothing without a source grid. */
    void Recompute();

private:
    int32_t mRowCount = 0;
    int32_t mColumnCount = 0;
    std::vector<zo_CAttributeValue> mValues;
    Source mSource = nullptr;
};
