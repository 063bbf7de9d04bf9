// zan_win_CSharedIcon: an icon handle held by value, destroyed when its last holder goes.
#pragma once

#include "zan_win_UHandles.h"

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>

/// A holder of an icon handle. Holders of one handle share it: the count of holders lives in one table for
/// the whole program, keyed by the handle, and the icon is destroyed when its last holder goes.
class zan_win_CSharedIcon {
public:
    zan_win_CSharedIcon() = default;
    /// Loads the icon resource at its own size; a failed load throws and makes no holder.
    zan_win_CSharedIcon(zan_HModule iModule, std::uint32_t iResourceId);
    /// Takes over a handle made elsewhere as its first holder.
    explicit zan_win_CSharedIcon(zan_HIcon iIcon);
    zan_win_CSharedIcon(const zan_win_CSharedIcon& iOther);
    zan_win_CSharedIcon& operator=(const zan_win_CSharedIcon& iOther);
    ~zan_win_CSharedIcon();

    [[nodiscard]] bool IsValid() const noexcept { return mIcon != nullptr; }
    [[nodiscard]] zan_HIcon GetHandle() const noexcept { return mIcon; }
    /// The icon's width and height.
    [[nodiscard]] zan_SPoint GetSize() const;

    /// The number of holders of the handle; 0 for a handle the table does not know.
    [[nodiscard]] static std::int32_t GetHolderCount(zan_HIcon iIcon);

private:
    static void PrivRegister(zan_HIcon iIcon);
    /// The holders left after this one; 0 also for a handle the table does not know.
    static std::int32_t PrivRelease(zan_HIcon iIcon);

    zan_HIcon mIcon = nullptr;
};
