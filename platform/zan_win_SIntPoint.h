// zan_win_SIntPoint: the device's integer point.
#pragma once

#include <cstdint>

/// A point in device units (pixels), as the device context takes and gives it.
struct zan_win_SIntPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const zan_win_SIntPoint&, const zan_win_SIntPoint&) = default;
};
