// zan_CTableHelper: the base of a table's geometry, selection and storage helpers.
#pragma once

#include "zan_CTableRange.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MStreamable.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>

class zan_CTable;

/// A helper of a zan_CTable: a notifier whose table notifications the table passes on, and a streamable
/// (level 'TbHl', no bytes). The table installs it, telling it its table, and tells it of every change of
/// its columns and rows before broadcasting the change.
class zan_CTableHelper : public zan_MNotifier, public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zan_CTableHelper, zan_MStreamable, zan_FourCC("TbHl"))
public:
    zan_CTableHelper() = default;
    zan_CTableHelper(const zan_CTableHelper&) = delete;
    zan_CTableHelper& operator=(const zan_CTableHelper&) = delete;
    ~zan_CTableHelper() override = default;

    [[nodiscard]] zan_CTable* GetTable() const { return mTable; }
    void SetTable(zan_CTable* iTable) { mTable = iTable; }

    /// Broadcasts a zan_CTableNotification with the code and the range's corners.
    void NotifyTable(std::uint32_t iCode, const zan_CTableRange& iRange);

    virtual void ColumnsInserted(std::int32_t /*iAt*/, std::int32_t /*iCount*/) {}
    virtual void RowsInserted(std::int32_t /*iAt*/, std::int32_t /*iCount*/) {}
    virtual void ColumnsRemoved(std::int32_t /*iFirst*/, std::int32_t /*iCount*/) {}
    virtual void RowsRemoved(std::int32_t /*iFirst*/, std::int32_t /*iCount*/) {}
    virtual void ColumnsMoved(std::int32_t /*iFrom*/, std::int32_t /*iTo*/, std::int32_t /*iCount*/) {}
    virtual void RowsMoved(std::int32_t /*iFrom*/, std::int32_t /*iTo*/, std::int32_t /*iCount*/) {}

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }

private:
    zan_CTable* mTable = nullptr;
};
