// ME_Delete.h: the delete command and the building blocks that cutting and clearing share with it.
#pragma once

#include "ME_Node.h"

/// The delete command (backspace): removes what lies at or before the caret of the current record,
/// according to its mode, and invalidates the layout from the root.
void ME_Delete();
/// Frees the node's children and makes it an empty slot with the caret on it; inside a product the slot
/// is then collapsed. A root that is already an empty slot stays.
void ME_ClearToPrompt(ME_Node* ioNode);
/// Makes the node an empty slot (kind, payload, styles, face and literal flag cleared, children freed).
void ME_MakePrompt(ME_Node* ioNode);
/// Removes the caret's empty slot from its parent, which is simplified; script, matrix, switch and
/// operator slots have their own rules.
void ME_CollapseEmptySlot();
/// Removes child i of the node: a node left with one child becomes that child; gives the node, or the
/// child now before position i (the first child for i = 0) when the node keeps several children.
ME_Node* ME_RemoveSlot(ME_Node* ioNode, int iIndex);
/// Joins operand i of an infix node or two-operand template and the operand after it into a product; the
/// caret goes after the joined operand (after its last factor when it was a product).
void ME_RemoveOperator(ME_Node* ioNode, int iIndex);
/// Removes the selected operator (mode 2): a prefix element is replaced by its operand, an infix operator
/// joins its two operands into a product.
void ME_DeleteSelectedOperator();
/// As ME_DeleteSelectedOperator, for typing over the operator: a prefix element that is unwrapped leaves
/// the caret where it is, before the operand (mode 4).
void ME_DeleteSelectedOperatorForTyping();
/// Cuts the last character of the caret identifier's name; a name of fewer than two characters becomes an
/// empty slot; a text literal then shows a text caret at its end.
void ME_DeleteLastNameCharacter();
