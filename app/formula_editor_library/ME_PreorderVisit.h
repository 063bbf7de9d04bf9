// ME_PreorderVisit.h: a preorder visit of a tree that keeps the nodes still to be visited on a stack.
#pragma once

#include "ME_PendingStack.h"

#include <cstddef>

/// How many nodes ahead on their stacks the walks of whole trees fetch a record.
inline constexpr std::size_t ME_kPrefetchDepth = 4;

/// Calls iVisit on every node of the tree in preorder (the order of ME_NextInPreorder) until it returns
/// false, and gives false when a visit stopped it. A visit may change the visited node's own content and
/// children, which are then the ones visited next, but no other node. The nodes still to be visited wait
/// on a stack instead of being found again through parents and indexes, so that the memory reads of
/// siblings overlap; small trees need no allocation.
template <typename Node, typename Visit> bool ME_VisitPreorder(Node* iTree, Visit&& iVisit) {
    if (!iTree)
        return true;
    ME_PendingStack<Node*> pending;
    pending.Push(iTree);
    while (!pending.Empty()) {
        Node* node = pending.Pop();
        // A node a few visits ahead is fetched meanwhile: in a large tree most records are out of cache.
        if (Node* const* ahead = pending.Below(ME_kPrefetchDepth))
            __builtin_prefetch(*ahead);
        if (!iVisit(node))
            return false;
        // The first child goes on top, so that it is visited first.
        for (std::size_t i = node->children.size(); i-- > 0;) {
            if (Node* child = node->children[i])
                pending.Push(child);
        }
    }
    return true;
}
