// ME_Glyphs.cpp: the characters of the library's faces as Unicode text, and the Symbol face's piece ratios.
#include "ME_Glyphs.h"

#include "ME_Fonts.h"

namespace {

// Indexed by character code.
constexpr std::string_view kSymbolText[256] = {
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "\x20", "\x21", "\xe2\x88\x80", "\x23", "\xe2\x88\x83", "\x25", "\x26", "\xe2\x88\x8b",
    "\x28", "\x29", "\xe2\x88\x97", "\x2b", "\x2c", "\xe2\x88\x92", "\x2e", "\x2f",
    "\x30", "\x31", "\x32", "\x33", "\x34", "\x35", "\x36", "\x37",
    "\x38", "\x39", "\x3a", "\x3b", "\x3c", "\x3d", "\x3e", "\x3f",
    "\xe2\x89\x85", "\xce\x91", "\xce\x92", "\xce\xa7", "\xce\x94", "\xce\x95", "\xce\xa6", "\xce\x93",
    "\xce\x97", "\xce\x99", "\xcf\x91", "\xce\x9a", "\xce\x9b", "\xce\x9c", "\xce\x9d", "\xce\x9f",
    "\xce\xa0", "\xce\x98", "\xce\xa1", "\xce\xa3", "\xce\xa4", "\xce\xa5", "\xcf\x82", "\xce\xa9",
    "\xce\x9e", "\xce\xa8", "\xce\x96", "\x5b", "\xe2\x88\xb4", "\x5d", "\xe2\x8a\xa5", "\x5f",
    "\xe2\x80\xbe", "\xce\xb1", "\xce\xb2", "\xcf\x87", "\xce\xb4", "\xce\xb5", "\xcf\x86", "\xce\xb3",
    "\xce\xb7", "\xce\xb9", "\xcf\x95", "\xce\xba", "\xce\xbb", "\xce\xbc", "\xce\xbd", "\xce\xbf",
    "\xcf\x80", "\xce\xb8", "\xcf\x81", "\xcf\x83", "\xcf\x84", "\xcf\x85", "\xcf\x96", "\xcf\x89",
    "\xce\xbe", "\xcf\x88", "\xce\xb6", "\x7b", "\x7c", "\x7d", "\xe2\x88\xbc", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "\xe2\x8b\x85", "", "",
    "", "", "", "", "", "", "", "",
    "", "\xcf\x92", "\xe2\x80\xb2", "\xe2\x89\xa4", "\xe2\x81\x84", "\xe2\x88\x9e", "\xc6\x92", "\xe2\x99\xa3",
    "\xe2\x99\xa6", "\xe2\x99\xa5", "\xe2\x99\xa0", "\xe2\x86\x94", "\xe2\x86\x90", "\xe2\x86\x91", "\xe2\x86\x92", "\xe2\x86\x93",
    "\xc2\xb0", "\xc2\xb1", "\xe2\x80\xb3", "\xe2\x89\xa5", "\xc3\x97", "\xe2\x88\x9d", "\xe2\x88\x82", "\xe2\x80\xa2",
    "\xc3\xb7", "\xe2\x89\xa0", "\xe2\x89\xa1", "\xe2\x89\x88", "\xe2\x80\xa6", "\xe2\x8f\x90", "\xe2\x8e\xaf", "\xe2\x86\xb5",
    "\xe2\x84\xb5", "\xe2\x84\x91", "\xe2\x84\x9c", "\xe2\x84\x98", "\xe2\x8a\x97", "\xe2\x8a\x95", "\xe2\x88\x85", "\xe2\x88\xa9",
    "\xe2\x88\xaa", "\xe2\x8a\x83", "\xe2\x8a\x87", "\xe2\x8a\x84", "\xe2\x8a\x82", "\xe2\x8a\x86", "\xe2\x88\x88", "\xe2\x88\x89",
    "\xe2\x88\xa0", "\xe2\x88\x87", "\xc2\xae", "\xc2\xa9", "\xe2\x84\xa2", "\xe2\x88\x8f", "\xe2\x88\x9a", "\xe2\x8b\x85",
    "\xc2\xac", "\xe2\x88\xa7", "\xe2\x88\xa8", "\xe2\x87\x94", "\xe2\x87\x90", "\xe2\x87\x91", "\xe2\x87\x92", "\xe2\x87\x93",
    "\xe2\x97\x8a", "\xe2\x9f\xa8", "\xc2\xae", "\xc2\xa9", "\xe2\x84\xa2", "\xe2\x88\x91", "\xe2\x8e\x9b", "\xe2\x8e\x9c",
    "\xe2\x8e\x9d", "\xe2\x8e\xa1", "\xe2\x8e\xa2", "\xe2\x8e\xa3", "\xe2\x8e\xa7", "\xe2\x8e\xa8", "\xe2\x8e\xa9", "\xe2\x8e\xaa",
    "", "\xe2\x9f\xa9", "\xe2\x88\xab", "\xe2\x8c\xa0", "\xe2\x8e\xae", "\xe2\x8c\xa1", "\xe2\x8e\x9e", "\xe2\x8e\x9f",
    "\xe2\x8e\xa0", "\xe2\x8e\xa4", "\xe2\x8e\xa5", "\xe2\x8e\xa6", "\xe2\x8e\xab", "\xe2\x8e\xac", "\xe2\x8e\xad", "",
};

// Each row holds eight codes, so a code's row is the code divided by 8: 0x41 is the second entry
// of the ninth row. The table needs all 256 entries because ME_GlyphText indexes it with a byte
// and no range test, so an entry removed or inserted would shift every code after it. Change an
// entry in place, and leave an empty string where the face has no text.
constexpr std::string_view kTextFaceText[256] = {
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "\x20", "\x21", "\x22", "\x23", "\x24", "\x25", "\x26", "\x27",
    "\x28", "\x29", "\x2a", "\x2b", "\x2c", "\x2d", "\x2e", "\x2f",
    "\x30", "\x31", "\x32", "\x33", "\x34", "\x35", "\x36", "\x37",
    "\x38", "\x39", "\x3a", "\x3b", "\x3c", "\x3d", "\x3e", "\x3f",
    "\x40", "\x41", "\x42", "\x43", "\x44", "\x45", "\x46", "\x47",
    "\x48", "\x49", "\x4a", "\x4b", "\x4c", "\x4d", "\x4e", "\x4f",
    "\x50", "\x51", "\x52", "\x53", "\x54", "\x55", "\x56", "\x57",
    "\x58", "\x59", "\x5a", "\x5b", "\x5c", "\x5d", "\x5e", "\x5f",
    "\x60", "\x61", "\x62", "\x63", "\x64", "\x65", "\x66", "\x67",
    "\x68", "\x69", "\x6a", "\x6b", "\x6c", "\x6d", "\x6e", "\x6f",
    "\x70", "\x71", "\x72", "\x73", "\x74", "\x75", "\x76", "\x77",
    "\x78", "\x79", "\x7a", "\x7b", "\x7c", "\x7d", "\x7e", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "\xc2\xb7", "", "",
    "", "", "", "", "", "", "", "",
    "\xe2\x80\xa0", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "\xc2\xb7",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "\xe2\x89\xaa",
    "\xe2\x89\xab", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "\xcb\x86", "\xcb\x9c",
    "", "", "\xcb\x99", "", "", "", "", "",
};

} // namespace

// Only the Symbol face has its own table. Each other face number, ME_FACE_SECOND_TEXT and unknown
// ones included, reads the text table, so a new face with its own encoding needs a case here. The
// byte index cannot leave either table. The returned view refers to a string literal and stays
// valid for the whole run, so callers may keep it.
std::string_view ME_GlyphText(std::int32_t iFace, std::uint8_t iCode) {
    return iFace == ME_FACE_SYMBOL ? kSymbolText[iCode] : kTextFaceText[iCode];
}

// The code alone decides, so a caller must first know that the character belongs to the Symbol
// face; in a text face the same codes are other characters. The default of 1000 leaves the font
// height unchanged. ME_GlyphHeight is declared to truncate the product: at a height of 20, 0xE7
// gives 20 × 850 / 1000 = 17.
std::int32_t ME_PieceHeightRatio(std::uint8_t iCode) {
    switch (iCode) {
    case 0xE6:
        // Even this small reduction costs a pixel after truncation: 20 × 999 / 1000 is 19.98 and
        // becomes 19.
        return 999;
    case 0xE7:
        return 850;
    case 0xEC:
        // The extra thousandth shows only in large fonts: at a height of 100 the product 100.1
        // truncates back to 100.
        return 1001;
    case 0xED:
        // A height of 50 is the first at which this adds a whole pixel, giving 51.
        return 1020;
    case 0xEE:
        return 996;
    case 0xEF:
        return 1015;
    default:
        return 1000;
    }
}

// The results are thousandths of the font height, as in ME_PieceHeightRatio, but the default is a
// marker and not a ratio. A caller must test for it before scaling.
std::int32_t ME_PieceDescentRatio(std::uint8_t iCode) {
    switch (iCode) {
    case 0xE6:
        return 111;
    case 0xE7:
        return 85;
    case 0xE8:
        // This piece reaches furthest below the baseline: at a height of 100 it extends 29.3
        // pixels, against 11.1 for 0xE6. Its height has no case in ME_PieceHeightRatio and so
        // counts as the full font height.
        return 293;
    case 0xEC:
        return 75;
    case 0xED:
        return 85;
    case 0xEE:
        return 70;
    case 0xEF:
        return 80;
    default:
        // A negative value cannot be mistaken for an extent, whereas 0 could mean a piece that
        // ends on the baseline.
        return -1;
    }
}
