// zan_win_CImageSurface: an image that device contexts draw on.
#include "zan_win_CImageSurface.h"

#include "zan_win_CDeviceContext.h"
#include "zan_win_ULimits.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// A null image reports failure to both callers, whether the size was refused or the memory could
// not be had.
QImage PrivMakeWhiteImage(std::int32_t iWidth, std::int32_t iHeight) {
    if (!zan_win_ULimits::IsBitmapSizeAllowed(iWidth, iHeight)) {
        return {};
    }
    QImage image(iWidth, iHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

zan_win_CImageSurface::zan_win_CImageSurface(std::int32_t iWidth, std::int32_t iHeight)
    : mImage(std::make_unique<QImage>(PrivMakeWhiteImage(iWidth, iHeight))), mWidth(std::max(0, iWidth)),
      mHeight(std::max(0, iHeight)) {
    // Both sizes drop to 0 together, so a request of 100 × 0 does not leave a width of 100 with no
    // pixels behind it.
    if (mImage->isNull()) {
        mWidth = mHeight = 0;
    }
}

zan_win_CImageSurface::~zan_win_CImageSurface() {
    // The context's painter must end while the image it paints on still exists.
    EndDrawing();
}

void zan_win_CImageSurface::Resize(std::int32_t iWidth, std::int32_t iHeight) {
    // Ended first, because the image under the painter is about to be replaced.
    EndDrawing();
    QImage resized = PrivMakeWhiteImage(iWidth, iHeight);
    if (!resized.isNull() && !mImage->isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *mImage);
    }
    *mImage = std::move(resized);
    // A refused size drops the old pixels too and leaves 0 × 0.
    mWidth = mImage->isNull() ? 0 : iWidth;
    mHeight = mImage->isNull() ? 0 : iHeight;
}

void zan_win_CImageSurface::EndDrawing() {
    if (mDrawingContext != nullptr) {
        mDrawingContext->PrivEndPainter();
        mDrawingContext = nullptr;
    }
}

std::uint32_t zan_win_CImageSurface::GetPixel(std::int32_t iX, std::int32_t iY) {
    // Tested first, so a read outside the image does not interrupt a context's drawing.
    if (iX < 0 || iY < 0 || iX >= mWidth || iY >= mHeight) {
        return 0;
    }
    EndDrawing();
    const QRgb pixel = mImage->pixel(iX, iY);
    // QRgb keeps red in the higher byte, so the order is turned round: 0xFF332211 gives
    // 0x00112233.
    return static_cast<std::uint32_t>(qRed(pixel)) | (static_cast<std::uint32_t>(qGreen(pixel)) << 8) |
           (static_cast<std::uint32_t>(qBlue(pixel)) << 16);
}

void zan_win_CImageSurface::AddTouched(const zan_win_SIntRect& iRect) noexcept {
    if (iRect.IsEmpty()) {
        return;
    }
    // An empty rectangle is replaced, not joined, since its corners would stretch the union.
    if (mTouched.IsEmpty()) {
        mTouched = iRect;
        return;
    }
    mTouched.left = std::min(mTouched.left, iRect.left);
    mTouched.top = std::min(mTouched.top, iRect.top);
    mTouched.right = std::max(mTouched.right, iRect.right);
    mTouched.bottom = std::max(mTouched.bottom, iRect.bottom);
}

void zan_win_CImageSurface::Flush() {
    zan_win_SIntRect area = mTouched;
    // Reset before the handler runs, so that whatever it adds counts for the next flush.
    mTouched = {};
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, mWidth);
    area.bottom = std::min(area.bottom, mHeight);
    if (area.IsEmpty()) {
        return;
    }
    // Pending drawing must reach the image before the handler shows it.
    EndDrawing();
    if (mFlushHandler) {
        mFlushHandler(area);
    }
}

void zan_win_CImageSurface::SetFlushHandler(std::function<void(const zan_win_SIntRect&)> iHandler) {
    mFlushHandler = std::move(iHandler);
}

void zan_win_CImageSurface::PrivClaim(zan_win_CDeviceContext* iContext) {
    // A context that claims again keeps its painter.
    if (mDrawingContext != nullptr && mDrawingContext != iContext) {
        mDrawingContext->PrivEndPainter();
    }
    mDrawingContext = iContext;
}

void zan_win_CImageSurface::PrivRelinquish(zan_win_CDeviceContext* iContext) noexcept {
    // A context already displaced must not release its successor's hold.
    if (mDrawingContext == iContext) {
        mDrawingContext = nullptr;
    }
}
