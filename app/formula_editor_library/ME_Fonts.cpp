// ME_Fonts.cpp: the font table, the size table, font selection and metrics, and the drawing primitives.
#include "ME_Fonts.h"

#include "MEClientCallbacks.h"
#include "ME_DCDevice.h"
#include "ME_Device.h"
#include "ME_Editor.h"
#include "ME_Glyphs.h"
#include "ME_LayoutFactors.h"
#include "ME_ViewState.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

namespace {

// One whole pixel in 16.16 fixed point. Font sizes in points use the same scale, so 9 points is
// stored as 9 * 65536.
constexpr std::int32_t kPixel = 65536;

/// What was read of one font entry's font on the current device.
struct SEntryMetrics {
    // Set on the first attempt, successful or not, so a device that gave no metrics is not asked
    // again at each selection; known holds the outcome.
    bool read = false;
    bool known = false;
    std::int32_t height = 0, ascent = 0, descent = 0;
    // Indexed by the character code of the entry's face, in 16.16 pixels; a width counts only
    // where charKnown is set, since 0 may be a real one.
    std::array<std::int32_t, 256> charWidth{};
    std::array<bool, 256> charKnown{};
    std::unordered_map<std::string, std::int32_t> textWidth; // longer texts, bounded
};

/// Most longer texts whose widths one font entry keeps.
constexpr std::size_t kTextWidthCacheSize = 4096;

// State shared by all functions here. The current face and size can be set without a selected
// entry, so selectedEntry is -1 until ME_SelectFontEntry succeeds, and again after the metrics are
// forgotten.
struct SFontState {
    ME_DCDevice dcDevice;
    ME_Device* device = nullptr;
    std::int32_t currentFace = ME_FACE_TEXT;
    std::int32_t currentSize = 0;
    int selectedEntry = -1;
    int deviceEntry = -1; // the entry whose font the device holds; selected only when it is used
    const ME_FontEntry* metricsTable = nullptr; // the table and the device the cached metrics belong to
    const void* metricsDevice = nullptr;
    std::int64_t metricsSignature = 0; // the kind and resolution of the device context they were read on
    std::array<SEntryMetrics, ME_kFontTableLength> metrics;
    // Measured values of the selected entry in 16.16 pixels, except that ME_InstallFonts and
    // ME_SetSizes put a point size into fontHeight until an entry is selected.
    std::int32_t fontHeight = 0, fontAscent = 0, fontDescent = 0;
    bool metricsKnown = false;
    ME_Units units;
    // Whole window pixels, not 16.16, and kept unclamped: only the coordinates handed to the
    // device are limited.
    std::int64_t penX = 0, penY = 0;
};

SFontState& FontState() {
    static SFontState sState;
    return sState;
}

// Derives the layout units from the font height in 16.16. For a height of 12 pixels, H is 786432,
// M is 786, R is 78643 and X is 786432 * 268 / 1024 = 205824, a little over 3 pixels.
void PrivComputeUnits() {
    SFontState& state = FontState();
    ME_Units& units = state.units;
    units.H = state.fontHeight;
    units.A = state.fontAscent;
    units.D = state.fontDescent;
    units.M = units.H / 1000;
    // The factors are hundredths of M; the product is formed in 64 bits so that it cannot overflow
    // before the division.
    units.u = static_cast<std::int32_t>(static_cast<std::int64_t>(units.M) * ME_LF(15) / 100);
    units.v = static_cast<std::int32_t>(static_cast<std::int64_t>(units.M) * ME_LF(16) / 100);
    // Not below one pixel: an 8-pixel font would give 52428, so 65536 is used.
    units.R = std::max(units.H / 10, kPixel);
    units.X = static_cast<std::int32_t>((static_cast<std::int64_t>(units.H) * 268) >> 10);
}

// Null while no entry is selected; callers then measure on the device and cache nothing.
SEntryMetrics* PrivSelectedMetrics() {
    SFontState& state = FontState();
    if (state.selectedEntry < 0)
        return nullptr;
    return &state.metrics[static_cast<std::size_t>(state.selectedEntry)];
}

/// Hands the selected entry's font to the device before it measures or draws: selections that nothing
/// uses (each node selects the Symbol face before its handler picks its own) never reach the device.
void PrivEnsureDeviceFont() {
    // Without metricsTable there is no font to hand over, which is the state ME_ForgetMetrics
    // leaves behind.
    SFontState& state = FontState();
    if (state.selectedEntry < 0 || state.deviceEntry == state.selectedEntry || !state.metricsTable)
        return;
    state.deviceEntry = state.selectedEntry;
    ME_GetDevice().SelectFont(state.metricsTable[state.selectedEntry]);
}

/// The UTF-8 form of a text of the current face's codes.
std::string_view PrivDeviceText(std::string_view iText, std::string& oBuffer) {
    // Plain 7-bit text in a face other than Symbol is returned as it is; anything else is
    // converted code by code into oBuffer. The view refers to one of the two, so both must outlive
    // it.
    const std::int32_t face = FontState().currentFace;
    const bool plain = face != ME_FACE_SYMBOL &&
                       std::all_of(iText.begin(), iText.end(), [](char c) { return (c & 0x80) == 0; });
    if (plain)
        return iText;
    oBuffer.clear();
    for (char c : iText)
        oBuffer += ME_GlyphText(face, static_cast<std::uint8_t>(c));
    return oBuffer;
}

void PrivDeviceTextAt(std::string_view iUtf8, std::int32_t iAdvance) {
    SFontState& state = FontState();
    PrivEnsureDeviceFont();
    (void)ME_GetDevice().DrawText(ME_ClampPixel(state.penX), ME_ClampPixel(state.penY), iUtf8);
    // Adds half a pixel before dropping the fraction, so the pen advances by the nearest whole
    // pixel: 7.5 pixels is 491520, plus 32768 gives 524288, which is 8.
    state.penX += (static_cast<std::int64_t>(iAdvance) + kPixel / 2) >> 16;
}

// Turns a 16.16 layout position into a window pixel: the fraction is dropped first, then the
// origin is added and the scroll offset taken away.
std::int64_t PrivWindowX(std::int64_t iH) {
    return (iH >> 16) + ME_State().originX - ME_View().scrollH;
}

std::int64_t PrivWindowY(std::int64_t iV) {
    return (iV >> 16) + ME_State().originY - ME_View().scrollV;
}

bool PrivIsShortLetter(std::int32_t iFace, std::uint8_t iCode) {
    if (iFace == ME_FACE_SYMBOL) {
        static constexpr std::string_view kShort = "acegh ijkmnPVrstuvw";
        // The set itself contains a space, so the space code has to be excluded separately.
        return iCode != ' ' && kShort.find(static_cast<char>(iCode)) != std::string_view::npos;
    }
    static constexpr std::string_view kTall = "bdfhijklt";
    // Only lower-case letters without an ascender qualify; digits, capitals and codes above 'z' do
    // not.
    return iCode >= 'a' && iCode <= 'z' && kTall.find(static_cast<char>(iCode)) == std::string_view::npos;
}

bool PrivHasDescender(std::int32_t iFace, std::uint8_t iCode) {
    static constexpr std::string_view kText = "gpqyjQ";
    static constexpr std::string_view kSymbol = "bcjfghmrVxz";
    const std::string_view letters = iFace == ME_FACE_SYMBOL ? kSymbol : kText;
    return letters.find(static_cast<char>(iCode)) != std::string_view::npos;
}

} // namespace

// Returns the earlier device so that the caller can put it back. Null stands for the built-in
// device context wrapper, both as argument and as result.
ME_Device* ME_SetDevice(ME_Device* iDevice) {
    ME_Device* previous = FontState().device;
    if (iDevice != previous)
        ME_ForgetMetrics(); // another device may come to live at a forgotten one's address
    FontState().device = iDevice;
    return previous;
}

ME_Device& ME_GetDevice() {
    SFontState& state = FontState();
    return state.device ? *state.device : static_cast<ME_Device&>(state.dcDevice);
}

zan_win_CDeviceContext* ME_SetDC(zan_win_CDeviceContext* iDC) {
    zan_win_CDeviceContext* previous = FontState().dcDevice.GetDC();
    if (iDC != previous) {
        // A context of another kind or resolution, possibly at the address of one that is gone, measures
        // differently: what was read is forgotten.
        if (iDC) {
            // Packs the vertical resolution into the upper half, the technology above bit 0 and
            // the printing flag into bit 0, so a change in one of them gives another signature. A
            // null context leaves the signature alone, so a later context of the same kind can
            // reuse the metrics.
            const std::int64_t signature =
                static_cast<std::int64_t>(iDC->GetDeviceCaps(zan_win_UGdi::kLogPixelsY)) << 32 |
                static_cast<std::int64_t>(iDC->GetDeviceCaps(zan_win_UGdi::kTechnology)) << 1 |
                (iDC->IsPrinting() ? 1 : 0);
            if (signature != FontState().metricsSignature) {
                ME_ForgetMetrics();
                FontState().metricsSignature = signature;
            }
        }
        FontState().dcDevice.SetDC(iDC);
        // The new context has none of the fonts selected; what was read of them stays valid for it only
        // while it is the one the metrics belong to.
        FontState().selectedEntry = -1;
        // With both entries at -1 the next selection does not return early, and the font is handed
        // over again before the new context measures or draws.
        FontState().deviceEntry = -1;
    }
    return previous;
}

zan_win_CDeviceContext* ME_GetDC() {
    return FontState().dcDevice.GetDC();
}

// Drops what was cached and unbinds the table and device, so the next ME_SelectFontEntry binds
// them anew. The current face, size, height and units keep their last values.
void ME_ForgetMetrics() {
    SFontState& state = FontState();
    state.metricsTable = nullptr;
    state.metricsDevice = nullptr;
    for (SEntryMetrics& entry : state.metrics)
        entry = SEntryMetrics{};
    state.selectedEntry = -1;
    state.deviceEntry = -1;
}

void ME_InstallFonts(void* iFontSet) {
    ME_FontEntry* table = ME_ClientGetFontTable(iFontSet);
    if (!table)
        return;
    // Zeroed first, so a size the client does not fill in counts as 0 points.
    std::int32_t sizes[5] = {};
    ME_ClientGetFontSizes(iFontSet, sizes);
    // The size member is an index into sizes, not a size in points.
    struct SSpec {
        std::int32_t face;
        int size;
    };
    // The order is the entry number that ME_SelectFontEntry takes, so moving a row changes what
    // callers select.
    static constexpr SSpec kSpecs[ME_kFontTableLength] = {
        {ME_FACE_TEXT, 1},   {ME_FACE_TEXT, 2},   {ME_FACE_TEXT, 3},   {ME_FACE_SYMBOL, 1},
        {ME_FACE_SYMBOL, 2}, {ME_FACE_SYMBOL, 3}, {ME_FACE_SYMBOL, 0}, {ME_FACE_SECOND_TEXT, 4},
    };
    for (int i = 0; i < ME_kFontTableLength; ++i) {
        // The upper limit keeps points * 65536 within 32 bits: 32767 gives 2147418112, while 32768
        // would overflow.
        const std::int32_t points = std::clamp(sizes[kSpecs[i].size], 0, 32767);
        zan_win_SLogFont logFont;
        // Converts points to display pixels; at 96 pixels per inch, 9 points would be 9 * 10 * 96
        // / 720 = 12. In GDI a negative height asks for the character height rather than the cell
        // height.
        logFont.height = -static_cast<std::int32_t>(
            std::lround(static_cast<double>(points) * 10 * ME_kDisplayPixelsPerInch / 720));
        logFont.charSet = 0;
        logFont.faceName = kSpecs[i].face == ME_FACE_SYMBOL ? "Symbol" : "Arial";
        // The slot's earlier font is deleted before a new one is created in its place.
        table[i].font.DeleteObject();
        (void)table[i].font.CreateFontIndirect(logFont);
        table[i].size = points * kPixel;
        table[i].face = kSpecs[i].face;
    }
    // The table may keep its address while its fonts change, and ME_SelectFontEntry compares
    // addresses only, so stale widths would survive without this.
    ME_ForgetMetrics();
    SFontState& state = FontState();
    state.currentFace = ME_FACE_TEXT;
    state.currentSize = table[0].size;
    state.fontHeight = table[0].size;
}

void ME_SetSizes(std::int32_t iNormal, std::int32_t iScript, std::int32_t iSecondScript) {
    std::int32_t* table = ME_State().sizeTable;
    iNormal = std::clamp(iNormal, 0, 32767);
    iScript = std::clamp(iScript, 0, 32767);
    iSecondScript = std::clamp(iSecondScript, 0, 32767);
    // Half as large again with the fraction dropped, so 9 gives 13; 18 is a special case that
    // gives 11.
    const std::int32_t large = iNormal == 18 ? 11 : static_cast<std::int32_t>(iNormal * 1.5);
    // Limited a second time because the factor can lift a clamped size past the range: 32767 would
    // become 49150 and overflow once scaled. The first two and last two slots hold equal sizes.
    table[0] = table[1] = std::min(large, 32767) * kPixel;
    table[2] = iNormal * kPixel;
    table[3] = iScript * kPixel;
    table[4] = table[5] = iSecondScript * kPixel;
    // Sets the current size and face without selecting a font; a later ME_SelectFace searches for
    // an entry of this size.
    FontState().currentSize = iNormal * kPixel;
    FontState().fontHeight = iNormal * kPixel;
    FontState().currentFace = ME_FACE_TEXT;
}

// Fills the size table with 13, 13, 9, 7, 5 and 5 points.
void ME_SetDefaultSizes() {
    ME_SetSizes(9, 7, 5);
}

std::int32_t ME_GetCurrentFace() {
    return FontState().currentFace;
}

std::int32_t ME_GetCurrentSize() {
    return FontState().currentSize;
}

// Looks for the entry with this face at the current size. Without an exact match nothing changes,
// not even the current face; among entries with equal face and size the first one wins.
void ME_SelectFace(std::int32_t iFace) {
    const ME_FontEntry* table = ME_ClientGetCurrentFontTable();
    if (!table)
        return;
    const std::int32_t size = FontState().currentSize;
    for (int i = 0; i < ME_kFontTableLength; ++i) {
        if (table[i].face == iFace && table[i].size == size) {
            ME_SelectFontEntry(i);
            return;
        }
    }
}

// The counterpart of ME_SelectFace: keeps the current face and leaves the selection as it was when
// the table has no entry of exactly this size.
void ME_SelectSize(std::int32_t iSize) {
    const ME_FontEntry* table = ME_ClientGetCurrentFontTable();
    if (!table)
        return;
    const std::int32_t face = FontState().currentFace;
    for (int i = 0; i < ME_kFontTableLength; ++i) {
        if (table[i].face == face && table[i].size == iSize) {
            ME_SelectFontEntry(i);
            return;
        }
    }
}

void ME_SelectFontEntry(int iEntry) {
    if (iEntry < 0 || iEntry >= ME_kFontTableLength)
        return;
    const ME_FontEntry* table = ME_ClientGetCurrentFontTable();
    if (!table)
        return;
    SFontState& state = FontState();
    // Device contexts of one kind and resolution measure alike: ME_SetDC forgets the metrics whenever
    // the kind changes, so they stay valid from one such context to the next.
    const void* deviceKey = state.device ? static_cast<const void*>(state.device)
                                         : static_cast<const void*>(&state.dcDevice);
    if (state.metricsTable != table || state.metricsDevice != deviceKey) {
        // Also resets selectedEntry, so the early return below cannot be taken with metrics of
        // another table or device.
        ME_ForgetMetrics();
        state.metricsTable = table;
        state.metricsDevice = deviceKey;
    }
    const ME_FontEntry& entry = table[iEntry];
    // Set before the early return, because ME_SetSizes may have changed face and size while the
    // same entry stayed selected.
    state.currentFace = entry.face;
    state.currentSize = entry.size;
    if (state.selectedEntry == iEntry)
        return;
    // Must come before PrivEnsureDeviceFont, which hands over whichever entry is recorded here.
    state.selectedEntry = iEntry;
    SEntryMetrics& metrics = state.metrics[static_cast<std::size_t>(iEntry)];
    // Only the first selection of an entry measures on the device; later ones copy the cached
    // values and leave the device font until it is needed.
    if (!metrics.read) {
        metrics.read = true;
        PrivEnsureDeviceFont();
        metrics.known = ME_GetDevice().GetMetrics(metrics.height, metrics.ascent, metrics.descent);
        if (!metrics.known)
            metrics.height = metrics.ascent = metrics.descent = 0;
    }
    // Copied even when the metrics are unknown: the heights are then 0, ME_TextHeight reports 0,
    // and the units are computed from 0, which leaves R at one pixel.
    state.metricsKnown = metrics.known;
    state.fontHeight = metrics.height;
    state.fontAscent = metrics.ascent;
    state.fontDescent = metrics.descent;
    PrivComputeUnits();
}

int ME_GetSelectedEntry() {
    return FontState().selectedEntry;
}

const ME_Units& ME_GetUnits() {
    return FontState().units;
}

// Takes the width from the selected entry's cache or measures it. A code without a glyph, or one
// the device cannot measure, counts as 9 pixels, and that fallback is cached too.
std::int32_t ME_CharWidth(std::uint8_t iCode) {
    SEntryMetrics* metrics = PrivSelectedMetrics();
    if (metrics && metrics->charKnown[iCode])
        return metrics->charWidth[iCode];
    std::int32_t width = 0;
    const std::string_view text = ME_GlyphText(FontState().currentFace, iCode);
    PrivEnsureDeviceFont();
    if (text.empty() || !ME_GetDevice().GetTextWidth(text, width))
        width = 9 * kPixel;
    if (metrics) {
        metrics->charKnown[iCode] = true;
        metrics->charWidth[iCode] = width;
    }
    return width;
}

std::int32_t ME_TextWidth(std::string_view iText) {
    if (iText.empty())
        return 0;
    // Single characters share the per-code cache and its 9-pixel fallback, whereas a longer text
    // that cannot be measured gets width 0.
    if (iText.size() == 1)
        return ME_CharWidth(static_cast<std::uint8_t>(iText[0]));
    SEntryMetrics* metrics = PrivSelectedMetrics();
    // The key is the text in the face's own codes, not its UTF-8 form; each entry has its own map,
    // so equal bytes in different faces do not collide.
    std::string key(iText);
    if (metrics) {
        const auto found = metrics->textWidth.find(key);
        if (found != metrics->textWidth.end())
            return found->second;
    }
    std::string buffer;
    std::int32_t width = 0;
    PrivEnsureDeviceFont();
    if (!ME_GetDevice().GetTextWidth(PrivDeviceText(iText, buffer), width))
        width = 0;
    if (metrics) {
        // A full map is emptied as a whole rather than entry by entry, which bounds the memory at
        // the cost of measuring again.
        if (metrics->textWidth.size() >= kTextWidthCacheSize)
            metrics->textWidth.clear();
        metrics->textWidth.emplace(std::move(key), width);
    }
    return width;
}

std::int32_t ME_TextHeight() {
    return FontState().metricsKnown ? FontState().fontHeight : 0;
}

std::int32_t ME_FontAscent() {
    return FontState().fontAscent;
}

std::int32_t ME_FontDescent() {
    return FontState().fontDescent;
}

std::int32_t ME_GlyphHeight(std::uint8_t iCode) {
    const std::int64_t height = ME_TextHeight();
    if (FontState().currentFace != ME_FACE_SYMBOL)
        return static_cast<std::int32_t>(height);
    // The ratio is in thousandths of the text height; the product is taken in 64 bits before the
    // division.
    return static_cast<std::int32_t>(height * ME_PieceHeightRatio(iCode) / 1000);
}

std::int32_t ME_GlyphTop(std::uint8_t iCode) {
    if (PrivIsShortLetter(FontState().currentFace, iCode))
        return ME_TextHeight() + 2 * kPixel;
    return FontState().fontAscent;
}

std::int32_t ME_GlyphDescent(std::uint8_t iCode) {
    const std::int32_t face = FontState().currentFace;
    if (face == ME_FACE_SYMBOL) {
        const std::int32_t ratio = ME_PieceDescentRatio(iCode);
        // A negative ratio means there is no value of its own for this code, which then falls
        // through to the descender test.
        if (ratio >= 0)
            return static_cast<std::int32_t>(static_cast<std::int64_t>(FontState().fontHeight) * ratio / 1000);
    }
    if (PrivHasDescender(face, iCode))
        return FontState().fontDescent;
    // Characters without a descender still get one pixel.
    return kPixel;
}

// Nonzero for two codes only. With a font height of 10 pixels the shift is 655360 * 1219 / 1000 =
// 798883, about 12.2 pixels.
std::int32_t ME_BracketPieceShift(std::uint8_t iCode) {
    if (iCode != 0xE6 && iCode != 0xE8)
        return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(FontState().fontHeight) * 1219 / 1000);
}

// Limits a coordinate to the signed 16-bit range, so 40000 becomes 32767. The pen itself stays
// unclamped, which keeps later relative moves exact.
std::int32_t ME_ClampPixel(std::int64_t iPixel) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(iPixel, -32768, 32767));
}

// Gives window pixels with origin and scroll already applied, so the values must not be passed
// back to ME_MoveTo, which expects 16.16 layout positions.
void ME_GetPen(std::int64_t& oX, std::int64_t& oY) {
    oX = FontState().penX;
    oY = FontState().penY;
}

void ME_MoveTo(std::int64_t iH, std::int64_t iV) {
    FontState().penX = PrivWindowX(iH);
    FontState().penY = PrivWindowY(iV);
}

void ME_LineTo(std::int64_t iH, std::int64_t iV) {
    SFontState& state = FontState();
    const std::int64_t x = PrivWindowX(iH);
    const std::int64_t y = PrivWindowY(iV);
    ME_GetDevice().DrawLine(ME_ClampPixel(state.penX), ME_ClampPixel(state.penY), ME_ClampPixel(x),
                            ME_ClampPixel(y));
    // The pen takes the unclamped end point, so a following line starts from the true position
    // even when this one was cut at the limit.
    state.penX = x;
    state.penY = y;
}

// Drops the fraction at each call, so small steps do not add up: two moves by 1.5 pixels advance
// the pen by 2, not 3.
void ME_MoveBy(std::int64_t iDH, std::int64_t iDV) {
    FontState().penX += iDH >> 16;
    FontState().penY += iDV >> 16;
}

// Steps are relative to the pen, which is already in window pixels, so origin and scroll are not
// applied again.
void ME_LineBy(std::int64_t iDH, std::int64_t iDV) {
    SFontState& state = FontState();
    const std::int64_t x = state.penX + (iDH >> 16);
    const std::int64_t y = state.penY + (iDV >> 16);
    ME_GetDevice().DrawLine(ME_ClampPixel(state.penX), ME_ClampPixel(state.penY), ME_ClampPixel(x),
                            ME_ClampPixel(y));
    state.penX = x;
    state.penY = y;
}

// Reads iCount pairs with the vertical step first, so iSteps must hold 2 * iCount values; the pair
// 0, 5 * 65536 draws 5 pixels sideways.
void ME_LinesBy(int iCount, const std::int32_t* iSteps) {
    for (int i = 0; i < iCount; ++i)
        ME_LineBy(iSteps[2 * i + 1], iSteps[2 * i]);
}

void ME_DrawChar(std::uint8_t iCode) {
    // A code without a glyph draws nothing and leaves the pen in place, although ME_CharWidth
    // reports 9 pixels for it.
    const std::string_view text = ME_GlyphText(FontState().currentFace, iCode);
    if (text.empty())
        return;
    PrivDeviceTextAt(text, ME_CharWidth(iCode));
}

void ME_DrawText(std::string_view iText) {
    if (iText.empty())
        return;
    // Holds the converted text that the view may refer to, so it has to live until the drawing
    // call returns.
    std::string buffer;
    PrivDeviceTextAt(PrivDeviceText(iText, buffer), ME_TextWidth(iText));
}

// Takes layout edges in the order top, left, bottom, right and passes them on as x and y pairs.
// The pen is not moved.
void ME_InvertRoundRect(std::int64_t iTop, std::int64_t iLeft, std::int64_t iBottom, std::int64_t iRight) {
    ME_GetDevice().InvertRoundRect(ME_ClampPixel(PrivWindowX(iLeft)), ME_ClampPixel(PrivWindowY(iTop)),
                                   ME_ClampPixel(PrivWindowX(iRight)), ME_ClampPixel(PrivWindowY(iBottom)));
}

ME_RGBColor ME_SetTextColor(const ME_RGBColor& iColor) {
    // Keeps the high byte of each 16-bit channel and packs red lowest, as a GDI color does: red
    // 0xFFFF alone becomes 0x0000FF.
    const std::uint32_t color = static_cast<std::uint32_t>(iColor.red >> 8) |
                                static_cast<std::uint32_t>(iColor.green >> 8) << 8 |
                                static_cast<std::uint32_t>(iColor.blue >> 8) << 16;
    const std::uint32_t previous = ME_GetDevice().SetTextColor(color);
    ME_RGBColor result;
    // The low byte comes back as 0, so 0xFFFF returns as 0xFF00. Setting the result again still
    // gives the same device color, since only the high bytes are used.
    result.red = static_cast<std::uint16_t>((previous & 0xFF) << 8);
    result.green = static_cast<std::uint16_t>(((previous >> 8) & 0xFF) << 8);
    result.blue = static_cast<std::uint16_t>(((previous >> 16) & 0xFF) << 8);
    return result;
}

bool ME_SetOpaque(bool iOpaque) {
    return ME_GetDevice().SetOpaque(iOpaque);
}
