// zan_CTableGeometry: the sizes and positions of a table's columns and rows.
#pragma once

#include "zan_CTableCell.h"
#include "zan_CTableHelper.h"
#include "zan_CTableRange.h"

#include "framework/graphics/zan_SRect.h"

#include <cstdint>

/// The geometry helper of a table: column widths and row heights, and the conversions between cells and
/// positions. Columns and rows outside the table have the default size, so their extents continue past the
/// last one (and before the first) in default steps.
class zan_CTableGeometry : public zan_CTableHelper {
public:
    zan_CTableGeometry() = default;
    ~zan_CTableGeometry() override = default;

    [[nodiscard]] virtual double GetDefaultColumnWidth() const = 0;
    [[nodiscard]] virtual double GetDefaultRowHeight() const = 0;
    virtual void SetDefaultColumnWidth(double iWidth) = 0;
    /// The stored width, or the default outside the table.
    [[nodiscard]] virtual double GetColumnWidth(std::int32_t iColumn) const = 0;
    /// The stored height, or the default outside the table.
    [[nodiscard]] virtual double GetRowHeight(std::int32_t iRow) const = 0;
    /// Stores the width and broadcasts 'TBcw' (column, 1) when it changed; nothing outside the table.
    virtual void SetColumnWidth(std::int32_t iColumn, double iWidth) = 0;
    /// Stores the height and broadcasts 'TBrh' (row, 1) when it changed; nothing outside the table.
    virtual void SetRowHeight(std::int32_t iRow, double iHeight) = 0;
    [[nodiscard]] virtual double GetTotalWidth() const = 0;
    [[nodiscard]] virtual double GetTotalHeight() const = 0;
    /// Left = the widths of the columns before it, right = left + its width.
    virtual void GetColumnExtent(std::int32_t iColumn, double& oLeft, double& oRight) const = 0;
    /// Top = the heights of the rows before it, bottom = top + its height.
    virtual void GetRowExtent(std::int32_t iRow, double& oTop, double& oBottom) const = 0;
    /// The first column whose right edge lies beyond x; the count past the end; undefined for a negative
    /// x or a table without columns.
    [[nodiscard]] virtual std::int32_t GetColumnAt(double iX) const = 0;
    /// The first row whose bottom lies beyond y; the count past the end; undefined for a negative y or a
    /// table without rows.
    [[nodiscard]] virtual std::int32_t GetRowAt(double iY) const = 0;
    /// Brings the stored sizes to the counts, removing or adding default sizes at the end.
    virtual void MatchCounts(std::int32_t iColumns, std::int32_t iRows) = 0;

    /// The cell under a point: (GetColumnAt, GetRowAt).
    [[nodiscard]] zan_CTableCell GetCellAt(const zan_SPoint& iPoint) const;
    [[nodiscard]] zan_SRect GetCellRect(const zan_CTableCell& iCell) const;
    /// The rectangle from the range's top-left cell to its bottom-right cell; empty for an empty range.
    [[nodiscard]] zan_SRect GetRangeRect(const zan_CTableRange& iRange) const;
};
