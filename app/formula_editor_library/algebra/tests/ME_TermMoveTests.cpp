// ME_TermMoveTests.cpp: moving terms and factors across operators and equations.
#include "ME_FormulaValue.h"

#include "app/formula_editor_library/tests/ME_EditorFixture.h"

#include "app/formula_editor_library/ME_TermMovable.h"
#include "app/formula_editor_library/ME_Undo.h"
#include "app/formula_editor_library/algebra/ME_AlgebraOptions.h"

#include <random>

namespace {

using namespace me_test;

constexpr std::int32_t kRight = 0x2100, kRightInto = 0x2101, kRightToEnd = 0x2102, kLeft = 0x2103;
constexpr std::int32_t kRaise = 0x2106, kLower = 0x2107, kSwapLeft = 0x2108, kSwapRight = 0x2109;

class TermMoves : public CEditorTest {};

std::string Plus(std::initializer_list<std::string> iTerms) {
    return Node("plus", iTerms);
}
std::string Times(std::initializer_list<std::string> iFactors) {
    return Node("times", iFactors);
}
std::string Equal(const std::string& iA, const std::string& iB) {
    return Node("equal", {iA, iB});
}

TEST_F(TermMoves, TermsAndFactorsMoveAndCarryAcross) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), f = Id("f"), k = Id("k"), n = Id("n"),
                      x = Id("x");
    // The carets are paths of child indices from the root: {0, 1} is the second child of the first
    // child, and an empty path is the root itself.
    struct SCase {
        const char* what;
        std::string start;
        std::vector<int> caret;
        std::vector<std::int32_t> moves;
        std::string result;
        std::vector<int> caretAfter;
    };
    // The cases pin both the algebra and the caret. In 2x = 6 the first move takes 2 past x, and
    // the second carries it over the equals sign as the factor 1/2, with the caret following to
    // {1, 0}. For a + b moved past its end, b is factored out, as (a/b + 1) b is a + b again.
    // Cases whose result equals their start check that a move is refused.
    const SCase cases[] = {
        {"a + b = c, b right",
         Equal(Plus({a, b}), c),
         {0, 1},
         {kRight},
         Equal(a, Plus({Node("minus", {b}), c})),
         {1, 0}},
        {"2x = 6, 2 right twice",
         Equal(Times({Num("2"), x}), Num("6")),
         {0, 0},
         {kRight, kRight},
         Equal(x, Times({Node("over", {Num("1"), Num("2")}), Num("6")})),
         {1, 0}},
        {"sum of 3 f, 3 left",
         Node("sum", {Times({Num("3"), f}), k, n}),
         {0, 0},
         {kLeft},
         Times({Num("3"), Node("sum", {f, k, n})}),
         {0}},
        {"sum of k f, k left stays",
         Node("sum", {Times({k, f}), k, n}),
         {0, 0},
         {kLeft},
         Node("sum", {Times({k, f}), k, n}),
         {0, 0}},
        {"x x^2, x into the neighbour",
         Times({x, Node("power", {x, Num("2")})}),
         {0},
         {kRightInto},
         Node("power", {x, Num("3")}),
         {0}},
        {"a + b past its end",
         Plus({a, b}),
         {1},
         {kRight},
         Times({Plus({Node("over", {a, b}), Num("1")}), b}),
         {1}},
        {"swap right", Plus({a, b, c}), {0}, {kSwapRight}, Plus({b, a, c}), {1}},
        {"swap left at the start", Plus({a, b, c}), {0}, {kSwapLeft}, Plus({a, b, c}), {0}},
        {"to the end", Plus({a, b, c}), {0}, {kRightToEnd}, Plus({b, c, a}), {2}},
        {"a factor into a sum",
         Times({a, Plus({b, c})}),
         {0},
         {kRightInto},
         Plus({Times({a, b}), Times({a, c})}),
         {0, 0}},
        {"the denominator raised",
         Node("over", {a, b}),
         {1},
         {kRaise},
         Times({a, Node("power", {b, Node("minus", {Num("1")})})}),
         {1}},
        {"the numerator lowered",
         Node("over", {a, b}),
         {0},
         {kLower},
         Node("over", {Num("1"), Times({Node("power", {a, Node("minus", {Num("1")})}), b})}),
         {1, 0}},
        {"a negated factor stays out of a root",
         Times({Node("minus", {a}), Node("sqrt", {b})}),
         {0},
         {kRightInto},
         Times({Node("minus", {a}), Node("sqrt", {b})}),
         {0}},
        {"a factor stays out of a power 0",
         Times({a, Node("power", {b, Num("0")})}),
         {0},
         {kRightInto},
         Times({a, Node("power", {b, Num("0")})}),
         {0}},
        {"a subscript raised and lowered",
         "indexes[0,2," + x + "," + a + "," + b + "]",
         {1},
         {kRaise, kLower},
         "indexes[0,2," + x + "," + a + "," + b + "]",
         {1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.start, c.caret, 0);
        // Scripts are raised and lowered, but are no terms to move.
        EXPECT_EQ(ME_TermMovable(), mEditor->current->parent->kind != ME_KIND_indexes);
        // The moves run on one tree without reloading, so each starts from the caret the previous
        // one left. The second move of a case therefore also depends on the first having kept the
        // caret on the term.
        for (std::int32_t move : c.moves)
            ME_DoCommand(move);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result));
        // The path is resolved in the tree as it stands after the moves, and the comparison is by
        // node address, so an equal term elsewhere in the tree does not satisfy it.
        EXPECT_EQ(mEditor->current, At(c.caretAfter));
        EXPECT_EQ(mEditor->mode, 0);
        ExpectConsistent(c.what);
    }
    // Control and the arrow keys reach the moves (Control as mask bit 0x01).
    Load(Equal(Plus({a, b}), c), {0, 1}, 0);
    // The key handler both carries out the move and returns its command code, so each key is
    // checked twice. All three masks share 0x11; adding 0x02 turns the plain move into the one to
    // the end, and adding 0x04 into the one into the neighbour.
    EXPECT_EQ(ME_HandleKey(0x27, 0x11), kRight);
    EXPECT_TRUE(TreeIs(mEditor->root, Equal(a, Plus({Node("minus", {b}), c}))));
    Load(Plus({a, b, c}), {0}, 0);
    EXPECT_EQ(ME_HandleKey(0x27, 0x13), kRightToEnd);
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({b, c, a})));
    Load(Times({x, Node("power", {x, Num("2")})}), {0}, 0);
    EXPECT_EQ(ME_HandleKey(0x27, 0x15), kRightInto);
    EXPECT_TRUE(TreeIs(mEditor->root, Node("power", {x, Num("3")})));
    // A raised subscript makes a tensor with that index upper.
    Load("indexes[0,2," + x + "," + a + "," + b + "]", {1}, 0);
    // The table above raises and lowers the subscript, which ends where it began; this stops
    // halfway to look at the raised form.
    ME_DoCommand(kRaise);
    EXPECT_EQ(Text(), Canonical("tensor[1," + x + "," + a + "," + b + "]"));
    // Nothing moves at the root, and a radicand's only child is no movable term.
    Load(a, {}, 0);
    EXPECT_FALSE(ME_TermMovable());
    Load(Node("sqrt", {a}), {0}, 0);
    EXPECT_FALSE(ME_TermMovable());
}

TEST_F(TermMoves, FactorsLeaveFractionsPowersAndRoots) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), x = Id("x"), one = Num("1");
    // Unlike the table of the test before, this one has a single move per case and does not record
    // where the caret ends up.
    struct SCase {
        const char* what;
        std::string start;
        std::vector<int> caret;
        std::int32_t move;
        std::string result;
    };
    // The caret's place within a product decides the outcome: in the root of ab, b is last and
    // leaves as a root of its own, while a still has b on its right and merely changes places with
    // it. The base of x^3 leaves one factor at a time, giving x^2 times x.
    const SCase cases[] = {
        {"a reciprocal factor into a fraction",
         Times({Node("over", {one, b}), Node("over", {a, c})}),
         {0},
         kRightInto,
         Node("over", {a, Times({b, c})})},
        {"a factor out of a root",
         Node("sqrt", {Times({a, b})}),
         {0, 1},
         kRight,
         Times({Node("sqrt", {a}), Node("sqrt", {b})})},
        {"a factor swapped inside a root",
         Node("sqrt", {Times({a, b})}),
         {0, 0},
         kRight,
         Node("sqrt", {Times({b, a})})},
        {"the numerator out of a fraction",
         Node("over", {a, b}),
         {0},
         kRight,
         Times({Node("over", {one, b}), a})},
        {"the base out of a power",
         Node("power", {x, Num("3")}),
         {0},
         kRight,
         Times({Node("power", {x, Num("2")}), x})},
        {"a factor out of a bracketed base",
         Node("power", {Node("id", {Times({a, b})}), Num("2")}),
         {0, 0, 1},
         kRight,
         Times({Node("power", {a, Num("2")}), Node("power", {b, Num("2")})})},
        {"a factor out of a negation",
         Node("minus", {Times({a, b})}),
         {0, 1},
         kRight,
         Times({Node("minus", {a}), b})},
        {"a factor of the denominator raised",
         Node("over", {a, Times({b, c})}),
         {1, 1},
         kRaise,
         Node("over", {Times({a, Node("power", {c, Node("minus", {one})})}), b})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.start, c.caret, 0);
        // The command's return value is not looked at; the tree alone tells whether the move
        // happened.
        ME_DoCommand(c.move);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result)) << Text();
        ExpectConsistent(c.what);
    }
}

TEST_F(TermMoves, RepeatedMovesAreOneUndoStep) {
    Load(Equal(Times({Num("2"), Id("x")}), Num("6")), {0, 0}, 0);
    // Undo is marked due once, before the first move, and not again between the two. That is what
    // lets the single ME_Undo below take back both moves.
    ME_MarkUndoDue();
    ME_DoCommand(kRight);
    ME_DoCommand(kRight);
    ME_Undo();
    EXPECT_EQ(Text(), Canonical(Equal(Times({Num("2"), Id("x")}), Num("6"))));
    // The switches and the move settings are back at their start values.
    const ME_AlgebraOptions fresh;
    EXPECT_EQ(ME_Options().optExpand, fresh.optExpand);
    EXPECT_EQ(ME_Options().optCollectTerms, fresh.optCollectTerms);
}

/// A random expression of names, small numbers, sums, products, fractions, powers, negations and roots.
std::string RandomExpression(std::mt19937& ioRandom, int iDepth) {
    const auto pick = [&](int iCount) {
        return static_cast<int>(ioRandom() % static_cast<unsigned>(iCount));
    };
    // These names must stay the same as the keys of the value map in the test below, which
    // supplies a number for each.
    const std::string names[] = {"x", "y", "z"};
    // A leaf is a number from 1 to 5 in about a third of the draws, otherwise a name. Zero is
    // never a leaf, though an exponent or a difference can still bring one about.
    if (iDepth <= 0 || pick(4) == 0)
        return pick(3) == 0 ? Num(std::to_string(pick(5) + 1)) : Id(names[pick(3)]);
    const auto sub = [&]() { return RandomExpression(ioRandom, iDepth - 1); };
    // Sums and products own two of the seven outcomes each, so they turn up twice as often as
    // fractions or powers.
    switch (pick(7)) {
    case 0:
    case 1: {
        std::string sum = "plus[" + sub();
        // The loop counts down to 0 inclusive and so adds one to three terms: a draw of 2 runs for
        // i = 2, 1 and 0, which makes a sum of four terms with the first.
        for (int i = pick(3); i >= 0; --i)
            sum += "," + sub();
        return sum + "]";
    }
    case 2:
    case 3: {
        std::string product = "times[" + sub();
        for (int i = pick(3); i >= 0; --i)
            product += "," + sub();
        return product + "]";
    }
    case 4:
        return Node("over", {sub(), sub()});
    case 5:
        // The exponent is a whole number from 0 to 3, so a negative base still has a real power.
        return Node("power", {sub(), Num(std::to_string(pick(4)))});
    default:
        // The root may get a negative radicand; the comparison below skips points where the
        // original expression has no finite value.
        return pick(2) ? Node("minus", {sub()}) : Node("sqrt", {sub()});
    }
}

TEST_F(TermMoves, MovesAndSimplificationsKeepTheValue) {
    std::mt19937 random(424242);
    // All sampled values are positive and at least 0.5, which keeps bare names clear of zero
    // denominators and negative radicands.
    std::uniform_real_distribution<double> point(0.5, 2.5);
    // The plain swaps exchange any two neighbours (a base and its exponent too), so they are left out.
    const std::int32_t commands[] = {kRight, kLeft,  kRightInto, 0x2104, kRightToEnd, 0x2105, kRaise, kLower,
                                     0x2001, 0x2002, 0x2003,     0x2012, 0x2014,      0x201a, 0x201c};
    // Counts the points really compared, since those without a usable value are passed over.
    int compared = 0;
    for (int round = 0; round < 600; ++round) {
        const std::string text = RandomExpression(random, 4);
        Load(text, {}, 0);
        std::vector<ME_Node*> nodes;
        for (ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root))
            nodes.push_back(node);
        ME_SetCaret(nodes[random() % nodes.size()], 0);
        const std::int32_t command = commands[random() % std::size(commands)];
        // The copy has to be taken before the command, which changes the editor's tree in place.
        // The test owns it and frees it below.
        ME_Node* before = ME_CopyTree(mEditor->root);
        ME_DoCommand(command);
        // The trace is set after the command so that its message can show the resulting tree
        // beside the starting text.
        SCOPED_TRACE(text + " command " + std::to_string(command) + " gives " + TextOf(mEditor->root));
        ExpectConsistent("after the command");
        for (int trial = 0; trial < 3; ++trial) {
            const std::map<std::string, double> values{
                {"x", point(random)}, {"y", point(random)}, {"z", point(random)}};
            const double expected = FormulaValue(before, mLibrary.mClient, values);
            const double actual = FormulaValue(mEditor->root, mLibrary.mClient, values);
            // Only the value before the command decides whether a point is skipped. If the
            // expression had a value and the command destroyed it, the point still reaches the
            // comparison and is not dropped unnoticed.
            if (!std::isfinite(expected) || std::fabs(expected) > 1e12)
                continue;
            ++compared;
            EXPECT_TRUE(ValuesAgree(expected, actual)) << expected << " became " << actual;
        }
        // Freeing comes before the early return, so the copy is released on a failing round too.
        ME_FreeNode(before);
        if (HasFailure())
            return;
    }
    // The 600 rounds with three points each allow 1800 comparisons, and more than half of them
    // must have taken place for the test to mean anything.
    EXPECT_GT(compared, 900) << "most random expressions have a value";
}

} // namespace
