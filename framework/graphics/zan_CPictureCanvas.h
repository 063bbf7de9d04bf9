// zan_CPictureCanvas: a canvas recording a picture.
#pragma once

#include "zan_CCanvas.h"

/// Canvas recording into a picture through the caller's picture device context. Rectangle drawing asks
/// IsPicture to correct rectangles recorded into a picture.
class zan_CPictureCanvas : public zan_CCanvas {
public:
    zan_CPictureCanvas(zan_win_CDeviceContext& iDevice, const zan_SPoint& iSize);
    ~zan_CPictureCanvas() override;

    [[nodiscard]] bool IsScreen() const override { return false; }
    [[nodiscard]] bool IsBitmap() const override { return false; }
    [[nodiscard]] bool IsPicture() const override { return true; }
};
