// ME_Draw.h: drawing the laid-out expression, the caret line and the display texts of numbers.
#pragma once

#include "ME_Node.h"
#include "ME_Number.h"

#include <cstdint>
#include <string>

class ME_Window;

/// With a window, scrolls so that the selection or caret is visible in it; then draws the current tree.
void ME_Draw(ME_Window* iWindow);
/// The draw walk: every node draws its own glyphs and lines, then its alignment and break bars.
void ME_DrawTree(ME_Node* iRoot);
/// The vertical bar of a mark at the node's right (mark 1) or left edge.
void ME_DrawEdgeBar(const ME_Node* iNode, int iMark);
/// The caret line of the current selection: x, lower and upper y (16.16, one-line coordinates).
void ME_CaretLine(std::int32_t& oX, std::int32_t& oBottom, std::int32_t& oTop);

/// The display text of a value: "Infinity" for either infinity, "NaN", else 8 significant digits.
void ME_FormatNumber(double iValue, std::string& oText);
/// The same with the exponent cut off and returned (0 without one).
void ME_FormatNumberSplitExponent(double iValue, std::string& oText, std::int32_t& oExponent);
/// Reads a display text back into a value; false (no error) in every case.
bool ME_ParseNumberText(const char* iText, double& oValue);
/// Skips tabs, line feeds, carriage returns and spaces; null stays null.
[[nodiscard]] const char* ME_SkipSpaces(const char* iText);
/// Makes the record a special number of the kind (1, 2 infinite; 3 undefined).
void ME_MakeSpecialNumber(ME_Number& ioNumber, int iKind);
[[nodiscard]] bool ME_IsPlainNumber(const ME_Node* iNode);
[[nodiscard]] bool ME_IsInfiniteNumber(const ME_Node* iNode);
[[nodiscard]] bool ME_IsUndefinedNumber(const ME_Node* iNode);
