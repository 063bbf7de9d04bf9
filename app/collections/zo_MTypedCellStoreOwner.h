// zo_MTypedCellStoreOwner: a command owner that finds the typed cells a table of its keeps now.
#pragma once

class zo_MTypedCellStore;

/// An undo can put a new table in place of the one a typed cell's command was made on: the command's owner
/// finds the store that holds the cells now.
class zo_MTypedCellStoreOwner {
public:
    zo_MTypedCellStoreOwner() = default;
    zo_MTypedCellStoreOwner(const zo_MTypedCellStoreOwner&) = delete;
    zo_MTypedCellStoreOwner& operator=(const zo_MTypedCellStoreOwner&) = delete;
    virtual ~zo_MTypedCellStoreOwner() = default;

    /// The store of typed cells the owner's table has now; null when it has none.
    [[nodiscard]] virtual zo_MTypedCellStore* FindTypedCellStore() = 0;
};
