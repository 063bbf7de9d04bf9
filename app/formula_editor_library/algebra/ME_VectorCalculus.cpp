// ME_VectorCalculus.cpp: vector operators, coordinate conversions and vector components.
#include "ME_VectorCalculus.h"

#include "ME_CommandBudget.h"
#include "ME_Derivatives.h"
#include "ME_Simplifier.h"

#include "app/formula_editor_library/ME_Rewrite.h"
#include "app/formula_editor_library/ME_SymbolInfo.h"

#include <initializer_list>

namespace {

// Builds expression trees for vector formulas out of a selection's own subtrees and puts them in
// its place. Operators and coordinate conversions check the selection, detach its parts, hand them
// to a CParts and assemble the result from it, so a component can appear several times in a
// formula while each node keeps one owner. Formulas are built, not evaluated, and
// ME_DerivativesToNotation rewrites the derivative nodes at the end. Splitting a vector letter
// yields the three-cell column that divergence and curl ask for.
constexpr std::uint16_t kTheta = ME_SYMBOL_BASE + 20;
constexpr std::uint16_t kPhi = ME_SYMBOL_BASE + 8;

ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

// The new node takes over the child pointers, so a node passed here must not hang in another tree.
// The vector is filled directly, hence the ME_Renumber call once the children are in place.
ME_Node* Make(int iKind, std::initializer_list<ME_Node*> iChildren) {
    ME_Node* node = ME_NewNode(iKind, 0);
    node->children.assign(iChildren.begin(), iChildren.end());
    ME_Renumber(node, 0);
    return node;
}

ME_Node* One() {
    return ME_NewValueNumber(1.0);
}

ME_Node* Squared(ME_Node* iBase) {
    return Make(ME_KIND_power, {iBase, ME_NewValueNumber(2.0)});
}

ME_Node* Column(ME_Node* iA, ME_Node* iB, ME_Node* iC) {
    ME_Node* column = Make(ME_KIND_matrix, {iA, iB, iC});
    column->rows = 3;
    column->columns = 1;
    return column;
}

/// The operand parts: the first use takes the node itself, later uses copies.
class CParts {
public:
    // Takes ownership of the nodes. The list may hold at most three, the size of mParts; the
    // gradient fills the places it doesn't need with null.
    explicit CParts(std::initializer_list<ME_Node*> iParts) {
        int i = 0;
        for (ME_Node* part : iParts)
            mParts[i++] = part;
    }
    ~CParts() {
        for (int i = 0; i < 3; ++i) {
            if (!mUsed[i])
                ME_FreeNode(mParts[i]);
        }
    }
    CParts(const CParts&) = delete;
    CParts& operator=(const CParts&) = delete;

    // Copies are read from the original while it already sits in the new tree, so all calls must
    // come before that tree is changed or freed. Three calls with index 0 give the node itself and
    // two copies; C++ leaves the order of function arguments open, so which place gets the
    // original can vary.
    ME_Node* operator()(int iIndex) {
        if (mUsed[iIndex])
            return ME_CommandBudget::Copy(mParts[iIndex]);
        mUsed[iIndex] = true;
        return mParts[iIndex];
    }

private:
    ME_Node* mParts[3] = {};
    bool mUsed[3] = {};
};

/// ∂u/∂q as a derivative node over a new letter.
ME_Node* Partial(ME_Node* iU, std::uint16_t iCoordinate) {
    return Make(ME_KIND_partialDerivative, {iU, ME_NewChar(iCoordinate)});
}

ME_Node* Times(ME_Node* iA, ME_Node* iB) {
    return Make(ME_KIND_times, {iA, iB});
}

ME_Node* Sum(std::initializer_list<ME_Node*> iTerms) {
    return Make(ME_KIND_plus, iTerms);
}

ME_Node* Minus(ME_Node* iA) {
    return Make(ME_KIND_minus, {iA});
}

ME_Node* Letter(std::uint16_t iCode) {
    return ME_NewChar(iCode);
}

ME_Node* SinTheta() {
    return Make(ME_KIND_sin, {Letter(kTheta)});
}

/// 1/r.
ME_Node* OverR() {
    return Make(ME_KIND_over, {One(), Letter('r')});
}

/// 1/(r·sin θ).
ME_Node* OverRSinTheta() {
    return Make(ME_KIND_over, {One(), Times(Letter('r'), SinTheta())});
}

ME_Node* Gradient(CParts& ioF, ME_Coordinates iSystem) {
    switch (iSystem) {
    case ME_Coordinates::cartesian:
        return Column(Partial(ioF(0), 'x'), Partial(ioF(0), 'y'), Partial(ioF(0), 'z'));
    case ME_Coordinates::spherical:
        return Column(Partial(ioF(0), 'r'), Times(OverR(), Partial(ioF(0), kTheta)),
                      Times(OverRSinTheta(), Partial(ioF(0), kPhi)));
    case ME_Coordinates::cylindrical:
        break;
    }
    return Column(Partial(ioF(0), 'r'), Times(OverR(), Partial(ioF(0), kTheta)), Partial(ioF(0), 'z'));
}

// The cells are components along the unit vectors of the system, which is why r and sin θ stand
// inside the derivatives. For the field (r, 0, 0) the first spherical term is 1/r² · ∂(r³)/∂r = 3,
// and the first cylindrical one is 1/r · ∂(r²)/∂r = 2.
ME_Node* Divergence(CParts& ioF, ME_Coordinates iSystem) {
    switch (iSystem) {
    case ME_Coordinates::cartesian:
        return Sum({Partial(ioF(0), 'x'), Partial(ioF(1), 'y'), Partial(ioF(2), 'z')});
    case ME_Coordinates::spherical:
        return Sum({Times(Make(ME_KIND_over, {One(), Squared(Letter('r'))}),
                          Partial(Times(Squared(Letter('r')), ioF(0)), 'r')),
                    Times(OverRSinTheta(), Partial(Times(ioF(1), SinTheta()), kTheta)),
                    Times(OverRSinTheta(), Partial(ioF(2), kPhi))});
    case ME_Coordinates::cylindrical:
        break;
    }
    return Sum({Times(OverR(), Partial(Times(Letter('r'), ioF(0)), 'r')),
                Times(OverR(), Partial(ioF(1), kTheta)), Partial(ioF(2), 'z')});
}

// Cells must come in the order of the system: r, θ, φ for spherical, with θ measured from the
// pole, and r, θ, z for cylindrical, where θ is the angle around the axis.
ME_Node* Curl(CParts& ioF, ME_Coordinates iSystem) {
    switch (iSystem) {
    case ME_Coordinates::cartesian:
        return Column(Sum({Partial(ioF(2), 'y'), Minus(Partial(ioF(1), 'z'))}),
                      Sum({Partial(ioF(0), 'z'), Minus(Partial(ioF(2), 'x'))}),
                      Sum({Partial(ioF(1), 'x'), Minus(Partial(ioF(0), 'y'))}));
    case ME_Coordinates::spherical:
        return Column(
            Times(OverRSinTheta(),
                  Sum({Partial(Times(ioF(2), SinTheta()), kTheta), Minus(Partial(ioF(1), kPhi))})),
            Times(OverRSinTheta(), Sum({Partial(ioF(0), kPhi),
                                        Minus(Times(SinTheta(), Partial(Times(Letter('r'), ioF(2)), 'r')))})),
            Times(OverR(), Sum({Partial(Times(Letter('r'), ioF(1)), 'r'), Minus(Partial(ioF(0), kTheta))})));
    case ME_Coordinates::cylindrical:
        break;
    }
    return Column(
        Sum({Times(OverR(), Partial(ioF(2), kTheta)), Minus(Partial(ioF(1), 'z'))}),
        Sum({Partial(ioF(0), 'z'), Minus(Partial(ioF(2), 'r'))}),
        Times(OverR(), Sum({Partial(Times(Letter('r'), ioF(1)), 'r'), Minus(Partial(ioF(0), kTheta))})));
}

// Counts cells and ignores the shape, so a 1 × 3 row passes as well as a 3 × 1 column.
bool IsThreeCells(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_matrix) && iNode->count == 3;
}

} // namespace

void ME_WriteOutVectorOperator(ME_Node* ioSelection, ME_Coordinates iSystem) {
    if (!ioSelection || ioSelection->count < 1)
        return;
    const int kind = ioSelection->kind;
    if (kind != ME_KIND_grad && kind != ME_KIND_diver && kind != ME_KIND_curl)
        return;
    ME_Node* operand = Kid(ioSelection, 0);
    // Checked before anything is detached, so a refused selection is still whole. A bare vector
    // letter is refused here until ME_SplitVectorComponents has turned it into a column.
    if (kind != ME_KIND_grad && !IsThreeCells(operand))
        return;
    ME_Node* result = nullptr;
    if (kind == ME_KIND_grad) {
        ME_RemoveChild(ioSelection, 0);
        CParts f{operand, nullptr, nullptr};
        result = Gradient(f, iSystem);
    } else {
        ME_Node* cells[3];
        // Runs backwards because removing a child shifts the later ones down: with cell 0 gone
        // first, index 1 would name the old cell 2.
        for (int i = 2; i >= 0; --i) {
            cells[i] = Kid(operand, i);
            ME_RemoveChild(operand, i);
        }
        CParts f{cells[0], cells[1], cells[2]};
        result = kind == ME_KIND_diver ? Divergence(f, iSystem) : Curl(f, iSystem);
    }
    ME_ReplaceNode(result, ioSelection);
    ME_DerivativesToNotation(ioSelection);
}

void ME_ConvertCoordinates(ME_Node* ioSelection, int iCode) {
    // The default branch of the switch serves 0x2028, so this range check is what keeps other
    // codes from being converted as that one.
    if (!IsThreeCells(ioSelection) || iCode < 0x2025 || iCode > 0x2028)
        return;
    ME_Node* cells[3];
    for (int i = 2; i >= 0; --i) {
        cells[i] = Kid(ioSelection, i);
        ME_RemoveChild(ioSelection, i);
    }
    CParts p{cells[0], cells[1], cells[2]};
    const auto fn = [](int iKind, ME_Node* iU) { return Make(iKind, {iU}); };
    ME_Node* result = nullptr;
    switch (iCode) {
    case 0x2025:
        result = Column(Make(ME_KIND_times, {p(0), fn(ME_KIND_sin, p(1)), fn(ME_KIND_cos, p(2))}),
                        Make(ME_KIND_times, {p(0), fn(ME_KIND_sin, p(1)), fn(ME_KIND_sin, p(2))}),
                        Times(p(0), fn(ME_KIND_cos, p(1))));
        break;
    case 0x2026:
        result = Column(fn(ME_KIND_sqrt, Sum({Squared(p(0)), Squared(p(1)), Squared(p(2))})),
                        fn(ME_KIND_atan,
                           Make(ME_KIND_over, {fn(ME_KIND_sqrt, Sum({Squared(p(0)), Squared(p(1))})), p(2)})),
                        fn(ME_KIND_atan, Make(ME_KIND_over, {p(1), p(0)})));
        break;
    case 0x2027:
        result = Column(Times(p(0), fn(ME_KIND_cos, p(1))), Times(p(0), fn(ME_KIND_sin, p(1))), p(2));
        break;
    // Cells (3, 4, 7) become √(3² + 4²), atan(4/3) and 7, with the roots and squares left standing
    // as nodes.
    default:
        result = Column(fn(ME_KIND_sqrt, Sum({Squared(p(0)), Squared(p(1))})),
                        fn(ME_KIND_atan, Make(ME_KIND_over, {p(1), p(0)})), p(2));
        break;
    }
    ME_MoveInto(result, ioSelection);
}

void ME_SplitVectorComponents(ME_Node* ioSelection) {
    if (!ioSelection)
        return;
    ME_WalkPostOrder(ioSelection, [](ME_Node* iNode) {
        if (!Is(iNode, ME_KIND_char) || (iNode->charStyle & 3U) != 1U)
            return;
        // Cleared before the copies are made, so the components are plain letters that fail the
        // test above and can't be split again. Other style bits survive: 5 becomes 4.
        iNode->charStyle = static_cast<std::uint16_t>(iNode->charStyle & ~3U);
        ME_Node* parts[3];
        for (int k = 0; k < 3; ++k) {
            parts[k] = Make(ME_KIND_indexes, {ME_CopyTree(iNode), ME_NewValueNumber(k + 1)});
            parts[k]->rows = 0;
            parts[k]->columns = 1;
        }
        ME_ReplaceNode(Column(parts[0], parts[1], parts[2]), iNode);
    });
}
