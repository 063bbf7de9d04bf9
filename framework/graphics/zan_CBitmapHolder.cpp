// zan_CBitmapHolder: the holder of one bitmap kept as a device-independent copy.
#include "zan_CBitmapHolder.h"

#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UBitmaps.h"

// Owns at most one bitmap through a unique_ptr: a bitmap passed by pointer is copied, one passed
// as a unique_ptr is taken over, and an empty holder is a normal state.
zan_CBitmapHolder::zan_CBitmapHolder() = default;

zan_CBitmapHolder::zan_CBitmapHolder(const zan_win_CImageSurface* iBitmap, const void* /*iPalette*/) {
    if (iBitmap != nullptr) {
        mBitmap = zan_win_UBitmaps::CopyBitmap(*iBitmap);
    }
}

zan_CBitmapHolder::zan_CBitmapHolder(std::unique_ptr<zan_win_CImageSurface> iBitmap)
    : mBitmap(std::move(iBitmap)) {}

zan_CBitmapHolder::zan_CBitmapHolder(zan_CBitmapHolder&& iOther) noexcept = default;

zan_CBitmapHolder& zan_CBitmapHolder::operator=(zan_CBitmapHolder&& iOther) noexcept {
    if (this != &iOther) {
        // Frees the bitmap held so far and leaves the other holder empty.
        mBitmap = std::move(iOther.mBitmap);
    }
    return *this;
}

// Defined here because deleting the bitmap needs its full type, which the header only declares.
zan_CBitmapHolder::~zan_CBitmapHolder() = default;

zan_SPoint zan_CBitmapHolder::GetSize() const {
    if (!mBitmap) {
        return zan_SPoint{0.0, 0.0};
    }
    return zan_SPoint{static_cast<double>(mBitmap->GetWidth()), static_cast<double>(mBitmap->GetHeight())};
}

void zan_CBitmapHolder::Release() {
    mBitmap.reset();
}
