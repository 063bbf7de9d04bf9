// ME_EquationTests.cpp: solving, factoring out, ordering by degree, division, matrices and rewrite rules.
#include "ME_FormulaValue.h"

#include "app/formula_editor/library/tests/ME_EditorFixture.h"

#include "app/formula_editor/library/ME_Editor.h"
#include "app/formula_editor/library/algebra/ME_AlgebraCommand.h"
#include "app/formula_editor/library/algebra/ME_AlgebraOptions.h"
#include "app/formula_editor/library/algebra/ME_Equations.h"
#include "app/formula_editor/library/algebra/ME_SymbolicCommands.h"

namespace {

using namespace me_test;

// Adds nothing to the editor fixture; it gives these tests a suite name of their own. Each test
// loads a tree from its text form, runs a command on the current editor and compares the root with
// another text form.
class Equations : public CEditorTest {};

// The helpers below write the text form that Load reads and TreeIs compares with, so a start and
// its expected result are built the same way and can be nested freely.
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
// Entries run row by row and count up from iFirst, each wrapped as a number. Matrix(2, 3, 1)
// therefore has the rows 1 2 3 and 4 5 6, and Matrix(3, 1, 4) is the column 4, 5, 6.
std::string Matrix(int iRows, int iColumns, int iFirst) {
    std::string text = "matrix[" + std::to_string(iRows) + "," + std::to_string(iColumns);
    for (int i = 0; i < iRows * iColumns; ++i)
        text += "," + Num(std::to_string(iFirst + i));
    return text + "]";
}

// Runs each command on a newly loaded formula, so no case depends on the result of the one before
// it.
TEST_F(Equations, CommandsAroundTheSelection) {
    const std::string x = Id("x"), y = Id("y"), one = Num("1"), two = Num("2"), three = Num("3");
    struct SCase {
        const char* what;
        std::string start;
        // Child indexes from the root down to the selected node; an empty path selects the root.
        // In 2x + 3 = 7 the path {0, 0, 1} goes to the left side, then to its first term 2x, then
        // to x.
        std::vector<int> path;
        std::int32_t code;
        std::string result;
    };
    // Solving reduces numbers where the result is whole: (7 - 3) / 2 becomes 2, but 7 = 2x keeps
    // the fraction 7/2. With x selected inside f(x), which has no inverse to apply, the whole f(x)
    // is isolated instead. Factoring y out of x^2 + yx + y leaves x^2 alone, and the bare y counts
    // as 1·y, which gives (x + 1)y. A command that does not fit the formula must leave the tree as
    // it was; the product cases near the end hold that.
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
    };
    for (const SCase& c : cases) {
        // The checks in the loop are not fatal, so the other cases still run after a failure, and
        // the trace names the case that failed.
        SCOPED_TRACE(c.what);
        Load(c.start, c.path, 0);
        ME_DoCommand(c.code);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result));
        ExpectConsistent(c.what);
    }
    // The second division step, with x selected in the new numerator, ends it.
    Load(Over(Plus({Power(x, two), Times({three, x}), two}), Plus({x, one})), {1, 0}, 0);
    // The first step takes x^2 / x = x as the quotient's term. Subtracting x(x + 1) = x^2 + x from
    // x^2 + 3x + 2 leaves 2x + 2 over the same denominator.
    ME_DoCommand(ME_CMD_DIVIDE_STEP);
    // Fatal on purpose: the path on the next line is only valid in a tree of exactly this shape.
    ASSERT_TRUE(TreeIs(mEditor->root, Plus({x, Over(Plus({Times({two, x}), two}), Plus({x, one}))})));
    // From the root sum to its second term, the fraction, then to the numerator, to its first term
    // 2x, and to the x in it.
    mEditor->current = At({1, 0, 0, 1});
    // Now 2x / x = 2, and 2(x + 1) uses up the numerator. The fraction has to vanish altogether
    // instead of staying behind as 0 over x + 1.
    ME_DoCommand(ME_CMD_DIVIDE_STEP);
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({x, two})));
}

// The degree of a term is the exponent its variable has in it, as a whole number.
TEST_F(Equations, DegreesAreRoundedWithinRange) {
    const std::string x = Id("x");
    struct SCase {
        std::string term;
        int degree;
    };
    // Signs, number factors, denominators and id wrappers are looked through: -(2 x^2.6) / 5 has
    // the exponent 2.6, which rounds to 3. An exponent such as 1e300 does not fit an int and gives
    // 0. A power of another letter also gives 0, as does a plain number.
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
    // Parsed apart from the terms, so the variable must be recognised by its content and not by
    // being the same node. Parsed trees belong to the caller, which frees each term after its
    // check and the variable after the loop.
    ME_Node* variable = ME_ParseText(x);
    for (const SCase& c : cases) {
        ME_Node* term = ME_ParseText(c.term);
        ASSERT_NE(term, nullptr) << c.term;
        EXPECT_EQ(ME_TermDegree(term, variable), c.degree) << c.term;
        ME_FreeNode(term);
    }
    ME_FreeNode(variable);
}

// Products come out as finished numbers where the entries allow it, while sums and multiples of a
// matrix keep each entry as an unevaluated expression. The expected trees below depend on that
// difference.
TEST_F(Equations, MatrixArithmetic) {
    // The three columns of the first matrix meet the three rows of the second. The top left entry,
    // for example, is 1·1 + 2·3 + 3·5 = 22.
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
    // Here the negative number is a literal "-3" and not a minus node around 3. The entry 1·(-3) +
    // 2·1 = -1 must still come out as a minus node around 1.
    Load(Times({"matrix[1,2," + Num("1") + "," + Num("2") + "]",
                "matrix[2,1," + Num("-3") + "," + Num("1") + "]"}),
         {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root, "matrix[1,1," + Node("minus", {Num("1")}) + "]"));
    // Three columns against two rows cannot be multiplied, so the command leaves the product
    // untouched.
    Load(Times({Matrix(2, 3, 1), Matrix(2, 3, 1)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root, Times({Matrix(2, 3, 1), Matrix(2, 3, 1)})));
    // Entries are added in pairs but not worked out: 1+3 and 2+4 stay as sums.
    Load(Plus({Matrix(1, 2, 1), Matrix(1, 2, 3)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root,
                       "matrix[1,2," + Plus({Num("1"), Num("3")}) + "," + Plus({Num("2"), Num("4")}) + "]"));
    // The simplify command brings the entries to plain numbers: 2·6 - 3·5 = -3, 3·4 - 1·6 = 6 and
    // 1·5 - 2·4 = -3.
    Load(Node("cross", {Matrix(3, 1, 1), Matrix(3, 1, 4)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    ME_DoCommand(ME_CMD_SIMPLIFY_KEEP_FRACTIONS);
    // [1 2 3] × [4 5 6] = [-3 6 -3].
    EXPECT_TRUE(TreeIs(mEditor->root, "matrix[3,1," + Node("minus", {Num("3")}) + "," + Num("6") + "," +
                                          Node("minus", {Num("3")}) + "]"));
    // A row and a column are accepted together, and the result is a bare number and not a matrix
    // of one entry: 1·4 + 2·5 + 3·6 = 32.
    Load(Node("bullet", {Matrix(1, 3, 1), Matrix(3, 1, 4)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    ME_DoCommand(ME_CMD_SIMPLIFY_KEEP_FRACTIONS);
    EXPECT_TRUE(TreeIs(mEditor->root, Num("32")));
    // The factor goes into every entry and the products 2·1 and 2·2 are left standing.
    Load(Times({Num("2"), Matrix(1, 2, 1)}), {}, 0);
    ME_DoCommand(ME_CMD_MATRIX_ARITHMETIC);
    EXPECT_TRUE(TreeIs(mEditor->root, "matrix[1,2," + Times({Num("2"), Num("1")}) + "," +
                                          Times({Num("2"), Num("2")}) + "]"));
}

// A rule is remembered from one loaded formula and then applied to another one loaded after it.
TEST_F(Equations, RememberedRulesRewriteMatches) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), y = Id("y");
    // A dummy stands for whatever it matches, whereas a plain Id in a rule matches only that
    // letter. A dummy used twice must match the same thing both times.
    const std::string px = "dummy[x]", pa = "dummy[a]";
    struct SCase {
        const char* what;
        std::string rule, start, result;
    };
    // The first rule replaces a at every place, also inside the product. The second matches y·y
    // within a larger sum, with the dummy standing for y. In the last two the same rule turns b +
    // b into 2b but must leave b + c alone, since one dummy cannot be both b and c.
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
        // Remembering reads the rule from the editor, so the rule has to be loaded and remembered
        // before the start formula replaces it there.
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
    ME_DoCommand(ME_CMD_COPY);
    Load(Node("leftarrow", {Id("\\\\name"), b}), {}, 0);
    ME_DoCommand(ME_CMD_REMEMBER_RULE);
    EXPECT_TRUE(TreeIs(ME_State().copyBuffer, Id("kept")));
    // The rule in force is still the last one of the loop, a + a = 2a, and so b + b becomes 2b.
    Load(Plus({b, b}), {}, 0);
    ME_DoCommand(ME_CMD_APPLY_RULE);
    EXPECT_TRUE(TreeIs(mEditor->root, Times({Num("2"), b})));
    // The same check of the copy buffer for a rule that is accepted, as the one above was refused.
    Load(Node("leftarrow", {a, b}), {}, 0);
    ME_DoCommand(ME_CMD_REMEMBER_RULE);
    EXPECT_TRUE(TreeIs(ME_State().copyBuffer, Id("kept")));
}

} // namespace
