// ME_Caret.h: setting the caret of the current expression.
#pragma once

#include "ME_Node.h"

/// Puts the current record's caret at the node with a mode code 0 to 7, normalised: a prompt is always
/// selected (mode 0); code 5 (after a factor) is kept only for a factor of a "times" that is not its last
/// one, else it is 3; a caret after an infix or prefix node other than "sqrt" moves down to after its last
/// child, and one before an infix or postfix node to before its first child, until another kind of node is
/// reached. Nothing without a current record or node.
void ME_SetCaret(ME_Node* iNode, int iCode);
/// ME_SetCaret with the current mode.
void ME_SetCaretKeepMode(ME_Node* iNode);
/// Selects the caret node (mode 0).
void ME_SelectCurrent();
/// Whether the selection shows as a highlight rather than a caret line: a selected node (except a freshly
/// made slot), a range of children, an operator, matrix cells, or characters selected in a name.
[[nodiscard]] bool ME_HasHighlight();
