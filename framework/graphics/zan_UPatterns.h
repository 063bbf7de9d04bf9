// zan_UPatterns: the program's 8×8 pattern bitmaps.
#pragma once

#include <array>
#include <cstdint>

/// The pattern bitmaps 4096 to 4102 (pen pattern k is bitmap 4095 + k): rows top to bottom, most
/// significant bit leftmost, a 1 bit drawn in the background colour and a 0 bit in the foreground.
/// False (rows unchanged) for any other id.
bool zan_LoadPatternBitmap(std::int32_t iResourceId, std::array<std::uint8_t, 8>& oRows) noexcept;
