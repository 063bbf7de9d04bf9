// ME_TermMoves.cpp: moving terms and factors.
#include "ME_TermMoves.h"

#include "ME_Simplifier.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_CaretMoves.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_ElementInfo.h"
#include "app/formula_editor_library/ME_Rewrite.h"

#include <algorithm>

namespace {

/// The settings of one term move: the direction and its two flags.
struct STermMove {
    // Holds +1 for right and -1 for left, no other value, because it is also added to indexes to
    // find the neighbour.
    int direction = 1;
    // Moves to the start or end of the row instead of by one place; it has no effect while
    // intoNeighbour is set.
    bool toEnd = false;
    // Multiplies a factor into the one beside it instead of swapping the two; it matters in
    // products alone.
    bool intoNeighbour = false;
};

// Shared by the helpers for the length of one move. The entry points set it and reset it to the
// defaults, so a direct call of ME_MultiplyInto outside a move works with direction +1. A move
// started inside another would reset the settings of the outer one.
STermMove sMove;

ME_Editor& Editor() {
    return *ME_GetCurrentEditor();
}

ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

bool IsLargeOperator(const ME_Node* iNode) {
    return iNode && (iNode->kind == ME_KIND_sum || iNode->kind == ME_KIND_prod ||
                     iNode->kind == ME_KIND_int || iNode->kind == ME_KIND_oint);
}

/// Whether the node is the end of its parent in the current direction.
bool IsEnd(const ME_Node* iNode) {
    return sMove.direction < 0 ? iNode->index == 0 : iNode->index == iNode->parent->count - 1;
}

/// Whether P holds no node equal to the lower-limit expression of the large operator.
bool FreeOfLowerLimit(const ME_Node* iP, const ME_Node* iOperator) {
    // Child 1 is the lower limit. A factor that contains it may vary with the operator, so it must
    // not cross; without a limit there is nothing to test.
    return iOperator->count < 2 || ME_IsFreeOf(iP, Kid(iOperator, 1));
}

void Select(ME_Node* iNode) {
    ME_SetCaret(iNode, 0);
}

/// A node left with one child becomes that child; the caret follows it.
void CollapseSingle(ME_Node* ioNode) {
    if (ioNode->count != 1)
        return;
    ME_Node* only = Kid(ioNode, 0);
    // The child's content moves into the parent's record, so a caret on the child has to be
    // pointed at the parent.
    const bool caretThere = Editor().current == only;
    ME_RemoveChild(ioNode, 0);
    ME_MoveInto(only, ioNode);
    if (caretThere)
        Editor().current = ioNode;
}

/// Takes the child out of its parent, which collapses when one child is left; gives the child, detached.
ME_Node* TakeOut(ME_Node* ioChild) {
    // The parent may change its kind here: taking b out of a/b or a*b leaves a in the parent's
    // record. Callers that need the old kind or index read it first.
    ME_Node* parent = ioChild->parent;
    ME_RemoveChild(parent, ioChild->index);
    CollapseSingle(parent);
    return ioChild;
}

/// Simplified and signs tidied.
void Clean(ME_Node* ioNode) {
    ME_SimplifyTree(ioNode);
    ME_NormaliseSigns(ioNode);
}

/// Simplified as the selection simplification does: parentheses stripped first.
void CleanStripped(ME_Node* ioNode) {
    ME_StripParentheses(ioNode);
    Clean(ioNode);
}

/// Replaces the child at its place by a new number 1; gives the child, detached.
ME_Node* ReplaceByOne(ME_Node* ioChild) {
    // Used where the slot has to stay filled, as in a numerator: taking a out of a/b this way
    // leaves 1/b.
    ME_Node* parent = ioChild->parent;
    const int index = ioChild->index;
    ME_Node* one = ME_NewValueNumber(1.0);
    parent->children[static_cast<std::size_t>(index)] = one;
    ME_Renumber(parent, index);
    ioChild->parent = nullptr;
    return ioChild;
}

ME_Node* NewReciprocal(ME_Node* iNode) {
    return ME_NewBinary(ME_KIND_over, ME_NewValueNumber(1.0), iNode);
}

/// Adds a term to a side of an equation, at its end for d = -1 and at its start for d = +1.
void AddToSide(ME_Node* ioSide, ME_Node* iTerm) {
    // A term carried right enters at the start of the side and one carried left at its end, so it
    // lands next to the equals sign it crossed.
    if (Is(ioSide, ME_KIND_plus))
        ME_InsertChild(ioSide, sMove.direction < 0 ? ioSide->count : 0, iTerm);
    else if (sMove.direction < 0)
        ME_AddAfter(ioSide, iTerm);
    else
        ME_AddBefore(ioSide, iTerm);
}

void Distribute(ME_Node* ioTarget, ME_Node* iP, int iCleanings) {
    // From the end away from P towards P; the child facing P gets P itself.
    const int count = ioTarget->count;
    for (int step = 0; step < count; ++step) {
        // For three terms and direction +1 this gives 2, 1, 0: P stands on the left, so term 0
        // faces it and comes last.
        const int k = sMove.direction > 0 ? count - 1 - step : step;
        ME_Node* child = Kid(ioTarget, k);
        // P itself goes in last, as the copies are made from it. The term that receives it is not
        // cleaned, which keeps the caret's factor from being simplified away.
        if (step == count - 1) {
            ME_MultiplyInto(child, iP);
        } else {
            ME_MultiplyInto(child, ME_CopyTree(iP));
            // The child's record may have become a bracket's content: look it up again.
            child = Kid(ioTarget, k);
            for (int c = 0; c < iCleanings; ++c)
                CleanStripped(child);
        }
    }
}

/// Whether the factor shows a sign: a negation or a negative number anywhere in it. Such a factor cannot
/// go under a root or into a power's base, where its square root or other root would lose the sign.
bool ShowsSign(const ME_Node* iFactor) {
    // The test covers the whole factor and errs towards refusing: moving -3 under a root would
    // store 9 there and lose the minus.
    for (const ME_Node* node = iFactor; node; node = ME_NextInPreorder(node, iFactor)) {
        if (Is(node, ME_KIND_minus) || Is(node, ME_KIND_pm) || Is(node, ME_KIND_mp) ||
            (ME_IsPlainNumber(node) && ME_ValueOf(node) < 0.0))
            return true;
    }
    return false;
}

void MoveIntoNeighbour(ME_Node* ioP, ME_Node* ioNeighbour) {
    ME_Node* q = ioP->parent;
    ME_Node* n = ioNeighbour;
    // Refusals come before P is removed, so a refused move leaves the product unchanged. A power
    // whose base equals P is exempt, because there just the exponent grows and no root is taken.
    if ((Is(n, ME_KIND_sqrt) || (Is(n, ME_KIND_power) && !ME_TreesEqual(ioP, Kid(n, 0)))) && ShowsSign(ioP))
        return;
    if (IsLargeOperator(n)) {
        if (!FreeOfLowerLimit(ioP, n))
            return;
        ME_RemoveChild(q, ioP->index);
        ME_MultiplyInto(Kid(n, 0), ioP);
        // ME_MultiplyInto may have put P into another record, for example over a 1, and updated
        // the caret; selecting the caret's node again sets the caret properly on it.
        Select(Editor().current);
    } else if (Is(n, ME_KIND_plus) || Is(n, ME_KIND_equal)) {
        ME_RemoveChild(q, ioP->index);
        Distribute(n, ioP, 1);
    } else if (Is(n, ME_KIND_sqrt)) {
        ME_RemoveChild(q, ioP->index);
        // The factor is squared on its way in: 3*sqrt(2) becomes sqrt(9*2).
        ME_Node* square = ME_NewBinary(ME_KIND_power, ioP, ME_NewValueNumber(2.0));
        ME_SimplifyNode(square);
        // The caret is set before multiplying, so that ME_MultiplyInto can carry it along if the
        // square takes over the record of a 1.
        Editor().current = square;
        ME_MultiplyInto(Kid(n, 0), square);
        Select(Editor().current);
    } else if (Is(n, ME_KIND_id) && n->count == 1) {
        // Read before P leaves. In a*(b + c) the brackets then stand alone, so both the product
        // and the brackets are dropped, giving a*b + a*c.
        const bool onlyTwo = q->count == 2;
        ME_RemoveChild(q, ioP->index);
        ME_Node* content = Kid(n, 0);
        if (Is(content, ME_KIND_plus) || Is(content, ME_KIND_equal))
            Distribute(content, ioP, 2);
        else
            ME_MultiplyInto(content, ioP);
        if (onlyTwo) {
            CollapseSingle(q);
            if (Is(q, ME_KIND_id) && q->count == 1)
                CollapseSingle(q);
        }
    } else if (Is(n, ME_KIND_over) && n->count == 2) {
        ME_RemoveChild(q, ioP->index);
        // A factor 1/c goes to the denominator, so (1/c)*(a/b) gives a/(b*c); another factor joins
        // the numerator.
        if (Is(ioP, ME_KIND_over) && ioP->count == 2 && ME_IsPlainNumber(Kid(ioP, 0)) &&
            ME_ValueOf(Kid(ioP, 0)) == 1.0) {
            ME_Node* denominator = Kid(ioP, 1);
            ME_RemoveChild(ioP, 1);
            ME_FreeNode(ioP);
            Editor().current = denominator;
            ME_MultiplyInto(Kid(n, 1), denominator);
            Select(Editor().current);
        } else {
            ME_MultiplyInto(Kid(n, 0), ioP);
        }
    } else if (Is(n, ME_KIND_power) && n->count == 2) {
        // An equal base just raises the exponent: a*a^2 becomes a^3. P is freed then, so the caret
        // goes to the base.
        if (ME_TreesEqual(ioP, Kid(n, 0))) {
            ME_Node* exponent = Kid(n, 1);
            ME_AddAfter(exponent, ME_NewValueNumber(1.0));
            Clean(exponent);
            ME_RemoveChild(q, ioP->index);
            ME_FreeNode(ioP);
            Select(Kid(n, 0));
        } else {
            // (P^(1/0) b)^0 would drop P: a zero exponent takes no factor.
            const ME_Node* exponent = Kid(n, 1);
            if (ME_IsPlainNumber(exponent) && ME_ValueOf(exponent) == 0.0)
                return;
            ME_RemoveChild(q, ioP->index);
            // The factor enters as a root that the exponent undoes: a*b^2 becomes (a^(1/2)*b)^2.
            ME_Node* root =
                ME_NewBinary(ME_KIND_power, ioP,
                             ME_NewBinary(ME_KIND_over, ME_NewValueNumber(1.0), ME_CopyTree(Kid(n, 1))));
            ME_SimplifyTree(root);
            Editor().current = root;
            ME_MultiplyInto(Kid(n, 0), root);
            Select(Editor().current);
        }
    } else {
        return;
    }
    CollapseSingle(q);
}

/// Every term of the sum is divided by a copy of P (and cleaned), and P is multiplied next to the sum.
void FactorOut(ME_Node* ioSum, ME_Node* iP) {
    // P goes into each division as a copy. Callers pass a copy too, since the original is still
    // inside one of the terms: a*b + a*c becomes a times b + c.
    for (int k = 0; k < ioSum->count; ++k) {
        ME_Node* term = Kid(ioSum, k);
        ME_DivideBy(term, ME_CopyTree(iP));
        Clean(term);
    }
    ME_MultiplyBeside(ioSum, iP);
}

// With x + a = b, moving a to the right gives x = -a + b. The index is the place of the side in
// the equation, which may be that of the brackets around the sum.
void CarryAcrossEquation(ME_Node* ioP, ME_Node* ioSum, ME_Node* ioEquation, int iSumIndex) {
    ME_Node* p = TakeOut(ioP);
    if (ioSum->parent && Is(ioSum->parent, ME_KIND_id) && ioSum->parent->count == 1)
        CollapseSingle(ioSum->parent);
    const int neighbour = iSumIndex + sMove.direction;
    ME_Node* negated = ME_NewUnary(ME_KIND_minus, p);
    // In a chain such as x + a = b = c the sides beyond the neighbour must change too. They get
    // cleaned copies, while the neighbour gets the node that the caret follows.
    for (int k = 0; k < ioEquation->count; ++k) {
        if (k == iSumIndex || k == neighbour)
            continue;
        ME_Node* side = Kid(ioEquation, k);
        AddToSide(side, ME_CopyTree(negated));
        Clean(Kid(ioEquation, k));
    }
    AddToSide(Kid(ioEquation, neighbour), negated);
    // Negating -a would give a double minus, so the inner a replaces it. The record of negated
    // stays in the tree and can still be selected.
    if (Is(p, ME_KIND_minus) && p->count == 1) {
        ME_Node* inner = Kid(p, 0);
        ME_RemoveChild(p, 0);
        ME_ReplaceNode(inner, negated);
    }
    Select(negated);
}

void CarryAcrossAsDivisor(ME_Node* ioP, ME_Node* ioEquation, int iProductIndex) {
    ME_Node* p = TakeOut(ioP);
    ME_Node* divisor = NewReciprocal(p);
    ME_SimplifyNode(divisor);
    const int neighbour = iProductIndex + sMove.direction;
    // The neighbour is found with the old direction first. Turning it round then puts the divisor
    // beside the equals sign: a*x = b, with a moved right, gives x = (1/a)*b.
    sMove.direction = -sMove.direction;
    for (int k = 0; k < ioEquation->count; ++k) {
        if (k == iProductIndex || k == neighbour)
            continue;
        ME_MultiplyBeside(Kid(ioEquation, k), ME_CopyTree(divisor));
        Clean(Kid(ioEquation, k));
    }
    ME_MultiplyBeside(Kid(ioEquation, neighbour), divisor);
}

void MoveFactorOut(ME_Node* ioP, ME_Node* ioProduct) {
    ME_Node* r = ioProduct->parent;
    if (Is(r, ME_KIND_equal) && !IsEnd(ioProduct)) {
        CarryAcrossAsDivisor(ioP, r, ioProduct->index);
    } else if (Is(r, ME_KIND_plus) || (Is(r, ME_KIND_minus) && Is(r->parent, ME_KIND_plus))) {
        // A negated product inside a sum counts as a term, so the sum is then one level higher.
        ME_Node* sum = Is(r, ME_KIND_plus) ? r : r->parent;
        FactorOut(sum, ME_CopyTree(ioP));
    } else if (IsLargeOperator(r) && ioProduct->index == 0) {
        if (FreeOfLowerLimit(ioP, r))
            ME_MultiplyBeside(r, TakeOut(ioP));
    } else if (Is(r, ME_KIND_sqrt) && r->count == 1) {
        // The factor keeps its own root outside: sqrt(a*b) becomes sqrt(a) beside sqrt(b).
        ME_Node* p = TakeOut(ioP);
        ME_MultiplyBeside(r, ME_NewUnary(ME_KIND_sqrt, p));
    } else if (Is(r, ME_KIND_over) && r->count == 2) {
        // A factor of the denominator leaves as its reciprocal: a/(b*c) becomes 1/b beside a/c.
        const bool denominator = ioProduct->index == 1;
        ME_Node* p = TakeOut(ioP);
        ME_MultiplyBeside(r, denominator ? NewReciprocal(p) : p);
    } else if (Is(r, ME_KIND_id) && r->count == 1 && Is(r->parent, ME_KIND_power) && r->index == 0) {
        // The factor leaves with a copy of the exponent, so (a*b)^n becomes a^n beside b^n. The
        // power is looked up before the product and its brackets collapse.
        ME_Node* power = r->parent;
        ME_Node* p = TakeOut(ioP);
        CollapseSingle(r);
        ME_Node* raised = ME_NewBinary(ME_KIND_power, p, ME_CopyTree(Kid(power, 1)));
        ME_SimplifyTree(raised);
        ME_MultiplyBeside(power, raised);
    } else if (Is(r, ME_KIND_id) && r->count == 1) {
        ME_MultiplyBeside(r, TakeOut(ioP));
    } else if (Is(r, ME_KIND_minus) && r->count == 1) {
        ME_MultiplyBeside(r, TakeOut(ioP));
    }
}

void MoveTerm() {
    ME_Editor& editor = Editor();
    ME_Node* p = editor.current;
    ME_Node* q = p->parent;
    if (!q)
        return;
    const int i = p->index;
    const int kind = q->kind;
    // Moves within the row come first. The rules below are reached when the caret's node is at the
    // end of its row, or when its parent is no row.
    if ((kind == ME_KIND_plus || kind == ME_KIND_list || kind == ME_KIND_times || kind == ME_KIND_equal) &&
        !IsEnd(p)) {
        if (sMove.toEnd && !sMove.intoNeighbour) {
            ME_RemoveChild(q, i);
            // The count is read after the removal, so inserting there appends.
            ME_InsertChild(q, sMove.direction < 0 ? 0 : q->count, p);
            Select(p);
            return;
        }
        if (sMove.intoNeighbour && kind == ME_KIND_times) {
            ME_Node* n = Kid(q, i + sMove.direction);
            // Other neighbours are swapped with instead. Once a neighbour is on this list nothing
            // is swapped, even if MoveIntoNeighbour refuses.
            if (IsLargeOperator(n) || Is(n, ME_KIND_plus) || Is(n, ME_KIND_equal) || Is(n, ME_KIND_sqrt) ||
                Is(n, ME_KIND_power) || Is(n, ME_KIND_id) || Is(n, ME_KIND_over)) {
                MoveIntoNeighbour(p, n);
                return;
            }
        }
        ME_SwapWithNeighbour(sMove.direction);
        return;
    }
    if (kind == ME_KIND_minus || kind == ME_KIND_id) {
        // Just the caret moves here, so the next command acts on the whole negation or bracket.
        ME_CaretUp();
        return;
    }
    if (IsLargeOperator(q) && i == 0) {
        if (FreeOfLowerLimit(p, q))
            ME_MultiplyBeside(q, ReplaceByOne(p));
        return;
    }
    if (kind == ME_KIND_over && q->count == 2) {
        if (i == 1) {
            // Taking the denominator out collapses the fraction to its numerator in the record of
            // q, so a/b becomes a beside 1/b.
            ME_Node* denominator = TakeOut(p);
            ME_MultiplyBeside(q, NewReciprocal(denominator));
        } else {
            ME_MultiplyBeside(q, ReplaceByOne(p));
        }
        return;
    }
    if (kind == ME_KIND_power && q->count == 2 && i == 0) {
        // One factor is split off the power: a^3 becomes a beside a^2. The base stays in place, so
        // a copy goes outside.
        ME_Node* exponent = Kid(q, 1);
        ME_AddAfter(exponent, ME_NewValueNumber(-1.0));
        Clean(exponent);
        ME_MultiplyBeside(q, ME_CopyTree(p));
        return;
    }
    ME_Node* r = q->parent;
    if (kind == ME_KIND_plus && r && Is(r, ME_KIND_equal) && !IsEnd(q)) {
        CarryAcrossEquation(p, q, r, q->index);
        return;
    }
    if (kind == ME_KIND_plus && r && Is(r, ME_KIND_id) && Is(r->parent, ME_KIND_equal) && !IsEnd(r)) {
        CarryAcrossEquation(p, q, r->parent, r->index);
        return;
    }
    if (kind == ME_KIND_times && r) {
        MoveFactorOut(p, q);
        return;
    }
    // With no equals sign to cross, the term is factored out of its sum: a + b, with b moved
    // right, becomes (a/b + 1)*b.
    if (kind == ME_KIND_plus)
        FactorOut(q, ME_CopyTree(p));
}

/// An "indexes" whose caret script is raised or lowered becomes a "tensor"; a tensor whose indices are all
/// of one kind becomes an "indexes" again.
void ChangeIndex(ME_Node* ioScript, bool iUpper) {
    ME_Node* owner = ioScript->parent;
    if (owner->kind == ME_KIND_indexes) {
        // The bits below can be derived only when each script has its slot and its place in a
        // 32-bit word.
        if (owner->count != owner->rows + owner->columns + 1 || owner->count > 32)
            return;
        std::uint32_t bits = 0;
        // The lower scripts come first, then the upper ones, and bit k - 1 stands for child k.
        // With one lower and two upper scripts, children 2 and 3 set the bits to 6.
        for (int k = owner->columns + 1; k < owner->count; ++k)
            bits |= 1u << (k - 1);
        owner->kind = ME_KIND_tensor;
        owner->bits = bits;
        owner->rows = 0;
        owner->columns = 0;
    }
    const int bit = ioScript->index - 1;
    if (bit < 0 || bit >= 32)
        return;
    if (iUpper)
        owner->bits |= 1u << bit;
    else
        owner->bits &= ~(1u << bit);
    const int indices = owner->count - 1;
    // Shifting by the full width of the word is undefined, so that case is written out. Three
    // indices give the mask 7.
    const std::uint32_t mask = indices >= 32 ? 0xFFFFFFFFu : (1u << indices) - 1;
    const std::uint32_t upper = owner->bits & mask;
    // Raising the one lower script in the example turns 6 into 7, the whole mask, so the node
    // becomes an "indexes" with three rows and no columns. A mix stays a tensor.
    if (upper == 0 || upper == mask) {
        owner->kind = ME_KIND_indexes;
        owner->bits = 0;
        owner->rows = static_cast<std::int16_t>(upper == 0 ? 0 : indices);
        owner->columns = static_cast<std::int16_t>(upper == 0 ? indices : 0);
    }
}

ME_Node* RaisedToMinusOne(ME_Node* iFactor) {
    ME_Node* power = ME_NewBinary(ME_KIND_power, iFactor, ME_NewValueNumber(-1.0));
    // The brackets give the power a parent while it is cleaned. The result is read back from them,
    // as cleaning may have changed what stands there.
    ME_Node* holder = ME_NewUnary(ME_KIND_id, power);
    Clean(power);
    ME_Node* result = Kid(holder, 0);
    ME_RemoveChild(holder, 0);
    ME_FreeNode(holder);
    return result;
}

void RaiseOrLower(bool iRaise) {
    ME_Node* p = Editor().current;
    ME_Node* q = p->parent;
    if (!q)
        return;
    if ((Is(q, ME_KIND_indexes) || Is(q, ME_KIND_tensor)) && p->index > 0) {
        ChangeIndex(p, iRaise);
        return;
    }
    if (iRaise) {
        if (Is(q, ME_KIND_over) && q->count == 2 && p->index == 1) {
            // TakeOut leaves the numerator in the record of q, so a/b becomes a*b^(-1).
            ME_MultiplyBeside(q, RaisedToMinusOne(TakeOut(p)));
        } else if (Is(q, ME_KIND_times) && Is(q->parent, ME_KIND_over) && q->index == 1) {
            // The fraction is remembered before the factor is taken out, because q may collapse
            // then. Raising b in a/(b*c) gives (a*b^(-1))/c.
            ME_Node* fraction = q->parent;
            ME_Node* factor = TakeOut(p);
            ME_MultiplyBeside(Kid(fraction, 0), RaisedToMinusOne(factor));
        }
        return;
    }
    if (Is(q, ME_KIND_over) && q->count == 2 && p->index == 0) {
        ME_Node* fraction = q;
        // The numerator leaves a 1 behind, so lowering a in a/b gives 1/(a^(-1)*b).
        ME_MultiplyBeside(Kid(fraction, 1), RaisedToMinusOne(ReplaceByOne(p)));
    } else if (Is(q, ME_KIND_times) && Is(q->parent, ME_KIND_over) && q->index == 0) {
        ME_Node* fraction = q->parent;
        ME_Node* factor = TakeOut(p);
        ME_MultiplyBeside(Kid(fraction, 1), RaisedToMinusOne(factor));
    }
}

} // namespace

// Takes the side from the running move; outside a move that is the right.
void ME_MultiplyBeside(ME_Node* ioNode, ME_Node* iFactor) {
    ME_MultiplyBeside(ioNode, iFactor, sMove.direction);
}

void ME_MultiplyBeside(ME_Node* ioNode, ME_Node* iFactor, int iDirection) {
    ME_Node* x = ioNode;
    // Brackets around the node inside a product are dropped, so the factor joins that product
    // instead of nesting a new one. The node then lives in the record of the brackets, and a
    // pointer the caller kept to it is out of date.
    if (Is(x->parent, ME_KIND_id) && x->parent->count == 1 && Is(x->parent->parent, ME_KIND_times)) {
        ME_Node* brackets = x->parent;
        ME_RemoveChild(brackets, 0);
        ME_MoveInto(x, brackets);
        x = brackets;
    }
    if (Is(x->parent, ME_KIND_times))
        ME_InsertChild(x->parent, x->index + (iDirection > 0 ? 1 : 0), iFactor);
    else if (iDirection > 0)
        ME_AppendFactor(x, iFactor);
    else
        ME_PrependFactor(x, iFactor);
    Select(iFactor);
}

// The factor is added on the side it came from, the opposite of ME_MultiplyBeside: moving right,
// it goes in front. Brackets are opened first, and under a minus the factor joins the inside.
void ME_MultiplyInto(ME_Node* ioNode, ME_Node* iFactor) {
    ME_Node* x = ioNode;
    if (Is(x, ME_KIND_id) && x->count == 1) {
        ME_Node* content = Kid(x, 0);
        const bool caretThere = Editor().current == content;
        ME_RemoveChild(x, 0);
        ME_MoveInto(content, x);
        if (caretThere)
            Editor().current = x;
    }
    if (Is(x, ME_KIND_minus) && x->count == 1)
        x = Kid(x, 0);
    if (Is(x->parent, ME_KIND_times)) {
        ME_InsertChild(x->parent, x->index + (sMove.direction > 0 ? 0 : 1), iFactor);
    } else if (ME_IsPlainNumber(x) && ME_ValueOf(x) == 1.0) {
        // A 1 is replaced instead of multiplied. The factor then lives in the record of x, so a
        // caret on it has to follow.
        const bool caretThere = Editor().current == iFactor;
        ME_ReplaceNode(iFactor, x);
        if (caretThere)
            Editor().current = x;
    } else if (sMove.direction > 0) {
        ME_PrependFactor(x, iFactor);
    } else {
        ME_AppendFactor(x, iFactor);
    }
}

void ME_SwapWithNeighbour(int iDirection) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || !editor->current->parent)
        return;
    ME_Node* p = editor->current;
    ME_Node* q = p->parent;
    const int other = p->index + iDirection;
    if (other < 0 || other >= q->count)
        return;
    std::swap(q->children[static_cast<std::size_t>(p->index)], q->children[static_cast<std::size_t>(other)]);
    // The swap exchanges the pointers alone; the stored indexes are wrong until they are
    // renumbered.
    ME_Renumber(q, 0);
    Select(p);
}

void ME_MoveTerm(int iDirection, bool iToEnd, bool iIntoNeighbour) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    // The direction is reduced to its sign, with 0 counting as right, since the helpers use it as
    // a step of one place.
    sMove = {iDirection < 0 ? -1 : 1, iToEnd, iIntoNeighbour};
    MoveTerm();
    // Brackets with a single content that end up under the caret are dropped.
    if (Is(editor->current, ME_KIND_id) && editor->current->count == 1)
        CollapseSingle(editor->current);
    sMove = {};
}

void ME_RaiseIndexOrFactor() {
    if (!ME_GetCurrentEditor() || !Editor().current)
        return;
    // A raised factor is appended on the right of the numerator; lowering uses -1 and puts it in
    // front of the denominator.
    sMove = {1, false, false};
    RaiseOrLower(true);
    sMove = {};
}

void ME_LowerIndexOrFactor() {
    if (!ME_GetCurrentEditor() || !Editor().current)
        return;
    sMove = {-1, false, false};
    RaiseOrLower(false);
    sMove = {};
}

bool ME_IsTermMoveCommand(std::int32_t iCode) {
    // Each of these ten codes has a case in ME_RunTermMove, so the two must change together.
    return iCode >= 0x2100 && iCode <= 0x2109;
}

void ME_RunTermMove(std::int32_t iCode) {
    // Codes 0x2100 to 0x2102 move right and 0x2103 to 0x2105 left, each in the order one place,
    // into the neighbour, to the end.
    switch (iCode) {
    case 0x2103:
        ME_MoveTerm(-1, false, false);
        break;
    case 0x2100:
        ME_MoveTerm(1, false, false);
        break;
    case 0x2104:
        ME_MoveTerm(-1, false, true);
        break;
    case 0x2101:
        ME_MoveTerm(1, false, true);
        break;
    case 0x2105:
        ME_MoveTerm(-1, true, false);
        break;
    case 0x2102:
        ME_MoveTerm(1, true, false);
        break;
    case 0x2108:
        ME_SwapWithNeighbour(-1);
        break;
    case 0x2109:
        ME_SwapWithNeighbour(1);
        break;
    case 0x2106:
        ME_RaiseIndexOrFactor();
        break;
    case 0x2107:
        ME_LowerIndexOrFactor();
        break;
    default:
        return;
    }
    // Everything is redrawn after a known code, even if nothing moved; an unknown code has
    // returned before.
    if (ME_GetCurrentEditor())
        ME_InvalidateAll();
}
