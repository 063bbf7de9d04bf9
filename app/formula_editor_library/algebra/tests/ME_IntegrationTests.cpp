// ME_IntegrationTests.cpp: integration steps, sums and products, substitutions, definitions, series and
// function rewrites.
#include "ME_FormulaValue.h"
#include "app/formula_editor_library/algebra/tests/reference/ME_IntegralReference.h"

#include "app/formula_editor_library/tests/ME_EditorFixture.h"

#include "app/formula_editor_library/algebra/ME_AlgebraOptions.h"
#include "app/formula_editor_library/algebra/ME_Definitions.h"
#include "app/formula_editor_library/algebra/ME_Derivatives.h"
#include "app/formula_editor_library/algebra/ME_Integration.h"
#include "app/formula_editor_library/algebra/ME_Simplifier.h"
#include "app/formula_editor_library/algebra/ME_SymbolicCommands.h"

#include "app/formula_editor_library/ME_PostorderVisit.h"

#include <cmath>
#include <random>
#include <sstream>

namespace {

using namespace me_test;

// Tests built on this fixture drive the editor through Run and compare the tree it leaves. The
// factorial function is installed for the lifetime of one test object, and Google Test makes a new
// object for each test.
class Integration : public CEditorTest {
protected:
    Integration() {
        // The gamma function gives the factorial one place further on: for 4 it is tgamma(5) = 24,
        // the number the 4! row below expects.
        ME_SetFactorial([](double iN) { return std::tgamma(iN + 1.0); });
    }
    ~Integration() override { ME_SetFactorial(nullptr); }

    // Runs one command and then checks what has to hold after it, whatever the command did to the
    // expression.
    void Run(std::int32_t iCode) {
        ME_DoCommand(iCode);
        // The walk covers the whole tree, since a derivative node could be left at any depth. A
        // failing ASSERT returns from Run only, so the calling test still goes on to its own
        // comparison.
        for (const ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root))
            ASSERT_FALSE(ME_IsDerivativeNode(node));
        // Compared with a freshly made options object: a command that turns the one-step option on
        // or off for its own work has to put it back, or the next command would run under the
        // wrong setting.
        EXPECT_EQ(ME_Options().optOneStep, ME_AlgebraOptions().optOneStep);
    }
};

// This helper and the ones after it build the text form of a tree, not nodes, so the same string
// can be loaded into the editor, parsed with ME_ParseText or used as an expected result.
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
std::string Minus(const std::string& iA) {
    return Node("minus", {iA});
}
std::string Fn(const std::string& iKind, const std::string& iU) {
    return Node(iKind, {iU});
}
std::string Dx() {
    return Node("diff", {Id("x")});
}
/// ∫ f dx.
std::string Int(const std::string& iF) {
    // The integrand and dx are two factors of one product, and that product is the only child. A
    // definite integral has the lower and the upper limit as second and third child.
    return Node("int", {Times({iF, Dx()})});
}
// The expression is child 0 and the equality child 1, so the path {1, 0} leads to the variable and
// {1, 1} to the value that replaces it.
std::string Bar(const std::string& iE, const std::string& iV, const std::string& iW) {
    return Node("substitution", {iE, Node("equal", {iV, iW})});
}
// The index is fixed as i, so a body that is to vary from term to term has to use Id("i").
std::string Sum(const std::string& iBody, const std::string& iLow, const std::string& iHigh) {
    return Node("sum", {iBody, Node("equal", {Id("i"), iLow}), iHigh});
}

TEST_F(Integration, StepsGiveTheirForms) {
    const std::string x = Id("x"), i = Id("i"), one = Num("1"), two = Num("2"), three = Num("3");
    struct SCase {
        const char* what;
        std::string start;
        std::vector<std::int32_t> codes;
        std::string result;
    };
    // The codes of a row run in order on the same tree and only the last result is compared. A row
    // named "stays" checks that the command declines, though the tree may still be tidied: the
    // integral of 1/x comes back as dx/x under the integral sign. From 0 to 1, three commands end
    // in x^2/2 at 1 minus x^2/2 at 0, and a fourth puts the limits in, giving 1/2 - 0 with the
    // zero still written.
    const SCase cases[] = {
        {"x^2", Int(Power(x, two)), {ME_CMD_INTEGRATE}, Over(Power(x, three), three)},
        {"x^-1", Int(Power(x, Minus(one))), {ME_CMD_INTEGRATE}, Fn("ln", x)},
        {"1/x stays", Int(Over(one, x)), {ME_CMD_INTEGRATE}, Node("int", {Over(Node("diff", {x}), x)})},
        {"5", Int(Num("5")), {ME_CMD_INTEGRATE}, Times({Num("5"), x})},
        {"x", Int(x), {ME_CMD_INTEGRATE}, Over(Power(x, two), two)},
        {"x + x^2 once",
         Int(Node("id", {Plus({x, Power(x, two)})})),
         {ME_CMD_INTEGRATE},
         Plus({Node("int", {Times({x, Dx()})}), Node("int", {Times({Dx(), Power(x, two)})})})},
        {"x + x^2 twice",
         Int(Node("id", {Plus({x, Power(x, two)})})),
         {ME_CMD_INTEGRATE, ME_CMD_INTEGRATE},
         Plus({Over(Power(x, two), two), Over(Power(x, three), three)})},
        {"3 sin x",
         Int(Times({three, Fn("sin", x)})),
         {ME_CMD_INTEGRATE},
         Times({three, Node("int", {Times({Fn("sin", x), Dx()})})})},
        {"(x + 1)^2 stays",
         Int(Power(Node("id", {Plus({x, one})}), two)),
         {ME_CMD_INTEGRATE},
         Node("int", {Times({Dx(), Power(Plus({x, one}), two)})})},
        {"from 0 to 1",
         Node("int", {Times({x, Dx()}), Num("0"), one}),
         {ME_CMD_INTEGRATE, ME_CMD_INTEGRATE, ME_CMD_SUBSTITUTE},
         Plus({Bar(Over(Power(x, two), two), x, one), Minus(Bar(Over(Power(x, two), two), x, Num("0")))})},
        {"from 0 to 1 evaluated",
         Node("int", {Times({x, Dx()}), Num("0"), one}),
         {ME_CMD_INTEGRATE, ME_CMD_INTEGRATE, ME_CMD_SUBSTITUTE, ME_CMD_SUBSTITUTE},
         Plus({Over(one, two), Minus(Num("0"))})},
        {"write out", Sum(Power(i, two), one, three), {ME_CMD_WRITE_OUT}, Plus({one, Num("4"), Num("9")})},
        {"write out backwards", Sum(Power(i, two), three, one), {ME_CMD_WRITE_OUT}, Num("0")},
        {"write out 200 stays",
         Sum(Power(i, two), one, Num("200")),
         {ME_CMD_WRITE_OUT},
         Sum(Power(i, two), one, Num("200"))},
        {"peel", Sum(i, one, three), {ME_CMD_PEEL_FIRST_TERM}, Plus({Sum(i, two, three), one})},
        {"peel three times",
         Sum(i, one, three),
         {ME_CMD_PEEL_FIRST_TERM, ME_CMD_PEEL_FIRST_TERM, ME_CMD_PEEL_FIRST_TERM},
         Num("6")},
        {"x = 2 into x^2 + x",
         Bar(Node("id", {Plus({Power(x, two), x})}), x, two),
         {ME_CMD_SUBSTITUTE},
         Num("6")},
        {"log(a b)",
         Fn("log", Times({Id("a"), Id("b")})),
         {ME_CMD_EXPAND_DEFINITION},
         Plus({Fn("log", Id("a")), Fn("log", Id("b"))})},
        {"log(x^3)", Fn("log", Power(x, three)), {ME_CMD_EXPAND_DEFINITION}, Times({three, Fn("log", x)})},
        {"4!", Fn("fact", Num("4")), {ME_CMD_EXPAND_DEFINITION}, Num("24")},
        {"binomial",
         Node("choice", {Num("5"), two}),
         {ME_CMD_EXPAND_DEFINITION},
         Over(Fn("fact", Num("5")), Times({Fn("fact", two), Fn("fact", Plus({Num("5"), Minus(two)}))}))},
        {"x^3 by definition", Power(x, three), {ME_CMD_EXPAND_DEFINITION}, Times({x, x, x})},
        {"log base", Node("log", {x, two}), {ME_CMD_EXPAND_DEFINITION}, Over(Fn("log", x), Fn("log", two))},
        {"determinant",
         Fn("abs", "matrix[2,2," + Id("a") + "," + Id("b") + "," + Id("c") + "," + Id("d") + "]"),
         {ME_CMD_EXPAND_DEFINITION},
         Plus({Times({Id("a"), Id("d")}), Minus(Times({Id("b"), Id("c")}))})},
        {"tan x", Fn("tan", x), {ME_CMD_TRIG_TO_SIN_COS}, Over(Fn("sin", x), Fn("cos", x))},
        {"sec x", Fn("sec", x), {ME_CMD_TRIG_TO_SIN_COS}, Over(one, Fn("cos", x))},
        {"cosh x",
         Fn("cosh", x),
         {ME_CMD_TRIG_TO_EXPONENTIALS},
         Over(Plus({Power(Char("e"), x), Power(Char("e"), Minus(x))}), two)},
        {"series of e^x",
         Power(Char("e"), x),
         {ME_CMD_SERIES},
         Node("sum", {Over(Power(x, Char("k")), Fn("fact", Char("k"))), Node("equal", {Char("k"), Num("0")}),
                      Char("infty")})},
        {"series of sin x",
         Fn("sin", x),
         {ME_CMD_SERIES},
         Node("sum",
              {Times({Power(Num("-1"), Char("k")), Over(Power(x, Plus({Times({two, Char("k")}), one})),
                                                        Fn("fact", Plus({Times({two, Char("k")}), one})))}),
               Node("equal", {Char("k"), Num("0")}), Char("infty")})},
        {"series of cos x",
         Fn("cos", x),
         {ME_CMD_SERIES},
         Node("sum", {Times({Power(Num("-1"), Char("k")),
                             Over(Power(x, Times({two, Char("k")})), Fn("fact", Times({two, Char("k")})))}),
                      Node("equal", {Char("k"), Num("0")}), Char("infty")})},
    };
    for (const SCase& c : cases) {
        // Names the row in the failure message, as the assertions below are shared by the whole
        // table.
        SCOPED_TRACE(c.what);
        Load(c.start, {}, 0);
        for (std::int32_t code : c.codes)
            Run(code);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result));
        ExpectConsistent(c.what);
    }
}

// Integrates the same text in two ways, once with the combined function and once with an
// integrating walk followed by a simplifying one, and expects the same tree. The cases include
// integrals inside integrals, limits that are sums, and integrals without an integrand or without
// dx.
TEST_F(Integration, IntegratingWhileSimplifyingAgreesWithTheTwoWalks) {
    const std::string x = Id("x"), two = Num("2"), three = Num("3");
    const std::string inner = Int(Power(x, two));
    const std::string cases[] = {
        Plus({Times({three, Int(Power(x, two))}), Times({two, two}), Int(x)}),
        Int(Node("id", {Plus({x, Power(x, two), Times({x, x})})})),
        Int(Times({inner, Plus({x, x})})),
        Plus({Node("id", {Times({Int(Num("5")), two})}), Int(Over(Num("1"), x)), Minus(Minus(x))}),
        Node("int", {Times({Plus({x, x}), Dx()}), Num("0"), Plus({two, two})}),
        Node("int", {Plus({x, x})}),
        Node("int", {Dx()}),
        Power(Node("id", {Int(Node("id", {Times({Int(x), Dx()})}))}), Plus({two, three})),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Both functions rewrite their tree in place, so each needs its own parse. The pointers
        // are used again afterwards, so the root has to stay at its address even where the root is
        // itself the integral.
        ME_Node* fused = ME_ParseText(text);
        ME_Node* walked = ME_ParseText(text);
        ASSERT_TRUE(fused && walked);
        ME_IntegrateEverySimplified(fused);
        // Postorder reaches an inner integral before the one around it, so the outer step sees the
        // inner result and not an unsolved integral.
        ME_VisitPostorder(walked, ME_StripParenthesesAt, [](ME_Node* iNode) {
            if (iNode->kind == ME_KIND_int)
                ME_IntegrateNode(iNode);
        });
        ME_SimplifyTree(walked);
        EXPECT_EQ(TextOf(fused), TextOf(walked));
        ME_FreeNode(fused);
        ME_FreeNode(walked);
    }
}

TEST_F(Integration, SubstitutionMergesDecorations) {
    // x' carries the plain x's decorations and keeps its prime; x' = t leaves a plain x alone.
    Load(Bar(Node("id", {Plus({Char("x"), Char("x")})}), Char("x"), Char("t")), {}, 0);
    // The path goes through the parentheses and the sum to its first x, so one x of the two is
    // decorated and the other stays plain.
    At({0, 0, 0})->charStyle = 1U << 4;
    Run(ME_CMD_SUBSTITUTE);
    // An ASSERT, because the lines below reach for two children, which a result of another kind
    // might not have.
    ASSERT_EQ(mEditor->root->kind, ME_KIND_plus) << Text();
    std::uint16_t styles[2] = {At({0})->charStyle, At({1})->charStyle};
    EXPECT_EQ(At({0})->charCode, 't');
    EXPECT_EQ(At({1})->charCode, 't');
    // The order of the two terms is left open. What counts is that one t has taken over the
    // decoration and the other has none.
    EXPECT_TRUE((styles[0] == (1U << 4) && styles[1] == 0) || (styles[1] == (1U << 4) && styles[0] == 0))
        << Text();

    Load(Bar(Char("x"), Char("x"), Char("t")), {}, 0);
    // Now the variable of the equality is decorated and the x in the expression is not, so nothing
    // matches and the plain x has to come out unchanged.
    At({1, 0})->charStyle = 1U << 4;
    Run(ME_CMD_SUBSTITUTE);
    EXPECT_TRUE(TreeIs(mEditor->root, Char("x")));

    struct SDecorations {
        std::uint16_t n, v;
        bool carries;
    };
    // The question is whether n has at least the decorations of v. The second hexadecimal digit
    // compares by amount, 0x0030 carrying 0x0010, while differing last digits such as 1 and 2 do
    // not match.
    const SDecorations table[] = {
        {0x0000, 0x0000, true}, {0x0010, 0x0000, true},  {0x0000, 0x0010, false}, {0x0030, 0x0010, true},
        {0x0041, 0x0040, true}, {0x0001, 0x0002, false}, {0x0100, 0x0100, true},  {0x0004, 0x0008, false},
    };
    for (const SDecorations& d : table)
        EXPECT_EQ(ME_CarriesDecorations(d.n, d.v), d.carries) << d.n << " " << d.v;
    // What v accounts for is taken off and the rest remains: 0x0071 less 0x0011 leaves 0x0060.
    EXPECT_EQ(ME_RemoveDecorations(0x0071, 0x0011), 0x0060);
    std::uint16_t merged = 0;
    // The second digits add up, 1 + 1 = 2, and the last digit 1 is kept, which gives 0x0021. A
    // plain bitwise or would give 0x0011 and lose one decoration.
    EXPECT_TRUE(ME_MergeDecorations(0x0011, 0x0010, merged));
    EXPECT_EQ(merged, 0x0021);
    // Merging can be refused: here 3 + 1 is more than the second digit may take, and in the next
    // check the last digits 1 and 2 exclude each other.
    EXPECT_FALSE(ME_MergeDecorations(0x0030, 0x0010, merged));
    EXPECT_FALSE(ME_MergeDecorations(0x0001, 0x0002, merged));
}

} // namespace

namespace {

using namespace me_test;

// Has the editor of CEditorTest but not the factorial function that the Integration fixture
// installs.
class IntegrationValues : public CEditorTest {};

std::string NumberText(double iValue) {
    std::ostringstream text;
    // A stream writes six significant digits by default, so a limit with more digits would be
    // rounded and the integral taken between slightly different ends. The number goes in twice, as
    // value and as shown text.
    text << iValue;
    return "num[" + text.str() + ",\"" + text.str() + "\"]";
}

TEST_F(IntegrationValues, DefiniteIntegralsAndAntiderivativesAgree) {
    // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
    std::mt19937 random(25);
    // Starting at 0.5 keeps x - h above zero, where ln x and 1/x are defined.
    std::uniform_real_distribution<double> inside(0.5, 3.0);
    const std::string dx = "diff[string[(**)\"x\"]]";
    for (const SIntegralReference& reference : kIntegralReference) {
        const std::string integrand = reference.integrand;
        SCOPED_TRACE(integrand);
        // The letter a stands for 2 here and in the lambda below, so the reference integrals have
        // to be worked out with a = 2 as well. x is left out on purpose of the check: if one
        // remains after the limits are put in, the value is NaN and the comparison fails.
        const std::map<std::string, double> a{{"a", 2.0}};
        Load("int[times[" + integrand + "," + dx + "]," + NumberText(reference.low) + "," +
                 NumberText(reference.high) + "]",
             {}, 0);
        // Repeats because one command may split a sum or move a factor out and leave integrals
        // behind. Four rounds bound the loop for an integrand that cannot be solved.
        for (int step = 0; step < 4 && TextOf(mEditor->root).find("int[") != std::string::npos; ++step)
            ME_DoCommand(ME_CMD_INTEGRATE);
        // Two commands are needed: the table above shows the first one ending in a difference of
        // two substitution bars and the second putting the limits in.
        ME_DoCommand(ME_CMD_SUBSTITUTE);
        ME_DoCommand(ME_CMD_SUBSTITUTE);
        const double value = FormulaValue(mEditor->root, mLibrary.mClient, a);
        EXPECT_TRUE(ValuesAgree(value, reference.integral))
            << value << " against " << reference.integral << " from " << TextOf(mEditor->root);

        // The antiderivative differentiated back by central differences.
        Load("int[times[" + integrand + "," + dx + "]]", {}, 0);
        for (int step = 0; step < 4 && TextOf(mEditor->root).find("int[") != std::string::npos; ++step)
            ME_DoCommand(ME_CMD_INTEGRATE);
        // Without a solved integral there is nothing to differentiate, so the test stops here and
        // shows the tree that was left.
        ASSERT_EQ(TextOf(mEditor->root).find("int["), std::string::npos) << TextOf(mEditor->root);
        ME_Node* f = ME_ParseText(integrand);
        ASSERT_NE(f, nullptr);
        for (int k = 0; k < 3; ++k) {
            const double x = inside(random), h = 1e-5;
            const auto at = [&](const ME_Node* iTree, double iX) {
                return FormulaValue(iTree, mLibrary.mClient, {{"a", 2.0}, {"x", iX}});
            };
            // The slope of the antiderivative at x has to be the integrand at x. A constant of
            // integration cancels in the subtraction, and the error of the formula shrinks with h
            // squared, about 1e-10 here, far below the tolerance.
            const double difference = (at(mEditor->root, x + h) - at(mEditor->root, x - h)) / (2 * h);
            // The tolerance is 1e-5 for slopes up to 1 in size and grows in proportion beyond
            // that.
            EXPECT_NEAR(difference, at(f, x), 1e-5 * std::max(1.0, std::fabs(difference))) << "x = " << x;
        }
        ME_FreeNode(f);
    }
}

} // namespace
