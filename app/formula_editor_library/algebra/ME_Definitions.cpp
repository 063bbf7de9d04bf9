// ME_Definitions.cpp: definitions, series and function rewrites.
#include "ME_Definitions.h"

#include "ME_AlgebraOptions.h"
#include "ME_CommandBudget.h"
#include "ME_Integration.h"
#include "ME_Simplifier.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Rewrite.h"
#include "app/formula_editor_library/ME_SymbolInfo.h"

#include <cmath>
#include <initializer_list>

namespace {

// Rewrites a selected node by its mathematical definition: powers as products, logarithms split
// up, small determinants, factorials, binomial coefficients, power series, and trigonometric
// functions as quotients or exponentials. Each rewrite takes the operands out of the node, builds
// a new tree around them and then puts that tree in the node's place. An operand needed more than
// once is used once itself and otherwise copied through the command budget, which yields a plain 0
// once it is spent. Forms that do not match are left as they are.
constexpr std::uint16_t kLetterE = 0x65;
constexpr std::uint16_t kLetterK = 0x6B;
constexpr std::uint16_t kIota = ME_SYMBOL_BASE + 12;
constexpr std::uint16_t kInfinity = ME_SYMBOL_BASE + 38;

// Stays null until the client supplies a function; until then factorials are not evaluated.
ME_FactorialFunction gFactorial = nullptr;

ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

// Takes the given nodes as its children, so one node must not be passed twice. Renumbering is
// needed because the children are assigned directly to the list.
ME_Node* Make(int iKind, std::initializer_list<ME_Node*> iChildren) {
    ME_Node* node = ME_NewNode(iKind, 0);
    node->children.assign(iChildren.begin(), iChildren.end());
    ME_Renumber(node, 0);
    return node;
}

ME_Node* Num(double iValue) {
    return ME_NewValueNumber(iValue);
}

ME_Node* Copy(const ME_Node* iTree) {
    return ME_CommandBudget::Copy(iTree);
}

/// Takes child i out of the node, leaving an empty slot in its place.
ME_Node* Take(ME_Node* ioNode, int iIndex) {
    ME_Node* child = Kid(ioNode, iIndex);
    // The prompt keeps the count and the positions of the other children unchanged, so several
    // operands can be taken in any order.
    ioNode->children[static_cast<std::size_t>(iIndex)] = ME_NewPrompt(ioNode, iIndex);
    child->parent = nullptr;
    return child;
}

ME_Node* Fact(ME_Node* iN) {
    return Make(ME_KIND_fact, {iN});
}

ME_Node* Minus(ME_Node* iU) {
    return Make(ME_KIND_minus, {iU});
}

ME_Node* Letter(std::uint16_t iCode) {
    return ME_NewChar(iCode);
}

/// e^u.
ME_Node* Exp(ME_Node* iU) {
    return Make(ME_KIND_power, {Letter(kLetterE), iU});
}

void Tidy(ME_Node* ioNode) {
    // Does nothing while optSimplifyAfter is off, which leaves the rewritten form as built.
    if (ME_Options().optSimplifyAfter) {
        ME_SimplifyTree(ioNode);
        ME_NormaliseSigns(ioNode);
    }
}

/// A whole number in 0 < n < 20.
bool IsSmallWhole(const ME_Node* iNode) {
    if (!ME_IsPlainNumber(iNode))
        return false;
    const double n = ME_ValueOf(iNode);
    return n > 0.0 && n < 20.0 && n == std::trunc(n);
}

// Applies one logarithm law per call: log of x to base b becomes log(x)/log(b), a product becomes
// a sum of logarithms, and a power gives its exponent as a factor. The result is not expanded
// further: ln(x^2·y) gives ln(x^2) + ln(y).
void ExpandLog(ME_Node* ioS) {
    if (ioS->count == 2) {
        ME_Node* x = Take(ioS, 0);
        ME_Node* b = Take(ioS, 1);
        ME_ReplaceNode(Make(ME_KIND_over, {Make(ME_KIND_log, {x}), Make(ME_KIND_log, {b})}), ioS);
        return;
    }
    if (ioS->count != 1)
        return;
    ME_Node* u = Kid(ioS, 0);
    // The kind is kept for the new nodes, so ln expands into ln and log into log.
    const int kind = ioS->kind;
    if (Is(u, ME_KIND_times) && u->count >= 1) {
        ME_Node* sum = ME_NewNode(ME_KIND_plus, 0);
        for (int i = 0; i < u->count; ++i)
            sum->children.push_back(Make(kind, {Take(u, i)}));
        ME_Renumber(sum, 0);
        ME_ReplaceNode(sum, ioS);
    } else if (Is(u, ME_KIND_power) && u->count == 2) {
        ME_Node* b = Take(u, 1);
        ME_Node* a = Take(u, 0);
        ME_ReplaceNode(Make(ME_KIND_times, {b, Make(kind, {a})}), ioS);
    }
}

} // namespace

void ME_SetFactorial(ME_FactorialFunction iFactorial) {
    gFactorial = iFactorial;
}

void ME_ExpandDefinition(ME_Node* ioSelection) {
    if (!ioSelection)
        return;
    ME_StripParentheses(ioSelection);
    ME_Node* s = ioSelection;
    switch (s->kind) {
    case ME_KIND_power:
        // Exponents 1 to 19 qualify; zero, negative, fractional and larger ones leave the power as
        // it is.
        if (s->count == 2 && IsSmallWhole(Kid(s, 1))) {
            const int n = static_cast<int>(ME_ValueOf(Kid(s, 1)));
            ME_Node* x = Take(s, 0);
            ME_Node* product = ME_NewNode(ME_KIND_times, 0);
            // Makes n - 1 copies and then adds the original as the last factor: for x^3, two
            // copies and x itself.
            for (int i = 1; i < n; ++i)
                product->children.push_back(Copy(x));
            product->children.push_back(x);
            ME_Renumber(product, 0);
            ME_ReplaceNode(product, s);
        }
        break;
    case ME_KIND_sum:
    case ME_KIND_prod:
        ME_PeelFirstTerm(s, s->kind == ME_KIND_sum);
        break;
    case ME_KIND_substitution:
        ME_EvaluateSubstitution(s);
        break;
    case ME_KIND_log:
    case ME_KIND_ln:
        ExpandLog(s);
        break;
    case ME_KIND_fact:
        // The argument must be a number that is not negative; it is passed on as a double, with no
        // test here that it is whole.
        if (s->count == 1 && gFactorial && ME_IsPlainNumber(Kid(s, 0)) && ME_ValueOf(Kid(s, 0)) >= 0.0)
            ME_ReplaceNode(Num(gFactorial(ME_ValueOf(Kid(s, 0)))), s);
        break;
    case ME_KIND_abs: {
        ME_Node* m = s->count == 1 ? Kid(s, 0) : nullptr;
        // Bars around a square matrix are read as its determinant. Only sizes 1 and 2 are worked
        // out; a larger matrix stays unchanged.
        if (!Is(m, ME_KIND_matrix) || m->rows != m->columns || m->rows * m->columns != m->count)
            break;
        if (m->count == 1) {
            ME_ReplaceNode(Take(m, 0), s);
        } else if (m->count == 4) {
            // Cells are stored row by row, so index 1 is the upper right and index 2 the lower
            // left. For 1 2 over 3 4 the tree built is 1·4 - 2·3.
            ME_Node* m22 = Take(m, 3);
            ME_Node* m21 = Take(m, 2);
            ME_Node* m12 = Take(m, 1);
            ME_Node* m11 = Take(m, 0);
            ME_ReplaceNode(
                Make(ME_KIND_plus, {Make(ME_KIND_times, {m11, m22}), Minus(Make(ME_KIND_times, {m12, m21}))}),
                s);
        } else {
            break;
        }
        Tidy(s);
        break;
    }
    case ME_KIND_choice: {
        if (s->count != 2)
            break;
        ME_Node* k = Take(s, 1);
        ME_Node* n = Take(s, 0);
        // The copies for n - k are made before n and k themselves go into the new tree. With n = 5
        // and k = 2 the result is 5!/(2!·(5 - 2)!).
        ME_Node* rest = Make(ME_KIND_plus, {Copy(n), Minus(Copy(k))});
        ME_ReplaceNode(Make(ME_KIND_over, {Fact(n), Make(ME_KIND_times, {Fact(k), Fact(rest)})}), s);
        break;
    }
    default:
        break;
    }
}

// Replaces e^u, sin u or cos u by its infinite series in k, starting at k = 0. Parentheses are not
// stripped here, so the selected node itself must be of one of these kinds.
void ME_PowerSeries(ME_Node* ioSelection) {
    if (!ioSelection)
        return;
    ME_Node* s = ioSelection;
    // These are functions rather than nodes because every use needs a fresh node; a node can stand
    // in only one place of the tree.
    const auto k = [] { return Letter(kLetterK); };
    const auto twoK = [&] { return Make(ME_KIND_times, {Num(2.0), k()}); };
    ME_Node* body = nullptr;
    if (Is(s, ME_KIND_power) && s->count == 2 && Is(Kid(s, 0), ME_KIND_char) &&
        Kid(s, 0)->charCode == kLetterE) {
        ME_Node* u = Take(s, 1);
        body = Make(ME_KIND_over, {Make(ME_KIND_power, {u, k()}), Fact(k())});
    } else if ((Is(s, ME_KIND_sin) || Is(s, ME_KIND_cos)) && s->count == 1) {
        const bool sine = s->kind == ME_KIND_sin;
        ME_Node* u = Take(s, 0);
        // Sine has the exponent 2k + 1 and cosine 2k, each used both as the power of u and under
        // the factorial. For sine the terms k = 0 and k = 1 are u and -u^3/3!.
        const auto exponent = [&] { return sine ? Make(ME_KIND_plus, {twoK(), Num(1.0)}) : twoK(); };
        body = Make(ME_KIND_times,
                    {Make(ME_KIND_power, {Num(-1.0), k()}),
                     Make(ME_KIND_over, {Make(ME_KIND_power, {u, exponent()}), Fact(exponent())})});
    } else {
        return;
    }
    // The sum's children are, in order, the term, the start k = 0 and the upper limit.
    ME_ReplaceNode(Make(ME_KIND_sum, {body, Make(ME_KIND_equal, {k(), Num(0.0)}), Letter(kInfinity)}), s);
}

void ME_TrigToSinCos(ME_Node* ioTree) {
    if (!ioTree)
        return;
    // Inner functions are rewritten first, so in tan(tan x) the argument copied for the outer
    // quotient is already in sine and cosine.
    ME_WalkPostOrder(ioTree, [](ME_Node* iNode) {
        if (iNode->count != 1)
            return;
        // A zero top marks a reciprocal function: sec x becomes 1/cos x, while tan x becomes sin
        // x/cos x.
        int top = 0, bottom = 0;
        switch (iNode->kind) {
        case ME_KIND_tan:
            top = ME_KIND_sin, bottom = ME_KIND_cos;
            break;
        case ME_KIND_cot:
            top = ME_KIND_cos, bottom = ME_KIND_sin;
            break;
        case ME_KIND_tanh:
            top = ME_KIND_sinh, bottom = ME_KIND_cosh;
            break;
        case ME_KIND_coth:
            top = ME_KIND_cosh, bottom = ME_KIND_sinh;
            break;
        case ME_KIND_csc:
            bottom = ME_KIND_sin;
            break;
        case ME_KIND_sec:
            bottom = ME_KIND_cos;
            break;
        case ME_KIND_csch:
            bottom = ME_KIND_sinh;
            break;
        case ME_KIND_sech:
            bottom = ME_KIND_cosh;
            break;
        default:
            return;
        }
        ME_Node* u = Take(iNode, 0);
        ME_Node* numerator = top ? Make(top, {u}) : Num(1.0);
        // With a function on top, u already sits in the numerator and the denominator needs a
        // copy; otherwise u is used only here and moves in directly.
        ME_Node* denominator = Make(bottom, {top ? Copy(u) : u});
        ME_ReplaceNode(Make(ME_KIND_over, {numerator, denominator}), iNode);
    });
}

void ME_TrigToExponentials(ME_Node* ioTree) {
    if (!ioTree)
        return;
    ME_WalkPostOrder(ioTree, [](ME_Node* iNode) {
        const int kind = iNode->kind;
        if (iNode->count != 1 || (kind != ME_KIND_sin && kind != ME_KIND_cos && kind != ME_KIND_tan &&
                                  kind != ME_KIND_sinh && kind != ME_KIND_cosh && kind != ME_KIND_tanh))
            return;
        ME_Node* u = Take(iNode, 0);
        bool first = true;
        // Hands out u itself on the first call and a copy on each later one, so the original ends
        // up in the tree exactly once.
        const auto arg = [&]() {
            if (!first)
                return Copy(u);
            first = false;
            return u;
        };
        const bool circular = kind == ME_KIND_sin || kind == ME_KIND_cos || kind == ME_KIND_tan;
        // The exponent of the growing exponential, and of the falling one.
        const auto up = [&]() { return circular ? Make(ME_KIND_times, {Letter(kIota), arg()}) : arg(); };
        // Calls up again instead of sharing its node, so the falling exponential has an argument
        // of its own.
        const auto down = [&]() { return Minus(up()); };
        const auto difference = [&]() { return Make(ME_KIND_plus, {Exp(up()), Minus(Exp(down()))}); };
        const auto total = [&]() { return Make(ME_KIND_plus, {Exp(up()), Exp(down())}); };
        ME_Node* result = nullptr;
        switch (kind) {
        case ME_KIND_sin:
            // sin u = (e^(iu) - e^(-iu))/(2i), the iota symbol standing for the imaginary unit.
            result = Make(ME_KIND_over, {difference(), Make(ME_KIND_times, {Num(2.0), Letter(kIota)})});
            break;
        case ME_KIND_cos:
        // Both cases share one formula, since up already adds the imaginary factor for the
        // circular function.
        case ME_KIND_cosh:
            result = Make(ME_KIND_over, {total(), Num(2.0)});
            break;
        case ME_KIND_tan: {
            ME_Node* ratio = Make(ME_KIND_over, {difference(), total()});
            // Dividing the difference by i times the total is the same as multiplying the ratio by
            // -i, because 1/i = -i.
            result = Minus(Make(ME_KIND_times, {Letter(kIota), ratio}));
            break;
        }
        case ME_KIND_sinh:
            result = Make(ME_KIND_over, {difference(), Num(2.0)});
            break;
        // Only tanh gets here, as the test at the start lets no other kind through; it is the same
        // ratio as for tan, without the factor -i.
        default: {
            ME_Node* top = difference();
            result = Make(ME_KIND_over, {top, total()});
            break;
        }
        }
        if (first)
            ME_FreeNode(u);
        ME_ReplaceNode(result, iNode);
    });
}
