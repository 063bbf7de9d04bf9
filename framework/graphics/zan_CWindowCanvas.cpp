// zan_CWindowCanvas: a canvas on a window's client area for drawing outside a paint.
#include "zan_CWindowCanvas.h"

#include "framework/core/zan_XPlatformError.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UGdi.h"

// Binds a device context of its own to a borrowed window surface, rejecting a surface without
// pixels before changing it. The surface must outlive the canvas, because the destructor still
// flushes it after releasing the device.
zan_CWindowCanvas::zan_CWindowCanvas(zan_win_CImageSurface& iWindowSurface)
    : zan_CCanvas(nullptr), mSurface(&iWindowSurface) {
    if (iWindowSurface.GetWidth() <= 0 || iWindowSurface.GetHeight() <= 0) {
        throw zan_XPlatformError(zan_win_UGdi::kErrorInvalidHandle);
    }
    iWindowSurface.SetWindowSurface(true);
    mOwnedDevice = std::make_unique<zan_win_CDeviceContext>(iWindowSurface);
    mOwnedDevice->SetTrackTouched(true);
    // The base starts with no device and gets a plain pointer here; ownership stays in
    // mOwnedDevice.
    PrivAttachDevice(mOwnedDevice.get());
}

zan_CWindowCanvas::~zan_CWindowCanvas() {
    mOwnedDevice.reset();
    mSurface->Flush();
}

void zan_CWindowCanvas::Flush() {
    mSurface->Flush();
}
