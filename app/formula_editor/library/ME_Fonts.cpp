// ME_Fonts.cpp: the font table, the size table and the device context the application lends the library.
#include "ME_Fonts.h"

#include "MEClientCallbacks.h"
#include "ME_Editor.h"

#include <cmath>

namespace {

// Keeps the device context, face and size that the formula library currently works with, and
// builds fonts and the size table from plain point sizes. The context and the current values sit
// in one function-local static shared by all callers, while the size table lives in the library
// state. ME_SetSizes writes to both, so the current size matches the table's normal entry; making
// fonts changes neither.
struct SFontState {
    zan_win_CDeviceContext* dc = nullptr;
    std::int32_t currentFace = ME_FACE_TEXT;
    std::int32_t currentSize = 0;
};

SFontState& FontState() {
    static SFontState sState;
    return sState;
}

} // namespace

zan_win_CDeviceContext* ME_SetDC(zan_win_CDeviceContext* iDC) {
    zan_win_CDeviceContext* previous = FontState().dc;
    FontState().dc = iDC;
    return previous;
}

zan_win_CDeviceContext* ME_GetDC() {
    return FontState().dc;
}

void ME_MakeFonts(void* iFontSet) {
    ME_FontEntry* table = ME_ClientGetFontTable(iFontSet);
    if (!table)
        return;
    std::int32_t sizes[5] = {};
    ME_ClientGetFontSizes(iFontSet, sizes);
    struct SSpec {
        std::int32_t face;
        int size;
    };
    // The second member is an index into the five sizes, not a point size: {ME_FACE_SYMBOL, 0}
    // takes sizes[0]. The order here is the order of the font table.
    static constexpr SSpec kSpecs[ME_kFontTableLength] = {
        {ME_FACE_TEXT, 1},   {ME_FACE_TEXT, 2},   {ME_FACE_TEXT, 3},   {ME_FACE_SYMBOL, 1},
        {ME_FACE_SYMBOL, 2}, {ME_FACE_SYMBOL, 3}, {ME_FACE_SYMBOL, 0}, {ME_FACE_SECOND_TEXT, 4},
    };
    for (int i = 0; i < ME_kFontTableLength; ++i) {
        const std::int32_t points = sizes[kSpecs[i].size];
        zan_win_SLogFont logFont;
        // At 96 pixels per inch, 9 points give 9 * 10 * 96 / 720 = 12, and 11 points give 14.67,
        // rounded to 15. The minus sign makes Windows read the value as character height instead
        // of cell height.
        logFont.height = -static_cast<std::int32_t>(
            std::lround(static_cast<double>(points) * 10 * ME_kDisplayPixelsPerInch / 720));
        logFont.charSet = 0;
        logFont.faceName = kSpecs[i].face == ME_FACE_SYMBOL ? "Symbol" : "Arial";
        // The entry may hold a font from an earlier call, which is deleted before its replacement
        // is made.
        table[i].font.DeleteObject();
        (void)table[i].font.CreateFontIndirect(logFont);
        table[i].size = points * 65536;
        table[i].face = kSpecs[i].face;
    }
}

void ME_SetSizes(std::int32_t iNormal, std::int32_t iScript, std::int32_t iSecondScript) {
    std::int32_t* table = ME_State().sizeTable;
    // A normal size of 9 gives 13.5, cut to 13; 18 is the exception and gives 11 instead of 27.
    const std::int32_t large = iNormal == 18 ? 11 : static_cast<std::int32_t>(iNormal * 1.5);
    table[0] = table[1] = large * 65536;
    table[2] = iNormal * 65536;
    table[3] = iScript * 65536;
    table[4] = table[5] = iSecondScript * 65536;
    FontState().currentSize = iNormal * 65536;
    FontState().currentFace = ME_FACE_TEXT;
}

void ME_SetDefaultSizes() {
    ME_SetSizes(9, 7, 5);
}

std::int32_t ME_GetCurrentFace() {
    return FontState().currentFace;
}

std::int32_t ME_GetCurrentSize() {
    return FontState().currentSize;
}
