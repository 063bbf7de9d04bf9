// ME_Rewrite.cpp: tree rewriting primitives.
#include "ME_Rewrite.h"

#include "ME_Number.h"
#include "ME_PreorderVisit.h"

#include <algorithm>
#include <utility>

// Rewrites a tree in place by moving a node's content into a new record and giving the old record
// a new kind, so pointers to the node from its parent stay valid. ME_PushDown does the move and
// leaves null slots; the wrapping and pairing functions fill these and then renumber the node's
// children. The arithmetic helpers are ME_MakePair with a fixed kind and side. Factors are the
// exception: they join an existing product without a new level.
ME_Node* ME_PushDown(ME_Node* ioNode, int iKind, int iCount) {
    auto* moved = new ME_Node;
    ME_Node& n = *ioNode;
    moved->kind = n.kind;
    moved->charStyle = std::exchange(n.charStyle, 0);
    moved->sizeLevel = n.sizeLevel;
    moved->number = std::exchange(n.number, nullptr);
    moved->charCode = std::exchange(n.charCode, 0);
    moved->rows = std::exchange(n.rows, 0);
    moved->columns = std::exchange(n.columns, 0);
    moved->bits = std::exchange(n.bits, 0);
    moved->name = std::move(n.name);
    // A moved-from name is not guaranteed to be empty, and the node must not keep it under its new
    // kind.
    n.name.clear();
    moved->variant = std::exchange(n.variant, 0);
    moved->font = n.font;
    moved->slant = n.slant;
    moved->weight = n.weight;
    moved->pointSize = n.pointSize;
    moved->flattened = std::exchange(n.flattened, 0);
    moved->functionId = n.functionId;
    moved->functionName = std::move(n.functionName);
    n.functionName.clear();
    moved->quoted = std::exchange(n.quoted, 0);
    moved->children = std::move(n.children);
    ME_Renumber(moved, 0);
    n.children.assign(static_cast<std::size_t>(std::max(iCount, 0)), nullptr);
    n.count = static_cast<std::int16_t>(n.children.size());
    n.kind = static_cast<std::int16_t>(iKind);
    return moved;
}

ME_Node* ME_WrapIn(ME_Node* ioNode, int iKind) {
    ME_Node* moved = ME_PushDown(ioNode, iKind, 1);
    ioNode->children[0] = moved;
    ME_Renumber(ioNode, 0);
    return moved;
}

ME_Node* ME_WrapWithSlots(ME_Node* ioNode, int iKind, int iCount) {
    // At least one slot is made, because child 0 is written whatever iCount says.
    ME_Node* moved = ME_PushDown(ioNode, iKind, std::max(iCount, 1));
    ioNode->children[0] = moved;
    for (int i = 1; i < ioNode->count; ++i)
        ioNode->children[static_cast<std::size_t>(i)] = ME_NewPrompt(ioNode, i);
    ME_Renumber(ioNode, 0);
    return moved;
}

ME_Node* ME_WrapInMinus(ME_Node* ioNode) {
    return ME_WrapIn(ioNode, ME_KIND_minus);
}

// iIndex must be 0 or 1, since the former content goes to 1 - iIndex. With iIndex 0, X comes first
// and the former content second.
ME_Node* ME_MakePair(ME_Node* ioNode, ME_Node* iX, int iIndex, int iKind) {
    ME_Node* moved = ME_PushDown(ioNode, iKind, 2);
    ioNode->children[static_cast<std::size_t>(iIndex)] = iX;
    ioNode->children[static_cast<std::size_t>(1 - iIndex)] = moved;
    ME_Renumber(ioNode, 0);
    return moved;
}

ME_Node* ME_DivideBy(ME_Node* ioNode, ME_Node* iX) {
    return ME_MakePair(ioNode, iX, 1, ME_KIND_over);
}

ME_Node* ME_RaiseTo(ME_Node* ioNode, ME_Node* iX) {
    return ME_MakePair(ioNode, iX, 1, ME_KIND_power);
}

ME_Node* ME_AddAfter(ME_Node* ioNode, ME_Node* iX) {
    return ME_MakePair(ioNode, iX, 1, ME_KIND_plus);
}

ME_Node* ME_AddBefore(ME_Node* ioNode, ME_Node* iX) {
    return ME_MakePair(ioNode, iX, 0, ME_KIND_plus);
}

ME_Node* ME_Reciprocal(ME_Node* ioNode) {
    return ME_MakePair(ioNode, ME_NewValueNumber(1.0), 0, ME_KIND_over);
}

ME_Node* ME_Substitute(ME_Node* ioNode, ME_Node* iX, ME_Node* iY) {
    return ME_MakePair(ioNode, ME_NewBinary(ME_KIND_equal, iX, iY), 1, ME_KIND_substitution);
}

// An index outside the list is clamped: with three children, -1 inserts at the front and 9 at the
// end. count must match the size of children, as it sets the upper bound.
void ME_InsertChild(ME_Node* ioParent, int iIndex, ME_Node* iChild) {
    iIndex = std::clamp(iIndex, 0, static_cast<int>(ioParent->count));
    ioParent->children.insert(ioParent->children.begin() + iIndex, iChild);
    ME_Renumber(ioParent, iIndex);
}

// Appending c to the product a b gives a b c in one node; appending it to a sum makes a new
// product with the sum as its first factor.
void ME_AppendFactor(ME_Node* ioNode, ME_Node* iX) {
    if (ioNode->kind == ME_KIND_times)
        ME_InsertChild(ioNode, ioNode->count, iX);
    else
        ME_MakePair(ioNode, iX, 1, ME_KIND_times);
}

void ME_PrependFactor(ME_Node* ioNode, ME_Node* iX) {
    if (ioNode->kind == ME_KIND_times)
        ME_InsertChild(ioNode, 0, iX);
    else
        ME_MakePair(ioNode, iX, 0, ME_KIND_times);
}

ME_Node* ME_NewValueNumber(double iValue) {
    ME_Node* node = ME_NewNumber(iValue);
    ME_SetTyped(*node->number, ME_FormatDisplayValue(iValue));
    return node;
}

void ME_SetNumberValue(ME_Node* ioNumber, double iValue) {
    // A number without a record stays as it is, and ME_ValueOf goes on reading it as 0.
    if (ioNumber->number)
        ioNumber->number->value = iValue;
}

// The visit returns false at the first node equal to iV, which ends the walk. Whole subtrees are
// compared, so iV may be a compound expression; a null tree is free of everything.
bool ME_IsFreeOf(const ME_Node* iTree, const ME_Node* iV) {
    return ME_VisitPreorder(iTree, [iV](const ME_Node* iNode) { return !ME_TreesEqual(iNode, iV); });
}
