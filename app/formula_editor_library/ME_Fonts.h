// ME_Fonts.h: the font table, the size table, font selection and metrics, and the drawing primitives over
// the device context the application lends the library.
#pragma once

#include "ME_RGBColor.h"

#include "platform/zan_win_CFont.h"

#include <cstdint>
#include <string_view>

class zan_win_CDeviceContext;

/// Font faces of the font table.
enum ME_FontFace : std::int32_t {
    ME_FACE_SYMBOL = 0,
    ME_FACE_TEXT = 1,
    ME_FACE_SECOND_TEXT = 2, // the text face at the fifth size
};

/// One font of an application font set's table: the font, its point size (16.16) and its face.
struct ME_FontEntry {
    zan_win_CFont font;
    std::int32_t size = 0;
    std::int32_t face = 0;
};

/// Number of entries of a font table.
constexpr int ME_kFontTableLength = 8;
/// The display's vertical resolution from which font heights are made.
constexpr int ME_kDisplayPixelsPerInch = 96;

/// The spacing units of the selected font (16.16): height, ascent, descent, a thousandth of the height,
/// the horizontal and vertical units, the rule thickness and the height of the mathematical axis.
struct ME_Units {
    std::int32_t H = 0, A = 0, D = 0, M = 0, u = 0, v = 0, R = 65536, X = 0;
};

/// Makes the device context the library draws on; returns the previous one (null at first).
zan_win_CDeviceContext* ME_SetDC(zan_win_CDeviceContext* iDC);
[[nodiscard]] zan_win_CDeviceContext* ME_GetDC();

/// Fills the font set's table (asked of the client with its five sizes s0..s4): the text face at s1, s2 and
/// s3, Symbol at s1, s2, s3 and s0, the second text face at s4; each font's height is -(points × 10 ×
/// pixels per inch ÷ 720), rounded, character set ANSI, face "Arial" or "Symbol". Then the text face at s1
/// is current. Nothing for a set without a table.
void ME_InstallFonts(void* iFontSet);
/// The size table from the normal size and the two script sizes (whole points): entries 0 and 1 are 11
/// when normal is 18, else normal × 1.5 truncated; entry 2 normal; entry 3 script; entries 4 and 5 second
/// script. The current size and font height become normal; the current face the text face.
void ME_SetSizes(std::int32_t iNormal, std::int32_t iScript, std::int32_t iSecondScript);
/// ME_SetSizes(9, 7, 5).
void ME_SetDefaultSizes();
/// The current face and size (16.16).
[[nodiscard]] std::int32_t ME_GetCurrentFace();
[[nodiscard]] std::int32_t ME_GetCurrentSize();

/// Selects the current table's entry with that face and the current size; nothing without an exact match.
void ME_SelectFace(std::int32_t iFace);
/// Selects the entry with the current face and that size (16.16); nothing without an exact match.
void ME_SelectSize(std::int32_t iSize);
/// Selects the entry 0-7 of the current font table: its face and size become current and its metrics
/// (read once per entry and device) give the units.
void ME_SelectFontEntry(int iEntry);
/// The index of the selected entry, or -1.
[[nodiscard]] int ME_GetSelectedEntry();
/// The units of the selected font.
[[nodiscard]] const ME_Units& ME_GetUnits();
/// Forgets the metrics read so far (after the fonts or the device changed).
void ME_ForgetMetrics();

/// Advance width of a character of the current face; 9 pixels when the device cannot tell.
[[nodiscard]] std::int32_t ME_CharWidth(std::uint8_t iCode);
/// Width of a text of the current face (as its codes); 0 when the device cannot tell.
[[nodiscard]] std::int32_t ME_TextWidth(std::string_view iText);
/// The selected font's height; 0 when the device cannot tell.
[[nodiscard]] std::int32_t ME_TextHeight();
[[nodiscard]] std::int32_t ME_FontAscent();
[[nodiscard]] std::int32_t ME_FontDescent();
/// ME_TextHeight × the character's piece ratio (Symbol face only), truncated.
[[nodiscard]] std::int32_t ME_GlyphHeight(std::uint8_t iCode);
/// The character's top above the baseline: text height + 2 pixels for the short letters, else the ascent.
[[nodiscard]] std::int32_t ME_GlyphTop(std::uint8_t iCode);
/// The character's extent below the baseline: the bracket pieces' own, the descent for letters with
/// descenders, else 1 pixel.
[[nodiscard]] std::int32_t ME_GlyphDescent(std::uint8_t iCode);
/// 1.219 × the font height for the Symbol pieces 0xE6 and 0xE8, else 0.
[[nodiscard]] std::int32_t ME_BracketPieceShift(std::uint8_t iCode);

// Drawing. Absolute positions are 16.16 layout coordinates; the pen is in window pixels.

void ME_MoveTo(std::int64_t iH, std::int64_t iV);
void ME_LineTo(std::int64_t iH, std::int64_t iV);
void ME_MoveBy(std::int64_t iDH, std::int64_t iDV);
void ME_LineBy(std::int64_t iDH, std::int64_t iDV);
/// Draws n consecutive relative lines given as (dv, dh) pairs.
void ME_LinesBy(int iCount, const std::int32_t* iSteps);
/// Draws a character of the current face at the pen, which advances; a failure is ignored.
void ME_DrawChar(std::uint8_t iCode);
/// Draws a text of the current face at the pen, which advances.
void ME_DrawText(std::string_view iText);
/// Inverts the rectangle (16.16 absolute: top, left, bottom, right) with rounded corners.
void ME_InvertRoundRect(std::int64_t iTop, std::int64_t iLeft, std::int64_t iBottom, std::int64_t iRight);
/// Sets the text colour; returns the previous one in the same arrangement.
ME_RGBColor ME_SetTextColor(const ME_RGBColor& iColor);
/// Opaque or transparent text background; returns whether it was opaque.
bool ME_SetOpaque(bool iOpaque);
/// A left brace of any height from the Symbol pieces, its middle at the point (16.16, one-line
/// coordinates), reaching up and down by the extents.
void ME_DrawTallBrace(std::int32_t iH, std::int32_t iV, std::int32_t iUp, std::int32_t iDown);
/// The pen in window pixels (horizontal, vertical).
void ME_GetPen(std::int64_t& oX, std::int64_t& oY);
/// A window pixel coordinate clamped to 16 bits.
[[nodiscard]] std::int32_t ME_ClampPixel(std::int64_t iPixel);
