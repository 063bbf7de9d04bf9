// zan_CWindowCanvas: a canvas on a window's client area for drawing outside a paint.
#pragma once

#include "zan_CCanvas.h"

#include <memory>

class zan_win_CImageSurface;

/// Canvas on a window's client area, used for feedback that is drawn outside painting (trackers, drop
/// feedback) and to build drawing contexts for hit tests. It draws into the window's surface; what it
/// touched is shown when it flushes, at the latest when it ends.
class zan_CWindowCanvas : public zan_CCanvas {
public:
    /// A canvas on the window surface; throws zan_XPlatformError when the surface has no pixels.
    explicit zan_CWindowCanvas(zan_win_CImageSurface& iWindowSurface);
    ~zan_CWindowCanvas() override;

    [[nodiscard]] bool IsScreen() const override { return true; }
    [[nodiscard]] bool IsBitmap() const override { return false; }
    [[nodiscard]] bool IsPicture() const override { return false; }

    /// Shows what was drawn so far.
    void Flush();

private:
    zan_win_CImageSurface* mSurface;
    std::unique_ptr<zan_win_CDeviceContext> mOwnedDevice;
};
