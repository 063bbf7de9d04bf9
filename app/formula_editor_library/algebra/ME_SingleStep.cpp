// ME_SingleStep.cpp: the kind-driven single step.
#include "ME_SingleStep.h"

#include "ME_AlgebraOptions.h"
#include "ME_Derivatives.h"
#include "ME_Integration.h"
#include "ME_Simplifier.h"
#include "ME_TermMoves.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Typing.h"
#include "app/formula_editor_library/ME_Rewrite.h"

#include <initializer_list>
#include <vector>

namespace {

// Rewrites the selected node in place by one step picked from its kind. ME_SingleStep strips
// parentheses, tests the kinds in turn and hands products and fractions to AbsorbFactors and
// SplitFraction, doing the other kinds in its own branches. Most rewrites share one pattern: Take
// detaches a part, Make or ME_NewNode builds a node around the parts, and ME_ReplaceNode puts the
// result where the old node stood. AbsorbFactors works through the editor's caret instead, because
// ME_MoveTerm acts on the caret. A kind without a step returns before the shared simplification at
// the end.
ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

ME_Node* Make(int iKind, std::initializer_list<ME_Node*> iChildren) {
    ME_Node* node = ME_NewNode(iKind, 0);
    node->children.assign(iChildren.begin(), iChildren.end());
    ME_Renumber(node, 0);
    return node;
}

// The prompt left in the slot keeps the child count and the other indexes unchanged, so several
// children can be taken by their original index. The caller owns the detached child.
ME_Node* Take(ME_Node* ioNode, int iIndex) {
    ME_Node* child = Kid(ioNode, iIndex);
    ioNode->children[static_cast<std::size_t>(iIndex)] = ME_NewPrompt(ioNode, iIndex);
    child->parent = nullptr;
    return child;
}

void Tidy(ME_Node* ioNode) {
    ME_SimplifyTree(ioNode);
    ME_NormaliseSigns(ioNode);
}

bool IsNotation(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_function) && iNode->count == 2 &&
           (Is(Kid(iNode, 0), ME_KIND_optotal) || Is(Kid(iNode, 0), ME_KIND_oppartial));
}

// Three numerators are handled: (a + b)/c gives a/c + b/c, sqrt(u)/c gives sqrt(u/c^2), and u^n/c
// gives (u/c^(1/n))^n. With another numerator the fraction stays as it is.
void SplitFraction(ME_Node* ioS) {
    ME_Node* top = Kid(ioS, 0);
    if ((Is(top, ME_KIND_plus) || Is(top, ME_KIND_equal)) && top->count >= 1) {
        ME_Node* denominator = Take(ioS, 1);
        // The first term takes the denominator itself and may rewrite it, so the later terms are
        // given copies of this untouched model.
        ME_Node* model = ME_CopyTree(denominator);
        for (int i = 0; i < top->count; ++i) {
            ME_Node* t = Kid(top, i);
            (void)ME_DivideBy(t, i == 0 ? denominator : ME_CopyTree(model));
            Tidy(t);
        }
        ME_FreeNode(model);
        ME_ReplaceNode(Take(ioS, 0), ioS);
    } else if (Is(top, ME_KIND_sqrt) && top->count == 1) {
        ME_Node* u = Take(top, 0);
        ME_Node* denominator = Take(ioS, 1);
        ME_ReplaceNode(
            Make(ME_KIND_sqrt,
                 {Make(ME_KIND_over, {u, Make(ME_KIND_power, {denominator, ME_NewValueNumber(2.0)})})}),
            ioS);
        if (ME_Options().optSimplifyAfter)
            Tidy(Kid(ioS, 0));
    } else if (Is(top, ME_KIND_power) && top->count == 2) {
        ME_Node* n = Take(top, 1);
        ME_Node* u = Take(top, 0);
        ME_Node* denominator = Take(ioS, 1);
        // The exponent is copied here because the original n becomes the outer exponent below:
        // u^3/c needs one 3 in c^(1/3) and one outside.
        ME_Node* root =
            Make(ME_KIND_power, {denominator, Make(ME_KIND_over, {ME_NewValueNumber(1.0), ME_CopyTree(n)})});
        ME_ReplaceNode(Make(ME_KIND_power, {Make(ME_KIND_over, {u, root}), n}), ioS);
        if (ME_Options().optSimplifyAfter)
            Tidy(Kid(ioS, 0));
    }
}

bool Absorbs(const ME_Node* iNode) {
    switch (iNode->kind) {
    case ME_KIND_sum:
    case ME_KIND_prod:
    case ME_KIND_int:
    case ME_KIND_oint:
    case ME_KIND_plus:
    case ME_KIND_equal:
    case ME_KIND_sqrt:
    case ME_KIND_power:
        return true;
    default:
        return false;
    }
}

/// Selects factors first … last of the product, gathered into one node when more than one, and moves
/// them into their neighbour in the direction.
void MoveFactorsIn(ME_Node* ioProduct, int iFirst, int iLast, int iDirection) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (iFirst < iLast) {
        editor->current = ioProduct;
        editor->mode = 1;
        editor->selStart = static_cast<std::int16_t>(iFirst);
        editor->selEnd = static_cast<std::int16_t>(iLast);
        ME_GroupRange();
    } else {
        ME_SetCaret(Kid(ioProduct, iFirst), 0);
    }
    ME_MoveTerm(iDirection, false, true);
}

/// The last factor that can take the others in absorbs them.
void AbsorbFactors(ME_Node* ioProduct) {
    int target = -1;
    for (int i = ioProduct->count - 1; i >= 0 && target < 0; --i) {
        if (Absorbs(Kid(ioProduct, i)))
            target = i;
    }
    const int last = ioProduct->count - 1;
    if (target < 0 || last < 1)
        return;
    if (target == 0) {
        MoveFactorsIn(ioProduct, 1, last, -1);
    } else if (target == last) {
        MoveFactorsIn(ioProduct, 0, last - 1, +1);
    } else {
        // The factors after the target go in first, since removing them leaves the target's index
        // valid for the second move.
        MoveFactorsIn(ioProduct, target + 1, last, -1);
        // The first move may have collapsed the product or changed its factors, so its kind and
        // length are checked again before indexes are used.
        if (Is(ioProduct, ME_KIND_times) && target < ioProduct->count && target > 0)
            MoveFactorsIn(ioProduct, 0, target - 1, +1);
    }
    ME_SetCaret(ioProduct, 0);
}

} // namespace

void ME_SingleStep(ME_Node* ioSelection) {
    ME_Node* s = ioSelection;
    if (!s)
        return;
    ME_StripParentheses(s);
    if (Is(s, ME_KIND_plus)) {
        // With a + b the terms become -a and -b, and the whole is then negated to -(-a - b). The
        // loop runs over a copy of the child list because wrapping may change the original.
        for (ME_Node* term : std::vector<ME_Node*>(s->children)) {
            (void)ME_WrapInMinus(term);
            ME_SimplifyTree(term);
        }
        (void)ME_WrapInMinus(s);
    } else if (Is(s, ME_KIND_times)) {
        AbsorbFactors(s);
    } else if (IsNotation(s)) {
        // The switch limits differentiation to one level and lasts for this branch. Derivatives
        // still open afterwards are turned back into notation.
        const ME_COptionScope step(&ME_AlgebraOptions::optOneStep, true);
        ME_NotationToDerivatives(s);
        if (ME_IsDerivativeNode(s))
            ME_DifferentiateNode(s);
        else
            ME_DifferentiateTree(s);
        ME_DerivativesToNotation(s);
    } else if (Is(s, ME_KIND_over) && s->count == 2) {
        SplitFraction(s);
    } else if (Is(s, ME_KIND_power) && s->count == 2 && Is(Kid(s, 0), ME_KIND_equal)) {
        ME_Node* equation = Take(s, 0);
        ME_Node* n = Take(s, 1);
        for (int i = 0; i < equation->count; ++i) {
            ME_Node* side = Kid(equation, i);
            (void)ME_RaiseTo(side, i + 1 == equation->count ? n : ME_CopyTree(n));
            ME_SimplifyTree(side);
        }
        // No side has taken the exponent when the equation is empty, so it is freed here.
        if (equation->count == 0)
            ME_FreeNode(n);
        ME_ReplaceNode(equation, s);
    } else if (Is(s, ME_KIND_int)) {
        ME_IntegrateNode(s);
    } else if (Is(s, ME_KIND_sum) && s->count >= 1 && s->count <= 3 && Is(Kid(s, 0), ME_KIND_plus)) {
        ME_Node* body = Kid(s, 0);
        ME_Node* sums = ME_NewNode(ME_KIND_plus, 0);
        for (int i = 0; i < body->count; ++i) {
            ME_Node* sum = ME_NewNode(ME_KIND_sum, 0);
            // The term moves into its new sum while the limits are copied, so a sum of a + b over
            // k becomes two sums, each owning its limits.
            sum->children.push_back(Take(body, i));
            for (int k = 1; k < s->count; ++k)
                sum->children.push_back(ME_CopyTree(Kid(s, k)));
            ME_Renumber(sum, 0);
            sums->children.push_back(sum);
        }
        ME_Renumber(sums, 0);
        ME_ReplaceNode(sums, s);
    } else {
        return;
    }
    {
        const ME_COptionScope unsorted(&ME_AlgebraOptions::optSortFactors, false);
        // The children are simplified but not s itself, as simplifying s could join again what the
        // step has just taken apart.
        for (ME_Node* child : std::vector<ME_Node*>(s->children))
            ME_SimplifyTree(child);
    }
    ME_NormaliseSigns(s);
    ME_InvalidateCaretNode();
}
