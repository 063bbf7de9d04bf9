// zan_CBitmapCanvas: a canvas on a memory device context with a given bitmap selected.
#pragma once

#include "zan_CCanvas.h"

#include <memory>

class zan_win_CImageSurface;

/// Canvas on a bitmap (not owned; it must outlive the canvas) through a memory device context compatible
/// with a given canvas; the bitmap is selected for the canvas's life.
class zan_CBitmapCanvas : public zan_CCanvas {
public:
    /// Throws zan_XPlatformError when the bitmap cannot be selected.
    zan_CBitmapCanvas(const zan_CCanvas* iCompatible, zan_win_CImageSurface& iBitmap);
    ~zan_CBitmapCanvas() override;

    [[nodiscard]] bool IsScreen() const override { return false; }
    [[nodiscard]] bool IsBitmap() const override { return true; }
    [[nodiscard]] bool IsPicture() const override { return false; }

private:
    std::unique_ptr<zan_win_CDeviceContext> mOwnedDevice;
    zan_win_CImageSurface* mPrevious = nullptr;
};
