// ME_Layout.h: the layout pass that gives every node of the current expression its box, the shared
// placements of the element handlers and the layout adjustment commands.
#pragma once

#include "ME_Fonts.h"
#include "ME_Node.h"

#include <algorithm>
#include <cstdint>
#include <limits>

/// A 64-bit length stored in a 32-bit 16.16 field, saturated.
[[nodiscard]] inline std::int32_t ME_Fix(std::int64_t iValue) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(iValue, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// The running extents of a row of children placed side by side on one baseline.
struct ME_RowMaxima {
    std::int64_t above = 0;
    std::int64_t below = 0;
};

/// Lays out the current record's tree: line-break preparation, number normalisation, parentheses, size
/// levels, the measure walk (twice when the root is too wide), the position walk and the line table; sets
/// the layout valid.
void ME_Layout();
/// Lays out when asked, then gives the laid-out expression's rectangle {0, 0, height, width} in pixels.
void ME_MeasureHeight(bool iLayout, std::int32_t& oTop, std::int32_t& oLeft, std::int32_t& oBottom,
                      std::int32_t& oRight);

/// Wraps each child that the precedence rules require to be bracketed in a new "id".
void ME_InsertNeededParentheses(ME_Node* iRoot);
/// The precedence rules: whether child iChild (kind, index) of the parent needs brackets.
[[nodiscard]] bool ME_NeedsParentheses(int iParentKind, const ME_Node* iChild, int iIndex,
                                       const ME_Node* iParent);
/// Sets sizeLevel over the tree: 2 at the root, one more (at most 4) for scripts, exponents and limits.
void ME_AssignSizeLevels(ME_Node* iRoot);

/// Calls the node's element handler (mode 0 measure, 1 draw).
void ME_CallHandler(ME_Node* iNode, int iMode);
/// The shared handler of the infix elements and the one-line forms of "over" and "power".
void ME_LayoutRow(ME_Node* iNode, int iMode);

/// The child's extents above and below the baseline (from the axis for a child not on the baseline).
void ME_BaselineExtents(const ME_Node* iChild, std::int64_t& oAbove, std::int64_t& oBelow);
/// Raises the row maxima to the child's extents.
void ME_FoldChild(ME_RowMaxima& ioRow, const ME_Node* iChild);
/// Sets the child's offsetY from its extent below the baseline once the row is complete.
void ME_SetOnBaseline(ME_Node* iChild, const ME_RowMaxima& iRow);
/// Child 0 after a prefix of the width; row maxima start at A and D.
void ME_PlaceAfterPrefix(ME_Node* iNode, std::int64_t iPrefixWidth);
/// The same with the row maxima starting at 0.
void ME_PlaceAfterPrefixNoMinimum(ME_Node* iNode, std::int64_t iPrefixWidth);
/// Child 0 at (x, -drop) with a suffix after it.
void ME_PlaceWithSuffix(ME_Node* iNode, std::int64_t iX, std::int64_t iExtraAscent, std::int64_t iSuffix,
                        std::int64_t iDrop);
/// How far a lowered script reaches up into its base.
[[nodiscard]] std::int64_t ME_ScriptDrop(std::int64_t iBaseExtent, std::int64_t iScriptHeight);
/// How far an exponent overlaps its base.
[[nodiscard]] std::int64_t ME_PowerOverlap(std::int64_t iBaseAscent, std::int64_t iExponentHeight);

/// The alignment point of a row of an "atop" with the alignment mode.
[[nodiscard]] std::int64_t ME_RowAlignPoint(const ME_Node* iRow, int iAlignMode);
/// The offset of a node within a row: offsetX, userX and marginLeft summed up to the row.
[[nodiscard]] std::int64_t ME_OffsetWithinRow(const ME_Node* iNode, const ME_Node* iRow);

/// The layout adjustment commands 0x1700 to 0x17FF on the caret node.
void ME_AdjustLayout(std::int32_t iCode);
/// Sets an alignment mark in the node's row, keeping it only when it moves the row's alignment point.
void ME_SetAlignMark(ME_Node* iNode, int iMark);
/// Clears the alignment marks of the subtree.
void ME_ClearAlignMarks(ME_Node* iNode);

// Kind groups the handlers and rules test for.

/// The elements drawn by the function-name handler (sin ... sgn, ln ... real, fxnlike).
[[nodiscard]] bool ME_IsFunctionNameKind(int iKind);
/// The application's named functions ("customfxn", "aggfxn").
[[nodiscard]] inline bool ME_IsNamedFunctionKind(int iKind) {
    return iKind == ME_KIND_customfxn || iKind == ME_KIND_aggfxn;
}
[[nodiscard]] inline int ME_ClassOf(const ME_Node* iNode) {
    return ME_IsValidKind(iNode->kind) ? static_cast<int>(ME_SyntaxClassOf(iNode->kind)) : static_cast<int>(ME_CLASS_ATOM);
}

// Post-order stepping within a subtree.
[[nodiscard]] ME_Node* ME_PostOrderFirst(ME_Node* iRoot);
[[nodiscard]] ME_Node* ME_PostOrderNext(ME_Node* iNode, const ME_Node* iRoot);
