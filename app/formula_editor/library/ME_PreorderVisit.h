// ME_PreorderVisit.h: a preorder visit of a tree that keeps the nodes still to be visited on a stack.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// Calls iVisit on every node of the tree in preorder (the order of ME_NextInPreorder) until it returns
/// false, and gives false when a visit stopped it. A visit may change the visited node's own content and
/// children, which are then the ones visited next, but no other node. The nodes still to be visited wait
/// on a stack instead of being found again through parents and indexes, so that the memory reads of
/// siblings overlap; small trees need no allocation.
template <typename Node, typename Visit> bool ME_VisitPreorder(Node* iTree, Visit&& iVisit) {
    if (!iTree)
        return true;
    constexpr std::size_t kInline = 64;
    Node* inlineSlots[kInline];
    std::vector<Node*> grown;
    Node** slots = inlineSlots;
    std::size_t capacity = kInline, size = 0;
    slots[size++] = iTree;
    while (size > 0) {
        Node* node = slots[--size];
        if (!iVisit(node))
            return false;
        const std::size_t count = node->children.size();
        if (size + count > capacity) {
            if (grown.empty())
                grown.assign(inlineSlots, inlineSlots + size);
            capacity = std::max(2 * capacity, size + count);
            grown.resize(capacity);
            slots = grown.data();
        }
        // The first child goes on top, so that it is visited first.
        for (std::size_t i = count; i-- > 0;) {
            if (Node* child = node->children[i])
                slots[size++] = child;
        }
    }
    return true;
}
