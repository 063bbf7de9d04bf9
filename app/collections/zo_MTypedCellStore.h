// zo_MTypedCellStore: the cells of a table that hold counts the user types in.
#pragma once

#include <memory>

#include "framework/ui/table/zan_CTableCell.h"

/// What the cell value command needs of a summary table's shared layout (zo_CMTSharedLayout): read and
/// store the typed count of a cell. A store keeps whole counts (2.7 becomes 2) and announces each change
/// to its views; a table without typed counts reads 0.
class zo_MTypedCellStore {
public:
    zo_MTypedCellStore() = default;
    zo_MTypedCellStore(const zo_MTypedCellStore&) = delete;
    zo_MTypedCellStore& operator=(const zo_MTypedCellStore&) = delete;
    virtual ~zo_MTypedCellStore() = default;

    [[nodiscard]] virtual double GetCellValue(const zan_CTableCell& iCell) const = 0;
    virtual void SetCellValue(const zan_CTableCell& iCell, double iValue) = 0;
    /// Expires when the store goes.
    [[nodiscard]] std::weak_ptr<const char> GetLifeToken() const { return mLife; }

private:
    std::shared_ptr<const char> mLife = std::make_shared<const char>('\0');
};
