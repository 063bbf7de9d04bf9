// zo_CTypedCellStoreLink: a command's link to the typed cells it changes, found again after an undo.
#pragma once

#include "zo_MTypedCellStore.h"
#include "zo_MTypedCellStoreOwner.h"

#include "framework/core/zan_MCommandOwner.h"

#include <memory>

/// The store a command was made on, while it lives. An undo can put a new table in its place: the command's
/// owner, when it is a zo_MTypedCellStoreOwner, then gives the store that holds the cells; without one
/// there is none.
class zo_CTypedCellStoreLink {
public:
    explicit zo_CTypedCellStoreLink(zo_MTypedCellStore* iStore)
        : mStore(iStore), mAlive(iStore != nullptr ? iStore->GetLifeToken() : std::weak_ptr<const char>()) {}

    /// The store now; null when there is none.
    [[nodiscard]] zo_MTypedCellStore* Get(zan_MCommandOwner* iOwner) {
        if (mAlive.expired()) {
            auto* owner = dynamic_cast<zo_MTypedCellStoreOwner*>(iOwner);
            mStore = owner != nullptr ? owner->FindTypedCellStore() : nullptr;
            mAlive = mStore != nullptr ? mStore->GetLifeToken() : std::weak_ptr<const char>();
        }
        return mStore;
    }

private:
    zo_MTypedCellStore* mStore;
    std::weak_ptr<const char> mAlive;
};
