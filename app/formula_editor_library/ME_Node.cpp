// ME_Node.cpp: creation, release, restructuring, copying and walks of expression trees.
#include "ME_Node.h"

#include "ME_PendingStack.h"
#include "ME_PreorderVisit.h"
#include "ME_RecordPool.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Blocks are aligned to their size (256 bytes), so that a record's first 64 bytes share a cache line.
constinit ME_RecordPool sNodePool(sizeof(ME_Node));

// Restores the back links after a change to the child list. The walks find the next sibling
// through parent and index, so a stale value would send them to the wrong node. Empty slots are
// skipped.
void PrivRenumberFrom(ME_Node* iNode, int iFirst) {
    for (int i = iFirst; i < iNode->count; ++i) {
        ME_Node* child = iNode->children[static_cast<std::size_t>(i)];
        if (child) {
            child->parent = iNode;
            child->index = static_cast<std::int16_t>(i);
        }
    }
}

// count is a 16-bit mirror of the vector's size. Walks and bounds checks read count, so each
// change of the vector's length must be followed by this call.
void PrivSyncCount(ME_Node* iNode) {
    iNode->count = static_cast<std::int16_t>(iNode->children.size());
}

// Copies a node's own content but not its links: parent, index and children are left to the
// caller. Alignment modes and break marks are always copied; offsets, margins, the alignment mark
// and the equal-size flags only with iWithLayout.
void PrivCopyContent(const ME_Node& iSource, ME_Node& oCopy, bool iWithLayout) {
    oCopy.kind = iSource.kind;
    oCopy.charStyle = iSource.charStyle;
    oCopy.sizeLevel = iSource.sizeLevel;
    // The number is duplicated, since each node deletes its own; a shared pointer would be freed
    // twice.
    if (iSource.number)
        oCopy.number = new ME_Number(*iSource.number);
    oCopy.charCode = iSource.charCode;
    oCopy.rows = iSource.rows;
    oCopy.columns = iSource.columns;
    oCopy.bits = iSource.bits;
    oCopy.name = iSource.name;
    oCopy.glyphOffsetX = iSource.glyphOffsetX;
    oCopy.flattened = iSource.flattened;
    oCopy.variant = iSource.variant;
    oCopy.slant = iSource.slant;
    oCopy.weight = iSource.weight;
    oCopy.font = iSource.font;
    oCopy.pointSize = iSource.pointSize;
    oCopy.alignMode = iSource.alignMode;
    oCopy.listAlign = iSource.listAlign;
    oCopy.breakMark = iSource.breakMark;
    oCopy.tooWide = iSource.tooWide;
    oCopy.functionId = iSource.functionId;
    oCopy.quoted = iSource.quoted;
    oCopy.functionName = iSource.functionName;
    if (iWithLayout) {
        oCopy.userX = iSource.userX;
        oCopy.userY = iSource.userY;
        oCopy.marginTop = iSource.marginTop;
        oCopy.marginBottom = iSource.marginBottom;
        oCopy.marginLeft = iSource.marginLeft;
        oCopy.marginRight = iSource.marginRight;
        oCopy.alignMark = iSource.alignMark;
        oCopy.equalColumns = iSource.equalColumns;
        oCopy.equalRows = iSource.equalRows;
    }
}

// Works from an explicit stack instead of recursion, so a deeply nested expression does not use up
// the call stack. For a null source it returns before writing oNodes.
ME_Node* PrivCopy(const ME_Node* iNode, bool iWithLayout, long* oNodes = nullptr) {
    if (!iNode)
        return nullptr;
    // Records are made in preorder, so that the copy lies in memory in the order walks visit it.
    struct SPending {
        const ME_Node* source;
        ME_Node* parent; // the copy of the source's parent; null for the root
        std::size_t index;
    };
    ME_Node* root = nullptr;
    long made = 0;
    ME_PendingStack<SPending> pending;
    pending.Push({iNode, nullptr, 0});
    while (!pending.Empty()) {
        const SPending entry = pending.Pop();
        // The prefetch is only a hint to the processor; leaving it out would not change the
        // result.
        if (const SPending* ahead = pending.Below(ME_kPrefetchDepth))
            __builtin_prefetch(ahead->source);
        const ME_Node* source = entry.source;
        auto* copy = new ME_Node;
        // The copied root keeps the parent and index of a fresh node; ME_CopyTreeAt fills them in
        // afterwards.
        if (entry.parent) {
            copy->parent = entry.parent;
            copy->index = static_cast<std::int16_t>(entry.index);
            entry.parent->children[entry.index] = copy;
        } else {
            root = copy;
        }
        PrivCopyContent(*source, *copy, iWithLayout);
        const std::size_t n = source->children.size();
        // The slots must exist before the children are popped, because each child's copy writes
        // itself into its parent's slot by index.
        copy->children.resize(n);
        PrivSyncCount(copy);
        // The first child goes on top, so that it is made first.
        for (std::size_t i = n; i-- > 0;)
            pending.Push({source->children[i], copy, i});
        made++;
    }
    if (oNodes)
        *oNodes = made;
    return root;
}

} // namespace

void* ME_Node::operator new(std::size_t iSize) {
    // The pool hands out blocks of one size, so a request of another size goes to the global
    // allocator. The delete operator repeats exactly this test; if the two differed, a block would
    // go back to the wrong allocator.
    if (!ME_kRecordPoolsInUse || iSize != sizeof(ME_Node))
        return ::operator new(iSize);
    return sNodePool.Allocate();
}

void ME_Node::operator delete(void* iRecord, std::size_t iSize) noexcept {
    if (!ME_kRecordPoolsInUse || iSize != sizeof(ME_Node))
        ::operator delete(iRecord);
    else
        sNodePool.Release(iRecord);
}

ME_Node* ME_NewNode(int iKind, int iChildCount) {
    auto* node = new ME_Node;
    node->kind = static_cast<std::int16_t>(iKind);
    // A negative count is taken as 0. The slots start out null, to be filled by the caller.
    node->children.assign(static_cast<std::size_t>(std::max(iChildCount, 0)), nullptr);
    PrivSyncCount(node);
    return node;
}

// Links one way only: the node points to its parent, but the parent's slot is not written, so the
// caller has to store the result there.
ME_Node* ME_NewNodeAt(ME_Node* iParent, int iIndex, int iKind, int iChildCount, std::int32_t iFunctionId,
                      std::int16_t iFont) {
    ME_Node* node = ME_NewNode(iKind, iChildCount);
    node->parent = iParent;
    node->index = static_cast<std::int16_t>(iIndex);
    node->functionId = iFunctionId;
    node->font = iFont;
    return node;
}

ME_Node* ME_NewPrompt(ME_Node* iParent, int iIndex) {
    return ME_NewNodeAt(iParent, iIndex, ME_KIND_prompt, 0, -1, 0);
}

// The new node takes over its operand and sets the operand's parent and index, as the two- and
// three-operand forms do. A null operand leaves an empty slot.
ME_Node* ME_NewUnary(int iKind, ME_Node* iOne) {
    ME_Node* node = ME_NewNode(iKind, 1);
    node->children[0] = iOne;
    PrivRenumberFrom(node, 0);
    return node;
}

ME_Node* ME_NewBinary(int iKind, ME_Node* iOne, ME_Node* iTwo) {
    ME_Node* node = ME_NewNode(iKind, 2);
    node->children[0] = iOne;
    node->children[1] = iTwo;
    PrivRenumberFrom(node, 0);
    return node;
}

ME_Node* ME_NewTernary(int iKind, ME_Node* iOne, ME_Node* iTwo, ME_Node* iThree) {
    ME_Node* node = ME_NewNode(iKind, 3);
    node->children[0] = iOne;
    node->children[1] = iTwo;
    node->children[2] = iThree;
    PrivRenumberFrom(node, 0);
    return node;
}

ME_Node* ME_NewNumber(double iValue) {
    ME_Node* node = ME_NewNode(ME_KIND_num, 0);
    // The node owns this record; ME_FreeNode or ME_ReleaseContent deletes it.
    node->number = new ME_Number;
    node->number->value = iValue;
    return node;
}

ME_Node* ME_NewIdentifierFromChar(char iCharacter) {
    ME_Node* node = ME_NewNode(ME_KIND_string, 0);
    node->font = 1;
    // A quote character opens an empty quoted string: it sets the flag and is not stored in the
    // name.
    if (iCharacter == '"')
        node->quoted = 1;
    else
        node->name.assign(1, iCharacter);
    return node;
}

ME_Node* ME_NewIdentifier(std::string_view iText) {
    ME_Node* node = ME_NewNode(ME_KIND_string, 0);
    node->font = 1;
    if (!iText.empty() && iText.front() == '"') {
        node->quoted = 1;
        // The first and last characters are cut off, so a quoted abc of five characters keeps
        // substr(1, 3), which is abc. The last one is dropped without a look at what it is. A lone
        // quote gives an empty name, and the size test keeps the subtraction from wrapping below
        // zero.
        node->name.assign(iText.size() >= 2 ? iText.substr(1, iText.size() - 2) : std::string_view{});
    } else {
        node->name.assign(iText);
    }
    return node;
}

ME_Node* ME_NewChar(std::uint16_t iCode) {
    ME_Node* node = ME_NewNode(ME_KIND_char, 0);
    node->charCode = iCode;
    return node;
}

// Frees the whole subtree from an explicit stack, without recursion. It does not touch the
// parent's slot, so the caller must unlink the node or overwrite the slot.
void ME_FreeNode(ME_Node* iNode) {
    if (!iNode)
        return;
    ME_PendingStack<ME_Node*> pending;
    pending.Push(iNode);
    while (!pending.Empty()) {
        ME_Node* node = pending.Pop();
        if (ME_Node* const* ahead = pending.Below(ME_kPrefetchDepth))
            __builtin_prefetch(*ahead);
        // The children are put on the stack before the node goes, because its child list is
        // destroyed with it.
        for (ME_Node* child : node->children) {
            if (child)
                pending.Push(child);
        }
        delete node->number;
        delete node;
    }
}

// Frees what hangs below the node but keeps the node, with its kind, number and names.
void ME_FreeDescendants(ME_Node* iNode) {
    for (ME_Node* child : iNode->children)
        ME_FreeNode(child);
    iNode->children.clear();
    PrivSyncCount(iNode);
}

// Drops the child pointers without freeing the children, so they must have been moved elsewhere or
// freed before. The number, in contrast, is deleted here.
void ME_ReleaseContent(ME_Node* iNode) {
    iNode->children.clear();
    iNode->children.shrink_to_fit();
    PrivSyncCount(iNode);
    delete iNode->number;
    iNode->number = nullptr;
    iNode->name.clear();
    iNode->functionName.clear();
}

void ME_SetChildCount(ME_Node* iNode, int iCount) {
    // Growing adds null slots. Shrinking forgets the pointers past the new end without freeing
    // their nodes, so the caller must have dealt with them.
    iNode->children.resize(static_cast<std::size_t>(std::max(iCount, 0)), nullptr);
    if (iCount <= 0)
        iNode->children.shrink_to_fit();
    PrivSyncCount(iNode);
}

// Gives the destination the source's content and deletes the source record. The destination keeps
// its address, parent and index, so pointers to it stay valid, and also its own offsets, margins,
// alignment modes and break mark.
void ME_MoveInto(ME_Node* iSource, ME_Node* iDestination) {
    if (iSource == iDestination)
        return;
    // The owned parts are taken out first, because the source may be a child of the destination,
    // as in ME_DetachChild, and the destination's child list is about to be cleared.
    ME_Children children = std::move(iSource->children);
    ME_Number* number = std::exchange(iSource->number, nullptr);
    std::string name = std::move(iSource->name);
    std::string functionName = std::move(iSource->functionName);

    // The destination's former children are only forgotten here, so the caller must have freed
    // them or still hold them.
    ME_ReleaseContent(iDestination);
    ME_Node& d = *iDestination;
    const ME_Node& s = *iSource;
    d.kind = s.kind;
    d.charStyle = s.charStyle;
    d.sizeLevel = s.sizeLevel;
    d.number = number;
    d.charCode = s.charCode;
    d.rows = s.rows;
    d.columns = s.columns;
    d.bits = s.bits;
    d.name = std::move(name);
    d.glyphOffsetX = s.glyphOffsetX;
    d.flattened = s.flattened;
    d.variant = s.variant;
    d.slant = s.slant;
    d.weight = s.weight;
    d.font = s.font;
    d.pointSize = s.pointSize;
    d.functionId = s.functionId;
    d.quoted = s.quoted;
    d.functionName = std::move(functionName);
    d.children = std::move(children);
    PrivSyncCount(iDestination);
    // The adopted children still name the source as their parent and must be turned to the
    // destination before the source is deleted. The source has given up its number and children by
    // then, so a plain delete releases nothing twice.
    PrivRenumberFrom(iDestination, 0);
    delete iSource;
}

// The old descendants are freed first, so iNew must not lie inside iOld. Afterwards iOld holds the
// new content and the iNew pointer is dead.
void ME_ReplaceNode(ME_Node* iNew, ME_Node* iOld) {
    ME_FreeDescendants(iOld);
    ME_MoveInto(iNew, iOld);
}

void ME_Renumber(ME_Node* iNode, int iFirst) {
    // For callers that changed the child list directly: the count has to be right first, since the
    // renumbering loop runs up to it.
    PrivSyncCount(iNode);
    PrivRenumberFrom(iNode, std::max(iFirst, 0));
}

void ME_InsertPrompt(ME_Node* iNode, int iIndex) {
    // An index equal to the count is allowed and appends the prompt; one outside the range is
    // moved to the nearer end.
    iIndex = std::clamp(iIndex, 0, static_cast<int>(iNode->count));
    iNode->children.insert(iNode->children.begin() + iIndex, ME_NewPrompt(iNode, iIndex));
    PrivSyncCount(iNode);
    PrivRenumberFrom(iNode, iIndex);
}

// Only unlinks: the child survives with a null parent, and whoever called must keep or free it. A
// caller needs the pointer before the call, since the slot then holds the next sibling.
void ME_RemoveChild(ME_Node* iNode, int iIndex) {
    if (iIndex < 0 || iIndex >= iNode->count)
        return;
    ME_Node* child = iNode->children[static_cast<std::size_t>(iIndex)];
    iNode->children.erase(iNode->children.begin() + iIndex);
    PrivSyncCount(iNode);
    PrivRenumberFrom(iNode, iIndex);
    if (child)
        child->parent = nullptr;
}

void ME_DropChild(ME_Node* iNode, int iIndex) {
    if (iIndex < 0 || iIndex >= iNode->count)
        return;
    ME_Node* child = iNode->children[static_cast<std::size_t>(iIndex)];
    ME_RemoveChild(iNode, iIndex);
    ME_FreeNode(child);
}

// Takes an operand out without freeing it. A node with two children is replaced in place by the
// one that remains: removing child 0 of a + b turns the node itself into b. With another count the
// node just loses the slot.
void ME_DetachChild(ME_Node* iNode, int iIndex) {
    if (iIndex < 0 || iIndex >= iNode->count)
        return;
    if (iNode->count == 2) {
        ME_Node* removed = iNode->children[static_cast<std::size_t>(iIndex)];
        ME_Node* other = iNode->children[static_cast<std::size_t>(1 - iIndex)];
        ME_MoveInto(other, iNode);
        if (removed)
            removed->parent = nullptr;
    } else {
        ME_RemoveChild(iNode, iIndex);
    }
}

void ME_DeleteChild(ME_Node* iNode, int iIndex) {
    if (iIndex < 0 || iIndex >= iNode->count)
        return;
    // The pointer is read before detaching, because that call may overwrite the node with the
    // other child's content.
    ME_Node* removed = iNode->children[static_cast<std::size_t>(iIndex)];
    ME_DetachChild(iNode, iIndex);
    ME_FreeNode(removed);
}

void ME_ShiftChildrenRight(ME_Node* iNode, int iCount) {
    // The limit keeps the last write inside the list, as this function moves pointers and never
    // grows it.
    iCount = std::min(iCount, static_cast<int>(iNode->count) - 1);
    // Runs from the high end so that no pointer is overwritten before it is copied. Children a, b
    // and an empty slot with a count of 2 become a, a, b: slot 0 still holds its old pointer and
    // the caller must refill it, while the old pointer in the last slot written is lost.
    for (int i = iCount; i > 0; --i)
        iNode->children[static_cast<std::size_t>(i)] = iNode->children[static_cast<std::size_t>(i - 1)];
    PrivRenumberFrom(iNode, 1);
}

// Replaces a child by its own children, in their order and at its place.
bool ME_SpliceChild(ME_Node* iNode, int iIndex) {
    if (iIndex < 0 || iIndex >= iNode->count)
        return false;
    ME_Node* child = iNode->children[static_cast<std::size_t>(iIndex)];
    // The child's slot goes and its children come: 3 children, one of them with 2, give 3 - 1 + 2
    // = 4. If that exceeds the limit, or the child has no children, the tree is left untouched.
    if (!child || child->count == 0 || iNode->count - 1 + child->count > ME_kMaxChildren)
        return false;
    ME_Children grandchildren = std::move(child->children);
    // The wrapper must be empty before it is freed below, or ME_FreeNode would take the
    // grandchildren with it.
    child->children.clear();
    PrivSyncCount(child);
    iNode->children.erase(iNode->children.begin() + iIndex);
    iNode->children.insert(iNode->children.begin() + iIndex, grandchildren.begin(), grandchildren.end());
    PrivSyncCount(iNode);
    PrivRenumberFrom(iNode, iIndex);
    ME_FreeNode(child);
    return true;
}

void ME_RenameIdentifiers(ME_Node* iTree, std::string_view iOld, std::string_view iNew) {
    for (ME_Node* node = iTree; node; node = ME_NextInPreorder(node, iTree)) {
        if (node->kind == ME_KIND_string && node->name == iOld)
            node->name.assign(iNew);
    }
}

ME_Node* ME_CopyTree(const ME_Node* iNode) {
    return PrivCopy(iNode, false);
}

ME_Node* ME_CopyTreeCounted(const ME_Node* iNode, long& oNodes) {
    // Set beforehand, because the copy leaves the count unwritten for a null tree.
    oNodes = 0;
    return PrivCopy(iNode, false, &oNodes);
}

ME_Node* ME_CopyTreeWithLayout(const ME_Node* iNode) {
    return PrivCopy(iNode, true);
}

// Points the copy at its future parent but does not store it there; the caller fills the slot.
ME_Node* ME_CopyTreeAt(const ME_Node* iNode, ME_Node* iParent, int iIndex) {
    ME_Node* copy = PrivCopy(iNode, false);
    if (copy) {
        copy->parent = iParent;
        copy->index = static_cast<std::int16_t>(iIndex);
    }
    return copy;
}

ME_Node* ME_FirstLeaf(ME_Node* iNode) {
    while (iNode && iNode->count > 0)
        iNode = iNode->children.front();
    return iNode;
}

ME_Node* ME_LastLeaf(ME_Node* iNode) {
    while (iNode && iNode->count > 0)
        iNode = iNode->children.back();
    return iNode;
}

// Climbs until a node on the way up has a right sibling and returns that sibling, not its first
// leaf. The subtree of iNode is skipped, and no root bounds the climb.
ME_Node* ME_NextAfter(ME_Node* iNode) {
    for (ME_Node* node = iNode; node && node->parent; node = node->parent) {
        if (node->index + 1 < node->parent->count)
            return node->parent->children[static_cast<std::size_t>(node->index + 1)];
    }
    return nullptr;
}

// The mirror image of ME_NextAfter: it returns the left sibling itself, not the last leaf under
// it.
ME_Node* ME_PreviousBefore(ME_Node* iNode) {
    for (ME_Node* node = iNode; node && node->parent; node = node->parent) {
        if (node->index > 0)
            return node->parent->children[static_cast<std::size_t>(node->index - 1)];
    }
    return nullptr;
}

// Reads the links at the time of the step, so a loop may change the current node's children before
// stepping, but must not free the node itself.
ME_Node* ME_NextInPreorder(ME_Node* iNode, const ME_Node* iRoot) {
    if (iNode->count > 0)
        return iNode->children.front();
    // Stopping at iRoot keeps the walk inside the subtree; without it the siblings of iRoot would
    // be visited as well.
    for (ME_Node* node = iNode; node != iRoot && node->parent; node = node->parent) {
        if (node->index + 1 < node->parent->count)
            return node->parent->children[static_cast<std::size_t>(node->index + 1)];
    }
    return nullptr;
}

int ME_CountNodes(const ME_Node* iNode) {
    if (!iNode)
        return 0;
    int count = 0;
    (void)ME_VisitPreorder(iNode, [&count](const ME_Node*) {
        ++count;
        return true;
    });
    return count;
}

// A node counts as its own ancestor, which ME_CommonAncestor relies on.
bool ME_IsAncestor(const ME_Node* iA, const ME_Node* iB) {
    for (const ME_Node* node = iB; node; node = node->parent) {
        if (node == iA)
            return true;
    }
    return false;
}

// Climbs from iA and takes the first node that also holds iB, which makes it the nearest. If one
// node contains the other, the result is the containing one; nodes of separate trees give null.
ME_Node* ME_CommonAncestor(ME_Node* iA, ME_Node* iB) {
    for (ME_Node* node = iA; node; node = node->parent) {
        if (ME_IsAncestor(node, iB))
            return node;
    }
    return nullptr;
}

// Tells through which child of the ancestor the node is reached. The result is -1 when the node is
// the ancestor itself or does not lie below it.
int ME_ChildIndexOnPath(const ME_Node* iAncestor, const ME_Node* iNode) {
    for (const ME_Node* node = iNode; node && node != iAncestor; node = node->parent) {
        if (node->parent == iAncestor)
            return node->index;
    }
    return -1;
}

// Compares the structure and the content that matters for each kind. Fonts, sizes, offsets and
// marks do not count.
bool ME_TreesEqual(const ME_Node* iA, const ME_Node* iB) {
    struct SPair {
        const ME_Node* a;
        const ME_Node* b;
    };
    ME_PendingStack<SPair> pending;
    pending.Push({iA, iB});
    while (!pending.Empty()) {
        auto [a, b] = pending.Pop();
        if (!a || !b) {
            // Two empty slots are equal; the rest of the trees still decides.
            if (a != b)
                return false;
            continue;
        }
        // Equal counts also guard the loop below, which indexes both child lists with the size of
        // the first.
        if (a->kind != b->kind || a->count != b->count)
            return false;
        switch (a->kind) {
        case ME_KIND_num:
            // A node without a number equals nothing, not even another such node. The values are
            // compared exactly, so a NaN makes the trees unequal while 0 and -0 match.
            if (!a->number || !b->number || !(a->number->value == b->number->value))
                return false;
            break;
        case ME_KIND_char:
        case ME_KIND_dummy:
            if (a->charCode != b->charCode || a->charStyle != b->charStyle)
                return false;
            break;
        case ME_KIND_string:
            if (a->name != b->name || a->quoted != b->quoted)
                return false;
            break;
        case ME_KIND_customfxn:
        case ME_KIND_aggfxn:
            // Two calls of different functions are different expressions.
            if (a->functionId != b->functionId || (a->functionId == -1 && a->functionName != b->functionName))
                return false;
            break;
        default:
            break;
        }
        for (std::size_t i = a->children.size(); i-- > 0;)
            pending.Push({a->children[i], b->children[i]});
    }
    return true;
}

bool ME_ContainsChar(const ME_Node* iTree, std::uint16_t iCode) {
    // The visitor returns false at the first match to end the walk, and the result is negated to
    // turn a walk cut short into true.
    return !ME_VisitPreorder(iTree, [iCode](const ME_Node* iNode) {
        return iNode->kind != ME_KIND_char || iNode->charCode != iCode;
    });
}

void ME_StripParenthesesAt(ME_Node* ioNode) {
    // The loop peels nested brackets, so ((x)) becomes x within the same record and pointers to
    // the node stay valid. An "id" with any other number of children is kept, since the move would
    // lose the rest.
    while (ioNode->kind == ME_KIND_id && ioNode->count == 1)
        ME_MoveInto(ioNode->children.front(), ioNode);
}

void ME_StripParentheses(ME_Node* iTree) {
    (void)ME_VisitPreorder(iTree, [](ME_Node* iNode) {
        ME_StripParenthesesAt(iNode);
        return true;
    });
}
