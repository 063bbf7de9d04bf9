// ME_EquationTests.cpp: solving, factoring out, ordering by degree, division, matrices and rewrite rules.
#include "ME_FormulaValue.h"

#include "app/formula_editor_library/tests/ME_EditorFixture.h"

#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/algebra/ME_AlgebraCommand.h"
#include "app/formula_editor_library/algebra/ME_AlgebraOptions.h"
#include "app/formula_editor_library/algebra/ME_Equations.h"
#include "app/formula_editor_library/algebra/ME_SymbolicCommands.h"

#include <cmath>
#include <map>
#include <memory>
#include <random>

namespace {

using namespace me_test;

// Tests the commands that solve, factor, order, divide, multiply matrices and apply remembered
// rules. The first tests load a formula text with a selection path, run one command and compare
// the tree with an expected one. The later ones evaluate the formula before and after the command
// at random points, which catches wrong algebra whatever shape the result takes. The random
// generators have fixed seeds, and rules have to be remembered before the expression they apply to
// is loaded.
class Equations : public CEditorTest {};

std::string Plus(std::initializer_list<std::string> iTerms) {
    return Node("plus", iTerms);
}
std::string Times(std::initializer_list<std::string> iFactors) {
    return Node("times", iFactors);
}
std::string Power(const std::string& iA, const std::string& iB) {
    return Node("power", {iA, iB});
}
std::string Over(const std::string& iA, const std::string& iB) {
    return Node("over", {iA, iB});
}
std::string Equal(const std::string& iA, const std::string& iB) {
    return Node("equal", {iA, iB});
}
// The cells count up from iFirst, row by row: Matrix(2, 3, 1) is [1 2 3; 4 5 6].
std::string Matrix(int iRows, int iColumns, int iFirst) {
    std::string text = "matrix[" + std::to_string(iRows) + "," + std::to_string(iColumns);
    for (int i = 0; i < iRows * iColumns; ++i)
        text += "," + Num(std::to_string(iFirst + i));
    return text + "]";
}

// Most of these commands depend on what is selected, so each case gives a path as well as a
// formula. Cases whose result equals the start check that a command leaves alone what it does not
// handle.
TEST_F(Equations, CommandsAroundTheSelection) {
    const std::string x = Id("x"), y = Id("y"), one = Num("1"), two = Num("2"), three = Num("3");
    struct SCase {
        const char* what;
        std::string start;
        // Child indices from the root down to the selected node. In 2x + 3 = 7, {0, 0, 1} goes to
        // the left side, then the product, then x; an empty path selects the whole expression.
        std::vector<int> path;
        std::int32_t code;
        std::string result;
    };
    // Solving folds numbers where they come out even, (7 - 3)/2 = 2, but keeps 7/2 as a fraction.
    // Factoring gathers just the terms that contain the selection: x^2 + y·x + y becomes x^2 + (x
    // + 1)·y. A factor entering a root is squared, 2·sqrt x = sqrt(4·x), and one entering a cube
    // takes the power 1/3. A division step takes x^2/x = x and subtracts x·(x + 1), which leaves
    // 2·x + 2 over x + 1.
    const SCase cases[] = {
        {"2x + 3 = 7",
         Equal(Plus({Times({two, x}), three}), Num("7")),
         {0, 0, 1},
         ME_CMD_SOLVE_FOR_SELECTION,
         Equal(x, two)},
        {"7 = 2x",
         Equal(Num("7"), Times({two, x})),
         {1, 1},
         ME_CMD_SOLVE_FOR_SELECTION,
         Equal(x, Over(Num("7"), two))},
        {"y = sin x",
         Equal(y, Node("sin", {x})),
         {1, 0},
         ME_CMD_SOLVE_FOR_SELECTION,
         Equal(x, Node("asin", {y}))},
        {"y = e^x",
         Equal(y, Power(Char("e"), x)),
         {1, 1},
         ME_CMD_SOLVE_FOR_SELECTION,
         Equal(x, Node("ln", {y}))},
        {"y = f(x)",
         Equal(y, "customfxn\"f\"[" + x + "]"),
         {1, 0},
         ME_CMD_SOLVE_FOR_SELECTION,
         Equal("customfxn\"f\"[" + x + "]", y)},
        {"x = y swaps", Equal(y, x), {1}, ME_CMD_SOLVE_FOR_SELECTION, Equal(x, y)},
        {"factor out y",
         Plus({Power(x, two), Times({y, x}), y}),
         {1, 0},
         ME_CMD_FACTOR_OUT,
         Plus({Power(x, two), Times({Plus({x, one}), y})})},
        {"factor out of every term",
         Plus({Times({Id("a"), x}), Times({Id("b"), x})}),
         {0, 1},
         ME_CMD_FACTOR_OUT,
         Times({Plus({Id("a"), Id("b")}), x})},
        {"order falling",
         Plus({one, x, Power(x, three)}),
         {1},
         ME_CMD_ORDER_BY_DEGREE,
         Plus({Power(x, three), x, one})},
        {"order rising",
         Plus({Power(x, three), x, one}),
         {1},
         ME_CMD_ORDER_BY_DEGREE_RISING,
         Plus({one, x, Power(x, three)})},
        {"divide",
         Over(Plus({Power(x, two), Times({three, x}), two}), Plus({x, one})),
         {1, 0},
         ME_CMD_DIVIDE_STEP,
         Plus({x, Over(Plus({Times({two, x}), two}), Plus({x, one}))})},
        {"bring x forward out of x + x^2",
         Plus({x, Power(x, two)}),
         {0},
         ME_CMD_BRING_FORWARD,
         Times({x, Plus({one, x})})},
        {"bring y to the front", Times({x, y}), {1}, ME_CMD_BRING_FORWARD, Times({y, x})},
        {"step: a sum as the negation of its negated terms",
         Plus({x, y}),
         {},
         ME_CMD_APPLY_STEP,
         Node("minus", {Plus({Node("minus", {x}), Node("minus", {y})})})},
        {"step: a fraction split",
         Over(Plus({x, y}), two),
         {},
         ME_CMD_APPLY_STEP,
         Plus({Over(x, two), Over(y, two)})},
        {"step: a power of an equation",
         Power(Node("id", {Equal(x, y)}), two),
         {},
         ME_CMD_APPLY_STEP,
         Equal(Power(x, two), Power(y, two))},
        {"step: a derivative by one level",
         Node("function", {Node("optotal", {x}), Node("sin", {Power(x, two)})}),
         {},
         ME_CMD_APPLY_STEP,
         Times({Node("cos", {Power(x, two)}), Node("function", {Node("optotal", {x}), Power(x, two)})})},
        {"step: a product without a sum stays", Times({x, y}), {}, ME_CMD_APPLY_STEP, Times({x, y})},
        {"step: a factor moves into the sum after it",
         Times({three, Node("id", {Plus({x, y})})}),
         {},
         ME_CMD_APPLY_STEP,
         Plus({Times({three, x}), Times({three, y})})},
        {"step: factors move into the sum before them",
         Times({Node("id", {Plus({x, y})}), three, Id("a")}),
         {},
         ME_CMD_APPLY_STEP,
         Plus({Times({three, x, Id("a")}), Times({three, y, Id("a")})})},
        {"no sum, no order", Times({x, y}), {0}, ME_CMD_ORDER_BY_DEGREE, Times({x, y})},
        {"bring x forward out of a bracketed sum in a product",
         Times({Id("a"), Node("id", {Plus({x, Power(x, two)})})}),
         {1, 0, 0},
         ME_CMD_BRING_FORWARD,
         Times({Id("a"), x, Plus({one, x})})},
        {"step: a factor moves into the body of a sum after it",
         Times({three, Node("sum", {Id("i"), Equal(Id("i"), one), three})}),
         {},
         ME_CMD_APPLY_STEP,
         Node("sum", {Times({three, Id("i")}), Equal(Id("i"), one), three})},
        {"step: a factor moves into the body of a product after it",
         Times({three, Node("prod", {Id("i"), Equal(Id("i"), one), three})}),
         {},
         ME_CMD_APPLY_STEP,
         Node("prod", {Times({three, Id("i")}), Equal(Id("i"), one), three})},
        {"step: a factor moves into an integral",
         Times({three, Node("int", {Times({x, Node("diff", {x})})})}),
         {},
         ME_CMD_APPLY_STEP,
         Node("int", {Times({three, x, Node("diff", {x})})})},
        {"step: a factor moves into a root as its square",
         Times({two, Node("sqrt", {x})}),
         {},
         ME_CMD_APPLY_STEP,
         Node("sqrt", {Times({Num("4"), x})})},
        {"step: the base raises the exponent",
         Times({x, Power(x, two)}),
         {},
         ME_CMD_APPLY_STEP,
         Power(x, three)},
        {"step: a factor moves into a power's base",
         Times({y, Power(x, three)}),
         {},
         ME_CMD_APPLY_STEP,
         Power(Times({Power(y, Over(one, three)), x}), three)},
        {"step: a factor multiplies both sides",
         Times({two, Node("id", {Equal(x, y)})}),
         {},
         ME_CMD_APPLY_STEP,
         Equal(Times({two, x}), Times({two, y}))},
        {"step: factors on both sides of a root",
         Times({two, Node("sqrt", {x}), y}),
         {},
         ME_CMD_APPLY_STEP,
         Node("sqrt", {Times({Num("4"), x, Power(y, two)})})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.start, c.path, 0);
        ME_DoCommand(c.code);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result)) << TextOf(mEditor->root);
        // The structure is checked after each command as well, since a tree can match in content
        // and still have broken links or counts.
        ExpectConsistent(c.what);
    }
    // The second division step, with x selected in the new numerator, ends it.
    Load(Over(Plus({Power(x, two), Times({three, x}), two}), Plus({x, one})), {1, 0}, 0);
    ME_DoCommand(ME_CMD_DIVIDE_STEP);
    // An ASSERT, because the path used next exists only in a tree of this shape.
    ASSERT_TRUE(TreeIs(mEditor->root, Plus({x, Over(Plus({Times({two, x}), two}), Plus({x, one}))})));
    // The path goes to the fraction, its numerator 2·x + 2, the product 2·x and then x. The step
    // takes 2·x/x = 2 and subtracts 2·(x + 1), so nothing remains and the fraction disappears.
    mEditor->current = At({1, 0, 0, 1});
    ME_DoCommand(ME_CMD_DIVIDE_STEP);
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({x, two})));
}

TEST_F(Equations, DegreesAreRoundedWithinRange) {
    const std::string x = Id("x");
    struct SCase {
        std::string term;
        // The exponent of the variable as a whole number, and 0 for a term without it.
        int degree;
    };
    // Sign, coefficient and divisor do not count: -(2·x^2.6/5) has degree 3, rounded from 2.6.
    // Brackets around the base are seen through, and a negated exponent gives -2. The exponent
    // 1e300 does not fit an int, and the term then counts as degree 0. A power of y also counts as
    // 0, because the degree is taken in x.
    const SCase cases[] = {
        {Power(x, Num("3")), 3},
        {Node("minus", {Over(Times({Num("2"), Power(x, Num("2.6"))}), Num("5"))}), 3},
        {Power(x, Node("minus", {Num("2")})), -2},
        {Power(Node("id", {x}), Num("4")), 4},
        {Power(x, Num("1e300")), 0},
        {Power(Id("y"), Num("3")), 0},
        {x, 1},
        {Num("7"), 0},
    };
    // Both this tree and each term are parsed outside the editor, so the test frees them itself.
    ME_Node* variable = ME_ParseText(x);
    for (const SCase& c : cases) {
        ME_Node* term = ME_ParseText(c.term);
        ASSERT_NE(term, nullptr) << c.term;
        EXPECT_EQ(ME_TermDegree(term, variable), c.degree) << c.term;
        ME_FreeNode(term);
    }
    ME_FreeNode(variable);
}

TEST_F(Equations, MatrixArithmetic) {
    // Two rows of three times three rows of two give a 2 by 2 result; its first cell is 1·1 + 2·3
    // + 3·5 = 22.
    Load(Times({Matrix(2, 3, 1), Matrix(3, 2, 1)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    // [1 2 3; 4 5 6] · [1 2; 3 4; 5 6] = [22 28; 49 64].
    EXPECT_TRUE(TreeIs(mEditor->root, "matrix[2,2," + Num("22") + "," + Num("28") + "," + Num("49") + "," +
                                          Num("64") + "]"));
    // Letters and numbers alike: [a 2] · [b; -3] = [a·b + -6], with the negative product kept as a sign.
    Load(Times({"matrix[1,2," + Id("a") + "," + Num("2") + "]",
                "matrix[2,1," + Id("b") + "," + Node("minus", {Num("3")}) + "]"}),
         {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root,
                       "matrix[1,1," + Plus({Times({Id("a"), Id("b")}), Node("minus", {Num("6")})}) + "]"));
    // Here -3 is a single negative number, not a minus node around 3. The sum 1·(-3) + 2·1 = -1
    // must still come out as a minus node around 1.
    Load(Times({"matrix[1,2," + Num("1") + "," + Num("2") + "]",
                "matrix[2,1," + Num("-3") + "," + Num("1") + "]"}),
         {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root, "matrix[1,1," + Node("minus", {Num("1")}) + "]"));
    // Three columns do not fit two rows, so the product has no value and must stay as written.
    Load(Times({Matrix(2, 3, 1), Matrix(2, 3, 1)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root, Times({Matrix(2, 3, 1), Matrix(2, 3, 1)})));
    // Addition pairs up the cells but leaves each sum unevaluated: 1 + 3 and 2 + 4, not 4 and 6.
    Load(Plus({Matrix(1, 2, 1), Matrix(1, 2, 3)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root,
                       "matrix[1,2," + Plus({Num("1"), Num("3")}) + "," + Plus({Num("2"), Num("4")}) + "]"));
    Load(Node("cross", {Matrix(3, 1, 1), Matrix(3, 1, 4)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    // The matrix command may leave products and sums in the cells, and simplifying computes them:
    // 2·6 - 3·5 = -3, 3·4 - 1·6 = 6 and 1·5 - 2·4 = -3.
    ME_DoCommand(ME_CMD_SIMPLIFY_KEEP_FRACTIONS);
    // [1 2 3] × [4 5 6] = [-3 6 -3].
    EXPECT_TRUE(TreeIs(mEditor->root, "matrix[3,1," + Node("minus", {Num("3")}) + "," + Num("6") + "," +
                                          Node("minus", {Num("3")}) + "]"));
    // A row and a column are accepted together, and the result is a bare number instead of a 1 by
    // 1 matrix: 1·4 + 2·5 + 3·6 = 32.
    Load(Node("bullet", {Matrix(1, 3, 1), Matrix(3, 1, 4)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    ME_DoCommand(ME_CMD_SIMPLIFY_KEEP_FRACTIONS);
    EXPECT_TRUE(TreeIs(mEditor->root, Num("32")));
    // A plain factor goes into each cell as an unevaluated product.
    Load(Times({Num("2"), Matrix(1, 2, 1)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root, "matrix[1,2," + Times({Num("2"), Num("1")}) + "," +
                                          Times({Num("2"), Num("2")}) + "]"));
}

TEST_F(Equations, RememberedRulesRewriteMatches) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), y = Id("y");
    // A dummy in a rule stands for any subexpression, but for the same one wherever it occurs in
    // the rule. That is why a + a matches b + b and not b + c.
    const std::string px = "dummy[x]", pa = "dummy[a]";
    struct SCase {
        const char* what;
        // The rule is an arrow or an equation whose left side is replaced by its right side; start
        // and result are the expression before and after.
        std::string rule, start, result;
    };
    // The first rule uses the plain letter a, not a dummy, so it replaces that letter alone, and
    // does so at both places: a + a·c becomes b + b·c.
    const SCase cases[] = {
        {"a <- b", Node("leftarrow", {a, b}), Plus({a, Times({a, c})}), Plus({b, Times({b, c})})},
        {"x x = x^2", Equal(Times({px, px}), Power(px, Num("2"))), Plus({Times({y, y}), Num("1")}),
         Plus({Power(y, Num("2")), Num("1")})},
        {"a + a = 2 a on b + b", Equal(Plus({pa, pa}), Times({Num("2"), pa})), Plus({b, b}),
         Times({Num("2"), b})},
        {"a + a = 2 a on b + c", Equal(Plus({pa, pa}), Times({Num("2"), pa})), Plus({b, c}), Plus({b, c})},
    };
    for (const SCase& s : cases) {
        SCOPED_TRACE(s.what);
        // The rule is itself loaded as the editor's expression and remembered from there. It has
        // to outlast the next Load, which replaces that expression with the one to rewrite.
        Load(s.rule, {}, 0);
        ME_DoCommand(ME_CMD_REMEMBER_RULE);
        Load(s.start, {}, 0);
        ME_DoCommand(ME_CMD_APPLY_RULE);
        EXPECT_TRUE(TreeIs(mEditor->root, s.result));
        ExpectConsistent(s.what);
    }
    // Remembering leaves the copy buffer as it was; a leftarrow from a backslash name is not remembered,
    // so the rule before it stays.
    Load(Id("kept"), {}, 0);
    // Puts a known expression into the copy buffer, so that a later change by the remember command
    // would show.
    ME_DoCommand(ME_CMD_COPY);
    Load(Node("leftarrow", {Id("\\\\name"), b}), {}, 0);
    ME_DoCommand(ME_CMD_REMEMBER_RULE);
    EXPECT_TRUE(TreeIs(ME_State().copyBuffer, Id("kept")));
    // The rule still in force is the last one of the table, a + a = 2·a. If the arrow had replaced
    // it, b + b would not turn into 2·b.
    Load(Plus({b, b}), {}, 0);
    ME_DoCommand(ME_CMD_APPLY_RULE);
    EXPECT_TRUE(TreeIs(mEditor->root, Times({Num("2"), b})));
    // An ordinary arrow this time, because the buffer must be left alone when a rule is accepted
    // as well.
    Load(Node("leftarrow", {a, b}), {}, 0);
    ME_DoCommand(ME_CMD_REMEMBER_RULE);
    EXPECT_TRUE(TreeIs(ME_State().copyBuffer, Id("kept")));
}

TEST_F(Equations, OrderingAnExpressionPastTheLimitsChangesNothing) {
    const std::string x = Id("x");
    // The path selects the x inside x^3, which tells the ordering command its variable.
    Load(Plus({Id("y"), Id("y"), Power(x, Num("3"))}), {2, 0}, 0);
    // The sum gets one term more than a node may hold, x³ still last.
    ME_Node* sum = mEditor->root;
    // Three terms plus ME_kMaxChildren - 2 new ones make ME_kMaxChildren + 1. The new slots go in
    // front and start as null, so they must be filled before anything walks the tree.
    sum->children.insert(sum->children.begin(), static_cast<std::size_t>(ME_kMaxChildren - 2), nullptr);
    for (int i = 0; i < ME_kMaxChildren - 2; ++i)
        sum->children[static_cast<std::size_t>(i)] = ME_NewPrompt(nullptr, 0);
    // Inserting straight into the vector bypasses the node's count; renumbering brings it into
    // line, as the next assertion confirms.
    ME_Renumber(sum, 0);
    ASSERT_EQ(sum->count, ME_kMaxChildren + 1);
    // A deep copy that frees itself with ME_FreeNode, also when an assertion ends the test early.
    const std::unique_ptr<ME_Node, void (*)(ME_Node*)> before(ME_CopyTree(mEditor->root), ME_FreeNode);
    ME_DoCommand(ME_CMD_ORDER_BY_DEGREE);
    EXPECT_TRUE(ME_TreesEqual(before.get(), mEditor->root));
    // The refused command must leave the selection where it was too, on the x inside x^3.
    EXPECT_EQ(mEditor->current, sum->children.back()->children[0]);
    // Within them the same command moves x³ first.
    ME_DeleteChild(sum, 0);
    // The deletion may have moved the selection, so it is put back on the x that names the
    // variable.
    ME_SetCaret(sum->children.back()->children[0], 0);
    ME_DoCommand(ME_CMD_ORDER_BY_DEGREE);
    EXPECT_EQ(mEditor->root->children[0]->kind, ME_KIND_power);
    ExpectConsistent("within the limits");
}

/// Values of the names at a fixed-seed random point, within (0.1, 0.9) where every result here is defined.
std::map<std::string, double> RandomPoint(std::mt19937& ioRandom) {
    // The upper end is excluded. Positive values keep denominators such as x + 1, x + y and a + b
    // above zero, and values below 1 keep x - 1 away from zero.
    std::uniform_real_distribution<double> value(0.1, 0.9);
    std::map<std::string, double> point;
    // The order of the names is fixed, so the same seed gives each name the same sequence of
    // values.
    for (const char* name : {"a", "b", "c", "x", "y"})
        point[name] = value(ioRandom);
    return point;
}

// Compares numbers instead of trees, so these cases can be larger than those with a written-out
// result. A rewrite passes if the old and new expressions agree at five random points.
TEST_F(Equations, RewritesKeepTheValueOfTheExpression) {
    const std::string x = Id("x"), y = Id("y"), a = Id("a"), b = Id("b"), c = Id("c");
    const std::string one = Num("1"), two = Num("2"), three = Num("3");
    const std::string minusOne = Node("minus", {one});
    struct SCase {
        const char* what;
        std::string start;
        std::vector<int> path;
        std::int32_t code;
        std::string rule; // remembered before the command when not empty
    };
    // Each start is chosen so that its command has something to do, since an unchanged expression
    // fails. For the cubic, the first step takes x^3/x = x^2 and subtracts x^2·(x - 1), so the
    // rest is (x^2 - 1)/(x - 1). The value must hold after a single step, with the remainder still
    // in the result.
    const SCase cases[] = {
        {"factor out y", Plus({Power(x, two), Times({y, x}), y}), {1, 0}, ME_CMD_FACTOR_OUT, ""},
        {"factor out x",
         Plus({Times({a, x}), Times({b, x}), Times({c, x, y})}),
         {0, 1},
         ME_CMD_FACTOR_OUT,
         ""},
        {"order falling",
         Plus({one, Times({a, x}), Power(x, three), Times({b, Power(x, two)})}),
         {1, 1},
         ME_CMD_ORDER_BY_DEGREE,
         ""},
        {"order rising", Plus({Power(x, three), y, Times({two, x})}), {1}, ME_CMD_ORDER_BY_DEGREE_RISING, ""},
        {"divide a quadratic",
         Over(Plus({Power(x, two), Times({three, x}), two}), Plus({x, one})),
         {1, 0},
         ME_CMD_DIVIDE_STEP,
         ""},
        {"divide a cubic",
         Over(Plus({Power(x, three), minusOne}), Plus({x, minusOne})),
         {1, 0},
         ME_CMD_DIVIDE_STEP,
         ""},
        {"divide with a letter",
         Over(Plus({Times({a, Power(x, two)}), Times({b, x}), c}), Plus({x, y})),
         {1, 0},
         ME_CMD_DIVIDE_STEP,
         ""},
        {"bring x forward out of a sum",
         Plus({Times({a, x}), Power(x, three), x}),
         {2},
         ME_CMD_BRING_FORWARD,
         ""},
        {"bring a sum's term forward within a product",
         Times({b, Node("id", {Plus({Times({a, x}), x})})}),
         {1, 0, 1},
         ME_CMD_BRING_FORWARD,
         ""},
        {"bring a factor to the front", Times({a, x, y}), {2}, ME_CMD_BRING_FORWARD, ""},
        {"step into a root from both sides", Times({two, Node("sqrt", {x}), y}), {}, ME_CMD_APPLY_STEP, ""},
        {"step into a power's base", Times({y, Power(x, three)}), {}, ME_CMD_APPLY_STEP, ""},
        {"step into a sum from both sides",
         Times({a, Node("id", {Plus({x, y})}), b}),
         {},
         ME_CMD_APPLY_STEP,
         ""},
        {"step: a fraction split", Over(Plus({x, Times({two, y})}), Plus({a, b})), {}, ME_CMD_APPLY_STEP, ""},
        {"rule x x = x^2",
         Plus({Times({a, a}), Times({b, Times({c, c})})}),
         {},
         ME_CMD_APPLY_RULE,
         Equal(Times({"dummy[x]", "dummy[x]"}), Power("dummy[x]", two))},
        {"rule a + a = 2 a",
         Times({Plus({Times({x, y}), Times({x, y})}), c}),
         {},
         ME_CMD_APPLY_RULE,
         Equal(Plus({"dummy[a]", "dummy[a]"}), Times({two, "dummy[a]"}))},
    };
    std::mt19937 random(2534);
    for (const SCase& s : cases) {
        SCOPED_TRACE(s.what);
        // The rule is remembered first, because loading it takes the place of the expression in
        // the editor.
        if (!s.rule.empty()) {
            Load(s.rule, {}, 0);
            ME_DoCommand(ME_CMD_REMEMBER_RULE);
        }
        Load(s.start, s.path, 0);
        // Copied before the command runs, because the command changes the editor's own tree and
        // the old value is needed afterwards.
        const std::unique_ptr<ME_Node, void (*)(ME_Node*)> kept(ME_CopyTree(mEditor->root), ME_FreeNode);
        const ME_Node* before = kept.get();
        ME_DoCommand(s.code);
        ExpectConsistent(s.what);
        // Without this, a command that did nothing would pass the value comparison below.
        EXPECT_FALSE(ME_TreesEqual(before, mEditor->root)) << "unchanged: " << TextOf(before);
        for (int point = 0; point < 5; ++point) {
            const std::map<std::string, double> values = RandomPoint(random);
            const double expected = FormulaValue(before, mLibrary.mClient, values);
            const double actual = FormulaValue(mEditor->root, mLibrary.mClient, values);
            // A start that is undefined at the point could not show anything, so the test stops
            // there instead of comparing NaN or infinity.
            ASSERT_TRUE(std::isfinite(expected)) << TextOf(before);
            EXPECT_TRUE(ValuesAgree(actual, expected))
                << TextOf(mEditor->root) << " = " << actual << ", expected " << expected;
        }
    }
}

// Checks a solution by putting it back: x is computed from the solved equation, and both sides of
// the original equation must then agree.
TEST_F(Equations, SolvedEquationsHoldAtTheirSolution) {
    const std::string x = Id("x"), y = Id("y"), a = Id("a"), b = Id("b"), c = Id("c");
    const std::string one = Num("1"), two = Num("2"), three = Num("3");
    struct SCase {
        const char* what;
        std::string start;
        std::vector<int> path;
    };
    // The equations are solvable over the range of RandomPoint: y stays within the domain of asin
    // and ln, and y + b is positive, as the square root requires. For a·x + b = c the solution is
    // (c - b)/a, where a is at least 0.1.
    const SCase cases[] = {
        {"2x + 3 = 7", Equal(Plus({Times({two, x}), three}), Num("7")), {0, 0, 1}},
        {"7 = 2x", Equal(Num("7"), Times({two, x})), {1, 1}},
        {"a x + b = c", Equal(Plus({Times({a, x}), b}), c), {0, 0, 1}},
        {"y = sin x", Equal(y, Node("sin", {x})), {1, 0}},
        {"y = e^x", Equal(y, Power(Char("e"), x)), {1, 1}},
        {"y = x^3", Equal(y, Power(x, three)), {1, 0}},
        {"y = 3/(x + a)", Equal(y, Over(three, Plus({x, a}))), {1, 1, 0}},
        {"y = sqrt(x + 1) - b",
         Equal(y, Plus({Node("sqrt", {Plus({x, one})}), Node("minus", {b})})),
         {1, 0, 0, 0}},
        {"y = ln(2 x)", Equal(y, Node("ln", {Times({two, x})})), {1, 0, 1}},
    };
    // The compiled form knows no letter e; it is read as a name whose value is e.
    const auto value = [&](const ME_Node* iTree, const std::map<std::string, double>& iValues) {
        std::string text = TextOf(iTree);
        // The search goes on from the place just replaced, so the loop ends only because the text
        // of Id("e") does not contain that of Char("e").
        for (std::size_t at = text.find(Char("e")); at != std::string::npos; at = text.find(Char("e"), at))
            text.replace(at, Char("e").size(), Id("e"));
        ME_Node* tree = ME_ParseText(text);
        // A text that does not parse gives NaN, which makes the checks on the result fail instead
        // of passing unnoticed.
        const double result = tree ? FormulaValue(tree, mLibrary.mClient, iValues) : std::nan("");
        ME_FreeNode(tree);
        return result;
    };
    std::mt19937 random(2535);
    for (const SCase& s : cases) {
        SCOPED_TRACE(s.what);
        Load(s.start, s.path, 0);
        const std::unique_ptr<ME_Node, void (*)(ME_Node*)> kept(ME_CopyTree(mEditor->root), ME_FreeNode);
        const ME_Node* before = kept.get();
        ME_DoCommand(ME_CMD_SOLVE_FOR_SELECTION);
        ExpectConsistent(s.what);
        ASSERT_EQ(mEditor->root->kind, ME_KIND_equal) << TextOf(mEditor->root);
        // The left side must be x alone, because the right side is read below as its value.
        ASSERT_TRUE(TreeIs(mEditor->root->children[0], x));
        for (int point = 0; point < 5; ++point) {
            // A copy that can be changed, since e is added to it and the random x is overwritten.
            std::map<std::string, double> values = RandomPoint(random);
            values["e"] = std::exp(1.0);
            // The solution replaces the random x, while the other names keep their values. For y =
            // 3/(x + a) this gives x = 3/y - a, which may lie outside the range of the random
            // values.
            values["x"] = value(mEditor->root->children[1], values);
            ASSERT_TRUE(std::isfinite(values["x"])) << TextOf(mEditor->root);
            // Both sides come from the copy made before solving, so the original equation is
            // tested and not its rearranged form.
            const double left = value(before->children[0], values);
            const double right = value(before->children[1], values);
            EXPECT_TRUE(ValuesAgree(left, right))
                << TextOf(mEditor->root) << ": " << left << " against " << right;
        }
    }
}

TEST_F(Equations, MatrixResultsAgreeWithTheirCellsComputed) {
    // Cells are letters, numbers and signs; every result cell is compared with the same arithmetic done on
    // the values of the operands' cells.
    const std::vector<std::string> pool = {Id("a"),  Id("b"),    Id("c"),
                                           Id("x"),  Id("y"),    Node("minus", {Id("y")}),
                                           Num("2"), Num("0.5"), Node("minus", {Num("3")})};
    std::mt19937 random(2536);
    // Numbers only take the direct product of numbers (the last three of the pool).
    const auto matrix = [&](int iRows, int iColumns, bool iNumbers, std::vector<std::string>& oCells) {
        std::string text = "matrix[" + std::to_string(iRows) + "," + std::to_string(iColumns);
        oCells.clear();
        for (int i = 0; i < iRows * iColumns; ++i) {
            // With nine entries, 9 - 1 - (0 to 2) gives the indices 6 to 8, which are 2, 0.5 and
            // -3. Other matrices draw from the whole pool, numbers included.
            oCells.push_back(iNumbers ? pool[pool.size() - 1 - random() % 3] : pool[random() % pool.size()]);
            // The same cell text goes into the matrix and into oCells, row by row, so cell (r, c)
            // is found at r · iColumns + c.
            text += "," + oCells.back();
        }
        return text + "]";
    };
    struct SShape {
        const char* kind;
        int rows1, columns1, rows2, columns2;
        // Restricts both operands to numeric cells, so that a product with no letters is covered
        // as well.
        bool numbers;
    };
    // In each product the columns of the first matrix equal the rows of the second. No shape gives
    // a single cell, so the result can be required to be a matrix.
    const SShape shapes[] = {{"times", 2, 3, 3, 2, false}, {"times", 1, 3, 3, 3, false},
                             {"times", 3, 1, 1, 2, false}, {"times", 3, 3, 3, 2, true},
                             {"plus", 2, 2, 2, 2, false},  {"cross", 3, 1, 3, 1, false}};
    for (const SShape& shape : shapes) {
        // Each round draws new cells for the same shape.
        for (int round = 0; round < 3; ++round) {
            std::vector<std::string> first, second;
            const std::string m1 = matrix(shape.rows1, shape.columns1, shape.numbers, first);
            // Built in a separate statement after the first matrix, so the order of the random
            // draws is fixed and a seed reproduces the same pair.
            const std::string m2 = matrix(shape.rows2, shape.columns2, shape.numbers, second);
            const std::string start = Node(shape.kind, {m1, m2});
            SCOPED_TRACE(start);
            Load(start, {}, 0);
            ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
            ExpectConsistent(shape.kind);
            const ME_Node* result = mEditor->root;
            ASSERT_EQ(result->kind, ME_KIND_matrix) << TextOf(result);
            // One point serves the operands and the result of a round; with different values their
            // cells could not be compared.
            const std::map<std::string, double> values = RandomPoint(random);
            const auto value = [&](const std::string& iCell) {
                ME_Node* cell = ME_ParseText(iCell);
                const double v = FormulaValue(cell, mLibrary.mClient, values);
                ME_FreeNode(cell);
                return v;
            };
            // Filled row by row, in the order in which the result matrix keeps its cells.
            std::vector<double> expected;
            const std::string kind = shape.kind;
            if (kind == "times") {
                for (int r = 0; r < shape.rows1; ++r) {
                    for (int col = 0; col < shape.columns2; ++col) {
                        double sum = 0.0;
                        // Walks along row r of the first matrix and down column col of the second.
                        // In a 2 by 3 times 3 by 2 product, cell (1, 0) adds first[3]·second[0],
                        // first[4]·second[2] and first[5]·second[4].
                        for (int k = 0; k < shape.columns1; ++k)
                            sum += value(first[static_cast<std::size_t>(r * shape.columns1 + k)]) *
                                   value(second[static_cast<std::size_t>(k * shape.columns2 + col)]);
                        expected.push_back(sum);
                    }
                }
            } else if (kind == "plus") {
                for (std::size_t i = 0; i < first.size(); ++i)
                    expected.push_back(value(first[i]) + value(second[i]));
            } else {
                const auto u = [&](int i) { return value(first[static_cast<std::size_t>(i)]); };
                const auto v = [&](int i) { return value(second[static_cast<std::size_t>(i)]); };
                // The components of the cross product, each leaving out its own index; the second
                // is u2·v0 - u0·v2, with the order reversed to give the sign.
                expected = {u(1) * v(2) - u(2) * v(1), u(2) * v(0) - u(0) * v(2), u(0) * v(1) - u(1) * v(0)};
            }
            // The counts must match before the loop, which uses one index for both the result's
            // cells and the expected values.
            ASSERT_EQ(result->count, static_cast<int>(expected.size()));
            for (int i = 0; i < result->count; ++i) {
                const double actual =
                    FormulaValue(result->children[static_cast<std::size_t>(i)], mLibrary.mClient, values);
                EXPECT_TRUE(ValuesAgree(actual, expected[static_cast<std::size_t>(i)]))
                    << "cell " << i << ": " << actual << ", expected "
                    << expected[static_cast<std::size_t>(i)];
            }
        }
    }
}

} // namespace
