// zan_win_CImageSurface: an image that device contexts draw on.
#pragma once

#include "zan_win_SIntRect.h"

#include <cstdint>
#include <functional>
#include <memory>

class QImage;
class zan_win_CDeviceContext;

/// A 32-bit image in device pixels: the surface of a framework window (the size of its client area), an
/// offscreen bitmap or a measuring surface. Any number of device contexts may draw on it, one at a time:
/// a context that starts drawing takes the image over from the previous one. A window's surface also
/// collects the area drawn outside a paint and hands it to its flush handler, which shows it.
class zan_win_CImageSurface {
public:
    /// A white image of the size; a size below 1, or beyond the bitmap limits of zan_win_ULimits, gives an
    /// image of 0 × 0 pixels.
    zan_win_CImageSurface(std::int32_t iWidth, std::int32_t iHeight);
    zan_win_CImageSurface(const zan_win_CImageSurface&) = delete;
    zan_win_CImageSurface& operator=(const zan_win_CImageSurface&) = delete;
    ~zan_win_CImageSurface();

    [[nodiscard]] std::int32_t GetWidth() const noexcept { return mWidth; }
    [[nodiscard]] std::int32_t GetHeight() const noexcept { return mHeight; }
    /// Resizes to the size; the kept part keeps its pixels, a new part is white.
    void Resize(std::int32_t iWidth, std::int32_t iHeight);

    /// The pixels. A caller that reads them while a context is drawing first calls EndDrawing.
    [[nodiscard]] QImage& GetImage() { return *mImage; }
    /// The colour (0x00BBGGRR) of one pixel; 0 outside the image.
    [[nodiscard]] std::uint32_t GetPixel(std::int32_t iX, std::int32_t iY);
    /// Ends the drawing of the context that holds the image (it starts again on its next call).
    void EndDrawing();

    /// Whether this surface is a window's: contexts on it report the window's client size.
    [[nodiscard]] bool IsWindowSurface() const noexcept { return mWindowSurface; }
    void SetWindowSurface(bool iWindowSurface) noexcept { mWindowSurface = iWindowSurface; }

    /// Adds to the area drawn since the last flush.
    void AddTouched(const zan_win_SIntRect& iRect) noexcept;
    [[nodiscard]] const zan_win_SIntRect& GetTouched() const noexcept { return mTouched; }
    /// Hands the drawn area (clipped to the image) to the flush handler and forgets it.
    void Flush();
    void SetFlushHandler(std::function<void(const zan_win_SIntRect&)> iHandler);

    // Used by zan_win_CDeviceContext.
    void PrivClaim(zan_win_CDeviceContext* iContext);
    void PrivRelinquish(zan_win_CDeviceContext* iContext) noexcept;

private:
    std::unique_ptr<QImage> mImage;
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    zan_win_CDeviceContext* mDrawingContext = nullptr;
    bool mWindowSurface = false;
    zan_win_SIntRect mTouched;
    std::function<void(const zan_win_SIntRect&)> mFlushHandler;
};
