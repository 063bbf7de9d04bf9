// zan_CBitmapCanvas: a canvas on a memory device context with a given bitmap selected.
#include "zan_CBitmapCanvas.h"

#include "framework/core/zan_XPlatformError.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UGdi.h"

// Builds the base without a device, selects the bitmap into a new memory device and only then
// attaches that device, so the bitmap's size given to the base stands unless a window supplies
// another.
zan_CBitmapCanvas::zan_CBitmapCanvas(const zan_CCanvas* iCompatible, zan_win_CImageSurface& iBitmap)
    : zan_CCanvas(nullptr, zan_SPoint(iBitmap.GetWidth(), iBitmap.GetHeight())),
      mOwnedDevice(zan_win_CDeviceContext::CreateCompatibleDC(
          iCompatible != nullptr ? iCompatible->GetDevice() : nullptr)) {
    mPrevious = mOwnedDevice->SelectBitmap(&iBitmap);
    if (mPrevious == nullptr) {
        throw zan_XPlatformError(zan_win_UGdi::kErrorInvalidHandle);
    }
    PrivAttachDevice(mOwnedDevice.get());
}

zan_CBitmapCanvas::~zan_CBitmapCanvas() {
    // Must run before mOwnedDevice is destroyed, while the device can still let go of the bitmap.
    mOwnedDevice->SelectBitmap(mPrevious);
}
