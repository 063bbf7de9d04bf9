// zan_CGraphicsContext: what every drawing operation receives: a canvas and its own copy of the transform.
#pragma once

#include "zan_CCanvas.h"

/// A drawing context on a canvas (not owned), with its own copy of the canvas transform taken when it is
/// made: later changes of the canvas transform do not reach it. It lives inside one drawing call.
class zan_CGraphicsContext {
public:
    explicit zan_CGraphicsContext(zan_CCanvas& iCanvas);
    virtual ~zan_CGraphicsContext();

    [[nodiscard]] zan_CCanvas& GetCanvas() const noexcept { return *mCanvas; }
    [[nodiscard]] zan_win_CDeviceContext* GetDevice() const noexcept { return mCanvas->GetDevice(); }
    [[nodiscard]] zan_win_CDeviceContext* GetHDC() const noexcept { return mCanvas->GetHDC(); }
    [[nodiscard]] const zan_STransform& GetTransform() const noexcept { return mTransform; }
    [[nodiscard]] zan_STransform& GetTransform() noexcept { return mTransform; }

    [[nodiscard]] double ScaleH(double iValue) const noexcept { return iValue * mTransform.GetScaleH(); }
    [[nodiscard]] double ScaleV(double iValue) const noexcept { return iValue * mTransform.GetScaleV(); }
    void MapPoint(zan_SPoint& ioPoint) const noexcept { mTransform.MapPoint(ioPoint); }
    void MapRect(zan_SRect& ioRect) const noexcept { mTransform.MapRect(ioRect); }
    void ScaleVector(zan_SPoint& ioPoint) const noexcept { mTransform.ScaleVector(ioPoint); }
    void InverseScaleVector(zan_SPoint& ioPoint) const noexcept { mTransform.InverseScaleVector(ioPoint); }
    void InverseMapRect(zan_SRect& ioRect) const noexcept { mTransform.InverseMapRect(ioRect); }

    /// The canvas bounds (its visible area in canvas coordinates).
    [[nodiscard]] virtual zan_SRect GetDrawableBounds() const;
    /// The canvas resolutions divided by this context's scales: 96 on every device for an unscaled
    /// context on a scaled canvas.
    [[nodiscard]] virtual zan_SPoint GetLogicalDpi() const;
    [[nodiscard]] virtual zan_SPoint GetPhysicalDpi() const;
    /// Maps the rectangle with this context's transform and intersects the canvas clip with it.
    virtual int ClipToRect(const zan_SRect& iRect);

private:
    zan_CCanvas* mCanvas;
    zan_STransform mTransform;
};
