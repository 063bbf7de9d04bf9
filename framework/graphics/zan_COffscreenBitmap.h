// zan_COffscreenBitmap: a memory bitmap and its device context, for flicker-free drawing.
#pragma once

#include "zan_SRect.h"

#include <memory>

class zan_CCanvas;
class zan_win_CDeviceContext;
class zan_win_CImageSurface;

/// Holder of an offscreen bitmap (32 bits per pixel, white when made) and of the memory device context it
/// is drawn through; the rectangle is the area of the destination it covers, in the destination's
/// canvas coordinates. The bitmap is right − left by bottom − top pixels, truncated.
class zan_COffscreenBitmap {
public:
    /// A bitmap compatible with the device (null: the screen). Throws zan_XPlatformError when the bitmap
    /// cannot be made.
    zan_COffscreenBitmap(zan_win_CDeviceContext* iDevice, const zan_SRect& iRect);
    /// A bitmap of the bit count (0: the screen's); every bitmap here holds 32 bits per pixel.
    zan_COffscreenBitmap(const zan_SRect& iRect, int iBitsPerPixel);
    zan_COffscreenBitmap(const zan_COffscreenBitmap&) = delete;
    zan_COffscreenBitmap& operator=(const zan_COffscreenBitmap&) = delete;
    ~zan_COffscreenBitmap();

    [[nodiscard]] const zan_SRect& GetRect() const noexcept { return mRect; }
    [[nodiscard]] zan_win_CDeviceContext* GetDevice() const noexcept { return mDevice.get(); }
    [[nodiscard]] zan_win_CImageSurface* GetHBitmap() const noexcept { return mBitmap.get(); }

private:
    zan_SRect mRect;
    std::unique_ptr<zan_win_CDeviceContext> mDevice;
    std::unique_ptr<zan_win_CImageSurface> mBitmap;
};

/// A whitened offscreen bitmap for the area of the destination canvas (the whole canvas from (0, 0) when
/// the rectangle is not finite); the rectangle is taken as device pixels. The caller owns the result.
[[nodiscard]] std::unique_ptr<zan_COffscreenBitmap> zan_MakeOffscreenBitmap(const zan_CCanvas& iDestination,
                                                                            const zan_SRect& iRect);
