// ME_EnclosureLayouts.cpp: the handlers of brackets, bars, radicals, large operators, stacks, matrices and
// the conditional displays.
#include "ME_ElementLayouts.h"

#include "MEClientCallbacks.h"
#include "ME_Editor.h"
#include "ME_Fonts.h"
#include "ME_Layout.h"
#include "ME_LayoutFactors.h"
#include "ME_LineBreaks.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using I64 = std::int64_t;

const ME_Units& U() {
    return ME_GetUnits();
}

// The element table packs two values into glyph: the character code in the second byte, taken
// here, and the face in the low byte, which ME_LayoutLargeOperator reads for itself. A value of
// 0xF205 would give code 0xF2 and face 5.
std::uint8_t PrivGlyph(const ME_Node* iNode) {
    return static_cast<std::uint8_t>((ME_GetElementInfo(iNode->kind).glyph >> 8) & 0xFF);
}

// Without a current editor or a size table this does nothing, so the size selected before stays in
// force. The level is clamped to the table, so a negative level uses entry 0 and one past the end
// uses the last entry.
void PrivSelectLevel(int iLevel) {
    const ME_Editor* editor = ME_GetCurrentEditor();
    if (editor && editor->sizeTable)
        ME_SelectSize(editor->sizeTable[std::clamp(iLevel, 0, ME_kSizeTableLength - 1)]);
}

// The callback's result is dropped: when there is no client, the caller gets the colour as its
// declaration leaves it. ME_LayoutIf and ME_LayoutSwitch use this for their keywords and put the
// previous colour back afterwards.
ME_RGBColor PrivDefaultColor() {
    ME_RGBColor color;
    if (ME_GetClient())
        (void)ME_ClientGetDefaultColor(color);
    return color;
}

/// Draws a Symbol piece with its glyph bottom at a stack position (measured up from 100v above the
/// node's bottom).
void PrivPiece(I64 iX, const ME_Node* iNode, I64 iPosition, std::uint8_t iPiece) {
    // Vertical coordinates grow downward, so moving up the stack means subtracting. The glyph's
    // descent comes off as well because characters are drawn from their baseline, and it is the
    // lowest edge of the piece that must land on the stack position.
    const I64 bottom = static_cast<I64>(iNode->bottom) - 100 * static_cast<I64>(U().v) - iPosition;
    ME_MoveToMapped(iX, bottom - ME_GlyphDescent(iPiece));
    ME_DrawChar(iPiece);
}

/// A square bracket of lines: a vertical with serifs pointing inward (iDirection +1 for a left bracket).
void PrivSquareBracket(const ME_Node* iNode, I64 iSerifEnd, int iDirection) {
    const ME_Units& units = U();
    const I64 serif = ME_LF(10) * static_cast<I64>(units.M);
    // The two ME_LF(4) terms cancel at the top: bottom - height comes to the node's top plus 200v,
    // whatever that factor is. Changing the factor therefore moves the lower serif and leaves the
    // upper one where it was.
    const I64 height = ME_Height(iNode) - 200 * static_cast<I64>(units.v) - ME_LF(4) * static_cast<I64>(units.v);
    const I64 bottom = static_cast<I64>(iNode->bottom) - ME_LF(4) * static_cast<I64>(units.v);
    // The stem lies outside the serif end, to the left for direction +1 and to the right for -1.
    // Callers pass a serif end inset by 200u plus the serif length, which leaves the stem 200u
    // inside the node's edge.
    const I64 stem = iSerifEnd - iDirection * serif;
    ME_MoveToMapped(iSerifEnd, bottom);
    ME_LineToMapped(stem, bottom);
    ME_LineToMapped(stem, bottom - height);
    ME_LineToMapped(iSerifEnd, bottom - height);
}

// Kinds that enclose on both sides answer true here and in PrivUsesRight, so just the two
// one-sided kinds are named.
bool PrivUsesLeft(int iKind) {
    return iKind != ME_KIND_rparen;
}

bool PrivUsesRight(int iKind) {
    return iKind != ME_KIND_lparen;
}

// Builds round brackets from a bottom piece, repeated extensions and a top piece, working upward.
// Extensions are whole glyphs, so the height they cannot fill is halved and left as an equal gap
// under and over the stack. With iF 1000, end pieces of 300 and an extension of 150, leftover goes
// 400, 250, 100, so h is 50: the bottom piece sits at 50, extensions at 350 and 500, the top piece
// at 650, ending at 950.
void PrivRoundStacks(const ME_Node* iNode, I64 iF, I64 iLeftX, I64 iRightX, bool iLeft, bool iRight) {
    const I64 v = U().v;
    const I64 top = ME_GlyphHeight(0xE6);
    const I64 extension = ME_GlyphHeight(0xE7);
    const I64 bottomPiece = ME_GlyphHeight(0xE8);
    I64 leftover = 0;
    if (iF > ME_BracketPieceShift(0xE6) + ME_BracketPieceShift(0xE8)) {
        leftover = iF - (bottomPiece + top);
        // The test for a positive extension keeps a glyph of zero height from looping forever,
        // here and in the drawing loop below.
        while (extension > 0 && leftover > extension)
            leftover -= extension;
    }
    const I64 h = leftover / 2;
    const auto pair = [&](I64 iY, std::uint8_t iLeftPiece, std::uint8_t iRightPiece) {
        if (iLeft)
            PrivPiece(iLeftX, iNode, iY, iLeftPiece);
        if (iRight)
            PrivPiece(iRightX, iNode, iY, iRightPiece);
    };
    pair(h, 0xE8, 0xF8);
    I64 y = h + bottomPiece;
    // The 100v of slack absorbs the rounding of h. With iF 1001 in the example above, leftover is
    // 101 and h is still 50, so y reaches 650 while the bare limit is 651. Without the slack a
    // third extension would be drawn and push the top piece past the end.
    while (extension > 0 && y < iF - top - h - 100 * v) {
        pair(y, 0xE7, 0xF7);
        y += extension;
    }
    pair(y, 0xE6, 0xF6);
}

// Like PrivRoundStacks, but with a middle piece that has to sit at the centre. Extensions are
// therefore counted in pairs, one below the middle and one above, and leftover is reduced by two
// extensions at a time. With end pieces of 100, a middle of 200, an extension of 50 and iF 680,
// leftover goes 280, 180, 80, giving h 40 and f 600.
void PrivCurlyStacks(const ME_Node* iNode, I64 iF, I64 iLeftX, I64 iRightX, bool iLeft, bool iRight) {
    const I64 top = ME_GlyphHeight(0xEC);
    const I64 middle = ME_GlyphHeight(0xED);
    const I64 bottomPiece = ME_GlyphHeight(0xEE);
    const I64 extension = ME_GlyphHeight(0xEF);
    I64 leftover = 0;
    if (iF > top + middle + bottomPiece) {
        leftover = iF - (top + middle + bottomPiece);
        while (extension > 0 && leftover > 2 * extension)
            leftover -= 2 * extension;
    }
    const I64 h = leftover / 2;
    const I64 f = iF - 2 * h;
    const auto pair = [&](I64 iY, std::uint8_t iLeftPiece, std::uint8_t iRightPiece) {
        if (iLeft)
            PrivPiece(iLeftX, iNode, iY, iLeftPiece);
        if (iRight)
            PrivPiece(iRightX, iNode, iY, iRightPiece);
    };
    pair(h, 0xEE, 0xFE);
    I64 y = h + bottomPiece;
    bool middleDrawn = false;
    while (y < f - top) {
        I64 step = extension;
        // The middle piece goes in at the first step where its centre reaches the midpoint between
        // the end pieces; y - h is the position within the stack itself. In the example the
        // midpoint is 300: extensions are drawn at 140 and 190, and at 240 the centre is 240 - 40
        // + 100 = 300, so the middle goes there. Extensions at 440 and 490 follow, then the top
        // piece at 540.
        if (!middleDrawn && y - h + middle / 2 >= (f - bottomPiece - top) / 2 + bottomPiece) {
            pair(y, 0xED, 0xFD);
            middleDrawn = true;
            step = middle;
        } else {
            // The straight extension is one glyph shared by both sides, while the ends and the
            // middle have separate left and right codes.
            pair(y, 0xEF, 0xEF);
        }
        // A zero step would leave y where it is and the loop would not end.
        if (step <= 0)
            break;
        y += step;
    }
    pair(y, 0xEC, 0xFC);
}

} // namespace

// Measuring sets the node's width, ascent, descent and onBaseline and the children's offsets;
// drawing reads the absolute left and bottom derived from them, so it needs a finished measure. A
// child's offsetY counts from the node's bottom to the child's bottom, negative meaning up. The
// glyph widths used in both modes come from the Symbol face selected first.
void ME_LayoutBrackets(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_SYMBOL);
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 v = units.v;
    const int kind = iNode->kind;
    // The variant modulo 3 picks round (0), square (1) or curly (2), so variant 4 is square. A
    // choice ignores its variant and is round.
    const int shape = kind == ME_KIND_choice ? 0 : iNode->variant % 3;
    const I64 paren = ME_CharWidth('(');
    ME_Node* content = ME_Child(iNode, 0);
    if (!content)
        return;
    if (iMode == 0) {
        if (kind == ME_KIND_choice) {
            ME_Node* lower = ME_Child(iNode, 1);
            const I64 w = std::max<I64>(content->width, lower ? lower->width : 0);
            const I64 lowerHeight = lower ? ME_Height(lower) : 0;
            // Both entries are centred in the wider one's width. The lower rests on the node's
            // bottom and the upper sits 100v above it. A missing lower entry counts as width and
            // height 0.
            content->offsetX = ME_Fix(paren + 238 * u + (w - content->width) / 2);
            content->offsetY = ME_Fix(-(lowerHeight + 100 * v));
            if (lower) {
                lower->offsetX = ME_Fix(paren + 238 * u + (w - lower->width) / 2);
                lower->offsetY = 0;
            }
            iNode->width = ME_Fix(w + 2 * paren + 476 * u);
            iNode->ascent = iNode->descent = ME_Fix((ME_Height(content) + lowerHeight + 100 * v) / 2);
            iNode->onBaseline = 0;
            return;
        }
        // Brackets directly inside brackets of the same shape take over the inner ascent and
        // descent, so nesting adds width but no height. Going through the general path instead
        // would grow each level by the balancing below.
        if (kind == ME_KIND_id && content->kind == ME_KIND_id && content->variant % 3 == shape) {
            content->offsetX = ME_Fix(paren + 238 * u);
            content->offsetY = 0;
            iNode->width = ME_Fix(2 * paren + 476 * u + content->width);
            iNode->ascent = content->ascent;
            iNode->descent = content->descent;
            iNode->onBaseline = 1;
            return;
        }
        const I64 b = shape == 2 ? ME_CharWidth('{') : paren;
        ME_RowMaxima row{units.A, units.D};
        ME_FoldChild(row, content);
        const I64 g = 500 * static_cast<I64>(units.M);
        const I64 a = units.X;
        I64 extraBelow = 0;
        I64 extraAbove = 0;
        // The brackets are balanced about a line a above the baseline. If one side of that line is
        // shorter than the other by more than g, it is extended until the difference is exactly g;
        // with g not negative, at most one of the two extras can apply. With above 900, below 100,
        // a 250 and g 50, the sides are 650 and 350, so extraBelow is 250 and the lower side
        // becomes 600.
        if (row.below + g + a < row.above - a)
            extraBelow = (row.above - a) - (row.below + g + a);
        if (row.above - a + g < row.below + a)
            extraAbove = (row.below + a) - (row.above - a + g);
        if (shape == 2) {
            const I64 total = row.above + row.below + extraAbove + extraBelow;
            const I64 three = static_cast<I64>(ME_GlyphHeight(0xEC)) + ME_GlyphHeight(0xED) + ME_GlyphHeight(0xEE);
            if (total * 2 > 3 * static_cast<I64>(ME_GlyphHeight(0xE7)) && total < three) {
                // Stretched to exactly the height of the three curly pieces, evenly above and below.
                const I64 missing = three - total;
                // The odd unit goes below, so the total comes out exact: a missing 25 is split
                // into 12 above and 13 below.
                extraAbove += missing / 2;
                extraBelow += missing - missing / 2;
            }
        }
        I64 above = 0;
        I64 below = 0;
        ME_BaselineExtents(content, above, below);
        content->offsetX = kind == ME_KIND_rparen ? 0 : ME_Fix(b + 238 * u + 25 * static_cast<I64>(units.M));
        // Raises the content until its baseline meets the node's. If the content reaches 100 below
        // the baseline and the node's descent is 200, the offset is -100.
        content->offsetY = ME_Fix(below - (row.below + extraBelow));
        // A one-sided bracket reserves room for one glyph, a two-sided one for two. The
        // closing-only kind also keeps its content at x 0 above, having nothing to its left.
        iNode->width = ME_Fix((kind == ME_KIND_id ? 2 * b : b) + 476 * u + content->width);
        iNode->descent = ME_Fix(row.below + extraBelow);
        iNode->ascent = ME_Fix(row.above + extraAbove);
        iNode->onBaseline = 1;
        return;
    }
    const I64 f = ME_Height(iNode) - 200 * static_cast<I64>(units.M);
    const I64 ends = static_cast<I64>(ME_BracketPieceShift(0xE6)) + ME_BracketPieceShift(0xE8);
    const I64 three = static_cast<I64>(ME_GlyphHeight(0xEC)) + ME_GlyphHeight(0xED) + ME_GlyphHeight(0xEE);
    const bool left = PrivUsesLeft(kind);
    const bool right = PrivUsesRight(kind);
    const I64 contentWidth = content->width;
    const I64 leftX = static_cast<I64>(iNode->left) + 167 * u;
    if (kind == ME_KIND_choice) {
        const ME_Node* lower = ME_Child(iNode, 1);
        const I64 wider = std::max<I64>(contentWidth, lower ? lower->width : 0);
        // The offsets add up to the measured width: 167u and 309u make the 476u reserved in
        // measuring, so a column as wide as the parenthesis ends at the node's right edge. A
        // choice skips the single-glyph case below and is drawn from pieces at any height.
        PrivRoundStacks(iNode, f, leftX, leftX + paren + wider + 309 * u, true, true);
        return;
    }
    // Ordinary glyphs on the baseline serve until the node is taller than the two end pieces.
    // Curly brackets also need room for end, middle and end, because their stack cannot do without
    // the middle piece.
    const bool pieces = f > ends && (shape != 2 || f >= three);
    if (!pieces) {
        static constexpr std::uint8_t kOpen[3] = {'(', '[', '{'};
        static constexpr std::uint8_t kClose[3] = {')', ']', '}'};
        const I64 baseline = ME_Baseline(iNode);
        if (left)
            ME_DrawCharAt(ME_FACE_SYMBOL, leftX, baseline, kOpen[shape]);
        if (right) {
            // A lone closing bracket has its content at x 0: its glyph stands where its pieces would, at the
            // end of its box.
            const I64 x = static_cast<I64>(iNode->left) + contentWidth +
                          (kind == ME_KIND_rparen ? 167 * u + 309 * u : paren + 309 * u);
            ME_DrawCharAt(ME_FACE_SYMBOL, x, baseline, kClose[shape]);
        }
        return;
    }
    if (shape == 1) {
        const I64 inset = 200 * u + ME_LF(10) * static_cast<I64>(units.M);
        if (left)
            PrivSquareBracket(iNode, static_cast<I64>(iNode->left) + inset, 1);
        if (right)
            PrivSquareBracket(iNode, static_cast<I64>(iNode->left) + iNode->width - inset, -1);
        return;
    }
    if (shape == 0) {
        // r is measured from leftX, which is already 167u inside the node. For an opening-only
        // bracket it is computed but goes unused, since right is false.
        const I64 r = kind == ME_KIND_rparen ? contentWidth + 309 * u : paren + contentWidth + 109 * u;
        PrivRoundStacks(iNode, f, leftX, leftX + r, left, right);
        return;
    }
    const I64 r = kind == ME_KIND_rparen ? contentWidth + 142 * u : ME_CharWidth(0xEE) + contentWidth + 142 * u;
    PrivCurlyStacks(iNode, f, leftX, leftX + r, left, right);
}

namespace {

/// A horizontal brace across the node's width in the band from iNear (beside the content) to iFar, its
/// tip at the middle pointing away from the content: each end curls from the near edge to the middle
/// line, which runs to the tip.
void PrivDrawHorizontalBrace(const ME_Node* iNode, I64 iNear, I64 iFar) {
    const I64 left = iNode->left;
    const I64 right = left + iNode->width;
    const I64 middle = (left + right) / 2;
    const I64 line = (iNear + iFar) / 2;
    // The curls take half the band's height sideways, less when the brace is narrow.
    const I64 curl = std::min<I64>(std::abs(iFar - iNear) / 2, (right - left) / 4);
    // Lean keeps its sign, so the same code draws a brace pointing up or down depending on whether
    // iFar lies above or below iNear. With left 0, width 400, near 0 and far 60, line is 30, curl
    // 30 and lean 10: the left half runs (0,0), (10,20), (30,30), (170,30), (200,60), and the
    // right half mirrors it.
    const I64 lean = (line - iNear) / 3;
    const auto segment = [](I64 iX0, I64 iY0, I64 iX1, I64 iY1) {
        ME_DrawLine(iX0, iY0, iX1 - iX0, iY1 - iY0);
    };
    for (const I64 side : {I64{1}, I64{-1}}) {
        const I64 end = side > 0 ? left : right;
        const I64 inner = side > 0 ? middle - curl : middle + curl;
        segment(end, iNear, end + side * curl / 3, iNear + 2 * lean);
        segment(end + side * curl / 3, iNear + 2 * lean, end + side * curl, line);
        segment(end + side * curl, line, inner, line);
        segment(inner, line, middle, iFar);
    }
}

} // namespace

// The band for the brace is as deep as the Symbol '}' is wide, as if that glyph lay on its side.
// Drawing derives the band again from the same width, so both modes must use the same face and
// size. An upbrace has its band below the content, the other kind above it.
void ME_LayoutHorizontalBrace(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_SYMBOL);
    ME_Node* content = ME_Child(iNode, 0);
    if (!content)
        return;
    if (iMode == 1) {
        // The brace's band is the room the layout reserved beside the content.
        const I64 brace = ME_CharWidth('}');
        const I64 bottom = iNode->bottom;
        const I64 top = bottom - ME_Height(iNode);
        if (iNode->kind == ME_KIND_upbrace)
            PrivDrawHorizontalBrace(iNode, bottom - brace, bottom);
        else
            PrivDrawHorizontalBrace(iNode, top + brace, top);
        return;
    }
    const I64 cw = content->width;
    I64 p = 0;
    // Narrow content is widened to at least the height of a single '{'. Wider content is rounded
    // up to a length that the three curly pieces plus whole pairs of extensions would fill. With
    // pieces totalling 400, an extension of 50 and content 530 wide, r goes 130, 30, -70, so p is
    // 70 and the width 600.
    if (2 * cw < 3 * static_cast<I64>(ME_GlyphHeight(0xEC))) {
        p = std::max<I64>(0, ME_GlyphHeight('{') - cw);
    } else {
        I64 r = cw - (static_cast<I64>(ME_GlyphHeight(0xEE)) + ME_GlyphHeight(0xED) + ME_GlyphHeight(0xEC));
        const I64 step = 2 * static_cast<I64>(ME_GlyphHeight(0xEF));
        while (step > 0 && r > 0)
            r -= step;
        p = -r;
    }
    const I64 brace = ME_CharWidth('}');
    // Half of the added width goes to the left, which centres the content under or over the brace.
    content->offsetX = ME_Fix(p / 2);
    if (iNode->kind == ME_KIND_upbrace) {
        content->offsetY = ME_Fix(-brace);
        iNode->descent = ME_Fix(static_cast<I64>(content->descent) + brace);
        iNode->ascent = content->ascent;
    } else {
        content->offsetY = 0;
        iNode->descent = content->descent;
        iNode->ascent = ME_Fix(static_cast<I64>(content->ascent) + brace);
    }
    iNode->width = ME_Fix(cw + p);
    iNode->onBaseline = content->onBaseline;
}

// Draws one vertical line on each side of the content, or two for a norm. The width x handed to
// ME_PlaceWithSuffix in measuring has to agree with the line positions in drawing, so a change to
// one set of constants needs the other.
void ME_LayoutBars(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 R = units.R;
    const bool norm = iNode->kind == ME_KIND_norm;
    const ME_Node* content = ME_Child(iNode, 0);
    if (iMode == 0) {
        const I64 x = norm ? 400 * u + 2 * R : R + 200 * u;
        ME_PlaceWithSuffix(iNode, x, 0, x, 0);
        return;
    }
    if (!content)
        return;
    const I64 cw = content->width;
    const I64 from = static_cast<I64>(iNode->bottom) - 100 * static_cast<I64>(units.v);
    // The lines end at the top of the content rather than at the node's own top, so a node made
    // taller by something else does not lengthen them. The difference to - from is negative, since
    // drawing goes upward.
    const I64 to = static_cast<I64>(content->bottom) - ME_Height(content);
    const I64 left = iNode->left;
    std::vector<I64> xs;
    if (norm)
        xs = {left + 100 * u, left + 200 * u + R, left + cw + 500 * u + 2 * R, left + cw + 700 * u + 3 * R};
    else
        xs = {left + 100 * u, left + cw + R + 300 * u};
    for (I64 x : xs)
        ME_DrawLine(x, from, 0, to - from);
}

// Works like ME_LayoutBars, with a serif of 300M added to each line; the room reserved on each
// side includes that length.
void ME_LayoutFloorCeil(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 M = units.M;
    const ME_Node* content = ME_Child(iNode, 0);
    if (iMode == 0) {
        const I64 x = static_cast<I64>(units.R) + 300 * M + 200 * u;
        ME_PlaceWithSuffix(iNode, x, 0, x, 0);
        return;
    }
    if (!content)
        return;
    const I64 from = static_cast<I64>(iNode->bottom) - 100 * static_cast<I64>(units.v);
    const I64 to = static_cast<I64>(content->bottom) - ME_Height(content);
    // Floor and ceiling differ in this one choice: the serifs join the lower ends for a floor and
    // the upper ends otherwise. Their lengths have opposite signs so that both point inward.
    const I64 serifY = iNode->kind == ME_KIND_floor ? from : to;
    const I64 leftX = static_cast<I64>(iNode->left) + 100 * u;
    const I64 rightX = static_cast<I64>(iNode->left) + content->width + 600 * M + 400 * u;
    ME_DrawLine(leftX, from, 0, to - from);
    ME_DrawLine(leftX, serifY, 300 * M, 0);
    ME_DrawLine(rightX, from, 0, to - from);
    ME_DrawLine(rightX, serifY, -300 * M, 0);
}

// The added ascent of R + 200v is the room for the line, which is drawn 100v below the node's top
// and shortened by the inset at both ends. The content keeps its offset of 0, and so its place on
// the baseline.
void ME_LayoutOverline(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    ME_Node* content = ME_Child(iNode, 0);
    if (!content)
        return;
    const I64 inset = ME_LF(3) * static_cast<I64>(units.u);
    if (iMode == 0) {
        content->offsetX = 0;
        content->offsetY = 0;
        iNode->width = content->width;
        iNode->descent = content->descent;
        iNode->ascent = ME_Fix(static_cast<I64>(content->ascent) + units.R + 200 * static_cast<I64>(units.v));
        iNode->onBaseline = content->onBaseline;
        return;
    }
    const I64 top = static_cast<I64>(iNode->bottom) - ME_Height(iNode);
    ME_DrawLine(iNode->left + inset, top + 100 * static_cast<I64>(units.v), iNode->width - 2 * inset, 0);
}

void ME_LayoutAngleBrackets(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_SYMBOL);
    const ME_Units units = U();
    const I64 u = units.u;
    ME_Node* content = ME_Child(iNode, 0);
    if (!content)
        return;
    const I64 open = ME_CharWidth(0xE1);
    const I64 close = ME_CharWidth(0xF1);
    if (iMode == 0) {
        // Content that does not sit on a baseline has its own dividing line raised by a, moving
        // that amount from descent to ascent. With ascent and descent of 300 and a of 100 the node
        // gets 400 and 200: the total of 600 stays, so an offsetY of 0 still fits. The ascent is
        // then held to at least A.
        const I64 a = content->onBaseline ? 0 : units.X;
        content->offsetX = ME_Fix(118 * u + open);
        content->offsetY = 0;
        iNode->width = ME_Fix(177 * u + open + close + content->width);
        iNode->descent = ME_Fix(content->descent - a);
        iNode->ascent = ME_Fix(std::max<I64>(units.A, content->ascent + a));
        iNode->onBaseline = 1;
        return;
    }
    const I64 baseline = ME_Baseline(iNode);
    const I64 rightX = static_cast<I64>(iNode->left) + open + 218 * u + content->width;
    if (iNode->variant == 0) {
        ME_DrawCharAt(ME_FACE_SYMBOL, iNode->left + 100 * u, baseline, 0xE1);
        ME_DrawCharAt(ME_FACE_SYMBOL, rightX, baseline, 0xF1);
        return;
    }
    // Other variants draw the brackets as two strokes each, spanning the node's full height with
    // the point at half of it, so they grow with the content while the glyphs above keep their
    // size. The glyph widths still set how far the points reach.
    const I64 bottom = iNode->bottom;
    const I64 height = ME_Height(iNode);
    const I64 leftX = iNode->left + 100 * u;
    ME_MoveToMapped(leftX + open, bottom);
    ME_LineToMapped(leftX, bottom - height / 2);
    ME_LineToMapped(leftX + open, bottom - height);
    ME_MoveToMapped(rightX, bottom);
    ME_LineToMapped(rightX + close, bottom - height / 2);
    ME_LineToMapped(rightX, bottom - height);
}

// One of the two delimiters is a plain bar: on the right for a bra, on the left otherwise.
// Measuring and drawing take their widths from the same two codes, and a missing content counts as
// width 0 when drawing.
void ME_LayoutBraKet(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_SYMBOL);
    const bool bra = iNode->kind == ME_KIND_bra;
    const std::uint8_t open = bra ? 0xE1 : '|';
    const std::uint8_t close = bra ? '|' : 0xF1;
    const ME_Node* content = ME_Child(iNode, 0);
    if (iMode == 0) {
        ME_PlaceWithSuffix(iNode, ME_CharWidth(open), 0, ME_CharWidth(close), 0);
        return;
    }
    const I64 baseline = ME_Baseline(iNode);
    ME_DrawCharAt(ME_FACE_SYMBOL, iNode->left, baseline, open);
    ME_DrawCharAt(ME_FACE_SYMBOL, static_cast<I64>(iNode->left) + ME_CharWidth(open) + (content ? content->width : 0),
                  baseline, close);
}

// Four kinds share this layout and differ in their three glyphs. The commutator kinds replace the
// outer pair and keep the comma, while bket replaces all three and needs the Symbol face. The face
// is selected before the widths are taken, because the codes mean other glyphs elsewhere.
void ME_LayoutPair(ME_Node* iNode, int iMode) {
    std::int32_t face = ME_FACE_TEXT;
    std::uint8_t glyphs[3] = {'(', ',', ')'};
    if (iNode->kind == ME_KIND_bket) {
        face = ME_FACE_SYMBOL;
        glyphs[0] = 0xE1;
        glyphs[1] = '|';
        glyphs[2] = 0xF1;
    } else if (iNode->kind == ME_KIND_cmut) {
        glyphs[0] = '[';
        glyphs[2] = ']';
    } else if (iNode->kind == ME_KIND_acmut) {
        glyphs[0] = '{';
        glyphs[2] = '}';
    }
    ME_SelectFace(face);
    const ME_Units units = U();
    ME_Node* first = ME_Child(iNode, 0);
    ME_Node* second = ME_Child(iNode, 1);
    if (!first || !second)
        return;
    const I64 w0 = ME_CharWidth(glyphs[0]);
    const I64 w1 = ME_CharWidth(glyphs[1]);
    const I64 w2 = ME_CharWidth(glyphs[2]);
    if (iMode == 0) {
        // Both children are folded into the row before either is put on the baseline: the first
        // one's offset depends on the final depth, which the second may increase.
        ME_RowMaxima row{units.A, units.D};
        ME_FoldChild(row, first);
        ME_FoldChild(row, second);
        first->offsetX = ME_Fix(w0);
        second->offsetX = ME_Fix(w0 + first->width + w1);
        ME_SetOnBaseline(first, row);
        ME_SetOnBaseline(second, row);
        iNode->width = ME_Fix(w0 + first->width + w1 + second->width + w2);
        iNode->ascent = ME_Fix(row.above);
        iNode->descent = ME_Fix(row.below);
        iNode->onBaseline = 1;
        return;
    }
    // The pen moves by the same widths that placed the children in measuring, so the separator
    // lands in the gap left between them.
    const I64 y = ME_Baseline(iNode) - 100 * static_cast<I64>(units.v);
    I64 x = iNode->left;
    ME_DrawCharAt(face, x, y, glyphs[0]);
    x += w0 + first->width;
    ME_DrawCharAt(face, x, y, glyphs[1]);
    x += w1 + second->width;
    ME_DrawCharAt(face, x, y, glyphs[2]);
}

// Child 0 is the radicand and child 1 an optional index. The radical is drawn as one polyline, so
// it stretches to any height without bracket pieces.
void ME_LayoutSqrt(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 v = units.v;
    const I64 M = units.M;
    ME_Node* radicand = ME_Child(iNode, 0);
    ME_Node* index = ME_Child(iNode, 1);
    if (!radicand)
        return;
    // The index overlaps the radical's hook by 300M, so it pushes the radicand right by that much
    // less than its own width.
    const I64 indexWidth = index ? static_cast<I64>(index->width) - 300 * M : 0;
    const I64 x = 100 * u + 600 * M + indexWidth;
    if (iMode == 0) {
        ME_RowMaxima row{units.A, units.D};
        ME_FoldChild(row, radicand);
        row.above += units.R + 200 * v;
        I64 extra = 0;
        if (index) {
            const I64 t = row.above + row.below;
            // The index stands a quarter of the row's height plus 100v above the bottom. When its
            // top would go beyond the row's ascent the node gains the difference, which keeps a
            // tall index inside the box.
            extra = std::max<I64>(0, ME_Height(index) + t / 4 + 100 * v - row.above);
            index->offsetX = 0;
            index->offsetY = ME_Fix(-(t / 4 + 100 * v));
        }
        radicand->offsetX = ME_Fix(x);
        ME_SetOnBaseline(radicand, row);
        iNode->width = ME_Fix(x + radicand->width);
        iNode->descent = ME_Fix(row.below);
        iNode->ascent = ME_Fix(row.above + extra);
        iNode->onBaseline = 1;
        return;
    }
    // Both forms of c come to the radicand's width less 100u, as the node's width is x plus the
    // radicand's. The two forms of d do differ: with an index the node may have been made taller
    // for it, so the bar's height is taken from the radicand instead.
    const I64 c = index ? static_cast<I64>(radicand->width) - 100 * u : static_cast<I64>(iNode->width) - 600 * M - 200 * u;
    const I64 d = index ? ME_Height(radicand) + 100 * v + units.R : ME_Height(iNode) - 100 * v;
    ME_MoveToMapped(static_cast<I64>(iNode->left) + 100 * u + 600 * M + indexWidth + c, static_cast<I64>(iNode->bottom) - d);
    I64 px = static_cast<I64>(iNode->left) + 100 * u + 600 * M + indexWidth + c;
    I64 py = static_cast<I64>(iNode->bottom) - d;
    // The pen starts at the right end of the bar and goes left along it, down to the foot, up the
    // short stroke and down the small tail. The last three steps cover 300M + 200M + 100M, the
    // 600M reserved in x. With d 800 the short stroke rises 200 and the tail drops 100.
    const I64 steps[4][2] = {{-c, 0}, {-300 * M, d - 100 * v - units.R}, {-200 * M, -d / 4}, {-100 * M, d / 8}};
    for (const auto& step : steps) {
        px += step[0];
        py += step[1];
        ME_LineToMapped(px, py);
    }
}

// Child 0 is the body, child 1 the lower limit and child 2 the upper; each may be absent.
// Measuring leaves the glyph's position in glyphOffsetX and bits, and drawing reads it back from
// there, so bits must not be reused between the two passes.
void ME_LayoutLargeOperator(ME_Node* iNode, int iMode) {
    const std::uint8_t glyph = PrivGlyph(iNode);
    const std::int32_t face = static_cast<std::int32_t>(ME_GetElementInfo(iNode->kind).glyph & 0xFF);
    // The glyph's large size never has a font of its own: the largest Symbol font stands for it.
    const auto selectLarge = [&] {
        if (face == ME_FACE_SYMBOL)
            ME_SelectFontEntry(6);
        else
            PrivSelectLevel(glyph == 0xF2 ? 1 : 0);
    };
    if (iMode == 1) {
        selectLarge();
        ME_MoveToMapped(static_cast<I64>(iNode->left) + iNode->glyphOffsetX,
                        static_cast<I64>(iNode->bottom) + static_cast<std::int32_t>(iNode->bits));
        ME_DrawChar(glyph);
        if (iNode->kind == ME_KIND_oint) {
            const I64 w = ME_CharWidth(glyph);
            ME_SelectFace(ME_FACE_TEXT);
            const I64 o = ME_CharWidth('o');
            // The circle of the contour integral is a letter o centred across the sign and raised
            // by X. The sign's width is taken before the face changes, since it has to be measured
            // in the large font.
            ME_MoveToMapped(static_cast<I64>(iNode->left) + iNode->glyphOffsetX + (w - o) / 2,
                            static_cast<I64>(iNode->bottom) + static_cast<std::int32_t>(iNode->bits) - U().X);
            ME_DrawChar('o');
        }
        return;
    }
    selectLarge();
    // The glyph is measured while the large font is still selected. The node's own face and level
    // come next, so that the units and gaps below follow the size of the formula and not that of
    // the sign.
    const I64 t = ME_GlyphTop(glyph);
    const I64 d = ME_GlyphDescent(glyph);
    const I64 w = ME_CharWidth(glyph);
    ME_SelectFace(face);
    PrivSelectLevel(iNode->sizeLevel);
    const ME_Units units = U();
    const I64 v = units.v;
    const I64 u = units.u;
    const I64 M = units.M;
    const I64 X = units.X;
    // Splits the glyph's full height so that its centre lies X above the baseline. With t 700, d
    // 201 and X 250, a is 700 and b is 201: the halves are 450 and 451, and the sum stays exactly
    // 901.
    const I64 a = (t + d) / 2 + X;
    const I64 b = t + d - (t + d) / 2 - X;
    ME_Node* body = ME_Child(iNode, 0);
    ME_Node* lower = ME_Child(iNode, 1);
    ME_Node* upper = ME_Child(iNode, 2);
    I64 bodyAbove = 0;
    I64 bodyBelow = 0;
    if (body)
        ME_BaselineExtents(body, bodyAbove, bodyBelow);
    const I64 lowerHeight = lower ? ME_Height(lower) : 0;
    const I64 upperHeight = upper ? ME_Height(upper) : 0;
    I64 above = 0;
    I64 below = 0;
    I64 bodyX = 0;
    I64 glyphX = 0;
    // Variant 0 stacks the limits under and over the sign, centred in a column as wide as the
    // widest of the three. Other variants put them to the right of the sign. Positions are worked
    // out from the baseline and turned into offsets from the node's bottom by taking off below, so
    // below has to be final before any offset is set.
    if (iNode->variant == 0) {
        const I64 p = iNode->count >= 2 ? 200 * M : 0;
        const I64 q = iNode->count >= 3 ? 200 * M : 0;
        above = std::max(bodyAbove, a + p);
        if (upper)
            above = std::max(above, upperHeight + a + p);
        below = std::max(bodyBelow, b + q);
        if (lower)
            below = std::max(below, lowerHeight + b + q);
        const I64 c = std::max({w, lower ? static_cast<I64>(lower->width) : 0, upper ? static_cast<I64>(upper->width) : 0});
        if (lower) {
            lower->offsetX = ME_Fix((c - lower->width) / 2);
            lower->offsetY = ME_Fix(b + q + 100 * v + lowerHeight - below);
        }
        if (upper) {
            upper->offsetX = ME_Fix((c - upper->width) / 2);
            upper->offsetY = ME_Fix(-(a + p + 50 * v) - below);
        }
        glyphX = (c - w) / 2;
        bodyX = c + 100 * u;
    } else {
        above = std::max({bodyAbove, a, upperHeight + X + 100 * v});
        below = std::max({bodyBelow, b, lowerHeight - X + 100 * v});
        const I64 limitX = w + 100 * u;
        if (lower) {
            lower->offsetX = ME_Fix(limitX);
            // The lower limit's bottom is level with the sign's, or deeper if its top would
            // otherwise come higher than X - 100v above the baseline.
            lower->offsetY = ME_Fix(-std::min(below - (lowerHeight - X + 100 * v), below - b));
        }
        if (upper) {
            upper->offsetX = ME_Fix(limitX);
            // The mirror case: the upper limit's top is level with the sign's, unless that would
            // bring its bottom closer to the baseline than X + 100v. Together the two rules keep
            // the limits at least 200v apart.
            upper->offsetY = ME_Fix(-std::max(X + below + 100 * v, below + a - upperHeight));
        }
        const I64 wider = std::max<I64>(lower ? lower->width : 0, upper ? upper->width : 0);
        bodyX = limitX + wider + 150 * M;
    }
    iNode->glyphOffsetX = ME_Fix(glyphX);
    // The glyph's baseline: its bottom b below the row's baseline, less its own extent below.
    iNode->bits = static_cast<std::uint32_t>(ME_Fix(b - d - below));
    if (body) {
        body->offsetX = ME_Fix(bodyX);
        body->offsetY = ME_Fix(bodyBelow - below);
    }
    iNode->width = ME_Fix(bodyX + (body ? body->width : 0));
    iNode->ascent = ME_Fix(above);
    iNode->descent = ME_Fix(below);
    iNode->onBaseline = 1;
}

// A stack has nothing of its own to draw, so the draw mode returns at once.
void ME_LayoutAtop(ME_Node* iNode, int iMode) {
    if (iMode == 1)
        return;
    const I64 gap = ME_LF(1) * static_cast<I64>(U().v);
    I64 total = 0;
    I64 a = 0;
    I64 b = 0;
    for (const ME_Node* row : iNode->children) {
        total += ME_Height(row);
        const I64 point = ME_RowAlignPoint(row, iNode->alignMode);
        // Rows line up on a point inside each of them, so the widest parts to its left and right
        // are tracked apart and may come from different rows. With points 10 and 25 in widths 30
        // and 35, a is 25 and b is 20: the stack is 45 wide, more than either row, and the rows
        // start at 15 and 0.
        a = std::max(a, point);
        b = std::max(b, static_cast<I64>(row->width) - point);
    }
    if (iNode->count > 1)
        total += gap * (iNode->count - 1);
    I64 up = 0; // the heights and gaps of the rows below the one being placed
    // Placing goes from the last row up because offsets count from the node's bottom, which makes
    // up the exact distance already used.
    for (int i = iNode->count - 1; i >= 0; --i) {
        ME_Node* row = iNode->children[static_cast<std::size_t>(i)];
        row->offsetX = ME_Fix(a - ME_RowAlignPoint(row, iNode->alignMode));
        row->offsetY = ME_Fix(-up);
        up += ME_Height(row) + gap;
    }
    iNode->width = ME_Fix(a + b);
    iNode->ascent = iNode->descent = ME_Fix(total / 2);
    iNode->onBaseline = 0;
}

// Cells are stored row by row in children. The first pass finds the row and column sizes, the
// second places the cells, and drawing adds square brackets for variant 0 alone.
void ME_LayoutMatrix(ME_Node* iNode, int iMode) {
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 v = units.v;
    const int rows = std::max<int>(0, iNode->rows);
    const int columns = std::max<int>(0, iNode->columns);
    if (iMode == 1) {
        if (iNode->variant != 0)
            return;
        const I64 inset = 200 * u + ME_LF(10) * static_cast<I64>(units.M);
        PrivSquareBracket(iNode, static_cast<I64>(iNode->left) + inset, 1);
        PrivSquareBracket(iNode, static_cast<I64>(iNode->left) + iNode->width - inset, -1);
        return;
    }
    // The product is taken in 64 bits so that large counts cannot overflow and slip past the
    // check. The cell lookup below relies on it, as it indexes children without a test of its own.
    if (rows == 0 || columns == 0 || static_cast<I64>(rows) * columns > iNode->count) {
        // A malformed matrix lays its cells out in one row.
        ME_LayoutRow(iNode, iMode);
        return;
    }
    std::vector<I64> rowAbove(static_cast<std::size_t>(rows), 0);
    std::vector<I64> rowBelow(static_cast<std::size_t>(rows), 0);
    std::vector<I64> columnWidth(static_cast<std::size_t>(columns), 0);
    const auto cell = [&](int r, int c) {
        return iNode->children[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                               static_cast<std::size_t>(c)];
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const ME_Node* n = cell(r, c);
            I64 above = 0;
            I64 below = 0;
            ME_BaselineExtents(n, above, below);
            const std::size_t ri = iNode->equalRows ? 0 : static_cast<std::size_t>(r);
            const std::size_t ci = iNode->equalColumns ? 0 : static_cast<std::size_t>(c);
            // With listAlign 0 a row is split at its baseline; otherwise the whole cell height
            // goes into rowAbove and rowBelow stays 0. Cells of 300 over 100 and 100 over 250 need
            // a row of 550 on a common baseline, but 400 when aligned by an edge.
            if (iNode->listAlign != 0) {
                rowAbove[ri] = std::max(rowAbove[ri], above + below);
            } else {
                rowAbove[ri] = std::max(rowAbove[ri], above);
                rowBelow[ri] = std::max(rowBelow[ri], below);
            }
            columnWidth[ci] = std::max<I64>(columnWidth[ci], n->width);
        }
    }
    if (iNode->equalRows) {
        // With equal rows the first pass gathers the maxima in entry 0, and they are copied to the
        // rest here. Starting at begin() + 1 is valid because a matrix with no rows or columns has
        // already returned.
        std::fill(rowAbove.begin() + 1, rowAbove.end(), rowAbove[0]);
        std::fill(rowBelow.begin() + 1, rowBelow.end(), rowBelow[0]);
    }
    if (iNode->equalColumns)
        std::fill(columnWidth.begin() + 1, columnWidth.end(), columnWidth[0]);
    const I64 rowPad = 2 * ME_LF(4) * v;
    const I64 columnPad = 2 * ME_LF(5) * u;
    I64 height = 400 * v;
    for (int r = 0; r < rows; ++r)
        height += rowAbove[static_cast<std::size_t>(r)] + rowBelow[static_cast<std::size_t>(r)] + rowPad;
    I64 width = 400 * u;
    for (I64 w : columnWidth)
        width += w + columnPad;
    I64 later = 0; // the rows below the one being placed
    for (int r = rows - 1; r >= 0; --r) {
        const std::size_t ri = static_cast<std::size_t>(r);
        I64 x = ME_LF(5) * u + 200 * u + units.R;
        for (int c = 0; c < columns; ++c) {
            ME_Node* n = cell(r, c);
            const I64 cw = columnWidth[static_cast<std::size_t>(c)];
            // Cells are centred in their column unless alignMode is 1 for left or 2 for right.
            I64 align = (cw - n->width) / 2;
            if (iNode->alignMode == 1)
                align = 0;
            else if (iNode->alignMode == 2)
                align = cw - n->width;
            I64 above = 0;
            I64 below = 0;
            ME_BaselineExtents(n, above, below);
            // The lift t puts the cell on the row's baseline by default, on its bottom for
            // listAlign 2 and against its top for 1. In a row 400 high, a cell of 350 aligned to
            // the top is lifted by 50.
            I64 t = rowBelow[ri] - below;
            if (iNode->listAlign == 2)
                t = 0;
            else if (iNode->listAlign == 1)
                t = rowAbove[ri] - (above + below);
            n->offsetX = ME_Fix(x + align);
            n->offsetY = ME_Fix(-(200 * v + later + t));
            x += cw + columnPad;
        }
        later += rowAbove[ri] + rowBelow[ri] + rowPad;
    }
    iNode->width = ME_Fix(width);
    iNode->ascent = ME_Fix(height / 2);
    // Taking the remainder keeps an odd height whole: 1001 becomes 500 and 501.
    iNode->descent = ME_Fix(height - height / 2);
    iNode->onBaseline = 0;
}

// Lays out the word, the condition, a tall brace and the two values, the first above the second.
// All three children are required; if one is missing, neither mode does anything and the node
// keeps its earlier measurements.
void ME_LayoutIf(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    const I64 u = units.u;
    const I64 s = 200 * u;
    ME_Node* condition = ME_Child(iNode, 0);
    ME_Node* then = ME_Child(iNode, 1);
    ME_Node* otherwise = ME_Child(iNode, 2);
    if (!condition || !then || !otherwise)
        return;
    const I64 word = ME_TextWidth("if");
    if (iMode == 1) {
        {
            // The keyword is drawn in the client's default colour, and the old colour is restored
            // before the brace, so the brace keeps the colour in force for the node.
            ME_RGBColor previous = ME_SetTextColor(PrivDefaultColor());
            ME_DrawTextAt(ME_FACE_TEXT, iNode->left, ME_Baseline(condition), "if");
            (void)ME_SetTextColor(previous);
        }
        ME_SelectFace(ME_FACE_SYMBOL);
        // The units are read again here because the local copy was taken while the text face was
        // selected. The same a/2 is taken from the ascent and added to the descent, so the brace
        // moves down without changing its length.
        const I64 a = U().A;
        ME_DrawTallBrace(ME_Fix(static_cast<I64>(then->left) - 500 * static_cast<I64>(U().u)),
                         ME_Fix(ME_Baseline(condition)), ME_Fix(iNode->ascent - a / 2),
                         ME_Fix(iNode->descent + a / 2));
        return;
    }
    // The two values are centred X above the baseline, whatever their separate heights. Heights of
    // 300 and 500 with X 100 give h2 400, and so 500 above and 300 below, unless the condition
    // reaches further.
    const I64 h2 = (ME_Height(then) + ME_Height(otherwise)) / 2;
    const I64 ascent = std::max<I64>(condition->ascent, h2 + units.X);
    const I64 descent = std::max<I64>(condition->descent, h2 - units.X);
    condition->offsetX = ME_Fix(word + s);
    condition->offsetY = ME_Fix(static_cast<I64>(condition->descent) - descent);
    const I64 valuesX = ME_CharWidth('{') + s + word + s + condition->width + 309 * u - 200 * u;
    // When the condition reaches deeper than half the stack, the stack is raised by the difference
    // instead of resting on the node's bottom.
    const I64 k = std::max<I64>(0, static_cast<I64>(condition->descent) - h2);
    otherwise->offsetX = ME_Fix(valuesX);
    otherwise->offsetY = ME_Fix(-k);
    then->offsetX = ME_Fix(valuesX);
    then->offsetY = ME_Fix(-(k + ME_Height(otherwise)));
    iNode->width = ME_Fix(valuesX + std::max(then->width, otherwise->width));
    iNode->ascent = ME_Fix(ascent);
    iNode->descent = ME_Fix(descent);
    iNode->onBaseline = 1;
}

// Children are the selector, then case and value in turn, then the fallback as the last. Six
// children make two pairs, at 1 and 2 and at 3 and 4, with the fallback at 5. The count has to be
// even: with an odd one the child before the fallback belongs to no pair and gets no place.
void ME_LayoutSwitch(ME_Node* iNode, int iMode) {
    ME_SelectFace(ME_FACE_TEXT);
    const ME_Units units = U();
    const I64 u = units.u;
    ME_Node* selector = ME_Child(iNode, 0);
    if (!selector || iNode->count < 2)
        return;
    const int pairs = (iNode->count - 2) / 2;
    ME_Node* fallback = iNode->children.back();
    const I64 word = ME_TextWidth("switch");
    const I64 colon = ME_TextWidth(" : ");
    if (iMode == 1) {
        ME_RGBColor previous = ME_SetTextColor(PrivDefaultColor());
        ME_DrawTextAt(ME_FACE_TEXT, iNode->left, ME_Baseline(selector), "switch");
        (void)ME_SetTextColor(previous);
        I64 valuesX = fallback->left;
        for (int p = 0; p < pairs; ++p) {
            const ME_Node* value = iNode->children[static_cast<std::size_t>(2 + 2 * p)];
            const ME_Node* caseNode = iNode->children[static_cast<std::size_t>(1 + 2 * p)];
            ME_DrawTextAt(ME_FACE_TEXT, value->left - colon, ME_Baseline(caseNode), " : ");
            // Measuring gives the values and the fallback one common left edge, so whichever is
            // read last serves for the colon of the "else" line.
            valuesX = value->left;
        }
        const ME_Node* first = iNode->children[1];
        const I64 y = ME_Baseline(fallback);
        ME_DrawTextAt(ME_FACE_TEXT, first->left, y, "else");
        ME_DrawTextAt(ME_FACE_TEXT, valuesX - colon, y, " : ");
        ME_SelectFace(ME_FACE_SYMBOL);
        // The height of the rows is not kept from measuring, so it is summed again by the same
        // rule: the larger ascent plus the larger descent of each pair, and the fallback's height.
        // The two sums must stay alike or the brace will not match the rows.
        I64 total = ME_Height(fallback);
        for (int p = 0; p < pairs; ++p) {
            const ME_Node* c = iNode->children[static_cast<std::size_t>(1 + 2 * p)];
            const ME_Node* v = iNode->children[static_cast<std::size_t>(2 + 2 * p)];
            total += std::max(c->ascent, v->ascent) + std::max(c->descent, v->descent);
        }
        ME_DrawTallBrace(ME_Fix(static_cast<I64>(first->left) - 400 * u), ME_Fix(ME_Baseline(selector)),
                         ME_Fix(total / 2), ME_Fix(total / 2));
        return;
    }
    I64 total = ME_Height(fallback);
    // The width of "else" is the starting value because that word stands in the case column on the
    // fallback's line.
    I64 caseWidth = ME_TextWidth("else");
    I64 valueWidth = fallback->width;
    for (int p = 0; p < pairs; ++p) {
        const ME_Node* c = iNode->children[static_cast<std::size_t>(1 + 2 * p)];
        const ME_Node* v = iNode->children[static_cast<std::size_t>(2 + 2 * p)];
        total += std::max(c->ascent, v->ascent) + std::max(c->descent, v->descent);
        caseWidth = std::max<I64>(caseWidth, c->width);
        valueWidth = std::max<I64>(valueWidth, v->width);
    }
    // The rows are centred A/2 above the baseline: a total of 900 with A 300 gives 600 above and
    // 300 below, unless the selector needs more.
    const I64 ascent = std::max<I64>(selector->ascent, (total + units.A) / 2);
    const I64 descent = std::max<I64>(selector->descent, (total - units.A) / 2);
    selector->offsetX = ME_Fix(word + 200 * u);
    selector->offsetY = ME_Fix(static_cast<I64>(selector->descent) - descent);
    const I64 casesX = ME_CharWidth('{') + 200 * u + word + 200 * u + selector->width + 309 * u - 200 * u;
    const I64 valuesX = casesX + caseWidth + colon;
    I64 up = std::max<I64>(0, static_cast<I64>(selector->descent) - total / 2);
    fallback->offsetX = ME_Fix(valuesX);
    fallback->offsetY = ME_Fix(-up);
    up += ME_Height(fallback);
    // Pairs are placed upward from the fallback, the last one first, since up counts from the
    // node's bottom.
    for (int p = pairs - 1; p >= 0; --p) {
        ME_Node* c = iNode->children[static_cast<std::size_t>(1 + 2 * p)];
        ME_Node* v = iNode->children[static_cast<std::size_t>(2 + 2 * p)];
        const I64 below = std::max(c->descent, v->descent);
        c->offsetX = ME_Fix(casesX);
        v->offsetX = ME_Fix(valuesX);
        // A case and its value share a baseline although their depths differ. With up 200, below
        // 100 and descents of 40 and 100 the offsets are -260 and -200, and both baselines lie 300
        // above the node's bottom. The " : " is drawn at the case's baseline and relies on this.
        c->offsetY = ME_Fix(-(up + below - c->descent));
        v->offsetY = ME_Fix(-(up + below - v->descent));
        up += std::max(c->ascent, v->ascent) + below;
    }
    iNode->width = ME_Fix(valuesX + valueWidth);
    iNode->ascent = ME_Fix(ascent);
    iNode->descent = ME_Fix(descent);
    iNode->onBaseline = 1;
}
