// ME_PostorderVisit.h: a post-order visit of a tree that keeps the nodes still to be visited on a stack.
#pragma once

#include "ME_PendingStack.h"
#include "ME_PreorderVisit.h"

#include <cstddef>

/// ME_VisitPostorder that also calls iPrepare on every node when the walk reaches it, before its children
/// are taken: iPrepare may rewrite the node's own content and children, which are then the ones visited.
/// Each node is prepared before any node of its subtree and visited after all of them, so when
/// iPrepare and iVisit each change and read only the node's subtree, the tree is the one a preorder walk
/// of iPrepare and then a post-order walk of iVisit give.
template <typename Prepare, typename Visit>
void ME_VisitPostorder(ME_Node* iTree, Prepare&& iPrepare, Visit&& iVisit) {
    if (!iTree)
        return;
    struct SEntry {
        ME_Node* node;
        bool childrenDone;
    };
    ME_PendingStack<SEntry> pending;
    pending.Push({iTree, false});
    while (!pending.Empty()) {
        const SEntry entry = pending.Pop();
        if (const SEntry* ahead = pending.Below(ME_kPrefetchDepth); ahead && !ahead->childrenDone)
            __builtin_prefetch(ahead->node);
        ME_Node* node = entry.node;
        if (!entry.childrenDone) {
            iPrepare(node);
            if (!node->children.empty()) {
                pending.Push({node, true});
                // The first child goes on top, so that it is visited first.
                for (std::size_t i = node->children.size(); i-- > 0;) {
                    if (ME_Node* child = node->children[i])
                        pending.Push({child, false});
                }
                continue;
            }
        }
        iVisit(node);
    }
}

/// Calls iVisit on every node of the tree after its children, ending with the tree's root: the order of a
/// walk that follows parents and indexes, for visits that change nothing outside the visited node's own
/// subtree. A node's children to visit are the ones it has when the walk reaches it, before any of them is
/// visited; a visit may rewrite the visited node and its subtree in place (new nodes are not visited).
/// The nodes still to be visited wait on a stack, so that records a few visits ahead are fetched while
/// the current one is handled; small trees need no allocation.
template <typename Visit> void ME_VisitPostorder(ME_Node* iTree, Visit&& iVisit) {
    ME_VisitPostorder(
        iTree, [](ME_Node*) {}, iVisit);
}
