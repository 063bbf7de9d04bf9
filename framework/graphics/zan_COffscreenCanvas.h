// zan_COffscreenCanvas: the double-buffer canvas that draws into a bitmap and copies it to its destination.
#pragma once

#include "zan_CDeviceBitmapCanvas.h"

/// Canvas over an offscreen bitmap that uses the destination's coordinates: drawing at the rectangle's
/// top-left corner lands on the bitmap's first pixel, and the bitmap's area is the clip. One copy back
/// to the destination ends a drawing pass.
class zan_COffscreenCanvas : public zan_CDeviceBitmapCanvas {
public:
    /// The rectangle (destination canvas coordinates; not finite: the whole destination from (0, 0)).
    zan_COffscreenCanvas(zan_CCanvas& iDestination, zan_COffscreenBitmap& iBitmap, const zan_SRect& iRect);
    ~zan_COffscreenCanvas() override;

    /// (right, bottom) of the rectangle: the extent from the destination's origin.
    [[nodiscard]] zan_SPoint GetSize() const override;
    /// Copies the bitmap to the rectangle of the destination (offset by the destination's offsets, not
    /// scaled).
    void CopyToDestination();

private:
    zan_CCanvas* mDestination;
    zan_SRect mRect;
};
