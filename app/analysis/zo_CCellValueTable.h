// The cached values of a breakdown cell, one per formula copy.
#pragma once

#include "app/data/zo_CAttributeValue.h"

#include <cstdint>
#include <vector>

/** Row-major like the formula grid it was sized from; every value empty until computed. */
class zo_CCellValueTable {
public:
    /** Sizes the table; equal dimensions keep the values' storage. */
    void Resize(int32_t iRows, int32_t iColumns) {
        if (iRows == mRowCount && iColumns == mColumnCount)
            return;
        mRowCount = iRows;
        mColumnCount = iColumns;
        mValues.assign(static_cast<size_t>(iRows) * static_cast<size_t>(iColumns), zo_CAttributeValue());
    }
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

private:
    int32_t mRowCount = 0;
    int32_t mColumnCount = 0;
    std::vector<zo_CAttributeValue> mValues;
};
