// ME_Integration.h: integration steps, sums and products taken apart or written out, and substitutions.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

/// One integration step on an "int" node; without a differential nothing happens.
void ME_IntegrateNode(ME_Node* ioIntegral);
/// Strips parentheses and takes one integration step on every "int" node, children first, until the
/// budget is spent, then simplifies the tree: the tree ME_StripParenthesesAt in preorder, ME_IntegrateNode
/// in postorder and ME_SimplifyTree give, in one walk. A node outside every integral is simplified when
/// visited; an integral's result is simplified whole once it is taken.
void ME_IntegrateEverySimplified(ME_Node* ioTree);
/// Takes the first term out of a "sum" (iSum) or "prod" with three children: body, i = a, b.
void ME_PeelFirstTerm(ME_Node* ioNode, bool iSum);
/// Writes out a sum or product whose bounds are plain numbers at most 100 apart as a node of the kind.
void ME_WriteOut(ME_Node* ioNode, int iKind);
/// Evaluates the evaluation bar: e at v = w, or F(b) − F(a) as two new bars.
void ME_EvaluateSubstitution(ME_Node* ioSubstitution);
/// Replaces the node by a copy of w when it is the variable v; a letter carrying v's decorations keeps
/// the rest of its own on the copy.
void ME_ReplaceVariable(ME_Node* ioNode, const ME_Node* iV, const ME_Node* iW);
/// Whether decorated letter n carries every decoration of v.
[[nodiscard]] bool ME_CarriesDecorations(std::uint16_t iN, std::uint16_t iV);
/// The decorations of n without v's (n carries them).
[[nodiscard]] std::uint16_t ME_RemoveDecorations(std::uint16_t iN, std::uint16_t iV);
/// The merge of two decorations; false on a conflict.
[[nodiscard]] bool ME_MergeDecorations(std::uint16_t iP, std::uint16_t iQ, std::uint16_t& oMerged);
