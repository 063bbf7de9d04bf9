// ME_DeleteTests.cpp: the delete command by caret mode, and typing over a selected operator.
#include "ME_EditorFixture.h"

#include "app/formula_editor_library/ME_Delete.h"
#include "app/formula_editor_library/ME_CTreeGuard.h"
#include "app/formula_editor_library/ME_Undo.h"

#include <cmath>

namespace {

using namespace me_test;

class Deleting : public CEditorTest {};

TEST_F(Deleting, EachModeRemovesWhatLiesAtOrBeforeTheCaret) {
    const std::string a = Id("a"), b = Id("b"), x = Id("x"), slot = "prompt[]";
    const std::string sine = Node("sin", {Node("id", {x})});
    struct SCase {
        const char* what;
        std::string start;
        std::vector<int> caret;
        int mode;
        int selStart, selEnd;
        std::string result;
        int resultMode; // -1: not checked
    };
    const SCase cases[] = {
        {"after abc", Id("abc"), {}, 3, 0, 0, Id("ab"), 3},
        {"after a", a, {}, 3, 0, 0, slot, 0},
        {"after a lone digit", Num("5"), {}, 3, 0, 0, slot, 0},
        {"after a digit factor", Node("times", {x, Num("5")}), {1}, 3, 0, 0, x, 3},
        {"the plus of a + b", Node("plus", {a, b}), {}, 2, 0, 0, Node("times", {a, b}), 5},
        {"the minus of a - b", Node("plus", {a, Node("minus", {b})}), {1}, 2, 0, 0, Node("times", {a, b}), 5},
        {"a prefix operator", Node("minus", {x}), {}, 2, 0, 0, x, 4},
        {"before the second term", Node("plus", {a, b}), {1}, 4, 0, 0, Node("times", {a, b}), 5},
        {"before a bracketed term",
         Node("times", {a, Node("id", {x})}),
         {1, 0},
         4,
         0,
         0,
         Node("times", {a, x}),
         4},
        {"the empty subscript of x1", "indexes[0,1," + x + "," + slot + "]", {1}, 0, 0, 0, x, 3},
        {"one of two subscripts",
         "indexes[0,2," + x + "," + a + "," + slot + "]",
         {2},
         0,
         0,
         0,
         "indexes[0,1," + x + "," + a + "]",
         3},
        {"an empty cell of a 1 x 3 matrix",
         "matrix[1,3," + a + "," + slot + "," + b + "]",
         {1},
         0,
         0,
         0,
         "matrix[1,2," + a + "," + b + "]",
         3},
        {"an empty term of a sum", Node("plus", {x, slot}), {1}, 0, 0, 0, x, 3},
        {"an empty negated term",
         Node("plus", {x, a, Node("minus", {slot})}),
         {2, 0},
         0,
         0,
         0,
         Node("plus", {x, a}),
         3},
        {"after sin(x)", sine, {0}, 3, 0, 0, slot, 0},
        {"the brackets of sin(x) selected", sine, {0}, 0, 0, 0, sine, 0},
        {"a selected node", Node("plus", {a, b}), {0}, 0, 0, 0, Node("plus", {slot, b}), 0},
        {"a selected range", Node("plus", {a, b, x}), {}, 1, 0, 1, Node("plus", {slot, x}), 0},
        {"a character before the text caret", Id("abc"), {}, 7, 2, 2, Id("ac"), 7},
        {"at the start of a name", Id("abc"), {}, 7, 0, 0, Id("abc"), 7},
        {"a whole name selected", Id("abc"), {}, 7, 3, 0, slot, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.start, c.caret, c.mode);
        mEditor->selStart = static_cast<std::int16_t>(c.selStart);
        mEditor->selEnd = static_cast<std::int16_t>(c.selEnd);
        ME_DoCommand(ME_CMD_DELETE);
        EXPECT_EQ(Text(), Canonical(c.result));
        if (c.resultMode >= 0) {
            EXPECT_EQ(mEditor->mode, c.resultMode);
        }
        ExpectConsistent(c.what);
    }

    // The caret after the joined operand: deleting the plus of a + b leaves it after a.
    Load(Node("plus", {a, b}), {}, 2);
    ME_DoCommand(ME_CMD_DELETE);
    EXPECT_EQ(mEditor->current, At({0}));
    // Backspace after brackets removes them and marks the content as written with them.
    Load(Node("id", {x}), {}, 3);
    ME_DoCommand(ME_CMD_DELETE);
    EXPECT_TRUE(TreeIs(mEditor->root, x));
    EXPECT_EQ(mEditor->root->flattened, 1);
    EXPECT_EQ(mEditor->mode, 3);
}

TEST_F(Deleting, EmptyBracketsInASwitch) {
    const std::string x = Id("x"), a = Id("a"), b = Id("b"), c = Id("c"), v = Id("v");
    const std::string empty = Node("id", {"prompt[]"});
    // A later case in empty brackets goes with its value; the caret selects the value before it.
    Load(Node("switch", {x, Node("id", {c}), a, empty, v, b}), {3, 0}, 0);
    ME_DoCommand(ME_CMD_DELETE);
    EXPECT_EQ(Text(), Canonical(Node("switch", {x, Node("id", {c}), a, b})));
    EXPECT_EQ(mEditor->current, At({2}));
    EXPECT_EQ(mEditor->mode, 0);
    ExpectConsistent("a later case");
    // The brackets of the first case, and of the default, go as other brackets do: the slot stays,
    // selected (a caret before an empty slot selects it); a slot of the switch itself then stays.
    for (int at : {1, 3}) {
        SCOPED_TRACE(at);
        const std::string start =
            at == 1 ? Node("switch", {x, empty, a, b}) : Node("switch", {x, Node("id", {c}), a, empty});
        const std::string result = at == 1 ? Node("switch", {x, "prompt[]", a, b})
                                           : Node("switch", {x, Node("id", {c}), a, "prompt[]"});
        Load(start, {at, 0}, 0);
        ME_DoCommand(ME_CMD_DELETE);
        EXPECT_EQ(Text(), Canonical(result));
        EXPECT_EQ(mEditor->current, At({at}));
        EXPECT_EQ(mEditor->mode, 0);
        ExpectConsistent("brackets in a switch");
        ME_DoCommand(ME_CMD_DELETE);
        EXPECT_EQ(Text(), Canonical(result));
    }
}

TEST_F(Deleting, NumbersLoseTheirLastCharacterAndValue) {
    Load("num[3.14,\"3.14\"]", {}, 3);
    ME_DoCommand(ME_CMD_DELETE);
    ASSERT_EQ(mEditor->root->kind, ME_KIND_num);
    EXPECT_STREQ(mEditor->root->number->typed, "3.1");
    EXPECT_EQ(mEditor->root->number->value, 3.1);
    ME_DoCommand(ME_CMD_DELETE);
    ME_DoCommand(ME_CMD_DELETE);
    EXPECT_STREQ(mEditor->root->number->typed, "3");
    ME_DoCommand(ME_CMD_DELETE);
    EXPECT_EQ(mEditor->root->kind, ME_KIND_prompt);
    // Repeated deletes are one undo step.
    ME_Undo();
    EXPECT_EQ(mEditor->root->number->value, 3.14);
    // A delete after the undo starts a step of its own: undoing it gives back the number of before it, not
    // the state the undo swapped out.
    ME_DoCommand(ME_CMD_DELETE);
    EXPECT_STREQ(mEditor->root->number->typed, "3.1");
    ME_Undo();
    ASSERT_EQ(mEditor->root->kind, ME_KIND_num);
    EXPECT_STREQ(mEditor->root->number->typed, "3.14");
}

TEST_F(Deleting, TypingOverASelectedOperatorRemovesItFirst) {
    const std::string a = Id("a"), b = Id("b");
    struct SCase {
        const char* keys;
        std::string result;
    };
    const SCase cases[] = {
        {"-", Node("plus", {a, Node("minus", {b})})}, // a + b becomes a - b
        {"*", Node("times", {a, "prompt[]", b})},
        {"c", Node("times", {a, Id("c"), b})},
        {"7", Node("times", {a, Num("7"), b})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Load(Node("plus", {a, b}), {}, 2);
        Type(c.keys);
        EXPECT_TRUE(TreeIs(mEditor->root, c.result));
        ExpectConsistent(c.keys);
    }
    // A prefix operator typed over: its operand stays, the new one goes before it.
    Load(Node("minus", {a}), {}, 2);
    Type("(");
    EXPECT_TRUE(TreeIs(mEditor->root, Node("times", {Node("id", {"prompt[]"}), a})));
}

TEST_F(Deleting, TypingStopsAtTheDepthTheTextFormReads) {
    for (int i = 0; i < 600; ++i)
        (void)ME_HandleKey('(', 0);
    EXPECT_LE(ME_TreeDepth(mEditor->root), ME_kMaxTextDepth);
    EXPECT_GT(ME_TreeDepth(mEditor->root), ME_kMaxTextDepth - 10) << "the brackets nest up to the limit";
    ExpectConsistent("600 brackets");
    Type("x");
    ExpectConsistent("a name in the innermost brackets");
}

} // namespace
