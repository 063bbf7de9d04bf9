// zan_CTableSelection: the selection helper of a framework table.
#pragma once

#include "zan_CTableCell.h"
#include "zan_CTableHelper.h"
#include "zan_CTableRange.h"

#include <cstdint>

/// Which cells of a table are selected, walked cell by cell or range by range, and the operations that
/// change them; changes broadcast 'TBsl', which the table passes on. Level 'TbSl', no bytes. The base
/// selects nothing.
class zan_CTableSelection : public zan_CTableHelper {
    ZAN_STREAMABLE_CLASS(zan_CTableSelection, zan_CTableHelper, zan_FourCC("TbSl"))
public:
    zan_CTableSelection() = default;
    ~zan_CTableSelection() override = default;

    [[nodiscard]] virtual bool IsEmpty() const { return true; }
    [[nodiscard]] virtual bool Contains(const zan_CTableCell& /*iCell*/) const { return false; }
    /// The first selected cell and true; the undefined cell and false when none is selected.
    virtual bool GetFirstCell(zan_CTableCell& oCell) const;
    /// The selected cell after the given one and true; the undefined cell and false at the end.
    virtual bool GetNextCell(zan_CTableCell& ioCell) const;
    /// The first selected range and true; the empty range and false when none is selected.
    virtual bool GetFirstRange(zan_CTableRange& oRange) const;
    /// The selected range after the given one and true; the empty range and false at the end.
    virtual bool GetNextRange(zan_CTableRange& ioRange) const;
    /// Selects every cell of the table.
    virtual void SelectAllCells() {}
    /// When anything is selected, deselects the whole table.
    virtual void DeselectAll();
    /// Extends the selection to reach the cell.
    virtual void ExtendToCell(const zan_CTableCell& /*iCell*/) {}
    virtual void DeselectCell(const zan_CTableCell& iCell) { DeselectRange(zan_CTableRange(iCell)); }
    virtual void AddRange(const zan_CTableRange& /*iRange*/) {}
    virtual void DeselectRange(const zan_CTableRange& /*iRange*/) {}

    /// Broadcasts a table notification with the code and the range (NotifyTable).
    void NotifyRange(std::uint32_t iCode, const zan_CTableRange& iRange) { NotifyTable(iCode, iRange); }

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }

protected:
    /// The table's bounds, or the empty range without a table.
    [[nodiscard]] zan_CTableRange PrivTableBounds() const;
};
