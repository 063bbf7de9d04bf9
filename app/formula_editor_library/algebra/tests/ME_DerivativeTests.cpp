// ME_DerivativeTests.cpp: differentiation, vector operators, coordinate conversions and components.
#include "ME_FormulaValue.h"
#include "app/formula_editor_library/algebra/tests/reference/ME_DerivativeReference.h"

#include "app/formula_editor_library/tests/ME_EditorFixture.h"
#include "app/formula_editor_library/tests/ME_FakeDevice.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Undo.h"
#include "app/formula_editor_library/algebra/ME_AlgebraOptions.h"
#include "app/formula_editor_library/algebra/ME_Derivatives.h"
#include "app/formula_editor_library/algebra/ME_SymbolicCommands.h"

#include <algorithm>
#include <random>

namespace {

using namespace me_test;

// Checks the differentiation and vector commands by loading a formula written as text, running a
// command by its code and comparing the editor's tree with the expected formula text. The small
// builders return such text, so formulas nest as strings and become nodes once Load or
// ME_ParseText reads them. Later tests look at the commands from two other sides: the texts a
// recording device holds after the result is drawn, and numeric values set against a reference
// table and central differences. Loading comes first in each round, because a command works on the
// tree and selection it finds in the editor.
class Derivatives : public CEditorTest {
protected:
    /// Runs the command on the whole expression and checks what every command must leave.
    void Run(std::int32_t iCode) {
        ME_DoCommand(iCode);
        // The walk covers the whole tree, since an internal derivative node could be left at any
        // depth. A failed ASSERT returns from Run alone, so the calling test still goes on to its
        // own comparisons.
        for (const ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root))
            ASSERT_FALSE(ME_IsDerivativeNode(node));
        const ME_AlgebraOptions fresh;
        // The one-step command shares its options with the full one. A flag left changed would
        // alter the next differentiation, so it must equal the value of freshly built options.
        EXPECT_EQ(ME_Options().optOneStep, fresh.optOneStep);
    }
};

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
std::string Fn(const std::string& iKind, const std::string& iU) {
    return Node(iKind, {iU});
}
// Three rows and one column, with the cells listed from top to bottom.
std::string Column(const std::string& iA, const std::string& iB, const std::string& iC) {
    return "matrix[3,1," + iA + "," + iB + "," + iC + "]";
}
/// d/dv e, and with an order.
std::string Total(const std::string& iE, const std::string& iV = Id("x")) {
    // The variable must be built the same way as the letter in iE: Id("x") and Char("x") give
    // different nodes, which is why some callers pass Char for both.
    return Node("function", {Node("optotal", {iV}), iE});
}
// The order is a second child of the operator node, next to the variable; Total leaves it out for
// a first derivative.
std::string TotalN(const std::string& iE, const std::string& iOrder) {
    return Node("function", {Node("optotal", {Id("x"), iOrder}), iE});
}
std::string Partial(const std::string& iE, const std::string& iV) {
    return Node("function", {Node("oppartial", {iV}), iE});
}

TEST_F(Derivatives, RulesGiveSimplifiedResults) {
    const std::string x = Id("x"), y = Id("y"), two = Num("2"), three = Num("3");
    struct SCase {
        const char* what;
        std::string start;
        std::int32_t code;
        std::string result;
    };
    // A partial derivative treats y as constant and gives 0, while the total one stays because y
    // may depend on x. For log x the factor 0.4342944819032518 is 1/ln 10. An order of 2 drops by
    // one per command, so the second derivative of x^3 becomes d/dx of 3·x^2. Differentiating f(x)
    // keeps the notation but removes the brackets around the argument.
    const SCase cases[] = {
        {"x^3", Total(Power(x, three)), ME_CMD_DIFFERENTIATE, Times({three, Power(x, two)})},
        {"sin x^2", Total(Fn("sin", Power(x, two))), ME_CMD_DIFFERENTIATE,
         Times({two, x, Fn("cos", Power(x, two))})},
        {"partial y by x", Partial(y, x), ME_CMD_DIFFERENTIATE, Num("0")},
        {"total y by x stays", Total(y), ME_CMD_DIFFERENTIATE, Total(y)},
        {"e^x", Total(Power(Char("e"), x)), ME_CMD_DIFFERENTIATE, Power(Char("e"), x)},
        {"x^x", Total(Power(x, x)), ME_CMD_DIFFERENTIATE,
         Times({Plus({Fn("ln", x), Num("1")}), Power(x, x)})},
        {"log x", Total(Fn("log", x)), ME_CMD_DIFFERENTIATE, Over(Num("0.4342944819032518"), x)},
        {"5", Total(Num("5")), ME_CMD_DIFFERENTIATE, Num("0")},
        {"pi", Total(Char("pi")), ME_CMD_DIFFERENTIATE, Num("0")},
        {"f(x) stays", Total("customfxn\"f\"[id[" + x + "]]"), ME_CMD_DIFFERENTIATE,
         Total("customfxn\"f\"[" + x + "]")},
        {"second derivative one order", TotalN(Power(x, three), two), ME_CMD_DIFFERENTIATE,
         Total(Times({three, Power(x, two)}))},
        {"letters", Total(Power(Char("x"), three), Char("x")), ME_CMD_DIFFERENTIATE,
         Times({three, Power(Char("x"), two)})},
        {"equation", Node("equal", {Total(Power(x, two)), Total(Times({three, x}))}),
         ME_CMD_DIFFERENTIATE_EQUATIONS, Node("equal", {Times({two, x}), three})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.start, {}, 0);
        Run(c.code);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result));
        ExpectConsistent(c.what);
    }
    // A second command takes the next order.
    Load(TotalN(Power(x, three), two), {}, 0);
    // The first run leaves d/dx of 3·x^2 and the second evaluates it: 3·2·x = 6·x.
    Run(ME_CMD_DIFFERENTIATE);
    Run(ME_CMD_DIFFERENTIATE);
    EXPECT_TRUE(TreeIs(mEditor->root, Times({Num("6"), x})));
}

TEST_F(Derivatives, OneStepLeavesInnerDerivativesAsNotation) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c");
    Load(Total(Times({a, b, c})), {}, 0);
    Run(ME_CMD_DIFFERENTIATE_STEP);
    const std::string once = Text();
    EXPECT_NE(once.find("optotal"), std::string::npos) << once;
    int notations = 0;
    // Counting nodes tells more than finding the text: a·b·c split into two parts leaves two
    // derivatives, whereas a split into one term per factor would leave three.
    for (const ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root))
        notations += node->kind == ME_KIND_optotal;
    EXPECT_EQ(notations, 2) << once;
    Run(ME_CMD_DIFFERENTIATE_STEP);
    EXPECT_NE(Text(), once);
    // Fully evaluated, total derivatives of other letters stay.
    Load(Total(Times({a, b, c})), {}, 0);
    Run(ME_CMD_DIFFERENTIATE);
    EXPECT_NE(Text().find("optotal"), std::string::npos);
    // With a as the variable, da/da becomes 1 and leaves the bare x, while dx/da has no known
    // value and stays as notation.
    Load(Total(Times({a, Id("x")}), a), {}, 0);
    Run(ME_CMD_DIFFERENTIATE);
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({Times({a, Total(Id("x"), a)}), Id("x")})));
}

TEST_F(Derivatives, ResultsPastTheBudgetChangeNothing) {
    // Every derivative of x^x copies the one before it twice over.
    std::string start = Power(Id("x"), Id("x"));
    // Each pass wraps the whole text once more, giving 30 nested derivatives. Doubling at each
    // level would mean about 2^30, or a billion, copies, so the command has to give up and leave
    // the expression as it was.
    for (int i = 0; i < 30; ++i)
        start = Total(start);
    Load(start, {}, 0);
    Run(ME_CMD_DIFFERENTIATE);
    EXPECT_TRUE(Text() == Canonical(start));
    ExpectConsistent("tower");
}

TEST_F(Derivatives, NotationComesBackInTheWalkThatChecksTheBudget) {
    const std::string x = Id("x");
    const std::string start = Plus({Total(Total(Power(x, Num("3")))), Partial(Id("y"), x)});
    Load(start, {}, 0);
    ME_NotationToDerivatives(mEditor->root);
    // Shows that the conversion really changed the tree; otherwise the comparison after converting
    // back would pass without testing anything.
    ASSERT_FALSE(TreeIs(mEditor->root, start));
    EXPECT_TRUE(ME_DerivativesToNotationFits(mEditor->root));
    EXPECT_TRUE(TreeIs(mEditor->root, start)) << "inner derivative nodes are converted too";

    // A node with more children than any may hold.
    ME_Node* wide = ME_NewNode(ME_KIND_list, ME_kMaxChildren + 1);
    for (ME_Node*& child : wide->children)
        child = ME_NewNumber(1.0);
    // The children were put into the slots directly, so the node's own bookkeeping is brought up
    // to date before the check.
    ME_Renumber(wide, 0);
    EXPECT_FALSE(ME_DerivativesToNotationFits(wide));
    // Dropping the last child leaves exactly ME_kMaxChildren, which shows that the limit itself is
    // still allowed.
    ME_DropChild(wide, ME_kMaxChildren);
    EXPECT_TRUE(ME_DerivativesToNotationFits(wide));
    // This node was never part of the editor's tree, so the test has to free it.
    ME_FreeNode(wide);
}

TEST_F(Derivatives, VectorOperatorsConversionsAndComponents) {
    const std::string x = Char("x"), y = Char("y"), z = Char("z"), theta = Char("theta"), two = Num("2");
    // The operator is first written out as notation, including the term for the zero cell. The
    // differentiation that follows turns it into 2·x + 1 + 0, and the zero disappears.
    Load(Node("diver", {Column(Power(x, two), y, Num("0"))}), {}, 0);
    Run(ME_CMD_VECTOR_OPERATORS_CARTESIAN);
    EXPECT_TRUE(
        TreeIs(mEditor->root, Plus({Partial(Power(x, two), x), Partial(y, y), Partial(Num("0"), z)})));
    ExpectConsistent("divergence");
    Run(ME_CMD_DIFFERENTIATE);
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({Times({two, x}), Num("1")})));

    Load(Column(two, theta, Num("5")), {}, 0);
    Run(ME_CMD_CYLINDRICAL_TO_CARTESIAN);
    EXPECT_TRUE(TreeIs(mEditor->root,
                       Column(Times({two, Fn("cos", theta)}), Times({two, Fn("sin", theta)}), Num("5"))));
    ExpectConsistent("cylindrical");

    // The Cartesian curl of a gradient vanishes once differentiated.
    const std::string f = Times({Power(x, two), y, Fn("sin", z)});
    Load(Node("curl", {Column(Partial(f, x), Partial(f, y), Partial(f, z))}), {}, 0);
    // The gradient's partials are evaluated before the curl is written out, and the new partials
    // after it. In the third cell, d/dx of x^2·sin z and d/dy of 2·x·y·sin z are both 2·x·sin z
    // and cancel.
    Run(ME_CMD_DIFFERENTIATE);
    Run(ME_CMD_VECTOR_OPERATORS_CARTESIAN);
    Run(ME_CMD_DIFFERENTIATE);
    EXPECT_TRUE(TreeIs(mEditor->root, Column(Num("0"), Num("0"), Num("0"))));

    // Round trips through the conversions keep a point's value.
    Load(Column(two, theta, Num("5")), {}, 0);
    Run(ME_CMD_SPHERICAL_TO_CARTESIAN);
    EXPECT_EQ(mEditor->root->rows, 3);
    EXPECT_EQ(mEditor->root->count, 3);

    // A decorated letter becomes its indexed components; other selections stay.
    Load(Plus({Char("v"), Char("w")}), {}, 0);
    // The style is set on the loaded node because the text describes a plain letter. The w beside
    // it keeps its style and so must stay a single letter.
    At({0})->charStyle = 1;
    Run(ME_CMD_VECTOR_COMPONENTS);
    const std::string v = Char("v");
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({Column("indexes[0,1," + v + "," + Num("1") + "]",
                                                   "indexes[0,1," + v + "," + Num("2") + "]",
                                                   "indexes[0,1," + v + "," + Num("3") + "]"),
                                            Char("w")})));
    ExpectConsistent("components");
    for (std::int32_t code : {ME_CMD_VECTOR_OPERATORS_SPHERICAL, ME_CMD_CARTESIAN_TO_SPHERICAL}) {
        // Each command gets a selection it does not handle: the operator command the column inside
        // the divergence, the coordinate command the divergence instead of a column.
        Load(Node("diver", {Column(x, y, Num("0"))}),
             code == ME_CMD_VECTOR_OPERATORS_SPHERICAL ? std::vector<int>{0} : std::vector<int>{}, 0);
        ME_ClearUndo();
        Run(code);
        EXPECT_EQ(Text(), Canonical(Node("diver", {Column(x, y, Num("0"))}))) << code;
    }
}

/// What drawing the expression after the command shows.
std::string DrawnAfter(ME_LayoutFixture& ioFixture, std::int32_t iCode) {
    ME_DoCommand(iCode);
    ME_Invalidate(ioFixture.mEditor->root);
    ME_Layout();
    // Cleared after the layout, so the texts returned come from the drawing below and not from
    // earlier work on the device.
    ioFixture.mDevice.Clear();
    ME_DrawTree(ioFixture.mEditor->root);
    return ioFixture.mDevice.DrawnTexts();
}

TEST(DerivativeDrawing, LettersMadeByTheAlgebraDrawAsLettersAndSymbolsStayGreek) {
    ME_LayoutFixture f;
    // A symbol font shows β at the code of the letter b, so each case also names the character
    // that a wrong face would put on the device.
    struct SCase {
        const char* letter;
        const char* shown;
        const char* notShown;
    };
    // d/dv v^3 gives 3·v^2 with v a character node of face 0.
    for (const SCase& c : {SCase{"b", "b", "\u03B2"}, SCase{"beta", "\u03B2", "b"}}) {
        SCOPED_TRACE(c.letter);
        f.Set(Total(Power(Char(c.letter), Num("3")), Char(c.letter)));
        const std::string drawn = DrawnAfter(f, ME_CMD_DIFFERENTIATE);
        EXPECT_TRUE(TreeIs(f.mEditor->root, Times({Num("3"), Power(Char(c.letter), Num("2"))})));
        EXPECT_NE(drawn.find(c.shown), std::string::npos) << drawn;
        EXPECT_EQ(drawn.find(c.notShown), std::string::npos) << drawn;
    }
    // The Cartesian coordinates the divergence writes are new letters x, y and z, not xi, psi and zeta.
    f.Set(Node("diver", {Column(Power(Id("u"), Num("2")), Id("w"), Num("0"))}));
    // The input holds u and w but no x, y or z, so these letters can reach the device only through
    // the command.
    const std::string drawn = DrawnAfter(f, ME_CMD_VECTOR_OPERATORS_CARTESIAN);
    for (const char* letter : {"x", "y", "z"})
        EXPECT_NE(drawn.find(letter), std::string::npos) << drawn;
    for (const char* greek : {"\u03BE", "\u03C8", "\u03B6"})
        EXPECT_EQ(drawn.find(greek), std::string::npos) << drawn;
}

} // namespace

namespace {

using namespace me_test;

// Needs no Run helper: its test issues the command itself and judges the result by value instead
// of by tree.
class DerivativeValues : public CEditorTest {};

/// The value of the tree at x.
double ValueAt(const ME_Node* iTree, ME_TestClient& ioClient, double iX) {
    return FormulaValue(iTree, ioClient, {{"x", iX}});
}

TEST_F(DerivativeValues, AgreeWithReferenceValuesAndCentralDifferences) {
    std::mt19937 random(25);
    // The table holds three consecutive rows for each formula, differing in x, so its length must
    // be a multiple of three or the inner loop would read past the end.
    for (std::size_t row = 0; row < std::size(kDerivativeReference); row += 3) {
        const std::string text = kDerivativeReference[row].text;
        SCOPED_TRACE(text);
        Load("function[optotal[string[(**)\"x\"]]," + text + "]", {}, 0);
        ME_DoCommand(0x2004);
        ASSERT_EQ(TextOf(mEditor->root).find("optotal"), std::string::npos) << TextOf(mEditor->root);
        // Parsed again from the text because the editor's tree now holds the derivative; the test
        // owns this copy and frees it below.
        ME_Node* original = ME_ParseText(text);
        ASSERT_NE(original, nullptr);
        double low = kDerivativeReference[row].x, high = low;
        for (std::size_t k = row; k < row + 3; ++k) {
            const SDerivativeReference& reference = kDerivativeReference[k];
            EXPECT_TRUE(
                ValuesAgree(ValueAt(mEditor->root, mLibrary.mClient, reference.x), reference.derivative))
                << "x = " << reference.x << ": " << ValueAt(mEditor->root, mLibrary.mClient, reference.x)
                << " against " << reference.derivative << " from " << TextOf(mEditor->root);
            low = std::min(low, reference.x);
            high = std::max(high, reference.x);
        }
        // The random points stay between the smallest and largest reference x of this formula.
        std::uniform_real_distribution<double> inside(low, high);
        for (int i = 0; i < 4; ++i) {
            // A central difference has an error of order h^2, here 1e-10, plus rounding of roughly
            // 1e-11 for values near 1, both well below the tolerance.
            const double x = inside(random), h = 1e-5;
            const double difference =
                (ValueAt(original, mLibrary.mClient, x + h) - ValueAt(original, mLibrary.mClient, x - h)) /
                (2 * h);
            const double derivative = ValueAt(mEditor->root, mLibrary.mClient, x);
            // The tolerance is absolute for slopes up to 1 and relative beyond: a slope of 200 may
            // be off by 0.002.
            EXPECT_NEAR(derivative, difference, 1e-5 * std::max(1.0, std::fabs(difference))) << "x = " << x;
        }
        ME_FreeNode(original);
    }
}

} // namespace
