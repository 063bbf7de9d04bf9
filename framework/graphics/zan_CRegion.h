// zan_CRegion: an area of any shape in device units, shared copy-on-write.
#pragma once

#include "zan_SRect.h"

#include "framework/core/zan_MRefCount.h"
#include "platform/zan_win_CRegionHandle.h"

#include <memory>

/// A region: a small handle to a shared representation that owns one region object. Copies share the
/// representation; every changing operation first makes it private, so a change never shows through
/// another copy. Rectangles and points are converted by the device rule (clamped, truncated).
class zan_CRegion {
public:
    /// The representation: one owned region object (null once detached).
    struct SRegionRep : zan_MRefCount {
        SRegionRep();
        explicit SRegionRep(std::unique_ptr<zan_win_CRegionHandle> iHandle);
        explicit SRegionRep(const SRegionRep& iOther);
        ~SRegionRep() override;
        /// A new region object equal to this one; null when this one holds none.
        [[nodiscard]] std::unique_ptr<zan_win_CRegionHandle> DuplicateHandle() const;

        std::unique_ptr<zan_win_CRegionHandle> mHandle;
    };

    /// An empty region.
    zan_CRegion();
    /// The region of the rectangle.
    explicit zan_CRegion(const zan_SRect& iRect);
    zan_CRegion(const zan_CRegion& iOther);
    zan_CRegion& operator=(const zan_CRegion& iOther);
    ~zan_CRegion();

    /// The region object, for clip operations and region drawing; write into it only after MakeUnique.
    [[nodiscard]] zan_win_CRegionHandle* GetHandle() const noexcept { return mRep->mHandle.get(); }
    [[nodiscard]] zan_SRect GetBounds() const;
    [[nodiscard]] bool IsEmpty() const { return GetBounds().IsEmpty(); }
    [[nodiscard]] bool Contains(const zan_SPoint& iPoint) const;
    [[nodiscard]] bool IntersectsRect(const zan_SRect& iRect) const;

    void SetEmpty();
    void SetRect(const zan_SRect& iRect);
    /// Each returns the kind of the resulting region (null, simple or complex).
    int Offset(const zan_SPoint& iDelta);
    int Intersect(const zan_CRegion& iOther);
    int Union(const zan_CRegion& iOther);
    int Subtract(const zan_CRegion& iOther);

    /// Takes the region object out (the caller owns it); this region becomes empty, copies keep theirs.
    [[nodiscard]] std::unique_ptr<zan_win_CRegionHandle> DetachHandle();
    /// Gives this region a private representation when it shares one.
    void MakeUnique();
    [[nodiscard]] bool SharesWith(const zan_CRegion& iOther) const noexcept { return mRep == iOther.mRep; }

private:
    void PrivTake(SRegionRep* iRep) noexcept;
    int PrivCombine(const zan_CRegion& iOther, int iMode);

    SRegionRep* mRep = nullptr;
};
