// zan_CPaintCanvas: a canvas on the device context handed to a paint handler, printing included.
#pragma once

#include "zan_CCanvas.h"

/// Canvas for painting a window or a printed page; the device context stays the caller's. A screen
/// unless it prints.
class zan_CPaintCanvas : public zan_CCanvas {
public:
    explicit zan_CPaintCanvas(zan_win_CDeviceContext& iDevice);
    ~zan_CPaintCanvas() override;

    [[nodiscard]] bool IsScreen() const override { return !IsPrinting(); }
    [[nodiscard]] bool IsBitmap() const override { return false; }
    [[nodiscard]] bool IsPicture() const override { return false; }
};
