// zan_CDeviceBitmapCanvas: a canvas drawing into an offscreen bitmap through its memory device context.
#pragma once

#include "zan_CCanvas.h"

class zan_COffscreenBitmap;
class zan_win_CImageSurface;

/// Canvas on an offscreen bitmap (not owned; it must outlive the canvas): the bitmap is selected into
/// its memory device context for the canvas's life, and the previous bitmap selected back at its end.
class zan_CDeviceBitmapCanvas : public zan_CCanvas {
public:
    /// Throws zan_XPlatformError when the bitmap cannot be selected.
    explicit zan_CDeviceBitmapCanvas(zan_COffscreenBitmap& iBitmap);
    ~zan_CDeviceBitmapCanvas() override;

    [[nodiscard]] bool IsScreen() const override { return false; }
    [[nodiscard]] bool IsBitmap() const override { return true; }
    [[nodiscard]] bool IsPicture() const override { return false; }

    [[nodiscard]] zan_COffscreenBitmap& GetBitmap() const noexcept { return *mBitmap; }

private:
    zan_COffscreenBitmap* mBitmap;
    zan_win_CImageSurface* mPrevious = nullptr;
};
