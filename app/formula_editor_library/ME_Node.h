// ME_Node.h: the node record of expression trees and the primitive operations on trees.
#pragma once

#include "ME_Children.h"
#include "ME_ElementInfo.h"
#include "ME_Number.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Most children a node may hold; a splice that would exceed it is refused.
constexpr int ME_kMaxChildren = 10000;

/// One node of an expression tree. A node's kind is ME_KIND_BASE plus its element's index; what the
/// payload fields mean depends on the kind. The caller owns a node it creates until it places it in a tree;
/// a tree owns its nodes, and nodes are never shared between trees. The children and `count` are
/// kept equal by the primitives below, which are the only code that changes them.
struct ME_Node {
    // What walks, comparisons and hashes read comes first, within the first 64 bytes of the record; an
    // identifier's name comes next.
    ME_Children children;
    ME_Node* parent = nullptr;
    ME_Number* number = nullptr; // "num": the owned number record
    std::int16_t index = 0;
    std::int16_t count = 0;
    std::int16_t kind = 0;
    std::uint16_t charStyle = 0; // "char", "dummy": accent 0-1, dots 2-3, primes 4-5, bar 6, under 7-8

    // Payload by kind.
    std::uint16_t charCode = 0;  // "char", "dummy": letter code or symbol code
    std::int16_t rows = 0;       // "matrix": rows; "indexes": superscript count
    std::int16_t columns = 0;    // "matrix": columns; "indexes": subscript count
    std::int16_t font = 0;       // face; identifiers carry 1 (text face) unless marked Symbol-face
    std::uint8_t quoted = 0;     // "string": a text literal
    std::int32_t functionId = 0; // "customfxn": the client's function number, or -1
    std::string name;            // "string": the identifier's name
    std::string functionName;    // "customfxn" with functionId -1: the name as typed or read
    std::uint32_t bits = 0;      // "chem": flags 0-3; "tensor": mask; big-operator glyph scratch

    std::int32_t glyphOffsetX = 0;
    std::int32_t pointSize = 0; // 16.16; 0 means the size of sizeLevel

    // Layout box (16.16 pixels), then the user adjustments and margins.
    std::int32_t offsetY = 0, offsetX = 0, bottom = 0, left = 0, descent = 0, ascent = 0, width = 0;
    std::int32_t userX = 0, userY = 0;
    std::int32_t marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;

    std::uint8_t onBaseline = 0, sizeLevel = 0, tooWide = 0;
    std::uint8_t flattened = 0, variant = 0, slant = 0, weight = 0, alignMark = 0, alignMode = 0;
    std::uint8_t listAlign = 0, breakMark = 0, equalColumns = 0, equalRows = 0;

    /// Records come from the library's pool (see ME_RecordPool), each starting a cache line.
    [[nodiscard]] static void* operator new(std::size_t iSize);
    static void operator delete(void* iRecord, std::size_t iSize) noexcept;
};

// Construction: the caller owns each new node until it is placed in a tree.

/// A new node of the kind with iChildCount unset child slots that the caller must fill.
[[nodiscard]] ME_Node* ME_NewNode(int iKind, int iChildCount);
/// As ME_NewNode, with parent, index, functionId and font set.
[[nodiscard]] ME_Node* ME_NewNodeAt(ME_Node* iParent, int iIndex, int iKind, int iChildCount,
                                    std::int32_t iFunctionId, std::int16_t iFont);
/// A new empty slot ("prompt") with functionId -1.
[[nodiscard]] ME_Node* ME_NewPrompt(ME_Node* iParent, int iIndex);
/// New nodes whose children are the given nodes, in order.
[[nodiscard]] ME_Node* ME_NewUnary(int iKind, ME_Node* iOne);
[[nodiscard]] ME_Node* ME_NewBinary(int iKind, ME_Node* iOne, ME_Node* iTwo);
[[nodiscard]] ME_Node* ME_NewTernary(int iKind, ME_Node* iOne, ME_Node* iTwo, ME_Node* iThree);
/// A new "num" with the value, an empty typed text and special 0.
[[nodiscard]] ME_Node* ME_NewNumber(double iValue);
/// A new identifier (face 1): a double quote gives an empty quoted name, any other character the
/// one-character name.
[[nodiscard]] ME_Node* ME_NewIdentifierFromChar(char iCharacter);
/// A new identifier (face 1); a text that begins with a double quote becomes a quoted name made of the
/// text without its first and last characters.
[[nodiscard]] ME_Node* ME_NewIdentifier(std::string_view iText);
/// A new "char" node with the character code.
[[nodiscard]] ME_Node* ME_NewChar(std::uint16_t iCode);

// Release and restructuring.

/// Frees the node and its whole subtree; null does nothing.
void ME_FreeNode(ME_Node* iNode);
/// Frees every descendant of the node, leaving the node itself without children.
void ME_FreeDescendants(ME_Node* iNode);
/// Releases the node's children array, number record and names without touching the children.
void ME_ReleaseContent(ME_Node* iNode);
/// Resizes the children array to n keeping the first min(old, n) children; new slots are null and must be
/// filled by the caller.
void ME_SetChildCount(ME_Node* iNode, int iCount);
/// The destination takes the source's content (kind, payload, children, attributes; see the source); the
/// destination's old content is released but not its subtrees; the source record is freed. The
/// destination keeps its parent, index, layout box and user adjustments.
void ME_MoveInto(ME_Node* iSource, ME_Node* iDestination);
/// Frees the old node's descendants, then moves the new node's content into the old node's record.
void ME_ReplaceNode(ME_Node* iNew, ME_Node* iOld);
/// After the children array was edited directly: sets the count from it and gives children i.. their
/// parent and index.
void ME_Renumber(ME_Node* iNode, int iFirst);
/// Inserts a new prompt as child i, shifting later children up.
void ME_InsertPrompt(ME_Node* iNode, int iIndex);
/// Removes child i (later children move down); the child is not freed and loses its parent.
void ME_RemoveChild(ME_Node* iNode, int iIndex);
/// Removes child i and frees its subtree.
void ME_DropChild(ME_Node* iNode, int iIndex);
/// With exactly two children the node collapses into the other child; otherwise ME_RemoveChild. The
/// removed child is not freed.
void ME_DetachChild(ME_Node* iNode, int iIndex);
/// ME_DetachChild, then frees the removed child's subtree.
void ME_DeleteChild(ME_Node* iNode, int iIndex);
/// Moves children 0 .. n-1 one slot to the right (the array must already have n + 1 slots).
void ME_ShiftChildrenRight(ME_Node* iNode, int iCount);
/// Replaces child i, which must have children, by its own children and frees its record. Refused (false,
/// nothing changes) when the child has none or the result would exceed ME_kMaxChildren children.
bool ME_SpliceChild(ME_Node* iNode, int iIndex);
/// Renames every identifier of the tree whose name equals iOld exactly.
void ME_RenameIdentifiers(ME_Node* iTree, std::string_view iOld, std::string_view iNew);

// Copying.

/// Deep copy without parent, without layout box, user offsets, margins, align marks and equal
/// rows/columns.
[[nodiscard]] ME_Node* ME_CopyTree(const ME_Node* iNode);
/// ME_CopyTree that also gives the number of nodes copied.
[[nodiscard]] ME_Node* ME_CopyTreeCounted(const ME_Node* iNode, long& oNodes);
/// As ME_CopyTree, also copying user offsets, margins, align marks and equal rows/columns.
[[nodiscard]] ME_Node* ME_CopyTreeWithLayout(const ME_Node* iNode);
/// ME_CopyTree with parent and index set on the copy.
[[nodiscard]] ME_Node* ME_CopyTreeAt(const ME_Node* iNode, ME_Node* iParent, int iIndex);

// Walks and queries; none of them allocates.

[[nodiscard]] ME_Node* ME_FirstLeaf(ME_Node* iNode);
[[nodiscard]] ME_Node* ME_LastLeaf(ME_Node* iNode);
/// The next sibling of the nearest ancestor-or-self that has one; null when none has.
[[nodiscard]] ME_Node* ME_NextAfter(ME_Node* iNode);
/// The previous sibling of the nearest ancestor-or-self that has one; null when none has.
[[nodiscard]] ME_Node* ME_PreviousBefore(ME_Node* iNode);
/// The next node in pre-order within the subtree of iRoot, or null after its last node.
[[nodiscard]] ME_Node* ME_NextInPreorder(ME_Node* iNode, const ME_Node* iRoot);
[[nodiscard]] inline const ME_Node* ME_NextInPreorder(const ME_Node* iNode, const ME_Node* iRoot) {
    return ME_NextInPreorder(const_cast<ME_Node*>(iNode), iRoot);
}
[[nodiscard]] int ME_CountNodes(const ME_Node* iNode);
/// True when a is b or an ancestor of b.
[[nodiscard]] bool ME_IsAncestor(const ME_Node* iA, const ME_Node* iB);
/// The nearest ancestor-or-self of a that is an ancestor-or-self of b; null when they share no root.
[[nodiscard]] ME_Node* ME_CommonAncestor(ME_Node* iA, ME_Node* iB);
/// The index of the ancestor's child on the path down to the node; -1 when the node is not below it.
[[nodiscard]] int ME_ChildIndexOnPath(const ME_Node* iAncestor, const ME_Node* iNode);
/// Structural equality: kinds, child counts, number values (NaN never equal), character codes and styles,
/// identifier names and literal flags, and named functions' ids and names.
[[nodiscard]] bool ME_TreesEqual(const ME_Node* iA, const ME_Node* iB);
/// True when the tree has a "char" node with that code.
[[nodiscard]] bool ME_ContainsChar(const ME_Node* iTree, std::uint16_t iCode);
/// Replaces every "id" node of the tree by its only child, repeatedly, in pre-order.
void ME_StripParentheses(ME_Node* iTree);
/// The node takes its only child's content while it is an "id" node with one child: ME_StripParentheses's
/// visit of one node.
void ME_StripParenthesesAt(ME_Node* ioNode);
