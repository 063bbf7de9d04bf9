// zan_SPenStyle: how a line or an outline is drawn.
#pragma once

#include "zan_SColor.h"

#include <cstdint>

/// Line record: width in pixels, dash kind (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot), fill
/// pattern (0 solid, 1 to 7 the 8×8 pattern bitmaps) and colour. A width below 2 draws a one-pixel line
/// of the dash kind; 2 or more draws inside the frame.
struct zan_SPenStyle {
    std::int32_t mWidth = 1;
    std::int32_t mDash = 0;
    std::int32_t mPattern = 0;
    zan_SColor mColor;

    constexpr zan_SPenStyle() noexcept = default;
    constexpr zan_SPenStyle(std::int32_t iWidth, std::int32_t iDash, std::int32_t iPattern,
                            zan_SColor iColor) noexcept
        : mWidth(iWidth), mDash(iDash), mPattern(iPattern), mColor(iColor) {}
};

/// One pixel, solid, black.
inline constexpr zan_SPenStyle zan_kDefaultPen{1, 0, 0, zan_SColor(0, 0, 0)};
