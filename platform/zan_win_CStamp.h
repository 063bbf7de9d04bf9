// zan_win_CStamp: a small raster with a transparency mask, stamped at many points.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class QImage;
class zan_win_CImageSurface;

/// A picture drawn once and then copied, pixel for pixel, wherever it is stamped: the drawing's own pixels
/// are opaque, the rest transparent. Made from one drawing done twice, on a white and on a black surface.
class zan_win_CStamp {
public:
    /// Pixels that are alike on both surfaces belong to the drawing; the surfaces have one size.
    zan_win_CStamp(zan_win_CImageSurface& ioOnWhite, zan_win_CImageSurface& ioOnBlack);
    zan_win_CStamp(const zan_win_CStamp&) = delete;
    zan_win_CStamp& operator=(const zan_win_CStamp&) = delete;
    ~zan_win_CStamp();

    [[nodiscard]] std::int32_t GetWidth() const noexcept { return mWidth; }
    [[nodiscard]] std::int32_t GetHeight() const noexcept { return mHeight; }
    /// The raster (premultiplied alpha).
    [[nodiscard]] const QImage& GetImage() const { return *mImage; }

    /// A row's stretch of opaque pixels: its start (dx, dy) in the stamp, its length and where its pixels
    /// (0xFFRRGGBB) begin in GetPixels.
    struct SRun {
        std::int32_t dx;
        std::int32_t dy;
        std::int32_t length;
        std::int32_t offset;
    };
    [[nodiscard]] const std::vector<SRun>& GetRuns() const noexcept { return mRuns; }
    [[nodiscard]] const std::vector<std::uint32_t>& GetPixels() const noexcept { return mPixels; }

private:
    std::unique_ptr<QImage> mImage;
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    std::vector<SRun> mRuns;
    std::vector<std::uint32_t> mPixels;
};
