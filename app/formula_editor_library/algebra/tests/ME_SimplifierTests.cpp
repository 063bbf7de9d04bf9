// ME_SimplifierTests.cpp: the simplifier's rules, and its faster structures against the plain steps.
#include "app/formula_editor_library/tests/ME_EditorFixture.h"

#include "app/formula_editor_library/algebra/ME_AlgebraOptions.h"
#include "app/formula_editor_library/algebra/ME_Derivatives.h"
#include "app/formula_editor_library/algebra/ME_Simplifier.h"
#include "app/formula_editor_library/ME_Rewrite.h"

#include <algorithm>
#include <functional>
#include <random>

namespace {

using namespace me_test;

// The tests below either pass a text through the editor with SimplifyAll or call the simplifier on
// trees they own and free themselves.
class Simplifier : public CEditorTest {
protected:
    /// The selection simplification of the whole expression.
    void SimplifyAll(const std::string& iText) {
        Load(iText, {}, 0);
        ME_SimplifySelection();
    }
};

// These builders return text, as Load and ME_ParseText expect. They sit in an unnamed namespace,
// so helpers of the same name in another test file do not clash with them.
std::string Plus(std::initializer_list<std::string> iTerms) {
    return Node("plus", iTerms);
}
std::string Times(std::initializer_list<std::string> iFactors) {
    return Node("times", iFactors);
}
std::string Over(const std::string& iA, const std::string& iB) {
    return Node("over", {iA, iB});
}
std::string Power(const std::string& iA, const std::string& iB) {
    return Node("power", {iA, iB});
}
std::string Minus(const std::string& iA) {
    return Node("minus", {iA});
}

TEST_F(Simplifier, RulesGiveTheirCanonicalForms) {
    const std::string x = Id("x"), y = Id("y"), a = Id("a"), b = Id("b"), c = Id("c");
    const std::string one = Num("1"), two = Num("2"), three = Num("3");
    struct SCase {
        const char* what;
        std::string start;
        std::string result;
    };
    // The rows fix the order of the result as well as its value: a number goes last in a sum and
    // first in a product, so 2 + x + 3 becomes x + 5 and x 2 y becomes 2 x y. Several rows mark
    // where a rule stops: 4! is worked out but 5! stays, the root of 9 is taken but not that of 8,
    // and 10^400 stays a power because a double ends near 1.8e308.
    const SCase cases[] = {
        {"2 + x + 3", Plus({two, x, three}), Plus({x, Num("5")})},
        {"3 + x + (-3)", Plus({three, x, Minus(three)}), x},
        {"1/2 + 1/3", Plus({Over(one, two), Over(one, three)}), Over(Num("5"), Num("6"))},
        {"1/2 + 3", Plus({Over(one, two), three}), Over(Num("7"), two)},
        {"4/6", Over(Num("4"), Num("6")), Over(two, three)},
        {"x 2 y", Times({x, two, y}), Times({two, x, y})},
        {"y x alpha", Times({Char("y"), Char("x"), Char("alpha")}),
         Times({Char("alpha"), Char("x"), Char("y")})},
        {"e a", Times({Char("e"), Char("a")}), Times({Char("a"), Char("e")})},
        {"x x", Times({x, x}), Power(x, two)},
        {"x x^3", Times({x, Power(x, three)}), Power(x, Num("4"))},
        {"x^3 / x", Over(Power(x, three), x), Power(x, two)},
        {"x / x", Over(x, x), one},
        {"2x + 3x", Plus({Times({two, x}), Times({three, x})}), Times({Num("5"), x})},
        {"x - x", Plus({x, Minus(x)}), Num("0")},
        {"x + x", Plus({x, x}), Times({two, x})},
        {"(x y)^2", Power(Times({x, y}), two), Times({Power(x, two), Power(y, two)})},
        {"(x^2)^3", Power(Power(x, two), three), Power(x, Num("6"))},
        {"(-x)^2", Power(Minus(x), two), Power(x, two)},
        {"1^y", Power(one, y), one},
        {"0^y", Power(Num("0"), y), Num("0")},
        {"x^0", Power(x, Num("0")), one},
        {"i^3", Power(Char("iota"), three), Minus(Char("iota"))},
        {"sqrt 9", Node("sqrt", {Num("9")}), three},
        {"sqrt 8", Node("sqrt", {Num("8")}), Node("sqrt", {Num("8")})},
        {"-(2)", Minus(two), Minus(two)},
        {"-(-x)", Minus(Minus(x)), x},
        {"sin(3 pi / 2)", Node("sin", {Node("id", {Over(Times({three, Char("pi")}), two)})}), Minus(one)},
        {"cos pi", Node("cos", {Char("pi")}), Minus(one)},
        {"4!", Node("fact", {Num("4")}), Num("24")},
        {"5!", Node("fact", {Num("5")}), Node("fact", {Num("5")})},
        {"ln e", Node("ln", {Node("id", {Char("e")})}), one},
        {"log 1", Node("log", {one}), Num("0")},
        {"(a + b)^24 without expansion", Power(Plus({a, b}), Num("24")), Power(Plus({a, b}), Num("24"))},
        {"a (b + c) without expansion", Times({a, Plus({b, c})}), Times({a, Plus({b, c})})},
        {"(-x)^(1/2) keeps its sign", Power(Minus(x), Over(one, two)), Node("sqrt", {Minus(x)})},
        {"no infinite number", Power(Num("10"), Num("400")), Power(Num("10"), Num("400"))},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SimplifyAll(c.start);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result));
        ExpectConsistent(c.what);
    }
    // Numbers beyond the 32-bit range are not whole: no common divisor is sought.
    ME_Node* fraction = ME_NewBinary(ME_KIND_over, ME_NewNumber(3e300), ME_NewNumber(6e300));
    // Called on a tree built by hand, with no editor involved, so the test has to free it.
    ME_SimplifyNode(fraction);
    ASSERT_EQ(fraction->kind, ME_KIND_over);
    // The value of the fraction is 1/2, but the numerator has to stay 3e300 and not be divided
    // down.
    EXPECT_EQ(fraction->children[0]->number->value, 3e300);
    ME_FreeNode(fraction);
}

TEST_F(Simplifier, ExpansionIsBoundedByTheExponentAndTheTermCount) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), two = Num("2");
    // Expansion is on for as long as this object lives, which is the rest of the test. It needs a
    // name: a temporary would end with its own statement.
    const ME_COptionScope expand(&ME_AlgebraOptions::optExpand, true);
    struct SCase {
        const char* what;
        std::string start;
        std::string result;
    };
    // (a + b)^24 stays a power here with expansion on, so it is the exponent that stops it, unlike
    // the same row in the test above.
    const SCase cases[] = {
        {"(a + b)^2", Power(Plus({a, b}), two), Plus({Power(a, two), Times({two, a, b}), Power(b, two)})},
        {"a (b + c)", Times({a, Plus({b, c})}), Plus({Times({a, b}), Times({a, c})})},
        {"(a + b)^24", Power(Plus({a, b}), Num("24")), Power(Plus({a, b}), Num("24"))},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SimplifyAll(c.start);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result));
    }
    // (a + b)^23 has 24 terms; a sum of 200 terms squared would have 20,100 and stays.
    SimplifyAll(Power(Plus({a, b}), Num("23")));
    EXPECT_EQ(mEditor->root->kind, ME_KIND_plus);
    // A power n of two terms gives n + 1 terms once like ones are joined, so 23 gives 24.
    EXPECT_EQ(mEditor->root->count, 24);
    // The names v0 to v199 are all different, so no terms join before the square is looked at. The
    // closing bracket is added where the text is used.
    std::string wide = "plus[";
    for (int i = 0; i < 200; ++i)
        wide += (i ? "," : "") + Id("v" + std::to_string(i));
    SimplifyAll(Power(wide + "]", two));
    EXPECT_EQ(mEditor->root->kind, ME_KIND_power);
    // A product of two sums of 200 terms would have 40,000 and stays; of 100 and 100, 10,000 are made.
    const auto sumOf = [](const char* iPrefix, int iTerms) {
        // The prefix keeps the names of the two sums apart. No two of the products u v are then
        // alike, and 100 times 100 terms remain 10,000 after collecting.
        std::string sum = "plus[";
        for (int i = 0; i < iTerms; ++i)
            sum += (i ? "," : "") + Id(iPrefix + std::to_string(i));
        return sum + "]";
    };
    SimplifyAll(Times({sumOf("u", 200), sumOf("w", 200)}));
    EXPECT_EQ(mEditor->root->kind, ME_KIND_times);
    SimplifyAll(Times({sumOf("u", 100), sumOf("w", 100)}));
    EXPECT_EQ(mEditor->root->kind, ME_KIND_plus);
    EXPECT_EQ(mEditor->root->count, 10000);
}

// --- The plain steps, for checking the faster structures ---

bool IsPlain(const ME_Node* iNode) {
    return ME_IsPlainNumber(iNode);
}

/// Term i of the sum alike with term j: equal once a leading minus and a plain first factor are left
/// aside.
std::vector<const ME_Node*> PlainKey(const ME_Node* iTerm) {
    // One leading minus is taken off, so x, 2 x, -x and -(2 x) share the key x. The key only
    // points at nodes of the term and must not be used once the term changes.
    const ME_Node* term = iTerm->kind == ME_KIND_minus && iTerm->count == 1 ? iTerm->children[0] : iTerm;
    if (term->kind == ME_KIND_times) {
        std::vector<const ME_Node*> key(term->children.begin(), term->children.end());
        // The size test keeps a product made of a lone number from ending up with an empty key,
        // which would match others of its kind whatever their values.
        if (key.size() > 1 && IsPlain(key.front()))
            key.erase(key.begin());
        return key;
    }
    return {term};
}

// Factors are compared place by place, so x y and y x do not count as alike. The terms therefore
// need their factors in canonical order before this is called.
bool PlainAlike(const ME_Node* iA, const ME_Node* iB) {
    const auto a = PlainKey(iA), b = PlainKey(iB);
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (!ME_TreesEqual(a[k], b[k]))
            return false;
    }
    return true;
}

// Adds the coefficient of iFrom to ioTerm and leaves iFrom for the caller to delete. The result
// may be untidy, such as 0 x, so the caller simplifies ioTerm afterwards.
void PlainReceive(ME_Node* ioTerm, const ME_Node* iFrom) {
    // c is the signed coefficient: 1 for x, 3 for 3 x, -1 for -x and -3 for -(3 x).
    double c = 1.0;
    const ME_Node* from = iFrom;
    if (from->kind == ME_KIND_minus) {
        from = from->children[0];
        c = from->kind == ME_KIND_times && from->count > 1 && IsPlain(from->children[0])
                ? -from->children[0]->number->value
                : -1.0;
    } else if (from->kind == ME_KIND_times && from->count > 1 && IsPlain(from->children[0])) {
        c = from->children[0]->number->value;
    }
    if (ioTerm->kind == ME_KIND_times && ioTerm->count > 1 && IsPlain(ioTerm->children[0])) {
        ioTerm->children[0]->number->value += c;
    } else if (ioTerm->kind == ME_KIND_minus) {
        // Under a minus the coefficient is subtracted, since the sign outside turns it round. For
        // -(2 x) receiving 3 x, 2 - 3 = -1 gives -(-1 x), which is x; for -x receiving 3 x, 1 - 3
        // = -2 gives -(-2 x), which is 2 x.
        ME_Node* inner = ioTerm->children[0];
        if (inner->kind == ME_KIND_times && inner->count > 1 && IsPlain(inner->children[0]))
            inner->children[0]->number->value -= c;
        else
            ME_PrependFactor(inner, ME_NewValueNumber(1.0 - c));
    } else {
        // A term without a number counts as one of itself: x receiving 3 x becomes 4 x.
        ME_PrependFactor(ioTerm, ME_NewValueNumber(c + 1.0));
    }
}

/// The sum rules step by step on the children array: numbers moved one at a time, like terms sought by
/// comparing pairs, terms deleted where they stand.
void PlainSimplifySum(ME_Node* ioSum, bool iCollect) {
    if (ioSum->count == 1) {
        ME_Node* only = ioSum->children[0];
        // The term is taken out first, so that it is detached when it replaces the sum that held
        // it.
        ME_RemoveChild(ioSum, 0);
        ME_ReplaceNode(only, ioSum);
        return;
    }
    // i moves on only past a term that stays where it is. The kind is tested again each round
    // because a splice or deletion may leave ioSum as something other than a sum.
    for (int i = 0; ioSum->kind == ME_KIND_plus && i < ioSum->count;) {
        ME_Node* term = ioSum->children[static_cast<std::size_t>(i)];
        // The terms of a nested sum take its place, and the next round starts at the first of
        // them. If the splice is refused, the nested sum goes on as an ordinary term.
        if (term->kind == ME_KIND_plus && ME_SpliceChild(ioSum, i))
            continue;
        // A number before the last place is added to a number at the end or moved there. In 2 + x
        // + 3 the 2 joins the 3 and x + 5 is left; in 2 + x the 2 moves and gives x + 2. A number
        // already last is left alone, which ends the loop.
        if (IsPlain(term) && i < ioSum->count - 1) {
            ME_Node* last = ioSum->children.back();
            if (IsPlain(last)) {
                last->number->value += term->number->value;
                ME_DeleteChild(ioSum, i);
            } else {
                // Removal comes first, so that count in the next line is already the shortened one
                // and names the place after the last term.
                ME_RemoveChild(ioSum, i);
                ME_InsertChild(ioSum, ioSum->count, term);
            }
            continue;
        }
        ++i;
    }
    if (ioSum->kind != ME_KIND_plus)
        return;
    // A zero is dropped only beside another term, so a sum that comes to nothing but 0 keeps it.
    if (ioSum->count >= 2 && IsPlain(ioSum->children.back()) && ioSum->children.back()->number->value == 0.0)
        ME_DeleteChild(ioSum, ioSum->count - 1);
    // The call at the end of this function passes false and stops here, so the recursion goes one
    // level deep.
    if (!iCollect || ioSum->kind != ME_KIND_plus)
        return;
    for (int i = 0; ioSum->kind == ME_KIND_plus && i < ioSum->count - 1;) {
        int j = i + 1;
        // Looks for the first later term alike with term i; j reaches count when there is none.
        while (j < ioSum->count && !PlainAlike(ioSum->children[static_cast<std::size_t>(i)],
                                               ioSum->children[static_cast<std::size_t>(j)]))
            ++j;
        if (j == ioSum->count) {
            ++i;
            continue;
        }
        // The later term receives the earlier one, so the joined term stands at the later place: 2
        // x + y + 3 x becomes y + 5 x.
        PlainReceive(ioSum->children[static_cast<std::size_t>(j)],
                     ioSum->children[static_cast<std::size_t>(i)]);
        // Has to come before the deletion, which moves the terms after i down by one and would
        // make j point at the wrong one. i then stays, as the next term has moved into its place.
        ME_SimplifyChildrenAndNode(ioSum->children[static_cast<std::size_t>(j)]);
        ME_DeleteChild(ioSum, i);
    }
    // Collecting can produce new numbers. In x + y - x the last term becomes 0, and this second
    // pass over the numbers drops it and leaves y.
    PlainSimplifySum(ioSum, false);
}

/// A factor holding a letter with an under accent does not commute.
bool PlainNonCommuting(const ME_Node* iFactor) {
    // The whole factor is searched, so a power or function containing such a letter does not
    // commute either.
    for (const ME_Node* node = iFactor; node; node = ME_NextInPreorder(node, iFactor)) {
        // Bits 7 and 8 of the style hold the under accent; a value other than 0 there means the
        // letter has one.
        if ((node->kind == ME_KIND_char || node->kind == ME_KIND_dummy) && ((node->charStyle >> 7) & 3) != 0)
            return true;
    }
    return false;
}

// Lets x and x^3 be found as equal factors, since both have the base x. A factor that is not a
// power is its own base.
const ME_Node* PlainBase(const ME_Node* iFactor) {
    return iFactor->kind == ME_KIND_power && iFactor->count == 2 ? iFactor->children[0] : iFactor;
}

/// Equal factors joined step by step: the later equal factor sought by comparing with every one after.
void PlainCollectFactors(ME_Node* ioProduct) {
    for (int i = 0; ioProduct->kind == ME_KIND_times && i < ioProduct->count - 1;) {
        ME_Node* fi = ioProduct->children[static_cast<std::size_t>(i)];
        int j = -1;
        for (int k = i + 1; k < ioProduct->count && (j < 0); ++k) {
            if (ME_TreesEqual(PlainBase(fi), PlainBase(ioProduct->children[static_cast<std::size_t>(k)])))
                j = k;
            // The break comes after the comparison, so a factor that does not commute is tried
            // against its direct neighbour only: q q joins to q^2, while in q x q the two stay
            // apart.
            if (PlainNonCommuting(fi))
                break;
        }
        if (j < 0) {
            ++i;
            continue;
        }
        ME_Node* fj = ioProduct->children[static_cast<std::size_t>(j)];
        const bool pi = fi->kind == ME_KIND_power, pj = fj->kind == ME_KIND_power;
        ME_Node* survivor = fj;
        if (pi && pj) {
            ME_Node* ei = fi->children[1];
            ME_Node* ej = fj->children[1];
            // Number exponents are added in place: x^2 x^3 keeps the second power with 2 + 3 = 5.
            if (IsPlain(ei) && IsPlain(ej)) {
                ej->number->value += ei->number->value;
            } else {
                // The exponent is detached from fi before it goes into the other power. Otherwise
                // it would hang in two trees and be freed along with fi below.
                ME_RemoveChild(fi, 1);
                ME_AddBefore(ej, ei);
            }
        } else if (pi || pj) {
            // The factor that is already a power survives and its exponent grows by one: x x^3
            // becomes x^4, and x x^a gets the exponent a + 1.
            survivor = pi ? fi : fj;
            ME_Node* e = survivor->children[1];
            if (IsPlain(e))
                e->number->value += 1.0;
            else
                ME_AddAfter(e, ME_NewValueNumber(1.0));
        } else {
            // Two bare factors make a square in the earlier place, and the later one goes.
            survivor = fi;
            ME_RaiseTo(fi, ME_NewValueNumber(2.0));
        }
        // The survivor is known by its pointer and the factor to delete by its index, which is
        // taken before the tree changes. i does not advance: either the survivor is still there
        // and may meet a further equal factor, as in x x x, or the next factor has moved in.
        const int gone = survivor == fi ? j : i;
        ME_SimplifyChildrenAndNode(survivor);
        ME_DeleteChild(ioProduct, gone);
    }
}

TEST_F(Simplifier, SumsAndProductsAgreeWithThePlainSteps) {
    std::mt19937 random(20261219);
    // Gives 0 to iCount - 1. Taking the remainder of the raw generator output avoids the standard
    // distributions, whose results may differ between libraries.
    const auto pick = [&](int iCount) { return static_cast<int>(random() % static_cast<unsigned>(iCount)); };
    const std::string names[] = {"x", "y", "z"};
    const auto term = [&]() -> std::string {
        // Only three names are used, so that like terms turn up often.
        const std::string v = Id(names[pick(3)]);
        const std::string w = Id(names[pick(3)]);
        const std::string k = Num(std::to_string(pick(5) + 1));
        switch (pick(8)) {
        case 0:
            // Numbers run from -3 to 3, so zeros and sums that cancel to zero occur.
            return Num(std::to_string(pick(7) - 3));
        case 1:
            return v;
        case 2:
            return Times({k, v});
        case 3:
            return Minus(v);
        case 4:
            return Minus(Times({k, v}));
        case 5:
            return Times({v, w});
        case 6:
            return Times({k, v, w});
        default:
            // A sum inside the sum makes the splicing step run, with a number of its own from 0 to
            // 2.
            return Plus({v, Num(std::to_string(pick(3)))});
        }
    };
    for (int round = 0; round < 300; ++round) {
        std::string sum = "plus[";
        // The first 250 rounds have 2 to 13 terms, the last 50 up to 61, so that long sums are
        // checked too.
        const int terms = 2 + pick(round < 250 ? 12 : 60);
        for (int i = 0; i < terms; ++i)
            sum += (i ? "," : "") + term();
        sum += "]";
        SCOPED_TRACE(sum);
        // Parsed twice because both ways rewrite their tree in place.
        ME_Node* fast = ME_ParseText(sum);
        ME_Node* plain = ME_ParseText(sum);
        ASSERT_NE(fast, nullptr);
        // The terms are simplified first, as the tree walk leaves them.
        for (ME_Node* t : fast->children)
            ME_SimplifyTree(t);
        for (ME_Node* t : plain->children)
            ME_SimplifyTree(t);
        // Treats this node only, as its terms have been simplified already; the plain steps start
        // from the same state.
        ME_SimplifyNode(fast);
        PlainSimplifySum(plain, true);
        EXPECT_TRUE(ME_TreesEqual(fast, plain)) << TextOf(fast) << "\n" << TextOf(plain);
        ME_FreeNode(fast);
        ME_FreeNode(plain);
    }

    // Equal factors: powers with number and name exponents, and letters that do not commute.
    const std::string factors[] = {Id("x"),
                                   Id("y"),
                                   Power(Id("x"), Num("2")),
                                   Power(Id("y"), Num("3")),
                                   Power(Id("x"), Id("a")),
                                   Power(Id("y"), Id("b")),
                                   "char[q,0,0,0,0,1]",
                                   "char[r,0,0,0,0,1]"};
    for (int round = 0; round < 300; ++round) {
        std::string product = "times[";
        // Short products of 2 to 11 factors first, then 50 rounds with up to 61.
        const int count = 2 + pick(round < 250 ? 10 : 60);
        for (int i = 0; i < count; ++i)
            product += (i ? "," : "") + factors[pick(8)];
        product += "]";
        SCOPED_TRACE(product);
        ME_Node* fast = ME_ParseText(product);
        ME_Node* plain = ME_ParseText(product);
        ASSERT_NE(fast, nullptr);
        ME_SimplifyNode(fast);
        // PlainCollectFactors joins and deletes but does not reorder, so the factors have to be
        // sorted before it runs.
        ME_SortFactors(plain);
        PlainCollectFactors(plain);
        EXPECT_TRUE(ME_TreesEqual(fast, plain)) << TextOf(fast) << "\n" << TextOf(plain);
        ME_FreeNode(fast);
        ME_FreeNode(plain);
    }

    // Factor order: the stable order of large products of leaves equals the exchange passes.
    const std::string leaves[] = {Num("2"),     Char("x"), Char("b"), Char("e"), Char("alpha"),
                                  Char("beta"), Id("u"),   Id("v"),   "dummy[q]"};
    for (int round = 0; round < 50; ++round) {
        std::string product = "times[";
        // Gives 33 to 72 factors. With nine different leaves to draw from, equal ones always
        // occur, so the test also sees whether the order of the others is disturbed.
        const int factors = 33 + pick(40);
        for (int i = 0; i < factors; ++i)
            product += (i ? "," : "") + leaves[pick(9)];
        ME_Node* fast = ME_ParseText(product + "]");
        // The copy is taken before sorting, so both ways start from the same order.
        ME_Node* plain = ME_CopyTree(fast);
        ME_SortFactors(fast);
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t i = 1; i < plain->children.size(); ++i) {
                // Neighbours are exchanged only when the later one strictly precedes, so factors
                // of equal rank keep their order and the passes are stable. The loop ends with the
                // first pass that exchanges nothing.
                if (ME_FactorPrecedes(plain->children[i], plain->children[i - 1])) {
                    std::swap(plain->children[i], plain->children[i - 1]);
                    swapped = true;
                }
            }
        }
        // Swapping the pointers leaves the positions stored in the nodes as they were; this brings
        // them in line with the array again.
        ME_Renumber(plain, 0);
        EXPECT_TRUE(ME_TreesEqual(fast, plain)) << TextOf(fast) << "\n" << TextOf(plain);
        ME_FreeNode(fast);
        ME_FreeNode(plain);
    }
}

/// The way down from the root to each node, sorted.
std::vector<std::vector<int>> PathsOf(const ME_Node* iRoot, const std::vector<ME_Node*>& iNodes) {
    std::vector<std::vector<int>> paths;
    for (const ME_Node* node : iNodes) {
        std::vector<int> path;
        for (; node != iRoot; node = node->parent) {
            // A node whose parents do not lead to iRoot is not in this tree. The result is then
            // the single path -1, which no real path equals, since child indexes start at 0.
            if (!node)
                return {{-1}};
            // The climb goes from the node upwards, so indexes go in at the front to read from the
            // root down. The root itself has an empty path.
            path.insert(path.begin(), node->index);
        }
        paths.push_back(std::move(path));
    }
    // Sorting makes the result independent of the order in which the nodes were listed. Repeats
    // are kept, so a node listed twice still shows as a difference.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST_F(Simplifier, NormalisingSignsWhileCheckingTheResultAgreesWithTheTwoWalks) {
    // Numbers typed as other values need retyping; a negative one still does once its sign goes out.
    const std::string x = Id("x"), y = Id("y"), half = Over(Num("1"), Num("2"));
    // The first part is the value and the quoted part the text shown: odd holds 2 and shows 7,
    // negative holds -2 and shows 5. shown holds -3 with the text 3, which fits the value without
    // its sign.
    const std::string odd = "num[2,\"7\"]", negative = "num[-2,\"5\"]", shown = "num[-3,\"3\"]";
    std::vector<std::string> trees = {
        Times({negative, x, odd}),
        Times({shown, negative, y}),
        Plus({negative, x, Over(negative, odd)}),
        Power(x, half),
        Power(odd, half),
        Over(Minus(odd), y),
        Over(Minus(negative), odd),
        Over(Minus(Times({odd, x})), Plus({negative, y})),
        Over(Over(Minus(odd), Power(y, half)), Minus(negative)),
        Plus({Power(Over(Minus(odd), x), half), Times({x, Over(Minus(Minus(odd)), negative)})}),
    };
    // Random nestings of the same shapes.
    std::mt19937 random(20261228);
    const auto pick = [&](int iCount) { return static_cast<int>(random() % static_cast<unsigned>(iCount)); };
    // A std::function, because the lambda calls itself by name. Each level splits into at most two
    // branches, so depth 4 gives no more than 16 leaves and the trees stay far from the size
    // limits.
    const std::function<std::string(int)> grow = [&](int iDepth) -> std::string {
        const std::string leaves[] = {x, odd, negative, shown, Num("4")};
        if (iDepth == 0)
            return leaves[pick(5)];
        switch (pick(6)) {
        case 0:
            return Times({grow(iDepth - 1), grow(iDepth - 1)});
        case 1:
            return Plus({grow(iDepth - 1), grow(iDepth - 1)});
        case 2:
            // Puts a minus into the numerator on purpose, so that signs to be moved out of
            // fractions are common.
            return Over(Minus(grow(iDepth - 1)), grow(iDepth - 1));
        case 3:
            return Power(grow(iDepth - 1), half);
        case 4:
            return Minus(grow(iDepth - 1));
        default:
            return Over(grow(iDepth - 1), grow(iDepth - 1));
        }
    };
    // Adds 300 random trees of depth 1 to 4 to the ten written out above.
    for (int round = 0; round < 300; ++round)
        trees.push_back(grow(1 + pick(4)));
    for (const std::string& text : trees) {
        SCOPED_TRACE(text);
        ME_Node* fused = ME_ParseText(text);
        ME_Node* twoWalks = ME_ParseText(text);
        ASSERT_NE(fused, nullptr);
        std::vector<ME_Node*> fusedNumbers, twoWalksNumbers;
        long nodes = 0;
        // One call moves the signs, lists the numbers to retype and counts the nodes; the two
        // calls after it do the first two jobs in separate walks on the other tree.
        const ME_ResultCheck check = ME_NormaliseSignsFits(fused, fusedNumbers, &nodes);
        ME_NormaliseSigns(twoWalks);
        ASSERT_TRUE(ME_DerivativesToNotationFits(twoWalks, twoWalksNumbers));
        EXPECT_EQ(check, ME_ResultCheck::fits);
        EXPECT_TRUE(ME_TreesEqual(fused, twoWalks)) << TextOf(fused) << "\n" << TextOf(twoWalks);
        // The count has to describe the tree after the signs have moved, since minus nodes may
        // have been added or removed on the way.
        EXPECT_EQ(nodes, ME_CountNodes(fused));
        // The lists point into two different trees, so the pointers cannot be compared; the places
        // of the nodes can.
        EXPECT_EQ(PathsOf(fused, fusedNumbers), PathsOf(twoWalks, twoWalksNumbers));
        ME_FreeNode(fused);
        ME_FreeNode(twoWalks);
    }

    // The product pushed under a minus keeps its children: past the limit, it is counted as such.
    ME_Node* tree = ME_NewNode(ME_KIND_times, ME_kMaxChildren + 1);
    // The -1 supplies the sign that goes out, and the loop fills the remaining places with x,
    // which makes one child more than the limit.
    tree->children[0] = ME_NewValueNumber(-1.0);
    for (int i = 1; i <= ME_kMaxChildren; ++i)
        tree->children[static_cast<std::size_t>(i)] = ME_ParseText(x);
    // The children were written straight into the array, so their positions still have to be set
    // before the tree is walked.
    ME_Renumber(tree, 0);
    std::vector<ME_Node*> numbers;
    EXPECT_EQ(ME_NormaliseSignsFits(tree, numbers), ME_ResultCheck::tooLarge);
    // The separate walk has to refuse the same tree, so both ways agree on the limit as well.
    EXPECT_FALSE(ME_DerivativesToNotationFits(tree, numbers));
    ME_FreeNode(tree);

    // A derivative node left over is not counted: its conversion is the caller's.
    tree = ME_NewBinary(ME_KIND_times, ME_ParseText(odd),
                        ME_NewBinary(ME_KIND_totalDerivative, ME_ParseText(y), ME_ParseText(x)));
    // The vector was used for the tree just freed, so what it may still hold must not be carried
    // over.
    numbers.clear();
    // The answer is neither fits nor tooLarge: with the derivative node still to be converted, the
    // final size is open.
    EXPECT_EQ(ME_NormaliseSignsFits(tree, numbers), ME_ResultCheck::unknown);
    ME_FreeNode(tree);
}

} // namespace
