// ME_Simplifier.h: the expression simplifier that the algebra commands and the term moves end with.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

/// Largest number of terms a product of sums or a power of a sum may be multiplied out to; larger
/// expansions are not made.
constexpr int ME_kMaxExpandedTerms = 10000;

/// Applies the rules of the node's kind to it, its children being simplified already; the node keeps its
/// record. Optional rules follow the switches of ME_Options().
void ME_SimplifyNode(ME_Node* ioNode);
/// ME_SimplifyNode on every node of the subtree that has children, after its children.
void ME_SimplifyTree(ME_Node* ioNode);
/// ME_SimplifyNode on each child, then on the node.
void ME_SimplifyChildrenAndNode(ME_Node* ioNode);
/// ME_SimplifyChildrenAndNode on each child, then ME_SimplifyNode on the node.
void ME_SimplifyTwoLevels(ME_Node* ioNode);
/// Moves signs outward after the subtree's children: no plain number below 0 is left, x^(1/2) shows as a
/// root, and a fraction with a negated numerator becomes a negated fraction.
void ME_NormaliseSigns(ME_Node* ioNode);
/// What a walk learnt of a result's size.
enum class ME_ResultCheck {
    fits,     // within ME_kMaxResultNodes nodes and ME_kMaxChildren children a node
    tooLarge, // past a limit
    unknown,  // derivative nodes remain, whose conversion the walk did not count
};
/// ME_NormaliseSigns, also counting the result and collecting the numbers that ME_NeedsNormalizing takes
/// (appended to oNumbers), in the same walk; oNodes, when given, receives the count.
[[nodiscard]] ME_ResultCheck ME_NormaliseSignsFits(ME_Node* ioNode, std::vector<ME_Node*>& oNumbers,
                                                   long* oNodes = nullptr);
/// Strips the parentheses of the current record's selection, simplifies it, normalises its signs and
/// invalidates its layout.
void ME_SimplifySelection();

/// Visits every node of the subtree after its children, ending with the subtree's root; a visit may
/// rewrite the visited node in place, whose new children are not visited.
template <typename Visit> void ME_WalkPostOrder(ME_Node* ioTree, Visit iVisit) {
    ME_Node* node = ME_FirstLeaf(ioTree);
    for (;;) {
        iVisit(node);
        if (node == ioTree || !node->parent)
            return;
        ME_Node* parent = node->parent;
        const int next = node->index + 1;
        if (next >= parent->count) {
            node = parent;
            continue;
        }
        // Later siblings are fetched while the next one's subtree is walked, their records first and then
        // their children, which the records locate.
        if (next + 4 < parent->count)
            __builtin_prefetch(parent->children[static_cast<std::size_t>(next + 4)]);
        if (next + 2 < parent->count) {
            const ME_Node* later = parent->children[static_cast<std::size_t>(next + 2)];
            if (!later->children.empty())
                __builtin_prefetch(later->children.data());
        }
        node = ME_FirstLeaf(parent->children[static_cast<std::size_t>(next)]);
    }
}

/// Whether factor a must come before factor b in a product's canonical order.
[[nodiscard]] bool ME_FactorPrecedes(const ME_Node* iA, const ME_Node* iB);
/// Puts the factors of a product in canonical order: the order of repeated exchange passes that swap a
/// factor with the one before it whenever it must precede it.
void ME_SortFactors(ME_Node* ioProduct);
