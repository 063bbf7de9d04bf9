// ME_Equations.cpp: solving, factoring out, ordering by degree and the division step.
#include "ME_Equations.h"

#include "ME_AlgebraOptions.h"
#include "ME_Simplifier.h"
#include "ME_TermMoves.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Rewrite.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Code of the letter e, which the power and logarithm inverses treat as the base of ln. Only the
// code is compared, so the letter's style makes no difference.
constexpr std::uint16_t kLetterE = 0x65;

ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

// The new node takes over the children, which must already be detached from any parent. They go
// straight into the vector, so ME_Renumber has to run before count, index or parent is read.
ME_Node* Make(int iKind, std::initializer_list<ME_Node*> iChildren) {
    ME_Node* node = ME_NewNode(iKind, 0);
    node->children.assign(iChildren.begin(), iChildren.end());
    ME_Renumber(node, 0);
    return node;
}

ME_Node* Num(double iValue) {
    return ME_NewValueNumber(iValue);
}

ME_Node* Selection() {
    ME_Editor* editor = ME_GetCurrentEditor();
    return editor ? editor->current : nullptr;
}

// The search starts at the parent, so a node is never its own match. Null comes back for a null
// node or when no ancestor has the kind.
ME_Node* NearestAbove(ME_Node* iNode, int iKind) {
    for (ME_Node* node = iNode ? iNode->parent : nullptr; node; node = node->parent) {
        if (node->kind == iKind)
            return node;
    }
    return nullptr;
}

void Tidy(ME_Node* ioNode) {
    if (ME_Options().optSimplifyAfter) {
        ME_SimplifyTree(ioNode);
        ME_NormaliseSigns(ioNode);
    }
}

/// A rounded exponent; 0 for values outside the int range.
int RoundedDegree(double iValue) {
    // The range test comes before the rounding because the result must fit an int. Infinities and
    // NaN also give 0, the degree of a term without x.
    if (!std::isfinite(iValue) || std::fabs(iValue) > 1e9)
        return 0;
    return static_cast<int>(std::lround(iValue));
}

/// A deep copy of the node without child k; a copy left with one child is that child.
ME_Node* CopyWithout(const ME_Node* iNode, int iSkip) {
    // For a + b without child 0 this gives a copy of b alone; a + b + c without child 1 gives a +
    // c. The source is only read.
    if (iNode->count == 2)
        return ME_CopyTree(Kid(iNode, 1 - iSkip));
    ME_Node* copy = ME_NewNode(iNode->kind, 0);
    for (int i = 0; i < iNode->count; ++i) {
        if (i != iSkip)
            copy->children.push_back(ME_CopyTree(Kid(iNode, i)));
    }
    ME_Renumber(copy, 0);
    return copy;
}

// Gate for ApplyInverse, whose default case takes any kind not listed there for a function from
// sin to asech. A kind accepted here therefore needs a matching case there.
bool IsInvertible(const ME_Node* iNode) {
    const int kind = iNode->kind;
    switch (kind) {
    case ME_KIND_plus:
    case ME_KIND_times:
    case ME_KIND_minus:
    case ME_KIND_over:
    case ME_KIND_power:
    case ME_KIND_sqrt:
    case ME_KIND_log:
    case ME_KIND_ln:
    case ME_KIND_id:
        return true;
    default:
        return kind >= ME_KIND_sin && kind <= ME_KIND_asech;
    }
}

/// The inverse of function kind, sin to asech.
int InverseFunction(int iKind) {
    // The kinds from sin to sec and from sinh to sech each have their inverse six places higher.
    // The rest of the range is made of those inverses, so they step back by six. This depends on
    // the numbering of the kinds.
    if ((iKind >= ME_KIND_sin && iKind <= ME_KIND_sec) || (iKind >= ME_KIND_sinh && iKind <= ME_KIND_sech))
        return iKind + 6;
    return iKind - 6;
}

/// Applies the inverse of node N, reached through its child k, to the other side O (kept in place).
void ApplyInverse(const ME_Node* iN, int iK, ME_Node* ioO) {
    switch (iN->kind) {
    case ME_KIND_id:
        break;
    // All other terms move across together: x + 3 + y = 7 gives 7 - (3 + y).
    case ME_KIND_plus:
        (void)ME_AddAfter(ioO, Make(ME_KIND_minus, {CopyWithout(iN, iK)}));
        break;
    case ME_KIND_times:
        (void)ME_DivideBy(ioO, CopyWithout(iN, iK));
        break;
    case ME_KIND_minus:
        (void)ME_WrapInMinus(ioO);
        break;
    case ME_KIND_over:
        // With x in the numerator, O is multiplied by the denominator. With x in the denominator,
        // O is divided by the numerator and then inverted: 6/x = 2 goes through 2/6 to 3.
        if (iK == 0) {
            ME_AppendFactor(ioO, ME_CopyTree(Kid(iN, 1)));
        } else {
            (void)ME_DivideBy(ioO, ME_CopyTree(Kid(iN, 0)));
            (void)ME_Reciprocal(ioO);
        }
        break;
    case ME_KIND_sqrt:
        // One child means a square root, undone by squaring. Otherwise child 1 is the order of the
        // root. When the order is the unknown, its value is 1 / log O to the base of the radicand:
        // if the x-th root of 8 is 2, log base 8 of 2 is 1/3, so x is 3.
        if (iN->count == 1) {
            (void)ME_RaiseTo(ioO, Num(2.0));
        } else if (iK == 0) {
            (void)ME_RaiseTo(ioO, ME_CopyTree(Kid(iN, 1)));
        } else {
            (void)ME_MakePair(ioO, ME_CopyTree(Kid(iN, 0)), 1, ME_KIND_log);
            (void)ME_Reciprocal(ioO);
        }
        break;
    case ME_KIND_power:
        // An unknown base gives O^(1/n). An unknown exponent gives a logarithm, ln for base e and
        // otherwise one with the power's base as child 1: 2^x = 8 gives log base 2 of 8.
        if (iK == 0)
            (void)ME_RaiseTo(ioO, Make(ME_KIND_over, {Num(1.0), ME_CopyTree(Kid(iN, 1))}));
        else if (Is(Kid(iN, 0), ME_KIND_char) && Kid(iN, 0)->charCode == kLetterE)
            (void)ME_WrapIn(ioO, ME_KIND_ln);
        else
            (void)ME_MakePair(ioO, ME_CopyTree(Kid(iN, 0)), 1, ME_KIND_log);
        break;
    case ME_KIND_ln:
        (void)ME_MakePair(ioO, ME_NewChar(kLetterE), 0, ME_KIND_power);
        break;
    case ME_KIND_log:
        // A logarithm with one child has base 10, so log x = 2 gives 10^2. With two children,
        // child 1 is the base. An unknown base needs the reciprocal first: log base x of 8 = 3
        // becomes 8^(1/3), which is 2.
        if (iN->count == 1) {
            (void)ME_MakePair(ioO, Num(10.0), 0, ME_KIND_power);
        } else if (iK == 0) {
            (void)ME_MakePair(ioO, ME_CopyTree(Kid(iN, 1)), 0, ME_KIND_power);
        } else {
            (void)ME_Reciprocal(ioO);
            (void)ME_MakePair(ioO, ME_CopyTree(Kid(iN, 0)), 0, ME_KIND_power);
        }
        break;
    default:
        (void)ME_WrapIn(ioO, InverseFunction(iN->kind));
        break;
    }
}

// Needs two children. Renumbering keeps each side's index true to its place, which ME_SolveFor
// reads to tell left from right.
void SwapSides(ME_Node* ioEquation) {
    std::swap(ioEquation->children[0], ioEquation->children[1]);
    ME_Renumber(ioEquation, 0);
}

/// Removes x as a factor of the term (through a sign, a numerator and a sign); false when it has none.
bool RemoveFactor(ME_Node* ioTerm, const ME_Node* iX) {
    // The three steps down reach the numerator of terms such as -(3x/2) or (-x)/2. A denominator
    // is never searched.
    ME_Node* t = ioTerm;
    if (Is(t, ME_KIND_minus) && t->count == 1)
        t = Kid(t, 0);
    if (Is(t, ME_KIND_over) && t->count == 2)
        t = Kid(t, 0);
    if (Is(t, ME_KIND_minus) && t->count == 1)
        t = Kid(t, 0);
    // A term that is x itself leaves 1 behind, so 3x + x can become (3 + 1)x. The record of t
    // stays in place, which keeps the caller's pointer to the term valid.
    if (ME_TreesEqual(t, iX)) {
        ME_ReplaceNode(Num(1.0), t);
        return true;
    }
    if (!Is(t, ME_KIND_times))
        return false;
    // Only the first equal factor goes, so x·x keeps one x. A factor x^2 does not count as x.
    for (int i = 0; i < t->count; ++i) {
        if (ME_TreesEqual(Kid(t, i), iX)) {
            ME_DeleteChild(t, i);
            return true;
        }
    }
    return false;
}

/// The first term of a sum, and a copy of the sum without it.
ME_Node* RestOfSum(const ME_Node* iSum) {
    return CopyWithout(iSum, 0);
}

} // namespace

// Takes the same path through signs and numerator as RemoveFactor, so 5x^3/2 has degree 3 and the
// denominator plays no part.
int ME_TermDegree(const ME_Node* iTerm, const ME_Node* iX) {
    const ME_Node* t = iTerm;
    if (Is(t, ME_KIND_minus) && t->count == 1)
        t = Kid(t, 0);
    if (Is(t, ME_KIND_over) && t->count == 2)
        t = Kid(t, 0);
    if (Is(t, ME_KIND_minus) && t->count == 1)
        t = Kid(t, 0);
    if (Is(t, ME_KIND_times)) {
        // The first factor with a nonzero degree decides; degrees of several factors are not added
        // up.
        for (const ME_Node* factor : t->children) {
            const int degree = ME_TermDegree(factor, iX);
            if (degree != 0)
                return degree;
        }
        return 0;
    }
    if (Is(t, ME_KIND_power) && t->count == 2) {
        const ME_Node* base = Kid(t, 0);
        const ME_Node* e = Kid(t, 1);
        // The base may be x itself or x inside a one-child id node. Only a plain number or its
        // negative counts as exponent, so x^-2 gives -2 and x^n gives 0.
        const bool onX = ME_TreesEqual(base, iX) ||
                         (Is(base, ME_KIND_id) && base->count == 1 && ME_TreesEqual(Kid(base, 0), iX));
        if (!onX)
            return 0;
        if (ME_IsPlainNumber(e))
            return RoundedDegree(ME_ValueOf(e));
        if (Is(e, ME_KIND_minus) && e->count == 1 && ME_IsPlainNumber(Kid(e, 0)))
            return -RoundedDegree(ME_ValueOf(Kid(e, 0)));
        return 0;
    }
    return ME_TreesEqual(t, iX) ? 1 : 0;
}

void ME_OrderByDegree(ME_Node* ioSum, const ME_Node* iX) {
    if (!ioSum || ioSum->count < 2)
        return;
    // Degrees are worked out once, before sorting. The sort is stable, so terms of equal degree
    // keep their order, and only pointers move: 1 + x^2 + 3x becomes x^2 + 3x + 1 when descending.
    std::vector<std::pair<int, ME_Node*>> terms;
    terms.reserve(ioSum->children.size());
    for (ME_Node* term : ioSum->children)
        terms.emplace_back(ME_TermDegree(term, iX), term);
    if (ME_Options().optDescending)
        std::stable_sort(terms.begin(), terms.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
    else
        std::stable_sort(terms.begin(), terms.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < terms.size(); ++i)
        ioSum->children[i] = terms[i].second;
    ME_Renumber(ioSum, 0);
}

// The selection stands for x, and the innermost sum around it is the one ordered.
void ME_OrderEnclosingSum() {
    ME_Node* s = Selection();
    ME_Node* sum = NearestAbove(s, ME_KIND_plus);
    if (!sum)
        return;
    ME_Node* x = ME_CopyTree(s);
    ME_OrderByDegree(sum, x);
    ME_FreeNode(x);
    ME_SetCaret(sum, 0);
    ME_InvalidateCaretNode();
}

// Isolates the selection by undoing, on the other side, each operation between it and the
// equation, then leaves it alone on the left.
void ME_SolveFor() {
    ME_Node* s = Selection();
    ME_Node* p = s ? s->parent : nullptr;
    if (!p)
        return;
    // A selection that is already a whole side needs no solving; it is only brought to the left.
    if (Is(p, ME_KIND_equal)) {
        if (p->count == 2 && s->index == 1) {
            SwapSides(p);
            ME_InvalidateAll();
        }
        return;
    }
    ME_Node* e = NearestAbove(s, ME_KIND_equal);
    if (!e || e->count != 2)
        return;
    // The whole path is checked before anything is changed, so an operation without an inverse
    // leaves both sides as they were and only receives the caret.
    ME_Node* blocked = nullptr;
    for (ME_Node* node = p; node != e; node = node->parent) {
        if (!IsInvertible(node)) {
            blocked = node;
            break;
        }
    }
    if (blocked) {
        ME_SetCaret(blocked, 0);
    } else {
        const int side = ME_ChildIndexOnPath(e, s);
        ME_Node* t = Kid(e, side);
        ME_Node* o = Kid(e, 1 - side);
        std::vector<const ME_Node*> chain;
        for (const ME_Node* node = s; node != t; node = node->parent)
            chain.push_back(node);
        // Descending from T: the node, then the child the path goes through.
        const ME_Node* node = t;
        // The outermost operation is undone first. For 2x + 3 = 11 the sum turns the other side
        // into 11 - 3, then the product turns it into (11 - 3)/2. ApplyInverse copies what it
        // needs, so the side holding x stays whole meanwhile.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            ApplyInverse(node, (*it)->index, o);
            node = *it;
        }
        Tidy(o);
        // The selection lies inside t, so it is copied before t's content is replaced.
        ME_ReplaceNode(ME_CopyTree(s), t);
        ME_SetCaret(t, 0);
    }
    ME_Editor* editor = ME_GetCurrentEditor();
    // The caret is now on the solved side or on the blocking node. Either one, if it is the right
    // side, is moved to the left.
    ME_Node* caret = editor->current;
    if (caret->parent == e && caret->index == 1)
        SwapSides(e);
    ME_InvalidateAll();
}

// Gathers the terms that have the selection as a factor: 3x + 5 + 2x becomes 5 + (3 + 2)x.
void ME_FactorOut() {
    ME_Node* s = Selection();
    ME_Node* sum = NearestAbove(s, ME_KIND_plus);
    if (!sum)
        return;
    ME_Node* x = ME_CopyTree(s);
    ME_Node* gathered = ME_NewNode(ME_KIND_plus, 0);
    // After a removal the next term slides into position i, so the index advances only past terms
    // that stay.
    for (int i = 0; i < sum->count;) {
        ME_Node* term = Kid(sum, i);
        if (RemoveFactor(term, x)) {
            ME_RemoveChild(sum, i);
            gathered->children.push_back(term);
            continue;
        }
        ++i;
    }
    ME_Renumber(gathered, 0);
    if (gathered->count == 0) {
        ME_FreeNode(gathered);
        ME_FreeNode(x);
        return;
    }
    ME_Node* factor = gathered;
    if (gathered->count == 1) {
        factor = Kid(gathered, 0);
        ME_RemoveChild(gathered, 0);
        ME_FreeNode(gathered);
    }
    ME_Node* product = Make(ME_KIND_times, {factor, x});
    // When every term had the factor, the product takes over the sum's record, and the pointer
    // still serves for the caret.
    if (sum->count == 0)
        ME_ReplaceNode(product, sum);
    else
        ME_InsertChild(sum, sum->count, product);
    if (sum->count == 1 && Is(sum, ME_KIND_plus)) {
        ME_Node* only = Kid(sum, 0);
        ME_RemoveChild(sum, 0);
        ME_ReplaceNode(only, sum);
    }
    ME_SetCaret(sum, 0);
    ME_InvalidateAll();
}

void ME_DivideStep() {
    ME_Node* s = Selection();
    ME_Node* sum = NearestAbove(s, ME_KIND_plus);
    ME_Node* f = sum ? sum->parent : nullptr;
    // The selection must lie in a sum that is directly the numerator or denominator, and both must
    // be sums.
    if (!Is(f, ME_KIND_over) || f->count != 2 || !Is(Kid(f, 0), ME_KIND_plus) || !Is(Kid(f, 1), ME_KIND_plus))
        return;
    ME_Node* x = ME_CopyTree(s);
    ME_Node* a = Kid(f, 0);
    ME_Node* b = Kid(f, 1);
    ME_OrderByDegree(a, x);
    ME_OrderByDegree(b, x);
    const int dA = ME_TermDegree(Kid(a, 0), x), dB = ME_TermDegree(Kid(b, 0), x);
    ME_FreeNode(x);
    // The divisor's first term must contain x, to no higher degree than the numerator's. If not,
    // the step ends with both sums merely reordered.
    if (!(0 < dB && dB <= dA))
        return;
    ME_Node* q = Make(ME_KIND_over, {ME_CopyTree(Kid(a, 0)), ME_CopyTree(Kid(b, 0))});
    {
        // The quotient has a temporary parent while it is simplified. It is read back and detached
        // before the holder is freed, so it survives.
        ME_Node* holder = Make(ME_KIND_id, {q});
        ME_SimplifyTree(Kid(holder, 0));
        q = Kid(holder, 0);
        ME_RemoveChild(holder, 0);
        ME_FreeNode(holder);
    }
    // With q the quotient of the first terms, those terms cancel and A/B = q + (rest of A - q ·
    // rest of B)/B. For (x^2 + 3x + 5)/(x + 1), q is x and the new numerator is 3x + 5 - x·1.
    ME_Node* aRest = RestOfSum(a);
    ME_Node* bRest = RestOfSum(b);
    const bool expand = Is(bRest, ME_KIND_plus);
    ME_Node* r = Make(ME_KIND_times, {ME_CopyTree(q), bRest});
    ME_Node* holder = Make(ME_KIND_id, {r});
    // Multiplying out is needed only when the divisor's rest is itself a sum. Both options are set
    // for this block alone.
    if (expand) {
        const ME_COptionScope on(&ME_AlgebraOptions::optExpand, true);
        const ME_COptionScope once(&ME_AlgebraOptions::optExpandOnce, true);
        ME_SimplifyTree(Kid(holder, 0));
    }
    r = Kid(holder, 0);
    ME_RemoveChild(holder, 0);
    ME_FreeNode(holder);
    ME_Node* remainder = Make(ME_KIND_plus, {aRest, Make(ME_KIND_minus, {r})});
    // The denominator is copied because replacing f's content discards the old fraction along with
    // a and b.
    ME_ReplaceNode(Make(ME_KIND_plus, {q, Make(ME_KIND_over, {remainder, ME_CopyTree(b)})}), f);
    Tidy(f);
    ME_SetCaret(f, 0);
}

void ME_BringForward() {
    ME_Node* s = Selection();
    ME_Node* p = s ? s->parent : nullptr;
    if (!p)
        return;
    // Selecting a in a + b gives a(a/a + b/a), simplified to a(1 + b/a). The factor is copied
    // first because the selection is itself one of the terms divided.
    if (Is(p, ME_KIND_plus)) {
        ME_Node* factor = ME_CopyTree(s);
        // The loop runs over a copy of the child list, so rewriting a term cannot disturb the
        // iteration.
        for (ME_Node* term : std::vector<ME_Node*>(p->children)) {
            (void)ME_DivideBy(term, ME_CopyTree(factor));
            ME_SimplifyTree(term);
            ME_NormaliseSigns(term);
        }
        ME_MultiplyBeside(p, factor, -1);
    } else if (Is(p, ME_KIND_times) && s->index > 0) {
        ME_MoveTerm(-1, true, false);
        ME_MoveTerm(-1, true, false);
    } else {
        ME_MoveTerm(-1, false, false);
    }
    ME_InvalidateAll();
}
