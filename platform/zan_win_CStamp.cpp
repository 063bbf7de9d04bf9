// zan_win_CStamp: a small raster with a transparency mask, stamped at many points.
#include "zan_win_CStamp.h"

#include "zan_win_CImageSurface.h"

#include <QImage>

#include <algorithm>

// Finds a stamp's opaque pixels by comparing one drawing made on white with the same made on
// black: where both agree, the drawing hid the background. Each row is then cut into runs whose
// colours lie end to end in mPixels.
zan_win_CStamp::zan_win_CStamp(zan_win_CImageSurface& ioOnWhite, zan_win_CImageSurface& ioOnBlack) {
    ioOnWhite.EndDrawing();
    ioOnBlack.EndDrawing();
    mWidth = std::min(ioOnWhite.GetWidth(), ioOnBlack.GetWidth());
    mHeight = std::min(ioOnWhite.GetHeight(), ioOnBlack.GetHeight());
    // A QImage without width or height would be null, so an empty stamp still gets one transparent
    // pixel.
    mImage = std::make_unique<QImage>(std::max(mWidth, 1), std::max(mHeight, 1),
                                      QImage::Format_ARGB32_Premultiplied);
    mImage->fill(Qt::transparent);
    const QImage& white = ioOnWhite.GetImage();
    const QImage& black = ioOnBlack.GetImage();
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            const QRgb a = white.pixel(x, y) | 0xFF000000u;
            const QRgb b = black.pixel(x, y) | 0xFF000000u;
            if (a == b)
                mImage->setPixel(x, y, a);
        }
    }
    for (int y = 0; y < mHeight; ++y) {
        int x = 0;
        while (x < mWidth) {
            if (qAlpha(mImage->pixel(x, y)) == 0) {
                ++x;
                continue;
            }
            // The offset is the count of pixels stored so far: after a first run of 3, the next
            // starts at 3.
            SRun run{x, y, 0, static_cast<std::int32_t>(mPixels.size())};
            while (x < mWidth && qAlpha(mImage->pixel(x, y)) != 0) {
                mPixels.push_back(mImage->pixel(x, y));
                ++run.length;
                ++x;
            }
            mRuns.push_back(run);
        }
    }
}

zan_win_CStamp::~zan_win_CStamp() = default;
