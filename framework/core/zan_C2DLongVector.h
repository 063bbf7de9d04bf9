// zan_C2DLongVector: a streamable rectangular table of 32-bit integers.
#pragma once

#include "zan_LStreamableClass.h"
#include "zan_UFourCC.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;

/// A table of row count x column count int32 cells (for instance the observed counts of a two-way
/// table), stored as one streamable level, '2DLV': the row count, the column count, then the cells row
/// by row, all signed 32-bit. Cells are kept in one block, row by row.
class zan_C2DLongVector : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zan_C2DLongVector, zan_MStreamable, zan_FourCC("2DLV"))

public:
    zan_C2DLongVector() = default;
    zan_C2DLongVector(const zan_C2DLongVector&) = default;
    zan_C2DLongVector& operator=(const zan_C2DLongVector&) = default;
    ~zan_C2DLongVector() override;

    /// Makes the table iRows x iColumns (a negative count counts as 0): cells inside both the old and
    /// the new size keep their values, new cells are 0.
    void Resize(std::int32_t iRows, std::int32_t iColumns);
    void SetRowCount(std::int32_t iRows) { Resize(iRows, mColumnCount); }
    void SetColumnCount(std::int32_t iColumns) { Resize(mRowCount, iColumns); }
    /// SetColumnCount when iColumns is true, else SetRowCount.
    void SetCount(bool iColumns, std::int32_t iCount);

    [[nodiscard]] std::int32_t GetRowCount() const { return mRowCount; }
    [[nodiscard]] std::int32_t GetColumnCount() const { return mColumnCount; }

    /// The cell; the indexes are not checked (test them with IsValidCell).
    [[nodiscard]] std::int32_t Get(std::int32_t iRow, std::int32_t iColumn) const {
        return mCells[PrivIndex(iRow, iColumn)];
    }
    void Set(std::int32_t iRow, std::int32_t iColumn, std::int32_t iValue) {
        mCells[PrivIndex(iRow, iColumn)] = iValue;
    }

    [[nodiscard]] bool IsValidRow(std::int32_t iRow) const { return iRow >= 0 && iRow < mRowCount; }
    [[nodiscard]] bool IsValidColumn(std::int32_t iColumn) const {
        return iColumn >= 0 && iColumn < mColumnCount;
    }
    [[nodiscard]] bool IsValidCell(std::int32_t iRow, std::int32_t iColumn) const {
        return IsValidRow(iRow) && IsValidColumn(iColumn);
    }

    /// Sums of a row, of a column and of every cell, in 32 bits, wrapping on overflow.
    [[nodiscard]] std::int32_t GetRowSum(std::int32_t iRow) const;
    [[nodiscard]] std::int32_t GetColumnSum(std::int32_t iColumn) const;
    [[nodiscard]] std::int32_t GetTotal() const;

    /// 8 + 4 x rows x columns.
    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// Reads the counts and the cells. A negative count, or counts whose cells the level does not hold,
    /// raise zan_XFormatError before the table changes.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] std::size_t PrivIndex(std::int32_t iRow, std::int32_t iColumn) const {
        return static_cast<std::size_t>(iRow) * static_cast<std::size_t>(mColumnCount) +
               static_cast<std::size_t>(iColumn);
    }

    std::vector<std::int32_t> mCells;
    std::int32_t mRowCount = 0;
    std::int32_t mColumnCount = 0;
};
