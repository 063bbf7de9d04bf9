// zan_CBitmapHolder: the holder of one bitmap kept as a device-independent copy.
#pragma once

#include "zan_SPoint.h"

#include <memory>

class zan_win_CImageSurface;

/// Holds one bitmap as its own copy of the pixels; the bitmap it was made from stays the caller's.
class zan_CBitmapHolder {
public:
    zan_CBitmapHolder();
    /// A copy of the bitmap's pixels (null: an empty holder). The palette is not used on true colour.
    explicit zan_CBitmapHolder(const zan_win_CImageSurface* iBitmap, const void* iPalette = nullptr);
    /// Takes over the bitmap.
    explicit zan_CBitmapHolder(std::unique_ptr<zan_win_CImageSurface> iBitmap);
    zan_CBitmapHolder(zan_CBitmapHolder&& iOther) noexcept;
    /// Takes over the other holder's copy and frees its own.
    zan_CBitmapHolder& operator=(zan_CBitmapHolder&& iOther) noexcept;
    ~zan_CBitmapHolder();

    [[nodiscard]] bool IsValid() const noexcept { return mBitmap != nullptr; }
    /// Width and height in pixels; (0, 0) when empty.
    [[nodiscard]] zan_SPoint GetSize() const;
    [[nodiscard]] zan_win_CImageSurface* GetBitmap() const noexcept { return mBitmap.get(); }
    /// Frees the held copy.
    void Release();

private:
    std::unique_ptr<zan_win_CImageSurface> mBitmap;
};
