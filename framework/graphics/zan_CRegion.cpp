// zan_CRegion: an area of any shape in device units, shared copy-on-write.
#include "zan_CRegion.h"

#include "platform/zan_win_UGdi.h"

// Manages areas as reference-counted representations, each owning one region object. Copying a
// region normally only adds a reference; the changing operations call MakeUnique first and then
// edit or replace the representation. Combining goes through PrivCombine, which also copes with a
// region combined with itself. Code that writes through the handle must follow the same order, or
// the change shows in other copies.
zan_CRegion::SRegionRep::SRegionRep() : mHandle(std::make_unique<zan_win_CRegionHandle>()) {}

zan_CRegion::SRegionRep::SRegionRep(std::unique_ptr<zan_win_CRegionHandle> iHandle)
    : mHandle(std::move(iHandle)) {}

// The base is default-constructed on purpose: the new representation must not inherit the other's
// reference count.
zan_CRegion::SRegionRep::SRegionRep(const SRegionRep& iOther)
    : zan_MRefCount(), mHandle(iOther.DuplicateHandle()) {}

zan_CRegion::SRegionRep::~SRegionRep() = default;

std::unique_ptr<zan_win_CRegionHandle> zan_CRegion::SRegionRep::DuplicateHandle() const {
    if (!mHandle) {
        return nullptr;
    }
    return std::make_unique<zan_win_CRegionHandle>(*mHandle);
}

zan_CRegion::zan_CRegion() {
    PrivTake(new SRegionRep());
}

zan_CRegion::zan_CRegion(const zan_SRect& iRect) {
    PrivTake(new SRegionRep(std::make_unique<zan_win_CRegionHandle>(iRect.ToIntRect())));
}

zan_CRegion::zan_CRegion(const zan_CRegion& iOther) {
    if (iOther.mRep->IsShareable()) {
        PrivTake(iOther.mRep);
    } else {
        PrivTake(new SRegionRep(*iOther.mRep));
    }
}

zan_CRegion& zan_CRegion::operator=(const zan_CRegion& iOther) {
    // Comparing representations rather than addresses covers both self-assignment and two regions
    // that already share.
    if (iOther.mRep != mRep) {
        SRegionRep* old = mRep;
        mRep = nullptr;
        PrivTake(iOther.mRep->IsShareable() ? iOther.mRep : new SRegionRep(*iOther.mRep));
        zan_MRefCount::Release(old);
    }
    return *this;
}

zan_CRegion::~zan_CRegion() {
    zan_MRefCount::Release(mRep);
}

// Adds a reference for the new representation but does not release the old one; callers replacing
// one keep the old pointer and release it afterwards.
void zan_CRegion::PrivTake(SRegionRep* iRep) noexcept {
    mRep = iRep;
    zan_MRefCount::AddRef(mRep);
}

void zan_CRegion::MakeUnique() {
    // A count of 1 means this region is the sole holder and may write in place.
    if (mRep->GetRefCount() > 1) {
        SRegionRep* copy = new SRegionRep(*mRep);
        SRegionRep* old = mRep;
        PrivTake(copy);
        zan_MRefCount::Release(old);
    }
}

zan_SRect zan_CRegion::GetBounds() const {
    if (!mRep->mHandle) {
        return zan_kZeroRect;
    }
    zan_win_SIntRect box;
    mRep->mHandle->GetBox(box);
    return zan_SRect(box);
}

bool zan_CRegion::Contains(const zan_SPoint& iPoint) const {
    const zan_win_SIntPoint point = iPoint.ToIntPoint();
    return mRep->mHandle && mRep->mHandle->Contains(point.x, point.y);
}

bool zan_CRegion::IntersectsRect(const zan_SRect& iRect) const {
    return mRep->mHandle && mRep->mHandle->IntersectsRect(iRect.ToIntRect());
}

void zan_CRegion::SetEmpty() {
    MakeUnique();
    SRegionRep* fresh = new SRegionRep();
    SRegionRep* old = mRep;
    PrivTake(fresh);
    zan_MRefCount::Release(old);
}

void zan_CRegion::SetRect(const zan_SRect& iRect) {
    MakeUnique();
    SRegionRep* fresh = new SRegionRep(std::make_unique<zan_win_CRegionHandle>(iRect.ToIntRect()));
    SRegionRep* old = mRep;
    PrivTake(fresh);
    zan_MRefCount::Release(old);
}

int zan_CRegion::Offset(const zan_SPoint& iDelta) {
    MakeUnique();
    if (!mRep->mHandle) {
        return zan_win_UGdi::kRegionError;
    }
    // Converted to whole device units before the move, so fractions do not add up over several
    // calls.
    const zan_win_SIntPoint delta = iDelta.ToIntPoint();
    return mRep->mHandle->Offset(delta.x, delta.y);
}

int zan_CRegion::PrivCombine(const zan_CRegion& iOther, int iMode) {
    // Keep the other's representation alive and unchanged even when it is this one's.
    const zan_CRegion other(iOther);
    // For a.Subtract(a) with a shareable representation, the local copy raises the count to 2, so
    // this call clones it. The result is then written to the clone while the copy still supplies
    // the unchanged operand.
    MakeUnique();
    if (!mRep->mHandle || !other.mRep->mHandle) {
        return zan_win_UGdi::kRegionError;
    }
    return mRep->mHandle->Combine(*mRep->mHandle, *other.mRep->mHandle, iMode);
}

int zan_CRegion::Intersect(const zan_CRegion& iOther) {
    return PrivCombine(iOther, zan_win_UGdi::kRgnAnd);
}

int zan_CRegion::Union(const zan_CRegion& iOther) {
    return PrivCombine(iOther, zan_win_UGdi::kRgnOr);
}

int zan_CRegion::Subtract(const zan_CRegion& iOther) {
    return PrivCombine(iOther, zan_win_UGdi::kRgnDiff);
}

std::unique_ptr<zan_win_CRegionHandle> zan_CRegion::DetachHandle() {
    MakeUnique();
    std::unique_ptr<zan_win_CRegionHandle> handle = std::move(mRep->mHandle);
    // The private representation now holds no region object; replacing it with a fresh one keeps
    // this region usable.
    SetEmpty();
    return handle;
}
