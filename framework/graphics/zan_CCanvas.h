// zan_CCanvas: a surface the framework draws on, with its size and its transform to device units.
#pragma once

#include "zan_CRegion.h"
#include "zan_STransform.h"

#include "platform/zan_win_CDeviceContext.h"

/// A canvas wraps a device context (not owned by this base) and adds the surface size in pixels and the
/// transform from canvas to device coordinates: the identity on raster displays (screens, bitmaps), and a
/// scale of dpi / 96 elsewhere, so that 96 canvas units make one logical inch on printers.
class zan_CCanvas {
public:
    virtual ~zan_CCanvas();
    zan_CCanvas(const zan_CCanvas&) = delete;
    zan_CCanvas& operator=(const zan_CCanvas&) = delete;

    /// False without an output device, or when its technology is not one of the known seven.
    [[nodiscard]] virtual bool HasValidDevice() const;
    [[nodiscard]] virtual bool IsScreen() const = 0;
    [[nodiscard]] virtual bool IsBitmap() const = 0;
    /// The canvas records a picture.
    [[nodiscard]] virtual bool IsPicture() const = 0;
    [[nodiscard]] virtual bool IsPrinting() const;
    /// Width in h, height in v.
    [[nodiscard]] virtual zan_SPoint GetSize() const;
    [[nodiscard]] virtual zan_SPoint GetLogicalDpi() const;
    /// Pixels per inch from the device's physical size; the logical resolution when the size is unknown.
    [[nodiscard]] virtual zan_SPoint GetPhysicalDpi() const;

    [[nodiscard]] zan_win_CDeviceContext* GetDevice() const noexcept { return mDevice; }
    /// The output device context; null when the canvas has no output device.
    [[nodiscard]] zan_win_CDeviceContext* GetHDC() const noexcept {
        return mDevice != nullptr && mDevice->HasOutput() ? mDevice : nullptr;
    }
    [[nodiscard]] const zan_STransform& GetTransform() const noexcept { return mTransform; }
    /// Sets the transform to the identity, or to the scale of the device's resolution / 96 off screen.
    void UpdateTransform();
    /// Composes the transform with a translation applied after it (device units).
    void TranslateTransform(double iDh, double iDv) noexcept { mTransform.Translate(iDh, iDv); }
    [[nodiscard]] zan_SPoint GetViewportOrigin() const;
    /// The bounding box of the clip area in device units / in canvas coordinates.
    [[nodiscard]] zan_SRect GetDeviceBounds() const;
    [[nodiscard]] zan_SRect GetBounds() const;

    [[nodiscard]] bool HasClipRegion() const;
    /// Copies the clip region into the region; without one, the region becomes (-32768, -32768, 32767,
    /// 32767), so that restoring it later clips nothing in practice.
    void GetClipRegion(zan_CRegion& ioRegion) const;
    int SetClipRegion(const zan_CRegion& iRegion);
    int ClearClipRegion();
    int IntersectClipRegion(const zan_CRegion& iRegion);
    /// Maps the canvas rectangle to device units and truncates it toward zero (no clamping).
    int ExcludeClipRect(const zan_SRect& iRect);
    int IntersectClipRect(const zan_SRect& iRect);
    int IntersectDeviceClipRect(const zan_SRect& iDeviceRect);

protected:
    /// A canvas whose size is the client size of the window owning the device ((0, 0) when none).
    explicit zan_CCanvas(zan_win_CDeviceContext* iDevice);
    zan_CCanvas(zan_win_CDeviceContext* iDevice, const zan_SPoint& iSize);
    /// For canvas kinds that make their device after the base: sets the device, the size from its
    /// window (kept when no window owns it) and the transform.
    void PrivAttachDevice(zan_win_CDeviceContext* iDevice);
    [[nodiscard]] zan_STransform& PrivTransform() noexcept { return mTransform; }

private:
    zan_win_CDeviceContext* mDevice = nullptr;
    zan_SPoint mSize;
    zan_STransform mTransform;
};

/// Copies pixels: each rectangle is mapped through its own canvas's transform, then zan_CopyDeviceBits.
void zan_CopyCanvasBits(const zan_CCanvas& iSource, const zan_CCanvas& iTarget, const zan_SRect& iSourceRect,
                        const zan_SRect& iTargetRect);
/// Copies pixels between devices (rectangles in device units, converted by the device rule): scaled when
/// the target can stretch, else the common part only; throws zan_XPlatformError when a copy fails.
void zan_CopyDeviceBits(const zan_win_CDeviceContext* iSource, zan_win_CDeviceContext* iTarget,
                        const zan_SRect& iSourceRect, const zan_SRect& iTargetRect);
