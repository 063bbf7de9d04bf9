// ME_Draw.cpp: drawing the laid-out expression, the caret line and the display texts of numbers.
#include "ME_Draw.h"

#include "ME_Editor.h"
#include "ME_ElementLayouts.h"
#include "ME_Fonts.h"
#include "ME_Layout.h"
#include "ME_LineBreaks.h"
#include "ME_Selection.h"

#include <cmath>
#include <cstdlib>

namespace {

using I64 = std::int64_t;

} // namespace

void ME_Draw(ME_Window* iWindow) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->root)
        return;
    // Scrolls before the tree is drawn, so the drawing follows the new scroll position; a null
    // window draws without scrolling.
    if (iWindow)
        ME_ScrollToCaret(*iWindow);
    ME_DrawTree(editor->root);
}

void ME_DrawTree(ME_Node* iRoot) {
    const ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !iRoot)
        return;
    // Post-order visits children before their parent, so a node's own glyphs and bars go on top of
    // those of its operands.
    for (ME_Node* node = ME_PostOrderFirst(iRoot); node; node = ME_PostOrderNext(node, iRoot)) {
        // Face and size are selected again for each node because the previous node's handler may
        // have left another font selected.
        ME_SelectFace(ME_FACE_SYMBOL);
        // Deeper levels share the last of the six sizes: sizeLevel 7 reads entry 5.
        ME_SelectSize(editor->sizeTable[std::min<int>(node->sizeLevel, ME_kSizeTableLength - 1)]);
        ME_CallHandler(node, 1);
        if (node->alignMark)
            ME_DrawEdgeBar(node, node->alignMark);
        if (node->breakMark)
            ME_DrawEdgeBar(node, node->breakMark);
    }
}

void ME_DrawEdgeBar(const ME_Node* iNode, int iMark) {
    // The sum is formed in 64 bits so that a far-right node cannot overflow 32-bit 16.16
    // coordinates. The bar then runs from the bottom edge upwards, hence the negative height.
    const I64 x = iMark == 1 ? static_cast<I64>(iNode->left) + iNode->width : static_cast<I64>(iNode->left);
    ME_DrawLine(x, iNode->bottom, 0, -ME_Height(iNode));
}

void ME_CaretLine(std::int32_t& oX, std::int32_t& oBottom, std::int32_t& oTop) {
    const ME_Editor* editor = ME_GetCurrentEditor();
    // The outputs are zeroed first, so without a record or caret node the caller gets a line of no
    // length at 0.
    oX = oBottom = oTop = 0;
    if (!editor || !editor->current)
        return;
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    ME_SelectionBox(top, left, bottom, right);
    constexpr I64 kPixel = 65536;
    switch (editor->mode) {
    case 0:
        // Mode 0 puts the line midway across the box: edges at 10 and 20 pixels give x = 15
        // pixels.
        oX = ME_Fix((static_cast<I64>(left) + right) / 2);
        oBottom = bottom;
        oTop = top;
        break;
    case 3:
        if (editor->current->kind == ME_KIND_string)
            ME_SelectNodeFont(editor->current);
        // One pixel is taken off so that the line falls inside the box: a right edge at 20 pixels
        // gives x = 19. This mode raises the lower end by a pixel too, while mode 5 keeps it at
        // the bottom.
        oX = ME_Fix(right - kPixel);
        oBottom = ME_Fix(bottom - kPixel);
        oTop = top;
        break;
    case 4:
        oX = left;
        oBottom = bottom;
        oTop = top;
        break;
    case 5:
        oX = ME_Fix(right - kPixel);
        oBottom = bottom;
        oTop = top;
        break;
    case 7:
        if (editor->selStart == editor->selEnd) {
            oX = left;
            oBottom = bottom;
            oTop = top;
            break;
        }
        [[fallthrough]];
    default:
        oX = left;
        oBottom = bottom;
        oTop = top;
        break;
    }
}

void ME_FormatNumber(double iValue, std::string& oText) {
    oText = ME_FormatDisplayValue(iValue);
}

void ME_FormatNumberSplitExponent(double iValue, std::string& oText, std::int32_t& oExponent) {
    ME_FormatNumber(iValue, oText);
    oExponent = 0;
    // "Infinity" and "NaN" contain no lower-case e, so they leave here whole, with exponent 0. A
    // text such as "1.5e-7" becomes "1.5" with exponent -7.
    const std::size_t e = oText.find('e');
    if (e == std::string::npos)
        return;
    const double exponent = std::strtod(oText.c_str() + e + 1, nullptr);
    oExponent = static_cast<std::int32_t>(std::trunc(exponent));
    oText.resize(e);
}

bool ME_ParseNumberText(const char* iText, double& oValue) {
    // A null text reads as 0.0.
    oValue = iText ? ME_ValueOfTyped(iText) : 0.0;
    return false;
}

const char* ME_SkipSpaces(const char* iText) {
    if (!iText)
        return nullptr;
    // The terminating zero is not in the set, so the loop stops at the end of a blank text and
    // returns an empty string.
    while (*iText == '\t' || *iText == '\n' || *iText == '\r' || *iText == ' ')
        ++iText;
    return iText;
}

// Text and value are NaN for both infinite kinds too; only the special field tells the kinds
// apart. ME_Startup must have run, since notANumber is 0.0 before it.
void ME_MakeSpecialNumber(ME_Number& ioNumber, int iKind) {
    ME_SetTyped(ioNumber, "NaN");
    ioNumber.value = ME_State().notANumber;
    // Another kind leaves the special field as ME_SetTyped left it.
    if (iKind >= 1 && iKind <= 3)
        ioNumber.special = static_cast<std::uint8_t>(iKind);
}

// A num node without a number record counts as plain. The value is not looked at, so an infinite
// value with special 0 is both plain and infinite.
bool ME_IsPlainNumber(const ME_Node* iNode) {
    return iNode && iNode->kind == ME_KIND_num && (!iNode->number || iNode->number->special == 0);
}

bool ME_IsInfiniteNumber(const ME_Node* iNode) {
    if (!iNode || iNode->kind != ME_KIND_num || !iNode->number)
        return false;
    const ME_Number& number = *iNode->number;
    // The value counts only when special is 0, because a record made by ME_MakeSpecialNumber holds
    // NaN even for an infinity.
    return number.special == 1 || number.special == 2 || (number.special == 0 && std::isinf(number.value));
}

bool ME_IsUndefinedNumber(const ME_Node* iNode) {
    if (!iNode || iNode->kind != ME_KIND_num || !iNode->number)
        return false;
    const ME_Number& number = *iNode->number;
    // Without the special == 0 condition, the infinite kinds 1 and 2, whose value is NaN, would
    // pass as undefined.
    return number.special == 3 || (number.special == 0 && std::isnan(number.value));
}

// Builds the brace from its middle outwards: 0xED at the given point, 0xEF repeated as extension,
// then 0xEC on top and 0xEE at the bottom. The background is transparent so that overlapping
// pieces do not erase each other, and both exits restore the old setting.
void ME_DrawTallBrace(std::int32_t iH, std::int32_t iV, std::int32_t iUp, std::int32_t iDown) {
    const I64 a = ME_FontAscent();
    ME_Point point{iV, iH};
    const bool opaque = ME_SetOpaque(false);
    const auto piece = [&](I64 iY, std::uint8_t iCode) {
        ME_MoveToMapped(point.h, iY);
        ME_DrawChar(iCode);
    };
    // With less than one ascent of total extent, the middle piece stands alone.
    if (static_cast<I64>(iUp) + iDown < a) {
        piece(point.v, 0xED);
        (void)ME_SetOpaque(opaque);
        return;
    }
    // Whole extension pieces, and the (negative or zero) remainder, for each side.
    const auto pieces = [a](I64 iExtent, I64& oCount, I64& oRest) {
        // With a = 16 and an extent of 64, rest goes 40, 24, 8, -8, giving three extension pieces
        // and a remainder of -8.
        I64 rest = iExtent - a / 2 - a;
        oCount = 0;
        // The a > 0 test prevents an endless loop when the ascent is 0, and the cap bounds the
        // number of pieces drawn.
        while (a > 0 && rest > 0 && oCount < 65536) {
            rest -= a;
            ++oCount;
        }
        oRest = rest;
    };
    I64 upCount = 0, upRest = 0, downCount = 0, downRest = 0;
    pieces(iUp, upCount, upRest);
    pieces(iDown, downCount, downRest);
    piece(point.v, 0xED);
    // A quarter of the remainder shifts the first piece and three quarters the end piece, which
    // spreads the overlap. In the example the extensions lie 14, 30 and 46 above the middle and
    // the top piece 56 above, which is the extent less a / 2.
    I64 y = point.v - (upRest / 4 + a);
    for (I64 i = 0; i < upCount; ++i, y -= a)
        piece(y, 0xEF);
    piece(y - 3 * upRest / 4, 0xEC);
    y = point.v + (downRest / 4 + a);
    for (I64 i = 0; i < downCount; ++i, y += a)
        piece(y, 0xEF);
    piece(y + 3 * downRest / 4, 0xEE);
    (void)ME_SetOpaque(opaque);
}
