// ME_CaretMoves.h: moving the caret of the current expression with the keyboard.
#pragma once

/// Right arrow: the caret moves one step to the right through the tree (into names, out of calls).
void ME_CaretRight();
/// Left arrow: the caret moves one step to the left; it never stops between a function's name and its
/// parentheses.
void ME_CaretLeft();
/// Up arrow: selects the caret node, or the parent of a selected node (a whole call for its arguments).
void ME_CaretUp();
/// Down arrow: into the selected node's first child (a call's argument), or after a leaf.
void ME_CaretDown();
/// In modes 1 and 6 selects child (cell) selEnd; otherwise moves to the last child keeping the mode.
void ME_CaretToLastChild();
/// Tab: selects the first leaf of the next node (of the root after the last).
void ME_NextLeaf();
/// Shift+Tab: selects the last leaf of the previous node (of the root before the first).
void ME_PreviousLeaf();
/// Alt+Tab: selects the next prompt in pre-order, from the start after the last.
void ME_NextPrompt();
/// The caret before the whole expression.
void ME_CaretHome();
/// The caret after the whole expression.
void ME_CaretEnd();
/// The caret after the nearest enclosing parentheses; nothing outside parentheses.
void ME_LeaveBrackets();
