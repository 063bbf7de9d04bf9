// ME_ElementLayouts.cpp: the handlers of the leaves, the prefix and postfix operators, the function forms,
// fractions and scripts.
#include "ME_ElementLayouts.h"

#include "MEClientCallbacks.h"
#include "ME_Editor.h"
#include "ME_Fonts.h"
#include "ME_Layout.h"
#include "ME_LayoutFactors.h"
#include "ME_LineBreaks.h"
#include "ME_SymbolInfo.h"

#include <string>

namespace {

using I64 = std::int64_t;

// The units follow the size selected at the time of the call: ME_LayoutLap reads A, moves to the
// next size level and reads A again for its small digit. Select face and size first, and copy the
// struct where the earlier values must outlast a later selection, as ME_LayoutBox does.
const ME_Units& U() {
    return ME_GetUnits();
}

// A table entry packs the character code in bits 8 to 15 and the face in the low byte, so an entry
// of 0xB102 would give code 0xB1 here and face 2 from PrivGlyphFace.
std::uint8_t PrivGlyph(const ME_Node* iNode) {
    return static_cast<std::uint8_t>((ME_GetElementInfo(iNode->kind).glyph >> 8) & 0xFF);
}

std::int32_t PrivGlyphFace(const ME_Node* iNode) {
    return static_cast<std::int32_t>(ME_GetElementInfo(iNode->kind).glyph & 0xFF);
}

// Callers pass sizeLevel + 1 for small marks. The clamp keeps a node that is already at the last
// level on the last table entry instead of reading past it. Without an editor or a size table the
// current size simply stays selected.
void PrivSelectLevel(int iLevel) {
    const ME_Editor* editor = ME_GetCurrentEditor();
    if (editor && editor->sizeTable)
        ME_SelectSize(editor->sizeTable[std::clamp(iLevel, 0, ME_kSizeTableLength - 1)]);
}

/// Sets the text colour for a part drawn in a client colour and puts the previous one back at the end.
class PrivColorScope {
public:
    explicit PrivColorScope(const ME_RGBColor& iColor) : mPrevious(ME_SetTextColor(iColor)) {}
    // A copy would put the previous colour back a second time, at the end of its own life, so
    // copying is ruled out.
    PrivColorScope(const PrivColorScope&) = delete;
    PrivColorScope& operator=(const PrivColorScope&) = delete;
    ~PrivColorScope() { (void)ME_SetTextColor(mPrevious); }

private:
    ME_RGBColor mPrevious;
};

// Without a client the result is whatever ME_RGBColor holds after default construction.
ME_RGBColor PrivDefaultColor() {
    ME_RGBColor color;
    if (ME_GetClient())
        (void)ME_ClientGetDefaultColor(color);
    return color;
}

// A non-negative id with a client present takes the client's name, and a null answer becomes an
// empty name rather than falling back on the stored functionName. The stored name serves for a
// negative id or when there is no client.
std::string PrivFunctionName(const ME_Node* iNode) {
    if (iNode->functionId >= 0 && ME_GetClient()) {
        const char* name = ME_ClientGetFunctionName(iNode->functionId);
        return name ? std::string(name) : std::string();
    }
    return iNode->functionName;
}

bool PrivIsLeaf(const ME_Node* iNode) {
    return iNode->count == 0;
}

/// The box of a node whose children stand side by side on the baseline, from the row maxima.
void PrivFinishRow(ME_Node* iNode, const ME_RowMaxima& iRow, I64 iWidth) {
    iNode->width = ME_Fix(iWidth);
    iNode->ascent = ME_Fix(iRow.above);
    iNode->descent = ME_Fix(iRow.below);
    iNode->onBaseline = 1;
}

// Extents of a line of scripts about their common baseline. An empty row stays all zero, so a
// Height() of 0 is how the callers recognise that there are no scripts.
struct PrivScriptRow {
    I64 above = 0, below = 0, width = 0;
    [[nodiscard]] I64 Height() const { return above + below; }
};

// The range is inclusive, and iLast below iFirst gives the empty row. The two extents are
// maximised separately because the scripts share a baseline: children of 300 above and 100 below,
// and 250 above and 200 below, give a row of 300 and 200, taller than either child.
PrivScriptRow PrivMeasureScripts(const ME_Node* iNode, int iFirst, int iLast) {
    PrivScriptRow row;
    for (int i = iFirst; i <= iLast; ++i) {
        const ME_Node* child = ME_Child(iNode, i);
        if (!child)
            continue;
        I64 above = 0;
        I64 below = 0;
        ME_BaselineExtents(child, above, below);
        row.above = std::max(row.above, above);
        row.below = std::max(row.below, below);
        row.width += child->width;
    }
    return row;
}

/// Places children first..last side by side from x, their baselines iBaselineUp above the node's bottom.
void PrivPlaceScripts(ME_Node* iNode, int iFirst, int iLast, I64 iX, I64 iBaselineUp) {
    for (int i = iFirst; i <= iLast; ++i) {
        ME_Node* child = ME_Child(iNode, i);
        if (!child)
            continue;
        I64 above = 0;
        I64 below = 0;
        ME_BaselineExtents(child, above, below);
        child->offsetX = ME_Fix(iX);
        // offsetY is the child's bottom measured from the parent's bottom, growing downwards. With
        // below 40 and iBaselineUp 100 it is -60: the bottom lies 60 up and the child's baseline
        // another 40 higher, at 100.
        child->offsetY = ME_Fix(below - iBaselineUp);
        iX += child->width;
    }
}

} // namespace

// A pointSize of 0 means the node has no size of its own, so the size selected beforehand stays in
// force.
void ME_SelectNodeFont(const ME_Node* iNode) {
    ME_SelectFace(iNode->font);
    if (iNode->pointSize != 0)
        ME_SelectSize(iNode->pointSize);
}

// iFace remains selected afterwards. Arguments are evaluated before that selection, so a caller
// that measures a glyph inside the argument list must select the face itself first.
void ME_DrawCharAt(std::int32_t iFace, I64 iX, I64 iY, std::uint8_t iCode) {
    ME_SelectFace(iFace);
    ME_MoveToMapped(iX, iY);
    ME_DrawChar(iCode);
}

void ME_DrawTextAt(std::int32_t iFace, I64 iX, I64 iY, std::string_view iText) {
    ME_SelectFace(iFace);
    ME_MoveToMapped(iX, iY);
    ME_DrawText(iText);
}

// iDX and iDY are lengths, not an end point, and a negative iDY runs upwards. The pen stays at the
// far end, from where ME_LayoutChar goes on to draw the arrow's head.
void ME_DrawLine(I64 iX, I64 iY, I64 iDX, I64 iDY) {
    ME_MoveToMapped(iX, iY);
    ME_LineToMapped(iX + iDX, iY + iDY);
}

// Leaves.

void ME_LayoutNum(ME_Node* iNode, int iMode) {
    // Numbers show in the text face: the Symbol face's letters would turn "Infinity" into Greek.
    ME_SelectFace(ME_FACE_TEXT);
    if (iNode->pointSize != 0)
        ME_SelectSize(iNode->pointSize);
    // A node without a number shows as empty text: its width is 0, but it still gets the normal
    // ascent and descent below.
    const std::string_view typed = iNode->number ? std::string_view(iNode->number->typed) : std::string_view();
    if (iMode == 0) {
        iNode->width = ME_TextWidth(typed);
        iNode->ascent = U().A;
        iNode->descent = U().D;
        iNode->onBaseline = 1;
        return;
    }
    ME_MoveToMapped(iNode->left, ME_Baseline(iNode));
    ME_DrawText(typed);
}

void ME_LayoutPrompt(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    if (iMode == 0) {
        // The mark's width is reserved even where the drawing pass leaves the mark out, so the
        // surrounding formula does not move when the prompt is hidden.
        iNode->width = ME_CharWidth('?');
        iNode->ascent = U().A;
        iNode->descent = U().D;
        iNode->onBaseline = 1;
        return;
    }
    const ME_Editor* editor = ME_GetCurrentEditor();
    // While the caret stands on this fresh slot the question mark is left out.
    if (editor && editor->current == iNode && ME_State().caretOnFreshSlot)
        return;
    const ME_Node* parent = iNode->parent;
    if (parent && parent->kind == ME_KIND_id && parent->parent) {
        const int k = parent->parent->kind;
        // A prompt in the name part of a function, that is under an id node whose own parent is
        // one of these kinds, draws nothing. The first test covers a range of kind values, so it
        // depends on the order of the enumeration: a kind inserted between sin and sqrt is caught
        // as well.
        if ((k >= ME_KIND_sin && k <= ME_KIND_sqrt) || k == ME_KIND_ln || k == ME_KIND_exp ||
            ME_IsNamedFunctionKind(k) || k == ME_KIND_if || k == ME_KIND_switch)
            return;
    }
    ME_MoveToMapped(iNode->left, ME_Baseline(iNode));
    ME_DrawChar('?');
}

void ME_LayoutString(ME_Node* iNode, int iMode) {
    ME_SelectNodeFont(iNode);
    const std::string& name = iNode->name;
    // An empty name is shown as a pair of quotes, so that it still has something visible and a
    // width above its zero text width.
    const bool quotes = name.empty() || iNode->quoted;
    if (iMode == 0) {
        I64 width = ME_TextWidth(name);
        if (quotes)
            width += 2 * static_cast<I64>(ME_CharWidth('"'));
        const bool oneLetter =
            name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
        // A name of one ASCII letter gets an apostrophe's width extra, which the drawing pass
        // leaves blank after the letter. It adds to the quotes: a quoted x is as wide as the
        // letter, two quote marks and one apostrophe.
        if (oneLetter)
            width += ME_CharWidth('\'');
        iNode->width = ME_Fix(width);
        iNode->ascent = U().A;
        iNode->descent = U().D;
        iNode->onBaseline = 1;
        return;
    }
    ME_MoveToMapped(iNode->left, ME_Baseline(iNode));
    if (quotes) {
        ME_DrawChar('"');
        ME_DrawText(name);
        ME_DrawChar('"');
        // Quoted text is finished here, in the current colour; the client is asked for a colour
        // just for unquoted names.
        return;
    }
    ME_RGBColor color;
    if (ME_GetClient())
        (void)ME_ClientGetNameColor(color, name.c_str());
    PrivColorScope scope(color);
    ME_DrawText(name);
}

namespace {

/// The measured parts of a character with its decorations.
struct PrivCharParts {
    // The face is kept with the glyph because ME_LayoutChar switches to the text face for the
    // decorations and must come back to this one to draw the character.
    std::int32_t face = ME_FACE_TEXT;
    std::uint8_t glyph = 0;
    // shift moves the character right when three dots are wider than it is. top and below are the
    // glyph's own reach over and under the baseline, from which the decorations are spaced.
    I64 charWidth = 0, primesWidth = 0, shift = 0, top = 0, below = 0;
    int primes = 0, accent = 0, dots = 0, bar = 0, under = 0;
};

// Returns with the character's face and size selected. ME_LayoutChar reads the units straight
// afterwards and depends on that.
PrivCharParts PrivMeasureChar(const ME_Node* iNode) {
    PrivCharParts parts;
    const std::uint16_t code = iNode->charCode;
    if (ME_IsSymbolCode(code)) {
        parts.face = ME_FACE_SYMBOL;
        // The index is valid because ME_IsSymbolCode has accepted the code. The entry is packed
        // like the element table's, with the character code in bits 8 to 15.
        parts.glyph =
            static_cast<std::uint8_t>((ME_symbolTable[code - ME_SYMBOL_BASE].glyph >> 8) & 0xFF);
        ME_SelectFace(ME_FACE_SYMBOL);
        if (iNode->pointSize != 0)
            ME_SelectSize(iNode->pointSize);
    } else {
        // Any other payload is a letter, never a Symbol-face character: face 0, which every character
        // node carries unless told otherwise, shows it in the text face (b stays b, not beta).
        parts.glyph = static_cast<std::uint8_t>(code & 0xFF);
        ME_SelectFace(iNode->font == ME_FACE_SYMBOL ? std::int32_t{ME_FACE_TEXT} : iNode->font);
        if (iNode->pointSize != 0)
            ME_SelectSize(iNode->pointSize);
        // Recording the face that is really in force makes the drawing pass use the one the widths
        // were measured in.
        parts.face = ME_GetCurrentFace();
    }
    const std::uint16_t style = iNode->charStyle;
    // The style word is a set of packed fields. For 0x95, binary 1001 0101, the low pairs give
    // accent 1, dots 1 and primes 1, bit 6 gives no bar, and the two bits from bit 7 give under 1.
    parts.accent = style & 3;
    parts.dots = (style >> 2) & 3;
    parts.primes = (style >> 4) & 3;
    parts.bar = (style >> 6) & 1;
    parts.under = (style >> 7) & 3;
    parts.charWidth = ME_CharWidth(parts.glyph);
    // With primes the top is taken as units.A whatever the height of the letter, so the
    // decorations above also clear the primes beside it.
    parts.top = parts.primes ? U().A : ME_GlyphTop(parts.glyph);
    parts.below = ME_GlyphDescent(parts.glyph);
    return parts;
}

} // namespace

// Both passes work out the same parts again, while the drawing pass also uses the stored width and
// ascent. It therefore needs a measuring pass made with the same style, font and size; otherwise
// the decorations would hang from a box that does not fit them.
void ME_LayoutChar(ME_Node* iNode, int iMode) {
    PrivCharParts parts = PrivMeasureChar(iNode);
    const ME_Units units = U();
    // The decorations are the text face's.
    const bool decorated = iNode->charStyle != 0;
    I64 apostrophe = 0, tilde = 0, dot = 0, hat = 0;
    if (decorated) {
        ME_SelectFace(ME_FACE_TEXT);
        apostrophe = ME_CharWidth('\'');
        tilde = ME_CharWidth(0xF7);
        dot = ME_CharWidth(0xFA);
        hat = ME_CharWidth(0xF6);
        // The character's own face comes back after the decorations have been measured, so the
        // switch has no effect on what follows.
        ME_SelectFace(parts.face);
    }
    parts.primesWidth = parts.primes * apostrophe;
    I64 width = parts.charWidth + parts.primesWidth;
    // The glyph's top counts only under a decoration over it: a plain character, or one with primes
    // alone, reaches A above the baseline.
    I64 extentUp = units.A;
    if (parts.accent || parts.dots || parts.bar)
        extentUp = parts.top;
    // The decorations stack up from the glyph's top. With top 400, v and M 1 and R 20, an accent
    // brings the reach to 670, dots over it to 1070 and a bar as well to 1290.
    if (parts.accent)
        extentUp += 50 * units.v + 200 * units.M + units.R;
    if (parts.dots)
        extentUp += 300 * units.M + (parts.accent ? 100 * units.v : 0);
    if (parts.bar)
        extentUp += 200 * units.v + units.R;
    I64 extentDown = parts.under ? parts.below + 300 * units.M : 0;
    if (parts.accent == 3 || parts.under == 1)
        width = std::max(width, tilde);
    // Three dots can be wider than a narrow letter. With dot 250 and M 1 they need 350, so a
    // letter of 250 moves right by 50 to stay in the middle, and the box widens to 350.
    if (parts.dots == 3) {
        const I64 dotsWidth = 3 * dot - 400 * units.M;
        if (parts.charWidth < dotsWidth)
            parts.shift = (dotsWidth - parts.charWidth) / 2;
        width = std::max(width, dotsWidth);
    }
    if (iMode == 0) {
        iNode->width = ME_Fix(width);
        // Decorations can enlarge the box but not shrink it: a low letter with an accent still
        // reaches at least units.A up and units.D down, so it lines up with plain neighbours.
        iNode->ascent = ME_Fix(std::max<I64>(units.A, extentUp));
        iNode->descent = ME_Fix(std::max<I64>(units.D, extentDown));
        iNode->onBaseline = 1;
        return;
    }
    const I64 baseline = ME_Baseline(iNode);
    const I64 left = iNode->left;
    ME_DrawCharAt(parts.face, left + parts.shift, baseline, parts.glyph);
    if (!decorated)
        return;
    // The marks above are placed down from the top of the box, in the order dots, accent, bar,
    // then the letter. Each one's distance therefore has to match the room added for it in
    // extentUp.
    const I64 boxTop = baseline - iNode->ascent;
    const I64 s = parts.shift;
    const I64 inset = ME_LF(3) * static_cast<I64>(units.u);
    // Dots take the top strip, so the accent and the bar move down by this much beneath them.
    const I64 dotsLift = parts.dots ? 300 * units.M : 0;
    // The primes are set against the right edge of the box, not the glyph, so they stay clear of a
    // box widened by the dots.
    for (int i = 0; i < parts.primes; ++i)
        ME_DrawCharAt(ME_FACE_TEXT, left + iNode->width - parts.primesWidth + i * apostrophe, baseline, '\'');
    if (parts.accent == 1) {
        // The rule covers the box without the primes, less an inset and the shift at both ends.
        I64 length = iNode->width - parts.primesWidth - 2 * inset - 2 * s;
        if (parts.dots && parts.primes)
            length -= inset;
        const I64 y = boxTop + 50 * units.v + 200 * units.M + dotsLift;
        ME_DrawLine(left + inset + s, y, length, 0);
        // The pen is still at the right end of the rule, and this stroke goes back and up from
        // there to form a one-sided arrow head.
        ME_LineToMapped(left + inset + s + length - 200 * units.M, y - 200 * units.M);
    } else if (parts.accent == 2) {
        ME_DrawCharAt(ME_FACE_TEXT, left + (parts.charWidth - hat) / 2,
                      boxTop + units.H + 50 * units.v + 200 * units.M + units.R + dotsLift, 0xF6);
    } else if (parts.accent == 3) {
        // ME_GlyphTop in the next call's arguments is evaluated before ME_DrawCharAt selects a
        // face, so the text face has to be chosen here. Adding the glyph's top to the baseline
        // puts the upper edge of the mark at the box top, lowered by dotsLift.
        ME_SelectFace(ME_FACE_TEXT);
        ME_DrawCharAt(ME_FACE_TEXT, left + (parts.charWidth - tilde) / 2, boxTop + ME_GlyphTop(0xF7) + dotsLift,
                      0xF7);
    }
    if (parts.bar) {
        I64 y = boxTop + 200 * units.v + dotsLift;
        if (parts.accent)
            y += 50 * units.v + 200 * units.M;
        if (parts.accent && parts.dots)
            y += 100 * units.v;
        ME_DrawLine(left + inset + s, y, iNode->width - parts.primesWidth - 2 * inset - 2 * s, 0);
    }
    if (parts.dots) {
        const I64 n = parts.dots;
        // Neighbouring dots overlap by 100 * M, so n of them span n * dot - 100 * M * (n - 1).
        // With dot 250 and M 1, three dots span 550 and start 150 apart.
        I64 x = left + 100 * units.M + s + (parts.charWidth - (n * dot - 100 * units.M * (n - 1))) / 2;
        for (int i = 0; i < parts.dots; ++i) {
            ME_DrawCharAt(ME_FACE_TEXT, x, boxTop + units.A, 0xFA);
            x += dot - 100 * units.M;
        }
    }
    if (parts.under == 2) {
        ME_DrawLine(left + inset + s, baseline + parts.below + 100 * units.v,
                    iNode->width - parts.primesWidth - 2 * inset - 2 * s, 0);
    } else if (parts.under == 1) {
        ME_SelectFace(ME_FACE_TEXT);
        // The baseline is lowered by the glyph's own top, so the mark's upper edge lies 100 * v
        // under the letter's descent. The text face is selected first for the same reason as
        // above.
        ME_DrawCharAt(ME_FACE_TEXT, left, baseline + parts.below + 100 * units.v + ME_GlyphTop(0xF7), 0xF7);
    }
}

// Prefix and postfix operators.

void ME_LayoutSign(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_SYMBOL);
    const ME_Units& units = U();
    if (iMode == 0) {
        // A sign that is a term of a sum uses another gap factor than one standing elsewhere. The
        // glyph part of the prefix is the width of 0xB1 for either kind of sign, so ± and ∓ take
        // equal room.
        const bool inSum = iNode->parent && iNode->parent->kind == ME_KIND_plus;
        const I64 prefix = ME_CharWidth(0xB1) + (inSum ? ME_LF(6) : ME_LF(9)) * static_cast<I64>(units.u);
        ME_PlaceAfterPrefixNoMinimum(iNode, prefix);
        return;
    }
    const I64 baseline = ME_Baseline(iNode);
    // The minus-plus sign is put together from two characters of the Symbol face, the plus lowered
    // and the minus raised about the baseline. The other kinds draw the glyph from the element
    // table.
    if (iNode->kind == ME_KIND_mp) {
        ME_DrawCharAt(ME_FACE_SYMBOL, iNode->left, baseline + 100 * static_cast<I64>(units.v), '+');
        ME_DrawCharAt(ME_FACE_SYMBOL, iNode->left, baseline - units.X, '-');
        return;
    }
    ME_DrawCharAt(ME_FACE_SYMBOL, iNode->left, baseline, PrivGlyph(iNode));
}

void ME_LayoutPrefixOperator(ME_Node* iNode, int iMode) {
    const std::int32_t face = PrivGlyphFace(iNode);
    const std::uint8_t glyph = PrivGlyph(iNode);
    const bool nabla = iNode->kind == ME_KIND_diver || iNode->kind == ME_KIND_curl;
    ME_SelectFace(face);
    if (iMode == 0) {
        I64 prefix = ME_CharWidth(glyph);
        // Divergence and curl show a nabla before their own glyph. It is measured in the Symbol
        // face, and the operator's face then returns, since the units read below follow the
        // current selection.
        if (nabla) {
            ME_SelectFace(ME_FACE_SYMBOL);
            prefix += ME_CharWidth(0xD1);
            ME_SelectFace(face);
        }
        if (iNode->kind == ME_KIND_uequal)
            prefix += ME_LF(7) * static_cast<I64>(U().u);
        ME_PlaceAfterPrefix(iNode, prefix);
        return;
    }
    I64 x = iNode->left;
    if (nabla) {
        ME_SelectFace(ME_FACE_SYMBOL);
        ME_DrawCharAt(ME_FACE_SYMBOL, x, ME_Baseline(iNode), 0xD1);
        x += ME_CharWidth(0xD1);
    }
    ME_DrawCharAt(face, x, ME_Baseline(iNode), glyph);
}

void ME_LayoutFact(ME_Node* iNode, int iMode) {
    const std::int32_t face = PrivGlyphFace(iNode);
    const std::uint8_t glyph = PrivGlyph(iNode);
    ME_SelectFace(face);
    if (iMode == 0) {
        ME_PlaceWithSuffix(iNode, 0, 0, ME_CharWidth(glyph), 0);
        return;
    }
    const ME_Node* child = ME_Child(iNode, 0);
    // The sign follows directly after the operand; with no operand it stands at the node's left
    // edge.
    ME_DrawCharAt(face, static_cast<I64>(iNode->left) + (child ? child->width : 0), ME_Baseline(iNode), glyph);
}

namespace {

void PrivLayoutMark(ME_Node* iNode, int iMode, std::uint8_t iMark, bool iSmaller) {
    ME_SelectFace(ME_FACE_TEXT);
    // The size is changed before the units are read, so a below belongs to the mark and not to the
    // operand.
    if (iSmaller)
        PrivSelectLevel(iNode->sizeLevel + 1);
    const I64 a = U().A;
    if (iMode == 0) {
        ME_PlaceWithSuffix(iNode, 0, 3 * a / 16, ME_CharWidth(iMark), 0);
        return;
    }
    const ME_Node* child = ME_Child(iNode, 0);
    if (!child)
        return;
    // The operand's top is bottom - descent - ascent, and adding a puts the mark's top level with
    // it; 3 * a / 16 then raises it by the room reserved when measuring. With bottom 1000, descent
    // 100, ascent 300 and a 160, the operand's top is 600 and the mark's baseline 730, so its top
    // is at 570.
    const I64 y = static_cast<I64>(iNode->bottom) + a - child->descent - child->ascent - 3 * a / 16;
    ME_DrawCharAt(ME_FACE_TEXT, static_cast<I64>(iNode->left) + child->width, y, iMark);
}

} // namespace

void ME_LayoutAst(ME_Node* iNode, int iMode) {
    PrivLayoutMark(iNode, iMode, '*', false);
}

void ME_LayoutDagger(ME_Node* iNode, int iMode) {
    PrivLayoutMark(iNode, iMode, 0xA0, true);
}

// Named operators and functions.

namespace {

void PrivLayoutNamed(ME_Node* iNode, int iMode, const std::string& iName, bool iDefaultColor) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units& units = U();
    if (iMode == 0) {
        // The prefix holds a gap, the name and a second gap. With u 1 and a name 900 wide it is
        // 1118: the drawing pass starts the name at 118, it ends at 1018, and the argument begins
        // 100 further on.
        const I64 prefix = 118 * static_cast<I64>(units.u) + ME_TextWidth(iName) + 100 * static_cast<I64>(units.u);
        // The row starts without a descent except for sgn; otherwise just the argument can extend
        // it below the baseline.
        ME_RowMaxima row{units.A, iNode->kind == ME_KIND_sgn ? units.D : 0};
        I64 width = prefix;
        if (ME_Node* child = ME_Child(iNode, 0)) {
            // The argument is folded into the row before it is placed, because ME_SetOnBaseline
            // needs the row's final extents.
            ME_FoldChild(row, child);
            child->offsetX = ME_Fix(prefix);
            ME_SetOnBaseline(child, row);
            width += child->width;
        }
        PrivFinishRow(iNode, row, width);
        return;
    }
    ME_RGBColor color = PrivDefaultColor();
    // The default colour is fetched first and stands when the client is absent or the caller asked
    // for it; a named function lets the client replace it by id.
    if (!iDefaultColor && ME_GetClient())
        (void)ME_ClientGetFunctionColor(color, iNode->functionId);
    PrivColorScope scope(color);
    ME_DrawTextAt(ME_FACE_TEXT, iNode->left + 118 * static_cast<I64>(units.u), ME_Baseline(iNode), iName);
}

} // namespace

void ME_LayoutFunctionName(ME_Node* iNode, int iMode) {
    PrivLayoutNamed(iNode, iMode, ME_ElementName(iNode->kind), true);
}

void ME_LayoutNamedFunction(ME_Node* iNode, int iMode) {
    PrivLayoutNamed(iNode, iMode, PrivFunctionName(iNode), false);
}

namespace {

/// log and grad: a name, an optional lowered base, then the argument.
void PrivLayoutWithBase(ME_Node* iNode, int iMode, I64 iPrefix) {
    const ME_Units& units = U();
    ME_RowMaxima row{units.A, units.D};
    // The argument is child 0 and the base child 1, though the base is shown first. Both callers
    // come here in the measuring pass alone, which is why iMode is not looked at.
    ME_Node* argument = ME_Child(iNode, 0);
    ME_Node* base = ME_Child(iNode, 1);
    (void)iMode;
    I64 width = iPrefix;
    if (argument)
        ME_FoldChild(row, argument);
    I64 baseHeight = 0;
    I64 drop = 0;
    if (base) {
        baseHeight = ME_Height(base);
        // drop is how far the base reaches above the baseline; the rest hangs below. With a height
        // of 400 and a drop of 150 it hangs 250. If the argument already reaches 300 down, offsetY
        // becomes -50, which keeps the base's top 150 above the baseline.
        drop = ME_ScriptDrop(units.A, baseHeight);
        row.below = std::max(row.below, baseHeight - drop);
        base->offsetX = ME_Fix(iPrefix);
        base->offsetY = ME_Fix(-(row.below - baseHeight + drop));
        width += base->width;
    }
    if (argument) {
        argument->offsetX = ME_Fix(width);
        // Placed last, because the base may have deepened the row after the argument was folded
        // in.
        ME_SetOnBaseline(argument, row);
        width += argument->width;
    }
    PrivFinishRow(iNode, row, width);
}

} // namespace

void ME_LayoutLog(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    if (iMode == 0) {
        PrivLayoutWithBase(iNode, iMode, ME_TextWidth("log") + 100 * static_cast<I64>(U().u));
        return;
    }
    PrivColorScope scope(PrivDefaultColor());
    ME_DrawTextAt(ME_FACE_TEXT, iNode->left, ME_Baseline(iNode), "log");
}

void ME_LayoutGrad(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_SYMBOL);
    if (iMode == 0) {
        // Without a base the nabla is an ordinary prefix operator; the base form is needed once a
        // second child is present.
        if (iNode->count < 2)
            ME_PlaceAfterPrefix(iNode, ME_CharWidth(0xD1));
        else
            PrivLayoutWithBase(iNode, iMode, ME_CharWidth(0xD1));
        return;
    }
    ME_DrawCharAt(ME_FACE_SYMBOL, iNode->left, ME_Baseline(iNode), 0xD1);
}

void ME_LayoutLap(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_SYMBOL);
    const I64 nabla = ME_CharWidth(0xD1);
    const I64 a = U().A;
    ME_SelectFace(ME_FACE_TEXT);
    // The digit is measured at the next size level in both passes. The nabla's width and a are
    // taken before this change, since they belong to the node's own size.
    PrivSelectLevel(iNode->sizeLevel + 1);
    const I64 two = ME_CharWidth('2');
    const I64 small = U().A;
    if (iMode == 0) {
        // Face and level go back to the nabla's before the operand is placed, so the placing does
        // not work with the digit's size.
        ME_SelectFace(ME_FACE_SYMBOL);
        PrivSelectLevel(iNode->sizeLevel);
        ME_PlaceAfterPrefix(iNode, nabla + two);
        // The digit's top lies 3 * small / 16 above a. With a 160 and small 112 that is 21, so the
        // ascent is at least 181. The drawing pass sets the digit's baseline 69 up, and 69 + 112
        // reaches the same 181.
        iNode->ascent = ME_Fix(std::max<I64>(iNode->ascent, a + 3 * small / 16));
        return;
    }
    const I64 baseline = ME_Baseline(iNode);
    ME_DrawCharAt(ME_FACE_TEXT, iNode->left + nabla, baseline - (a - small + 3 * small / 16), '2');
    PrivSelectLevel(iNode->sizeLevel);
    ME_DrawCharAt(ME_FACE_SYMBOL, iNode->left, baseline, 0xD1);
}

void ME_LayoutBox(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    // This is a copy on purpose: the squared form changes the size and then still needs u and D of
    // the node's own size to place the digit.
    const ME_Units units = U();
    const I64 side = units.A - 100 * static_cast<I64>(units.u);
    const int kind = iNode->kind;
    if (iMode == 0) {
        if (kind == ME_KIND_box) {
            ME_PlaceAfterPrefix(iNode, 200 * static_cast<I64>(units.u) + units.A);
        } else if (kind == ME_KIND_boxdot) {
            ME_PlaceAfterPrefix(iNode, ME_CharWidth(0xB7) + units.A + 100 * static_cast<I64>(units.u));
        } else {
            PrivSelectLevel(iNode->sizeLevel + 1);
            const I64 two = ME_CharWidth('2');
            const I64 small = U().A;
            ME_SelectFace(ME_FACE_TEXT);
            PrivSelectLevel(iNode->sizeLevel);
            ME_PlaceAfterPrefix(iNode, two + units.A + 200 * static_cast<I64>(units.u));
            // Room for the digit standing at the square's upper corner. With A 700, D 200, u and v
            // 1 and small 500, the side is 600, the digit's baseline is 600 - 200 = 400 up, and
            // its top is at 900, the value computed here.
            iNode->ascent =
                ME_Fix(std::max<I64>(iNode->ascent, small + units.A - 100 * static_cast<I64>(units.v) - units.D));
        }
        return;
    }
    const I64 baseline = ME_Baseline(iNode);
    const I64 left = iNode->left;
    // The square stands on the baseline and is drawn as one path that returns to its starting
    // corner.
    ME_MoveToMapped(left, baseline);
    ME_LineToMapped(left + side, baseline);
    ME_LineToMapped(left + side, baseline - side);
    ME_LineToMapped(left, baseline - side);
    ME_LineToMapped(left, baseline);
    if (kind == ME_KIND_boxdot) {
        ME_DrawCharAt(ME_FACE_SYMBOL, left + side + 100 * static_cast<I64>(units.u),
                      baseline - 50 * static_cast<I64>(units.v), 0xB7);
    } else if (kind == ME_KIND_box2) {
        PrivSelectLevel(iNode->sizeLevel + 1);
        ME_DrawCharAt(ME_FACE_TEXT, left + side + 200 * static_cast<I64>(units.u), baseline - side + units.D, '2');
    }
}

void ME_LayoutLim(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units& units = U();
    const I64 word = ME_TextWidth("lim");
    ME_Node* expression = ME_Child(iNode, 0);
    ME_Node* approach = ME_Child(iNode, 1);
    // The word, with its gap, and the approach share one column as wide as the wider of them. Both
    // passes compute it, so the word is drawn where the measuring pass left room for it. With a
    // word of 400, u 1 and an approach of 700, the column is 700 and the word starts at 100.
    const I64 c = std::max<I64>(word + 100 * static_cast<I64>(units.u), approach ? approach->width : 0);
    if (iMode == 0) {
        ME_RowMaxima row{units.A, 0};
        I64 width = c;
        if (expression) {
            ME_FoldChild(row, expression);
            width += expression->width;
        }
        const I64 approachHeight = approach ? ME_Height(approach) : 0;
        row.below = std::max(row.below, approachHeight);
        if (expression) {
            expression->offsetX = ME_Fix(c);
            ME_SetOnBaseline(expression, row);
        }
        if (approach) {
            approach->offsetX = ME_Fix((c - approach->width) / 2);
            // This keeps the approach's top on the baseline whatever the row's depth. With a
            // height of 200 in a row 300 deep it is -100, so the bottom lies 200 below the
            // baseline. It needs the final row.below, hence its place after both maxima.
            approach->offsetY = ME_Fix(approachHeight - row.below);
        }
        PrivFinishRow(iNode, row, width);
        return;
    }
    PrivColorScope scope(PrivDefaultColor());
    ME_DrawTextAt(ME_FACE_TEXT, iNode->left + (c - word - 100 * static_cast<I64>(units.u)) / 2, ME_Baseline(iNode),
                  "lim");
}

void ME_LayoutFunction(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units& units = U();
    ME_Node* operation = ME_Child(iNode, 0);
    ME_Node* operand = ME_Child(iNode, 1);
    // A total or partial derivative operator applied to a plain, indexed or tensor symbol is shown
    // with the symbol in the numerator. Other operands follow the operator in parentheses.
    const bool derivative = operation && operand &&
                            (operation->kind == ME_KIND_optotal || operation->kind == ME_KIND_oppartial) &&
                            (operand->kind == ME_KIND_char || operand->kind == ME_KIND_indexes ||
                             operand->kind == ME_KIND_tensor);
    const I64 open = ME_CharWidth('(');
    const I64 close = ME_CharWidth(')');
    if (iMode == 1) {
        // In the derivative form this node has nothing of its own to draw: the operator draws its
        // glyphs and the bar, from the positions adjusted in the measuring pass.
        if (derivative || !operation || !operand)
            return;
        const I64 baseline = ME_Baseline(iNode);
        ME_DrawCharAt(ME_FACE_TEXT, static_cast<I64>(iNode->left) + operation->width, baseline, '(');
        ME_DrawCharAt(ME_FACE_TEXT, static_cast<I64>(iNode->left) + operation->width + open + operand->width,
                      baseline, ')');
        return;
    }
    if (derivative) {
        // f set into the derivative's numerator: d f / d x.
        ME_Node* order = ME_Child(operation, 1);
        const I64 fDescent = operand->descent;
        I64 glyphX = operation->glyphOffsetX;
        // For a derivative, bits holds the vertical offset of the numerator's glyph as a signed
        // value, so it is cast back before use. This branch changes positions that
        // ME_LayoutDerivative stored, so the operator must be measured anew before each run; a
        // second run on the same values would raise them twice.
        const I64 glyphY = static_cast<std::int32_t>(operation->bits);
        ME_SelectFace(operation->kind == ME_KIND_optotal ? ME_FACE_TEXT : ME_FACE_SYMBOL);
        const I64 glyphWidth = ME_CharWidth(operation->kind == ME_KIND_optotal ? 'd' : 0xB6);
        ME_SelectFace(ME_FACE_TEXT);
        if (order)
            order->offsetY = ME_Fix(order->offsetY - fDescent);
        // With a single variable the numerator starts at the left edge, and the order moves left
        // by the same amount as the glyph. With several variables the glyph keeps its centred
        // position.
        if (operation->count <= 2 && order) {
            order->offsetX = ME_Fix(order->offsetX - glyphX);
            glyphX = 0;
        } else if (operation->count <= 2) {
            glyphX = 0;
        }
        const I64 orderWidth = order ? order->width : 0;
        operand->offsetX = ME_Fix(glyphX + glyphWidth + orderWidth);
        // The operand's bottom takes the height of the old glyph baseline, and the glyph rises by
        // the operand's descent. With glyphY -500 and a descent of 120 the operand's baseline and
        // the new glyph baseline both lie at -620.
        operand->offsetY = ME_Fix(glyphY);
        operation->glyphOffsetX = ME_Fix(glyphX);
        operation->bits = static_cast<std::uint32_t>(ME_Fix(glyphY - fDescent));
        // The numerator has grown by the operand's descent, and its box has to grow with it.
        operation->ascent = ME_Fix(static_cast<I64>(operation->ascent) + fDescent);
        operation->offsetX = 0;
        operation->offsetY = 0;
        iNode->width = ME_Fix(std::max<I64>(operation->width, operand->offsetX + static_cast<I64>(operand->width)));
        iNode->ascent =
            ME_Fix(std::max<I64>(operation->ascent, ME_Height(operand) + 100 * static_cast<I64>(units.v)));
        iNode->descent = operation->descent;
        iNode->onBaseline = 0;
        return;
    }
    ME_RowMaxima row{units.A, units.D};
    I64 x = 0;
    if (operation) {
        ME_FoldChild(row, operation);
        operation->offsetX = 0;
        x += static_cast<I64>(operation->width) + open;
    }
    if (operand) {
        ME_FoldChild(row, operand);
        operand->offsetX = ME_Fix(x);
        x += static_cast<I64>(operand->width) + close;
    }
    // Both children are folded before either is placed, since the deeper one decides where the
    // common baseline lies.
    if (operation)
        ME_SetOnBaseline(operation, row);
    if (operand)
        ME_SetOnBaseline(operand, row);
    PrivFinishRow(iNode, row, x);
}

void ME_LayoutDerivative(ME_Node* iNode, int iMode) {
    const bool total = iNode->kind == ME_KIND_optotal;
    const std::int32_t face = total ? ME_FACE_TEXT : ME_FACE_SYMBOL;
    const std::uint8_t glyph = total ? 'd' : 0xB6;
    ME_SelectFace(face);
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 v = units.v;
    const I64 glyphWidth = ME_CharWidth(glyph);
    if (iMode == 0) {
        PrivScriptRow row;
        I64 x = 0;
        bool first = true;
        for (int i = 0; i < iNode->count; ++i) {
            // Child 1 is the order of the derivative and belongs to the numerator; the other
            // children are the variables of the denominator.
            if (i == 1)
                continue;
            ME_Node* child = iNode->children[static_cast<std::size_t>(i)];
            if (!first)
                x += 100 * u;
            first = false;
            // A glyph and a small gap precede each variable, and 100 * u separates the factors.
            // With a glyph of 500, u 1 and two variables of 400, they start at 562 and 1624 and
            // the row is 2024 wide.
            x += glyphWidth + 62 * u;
            child->offsetX = ME_Fix(x);
            x += child->width;
            I64 above = 0;
            I64 below = 0;
            ME_BaselineExtents(child, above, below);
            row.above = std::max(row.above, above);
            row.below = std::max(row.below, below);
        }
        row.width = x;
        for (int i = 0; i < iNode->count; ++i) {
            if (i == 1)
                continue;
            ME_Node* child = iNode->children[static_cast<std::size_t>(i)];
            I64 above = 0;
            I64 below = 0;
            ME_BaselineExtents(child, above, below);
            // A second pass is needed because row.below is known only after the first one; it
            // brings the variables onto one baseline.
            child->offsetY = ME_Fix(below - row.below);
        }
        const I64 glyphX = row.width / 2 - (glyphWidth + 62 * u) / 2;
        // The baseline of the numerator's glyph, measured up from the node's bottom and so
        // negative: over the whole denominator, then the bar with a gap on both sides.
        const I64 glyphY = -row.below - (2 * ME_LF(0) * v + units.R + row.above);
        iNode->glyphOffsetX = ME_Fix(glyphX);
        // The negative offset is stored in an unsigned field; readers must cast it back to
        // std::int32_t, as the drawing pass and ME_LayoutFunction do.
        iNode->bits = static_cast<std::uint32_t>(ME_Fix(glyphY));
        I64 width = row.width;
        I64 ascent = units.A + 100 * v;
        const I64 descent = 200 * v + row.Height();
        if (ME_Node* order = ME_Child(iNode, 1)) {
            const I64 h = ME_Height(order);
            // The order overlaps the top of the box by half its height, but by no more than half
            // of A. With h 400 and A 700 the overlap is 200, so the ascent grows by the other 200.
            const I64 c = std::min(h / 2, static_cast<I64>(units.A) / 2);
            order->offsetX = ME_Fix(row.width / 2 + (glyphWidth + 62 * u) / 2 + 62 * u);
            // Its bottom c below the box top, which lies ascent + descent above the box bottom.
            order->offsetY = ME_Fix(-(ascent + descent) + c);
            ascent += h - c;
            width = std::max<I64>(width, order->offsetX + static_cast<I64>(order->width));
        }
        iNode->width = ME_Fix(width);
        iNode->ascent = ME_Fix(ascent);
        iNode->descent = ME_Fix(descent);
        iNode->onBaseline = 0;
        return;
    }
    for (int i = 0; i < iNode->count; ++i) {
        if (i == 1)
            continue;
        const ME_Node* child = iNode->children[static_cast<std::size_t>(i)];
        I64 above = 0;
        I64 below = 0;
        ME_BaselineExtents(child, above, below);
        // The glyph goes back over the room left before its variable, on the variable's own
        // baseline.
        ME_DrawCharAt(face, static_cast<I64>(child->left) - glyphWidth - 62 * u, static_cast<I64>(child->bottom) - below,
                      glyph);
    }
    // These stored positions are read here and not computed again, because ME_LayoutFunction may
    // have moved them to fit an operand in.
    ME_DrawCharAt(face, static_cast<I64>(iNode->left) + iNode->glyphOffsetX,
                  static_cast<I64>(iNode->bottom) + static_cast<std::int32_t>(iNode->bits), glyph);
    ME_DrawLine(iNode->left, ME_Baseline(iNode), static_cast<I64>(iNode->width) - 100 * u, 0);
}

void ME_LayoutSubstitution(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 v = units.v;
    const I64 h = units.A / 2;
    ME_Node* expression = ME_Child(iNode, 0);
    ME_Node* lower = ME_Child(iNode, 1);
    ME_Node* upper = ME_Child(iNode, 2);
    if (!expression)
        return;
    if (iMode == 0) {
        if (!lower) {
            // Without a lower value just the bar is added after the expression, and the result
            // sits on the line as the expression itself does.
            ME_PlaceWithSuffix(iNode, 0, 0, 300 * u + units.R, 100 * v);
            iNode->onBaseline = expression->onBaseline;
            return;
        }
        const I64 valueWidth = std::max<I64>(lower->width, upper ? upper->width : 0);
        expression->offsetX = 0;
        // The lower value fills the bottom of the box, and the expression overlaps it by h. With h
        // 350 and a lower value 500 high the expression rises by 150; if its descent is 300 the
        // node's descent is 450, which is again the expression's baseline.
        expression->offsetY = ME_Fix(h - ME_Height(lower));
        lower->offsetX = ME_Fix(static_cast<I64>(expression->width) + 300 * u + units.R);
        lower->offsetY = 0;
        iNode->width = ME_Fix(static_cast<I64>(expression->width) + valueWidth + 300 * u + units.R);
        iNode->descent = ME_Fix(ME_Height(lower) + expression->descent - h);
        iNode->ascent = expression->ascent;
        if (upper) {
            upper->offsetX = lower->offsetX;
            upper->offsetY = ME_Fix(-(2 * h - ME_Height(lower) - ME_Height(expression)));
            iNode->ascent = ME_Fix(ME_Height(upper) + expression->ascent - h);
        }
        iNode->onBaseline = expression->onBaseline;
        return;
    }
    const I64 x = static_cast<I64>(iNode->left) + expression->width + 200 * u;
    // The bar runs upwards from the expression's bottom or, with a lower value, from just above
    // that value's baseline, and ends 100 * v short of the expression's top.
    I64 from = expression->bottom;
    if (lower)
        from = ME_Baseline(lower) - 100 * v;
    const I64 to = static_cast<I64>(expression->bottom) - ME_Height(expression) + 100 * v;
    ME_DrawLine(x, from, 0, to - from);
}

// Fractions.

void ME_LayoutOver(ME_Node* iNode, int iMode) {
    // A fraction marked too wide is handed to ME_LayoutRow in both passes, so measuring and
    // drawing agree on the form.
    if (iNode->tooWide) {
        ME_LayoutRow(iNode, iMode);
        return;
    }
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 v = units.v;
    ME_Node* numerator = ME_Child(iNode, 0);
    ME_Node* denominator = ME_Child(iNode, 1);
    if (!numerator || !denominator)
        return;
    const ME_Node* parent = iNode->parent;
    // The fraction counts as an exponent when it is child 1 of a power, as in x to the 1/2, or
    // when a minus stands between them, as in x to the -1/2. Deeper nesting does not count.
    const bool inExponent =
        parent && ((parent->kind == ME_KIND_power && iNode->index == 1) ||
                   (parent->kind == ME_KIND_minus && parent->parent && parent->parent->kind == ME_KIND_power &&
                    parent->index == 1));
    // Only a leaf over a leaf is set with a slash, and a non-zero variant keeps the stacked form
    // even in an exponent.
    const bool slash = iNode->variant == 0 && PrivIsLeaf(numerator) && PrivIsLeaf(denominator) && inExponent;
    if (slash) {
        if (iMode == 1) {
            ME_DrawCharAt(ME_FACE_TEXT, static_cast<I64>(iNode->left) + numerator->width + 111 * u, ME_Baseline(iNode),
                          '/');
            return;
        }
        ME_RowMaxima row;
        ME_FoldChild(row, numerator);
        ME_FoldChild(row, denominator);
        numerator->offsetX = 0;
        // The slash has 111 * u on both sides. With a numerator of 500, a slash of 280 and u 1,
        // the slash is drawn at 611 and the denominator starts at 1002.
        denominator->offsetX = ME_Fix(static_cast<I64>(numerator->width) + ME_CharWidth('/') + 222 * u);
        ME_SetOnBaseline(numerator, row);
        ME_SetOnBaseline(denominator, row);
        PrivFinishRow(iNode, row, static_cast<I64>(denominator->offsetX) + denominator->width);
        return;
    }
    if (iMode == 1) {
        ME_DrawLine(iNode->left + 83 * u, ME_Baseline(iNode), static_cast<I64>(iNode->width) - 166 * u - 100 * u, 0);
        return;
    }
    const I64 w = std::max(numerator->width, denominator->width);
    // The narrower part is centred over or under the wider one, inside margins of 83 * u.
    numerator->offsetX = ME_Fix(83 * u + (w - numerator->width) / 2);
    numerator->offsetY = ME_Fix(-(2 * ME_LF(0) * v + ME_Height(denominator) + units.R));
    denominator->offsetX = ME_Fix(83 * u + (w - denominator->width) / 2);
    denominator->offsetY = 0;
    iNode->width = ME_Fix(w + 166 * u);
    // The bar's thickness is shared between ascent and descent. With R 20, a gap ME_LF(0) * v of
    // 100, and parts 800 and 900 high, the ascent is 910 and the descent 1010. The numerator's
    // offset is -1120, so its top is at 1920, the full height.
    iNode->ascent = ME_Fix(units.R / 2 + ME_LF(0) * v + ME_Height(numerator));
    iNode->descent = ME_Fix(units.R / 2 + ME_LF(0) * v + ME_Height(denominator));
    iNode->onBaseline = 0;
}

// Scripts.

void ME_LayoutPower(ME_Node* iNode, int iMode) {
    if (iNode->tooWide) {
        ME_LayoutRow(iNode, iMode);
        return;
    }
    // A power has no marks of its own; its two children are everything there is to see.
    if (iMode == 1)
        return;
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    ME_Node* base = ME_Child(iNode, 0);
    ME_Node* exponent = ME_Child(iNode, 1);
    if (!base || !exponent)
        return;
    const I64 exponentHeight = ME_Height(exponent);
    if ((ME_IsFunctionNameKind(base->kind) || base->kind == ME_KIND_log) && base->count == 1) {
        // sin²x: the exponent follows the function's name.
        ME_Node* argument = base->children[0];
        // The base's width is made up of the name, a gap of 100 * u and the argument, so
        // subtracting the last two gives the end of the name. The argument then moves right by the
        // exponent's width. This alters the base's own layout, so the base must be freshly
        // measured whenever this runs.
        exponent->offsetX = ME_Fix(static_cast<I64>(base->width) - argument->width - 100 * static_cast<I64>(units.u));
        exponent->offsetY = ME_Fix(-(static_cast<I64>(base->descent) + units.A / 4));
        argument->offsetX = ME_Fix(static_cast<I64>(argument->offsetX) + exponent->width);
        base->width = ME_Fix(static_cast<I64>(base->width) + exponent->width);
        base->offsetX = 0;
        base->offsetY = 0;
        iNode->width = base->width;
        iNode->ascent = ME_Fix(std::max<I64>(base->ascent, exponentHeight + units.A / 4));
        iNode->descent = base->descent;
        iNode->onBaseline = 1;
        return;
    }
    const I64 c = ME_PowerOverlap(base->ascent, exponentHeight);
    I64 d = 0;
    // Over a base with exactly one subscript the exponent goes back by that subscript's width and
    // stands above it instead of after it. The node's width then counts the wider of the two.
    if (base->kind == ME_KIND_indexes && base->columns == 1 && base->count == 2)
        d = base->children[1]->width;
    base->offsetX = 0;
    base->offsetY = 0;
    exponent->offsetX = ME_Fix(base->width - d);
    // The exponent's bottom c below the base's top.
    exponent->offsetY = ME_Fix(-(ME_Height(base) - c));
    iNode->width = ME_Fix(base->width - d + std::max<I64>(exponent->width, d));
    iNode->descent = base->descent;
    iNode->ascent = ME_Fix(base->ascent - c + exponentHeight);
    iNode->onBaseline = base->onBaseline;
}

void ME_LayoutSn(ME_Node* iNode, int iMode) {
    ME_Node* mantissa = ME_Child(iNode, 0);
    ME_Node* exponent = ME_Child(iNode, 1);
    if (!mantissa || !exponent)
        return;
    // Either a non-zero variant or too great a width selects the E notation, which keeps mantissa
    // and exponent on one line.
    const bool eForm = iNode->variant != 0 || iNode->tooWide;
    const I64 u = U().u;
    if (eForm) {
        const I64 gap = ME_CharWidth('E') + 200 * u;
        if (iMode == 1) {
            ME_DrawCharAt(ME_FACE_TEXT, static_cast<I64>(iNode->left) + mantissa->width + 59 * u, ME_Baseline(iNode), 'E');
            return;
        }
        mantissa->offsetX = 0;
        mantissa->offsetY = 0;
        exponent->offsetX = ME_Fix(static_cast<I64>(mantissa->width) + gap);
        exponent->offsetY = 0;
        iNode->width = ME_Fix(static_cast<I64>(mantissa->width) + exponent->width + gap);
        iNode->ascent = std::max(mantissa->ascent, exponent->ascent);
        iNode->descent = std::max(mantissa->descent, exponent->descent);
        iNode->onBaseline = mantissa->onBaseline;
        return;
    }
    ME_SelectFace(ME_FACE_SYMBOL);
    const I64 times = ME_CharWidth(0xB4);
    ME_SelectFace(ME_FACE_TEXT);
    const I64 ten = ME_CharWidth('1') + ME_CharWidth('0');
    const ME_Units units = U();
    if (iMode == 1) {
        const I64 x = static_cast<I64>(iNode->left) + mantissa->width + 59 * u;
        const I64 baseline = ME_Baseline(iNode);
        ME_DrawCharAt(ME_FACE_SYMBOL, x, baseline, 0xB4);
        ME_DrawTextAt(ME_FACE_TEXT, x + times, baseline, "10");
        return;
    }
    // The room holds a gap of 59 * u, the multiplication sign and the 10; the drawing pass starts
    // after the same gap, so the exponent follows directly after the 10.
    const I64 c = times + ten + 59 * u;
    mantissa->offsetX = 0;
    mantissa->offsetY = 0;
    exponent->offsetX = ME_Fix(static_cast<I64>(mantissa->width) + c);
    // The exponent's bottom is half of A above the mantissa's baseline. With A 700, a descent of
    // 200 and an exponent 500 high it lies 550 up, and a mantissa ascent of 700 gives an ascent of
    // 850, exactly the exponent's top.
    exponent->offsetY = ME_Fix(-(units.A / 2 + static_cast<I64>(mantissa->descent)));
    iNode->width = ME_Fix(static_cast<I64>(mantissa->width) + exponent->width + c);
    iNode->descent = mantissa->descent;
    iNode->ascent = ME_Fix(ME_Height(exponent) + mantissa->ascent - units.A / 2);
    iNode->onBaseline = mantissa->onBaseline;
}

void ME_LayoutIndexes(ME_Node* iNode, int iMode) {
    if (iMode == 1)
        return;
    ME_Node* base = ME_Child(iNode, 0);
    if (!base)
        return;
    const I64 u = U().u;
    // columns tells how many of the children after the base are subscripts; the rest are
    // superscripts. The base is known to exist here, so count - 1 is not negative and the clamp's
    // bounds are in order.
    const int subscripts = std::clamp<int>(iNode->columns, 0, iNode->count - 1);
    const PrivScriptRow sub = PrivMeasureScripts(iNode, 1, subscripts);
    const PrivScriptRow super = PrivMeasureScripts(iNode, subscripts + 1, iNode->count - 1);
    const I64 baseHeight = ME_Height(base);
    const I64 d1 = ME_ScriptDrop(baseHeight, sub.Height());
    const I64 d2 = ME_ScriptDrop(base->ascent, super.Height());
    // drop is the part of the subscripts that hangs below the base. With a row 500 high and an
    // overlap d1 of 200 the base rises by 300. It is 0 when there are no subscripts or they fit
    // beside the base.
    const I64 drop = subscripts > 0 ? std::max<I64>(0, sub.Height() - d1) : 0;
    const I64 x = static_cast<I64>(base->width) + 38 * u;
    base->offsetX = 0;
    base->offsetY = ME_Fix(-drop);
    PrivPlaceScripts(iNode, 1, subscripts, x, sub.below);
    // Both rows start at the same x, one above the other. The superscripts' lower edge lies d2
    // below the base's top.
    PrivPlaceScripts(iNode, subscripts + 1, iNode->count - 1, x, baseHeight + drop - d2 + super.below);
    iNode->width = ME_Fix(x + std::max(sub.width, super.width));
    iNode->descent = ME_Fix(drop + base->descent);
    const bool hasSuper = iNode->count - 1 > subscripts;
    iNode->ascent = hasSuper ? ME_Fix(static_cast<I64>(base->ascent) - d2 + super.Height()) : base->ascent;
    iNode->onBaseline = base->onBaseline;
}

void ME_LayoutTensor(ME_Node* iNode, int iMode) {
    if (iMode == 1)
        return;
    ME_Node* base = ME_Child(iNode, 0);
    if (!base)
        return;
    PrivScriptRow lower;
    PrivScriptRow upper;
    for (int i = 1; i < iNode->count; ++i) {
        const ME_Node* child = iNode->children[static_cast<std::size_t>(i)];
        I64 above = 0;
        I64 below = 0;
        ME_BaselineExtents(child, above, below);
        // Bit i - 1 of bits marks child i as an upper index, so a value of 2 puts child 1 low and
        // child 2 high. The limit of 32 comes first because a wider shift of a 32-bit value is
        // undefined; later children count as lower.
        PrivScriptRow& row = i - 1 < 32 && (iNode->bits >> (i - 1)) & 1 ? upper : lower;
        row.above = std::max(row.above, above);
        row.below = std::max(row.below, below);
    }
    const I64 baseHeight = ME_Height(base);
    const I64 d1 = ME_ScriptDrop(baseHeight, lower.Height());
    const I64 d2 = ME_ScriptDrop(base->ascent, upper.Height());
    const I64 drop = std::max<I64>(0, lower.Height() - d1);
    base->offsetX = 0;
    base->offsetY = ME_Fix(-drop);
    I64 x = base->width;
    for (int i = 1; i < iNode->count; ++i) {
        ME_Node* child = iNode->children[static_cast<std::size_t>(i)];
        I64 above = 0;
        I64 below = 0;
        ME_BaselineExtents(child, above, below);
        const bool up = i - 1 < 32 && (iNode->bits >> (i - 1)) & 1;
        const I64 baselineUp = up ? baseHeight + drop - d2 + upper.below : lower.below;
        child->offsetX = ME_Fix(x);
        child->offsetY = ME_Fix(below - baselineUp);
        // Upper and lower indices share one running position, so no two stand above each other and
        // their order stays readable, unlike the two rows of ME_LayoutIndexes.
        x += child->width;
    }
    iNode->width = ME_Fix(x);
    iNode->descent = ME_Fix(drop + base->descent);
    iNode->ascent = upper.Height() > 0 ? ME_Fix(static_cast<I64>(base->ascent) - d2 + upper.Height()) : base->ascent;
    iNode->onBaseline = base->onBaseline;
}

void ME_LayoutChem(ME_Node* iNode, int iMode) {
    if (iMode == 1)
        return;
    ME_Node* base = ME_Child(iNode, 0);
    if (!base)
        return;
    // The present scripts follow the base: pre-superscript, post-superscript, pre-subscript, post-subscript.
    ME_Node* scripts[4] = {};
    int next = 1;
    for (int bit = 0; bit < 4; ++bit) {
        // Only scripts that are present have a child, so the child number advances just for set
        // bits. With bits 9, child 1 is the pre-superscript and child 2 the post-subscript; the
        // two other places stay null.
        if ((iNode->bits >> bit) & 1)
            scripts[bit] = ME_Child(iNode, next++);
    }
    const auto width = [](const ME_Node* n) { return n ? static_cast<I64>(n->width) : 0; };
    const auto height = [](const ME_Node* n) { return n ? ME_Height(n) : 0; };
    const I64 leftWidth = std::max(width(scripts[0]), width(scripts[2]));
    const I64 rightWidth = std::max(width(scripts[1]), width(scripts[3]));
    const I64 superHeight = std::max(height(scripts[0]), height(scripts[1]));
    const I64 subHeight = std::max(height(scripts[2]), height(scripts[3]));
    const I64 baseHeight = ME_Height(base);
    // The overlaps come from the taller script of each pair, so the left and right scripts line up
    // with each other.
    const I64 d1 = ME_ScriptDrop(baseHeight, subHeight);
    const I64 d2 = ME_ScriptDrop(base->ascent, superHeight);
    const I64 drop = subHeight > 0 ? std::max<I64>(0, subHeight - d1) : 0;
    base->offsetX = ME_Fix(leftWidth);
    base->offsetY = ME_Fix(-drop);
    for (int bit = 0; bit < 4; ++bit) {
        ME_Node* script = scripts[bit];
        if (!script)
            continue;
        const bool pre = bit == 0 || bit == 2;
        // Scripts before the base are set flush right against it, so a short one does not leave a
        // gap; those after it start at its right edge.
        script->offsetX = ME_Fix(pre ? leftWidth - script->width : leftWidth + base->width);
        // Superscripts share their lower edge, d2 below the base's top, while subscripts share
        // their upper edge: with subHeight 500 a script 300 high is raised by 200.
        script->offsetY = bit < 2 ? ME_Fix(-(baseHeight + drop - d2)) : ME_Fix(-(subHeight - ME_Height(script)));
    }
    iNode->width = ME_Fix(leftWidth + base->width + rightWidth);
    iNode->descent = ME_Fix(drop + base->descent);
    // The overlap is subtracted only when a superscript exists; otherwise the base's ascent stands
    // unchanged.
    iNode->ascent = ME_Fix(static_cast<I64>(base->ascent) - (superHeight > 0 ? d2 : 0) + superHeight);
    iNode->onBaseline = base->onBaseline;
}
