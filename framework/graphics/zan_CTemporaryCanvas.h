// zan_CTemporaryCanvas: a canvas on a temporary display device context, for measuring.
#pragma once

#include "zan_CCanvas.h"

#include <memory>

class zan_win_CImageSurface;

/// Canvas on a temporary display device (a 1 × 1 surface at 96 dpi) used to measure text and to prepare
/// bitmaps when no view is drawing. It is neither a screen, a bitmap nor a picture.
class zan_CTemporaryCanvas : public zan_CCanvas {
public:
    zan_CTemporaryCanvas();
    ~zan_CTemporaryCanvas() override;

    [[nodiscard]] bool IsScreen() const override { return false; }
    [[nodiscard]] bool IsBitmap() const override { return false; }
    [[nodiscard]] bool IsPicture() const override { return false; }

private:
    std::unique_ptr<zan_win_CImageSurface> mSurface;
    std::unique_ptr<zan_win_CDeviceContext> mOwnedDevice;
};
