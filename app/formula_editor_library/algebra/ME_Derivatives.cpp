// ME_Derivatives.cpp: the differentiation rules and the conversions between notation and derivative nodes.
#include "ME_Derivatives.h"

#include "ME_AlgebraOptions.h"
#include "ME_CommandBudget.h"
#include "ME_Simplifier.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_PostorderVisit.h"
#include "app/formula_editor_library/ME_PreorderVisit.h"
#include "app/formula_editor_library/ME_Rewrite.h"
#include "app/formula_editor_library/ME_SymbolInfo.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr std::uint16_t kLetterE = 0x65;
constexpr double kLog10OfE = 0.4342944819032518;

ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

bool IsLetterE(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_char) && iNode->charCode == kLetterE;
}

bool SameLetter(const ME_Node* iA, const ME_Node* iB) {
    return Is(iA, ME_KIND_char) && Is(iB, ME_KIND_char) && iA->charCode == iB->charCode &&
           iA->charStyle == iB->charStyle;
}

ME_Node* Make(int iKind, std::initializer_list<ME_Node*> iChildren) {
    ME_Node* node = ME_NewNode(iKind, 0);
    node->children.assign(iChildren.begin(), iChildren.end());
    ME_Renumber(node, 0);
    ME_CommandBudget::Spend(1);
    return node;
}

ME_Node* Number(double iValue) {
    ME_CommandBudget::Spend(1);
    return ME_NewValueNumber(iValue);
}

ME_Node* Copy(const ME_Node* iTree) {
    return ME_CommandBudget::Copy(iTree);
}

ME_Node* Squared(ME_Node* iBase) {
    return Make(ME_KIND_power, {iBase, Number(2.0)});
}

ME_Node* MinusOne() {
    return Make(ME_KIND_minus, {Number(1.0)});
}

ME_Node* Negated(ME_Node* iNode) {
    return Make(ME_KIND_minus, {iNode});
}

ME_Node* Function(int iKind, const ME_Node* iArgument) {
    return Make(iKind, {Copy(iArgument)});
}

/// Builds the result of one rule and records the new inner derivatives in the order they are to be taken.
class CRule {
public:
    CRule(int iKind, const ME_Node* iVariable) : mKind(iKind), mVariable(iVariable) {}

    /// A new derivative of u, which the result takes over.
    ME_Node* D(ME_Node* iU) {
        ME_Node* node = Make(mKind, {iU, Copy(mVariable)});
        mPending.push_back(node);
        return node;
    }

    /// A new derivative of u that this call leaves as it is.
    ME_Node* Kept(ME_Node* iU) const { return Make(mKind, {iU, Copy(mVariable)}); }

    /// The inner derivatives, in the order they are differentiated.
    std::vector<ME_Node*> mPending;

private:
    int mKind;
    const ME_Node* mVariable;
};

/// The derivative of e by one of the table's rules, or nullptr when none applies; e is the rule's to use
/// or free (when nullptr is returned it is untouched).
ME_Node* ApplyRule(CRule& ioRule, ME_Node* ioE, const ME_Node* iV, bool iPartial) {
    const int kind = ioE->kind;
    const int n = ioE->count;
    ME_Node* const u = n >= 1 ? Kid(ioE, 0) : nullptr;
    const auto takeAll = [&](ME_Node* iResult) {
        ME_FreeNode(ioE);
        return iResult;
    };
    switch (kind) {
    case ME_KIND_num:
        return takeAll(Number(0.0));
    case ME_KIND_char:
        if (iPartial && !SameLetter(ioE, iV))
            return takeAll(Number(0.0));
        if (ioE->charCode == kLetterE || ioE->charCode == ME_SYMBOL_PI)
            return takeAll(Number(0.0));
        if (SameLetter(ioE, iV))
            return takeAll(Number(1.0));
        return nullptr;
    case ME_KIND_plus: {
        if (n == 0)
            return nullptr;
        ME_Node* sum = ME_NewNode(ME_KIND_plus, 0);
        for (ME_Node* term : ioE->children) {
            term->parent = nullptr;
            sum->children.push_back(ioRule.D(term));
        }
        ioE->children.clear();
        ME_Renumber(ioE, 0);
        ME_Renumber(sum, 0);
        return takeAll(sum);
    }
    case ME_KIND_times: {
        if (n < 2)
            return nullptr;
        ME_RemoveChild(ioE, 0);
        ME_Node* w = ioE;
        if (ioE->count == 1) {
            w = Kid(ioE, 0);
            ME_RemoveChild(ioE, 0);
            ME_FreeNode(ioE);
        }
        if (ME_IsPlainNumber(u))
            return Make(ME_KIND_times, {u, ioRule.D(w)});
        ME_Node* wCopy = Copy(w);
        ME_Node* uCopy = Copy(u);
        ME_Node* dw = ioRule.D(w);
        ME_Node* du = ioRule.D(uCopy);
        return Make(ME_KIND_plus, {Make(ME_KIND_times, {u, dw}), Make(ME_KIND_times, {wCopy, du})});
    }
    case ME_KIND_minus:
        if (n != 1)
            return nullptr;
        ME_RemoveChild(ioE, 0);
        return takeAll(Negated(ioRule.D(u)));
    case ME_KIND_over: {
        if (n != 2)
            return nullptr;
        ME_Node* b = Kid(ioE, 1);
        ME_RemoveChild(ioE, 1);
        ME_RemoveChild(ioE, 0);
        ME_FreeNode(ioE);
        ME_Node* a = u;
        ME_Node* aCopy = Copy(a);
        ME_Node* bCopy = Copy(b);
        ME_Node* bSquared = Squared(Copy(b));
        ME_Node* da = ioRule.D(a);
        ME_Node* db = ioRule.D(b);
        return Make(ME_KIND_over, {Make(ME_KIND_plus, {Make(ME_KIND_times, {bCopy, da}),
                                                       Negated(Make(ME_KIND_times, {aCopy, db}))}),
                                   bSquared});
    }
    case ME_KIND_power: {
        if (n != 2)
            return nullptr;
        ME_Node* f = u;
        ME_Node* g = Kid(ioE, 1);
        if (IsLetterE(f)) {
            ME_Node* gCopy = Copy(g);
            return Make(ME_KIND_times, {ioE, ioRule.D(gCopy)});
        }
        if (ME_IsPlainNumber(g)) {
            const double exponent = ME_ValueOf(g);
            ME_DropChild(ioE, 1);
            ioE->children.push_back(Number(exponent - 1.0));
            ME_Renumber(ioE, 0);
            if (SameLetter(f, iV))
                return Make(ME_KIND_times, {Number(exponent), ioE});
            ME_Node* fCopy = Copy(f);
            return Make(ME_KIND_times, {Number(exponent), ioE, ioRule.D(fCopy)});
        }
        if (Is(iV, ME_KIND_char) && !ME_ContainsChar(g, iV->charCode)) {
            ME_Node* gCopy = Copy(g);
            ME_Node* fCopy = SameLetter(f, iV) ? nullptr : Copy(f);
            ME_RemoveChild(ioE, 1);
            ioE->children.push_back(Make(ME_KIND_plus, {g, MinusOne()}));
            ME_Renumber(ioE, 0);
            if (!fCopy)
                return Make(ME_KIND_times, {gCopy, ioE});
            return Make(ME_KIND_times, {gCopy, ioE, ioRule.D(fCopy)});
        }
        // f^g (ln f·D(g) + (g/f)·D(f))
        ME_Node* lnF = Function(ME_KIND_ln, f);
        ME_Node* quotient = Make(ME_KIND_over, {Copy(g), Copy(f)});
        ME_Node* dg = ioRule.D(Copy(g));
        ME_Node* df = ioRule.D(Copy(f));
        return Make(ME_KIND_times, {ioE, Make(ME_KIND_plus, {Make(ME_KIND_times, {lnF, dg}),
                                                             Make(ME_KIND_times, {quotient, df})})});
    }
    case ME_KIND_sum: {
        if (n < 1)
            return nullptr;
        // The summand's derivative is not differentiated by this call.
        ME_RemoveChild(ioE, 0);
        ME_InsertChild(ioE, 0, ioRule.Kept(u));
        return ioE;
    }
    case ME_KIND_sgn:
        return takeAll(Number(0.0));
    default:
        break;
    }
    if (n != 1)
        return nullptr;
    // One-argument functions: built from copies of u, then e is freed.
    ME_Node* result = nullptr;
    const auto d = [&]() { return ioRule.D(Copy(u)); };
    const auto sqrtOf = [&](ME_Node* iX) { return Make(ME_KIND_sqrt, {iX}); };
    const auto oneMinusSquare = [&]() {
        return Make(ME_KIND_plus, {Number(1.0), Negated(Squared(Copy(u)))});
    };
    const auto squareMinusOne = [&]() { return Make(ME_KIND_plus, {Squared(Copy(u)), MinusOne()}); };
    const auto onePlusSquare = [&]() { return Make(ME_KIND_plus, {Number(1.0), Squared(Copy(u))}); };
    switch (kind) {
    case ME_KIND_log:
        result = Make(ME_KIND_over, {Make(ME_KIND_times, {Number(kLog10OfE), d()}), Copy(u)});
        break;
    case ME_KIND_ln:
        result = Make(ME_KIND_over, {d(), Copy(u)});
        break;
    case ME_KIND_sin:
        result = Make(ME_KIND_times, {Function(ME_KIND_cos, u), d()});
        break;
    case ME_KIND_cos:
        result = Negated(Make(ME_KIND_times, {Function(ME_KIND_sin, u), d()}));
        break;
    case ME_KIND_tan:
        result = Make(ME_KIND_times, {Squared(Function(ME_KIND_sec, u)), d()});
        break;
    case ME_KIND_cot:
        result = Negated(Make(ME_KIND_times, {Squared(Function(ME_KIND_csc, u)), d()}));
        break;
    case ME_KIND_csc:
        result = Negated(Make(ME_KIND_times, {Function(ME_KIND_csc, u), Function(ME_KIND_cot, u), d()}));
        break;
    case ME_KIND_sec:
        result = Make(ME_KIND_times, {Function(ME_KIND_sec, u), Function(ME_KIND_tan, u), d()});
        break;
    case ME_KIND_asin:
        result = Make(ME_KIND_over, {d(), sqrtOf(oneMinusSquare())});
        break;
    case ME_KIND_acos:
        result = Negated(Make(ME_KIND_over, {d(), sqrtOf(oneMinusSquare())}));
        break;
    case ME_KIND_atan:
        result = Make(ME_KIND_over, {d(), onePlusSquare()});
        break;
    case ME_KIND_acot:
        result = Negated(Make(ME_KIND_over, {d(), onePlusSquare()}));
        break;
    case ME_KIND_acsc:
        result = Negated(Make(
            ME_KIND_over, {d(), Make(ME_KIND_times, {Function(ME_KIND_abs, u), sqrtOf(squareMinusOne())})}));
        break;
    case ME_KIND_asec:
        result = Make(ME_KIND_over,
                      {d(), Make(ME_KIND_times, {Function(ME_KIND_abs, u), sqrtOf(squareMinusOne())})});
        break;
    case ME_KIND_sinh:
        result = Make(ME_KIND_times, {Function(ME_KIND_cosh, u), d()});
        break;
    case ME_KIND_cosh:
        result = Make(ME_KIND_times, {Function(ME_KIND_sinh, u), d()});
        break;
    case ME_KIND_tanh:
        result = Make(ME_KIND_times, {Squared(Function(ME_KIND_sech, u)), d()});
        break;
    case ME_KIND_coth:
        result = Negated(Make(ME_KIND_times, {Squared(Function(ME_KIND_csch, u)), d()}));
        break;
    case ME_KIND_csch:
        result = Negated(Make(ME_KIND_times, {Function(ME_KIND_csch, u), Function(ME_KIND_coth, u), d()}));
        break;
    case ME_KIND_sech:
        result = Negated(Make(ME_KIND_times, {Function(ME_KIND_sech, u), Function(ME_KIND_tanh, u), d()}));
        break;
    case ME_KIND_asinh:
        result = Make(ME_KIND_over, {d(), sqrtOf(onePlusSquare())});
        break;
    case ME_KIND_acosh:
        result = Make(ME_KIND_over, {d(), sqrtOf(squareMinusOne())});
        break;
    case ME_KIND_atanh:
        result = Make(ME_KIND_over, {d(), oneMinusSquare()});
        break;
    case ME_KIND_acoth:
        result = Make(ME_KIND_over, {d(), Negated(squareMinusOne())});
        break;
    case ME_KIND_acsch:
        result = Negated(Make(
            ME_KIND_over, {d(), Make(ME_KIND_times, {Function(ME_KIND_abs, u), sqrtOf(onePlusSquare())})}));
        break;
    case ME_KIND_asech:
        result = Negated(Make(ME_KIND_over, {d(), Make(ME_KIND_times, {Copy(u), sqrtOf(oneMinusSquare())})}));
        break;
    case ME_KIND_sqrt:
        result = Make(ME_KIND_over, {d(), Make(ME_KIND_times, {Number(2.0), Function(ME_KIND_sqrt, u)})});
        break;
    case ME_KIND_abs:
        result = Make(ME_KIND_times, {Function(ME_KIND_sgn, u), d()});
        break;
    default:
        return nullptr;
    }
    ME_FreeNode(ioE);
    return result;
}

/// One derivative node becomes d/dx or ∂/∂x notation; a malformed one keeps its first child, or becomes a 0.
void ConvertToNotation(ME_Node* ioNode) {
    if (ioNode->count != 2) {
        ME_Node* keep = ioNode->count > 0 ? Kid(ioNode, 0) : ME_NewNumber(0.0);
        if (ioNode->count > 0)
            ME_RemoveChild(ioNode, 0);
        ME_ReplaceNode(keep, ioNode);
        return;
    }
    const int op = ioNode->kind == ME_KIND_partialDerivative ? ME_KIND_oppartial : ME_KIND_optotal;
    ME_Node* v = Kid(ioNode, 1);
    ME_Node* e = Kid(ioNode, 0);
    ME_RemoveChild(ioNode, 1);
    ME_RemoveChild(ioNode, 0);
    ME_ReplaceNode(Make(ME_KIND_function, {Make(op, {v}), e}), ioNode);
}

/// d/dx or ∂/∂x notation at the node becomes a derivative node: the node itself, or, with an order, a new
/// second child around its expression while the order is lowered by one. Gives the derivative node made,
/// or null when the node is no such notation.
ME_Node* NotationToDerivative(ME_Node* ioNode) {
    if (!Is(ioNode, ME_KIND_function) || ioNode->count != 2)
        return nullptr;
    ME_Node* op = Kid(ioNode, 0);
    const bool partial = Is(op, ME_KIND_oppartial);
    if ((!partial && !Is(op, ME_KIND_optotal)) || op->count < 1 || op->count > 2)
        return nullptr;
    const int kind = partial ? ME_KIND_partialDerivative : ME_KIND_totalDerivative;
    if (op->count == 1) {
        ME_Node* e = Kid(ioNode, 1);
        ME_Node* x = Kid(op, 0);
        ME_RemoveChild(ioNode, 1);
        ME_RemoveChild(op, 0);
        ME_ReplaceNode(Make(kind, {e, x}), ioNode);
        return ioNode;
    }
    ME_Node* order = Kid(op, 1);
    (void)ME_AddAfter(order, Number(-1.0));
    ME_Node* e = Kid(ioNode, 1);
    ME_RemoveChild(ioNode, 1);
    ME_Node* derivative = Make(kind, {e, Copy(Kid(op, 0))});
    ME_InsertChild(ioNode, 1, derivative);
    return derivative;
}

/// ME_NotationToDerivatives, then ME_DifferentiateTree, in one post-order walk. Both rewrite only the
/// visited node's subtree, and when a node is reached everything below it is converted and differentiated
/// as the two walks in turn leave it; a derivative made as a new child, which the walk does not visit, is
/// differentiated at once.
void DifferentiateNotation(ME_Node* ioTree) {
    ME_VisitPostorder(ioTree, [](ME_Node* iNode) {
        ME_Node* made = NotationToDerivative(iNode);
        if (made && made != iNode)
            ME_DifferentiateNode(made);
        if (ME_IsDerivativeNode(iNode))
            ME_DifferentiateNode(iNode);
    });
}

/// ME_DerivativesToNotation, then ME_SimplifyTree, in one walk: a node is converted when the walk reaches
/// it, before its children are taken, and simplified after them. Conversion changes only the reached
/// node's subtree, simplifying only the simplified node's, and neither reads outside it, so every node is
/// simplified as the second of the two walks would find it.
void NotationSimplified(ME_Node* ioTree) {
    ME_VisitPostorder(
        ioTree,
        [](ME_Node* iNode) {
            while (ME_IsDerivativeNode(iNode))
                ConvertToNotation(iNode);
        },
        [](ME_Node* iNode) {
            if (iNode->count > 0)
                ME_SimplifyNode(iNode);
        });
}

/// ME_StripParentheses, then ME_SimplifyTree, in one walk, as NotationSimplified.
void StrippedSimplified(ME_Node* ioTree) {
    ME_VisitPostorder(ioTree, ME_StripParenthesesAt, [](ME_Node* iNode) {
        if (iNode->count > 0)
            ME_SimplifyNode(iNode);
    });
}

} // namespace

void ME_NotationToDerivatives(ME_Node* ioTree) {
    if (!ioTree)
        return;
    ME_VisitPostorder(ioTree, [](ME_Node* iNode) { (void)NotationToDerivative(iNode); });
}

void ME_DerivativesToNotation(ME_Node* ioTree) {
    if (!ioTree)
        return;
    // Converting a node first and its children after gives the tree that converting them in post-order
    // gives, as long as a node is converted until it is none: a malformed one may take on a derivative
    // child's content. The preorder walk fetches records ahead, which matters for large results.
    (void)ME_VisitPreorder(ioTree, [](ME_Node* iNode) {
        while (ME_IsDerivativeNode(iNode))
            ConvertToNotation(iNode);
        return true;
    });
}

bool ME_DerivativesToNotationFits(ME_Node* ioTree) {
    std::vector<ME_Node*> numbers;
    return ME_DerivativesToNotationFits(ioTree, numbers);
}

bool ME_DerivativesToNotationFits(ME_Node* ioTree, std::vector<ME_Node*>& oNumbers) {
    long nodes = 0;
    // As ME_DerivativesToNotation; a node is counted once it is converted, when its children are final.
    return ME_VisitPreorder(ioTree, [&nodes, &oNumbers](ME_Node* iNode) {
        while (ME_IsDerivativeNode(iNode))
            ConvertToNotation(iNode);
        if (ME_NeedsNormalizing(iNode))
            oNumbers.push_back(iNode);
        return ++nodes <= ME_kMaxResultNodes && iNode->count <= ME_kMaxChildren;
    });
}

void ME_DifferentiateTree(ME_Node* ioTree) {
    if (!ioTree)
        return;
    ME_VisitPostorder(ioTree, [](ME_Node* iNode) {
        if (ME_IsDerivativeNode(iNode))
            ME_DifferentiateNode(iNode);
    });
}

void ME_DifferentiateNode(ME_Node* ioDerivative) {
    if (!ME_IsDerivativeNode(ioDerivative) || ioDerivative->count != 2 || ME_CommandBudget::Spent())
        return;
    ME_Node* e = Kid(ioDerivative, 0);
    ME_Node* v = Kid(ioDerivative, 1);
    const bool partial = ioDerivative->kind == ME_KIND_partialDerivative;
    const bool oneStep = ME_Options().optOneStep;
    if (!Is(v, ME_KIND_char) && ME_TreesEqual(e, v)) {
        ME_ReplaceNode(ME_NewValueNumber(1.0), ioDerivative);
        return;
    }
    if (partial && !oneStep && ME_IsFreeOf(e, v)) {
        ME_ReplaceNode(ME_NewValueNumber(0.0), ioDerivative);
        return;
    }
    ME_RemoveChild(ioDerivative, 1);
    ME_RemoveChild(ioDerivative, 0);
    CRule rule(ioDerivative->kind, v);
    ME_Node* result = ApplyRule(rule, e, v, partial);
    if (!result) {
        ME_InsertChild(ioDerivative, 0, e);
        ME_InsertChild(ioDerivative, 1, v);
        return;
    }
    ME_FreeNode(v);
    ME_MoveInto(result, ioDerivative);
    if (!oneStep) {
        for (ME_Node* inner : rule.mPending)
            ME_DifferentiateNode(inner);
    }
    // Simplifying is charged by the size of what it visits; a result past the budget is discarded.
    if (ME_CommandBudget::Spend(ME_CountNodes(ioDerivative)))
        ME_SimplifyChildrenAndNode(ioDerivative);
}

void ME_Differentiate() {
    std::vector<ME_Node*> numbers;
    (void)ME_Differentiate(numbers);
}

ME_ResultCheck ME_Differentiate(std::vector<ME_Node*>& oNumbers) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return ME_ResultCheck::unknown;
    ME_Node* selection = editor->current;
    StrippedSimplified(selection);
    DifferentiateNotation(selection);
    ME_ResultCheck check = ME_ResultCheck::unknown;
    if (ME_CommandBudget::Spent()) {
        ME_DerivativesToNotation(selection);
    } else {
        NotationSimplified(selection);
        // Past the budget after converting, the result is discarded.
        if (!ME_CommandBudget::Spent())
            check = ME_NormaliseSignsFits(selection, oNumbers);
    }
    ME_InvalidateCaretNode();
    return check;
}
