// zan_UDibSize: the byte size of a packed device-independent bitmap.
#pragma once

#include <cstdint>

/// Rows of whole 32-bit words, a colour table of 4 × 2^bits bytes up to 8 bits, and the 40-byte info
/// header and 12 more bytes: height × row bytes + table + 52. Computed in 64 bits; a size beyond 32 bits
/// answers 0 rather than a wrapped value.
[[nodiscard]] std::uint32_t zan_DibByteSize(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iBits);
