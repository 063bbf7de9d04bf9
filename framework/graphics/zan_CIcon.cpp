// zan_CIcon: a value-like handle to a shared icon of 16 or 32 pixels.
#include "zan_CIcon.h"

#include "framework/core/zan_XPlatformError.h"
#include "platform/zan_win_CImageSurface.h"

#include <new>

// Shares one reference-counted representation among icon copies. The constructors all end in the
// private one that adds a reference, and the destructor releases it. A resource icon is checked
// for existence when made but decoded at the first GetHandle, which IsValid and GetBitmaps also go
// through.
zan_CIcon::CIconRep::CIconRep(zan_HIcon iHandle, std::uint32_t iId, std::int32_t iSizeKind, bool iOwns)
    : mId(iId), mSizeKind(iSizeKind), mOwns(iOwns), mHandle(iHandle) {}

zan_CIcon::CIconRep::CIconRep(zan_HModule iModule, std::uint32_t iId, std::int32_t iSizeKind)
    : mId(iId), mSizeKind(iSizeKind), mOwns(true), mHandle(nullptr), mModule(iModule), mFromResource(true) {}

zan_HIcon zan_CIcon::CIconRep::GetHandle() const {
    if (mFromResource) {
        // Concurrent first callers wait for a single load. An ordinary failure is stored as null
        // and not tried again.
        std::call_once(mRead, [this] {
            try {
                mHandle = zan_win_UHandles::LoadIconHandle(mModule, mId, zan_IconSizeToPixels(mSizeKind));
            } catch (const std::bad_alloc&) {
                // An exception leaving call_once keeps the flag unset, so running out of memory
                // lets a later call retry.
                throw;
            } catch (...) {
                // A resource that is there but cannot be read gives an empty icon.
                mHandle = nullptr;
            }
        });
    }
    return mHandle;
}

zan_CIcon::CIconRep::~CIconRep() {
    // Tests the field rather than GetHandle, so an icon that was never used isn't loaded just to
    // be destroyed.
    if (mHandle != nullptr && mOwns) {
        zan_win_UHandles::DestroyIconHandle(mHandle);
    }
}

zan_CIcon::zan_CIcon() : zan_CIcon(new CIconRep(nullptr, 0, 0, false)) {}

zan_CIcon::zan_CIcon(CIconRep* iRep) : mRep(iRep) {
    zan_MRefCount::AddRef(mRep);
}

zan_CIcon::zan_CIcon(const zan_CIcon& iOther) : zan_CIcon(iOther.mRep) {}

zan_CIcon& zan_CIcon::operator=(const zan_CIcon& iOther) {
    if (iOther.mRep != mRep) {
        // The new representation is in place and counted before the old one is released, which may
        // delete it.
        CIconRep* old = mRep;
        mRep = iOther.mRep;
        zan_MRefCount::AddRef(mRep);
        zan_MRefCount::Release(old);
    }
    return *this;
}

zan_CIcon::~zan_CIcon() {
    zan_MRefCount::Release(mRep);
}

zan_CIcon zan_CIcon::zan_CIconFromImageList(zan_HIcon iHandle, std::uint32_t iId, std::int32_t iSizeKind) {
    return zan_CIcon(new CIconRep(iHandle, iId, iSizeKind, false));
}

zan_CIcon zan_CIcon::zan_CIconFromHandle(zan_HIcon iHandle, std::uint32_t iId, std::int32_t iSizeKind) {
    return zan_CIcon(new CIconRep(iHandle, iId, iSizeKind, true));
}

zan_CIcon zan_CIcon::zan_CIconFromResource(zan_HModule iModule, std::uint32_t iId, std::int32_t iSizeKind) {
    // Checked at once so that a missing icon is reported here and not at its first drawing.
    if (!zan_win_UHandles::HasIconResource(iModule, iId))
        throw zan_XPlatformError(zan_kResourceNotFoundError);
    return zan_CIcon(new CIconRep(iModule, iId, iSizeKind));
}

// The destructor releases one reference only, so the one taken here is not given back by this
// object.
void zan_CIcon::AddRef() {
    zan_MRefCount::AddRef(mRep);
}

void zan_CIcon::GetBitmaps(zan_CBitmapHolder& oColor, zan_CBitmapHolder& oMask) const {
    if (mRep->GetHandle() == nullptr) {
        oColor.Release();
        oMask.Release();
        return;
    }
    std::unique_ptr<zan_win_CImageSurface> color;
    std::unique_ptr<zan_win_CImageSurface> mask;
    zan_win_UHandles::GetIconBitmaps(mRep->GetHandle(), color, mask);
    oColor = zan_CBitmapHolder(std::move(color));
    oMask = zan_CBitmapHolder(std::move(mask));
}
