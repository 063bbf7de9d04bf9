// zan_CTableRangeSelection: a table selection of one rectangular range.
#pragma once

#include "zan_CTableSelection.h"

#include <cstdint>

/// Selects one range of cells, empty at first. It follows inserted, removed and moved columns and rows
/// by shifting or shrinking the range. Level 'TbRS': left, top, right, bottom (signed 32-bit each).
class zan_CTableRangeSelection : public zan_CTableSelection {
    ZAN_STREAMABLE_CLASS(zan_CTableRangeSelection, zan_CTableSelection, zan_FourCC("TbRS"))
public:
    zan_CTableRangeSelection() = default;
    ~zan_CTableRangeSelection() override = default;

    [[nodiscard]] const zan_CTableRange& GetRange() const { return mRange; }

    void ColumnsInserted(std::int32_t iAt, std::int32_t iCount) override;
    void RowsInserted(std::int32_t iAt, std::int32_t iCount) override;
    void ColumnsRemoved(std::int32_t iFirst, std::int32_t iCount) override;
    void RowsRemoved(std::int32_t iFirst, std::int32_t iCount) override;
    void ColumnsMoved(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) override;
    void RowsMoved(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) override;

    [[nodiscard]] bool IsEmpty() const override { return mRange.IsEmpty(); }
    [[nodiscard]] bool Contains(const zan_CTableCell& iCell) const override { return mRange.Contains(iCell); }
    bool GetFirstCell(zan_CTableCell& oCell) const override;
    /// Across the range's row, then the next row.
    bool GetNextCell(zan_CTableCell& ioCell) const override;
    bool GetFirstRange(zan_CTableRange& oRange) const override;
    /// Selects the table's bounds; 'TBsl' when that changed the range.
    void SelectAllCells() override;
    /// The range becomes the bounding range of itself and the cell (the cell alone when empty); 'TBsl'.
    void ExtendToCell(const zan_CTableCell& iCell) override;
    /// The range becomes the bounding range of itself and the given one, unclipped; 'TBsl' on a change.
    void AddRange(const zan_CTableRange& iRange) override;
    /// Removes the part of the range the argument covers when what stays is a rectangle: all of it
    /// empties the range, a part spanning one whole side cuts that side off, anything else leaves it.
    /// 'TBsl' with the former range when the range changed.
    void DeselectRange(const zan_CTableRange& iRange) override;

    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);
    [[nodiscard]] std::int32_t GetLevelSize() const { return 16; }

private:
    /// Sets the range and broadcasts 'TBsl' over the old and the new range when it changed.
    void PrivSetRange(const zan_CTableRange& iRange);

    zan_CTableRange mRange;
};
