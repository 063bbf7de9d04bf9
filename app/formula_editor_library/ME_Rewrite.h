// ME_Rewrite.h: tree rewriting primitives that turn a node into an operator over its former content.
#pragma once

#include "ME_Draw.h"
#include "ME_Node.h"

// In each primitive the node N keeps its record, so its parent, index and layout fields stay; its former
// content moves into a new record, which becomes one of N's children.

/// N's content (kind, styles, payload, children, variant, font, flags, function id and name) moves into a
/// new record, which is returned unplaced; N becomes a node of the kind with iCount unset child slots that
/// the caller must fill.
[[nodiscard]] ME_Node* ME_PushDown(ME_Node* ioNode, int iKind, int iCount);
/// N becomes a node of the kind whose only child is its former content, which is returned.
ME_Node* ME_WrapIn(ME_Node* ioNode, int iKind);
/// N becomes a node of the kind with its former content as child 0 and new slots as children 1 to n - 1.
ME_Node* ME_WrapWithSlots(ME_Node* ioNode, int iKind, int iCount);
ME_Node* ME_WrapInMinus(ME_Node* ioNode);
/// N becomes a two-child node of the kind: X (which the tree takes over) is child i, the former content
/// child 1 - i. Gives the former content.
ME_Node* ME_MakePair(ME_Node* ioNode, ME_Node* iX, int iIndex, int iKind);
/// N becomes its former content over X.
ME_Node* ME_DivideBy(ME_Node* ioNode, ME_Node* iX);
/// N becomes its former content raised to X.
ME_Node* ME_RaiseTo(ME_Node* ioNode, ME_Node* iX);
/// N becomes a sum of its former content then X (ME_AddAfter), or of X then its former content.
ME_Node* ME_AddAfter(ME_Node* ioNode, ME_Node* iX);
ME_Node* ME_AddBefore(ME_Node* ioNode, ME_Node* iX);
/// N becomes 1 over its former content.
ME_Node* ME_Reciprocal(ME_Node* ioNode);
/// N becomes a substitution of its former content and X = Y.
ME_Node* ME_Substitute(ME_Node* ioNode, ME_Node* iX, ME_Node* iY);
/// A product N gets X as its last (first) factor; any other N becomes a product of its former content and X.
void ME_AppendFactor(ME_Node* ioNode, ME_Node* iX);
void ME_PrependFactor(ME_Node* ioNode, ME_Node* iX);

/// A new number whose typed text shows the value.
[[nodiscard]] ME_Node* ME_NewValueNumber(double iValue);
/// The value of a plain number (the caller checks ME_IsPlainNumber); a number without a record is 0.
[[nodiscard]] inline double ME_ValueOf(const ME_Node* iNode) {
    return iNode->number ? iNode->number->value : 0.0;
}
/// Sets a number's value, keeping its typed text; the number normalisation rewrites a text that no
/// longer gives the value.
void ME_SetNumberValue(ME_Node* ioNumber, double iValue);

/// True when no node of the tree, in pre-order from the tree to its last leaf, equals v.
[[nodiscard]] bool ME_IsFreeOf(const ME_Node* iTree, const ME_Node* iV);

/// The children of a node inserted at position i of a parent (later children shift); the parent takes
/// them over.
void ME_InsertChild(ME_Node* ioParent, int iIndex, ME_Node* iChild);
