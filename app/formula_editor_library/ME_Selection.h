// ME_Selection.h: the mouse half of the caret and selection, the highlight, the system caret and
// scrolling.
#pragma once

#include "ME_Node.h"
#include "ME_ViewState.h"

#include <cstdint>

class ME_Window;

/// A rectangle of 16.16 one-line coordinates.
struct ME_Rect32 {
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
};

/// The node's box: its content's left less the left margin, its width, its bottom with the bottom margin.
[[nodiscard]] ME_Rect32 ME_NodeRect(const ME_Node* iNode);
/// The box of the current selection (the highlight's main rectangle).
void ME_SelectionBox(std::int32_t& oTop, std::int32_t& oLeft, std::int32_t& oBottom, std::int32_t& oRight);
/// The highlight rectangles: main and a second one (empty unless a part is drawn apart).
void ME_GetSelectionRects(ME_Rect32& oMain, ME_Rect32& oSecond);
/// The smallest node at the one-line point (the operand nearest it inside an infix node); the root outside.
[[nodiscard]] ME_Node* ME_HitNode(const ME_Point& iPoint);
/// The character position in the identifier for an x (16.16, one-line).
[[nodiscard]] int ME_NameIndexAt(std::int32_t iX, const ME_Node* iIdentifier);

/// Places the caret at a display point (mouse click).
void ME_ClickAt(ME_Point iPoint);
/// Selects the name or the smallest node at a display point.
void ME_DoubleClick(ME_Point iPoint);
/// Remembers where the mouse went down (display point).
void ME_SetDragAnchor(ME_Point iPoint);
/// Extends the selection to a display point, from the anchor or from the present selection.
void ME_DragTo(ME_Point iPoint, bool iFromAnchor);
/// Moves the selected term one place sideways when the point has gone 12 pixels past the last move;
/// returns whether it moved.
bool ME_DragTerm(ME_Point iPoint);
/// Whether the selection (mode 0 or 1) can be moved as a term.
[[nodiscard]] bool ME_CanMoveTerm();
/// Shift+Right and Shift+Left: the selection grows by one caret step.
void ME_ExtendRight();
void ME_ExtendLeft();
/// The point clamped into the expression's bounds in window pixels.
void ME_ClampPoint(ME_Point iPoint, ME_Point& oPoint);

/// Inverts the highlight when there is one, then updates the system caret.
void ME_ShowSelection(ME_Window& iWindow);
/// Shows, moves or hides the system caret.
void ME_UpdateCaret(ME_Window& iWindow);
/// Destroys the system caret when the window has the focus.
void ME_HideCaret(ME_Window& iWindow);
/// Adjusts the scroll so that the selection or caret lies in the window's visible band and across the clip
/// rectangle.
void ME_ScrollToCaret(ME_Window& iWindow);
