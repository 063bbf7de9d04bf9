// Helpers shared by the code that writes shapes straight into an image's 32-bit pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

/// Coordinates may come from any 32-bit values; keeps their arithmetic far from overflow.
inline std::int32_t zan_win_ClampCoord(std::int32_t iValue) noexcept {
    constexpr std::int32_t kLimit = 1 << 29;
    return std::clamp(iValue, -kLimit, kLimit);
}

/// Pixels from .. to - 1 of a row set to one value, four at a time where there are four: a small
/// shape's short rows cost a few stores each.
inline void zan_win_FillPixelRow(std::uint32_t* ioRow, int iFrom, int iTo, std::uint32_t iPixel) noexcept {
    const int count = iTo - iFrom;
    std::uint32_t* const at = ioRow + iFrom;
    if (count < 4) {
        for (int x = 0; x < count; ++x) {
            at[x] = iPixel;
        }
        return;
    }
    const std::uint32_t four[4] = {iPixel, iPixel, iPixel, iPixel};
    for (int x = 0; x + 4 <= count; x += 4) {
        std::memcpy(at + x, four, sizeof four);
    }
    // The last four, overlapping those before them.
    std::memcpy(at + count - 4, four, sizeof four);
}
