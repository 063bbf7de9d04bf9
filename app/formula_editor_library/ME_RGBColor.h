// ME_RGBColor.h: the colour record of the editor library's client interface.
#pragma once

#include <cstdint>

/// A colour as three 16-bit components (0-65535), in the order blue, green, red. The client fills each as
/// its 8-bit value times 256.
struct ME_RGBColor {
    std::uint16_t blue = 0;
    std::uint16_t green = 0;
    std::uint16_t red = 0;
};
