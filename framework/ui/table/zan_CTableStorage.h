// zan_CTableStorage: the storage helper that holds a table's cell texts.
#pragma once

#include "zan_CTableCell.h"
#include "zan_CTableHelper.h"

#include "framework/core/zan_CString.h"

#include <cstdint>

/// The source of a table's cell texts. Setting a text broadcasts 'TBcc' over the cell. Level 'TbSt',
/// no bytes; kinds that keep their texts add their own level.
class zan_CTableStorage : public zan_CTableHelper {
    ZAN_STREAMABLE_CLASS(zan_CTableStorage, zan_CTableHelper, zan_FourCC("TbSt"))
public:
    zan_CTableStorage() = default;
    ~zan_CTableStorage() override = default;

    /// The cell's text; false (and an empty text) when there is none.
    virtual bool GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const = 0;
    /// Stores the cell's text; the kind broadcasts 'TBcc' through NotifyTable.
    virtual void SetCellText(const zan_CTableCell& iCell, const zan_CString& iText) = 0;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
