// zan_CGraphicsContext: what every drawing operation receives: a canvas and its own copy of the transform.
#include "zan_CGraphicsContext.h"

// Forwards bounds, resolution and clipping to the canvas, applying a private copy of its
// transform, so a drawing can rescale its own context without disturbing the canvas.
zan_CGraphicsContext::zan_CGraphicsContext(zan_CCanvas& iCanvas)
    : mCanvas(&iCanvas), mTransform(iCanvas.GetTransform()) {}

zan_CGraphicsContext::~zan_CGraphicsContext() = default;

zan_SRect zan_CGraphicsContext::GetDrawableBounds() const {
    return mCanvas->GetBounds();
}

// Each axis is divided by its own scale: 192 dpi at scale 2 reports 96.
zan_SPoint zan_CGraphicsContext::GetLogicalDpi() const {
    const zan_SPoint dpi = mCanvas->GetLogicalDpi();
    return {dpi.h / mTransform.GetScaleH(), dpi.v / mTransform.GetScaleV()};
}

zan_SPoint zan_CGraphicsContext::GetPhysicalDpi() const {
    const zan_SPoint dpi = mCanvas->GetPhysicalDpi();
    return {dpi.h / mTransform.GetScaleH(), dpi.v / mTransform.GetScaleV()};
}

int zan_CGraphicsContext::ClipToRect(const zan_SRect& iRect) {
    // MapRect changes its argument in place, so a copy is mapped; the canvas takes device
    // coordinates.
    zan_SRect device = iRect;
    mTransform.MapRect(device);
    return mCanvas->IntersectDeviceClipRect(device);
}
