// zan_CDeviceBitmapCanvas: a canvas drawing into an offscreen bitmap through its memory device context.
#include "zan_CDeviceBitmapCanvas.h"

#include "zan_COffscreenBitmap.h"

#include "framework/core/zan_XPlatformError.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

// Keeps an offscreen bitmap selected into its own device context for exactly the canvas's life:
// the constructor swaps it in and remembers what it displaced, and the destructor swaps that back.
zan_CDeviceBitmapCanvas::zan_CDeviceBitmapCanvas(zan_COffscreenBitmap& iBitmap)
    : zan_CCanvas(iBitmap.GetDevice(), zan_SPoint(iBitmap.GetRect().right - iBitmap.GetRect().left,
                                                  iBitmap.GetRect().bottom - iBitmap.GetRect().top)),
      mBitmap(&iBitmap) {
    zan_win_CDeviceContext* device = iBitmap.GetDevice();
    mPrevious = device != nullptr ? device->SelectBitmap(iBitmap.GetHBitmap()) : nullptr;
    // Null stands for both a bitmap without a device and a failed selection; past this check the
    // destructor can use the device without testing it.
    if (mPrevious == nullptr) {
        throw zan_XPlatformError(zan_win_UGdi::kErrorInvalidHandle);
    }
}

zan_CDeviceBitmapCanvas::~zan_CDeviceBitmapCanvas() {
    GetDevice()->SelectBitmap(mPrevious);
}
