// ME_LayoutFactors.h: the layout-factor table LF0..LF16 shared by every editor record.
#pragma once

#include <cstdint>

constexpr int ME_kLayoutFactorCount = 17;

/// The layout factors; LF11 and LF12 change by commands and keep their values for the library's life.
[[nodiscard]] std::int16_t* ME_LayoutFactors();
/// Entry n.
[[nodiscard]] inline std::int32_t ME_LF(int iEntry) {
    return ME_LayoutFactors()[iEntry];
}
