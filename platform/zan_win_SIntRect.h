// zan_win_SIntRect: the device's integer rectangle.
#pragma once

#include <cstdint>

/// A rectangle in device units (pixels): the right and bottom edges are outside, as on the system.
struct zan_win_SIntRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    [[nodiscard]] std::int32_t Width() const noexcept { return right - left; }
    [[nodiscard]] std::int32_t Height() const noexcept { return bottom - top; }
    [[nodiscard]] bool IsEmpty() const noexcept { return left >= right || top >= bottom; }

    friend bool operator==(const zan_win_SIntRect&, const zan_win_SIntRect&) = default;
};
