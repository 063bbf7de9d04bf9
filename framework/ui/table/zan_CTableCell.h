// zan_CTableCell: one cell of a framework table, by column and row.
#pragma once

#include <cstdint>

/// A (column, row) pair of signed 32-bit coordinates. kUndefined (0x80000000) marks an undefined
/// coordinate; a new cell is undefined, and a cell is defined when both coordinates are non-negative.
class zan_CTableCell {
public:
    static constexpr std::int32_t kUndefined = INT32_MIN;

    zan_CTableCell() = default;
    zan_CTableCell(std::int32_t iColumn, std::int32_t iRow) : column(iColumn), row(iRow) {}

    [[nodiscard]] bool IsDefined() const { return column >= 0 && row >= 0; }
    void SetUndefined() { column = row = kUndefined; }

    /// The next cell across a row of columns iLeft..iRight: past iRight, iLeft of the next row.
    void StepForwards(std::int32_t iLeft, std::int32_t iRight);
    /// The previous cell: before iLeft, iRight of the previous row.
    void StepBackwards(std::int32_t iLeft, std::int32_t iRight);

    friend bool operator==(const zan_CTableCell&, const zan_CTableCell&) = default;

    std::int32_t column = kUndefined;
    std::int32_t row = kUndefined;
};
