// ME_LineBreaks.h: cutting a one-line layout into display lines, and mapping between the two.
#pragma once

#include "ME_Editor.h"
#include "ME_Node.h"
#include "ME_ViewState.h"

#include <cstdint>

/// Recomputes the current record's line table from its break marks and its wrap width.
void ME_BreakLines();
/// Whether breaks may be placed among the node's children.
[[nodiscard]] bool ME_IsBreakableKind(const ME_Node* iNode);
/// Clears tooWide on every node of the current tree, then sets it on every ancestor of a marked node.
void ME_MarkBreakContainers();
/// Inserts a line starting at x (one-line coordinates) and recomputes the offsets and the widest line.
void ME_InsertBreak(std::int32_t iX);
/// x relative to the start of its display line.
[[nodiscard]] std::int64_t ME_LineX(std::int64_t iX);
/// The vertical offset of the display line holding x.
[[nodiscard]] std::int64_t ME_LineOffsetY(std::int64_t iX);
/// One-line to display coordinates, in place.
void ME_ToDisplayPoint(ME_Point& ioPoint);
/// Display to one-line coordinates, in place (mouse positions).
void ME_FromDisplayPoint(ME_Point& ioPoint);
/// The caret line of the current selection in display coordinates.
void ME_DisplayCaret(std::int32_t& oX, std::int32_t& oBottom, std::int32_t& oTop);
/// Pen move and line to a one-line point, mapped to its display line.
void ME_MoveToMapped(std::int64_t iX, std::int64_t iY);
void ME_LineToMapped(std::int64_t iX, std::int64_t iY);
/// Inverts a highlight rectangle of one-line coordinates, cut at the breaks it spans.
void ME_FrameMapped(std::int32_t iTop, std::int32_t iLeft, std::int32_t iBottom, std::int32_t iRight);
/// The height of all display lines.
[[nodiscard]] std::int32_t ME_TotalHeight(const ME_Editor* iEditor);
/// The root's width (with at least one line), else the wrap width.
[[nodiscard]] std::int32_t ME_TotalWidth(const ME_Editor* iEditor);
/// Clears the break marks of the node's subtree (of each selected child's in mode 1).
void ME_ClearBreakMarks(ME_Node* iNode);
