// ME_Integration.cpp: integration steps, peeling and writing out sums and products, substitutions.
#include "ME_Integration.h"

#include "ME_AlgebraOptions.h"
#include "ME_CommandBudget.h"
#include "ME_Simplifier.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_PostorderVisit.h"
#include "app/formula_editor_library/ME_Rewrite.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Carries out single calculus steps by rebuilding expression trees in place. An integral without
// limits goes to Antiderivative, while one with limits first becomes an evaluation bar around the
// indefinite integral. Sums and products are peeled or written out by building bars of the form
// "body at i = value" and passing them to ME_EvaluateSubstitution, which hands each node of the
// body to ME_ReplaceVariable. Helpers that build a node take their children over, so a subtree
// needed twice is copied first. Functions keep using a node's address after ME_ReplaceNode, which
// puts the new tree where the old one stood.
constexpr int kMaxWrittenOut = 100;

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

ME_Node* Copy(const ME_Node* iTree) {
    return ME_CommandBudget::Copy(iTree);
}

/// Takes child i out of the node, leaving an empty slot in its place.
ME_Node* Take(ME_Node* ioNode, int iIndex) {
    ME_Node* child = Kid(ioNode, iIndex);
    // The prompt keeps the number of children and the siblings' indices unchanged, so a caller can
    // take children 0, 1 and 2 one after another by their original numbers. The detached child
    // belongs to the caller from then on.
    ioNode->children[static_cast<std::size_t>(iIndex)] = ME_NewPrompt(ioNode, iIndex);
    child->parent = nullptr;
    return child;
}

ME_Node* FirstOfKind(ME_Node* iTree, int iKind) {
    for (ME_Node* node = iTree; node; node = ME_NextInPreorder(node, iTree)) {
        if (node->kind == iKind)
            return node;
    }
    return nullptr;
}

// Accepts both forms of minus one: a number node with the value -1 and a one-child minus around
// the number 1.
bool IsMinusOne(const ME_Node* iNode) {
    if (ME_IsPlainNumber(iNode))
        return ME_ValueOf(iNode) == -1.0;
    return Is(iNode, ME_KIND_minus) && iNode->count == 1 && ME_IsPlainNumber(Kid(iNode, 0)) &&
           ME_ValueOf(Kid(iNode, 0)) == 1.0;
}

// The shape that peeling and writing out rely on: child 0 is the body, child 1 is "i = a" with
// exactly two sides, child 2 is the upper bound.
bool IsBounded(const ME_Node* iNode) {
    return iNode && iNode->count == 3 && Is(Kid(iNode, 1), ME_KIND_equal) && Kid(iNode, 1)->count == 2;
}

/// The indefinite integral of f (taken over) in x, with the differential d (taken over).
ME_Node* Antiderivative(ME_Node* ioF, const ME_Node* iX, ME_Node* ioD) {
    const auto keep = [&](ME_Node* iIntegrand) {
        ME_AppendFactor(iIntegrand, ioD);
        return Make(ME_KIND_int, {iIntegrand});
    };
    // A constant integrand gives f·x, so 3 becomes 3·x. No integral remains on this path, so the
    // differential is freed here; the paths that keep an integral attach it to the new integrand
    // instead.
    if (ME_IsFreeOf(ioF, iX)) {
        ME_FreeNode(ioD);
        return Make(ME_KIND_times, {ioF, Copy(iX)});
    }
    if (ME_TreesEqual(ioF, iX)) {
        ME_FreeNode(ioD);
        return Make(ME_KIND_over,
                    {Make(ME_KIND_power, {ioF, ME_NewValueNumber(2.0)}), ME_NewValueNumber(2.0)});
    }
    switch (ioF->kind) {
    // Each term gets its own integral with its own copy of the differential, so x + 3 becomes ∫x
    // dx + ∫3 dx. These new integrals are not taken in this step.
    case ME_KIND_plus: {
        ME_Node* sum = ME_NewNode(ME_KIND_plus, 0);
        for (ME_Node* term : ioF->children) {
            term->parent = nullptr;
            ME_AppendFactor(term, Copy(ioD));
            sum->children.push_back(Make(ME_KIND_int, {term}));
        }
        // The terms now hang in the new sum, so the old node must let go of them before it is
        // freed, or they would be freed with it.
        ioF->children.clear();
        ME_Renumber(ioF, 0);
        ME_FreeNode(ioF);
        ME_FreeNode(ioD);
        ME_Renumber(sum, 0);
        return sum;
    }
    case ME_KIND_minus: {
        if (ioF->count != 1)
            break;
        ME_Node* u = Take(ioF, 0);
        ME_FreeNode(ioF);
        return Make(ME_KIND_minus, {Make(ME_KIND_int, {Make(ME_KIND_times, {u, ioD})})});
    }
    case ME_KIND_times: {
        // Factors free of x move in front of the integral in their original order: 5·x becomes
        // 5·∫x dx. With no such factor the integral is rebuilt around the same product.
        std::vector<ME_Node*> constants, rest;
        for (ME_Node* factor : ioF->children) {
            factor->parent = nullptr;
            (ME_IsFreeOf(factor, iX) ? constants : rest).push_back(factor);
        }
        ioF->children.clear();
        ME_Renumber(ioF, 0);
        ME_Node* integrand = ioF;
        // A single remaining factor becomes the integrand itself, so no product with one child is
        // left behind.
        if (rest.size() == 1) {
            ME_FreeNode(ioF);
            integrand = rest.front();
        } else {
            ioF->children = rest;
            ME_Renumber(ioF, 0);
        }
        ME_AppendFactor(integrand, ioD);
        ME_Node* integral = Make(ME_KIND_int, {integrand});
        if (constants.empty())
            return integral;
        ME_Node* product = ME_NewNode(ME_KIND_times, 0);
        product->children = constants;
        product->children.push_back(integral);
        ME_Renumber(product, 0);
        return product;
    }
    case ME_KIND_power: {
        if (ioF->count != 2 || !ME_TreesEqual(Kid(ioF, 0), iX) || !ME_IsFreeOf(Kid(ioF, 1), iX))
            break;
        // Simplifying first lets an exponent such as 1 - 2 be recognised as -1, the one case where
        // dividing by n + 1 would divide by zero.
        ME_SimplifyTree(Kid(ioF, 1));
        if (IsMinusOne(Kid(ioF, 1))) {
            ME_FreeNode(ioF);
            ME_FreeNode(ioD);
            return Make(ME_KIND_ln, {Copy(iX)});
        }
        ME_Node* n = Take(ioF, 1);
        ME_Node* base = Take(ioF, 0);
        ME_FreeNode(ioF);
        ME_FreeNode(ioD);
        ME_Node* raised = Make(ME_KIND_plus, {n, ME_NewValueNumber(1.0)});
        // The exponent n + 1 stands in two places and a node has one parent, so the denominator is
        // a copy. For x^3 the result is x^(3 + 1)/(3 + 1), not yet simplified.
        ME_Node* denominator = Copy(raised);
        return Make(ME_KIND_over, {Make(ME_KIND_power, {base, raised}), denominator});
    }
    default:
        break;
    }
    return keep(ioF);
}

} // namespace

void ME_IntegrateNode(ME_Node* ioIntegral) {
    if (!Is(ioIntegral, ME_KIND_int) || ioIntegral->count < 1)
        return;
    ME_Node* diff = FirstOfKind(ioIntegral, ME_KIND_diff);
    if (!diff || diff->count < 1 || diff == ioIntegral)
        return;
    // Copied now because the original differential is overwritten by 1 in the branch without
    // limits. The variable is its child 0, hence the test for at least one child.
    ME_Node* d = Copy(diff);
    if (ioIntegral->count == 1) {
        // With the differential turned into the factor 1, simplifying leaves the bare integrand:
        // 3·x·dx becomes 3·x, and a lone dx becomes 1.
        ME_ReplaceNode(ME_NewValueNumber(1.0), diff);
        ME_SimplifyTree(ioIntegral);
        ME_Node* f = Take(ioIntegral, 0);
        ME_Node* x = Copy(Kid(d, 0));
        ME_Node* result = Antiderivative(f, x, d);
        // Antiderivative takes over f and d on every path but only reads and copies x, so x is
        // still owned here.
        ME_FreeNode(x);
        ME_ReplaceNode(result, ioIntegral);
        return;
    }
    // Limits: the antiderivative between them, as an evaluation bar.
    ME_Node* integrand = Take(ioIntegral, 0);
    // The integrand keeps its differential, so the bar encloses a complete indefinite integral: ∫x
    // dx from 0 to 2 becomes ∫x dx between x = 0 and 2. Taking that inner integral needs another
    // step.
    ME_Node* lower = Take(ioIntegral, 1);
    ME_Node* bar = Make(ME_KIND_substitution,
                        {Make(ME_KIND_int, {integrand}), Make(ME_KIND_equal, {Copy(Kid(d, 0)), lower})});
    if (ioIntegral->count >= 3)
        ME_InsertChild(bar, 2, Take(ioIntegral, 2));
    ME_FreeNode(d);
    ME_ReplaceNode(bar, ioIntegral);
}

void ME_IntegrateEverySimplified(ME_Node* ioTree) {
    // Integrals being walked around the visited node: inside one, a node is simplified with the
    // integral's result, after the integral's own step.
    int integrals = 0;
    const auto prepare = [&integrals](ME_Node* iNode) {
        // Stripping comes before the kind is read, because an integral in parentheses shows its
        // own kind only afterwards and must be counted.
        ME_StripParenthesesAt(iNode);
        if (iNode->kind == ME_KIND_int)
            ++integrals;
    };
    ME_VisitPostorder(ioTree, prepare, [&integrals](ME_Node* iNode) {
        if (iNode->kind != ME_KIND_int) {
            if (integrals == 0 && iNode->count > 0)
                ME_SimplifyNode(iNode);
            return;
        }
        // Counted down before the step, since ME_IntegrateNode may turn this node into another
        // kind. Zero now means that this was the outermost integral. A spent budget skips the
        // integration but not the simplification below.
        --integrals;
        if (!ME_CommandBudget::Spent())
            ME_IntegrateNode(iNode);
        if (integrals == 0)
            ME_SimplifyTree(iNode);
    });
}

void ME_PeelFirstTerm(ME_Node* ioNode, bool iSum) {
    if (!IsBounded(ioNode))
        return;
    ME_Node* f = Kid(ioNode, 0);
    ME_Node* equal = Kid(ioNode, 1);
    ME_Node* i = Kid(equal, 0);
    ME_Node* a = Kid(equal, 1);
    ME_Node* b = Kid(ioNode, 2);
    // Equal bounds leave a single term, so the whole node becomes the body at i = a and no
    // remainder is kept. The bounds are compared as trees, so they may be symbolic.
    if (ME_TreesEqual(a, b)) {
        ME_Node* body = Take(ioNode, 0);
        ME_Node* start = Take(ioNode, 1);
        ME_Node* bar = Make(ME_KIND_substitution, {body, start});
        ME_ReplaceNode(bar, ioNode);
        ME_EvaluateSubstitution(ioNode);
        return;
    }
    // The term copies the lower bound before that bound is raised by one below. The sum of i² from
    // 1 to 5 becomes 1² plus the sum from 2 to 5; a product gets the term as its first factor
    // instead.
    ME_Node* term = Make(ME_KIND_substitution, {Copy(f), Make(ME_KIND_equal, {Copy(i), Copy(a)})});
    if (iSum)
        (void)ME_AddBefore(ioNode, term);
    else
        ME_PrependFactor(ioNode, term);
    ME_EvaluateSubstitution(term);
    (void)ME_AddAfter(a, ME_NewValueNumber(1.0));
    ME_SimplifyTree(a);
}

void ME_WriteOut(ME_Node* ioNode, int iKind) {
    if (!IsBounded(ioNode))
        return;
    const ME_Node* a = Kid(Kid(ioNode, 1), 1);
    const ME_Node* b = Kid(ioNode, 2);
    if (!ME_IsPlainNumber(a) || !ME_IsPlainNumber(b))
        return;
    const double low = ME_ValueOf(a), high = ME_ValueOf(b);
    // Two equal infinities would give a NaN difference, which neither comparison below catches,
    // and low + k would then never pass high.
    if (!std::isfinite(low) || !std::isfinite(high))
        return;
    if (high - low < 0.0) {
        ME_ReplaceNode(ME_NewValueNumber(0.0), ioNode);
        return;
    }
    // The limit applies to the distance between the bounds, so 1 to 101 is still written out and
    // gives 101 terms.
    if (high - low > kMaxWrittenOut)
        return;
    ME_Node* terms = ME_NewNodeAt(nullptr, 0, iKind, 0, ioNode->functionId, ioNode->font);
    const ME_Node* f = Kid(ioNode, 0);
    const ME_Node* i = Kid(Kid(ioNode, 1), 0);
    // Each value is computed as low + k instead of being added up, so rounding does not
    // accumulate. Bounds need not be whole: 0.5 to 3 gives 0.5, 1.5 and 2.5. The body and index
    // are read from the old node, which therefore stays in place until the loop ends.
    for (int k = 0; low + k <= high && !ME_CommandBudget::Spent(); ++k) {
        ME_Node* term =
            Make(ME_KIND_substitution, {Copy(f), Make(ME_KIND_equal, {Copy(i), ME_NewValueNumber(low + k)})});
        terms->children.push_back(term);
        // The count still has its value from before the push, which is the index of the new child,
        // so only that child is numbered.
        ME_Renumber(terms, terms->count);
        ME_EvaluateSubstitution(term);
    }
    ME_ReplaceNode(terms, ioNode);
}

void ME_EvaluateSubstitution(ME_Node* ioSubstitution) {
    if (!Is(ioSubstitution, ME_KIND_substitution))
        return;
    ME_Node* s = ioSubstitution;
    if (s->count == 2 && Is(Kid(s, 1), ME_KIND_equal) && Kid(s, 1)->count == 2) {
        const ME_Node* v = Kid(Kid(s, 1), 0);
        const ME_Node* w = Kid(Kid(s, 1), 1);
        // Visiting children before their parent means an inserted copy of w is not searched again,
        // so replacing x by x + 1 comes to an end.
        ME_WalkPostOrder(Kid(s, 0), [&](ME_Node* iNode) { ME_ReplaceVariable(iNode, v, w); });
        ME_Node* e = Take(s, 0);
        ME_ReplaceNode(e, s);
        if (ME_Options().optSimplifyAfter) {
            ME_SimplifyTree(s);
            ME_NormaliseSigns(s);
        }
        return;
    }
    if (s->count != 3)
        return;
    ME_Node* c = Kid(s, 1);
    ME_Node* upper = nullptr;
    // The upper limit is usually a bare value. When the lower one reads x = a, the upper gets the
    // same variable and becomes x = b, so that both new bars can be evaluated by the two-child
    // case above.
    if (Is(c, ME_KIND_equal) && c->count == 2)
        upper = Make(ME_KIND_equal, {Copy(Kid(c, 0)), Take(s, 2)});
    else
        upper = Take(s, 2);
    ME_Node* e = Take(s, 0);
    ME_Node* lowerBar = Make(ME_KIND_substitution, {e, Take(s, 1)});
    ME_Node* upperBar = Make(ME_KIND_substitution, {Copy(e), upper});
    ME_ReplaceNode(Make(ME_KIND_plus, {upperBar, Make(ME_KIND_minus, {lowerBar})}), s);
}

// The style packs several fields: two-bit choices at bits 0 and 7, two-bit counts at bits 2 and 4,
// and a flag at bit 6. A choice set in v must be the same in n, a count in n must be at least that
// in v, and the flag must be present if v has it.
bool ME_CarriesDecorations(std::uint16_t iN, std::uint16_t iV) {
    const auto field = [](std::uint16_t iStyle, int iShift) { return (iStyle >> iShift) & 3U; };
    if ((iV & 0x40U) && !(iN & 0x40U))
        return false;
    for (int shift : {0, 7}) {
        if (field(iV, shift) != 0 && field(iV, shift) != field(iN, shift))
            return false;
    }
    return field(iN, 2) >= field(iV, 2) && field(iN, 4) >= field(iV, 4);
}

std::uint16_t ME_RemoveDecorations(std::uint16_t iN, std::uint16_t iV) {
    unsigned style = iN;
    if (iV & 0x40U)
        style &= ~0x40U;
    for (int shift : {0, 7}) {
        if ((iV >> shift) & 3U)
            style &= ~(3U << shift);
    }
    for (int shift : {2, 4}) {
        // The unsigned subtraction relies on n carrying v's decorations; a smaller count would
        // wrap and spill into other bits. For example, 0x0C without 0x04 is 3 - 1 = 2 in the field
        // at bit 2, giving 0x08.
        const unsigned count = ((iN >> shift) & 3U) - ((iV >> shift) & 3U);
        style = (style & ~(3U << shift)) | (count << shift);
    }
    return static_cast<std::uint16_t>(style);
}

bool ME_MergeDecorations(std::uint16_t iP, std::uint16_t iQ, std::uint16_t& oMerged) {
    unsigned style = (iP | iQ) & 0x40U;
    for (int shift : {0, 7}) {
        const unsigned p = (iP >> shift) & 3U, q = (iQ >> shift) & 3U;
        if (p != 0 && q != 0 && p != q)
            return false;
        style |= (p != 0 ? p : q) << shift;
    }
    for (int shift : {2, 4}) {
        const unsigned count = ((iP >> shift) & 3U) + ((iQ >> shift) & 3U);
        // A sum of 4 or more does not fit into two bits: 0x08 and 0x04 merge to 0x0C, but 0x0C and
        // 0x04 fail.
        if (count >= 4)
            return false;
        style |= count << shift;
    }
    // Bits from 9 up come from p alone, so the order of the arguments matters. The output is
    // written only on success.
    oMerged = static_cast<std::uint16_t>(style | (iP & ~0x1FFU));
    return true;
}

void ME_ReplaceVariable(ME_Node* ioNode, const ME_Node* iV, const ME_Node* iW) {
    if (!ioNode || !iV || !iW)
        return;
    const bool letters = (Is(ioNode, ME_KIND_char) || Is(ioNode, ME_KIND_dummy)) &&
                         ioNode->kind == iV->kind && ioNode->charCode == iV->charCode;
    if (letters) {
        if (!ME_CarriesDecorations(ioNode->charStyle, iV->charStyle))
            return;
        std::uint16_t merged = 0;
        // What the letter has beyond v moves onto the copy of w: with v at 0x04, the letter at
        // 0x0C and w at 0, the copy gets 0x08. If the merge conflicts, the letter stays as it was.
        const std::uint16_t left = ME_RemoveDecorations(ioNode->charStyle, iV->charStyle);
        if (!ME_MergeDecorations(iW->charStyle, left, merged))
            return;
        ME_Node* copy = Copy(iW);
        copy->charStyle = merged;
        ME_ReplaceNode(copy, ioNode);
        return;
    }
    if (ME_TreesEqual(ioNode, iV))
        ME_ReplaceNode(Copy(iW), ioNode);
}
