// zan_CIcon: a value-like handle to a shared icon of 16 or 32 pixels.
#pragma once

#include "zan_CBitmapHolder.h"
#include "zan_SPoint.h"

#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_MRefCount.h"

#include "platform/zan_win_UHandles.h"

#include <cstdint>
#include <mutex>

/// 16 for size kind 1 (small icons), 32 for every other kind.
[[nodiscard]] constexpr int zan_IconSizeToPixels(std::int32_t iSizeKind) noexcept {
    return iSizeKind == 1 ? 16 : 32;
}

/// Holds one reference to a shared icon representation; copies share it. Icons are loaded from the
/// program's resources (owned: the handle goes with the last holder) or wrap a handle made elsewhere
/// (not owned: its creator keeps it alive).
class zan_CIcon {
public:
    /// The shared representation: the handle, the id it came from, its size kind and whether it owns it.
    /// A resource icon's handle is read from the resource at its first use, so that making an icon that
    /// is never drawn (every new case's picture) decodes nothing.
    class CIconRep : public zan_MRefCount {
    public:
        CIconRep(zan_HIcon iHandle, std::uint32_t iId, std::int32_t iSizeKind, bool iOwns);
        /// The module's icon resource iId, read at the first GetHandle; owned.
        CIconRep(zan_HModule iModule, std::uint32_t iId, std::int32_t iSizeKind);
        ~CIconRep() override;
        CIconRep(const CIconRep&) = delete;
        CIconRep& operator=(const CIconRep&) = delete;

        /// The handle, read from the resource first when it is one not read yet; null when it cannot be.
        [[nodiscard]] zan_HIcon GetHandle() const;

        std::uint32_t mId;
        std::int32_t mSizeKind;
        bool mOwns;

    private:
        mutable zan_HIcon mHandle;
        zan_HModule mModule = nullptr;
        bool mFromResource = false;
        mutable std::once_flag mRead;
    };

    /// An empty icon: null handle, id 0, size kind 0, not owned.
    zan_CIcon();
    zan_CIcon(const zan_CIcon& iOther);
    zan_CIcon& operator=(const zan_CIcon& iOther);
    ~zan_CIcon();

    /// Wraps a handle made elsewhere; not owned.
    [[nodiscard]] static zan_CIcon zan_CIconFromImageList(zan_HIcon iHandle, std::uint32_t iId,
                                                          std::int32_t iSizeKind);
    /// Takes over a handle made elsewhere; owned (destroyed with the last holder).
    [[nodiscard]] static zan_CIcon zan_CIconFromHandle(zan_HIcon iHandle, std::uint32_t iId, std::int32_t iSizeKind);
    /// Loads icon resource iId at the kind's pixel size; owned. Throws zan_XPlatformError when the module
    /// has no such icon.
    [[nodiscard]] static zan_CIcon zan_CIconFromResource(zan_HModule iModule, std::uint32_t iId,
                                                         std::int32_t iSizeKind);

    /// Takes one more reference on the representation.
    void AddRef();
    [[nodiscard]] bool IsValid() const { return mRep->GetHandle() != nullptr; }
    [[nodiscard]] int GetPixelSize() const noexcept { return zan_IconSizeToPixels(mRep->mSizeKind); }
    [[nodiscard]] zan_SPoint GetSize() const noexcept {
        return zan_SPoint{static_cast<double>(GetPixelSize()), static_cast<double>(GetPixelSize())};
    }
    [[nodiscard]] const CIconRep* GetRep() const noexcept { return mRep; }
    [[nodiscard]] zan_HIcon GetHandle() const { return mRep->GetHandle(); }
    /// Copies of the icon's colour bitmap and its mask; both empty for an empty icon.
    void GetBitmaps(zan_CBitmapHolder& oColor, zan_CBitmapHolder& oMask) const;

private:
    explicit zan_CIcon(CIconRep* iRep);

    CIconRep* mRep;
};
