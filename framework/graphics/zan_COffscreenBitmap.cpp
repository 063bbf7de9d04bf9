// zan_COffscreenBitmap: a memory bitmap and its device context, for flicker-free drawing.
#include "zan_COffscreenBitmap.h"

#include "zan_CCanvas.h"
#include "zan_UGeometry.h"

#include "framework/core/zan_XPlatformError.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UGdi.h"

namespace {

std::unique_ptr<zan_win_CImageSurface> PrivMakeBitmap(const zan_SRect& iRect) {
    const std::int32_t width = zan_TruncToInt32(iRect.right - iRect.left);
    const std::int32_t height = zan_TruncToInt32(iRect.bottom - iRect.top);
    // Beyond 64 Mi pixels (256 MiB) the bitmap is refused, as the system refuses bitmaps it cannot hold.
    constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;
    if (width > 0 && height > 0 &&
        (width > 32767 || height > 32767 || std::int64_t{width} * height > kMaxPixels)) {
        throw zan_XPlatformError(zan_win_UGdi::kErrorNotEnoughMemory);
    }
    auto bitmap = std::make_unique<zan_win_CImageSurface>(width, height);
    if (width > 0 && height > 0 && bitmap->GetWidth() == 0) {
        throw zan_XPlatformError(zan_win_UGdi::kErrorNotEnoughMemory);
    }
    return bitmap;
}

} // namespace

zan_COffscreenBitmap::zan_COffscreenBitmap(zan_win_CDeviceContext* iDevice, const zan_SRect& iRect)
    : mRect(iRect), mDevice(zan_win_CDeviceContext::CreateCompatibleDC(iDevice)),
      mBitmap(PrivMakeBitmap(iRect)) {}

zan_COffscreenBitmap::zan_COffscreenBitmap(const zan_SRect& iRect, int)
    : mRect(iRect), mDevice(zan_win_CDeviceContext::CreateCompatibleDC(nullptr)),
      mBitmap(PrivMakeBitmap(iRect)) {}

zan_COffscreenBitmap::~zan_COffscreenBitmap() {
    // The bitmap goes first, then the memory device context.
    mBitmap.reset();
    mDevice.reset();
}

std::unique_ptr<zan_COffscreenBitmap> zan_MakeOffscreenBitmap(const zan_CCanvas& iDestination,
                                                              const zan_SRect& iRect) {
    zan_SRect rect = iRect;
    if (!rect.IsFinite()) {
        const zan_SPoint size = iDestination.GetSize();
        rect = zan_SRect(0.0, 0.0, size.h, size.v);
    }
    auto bitmap = std::make_unique<zan_COffscreenBitmap>(iDestination.GetDevice(), rect);
    // Whiten the bitmap itself: select it for the fill and give the context its own bitmap back.
    const zan_win_SIntRect device = rect.ToIntRect();
    zan_win_CImageSurface* previous = bitmap->GetDevice()->SelectBitmap(bitmap->GetHBitmap());
    (void)bitmap->GetDevice()->PatBlt(0, 0, device.Width(), device.Height(), zan_win_UGdi::kWhiteness);
    if (previous != nullptr) {
        bitmap->GetDevice()->SelectBitmap(previous);
    }
    return bitmap;
}
