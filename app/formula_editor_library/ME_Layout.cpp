// ME_Layout.cpp: the layout pass, size levels, automatic parentheses, the row layout and the shared
// placements of the element handlers.
#include "ME_Layout.h"

#include "ME_Editor.h"
#include "ME_ElementLayouts.h"
#include "ME_LayoutFactors.h"
#include "ME_LineBreaks.h"
#include "ME_TextForm.h"

#include <unordered_set>
#include <utility>

namespace {

constexpr std::int64_t kPixel = 65536;

// A num node without a number record counts as plain too; only a record whose special field is
// nonzero rules it out.
bool PrivIsPlain(const ME_Node* iNode) {
    return iNode->kind == ME_KIND_num && (!iNode->number || iNode->number->special == 0);
}

bool PrivIsSign(const ME_Node* iNode) {
    return iNode->kind == ME_KIND_minus || iNode->kind == ME_KIND_pm || iNode->kind == ME_KIND_mp;
}

/// Whether a multiplication dot shows between a factor and the next one.
bool PrivDotVisible(const ME_Node* iChild, const ME_Node* iNext) {
    // The order of tests matters: a prompt on either side forces the dot before any rule on
    // strings or numbers can hide it.
    if (iChild->kind == ME_KIND_prompt || iNext->kind == ME_KIND_prompt)
        return true;
    // After a string, the dot separates only what would run together with it: a plain number or
    // another string.
    if (iChild->kind == ME_KIND_string)
        return PrivIsPlain(iNext) || iNext->kind == ME_KIND_string;
    if (PrivIsPlain(iChild)) {
        // Two numbers side by side would read as one, so 2 times 3 needs the dot, and so does 2
        // times 3 squared, where the power's base is looked at. A number before a char node gets
        // no dot.
        return PrivIsPlain(iNext) || iNext->kind == ME_KIND_minus ||
               (iNext->kind == ME_KIND_power && iNext->count > 0 && PrivIsPlain(iNext->children[0]));
    }
    return false;
}

/// The spacing factor of an equals sign: wider at the top and directly in a list or a stack.
std::int64_t PrivEqualSpace(const ME_Node* iNode) {
    // The root has no parent, so the null test must come before the parent's kind is read.
    const ME_Node* parent = iNode->parent;
    const bool wide = !parent || parent->kind == ME_KIND_list || parent->kind == ME_KIND_atop;
    return wide ? ME_LF(7) : ME_LF(8);
}

// The glyph value packs two bytes: the character in bits 8 to 15 and the face in bits 0 to 7. A
// value of 0x2B01 would give character 0x2B here and face 1 in PrivGlyphFace.
std::uint8_t PrivGlyphChar(const ME_Node* iNode) {
    return static_cast<std::uint8_t>((ME_GetElementInfo(iNode->kind).glyph >> 8) & 0xFF);
}

std::int32_t PrivGlyphFace(const ME_Node* iNode) {
    return static_cast<std::int32_t>(ME_GetElementInfo(iNode->kind).glyph & 0xFF);
}

// Resets face and size before each handler runs, so a measurement does not depend on what the
// previous node's handler selected. The level is clamped to the last slot of the size table.
void PrivSelectLevel(const ME_Editor& iEditor, const ME_Node* iNode) {
    ME_SelectFace(ME_FACE_SYMBOL);
    ME_SelectSize(iEditor.sizeTable[std::min<int>(iNode->sizeLevel, ME_kSizeTableLength - 1)]);
}

// Runs every handler in measuring mode, children before parents, because a parent's handler reads
// the finished width, ascent and descent of its children. The position walk may only follow once
// this has ended.
void PrivMeasureWalk(ME_Editor& iEditor) {
    const std::int64_t wrap = iEditor.wrapWidth;
    for (ME_Node* node = ME_PostOrderFirst(iEditor.root); node; node = ME_PostOrderNext(node, iEditor.root)) {
        PrivSelectLevel(iEditor, node);
        ME_CallHandler(node, 0);
        // Margins are added after the handler has set the bare size, so the parent sees the padded
        // box.
        node->width = ME_Fix(static_cast<std::int64_t>(node->width) + node->marginLeft + node->marginRight);
        // The bottom margin goes into the ascent, not the descent: PrivPositionWalk lifts the
        // node's bottom edge by marginBottom, and the box has to grow upwards by the same amount
        // to still cover the content.
        node->ascent = ME_Fix(static_cast<std::int64_t>(node->ascent) + node->marginTop + node->marginBottom);
        // The test uses the padded width. The marks outlive this walk: ME_Layout reads the root's
        // mark to decide on a second pass, and PrivTakesSmallerLevel reads them to choose levels.
        if (!node->tooWide && node->width > wrap) {
            // Every ancestor of a marked node is marked, so the climb stops at the first marked one.
            for (ME_Node* up = node; up && !up->tooWide; up = up->parent)
                up->tooWide = 1;
        }
    }
    const ME_Node* root = iEditor.root;
    // A root that is not on the baseline has its descent measured from a line X above it, so X is
    // taken off, as in ME_BaselineExtents.
    iEditor.rootDescent = root->onBaseline ? root->descent : ME_Fix(root->descent - ME_GetUnits().X);
}

// Turns the offsets relative to a parent into absolute left and bottom edges. Vertical values grow
// downwards, so the root's bottom lies one full height below 0 and negative child offsets move up.
void PrivPositionWalk(ME_Editor& iEditor) {
    ME_Node* root = iEditor.root;
    root->offsetX = 0;
    root->offsetY = ME_Fix(static_cast<std::int64_t>(root->ascent) + root->descent);
    root->left = ME_Fix(static_cast<std::int64_t>(root->offsetX) + root->userX + root->marginLeft);
    root->bottom = ME_Fix(static_cast<std::int64_t>(root->offsetY) + root->userY - root->marginBottom);
    // Preorder is required here: a node's edges build on the finished edges of its parent. With a
    // parent's left of 100, an offsetX of 20, no userX and a marginLeft of 5, the node's left is
    // 125.
    for (ME_Node* node = ME_NextInPreorder(root, root); node; node = ME_NextInPreorder(node, root)) {
        const ME_Node* parent = node->parent;
        node->left = ME_Fix(static_cast<std::int64_t>(parent->left) + node->offsetX + node->userX +
                            node->marginLeft);
        node->bottom = ME_Fix(static_cast<std::int64_t>(parent->bottom) + node->offsetY + node->userY -
                              node->marginBottom);
    }
}

// Lists the kinds whose children after the first one are set a level smaller; the caller tests the
// index.
bool PrivScriptKindTakesSmaller(int iKind) {
    switch (iKind) {
    case ME_KIND_sum:
    case ME_KIND_prod:
    case ME_KIND_int:
    case ME_KIND_oint:
    case ME_KIND_bigcup:
    case ME_KIND_bigcap:
    case ME_KIND_substitution:
    case ME_KIND_indexes:
    case ME_KIND_chem:
    case ME_KIND_tensor:
    case ME_KIND_log:
    case ME_KIND_sqrt:
    case ME_KIND_grad:
    case ME_KIND_lim:
        return true;
    default:
        return false;
    }
}

// Must not be called for the root, since the parent is read without a test.
bool PrivTakesSmallerLevel(const ME_Node* iNode) {
    const ME_Node* parent = iNode->parent;
    const int kind = parent->kind;
    if (iNode->index == 1) {
        // An exponent shrinks only while its power fits the wrap width. This makes the levels
        // depend on the marks of the measuring walk, which is why ME_Layout assigns them again
        // when the root is too wide.
        if (kind == ME_KIND_power && !parent->tooWide)
            return true;
        if (kind == ME_KIND_sn && parent->variant == 0 && !parent->tooWide)
            return true;
        if (kind == ME_KIND_optotal || kind == ME_KIND_oppartial)
            return true;
    }
    return iNode->index >= 1 && PrivScriptKindTakesSmaller(kind);
}

/// Nodes whose subtree (below themselves) holds an element of the function-name handler, filled bottom-up
/// during the parentheses walk so that the rule never searches a subtree twice.
using PrivFunctionBelow = std::unordered_set<const ME_Node*>;

// Decides whether a child must be bracketed to keep its meaning under the given parent kind. The
// tests go from special to general and the first match wins, so moving one changes the result.
// iParent may be null, which skips the rule on the last factor; iBelow may be null, which makes
// the function search the subtree itself.
bool PrivNeeds(int iParentKind, const ME_Node* iChild, int iIndex, const ME_Node* iParent,
               const PrivFunctionBelow* iBelow) {
    const int ck = iChild->kind;
    if (ck == ME_KIND_char || ck == ME_KIND_dummy || ck == ME_KIND_string)
        return false;
    const int pk = iParentKind;
    // Content of an id is already bracketed. Without this exit, a node wrapped by
    // PrivWrapInBrackets would be wrapped again on the next layout.
    if (pk == ME_KIND_id)
        return false;
    if (pk == ME_KIND_sum || pk == ME_KIND_prod || pk == ME_KIND_bigcup || pk == ME_KIND_bigcap ||
        pk == ME_KIND_substitution)
        return false;
    // Relations stay bare only under these parents; under others that get this far, such as a
    // product or a power, they are bracketed.
    if (ck == ME_KIND_equal || ck == ME_KIND_lessthan || ck == ME_KIND_greaterthan) {
        return !(pk == ME_KIND_list || pk == ME_KIND_comma || pk == ME_KIND_lparen || pk == ME_KIND_rparen ||
                 pk == ME_KIND_atop || pk == ME_KIND_indexes);
    }
    // The parents that returned above are the only ones that leave an "and" or "or" bare.
    if (ck == ME_KIND_wedge || ck == ME_KIND_vee)
        return true;
    const int cc = ME_ClassOf(iChild);
    // The class may only be looked up for a valid kind; an invalid one is treated as an atom.
    const int pc = ME_IsValidKind(pk) ? static_cast<int>(ME_SyntaxClassOf(pk)) : static_cast<int>(ME_CLASS_ATOM);
    if (pk == ME_KIND_times) {
        if (ck == ME_KIND_power || ME_IsNamedFunctionKind(ck) || ME_IsFunctionNameKind(ck))
            return false;
        // A prefix operator that is not the last factor would seem to take in the factors after
        // it, so it is bracketed. As the last factor there is nothing behind it to swallow, and it
        // falls through to the next test.
        if (cc == ME_CLASS_PREFIX && ck != ME_KIND_sqrt && ck != ME_KIND_optotal && ck != ME_KIND_oppartial &&
            iParent && iIndex != iParent->count - 1)
            return true;
        return cc == ME_CLASS_INFIX || ck == ME_KIND_minus || ck == ME_KIND_fract || ck == ME_KIND_div;
    }
    if (pk == ME_KIND_power) {
        // The raised position already groups an exponent, so only the base is examined: a power as
        // base is bracketed, a power as exponent is not.
        if (iIndex == 1)
            return false;
        return cc == ME_CLASS_INFIX || ck == ME_KIND_power || ck == ME_KIND_over || ck == ME_KIND_minus;
    }
    if (pc != ME_CLASS_INFIX) {
        // A function name applied to a product usually stays bare, but a fraction among the direct
        // factors, or another function name anywhere below the product, makes the extent of the
        // argument unclear. The sine of x times the cosine of y therefore gets brackets.
        if (ME_IsFunctionNameKind(pk) && ck == ME_KIND_times) {
            for (const ME_Node* factor : iChild->children) {
                if (factor->kind == ME_KIND_over)
                    return true;
            }
            // The lookup is valid only in a bottom-up walk, where the product has been visited,
            // and recorded if need be, before its parent is.
            if (iBelow)
                return iBelow->count(iChild) > 0;
            for (const ME_Node* n = ME_NextInPreorder(iChild, iChild); n; n = ME_NextInPreorder(n, iChild)) {
                if (ME_IsFunctionNameKind(n->kind))
                    return true;
            }
            return false;
        }
        // A product as operand of a prefix operator needs no brackets, while the other infix
        // children do.
        if (pc == ME_CLASS_PREFIX && pk != ME_KIND_lparen && pk != ME_KIND_sqrt)
            return cc == ME_CLASS_INFIX && ck != ME_KIND_times;
        if (pc == ME_CLASS_POSTFIX && pk != ME_KIND_rparen && pk != ME_KIND_substitution)
            return cc == ME_CLASS_INFIX || cc == ME_CLASS_PREFIX;
        if (pk == ME_KIND_div || pk == ME_KIND_fract)
            return cc == ME_CLASS_INFIX || cc == ME_CLASS_PREFIX;
        return false;
    }
    // Under the remaining infix parents only a child of the parent's own kind is bracketed, so
    // that nested grouping stays visible.
    return ck == pk;
}

/// The node keeps its record (and so the caret and its layout fields) and becomes an "id" around a new
/// node that takes its content.
void PrivWrapInBrackets(ME_Node* ioNode) {
    ME_Node* inner = ME_NewNode(ioNode->kind, 0);
    // The child vector is moved directly, so ME_Renumber has to follow, here and again for the
    // outer node at the end.
    inner->children = std::move(ioNode->children);
    ME_Renumber(inner, 0);
    // The number record is handed over and the outer pointer cleared, so that two nodes never hold
    // the same record.
    inner->number = std::exchange(ioNode->number, nullptr);
    inner->charCode = ioNode->charCode;
    inner->rows = ioNode->rows;
    inner->columns = ioNode->columns;
    inner->bits = ioNode->bits;
    inner->name = std::move(ioNode->name);
    inner->charStyle = ioNode->charStyle;
    inner->sizeLevel = ioNode->sizeLevel;
    inner->glyphOffsetX = ioNode->glyphOffsetX;
    inner->flattened = ioNode->flattened;
    inner->variant = ioNode->variant;
    inner->slant = ioNode->slant;
    inner->weight = ioNode->weight;
    inner->font = ioNode->font;
    inner->pointSize = ioNode->pointSize;
    inner->functionId = ioNode->functionId;
    inner->quoted = ioNode->quoted;
    inner->functionName = std::move(ioNode->functionName);
    // From here on the outer node is the bracket. Its kind may change only now, because the inner
    // node was created from the old one, and the content fields are cleared so that they no longer
    // describe the moved content.
    ioNode->kind = ME_KIND_id;
    ioNode->charStyle = 0;
    ioNode->charCode = 0;
    ioNode->rows = ioNode->columns = 0;
    ioNode->bits = 0;
    ioNode->name.clear();
    ioNode->variant = 0;
    ioNode->font = 0;
    ioNode->pointSize = 0;
    ioNode->quoted = 0;
    ioNode->functionName.clear();
    ioNode->children.assign(1, inner);
    ME_Renumber(ioNode, 0);
}

} // namespace

// Hands out a writable pointer to one table shared by all callers, so a changed factor affects
// every later layout. Spacing code multiplies a factor by the unit u; the script functions use it
// as a percentage.
std::int16_t* ME_LayoutFactors() {
    static std::int16_t sFactors[ME_kLayoutFactorCount] = {100, 500, 2000, 100, 200, 200, 250, 500, 333,
                                                           150, 400, 75,   85,  50,  75,  100, 100};
    return sFactors;
}

// The range tests rely on the order of the kind constants: a kind inserted between sin and sgn, or
// between ln and real, becomes a function name.
bool ME_IsFunctionNameKind(int iKind) {
    return (iKind >= ME_KIND_sin && iKind <= ME_KIND_sgn) || (iKind >= ME_KIND_ln && iKind <= ME_KIND_real) ||
           iKind == ME_KIND_fxnlike;
}

ME_Node* ME_PostOrderFirst(ME_Node* iRoot) {
    return iRoot ? ME_FirstLeaf(iRoot) : nullptr;
}

// After the last child comes the parent, otherwise the first leaf of the next sibling. For a root
// with children a and b, where b holds c and d, the order is a, c, d, b, root. The index and count
// fields must be up to date.
ME_Node* ME_PostOrderNext(ME_Node* iNode, const ME_Node* iRoot) {
    if (iNode == iRoot || !iNode->parent)
        return nullptr;
    ME_Node* parent = iNode->parent;
    if (iNode->index >= parent->count - 1)
        return parent;
    return ME_FirstLeaf(parent->children[static_cast<std::size_t>(iNode->index + 1)]);
}

// Answers for a single child outside the walk; without the set of visited nodes, a product under a
// function name is searched in full.
bool ME_NeedsParentheses(int iParentKind, const ME_Node* iChild, int iIndex, const ME_Node* iParent) {
    return PrivNeeds(iParentKind, iChild, iIndex, iParent, nullptr);
}

// Tests the children of each visited node, so the root itself is never wrapped. Wrapping is
// harmless to the walk because the wrapped child has already been passed and the walk goes on from
// its parent.
void ME_InsertNeededParentheses(ME_Node* iRoot) {
    PrivFunctionBelow below;
    for (ME_Node* node = ME_PostOrderFirst(iRoot); node; node = ME_PostOrderNext(node, iRoot)) {
        bool holdsFunction = false;
        for (int i = 0; i < node->count; ++i) {
            ME_Node* child = node->children[static_cast<std::size_t>(i)];
            // Has to be read before the wrap, which turns the child's kind into id and would hide
            // a function name from the levels above.
            holdsFunction = holdsFunction || ME_IsFunctionNameKind(child->kind) || below.count(child) > 0;
            if (!PrivNeeds(node->kind, child, i, node, &below))
                continue;
            PrivWrapInBrackets(child);
        }
        if (holdsFunction)
            below.insert(node);
    }
}

// The root starts at level 2 and each smaller script adds one, up to 4. In x to the power of (y to
// the power of z), x gets 2, y gets 3 and z gets 4; a script on z would stay at 4. Preorder makes
// the parent's level available first.
void ME_AssignSizeLevels(ME_Node* iRoot) {
    if (!iRoot)
        return;
    iRoot->sizeLevel = 2;
    for (ME_Node* node = ME_NextInPreorder(iRoot, iRoot); node; node = ME_NextInPreorder(node, iRoot)) {
        const int level = node->parent->sizeLevel;
        node->sizeLevel = static_cast<std::uint8_t>(PrivTakesSmallerLevel(node) ? std::min(level + 1, 4) : level);
    }
}

// The order of the steps matters: brackets add nodes that need a level, levels choose the font
// size for measuring, and measured sizes feed the positions that exist before lines are broken.
void ME_Layout() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->root)
        return;
    ME_MarkBreakContainers();
    ME_NormalizeNumbers(editor->root);
    ME_InsertNeededParentheses(editor->root);
    ME_AssignSizeLevels(editor->root);
    PrivMeasureWalk(*editor);
    // The first walk may have marked powers as too wide, and their exponents then keep the size of
    // the base. Levels and sizes are therefore computed once more; there is no third round, even
    // if the root is still too wide.
    if (editor->root->tooWide) {
        ME_AssignSizeLevels(editor->root);
        PrivMeasureWalk(*editor);
    }
    PrivPositionWalk(*editor);
    ME_BreakLines();
    editor->layoutValid = 1;
}

void ME_MeasureHeight(bool iLayout, std::int32_t& oTop, std::int32_t& oLeft, std::int32_t& oBottom,
                      std::int32_t& oRight) {
    // All four results are cleared first, so a caller gets an empty rectangle when there is no
    // editor or no root. Top and left stay 0 in every case.
    oTop = oLeft = oBottom = oRight = 0;
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->root)
        return;
    if (iLayout)
        ME_Layout();
    // Sizes are 16.16 fixed point, and the shift drops the fraction: 655360 becomes 10. Without
    // iLayout, the sizes of the last layout are used.
    oBottom = ME_TotalHeight(editor) >> 16;
    oRight = ME_TotalWidth(editor) >> 16;
}

// A node off the baseline measures its ascent and descent from a line X above the baseline. With
// ascent 700, descent 700 and X 250, it reaches 950 above the baseline and 450 below; the total
// height is unchanged.
void ME_BaselineExtents(const ME_Node* iChild, std::int64_t& oAbove, std::int64_t& oBelow) {
    const std::int64_t a = iChild->onBaseline ? 0 : ME_GetUnits().X;
    oAbove = static_cast<std::int64_t>(iChild->ascent) + a;
    oBelow = static_cast<std::int64_t>(iChild->descent) - a;
}

void ME_FoldChild(ME_RowMaxima& ioRow, const ME_Node* iChild) {
    std::int64_t above = 0;
    std::int64_t below = 0;
    ME_BaselineExtents(iChild, above, below);
    ioRow.above = std::max(ioRow.above, above);
    ioRow.below = std::max(ioRow.below, below);
}

// Call this only after every child of the row has been folded into iRow. The deepest child then
// gets offset 0 and the others are lifted: with 300 below for the row and 100 for the child, the
// offset is -200.
void ME_SetOnBaseline(ME_Node* iChild, const ME_RowMaxima& iRow) {
    std::int64_t above = 0;
    std::int64_t below = 0;
    ME_BaselineExtents(iChild, above, below);
    iChild->offsetY = ME_Fix(below - iRow.below);
}

namespace {

// The row maxima arrive by value as the minimum height and are raised by the child, if there is
// one. An empty node keeps the prefix width and that minimum.
void PrivPlaceAfterPrefix(ME_Node* iNode, std::int64_t iPrefixWidth, ME_RowMaxima iRow) {
    std::int64_t width = iPrefixWidth;
    if (iNode->count > 0) {
        ME_Node* child = iNode->children[0];
        ME_FoldChild(iRow, child);
        child->offsetX = ME_Fix(iPrefixWidth);
        ME_SetOnBaseline(child, iRow);
        width += child->width;
    }
    iNode->width = ME_Fix(width);
    iNode->ascent = ME_Fix(iRow.above);
    iNode->descent = ME_Fix(iRow.below);
    iNode->onBaseline = 1;
}

} // namespace

void ME_PlaceAfterPrefix(ME_Node* iNode, std::int64_t iPrefixWidth) {
    const ME_Units& units = ME_GetUnits();
    // Starting from A and D keeps the node at least as high as a text line, even when its child is
    // lower or absent.
    PrivPlaceAfterPrefix(iNode, iPrefixWidth, ME_RowMaxima{units.A, units.D});
}

void ME_PlaceAfterPrefixNoMinimum(ME_Node* iNode, std::int64_t iPrefixWidth) {
    PrivPlaceAfterPrefix(iNode, iPrefixWidth, ME_RowMaxima{});
}

// Lifts the child by iDrop and adds the same amount to the descent, leaving the space below it
// free. With iX 50, a child 200 wide and a suffix of 30, the width is 280. Without a child, the
// ascent is A and the descent is iDrop.
void ME_PlaceWithSuffix(ME_Node* iNode, std::int64_t iX, std::int64_t iExtraAscent, std::int64_t iSuffix,
                        std::int64_t iDrop) {
    const ME_Units& units = ME_GetUnits();
    std::int64_t width = iX + iSuffix;
    std::int64_t descent = iDrop;
    std::int64_t ascent = units.A;
    if (iNode->count > 0) {
        ME_Node* child = iNode->children[0];
        child->offsetX = ME_Fix(iX);
        child->offsetY = ME_Fix(-iDrop);
        width += child->width;
        descent += child->descent;
        ascent = std::max<std::int64_t>(ascent, child->ascent + iExtraAscent);
    }
    iNode->width = ME_Fix(width);
    iNode->descent = ME_Fix(descent);
    iNode->ascent = ME_Fix(ascent);
    iNode->onBaseline = 1;
}

// Takes the smaller of a share of the base and a share of the script, so neither a tall base nor a
// tall script moves the script too far. With a base of 1000, a script of 400, v of 1 and shares of
// 50 and 75 percent, the candidates are 450 and 300, and 300 wins. A very small base can make the
// result negative.
std::int64_t ME_ScriptDrop(std::int64_t iBaseExtent, std::int64_t iScriptHeight) {
    const ME_Units& units = ME_GetUnits();
    return std::min(iBaseExtent * ME_LF(13) / 100 - 50 * static_cast<std::int64_t>(units.v),
                    iScriptHeight * ME_LF(14) / 100);
}

// Works like ME_ScriptDrop, with the base's ascent, the exponent's height and a pair of factors of
// its own.
std::int64_t ME_PowerOverlap(std::int64_t iBaseAscent, std::int64_t iExponentHeight) {
    const ME_Units& units = ME_GetUnits();
    return std::min(iBaseAscent * ME_LF(11) / 100 - 50 * static_cast<std::int64_t>(units.v),
                    iExponentHeight * ME_LF(12) / 100);
}

// Mode 0 measures the row and places the children; any other mode draws the operators between
// children that are already positioned. Both halves work out the spacing separately, so a change
// to one must be repeated in the other or the signs drift away from their gaps.
void ME_LayoutRow(ME_Node* iNode, int iMode) {
    const int kind = iNode->kind;
    const std::uint8_t glyph = PrivGlyphChar(iNode);
    // The face must be selected before the character widths are asked for, as they depend on it.
    ME_SelectFace(PrivGlyphFace(iNode));
    const ME_Units& units = ME_GetUnits();
    const std::int64_t u = units.u;
    const bool isList = kind == ME_KIND_list;
    const int listAlign = isList ? iNode->listAlign : 0;
    const std::int64_t dotWidth = kind == ME_KIND_times ? ME_CharWidth(glyph) : 0;
    if (iMode == 0) {
        // The gap covers everything between two neighbours: the operator and the space on both
        // sides. A product gets only its small fixed space here, because the dot is decided for
        // each pair in the loop.
        std::int64_t gap = 0;
        if (isList)
            gap = ME_LF(2) * u;
        else if (kind == ME_KIND_wedge)
            gap = ME_TextWidth("and");
        else if (kind == ME_KIND_vee)
            gap = ME_TextWidth("or");
        else if (kind == ME_KIND_times)
            gap = 59 * u;
        else
            gap = ME_CharWidth(glyph);
        if (kind == ME_KIND_parallel)
            gap *= 2;
        // A comma has space only after it, which is why it adds the spacing once and the others
        // twice.
        if (kind == ME_KIND_equal)
            gap += 2 * PrivEqualSpace(iNode) * u;
        else if (kind == ME_KIND_comma)
            gap += ME_LF(6) * u;
        else if (kind != ME_KIND_times)
            gap += 2 * ME_LF(6) * u;
        // The row starts with the height of a text line, so an empty row has width 0 but still a
        // usable ascent.
        ME_RowMaxima row{units.A, 0};
        std::int64_t tallest = 0;
        std::int64_t x = 0;
        const std::int64_t plusWidth = kind == ME_KIND_plus ? ME_CharWidth(glyph) : 0;
        for (int i = 0; i < iNode->count; ++i) {
            ME_Node* child = iNode->children[static_cast<std::size_t>(i)];
            std::int64_t above = 0;
            std::int64_t below = 0;
            ME_BaselineExtents(child, above, below);
            row.above = std::max(row.above, above);
            row.below = std::max(row.below, below);
            tallest = std::max(tallest, above + below);
            // The full gap for a plus has already been added, so the plus and one of its spaces
            // are taken back. With a plus of 500 and spaces of 250, the gap of 1000 shrinks to 250
            // and the term's sign stands where the plus would have been.
            if (kind == ME_KIND_plus && i >= 1 && PrivIsSign(child))
                x -= plusWidth + ME_LF(6) * u;
            child->offsetX = ME_Fix(x);
            // These offsets are provisional, since the deepest and tallest child are known only
            // after the loop, which is followed by one common shift.
            if (listAlign == 2)
                child->offsetY = 0;
            else if (listAlign == 1)
                child->offsetY = ME_Fix(below + above);
            else
                child->offsetY = ME_Fix(below);
            x += child->width;
            const bool last = i == iNode->count - 1;
            if (!last)
                x += gap;
            if (kind == ME_KIND_times && !last) {
                const ME_Node* next = iNode->children[static_cast<std::size_t>(i + 1)];
                if (ME_ClassOf(child) == ME_CLASS_PREFIX || PrivDotVisible(child, next))
                    x += dotWidth;
            }
        }
        // Mode 2 lines up the bottom edges at 0. Mode 1 lines up the tops: a child 400 high beside
        // one of 1000 ends at -600 and the taller one at 0. Otherwise the baselines meet.
        const std::int64_t shift = listAlign == 2 ? 0 : listAlign == 1 ? tallest : row.below;
        for (ME_Node* child : iNode->children)
            child->offsetY = ME_Fix(child->offsetY - shift);
        iNode->width = ME_Fix(x);
        // A list aligned by its edges has no common baseline, so its height is split evenly and it
        // is marked as off the baseline; ME_BaselineExtents then applies the X shift for the
        // parent.
        if (isList && listAlign != 0) {
            iNode->ascent = iNode->descent = ME_Fix(tallest / 2);
            iNode->onBaseline = 0;
        } else {
            iNode->ascent = ME_Fix(row.above);
            iNode->descent = ME_Fix(row.below);
            iNode->onBaseline = 1;
        }
        return;
    }
    // The bottom is the lower edge of the box, so going up by the descent gives the baseline on
    // which the signs are drawn.
    const std::int64_t baseline = static_cast<std::int64_t>(iNode->bottom) - iNode->descent;
    std::int64_t x = iNode->left;
    if (kind == ME_KIND_parallel) {
        const std::int64_t width = ME_CharWidth(glyph);
        // Drawing stops before the last child, since signs stand only between neighbours; with one
        // child or none nothing is drawn.
        for (int i = 0; i + 1 < iNode->count; ++i) {
            x += ME_LF(6) * u + iNode->children[static_cast<std::size_t>(i)]->width;
            ME_MoveToMapped(x, baseline - 100 * static_cast<std::int64_t>(units.v));
            ME_DrawChar(glyph);
            ME_DrawChar(glyph);
            x += 2 * width + ME_LF(6) * u;
        }
        return;
    }
    std::int64_t before = ME_LF(6) * u;
    std::int64_t after = before;
    if (kind == ME_KIND_equal) {
        before = after = PrivEqualSpace(iNode) * u;
    } else if (kind == ME_KIND_comma) {
        before = 0;
    } else if (kind == ME_KIND_times) {
        before = after = 0;
    }
    for (int i = 0; i + 1 < iNode->count; ++i) {
        const ME_Node* child = iNode->children[static_cast<std::size_t>(i)];
        const ME_Node* next = iNode->children[static_cast<std::size_t>(i + 1)];
        x += static_cast<std::int64_t>(child->width) + before;
        if (kind == ME_KIND_times) {
            // This must be the same condition as in the measuring half; otherwise a dot is drawn
            // without room or room is left without a dot.
            if (ME_ClassOf(child) == ME_CLASS_PREFIX || PrivDotVisible(child, next)) {
                ME_MoveToMapped(x, baseline);
                ME_DrawChar(glyph);
                x += dotWidth;
            }
            x += 59 * u;
        } else if (kind == ME_KIND_wedge || kind == ME_KIND_vee) {
            const std::string_view word = kind == ME_KIND_wedge ? "and" : "or";
            ME_MoveToMapped(x, baseline);
            ME_DrawText(word);
            x += ME_TextWidth(word) + after;
        } else if (kind == ME_KIND_plus && PrivIsSign(next)) {
            // The term's own sign stands in the place of the plus.
        } else {
            // The position is moved even when the kind has no glyph; only the drawing is skipped.
            ME_MoveToMapped(x, baseline);
            if (glyph != 0)
                ME_DrawChar(glyph);
            x += ME_CharWidth(glyph) + after;
        }
    }
}

// The row's own offset is left out, so the result is relative to its left edge, and the row itself
// gives 0.
std::int64_t ME_OffsetWithinRow(const ME_Node* iNode, const ME_Node* iRow) {
    std::int64_t offset = 0;
    for (const ME_Node* n = iNode; n && n != iRow; n = n->parent)
        offset += static_cast<std::int64_t>(n->offsetX) + n->userX + n->marginLeft;
    return offset;
}

std::int64_t ME_RowAlignPoint(const ME_Node* iRow, int iAlignMode) {
    std::int64_t point = 0;
    switch (iAlignMode) {
    case 0:
        point = iRow->width / 2;
        break;
    case 2:
        point = iRow->width;
        break;
    // Mode 3 aligns at the left edge of the right-hand side. A row that is not such an equation
    // keeps point 0, its left edge.
    case 3:
        if (iRow->kind == ME_KIND_equal && iRow->count >= 2)
            point = iRow->children[1]->offsetX;
        else if (iRow->kind == ME_KIND_uequal && iRow->count >= 1)
            point = iRow->children[0]->offsetX;
        break;
    case 4:
        // Mode 4 aligns at the equals sign itself, behind the left-hand side and the wide space
        // that PrivEqualSpace gives an equation standing directly in a list or stack.
        if (iRow->kind == ME_KIND_equal && iRow->count >= 2) {
            point = ME_LF(7) * static_cast<std::int64_t>(ME_GetUnits().u) + iRow->children[0]->offsetX +
                    iRow->children[0]->width;
        }
        break;
    default:
        break;
    }
    // An explicit mark overrides the mode. The search starts at the row itself and the first mark
    // in preorder wins: 1 aligns at the right edge of the marked node, 2 at its left edge.
    for (const ME_Node* n = iRow; n; n = ME_NextInPreorder(n, iRow)) {
        if (n->alignMark == 1)
            return ME_OffsetWithinRow(n, iRow) + n->width;
        if (n->alignMark == 2)
            return ME_OffsetWithinRow(n, iRow);
    }
    return point;
}

// Handlers are chosen by the layout entry of the element table, not by the kind, so several kinds
// can share one. The kind is checked before the table is read, and a layout value without a case
// does nothing.
void ME_CallHandler(ME_Node* iNode, int iMode) {
    if (!ME_IsValidKind(iNode->kind))
        return;
    switch (ME_GetElementInfo(iNode->kind).layout) {
    case ME_LAYOUT_num: return ME_LayoutNum(iNode, iMode);
    case ME_LAYOUT_prompt: return ME_LayoutPrompt(iNode, iMode);
    case ME_LAYOUT_char: return ME_LayoutChar(iNode, iMode);
    case ME_LAYOUT_string: return ME_LayoutString(iNode, iMode);
    case ME_LAYOUT_indexes: return ME_LayoutIndexes(iNode, iMode);
    case ME_LAYOUT_chem: return ME_LayoutChem(iNode, iMode);
    case ME_LAYOUT_tensor: return ME_LayoutTensor(iNode, iMode);
    case ME_LAYOUT_matrix: return ME_LayoutMatrix(iNode, iMode);
    case ME_LAYOUT_atop: return ME_LayoutAtop(iNode, iMode);
    case ME_LAYOUT_list: return ME_LayoutRow(iNode, iMode);
    case ME_LAYOUT_function: return ME_LayoutFunction(iNode, iMode);
    case ME_LAYOUT_substitution: return ME_LayoutSubstitution(iNode, iMode);
    case ME_LAYOUT_fact: return ME_LayoutFact(iNode, iMode);
    case ME_LAYOUT_dagger: return ME_LayoutDagger(iNode, iMode);
    case ME_LAYOUT_ast: return ME_LayoutAst(iNode, iMode);
    case ME_LAYOUT_pm: return ME_LayoutSign(iNode, iMode);
    case ME_LAYOUT_sin: return ME_LayoutFunctionName(iNode, iMode);
    case ME_LAYOUT_log: return ME_LayoutLog(iNode, iMode);
    case ME_LAYOUT_sqrt: return ME_LayoutSqrt(iNode, iMode);
    case ME_LAYOUT_grad: return ME_LayoutGrad(iNode, iMode);
    case ME_LAYOUT_diver: return ME_LayoutPrefixOperator(iNode, iMode);
    case ME_LAYOUT_lap: return ME_LayoutLap(iNode, iMode);
    case ME_LAYOUT_box: return ME_LayoutBox(iNode, iMode);
    case ME_LAYOUT_optotal: return ME_LayoutDerivative(iNode, iMode);
    case ME_LAYOUT_sum: return ME_LayoutLargeOperator(iNode, iMode);
    case ME_LAYOUT_lparen: return ME_LayoutBrackets(iNode, iMode);
    case ME_LAYOUT_upbrace:
    case ME_LAYOUT_downbrace: return ME_LayoutHorizontalBrace(iNode, iMode);
    case ME_LAYOUT_abs:
    case ME_LAYOUT_norm: return ME_LayoutBars(iNode, iMode);
    case ME_LAYOUT_dangle: return ME_LayoutAngleBrackets(iNode, iMode);
    case ME_LAYOUT_bra:
    case ME_LAYOUT_ket: return ME_LayoutBraKet(iNode, iMode);
    case ME_LAYOUT_overline: return ME_LayoutOverline(iNode, iMode);
    case ME_LAYOUT_over: return ME_LayoutOver(iNode, iMode);
    case ME_LAYOUT_power: return ME_LayoutPower(iNode, iMode);
    case ME_LAYOUT_sn: return ME_LayoutSn(iNode, iMode);
    case ME_LAYOUT_lim: return ME_LayoutLim(iNode, iMode);
    case ME_LAYOUT_cmut:
    case ME_LAYOUT_bket: return ME_LayoutPair(iNode, iMode);
    case ME_LAYOUT_floor:
    case ME_LAYOUT_ceil: return ME_LayoutFloorCeil(iNode, iMode);
    case ME_LAYOUT_customfxn: return ME_LayoutNamedFunction(iNode, iMode);
    case ME_LAYOUT_if: return ME_LayoutIf(iNode, iMode);
    case ME_LAYOUT_switch: return ME_LayoutSwitch(iNode, iMode);
    }
}
