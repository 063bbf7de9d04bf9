// ME_Fonts.h: the font table, the size table and the device context the application lends the library.
#pragma once

#include "platform/zan_win_CFont.h"

#include <cstdint>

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

/// Makes the device context the library draws on; returns the previous one (null at first).
zan_win_CDeviceContext* ME_SetDC(zan_win_CDeviceContext* iDC);
[[nodiscard]] zan_win_CDeviceContext* ME_GetDC();

/// Fills the font set's table (asked of the client with its five sizes s0..s4): the text face at s1, s2 and
/// s3, Symbol at s1, s2, s3 and s0, the second text face at s4; each font's height is -(points × 10 ×
/// pixels per inch ÷ 720), rounded, character set ANSI, face "Arial" or "Symbol". Nothing for a set without
/// a table.
void ME_MakeFonts(void* iFontSet);
/// The size table from the normal size and the two script sizes (whole points): entries 0 and 1 are 11
/// when normal is 18, else normal × 1.5 truncated; entry 2 normal; entry 3 script; entries 4 and 5 second
/// script. The current size becomes normal; the current face the text face.
void ME_SetSizes(std::int32_t iNormal, std::int32_t iScript, std::int32_t iSecondScript);
/// ME_SetSizes(9, 7, 5).
void ME_SetDefaultSizes();
/// The current face and size (16.16).
[[nodiscard]] std::int32_t ME_GetCurrentFace();
[[nodiscard]] std::int32_t ME_GetCurrentSize();
