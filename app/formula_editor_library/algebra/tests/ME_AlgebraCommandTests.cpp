// ME_AlgebraCommandTests.cpp: the algebra entry (ranges, matrix cells, switches) and its small commands.
#include "app/formula_editor_library/tests/ME_EditorFixture.h"

#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula_editor_library/ME_Typing.h"
#include "app/formula_editor_library/ME_Undo.h"
#include "app/formula_editor_library/algebra/ME_AlgebraCommand.h"
#include "app/formula_editor_library/algebra/ME_AlgebraOptions.h"
#include "app/formula_editor_library/algebra/ME_SymbolicCommands.h"

namespace {

using namespace me_test;

// Runs algebra commands on expressions written as text and compares the trees that come out. Each
// test loads a start tree with a caret path and a mode, sets a range where it needs one, runs the
// command and checks the tree, in places also the selection, the undo state or the layout flag.
// The mode decides what is worked on: 0 is one node, 1 a run of children from selStart to selEnd,
// 6 a block of matrix cells. Commands go through ME_DoCommand, except where ME_GroupRange or
// ME_AlgebraCommand is called directly.
class AlgebraCommands : public CEditorTest {};

std::string Plus(std::initializer_list<std::string> iTerms) {
    return Node("plus", iTerms);
}
std::string Times(std::initializer_list<std::string> iFactors) {
    return Node("times", iFactors);
}
std::string Equal(std::initializer_list<std::string> iSides) {
    return Node("equal", iSides);
}

// Compares the live switches with a freshly built set, so a command that changes switches for its
// own run and doesn't put them back shows up. The fields are listed by hand: a new switch is
// covered only once it is added here.
bool SwitchesAtStart() {
    const ME_AlgebraOptions fresh;
    const ME_AlgebraOptions& now = ME_Options();
    return now.optSimplifyAfter == fresh.optSimplifyAfter && now.optSortFactors == fresh.optSortFactors &&
           now.optCollectTerms == fresh.optCollectTerms && now.optCollectFactors == fresh.optCollectFactors &&
           now.optDescending == fresh.optDescending && now.optExpand == fresh.optExpand &&
           now.optExpandOnce == fresh.optExpandOnce &&
           now.optKeepProductFractions == fresh.optKeepProductFractions &&
           now.optCommonDenominator == fresh.optCommonDenominator &&
           now.optDivisionTopOnly == fresh.optDivisionTopOnly &&
           now.optPowerTopOnly == fresh.optPowerTopOnly && now.optOneStep == fresh.optOneStep;
}

TEST_F(AlgebraCommands, SmallCommandsRewriteTheSelection) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), x = Id("x"), y = Id("y"), one = Num("1");
    struct SCase {
        const char* what;
        std::string start;
        std::int32_t code;
        std::string result;
    };
    // Some rows pin down a choice: making a = b an equation gives a = a, as the first side is
    // doubled; e^-x keeps its power while x^-2 becomes 1/x^2; a/b + c comes out as (a + c·b)/b,
    // with the new factor behind the term.
    const SCase cases[] = {
        {"lift 2 (x = y)", Times({Num("2"), Node("id", {Equal({x, y})})}), ME_CMD_LIFT_EQUATIONS,
         Equal({Times({Num("2"), x}), Times({Num("2"), y})})},
        {"lift 1 + (a = b = c)", Plus({one, Equal({a, b, c})}), ME_CMD_LIFT_EQUATIONS,
         Equal({Plus({one, a}), Plus({one, b}), Plus({one, c})})},
        {"make x + 1 an equation", Plus({x, one}), ME_CMD_MAKE_EQUATION,
         Equal({Plus({x, one}), Plus({x, one})})},
        {"make a = b an equation", Equal({a, b}), ME_CMD_MAKE_EQUATION, Equal({a, a})},
        {"flatten a sum in a sum", Plus({Plus({a, b}), c}), ME_CMD_FLATTEN, Plus({a, b, c})},
        {"flatten keeps brackets", Plus({Node("id", {Plus({a, b})}), c}), ME_CMD_FLATTEN,
         Plus({Node("id", {Plus({a, b})}), c})},
        {"a/b to powers", Node("over", {a, b}), ME_CMD_DIVISION_TO_POWERS,
         Times({a, Node("power", {b, Node("minus", {one})})})},
        {"e^-x stays", Node("power", {Char("e"), Node("minus", {x})}), ME_CMD_NEGATIVE_POWERS_TO_FRACTIONS,
         Node("power", {Char("e"), Node("minus", {x})})},
        {"x^-2 to a fraction", Node("power", {x, Node("minus", {Num("2")})}),
         ME_CMD_NEGATIVE_POWERS_TO_FRACTIONS, Node("over", {one, Node("power", {x, Num("2")})})},
        {"transpose 2 x 3", "matrix[2,3," + a + "," + b + "," + c + "," + x + "," + y + "," + one + "]",
         ME_CMD_TRANSPOSE, "matrix[3,2," + a + "," + x + "," + b + "," + y + "," + c + "," + one + "]"},
        {"expand", Times({a, Plus({b, c})}), ME_CMD_EXPAND, Plus({Times({a, b}), Times({a, c})})},
        {"expand the first product once", Times({Plus({a, b}), Plus({b, c})}), ME_CMD_EXPAND_FIRST_PRODUCT,
         Plus({Times({a, Plus({b, c})}), Times({b, Plus({b, c})})})},
        {"common denominator", Plus({Node("over", {a, b}), c}), ME_CMD_COMMON_DENOMINATOR,
         Node("over", {Plus({a, Times({c, b})}), b})},
        {"nothing", Plus({a, b}), 0x2007, Plus({a, b})},
    };
    // Inside the loop c is the table row and hides the letter c from above.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.start, {}, 0);
        ME_DoCommand(c.code);
        // The rows a b c and x y 1 turn into a x, b y and c 1. This case is compared by canonical
        // text, the others by tree.
        if (c.code == ME_CMD_TRANSPOSE)
            EXPECT_EQ(Text(), Canonical(c.result));
        else
            EXPECT_TRUE(TreeIs(mEditor->root, c.result));
        EXPECT_TRUE(SwitchesAtStart());
        ExpectConsistent(c.what);
    }
    // Flattening marks every node.
    Load(Plus({Node("id", {Plus({a, b})}), c}), {}, 0);
    ME_DoCommand(ME_CMD_FLATTEN);
    // Path {0} is the bracket node and {0, 0, 1} the b in the sum inside it, so the mark reaches
    // through brackets that flattening itself leaves in place.
    EXPECT_EQ(At({0})->flattened, 1);
    EXPECT_EQ(At({0, 0, 1})->flattened, 1);
}

TEST_F(AlgebraCommands, CodesWithoutRewritesOnlySnapshotAndRedoTheLayout) {
    for (std::int32_t code : {0x2007, 0x2008}) {
        Load(Plus({Id("a"), Id("b")}), {}, 0);
        // Emptied after loading, so an undo step found below can only come from the command;
        // layoutValid is set to 1 for the same reason.
        ME_ClearUndo();
        mEditor->layoutValid = 1;
        ME_DoCommand(code);
        EXPECT_TRUE(ME_CanUndo()) << code;
        EXPECT_EQ(mEditor->layoutValid, 0) << code;
        EXPECT_EQ(Text(), Canonical(Plus({Id("a"), Id("b")}))) << code;
    }
}

TEST_F(AlgebraCommands, SelectedCellsRunTheCommandOnceEach) {
    const std::string sum = Plus({Num("1"), Num("1")});
    std::string matrix = "matrix[3,3";
    for (int i = 0; i < 9; ++i)
        matrix += "," + sum;
    Load(matrix + "]", {}, 6);
    // Cells count row by row, so 0 is row 0, column 0 and 4 is row 1, column 1. The two are
    // corners of a 2 × 2 block, cells 0, 1, 3 and 4; read as a plain run, the range would take in
    // cell 2 too.
    mEditor->selStart = 0;
    mEditor->selEnd = 4;
    ME_DoCommand(ME_CMD_SIMPLIFY_KEEP_FRACTIONS);
    for (int cell = 0; cell < 9; ++cell) {
        const bool inBlock = cell == 0 || cell == 1 || cell == 3 || cell == 4;
        EXPECT_TRUE(TreeIs(At({cell}), inBlock ? Num("2") : sum)) << "cell " << cell;
    }
    EXPECT_EQ(mEditor->current, mEditor->root);
    EXPECT_EQ(mEditor->mode, 6);
    EXPECT_EQ(mEditor->selStart, 0);
    EXPECT_EQ(mEditor->selEnd, 4);

    // A range is gathered into one node first.
    Load(Plus({Num("1"), Num("2"), Id("x")}), {}, 1);
    // Children 0 and 1 become the node 1 + 2, which simplifies to 3 and leaves 3 + x; the mode
    // ends as 0 because a single node is selected now.
    mEditor->selStart = 0;
    mEditor->selEnd = 1;
    ME_DoCommand(ME_CMD_SIMPLIFY_KEEP_FRACTIONS);
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({Num("3"), Id("x")})));
    EXPECT_EQ(mEditor->mode, 0);
    // Other modes do nothing.
    Load(Plus({Num("1"), Num("2")}), {}, 3);
    ME_DoCommand(ME_CMD_SIMPLIFY_KEEP_FRACTIONS);
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({Num("1"), Num("2")})));
}

TEST_F(AlgebraCommands, OnlyARunOfAnInfixListGathersIntoANodeOfItsKind) {
    const std::string x = Id("x"), y = Id("y"), two = Num("2"), three = Num("3");
    const std::string power = Node("power", {x, two});
    const std::string matrix = "matrix[1,3," + x + "," + y + "," + two + "]";
    struct SCase {
        const char* what;
        std::string start;
        int selStart, selEnd;
        std::vector<int> selected; // the path of the node selected after gathering
        std::string tree;          // the whole tree after gathering
    };
    // A partial run of a sum gets a node of its own, as y + 2 does in x + y + 2, while a range
    // over every term selects the sum itself and a range of one child selects that child. In
    // powers, matrices and sums with bounds a range of several children selects the parent and
    // leaves the tree alone, even for two children of three.
    const SCase cases[] = {
        {"both children of a power", power, 0, 1, {}, power},
        {"both children of a power, backwards", power, 1, 0, {}, power},
        {"one child of a fraction", Node("over", {x, y}), 1, 1, {1}, Node("over", {x, y})},
        {"every term of a sum", Plus({x, y, two}), 0, 2, {}, Plus({x, y, two})},
        {"two of three terms", Plus({x, y, two}), 1, 2, {1}, Plus({x, Plus({y, two})})},
        {"two of three matrix cells", matrix, 0, 1, {}, matrix},
        {"two children of a sum with bounds",
         Node("sum", {x, Equal({Id("i"), Num("1")}), three}),
         0,
         1,
         {},
         Node("sum", {x, Equal({Id("i"), Num("1")}), three})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.start, {}, 1);
        mEditor->selStart = static_cast<std::int16_t>(c.selStart);
        mEditor->selEnd = static_cast<std::int16_t>(c.selEnd);
        ME_GroupRange();
        EXPECT_EQ(mEditor->mode, 0);
        EXPECT_EQ(mEditor->current, At(c.selected));
        EXPECT_TRUE(TreeIs(mEditor->root, c.tree));
        ExpectConsistent(c.what);
    }
    // Through the algebra entry: a power selected child by child simplifies as the power.
    Load(Plus({x, Node("power", {two, three})}), {1}, 1);
    // The caret is on 2^3 at path {1}, with base and exponent as the range; the power is worked on
    // as a whole and gives 8, so the tree ends as x + 8.
    mEditor->selStart = 0;
    mEditor->selEnd = 1;
    ME_DoCommand(ME_CMD_SIMPLIFY_KEEP_FRACTIONS);
    ExpectConsistent("a power selected child by child");
    EXPECT_TRUE(TreeIs(mEditor->root, Plus({x, Num("8")})));
}

TEST_F(AlgebraCommands, NumbersAreRetypedInsideAndOutsideWhatACommandChanged) {
    const std::string x = Id("x");
    const std::string derivative = Node("function", {Node("optotal", {x}), Node("power", {x, Num("3")})});
    struct SCase {
        const char* what;
        std::int32_t code;
        std::vector<int> caret;
        bool pastTheLimits;
        std::string text; // the sum below when empty
    };
    // The default text is 5 + 0.5·(d/dx x^3) + x^2. Caret {1, 1} is the derivative, {2, 0} the x
    // of x^2 and {} the whole sum; in the equation {0, 1, 1} is the x to solve for.
    const SCase cases[] = {
        {"differentiate part of it", ME_CMD_DIFFERENTIATE, {1, 1}, false, ""},
        {"differentiate all of it", ME_CMD_DIFFERENTIATE, {}, false, ""},
        {"integrate part of it", ME_CMD_INTEGRATE, {1, 1}, false, ""},
        {"order its terms", ME_CMD_ORDER_BY_DEGREE, {2, 0}, false, ""},
        {"order past the limits", ME_CMD_ORDER_BY_DEGREE, {2, 0}, true, ""},
        {"differentiate past the limits", ME_CMD_DIFFERENTIATE, {}, true, ""},
        {"solve for x",
         ME_CMD_SOLVE_FOR_SELECTION,
         {0, 1, 1},
         false,
         Node("equal",
              {Plus({Num("5"), Times({Num("0.5"), x}), Node("power", {Id("y"), Num("3")})}), Num("2")})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.text.empty() ? Plus({Num("5"), Times({Num("0.5"), derivative}), Node("power", {x, Num("2")})})
                            : c.text,
             c.caret, 0);
        // Typed texts that no longer give their values, in and out of the selection.
        const std::vector<std::vector<int>> mistyped =
            c.text.empty() ? std::vector<std::vector<int>>{{0}, {1, 0}, {1, 1, 1, 1}}
                           : std::vector<std::vector<int>>{{0, 0}, {0, 1, 0}, {0, 2, 1}, {1}};
        // The second number, 0.5 in both texts, gets an empty text; the others get 7.5, which is
        // the value of none of them.
        for (std::size_t i = 0; i < mistyped.size(); ++i)
            ME_SetTyped(*At(mistyped[i])->number, i == 1 ? "" : "7.5");
        if (c.pastTheLimits) {
            ME_Node* sum = mEditor->root;
            // Stops at one child more than ME_kMaxChildren. It relies on the root being the sum,
            // which holds because both rows past the limits use the default text. The children are
            // pushed directly, so ME_Renumber has to follow.
            while (sum->children.size() <= static_cast<std::size_t>(ME_kMaxChildren))
                sum->children.push_back(ME_NewPrompt(nullptr, 0));
            ME_Renumber(sum, 0);
        }
        // The algebra entry itself: the editor's guard would take back a tree past the limits as a whole.
        ME_AlgebraCommand(c.code);
        int numbers = 0;
        // Walks from the root, so numbers outside the selection are checked as well.
        for (const ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root)) {
            numbers += node->kind == ME_KIND_num;
            EXPECT_FALSE(ME_NeedsNormalizing(node)) << TextOf(node);
        }
        // If a command left no number in the tree, the checks above would pass without saying
        // anything about numbers.
        EXPECT_GT(numbers, 0);
    }
}

} // namespace
