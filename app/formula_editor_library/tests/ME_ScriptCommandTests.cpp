// ME_ScriptCommandTests.cpp: script slots, matrix rows and columns, variants and character decorations.
#include "ME_EditorFixture.h"

#include "app/formula_editor_library/ME_ScriptCommands.h"

namespace {

using namespace me_test;

class ScriptCommands : public CEditorTest {};

TEST_F(ScriptCommands, SubscriptsSiblingsAndNestedScripts) {
    const std::string x = Id("x"), slot = "prompt[]";
    Load(x, {}, 0);
    ME_DoCommand(ME_CMD_ADD_SUBSCRIPT);
    EXPECT_EQ(Text(), Canonical("indexes[0,1," + x + "," + slot + "]"));
    EXPECT_EQ(mEditor->current, At({1}));
    ME_DoCommand(ME_CMD_ADD_SIBLING_SCRIPT);
    EXPECT_EQ(Text(), Canonical("indexes[0,2," + x + "," + slot + "," + slot + "]"));
    EXPECT_EQ(mEditor->current, At({2}));
    ME_DoCommand(ME_CMD_ADD_SUBSCRIPT);
    EXPECT_EQ(Text(),
              Canonical("indexes[0,2," + x + "," + slot + ",indexes[0,1," + slot + "," + slot + "]]"));
    ExpectConsistent("nested subscript");

    // From the base a superscript joins the same node after the subscripts.
    Load("indexes[0,1," + x + "," + Id("i") + "]", {0}, 0);
    ME_DoCommand(ME_CMD_ADD_SUPERSCRIPT);
    EXPECT_EQ(Text(), Canonical("indexes[1,1," + x + "," + Id("i") + "," + slot + "]"));
    EXPECT_EQ(mEditor->current, At({2}));
    // Nothing before a node or on a range.
    Load(x, {}, 4);
    ME_DoCommand(ME_CMD_ADD_SUBSCRIPT);
    EXPECT_EQ(Text(), Canonical(x));
}

TEST_F(ScriptCommands, PreScriptsMakeAChemNode) {
    const std::string x = Id("x"), slot = "prompt[]";
    // x with one subscript a and one superscript b: the scripts stay where they were.
    Load("indexes[1,1," + x + "," + Id("a") + "," + Id("b") + "]", {0}, 0);
    ME_DoCommand(ME_CMD_ADD_PRE_SUBSCRIPT);
    ASSERT_EQ(mEditor->root->kind, ME_KIND_chem);
    EXPECT_EQ(mEditor->root->bits, 0b1110u) << "post-superscript, pre-subscript and post-subscript";
    // Children in bit order: base, post-superscript, pre-subscript, post-subscript.
    EXPECT_EQ(Text(), Canonical("chem[1,1,0,1," + x + "," + Id("b") + "," + slot + "," + Id("a") + "]"));
    EXPECT_EQ(mEditor->current, At({2}));
    ME_SetCaret(At({0}), 0);
    ME_DoCommand(ME_CMD_ADD_PRE_SUPERSCRIPT);
    EXPECT_EQ(mEditor->root->bits, 0b1111u);
    EXPECT_EQ(mEditor->current, At({1}));
    ExpectConsistent("chem");
    // Deleting the empty pre-scripts turns it back into an indexes.
    ME_DoCommand(0x1609);
    ME_SetCaret(At({2}), 0);
    ME_DoCommand(0x1609);
    EXPECT_EQ(Text(), Canonical("indexes[1,1," + x + "," + Id("a") + "," + Id("b") + "]"));
}

TEST_F(ScriptCommands, MatrixRowsAndColumns) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), d = Id("d"), slot = "prompt[]";
    const auto matrix = [](int iRows, int iColumns, std::initializer_list<std::string> iCells) {
        std::string text = "matrix[" + std::to_string(iRows) + "," + std::to_string(iColumns);
        for (const std::string& cell : iCells)
            text += "," + cell;
        return text + "]";
    };
    Load(matrix(2, 2, {a, b, c, d}), {0}, 0);
    ME_DoCommand(ME_CMD_ADD_MATRIX_COLUMN);
    EXPECT_EQ(Text(), Canonical(matrix(2, 3, {a, b, slot, c, d, slot})));
    EXPECT_EQ(mEditor->current, At({5})) << "the caret in the lower new cell";
    ME_DoCommand(ME_CMD_ADD_MATRIX_ROW);
    EXPECT_EQ(Text(), Canonical(matrix(3, 3, {a, b, slot, c, d, slot, slot, slot, slot})));
    EXPECT_EQ(mEditor->current, At({6}));
    // A 101st row or column is refused.
    std::string wide = "matrix[1,100";
    for (int i = 0; i < 100; ++i)
        wide += "," + slot;
    Load(wide + "]", {0}, 0);
    ME_DoCommand(ME_CMD_ADD_MATRIX_COLUMN);
    EXPECT_EQ(mEditor->root->columns, 100);
    ME_DoCommand(ME_CMD_ADD_MATRIX_ROW);
    EXPECT_EQ(mEditor->root->rows, 2);
    ExpectConsistent("a wide matrix");
}

TEST_F(ScriptCommands, VariantsCycle) {
    const std::string x = Id("x"), a = Id("a"), b = Id("b");
    Load(Node("id", {x}), {}, 0);
    for (int i = 0; i < 3; ++i)
        ME_DoCommand(ME_CMD_CYCLE_VARIANT);
    EXPECT_EQ(mEditor->root->variant, 0) << "round, square, curly, round";
    ME_DoCommand(ME_CMD_CYCLE_VARIANT);
    EXPECT_EQ(mEditor->root->variant, 1);

    // Over, elsewhere: fract, div, over.
    Load(Node("over", {a, b}), {}, 0);
    ME_DoCommand(ME_CMD_CYCLE_VARIANT);
    EXPECT_EQ(mEditor->root->kind, ME_KIND_fract);
    ME_DoCommand(ME_CMD_CYCLE_VARIANT);
    EXPECT_EQ(mEditor->root->kind, ME_KIND_div);
    ME_DoCommand(ME_CMD_CYCLE_VARIANT);
    EXPECT_EQ(mEditor->root->kind, ME_KIND_over);
    // In an exponent, slash position: stacked first, then div.
    Load(Node("power", {x, Node("over", {a, b})}), {1}, 0);
    ME_DoCommand(ME_CMD_CYCLE_VARIANT);
    EXPECT_EQ(At({1})->kind, ME_KIND_over);
    EXPECT_EQ(At({1})->variant, 1);
    ME_DoCommand(ME_CMD_CYCLE_VARIANT);
    EXPECT_EQ(At({1})->kind, ME_KIND_div);
    // Times and cdot.
    Load(Node("times", {a, b}), {}, 0);
    ME_DoCommand(ME_CMD_CYCLE_VARIANT);
    EXPECT_EQ(mEditor->root->kind, ME_KIND_cdot);
}

TEST_F(ScriptCommands, DecorationsOnCharactersDummiesAndSymbols) {
    struct SCase {
        std::int32_t code;
        std::uint16_t style; // after one command on an undecorated character
    };
    const SCase cases[] = {
        {0x1500, 1u << 2}, {0x1501, 3u}, {0x1502, 1u << 6}, {0x1503, 1u << 4},
        {0x1504, 2u},      {0x1505, 1u}, {0x1506, 1u << 7}, {0x1507, 2u << 7},
    };
    for (const char* leaf : {"char[x]", "dummy[x]", "char[alpha]"}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(leaf) + " " + std::to_string(c.code));
            Load(leaf, {}, 0);
            ME_DoCommand(c.code);
            EXPECT_EQ(mEditor->root->charStyle, c.style);
            ME_DoCommand(c.code);
            const bool counts = c.code == 0x1500 || c.code == 0x1503;
            EXPECT_EQ(mEditor->root->charStyle, counts ? c.style * 2 : 0) << "a second time";
            ExpectConsistent(leaf);
        }
        // 0x1508 switches between a letter and a dummy; a symbol stays a character.
        Load(leaf, {}, 0);
        const int kind = mEditor->root->kind;
        ME_DoCommand(0x1508);
        const bool symbol = std::string(leaf) == "char[alpha]";
        EXPECT_EQ(mEditor->root->kind, symbol                 ? ME_KIND_char
                                       : kind == ME_KIND_char ? ME_KIND_dummy
                                                              : ME_KIND_char);
    }
    // The arrow on every character leaf of a selected sum; the bar over another node wraps it.
    Load(Node("plus", {"char[x]", "char[y]"}), {}, 0);
    ME_DoCommand(0x1505);
    EXPECT_EQ(At({0})->charStyle, 1u);
    EXPECT_EQ(At({1})->charStyle, 1u);
    ME_DoCommand(0x1502);
    EXPECT_EQ(mEditor->root->kind, ME_KIND_overline);
}

TEST_F(ScriptCommands, OperatorSlots) {
    const std::string x = Id("x"), slot = "prompt[]";
    Load(Node("sqrt", {x}), {0}, 0);
    ME_DoCommand(ME_CMD_ADD_OPERATOR_SLOT);
    EXPECT_EQ(Text(), Canonical(Node("sqrt", {x, slot})));
    EXPECT_EQ(mEditor->current, At({1}));
    ME_DoCommand(ME_CMD_ADD_OPERATOR_SLOT);
    EXPECT_EQ(mEditor->root->count, 2) << "a root takes one index";
}

} // namespace
