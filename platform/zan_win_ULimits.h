// zan_win_ULimits: the sizes and coordinates the program accepts for bitmaps, pictures and pages.
#pragma once

#include <cstdint>

namespace zan_win_ULimits {

/// The largest side of any bitmap, in pixels.
inline constexpr std::int64_t kMaxBitmapSide = 32767;
/// The most pixels of any bitmap (64 Mi, 256 MiB at 32 bits).
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 26;
/// The largest side of a bitmap rendered from a picture (for saving, painting or the clipboard).
inline constexpr std::int64_t kMaxPictureSide = 4096;
/// Page coordinates (frame positions, picture bounds) lie within plus or minus this many device units.
inline constexpr double kPageCoordinateLimit = 1048576.0;
/// A frame's width and height lie within 0 and this many device units.
inline constexpr double kFrameSizeLimit = 32767.0;

/// Whether a bitmap of the size is allowed: both sides 1 or more, within the side and pixel limits.
[[nodiscard]] constexpr bool IsBitmapSizeAllowed(std::int64_t iWidth, std::int64_t iHeight) noexcept {
    return iWidth > 0 && iHeight > 0 && iWidth <= kMaxBitmapSide && iHeight <= kMaxBitmapSide &&
           iWidth * iHeight <= kMaxBitmapPixels;
}

/// Whether the value is a page coordinate: finite and within the page limit.
[[nodiscard]] constexpr bool IsPageCoordinate(double iValue) noexcept {
    return iValue >= -kPageCoordinateLimit && iValue <= kPageCoordinateLimit;
}

/// Whether the value is a frame side: finite and within 0 and the frame size limit.
[[nodiscard]] constexpr bool IsFrameSide(double iValue) noexcept {
    return iValue >= 0.0 && iValue <= kFrameSizeLimit;
}

} // namespace zan_win_ULimits
