// ME_ExpressionChecks.cpp: the aggregate scan and the summary check.
#include "ME_ExpressionChecks.h"

#include "MEClientCallbacks.h"

namespace {

/// The next node in pre-order after the subtree of iNode, within the subtree of iRoot.
const ME_Node* PrivSkipSubtree(const ME_Node* iNode, const ME_Node* iRoot) {
    // Climbs until some ancestor has a next sibling. The test against iRoot comes first, so the
    // siblings of iRoot are not entered even when it is itself part of a larger tree.
    for (const ME_Node* node = iNode; node != iRoot && node->parent; node = node->parent) {
        if (node->index + 1 < node->parent->count)
            return node->parent->children[static_cast<std::size_t>(node->index + 1)];
    }
    return nullptr;
}

// Steps without a stack: the way back up rests on parent and on index being the node's position
// among its parent's children.
const ME_Node* PrivNext(const ME_Node* iNode, const ME_Node* iRoot) {
    return iNode->count > 0 ? iNode->children.front() : PrivSkipSubtree(iNode, iRoot);
}

bool PrivIsAggregateCall(const ME_Node& iNode) {
    return iNode.kind == ME_KIND_customfxn && ME_ClientIsAggregate(iNode.functionId);
}

} // namespace

bool ME_ScanAggregates(const ME_Node* iRoot, int& oPerCase) {
    bool found = false;
    for (const ME_Node* node = iRoot; node;) {
        if (PrivIsAggregateCall(*node)) {
            if (!ME_ClientIsSummary(node->functionId)) {
                oPerCase = 1;
                return true;
            }
            // Provisional: a per-case aggregate further on still overwrites this 0 with 1.
            oPerCase = 0;
            found = true;
            node = PrivSkipSubtree(node, iRoot);
            continue;
        }
        node = PrivNext(node, iRoot);
    }
    return found;
}

// A null root skips the loop and counts as one value, so the result is true.
bool ME_CheckExpression(const ME_Node* iRoot, void* iContext) {
    for (const ME_Node* node = iRoot; node;) {
        if (PrivIsAggregateCall(*node)) {
            if (!ME_ClientIsSummary(node->functionId))
                return false;
            node = PrivSkipSubtree(node, iRoot);
            continue;
        }
        if (node->kind == ME_KIND_string) {
            const std::int32_t index = node->quoted ? ME_ClientLookupLiteral(iContext, node->name.c_str())
                                                    : ME_ClientLookupName(iContext, node->name.c_str());
            if (ME_ClientIsCaseDependent(iContext, index))
                return false;
        }
        // Calls that are not aggregates are walked into, so a case-dependent name among their
        // arguments still fails the check.
        node = PrivNext(node, iRoot);
    }
    return true;
}
