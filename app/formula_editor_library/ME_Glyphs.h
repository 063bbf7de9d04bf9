// ME_Glyphs.h: the characters of the library's faces as Unicode text, and the Symbol face's piece ratios.
#pragma once

#include <cstdint>
#include <string_view>

/// The UTF-8 text that shows the face's character code: the Symbol face's codes through the Symbol
/// encoding (the bracket pieces 0xE6-0xEF and 0xF6-0xFE are U+239B-U+23AD), the text faces' codes below
/// 0x80 as themselves and the few higher ones the library draws (accents, dagger, dot) as their marks.
/// An unknown code gives an empty text.
[[nodiscard]] std::string_view ME_GlyphText(std::int32_t iFace, std::uint8_t iCode);

/// The ratio of a Symbol bracket piece's height to the font height, in thousandths (1000 for others).
[[nodiscard]] std::int32_t ME_PieceHeightRatio(std::uint8_t iCode);
/// A Symbol bracket piece's extent below the baseline in thousandths of the font height; -1 for other
/// characters.
[[nodiscard]] std::int32_t ME_PieceDescentRatio(std::uint8_t iCode);
