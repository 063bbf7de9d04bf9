// ME_Derivatives.h: symbolic differentiation through derivative nodes, which exist only while a command
// runs.
#pragma once

#include "ME_Simplifier.h"

#include "app/formula_editor_library/ME_Node.h"

#include <vector>

/// The derivative nodes: two children, the expression and the variable. Not in the element table.
constexpr std::int16_t ME_KIND_partialDerivative = 8081;
constexpr std::int16_t ME_KIND_totalDerivative = 8082;

[[nodiscard]] inline bool ME_IsDerivativeNode(const ME_Node* iNode) {
    return iNode && (iNode->kind == ME_KIND_partialDerivative || iNode->kind == ME_KIND_totalDerivative);
}

/// Post-order over the subtree: d/dx and ∂/∂x notation becomes derivative nodes; notation with an order
/// keeps its place with the order lowered by one around a derivative node of its expression.
void ME_NotationToDerivatives(ME_Node* ioTree);
/// Every derivative node of the subtree becomes notation again, inner ones too.
void ME_DerivativesToNotation(ME_Node* ioTree);
/// ME_DerivativesToNotation, and whether the converted tree fits a command's budget (as
/// ME_CommandBudget::Fits), in one walk. The walk stops at the first node past the budget, leaving the
/// rest unconverted: the tree is then to be discarded.
[[nodiscard]] bool ME_DerivativesToNotationFits(ME_Node* ioTree);
/// ME_DerivativesToNotationFits that also collects the number nodes ME_NormalizeNumbers would retype in
/// the converted tree, in preorder.
[[nodiscard]] bool ME_DerivativesToNotationFits(ME_Node* ioTree, std::vector<ME_Node*>& oNumbers);
/// Post-order over the subtree: ME_DifferentiateNode on every derivative node.
void ME_DifferentiateTree(ME_Node* ioTree);
/// Rewrites one derivative node by the differentiation rules; the node's record receives the result.
/// New inner derivatives are differentiated at once unless optOneStep is on.
void ME_DifferentiateNode(ME_Node* ioDerivative);
/// The body of the differentiation commands on the current selection.
void ME_Differentiate();
/// ME_Differentiate; the last walk also checks the result's size and appends the numbers to normalise to
/// oNumbers, unless it gives ME_ResultCheck::unknown.
[[nodiscard]] ME_ResultCheck ME_Differentiate(std::vector<ME_Node*>& oNumbers);
