// zan_CCanvas: a surface the framework draws on, with its size and its transform to device units.
#include "zan_CCanvas.h"

#include "zan_UGeometry.h"

#include "framework/core/zan_XPlatformError.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

#include <algorithm>

// Joins a borrowed device context to a size and a transform, and does its drawing-area work
// through them. Rectangles in canvas units go through mTransform before they reach the device, and
// the device's clip box comes back through the inverse. Most calls accept a canvas without a
// device and answer zero, false or an empty value. Derived canvases that create their device late
// call PrivAttachDevice, which refreshes size and transform together.
zan_CCanvas::zan_CCanvas(zan_win_CDeviceContext* iDevice) {
    PrivAttachDevice(iDevice);
}

zan_CCanvas::zan_CCanvas(zan_win_CDeviceContext* iDevice, const zan_SPoint& iSize)
    : mDevice(iDevice), mSize(iSize) {
    UpdateTransform();
}

zan_CCanvas::~zan_CCanvas() = default;

void zan_CCanvas::PrivAttachDevice(zan_win_CDeviceContext* iDevice) {
    mDevice = iDevice;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // When no window answers, mSize is not touched, so a size given to the constructor survives
    // the attach.
    if (mDevice != nullptr && mDevice->GetWindowClientSize(width, height)) {
        mSize = zan_SPoint(width, height);
    }
    UpdateTransform();
}

bool zan_CCanvas::HasValidDevice() const {
    if (GetHDC() == nullptr) {
        return false;
    }
    // GetHDC was not null, which also proves that mDevice is not null here.
    const int technology = mDevice->GetDeviceCaps(zan_win_UGdi::kTechnology);
    return technology >= 0 && technology <= 6;
}

bool zan_CCanvas::IsPrinting() const {
    return mDevice != nullptr && mDevice->IsPrinting();
}

zan_SPoint zan_CCanvas::GetSize() const {
    return mSize;
}

zan_SPoint zan_CCanvas::GetLogicalDpi() const {
    if (mDevice == nullptr) {
        return zan_kZeroPoint;
    }
    return {static_cast<double>(mDevice->GetDeviceCaps(zan_win_UGdi::kLogPixelsX)),
            static_cast<double>(mDevice->GetDeviceCaps(zan_win_UGdi::kLogPixelsY))};
}

zan_SPoint zan_CCanvas::GetPhysicalDpi() const {
    if (mDevice == nullptr) {
        return zan_kZeroPoint;
    }
    const zan_SPoint logical = GetLogicalDpi();
    const int horzSize = mDevice->GetDeviceCaps(zan_win_UGdi::kHorzSize);
    const int vertSize = mDevice->GetDeviceCaps(zan_win_UGdi::kVertSize);
    // Pixels over millimetres, times 25.4 mm per inch: 3000 pixels across 254 mm give 300. A size
    // of 0 would divide by zero, hence the logical value instead.
    const double h =
        horzSize > 0 ? mDevice->GetDeviceCaps(zan_win_UGdi::kHorzRes) * 25.4 / horzSize : logical.h;
    const double v =
        vertSize > 0 ? mDevice->GetDeviceCaps(zan_win_UGdi::kVertRes) * 25.4 / vertSize : logical.v;
    return {h, v};
}

void zan_CCanvas::UpdateTransform() {
    // Starting from the identity drops any earlier TranslateTransform, so translations have to be
    // applied again after this call.
    mTransform.SetIdentity();
    if (mDevice == nullptr ||
        mDevice->GetDeviceCaps(zan_win_UGdi::kTechnology) == zan_win_UGdi::kRasterDisplay) {
        return;
    }
    constexpr double kPerUnit = 1.0 / 96.0;
    const int dpiX = mDevice->GetDeviceCaps(zan_win_UGdi::kLogPixelsX);
    const int dpiY = mDevice->GetDeviceCaps(zan_win_UGdi::kLogPixelsY);
    // A device that reports no resolution keeps canvas units as device units: a zero scale would make
    // every inverse mapping divide by zero.
    if (dpiX > 0 && dpiY > 0) {
        // At 300 dpi the scale is 300 / 96 = 3.125, so 96 canvas units cover 300 device units.
        mTransform.SetScale(dpiX * kPerUnit, dpiY * kPerUnit);
    }
}

zan_SPoint zan_CCanvas::GetViewportOrigin() const {
    if (mDevice == nullptr) {
        return zan_kZeroPoint;
    }
    const zan_win_SIntPoint origin = mDevice->GetViewportOrg();
    return zan_SPoint(origin);
}

zan_SRect zan_CCanvas::GetDeviceBounds() const {
    if (mDevice == nullptr) {
        return zan_kZeroRect;
    }
    zan_win_SIntRect box;
    mDevice->GetClipBox(box);
    return zan_SRect(box);
}

zan_SRect zan_CCanvas::GetBounds() const {
    zan_SRect bounds = GetDeviceBounds();
    // Undoes the scale and any translation: at 300 dpi a device width of 600 comes back as 192
    // canvas units.
    mTransform.InverseMapRect(bounds);
    return bounds;
}

bool zan_CCanvas::HasClipRegion() const {
    if (mDevice == nullptr) {
        return false;
    }
    zan_CRegion region;
    return mDevice->GetClipRgn(*region.GetHandle()) != 0;
}

void zan_CCanvas::GetClipRegion(zan_CRegion& ioRegion) const {
    // Comes before the handle is used, because GetClipRgn below fills the region behind that
    // handle in place.
    ioRegion.MakeUnique();
    if (mDevice != nullptr && ioRegion.GetHandle() != nullptr &&
        mDevice->GetClipRgn(*ioRegion.GetHandle()) != 0) {
        return;
    }
    // Reached without a device, without a region handle, or when the device reports no clip
    // region.
    ioRegion.SetRect(zan_SRect(-32768.0, -32768.0, 32767.0, 32767.0));
}

int zan_CCanvas::SetClipRegion(const zan_CRegion& iRegion) {
    // A region without a handle passes null, the same call as ClearClipRegion, so it removes the
    // clip; IntersectClipRegion leaves the clip alone in that case.
    return mDevice == nullptr ? 0 : mDevice->SelectClipRgn(iRegion.GetHandle());
}

int zan_CCanvas::ClearClipRegion() {
    return mDevice == nullptr ? 0 : mDevice->SelectClipRgn(nullptr);
}

int zan_CCanvas::IntersectClipRegion(const zan_CRegion& iRegion) {
    if (mDevice == nullptr || iRegion.GetHandle() == nullptr) {
        return 0;
    }
    return mDevice->ExtSelectClipRgn(*iRegion.GetHandle(), zan_win_UGdi::kRgnAnd);
}

int zan_CCanvas::ExcludeClipRect(const zan_SRect& iRect) {
    if (mDevice == nullptr) {
        return 0;
    }
    zan_SRect device = iRect;
    mTransform.MapRect(device);
    // Truncation drops the fraction after scaling: at 300 dpi a canvas edge at 10 maps to 31.25
    // and becomes 31.
    return mDevice->ExcludeClipRect(zan_TruncToInt32(device.left), zan_TruncToInt32(device.top),
                                    zan_TruncToInt32(device.right), zan_TruncToInt32(device.bottom));
}

int zan_CCanvas::IntersectClipRect(const zan_SRect& iRect) {
    zan_SRect device = iRect;
    mTransform.MapRect(device);
    // The null device check is left to this call; the mapping before it needs only the transform.
    return IntersectDeviceClipRect(device);
}

int zan_CCanvas::IntersectDeviceClipRect(const zan_SRect& iDeviceRect) {
    if (mDevice == nullptr) {
        return 0;
    }
    return mDevice->IntersectClipRect(zan_TruncToInt32(iDeviceRect.left), zan_TruncToInt32(iDeviceRect.top),
                                      zan_TruncToInt32(iDeviceRect.right),
                                      zan_TruncToInt32(iDeviceRect.bottom));
}

void zan_CopyCanvasBits(const zan_CCanvas& iSource, const zan_CCanvas& iTarget, const zan_SRect& iSourceRect,
                        const zan_SRect& iTargetRect) {
    // Each side uses its own transform, so equal rectangles can differ in device units: 96 by 96
    // stays so on a screen but becomes 300 by 300 on a 300 dpi printer, and the copy is then
    // stretched.
    zan_SRect source = iSourceRect;
    iSource.GetTransform().MapRect(source);
    zan_SRect target = iTargetRect;
    iTarget.GetTransform().MapRect(target);
    zan_CopyDeviceBits(iSource.GetDevice(), iTarget.GetDevice(), source, target);
}

void zan_CopyDeviceBits(const zan_win_CDeviceContext* iSource, zan_win_CDeviceContext* iTarget,
                        const zan_SRect& iSourceRect, const zan_SRect& iTargetRect) {
    if (iTarget == nullptr) {
        throw zan_XPlatformError(zan_win_UGdi::kErrorInvalidHandle);
    }
    const zan_win_SIntRect source = iSourceRect.ToIntRect();
    const zan_win_SIntRect target = iTargetRect.ToIntRect();
    const int caps = iTarget->GetDeviceCaps(zan_win_UGdi::kRasterCaps);
    // A source without output is treated like no source at all: the copy calls receive null.
    const zan_win_CDeviceContext* from = iSource != nullptr && iSource->HasOutput() ? iSource : nullptr;
    if ((caps & zan_win_UGdi::kCanStretchBlt) != 0) {
        if (!iTarget->StretchBlt(target.left, target.top, target.Width(), target.Height(), from, source.left,
                                 source.top, source.Width(), source.Height(), zan_win_UGdi::kSrcCopy)) {
            throw zan_XPlatformError(zan_win_UGdi::kErrorInvalidHandle);
        }
    } else if ((caps & zan_win_UGdi::kCanBitBlt) != 0) {
        // BitBlt cannot scale, so the smaller extent counts on each axis: a 100 by 50 source and
        // an 80 by 60 target copy 80 by 50 pixels from the top left corner.
        if (!iTarget->BitBlt(target.left, target.top, std::min(source.Width(), target.Width()),
                             std::min(source.Height(), target.Height()), from, source.left, source.top,
                             zan_win_UGdi::kSrcCopy)) {
            throw zan_XPlatformError(zan_win_UGdi::kErrorInvalidHandle);
        }
    }
}
