// ME_ElementLayouts.h: the measure-and-draw handlers of the elements (mode 0 measure, 1 draw) and the small
// drawing helpers they share.
#pragma once

#include "ME_Node.h"

#include <cstdint>
#include <string_view>

// Leaves, operators, functions and scripts.
void ME_LayoutNum(ME_Node* iNode, int iMode);
void ME_LayoutPrompt(ME_Node* iNode, int iMode);
void ME_LayoutChar(ME_Node* iNode, int iMode);
void ME_LayoutString(ME_Node* iNode, int iMode);
void ME_LayoutIndexes(ME_Node* iNode, int iMode);
void ME_LayoutChem(ME_Node* iNode, int iMode);
void ME_LayoutTensor(ME_Node* iNode, int iMode);
void ME_LayoutFunction(ME_Node* iNode, int iMode);
void ME_LayoutSubstitution(ME_Node* iNode, int iMode);
void ME_LayoutFact(ME_Node* iNode, int iMode);
void ME_LayoutDagger(ME_Node* iNode, int iMode);
void ME_LayoutAst(ME_Node* iNode, int iMode);
void ME_LayoutSign(ME_Node* iNode, int iMode);
void ME_LayoutFunctionName(ME_Node* iNode, int iMode);
void ME_LayoutLog(ME_Node* iNode, int iMode);
void ME_LayoutGrad(ME_Node* iNode, int iMode);
void ME_LayoutPrefixOperator(ME_Node* iNode, int iMode);
void ME_LayoutLap(ME_Node* iNode, int iMode);
void ME_LayoutBox(ME_Node* iNode, int iMode);
void ME_LayoutDerivative(ME_Node* iNode, int iMode);
void ME_LayoutOver(ME_Node* iNode, int iMode);
void ME_LayoutPower(ME_Node* iNode, int iMode);
void ME_LayoutSn(ME_Node* iNode, int iMode);
void ME_LayoutLim(ME_Node* iNode, int iMode);
void ME_LayoutNamedFunction(ME_Node* iNode, int iMode);

// Enclosures, radicals, large operators and arrays.
void ME_LayoutBrackets(ME_Node* iNode, int iMode);
void ME_LayoutHorizontalBrace(ME_Node* iNode, int iMode);
void ME_LayoutBars(ME_Node* iNode, int iMode);
void ME_LayoutFloorCeil(ME_Node* iNode, int iMode);
void ME_LayoutOverline(ME_Node* iNode, int iMode);
void ME_LayoutAngleBrackets(ME_Node* iNode, int iMode);
void ME_LayoutBraKet(ME_Node* iNode, int iMode);
void ME_LayoutPair(ME_Node* iNode, int iMode);
void ME_LayoutSqrt(ME_Node* iNode, int iMode);
void ME_LayoutLargeOperator(ME_Node* iNode, int iMode);
void ME_LayoutAtop(ME_Node* iNode, int iMode);
void ME_LayoutMatrix(ME_Node* iNode, int iMode);
void ME_LayoutIf(ME_Node* iNode, int iMode);
void ME_LayoutSwitch(ME_Node* iNode, int iMode);

/// Selects the node's own face at the current size, then its explicit size when it has one.
void ME_SelectNodeFont(const ME_Node* iNode);
/// Draws a character or a text of the face at a one-line point.
void ME_DrawCharAt(std::int32_t iFace, std::int64_t iX, std::int64_t iY, std::uint8_t iCode);
void ME_DrawTextAt(std::int32_t iFace, std::int64_t iX, std::int64_t iY, std::string_view iText);
/// A line from a one-line point by (dx, dy).
void ME_DrawLine(std::int64_t iX, std::int64_t iY, std::int64_t iDX, std::int64_t iDY);
/// The node's baseline: bottom less descent.
[[nodiscard]] inline std::int64_t ME_Baseline(const ME_Node* iNode) {
    return static_cast<std::int64_t>(iNode->bottom) - iNode->descent;
}
/// The node's total height.
[[nodiscard]] inline std::int64_t ME_Height(const ME_Node* iNode) {
    return static_cast<std::int64_t>(iNode->ascent) + iNode->descent;
}
/// Child i, or null.
[[nodiscard]] inline ME_Node* ME_Child(const ME_Node* iNode, int iIndex) {
    return iIndex >= 0 && iIndex < iNode->count ? iNode->children[static_cast<std::size_t>(iIndex)] : nullptr;
}
