// ME_TypingTests.cpp: typing formulas key by key gives the trees their text forms describe.
#include "ME_TestClient.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_SymbolInfo.h"
#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula_editor_library/ME_Typing.h"
#include "app/formula_editor_library/ME_Undo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string Id(const std::string& iName) {
    return "string[(**)\"" + iName + "\"]";
}

std::string Num(const std::string& iText) {
    return "num[" + iText + ",\"" + iText + "\"]";
}

std::string Node(const std::string& iElement, std::initializer_list<std::string> iChildren) {
    std::string text = iElement + "[";
    bool first = true;
    for (const std::string& child : iChildren) {
        if (!first)
            text += ",";
        text += child;
        first = false;
    }
    return text + "]";
}

std::string TextOf(const ME_Node* iNode) {
    std::string text;
    ME_WriteTextTo(text, iNode);
    return text;
}

/// A fresh current record for one test, ended with the test.
class Typing : public ::testing::Test {
protected:
    Typing() {
        mEditor = ME_BeginEditing(0, 0, 0, 0);
        ME_SetCurrentEditor(mEditor);
    }
    ~Typing() override {
        ME_SetCurrentEditor(nullptr);
        ME_EndEditing(mEditor);
    }

    void Type(const std::string& iKeys) {
        for (char key : iKeys)
            (void)ME_HandleKey(key, 0);
    }

    /// The tree is consistent: parents, indexes and counts agree, kinds are known, the caret is in the
    /// tree with a mode from 0 to 7, and its text form reads back as the same tree.
    void ExpectValidTree(const std::string& iWhat) {
        int caretFound = 0;
        for (const ME_Node* node = mEditor->root; node; node = ME_NextInPreorder(node, mEditor->root)) {
            ASSERT_TRUE(ME_IsValidKind(node->kind)) << iWhat;
            ASSERT_EQ(node->count, static_cast<int>(node->children.size())) << iWhat;
            for (int i = 0; i < node->count; ++i) {
                const ME_Node* child = node->children[static_cast<std::size_t>(i)];
                ASSERT_NE(child, nullptr) << iWhat;
                ASSERT_EQ(child->parent, node) << iWhat;
                ASSERT_EQ(child->index, i) << iWhat;
            }
            caretFound += node == mEditor->current;
        }
        ASSERT_EQ(mEditor->root->parent, nullptr) << iWhat;
        ASSERT_EQ(caretFound, 1) << iWhat << ": the caret node is in the tree";
        ASSERT_GE(mEditor->mode, 0) << iWhat;
        ASSERT_LE(mEditor->mode, 7) << iWhat;
        if (mEditor->current->kind == ME_KIND_prompt) {
            ASSERT_EQ(mEditor->mode, 0) << iWhat;
        }
        const std::string text = TextOf(mEditor->root);
        ME_Node* reread = ME_ParseText(text);
        ASSERT_NE(reread, nullptr) << iWhat << ": " << text;
        EXPECT_TRUE(ME_TreesEqual(reread, mEditor->root)) << iWhat << ": " << text;
        ME_FreeNode(reread);
    }

    /// The current tree is the tree of the text form.
    void ExpectTree(const std::string& iText, const std::string& iWhat) {
        ME_Node* expected = ME_ParseText(iText);
        ASSERT_NE(expected, nullptr) << iText;
        EXPECT_TRUE(ME_TreesEqual(mEditor->root, expected))
            << iWhat << ": " << TextOf(mEditor->root) << ", expected " << iText;
        ME_FreeNode(expected);
    }

    void Restart() {
        ME_ReplaceNode(ME_NewPrompt(nullptr, 0), mEditor->root);
        ME_SetCaret(mEditor->root, 0);
    }

    ME_LibraryFixture mLibrary;
    ME_Editor* mEditor = nullptr;
};

TEST_F(Typing, TypedFormulasEqualTheirTextForms) {
    const std::string x = Id("x");
    struct SCase {
        const char* keys;
        std::string text;
    };
    const SCase cases[] = {
        {"x+1", Node("plus", {x, Num("1")})},
        {"2*x-3", Node("plus", {Node("times", {Num("2"), x}), Node("minus", {Num("3")})})},
        {"mean(x)", "customfxn\"mean\"[" + Node("id", {x}) + "]"},
        {"mean(x,y>0)", "customfxn\"mean\"[" +
                            Node("id", {Node("comma", {x, Node("greaterthan", {Id("y"), Num("0")})})}) + "]"},
        {"a/b", Node("over", {Id("a"), Id("b")})},
        {"x^2", Node("power", {x, Num("2")})},
        {"(x+1)*2", Node("times", {Node("id", {Node("plus", {x, Num("1")})}), Num("2")})},
        {"\"big cats+\"", "string[(**)q\"big cats+\"]"},
        {"3.25", Num("3.25")},
        {".5", "num[0.5,\"0.5\"]"},
        {"1+2*3", Node("plus", {Num("1"), Node("times", {Num("2"), Num("3")})})},
        {"2*3+1", Node("plus", {Node("times", {Num("2"), Num("3")}), Num("1")})},
        {"a-b", Node("plus", {Id("a"), Node("minus", {Id("b")})})},
        {"-a", Node("minus", {Id("a")})},
        {"x y", Id("xy")},
        {"x*y", Node("times", {x, Id("y")})},
        {"2x", Node("times", {Num("2"), x})},
        {"x2", Id("x2")},
        {"sin(x)+1", Node("plus", {Node("sin", {Node("id", {x})}), Num("1")})},
        {"x^2+1", Node("power", {x, Node("plus", {Num("2"), Num("1")})})},
        {"a=b<c", Node("lessthan", {Node("equal", {Id("a"), Id("b")}), Id("c")})},
        {"a=b=c", Node("equal", {Id("a"), Id("b"), Id("c")})},
        {"pi+2", Node("plus", {"char[pi]", Num("2")})},
        {"foo(x)", Node("times", {Id("foo"), Node("id", {x})})},
        {"2 and 3", Node("wedge", {Num("2"), Num("3")})},
        {"a<1&b", Node("wedge", {Node("lessthan", {Id("a"), Num("1")}), Id("b")})},
        {"a<1 or b", Node("lessthan", {Id("a"), Node("vee", {Num("1"), Id("b")})})},
        {"x!", Node("fact", {x})},
        {"|x", Node("abs", {x})},
        {"1.5.2", Num("1.52")},
    };
    for (const SCase& c : cases) {
        ME_Node* fresh = ME_NewPrompt(nullptr, 0);
        ME_ReplaceNode(fresh, mEditor->root);
        ME_SetCaret(mEditor->root, 0);
        Type(c.keys);
        ME_FinishName();
        ME_Node* expected = ME_ParseText(c.text);
        ASSERT_NE(expected, nullptr) << c.text;
        EXPECT_TRUE(ME_TreesEqual(mEditor->root, expected))
            << c.keys << " typed " << TextOf(mEditor->root) << ", expected " << TextOf(expected);
        if (expected->kind == ME_KIND_num) {
            EXPECT_EQ(TextOf(mEditor->root), TextOf(expected)) << c.keys << ": the typed text";
        }
        ME_FreeNode(expected);
        ExpectValidTree(c.keys);
    }
}

TEST_F(Typing, ElementsMadeOverATypedNameWriteWhatTheyReadBackAs) {
    // An element made over a name, as typing an operator after it makes one, takes over the name's face.
    for (const char* keys : {"abc+1", "\"abc\"+-", "x*2", "a^2", "\"b c\"/2"}) {
        Restart();
        Type(keys);
        ME_FinishName();
        const std::string text = TextOf(mEditor->root);
        ME_Node* reread = ME_ParseText(text);
        ASSERT_NE(reread, nullptr) << keys << ": " << text;
        EXPECT_EQ(TextOf(reread), text) << keys;
        ME_FreeNode(reread);
    }
}

TEST_F(Typing, CaretMovesChangeWhereTypingGoes) {
    // A right arrow after the exponent leaves the power, so the sum takes the power as its first term.
    Type("x^2");
    (void)ME_HandleKey(0x27, ME_kVirtualKey);
    Type("+1");
    ExpectTree(Node("plus", {Node("power", {Id("x"), Num("2")}), Num("1")}), "x^2, right, +1");

    // The fresh slot after '+' shows a caret line; moving onto the same slot with arrows highlights it.
    Restart();
    Type("x+");
    ASSERT_EQ(mEditor->current->kind, ME_KIND_prompt);
    ME_Node* slot = mEditor->current;
    EXPECT_FALSE(ME_HasHighlight());
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    EXPECT_EQ(mEditor->mode, 3);
    EXPECT_FALSE(ME_HasHighlight()) << "a caret after x";
    (void)ME_HandleKey(0x27, ME_kVirtualKey);
    EXPECT_EQ(mEditor->current, slot);
    EXPECT_TRUE(ME_HasHighlight());

    // Home, then a digit: the digit becomes a factor of the first term; before a number it joins it.
    Restart();
    Type("a+b");
    (void)ME_HandleKey(0x24, ME_kVirtualKey);
    Type("3");
    ExpectTree(Node("plus", {Node("times", {Num("3"), Id("a")}), Id("b")}), "a+b, Home, 3");
    (void)ME_HandleKey(0x24, ME_kVirtualKey);
    Type("4");
    ExpectTree(Node("plus", {Node("times", {Num("43"), Id("a")}), Id("b")}), "Home, 4");
    // End, then a factor: it joins the last term's product.
    (void)ME_HandleKey(0x23, ME_kVirtualKey);
    Type("*c");
    ExpectTree(Node("plus", {Node("times", {Num("43"), Id("a")}), Node("times", {Id("b"), Id("c")})}),
               "End, *c");

    // With the caret just before the argument of sin (no parentheses), h makes it sinh.
    ME_ReplaceNode(ME_ParseText(Node("sin", {Id("x")})), mEditor->root);
    ME_SetCaret(mEditor->root->children[0], 4);
    Type("h");
    EXPECT_EQ(mEditor->root->kind, ME_KIND_sinh);
    EXPECT_EQ(mEditor->current, mEditor->root->children[0]);
    EXPECT_EQ(mEditor->mode, 4);

    // Right arrow from the empty argument of mean(□) leaves the call: after its parentheses.
    Restart();
    Type("mean(");
    ASSERT_EQ(mEditor->current->kind, ME_KIND_prompt);
    (void)ME_HandleKey(0x27, ME_kVirtualKey);
    EXPECT_EQ(mEditor->current, mEditor->root->children[0]);
    EXPECT_EQ(mEditor->mode, 3);
    // Left arrow back: into the parentheses, and again: before the call, never between name and brackets.
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    EXPECT_EQ(mEditor->current->kind, ME_KIND_prompt);
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    EXPECT_EQ(mEditor->current, mEditor->root);
    EXPECT_EQ(mEditor->mode, 4);
    // A letter before the call starts a product.
    Type("x");
    ExpectTree(Node("times", {Id("x"), "customfxn\"mean\"[" + Node("id", {"prompt[]"}) + "]"}),
               "a letter before a call");

    // Up from a selected argument of sin( ... ) selects the whole call.
    Restart();
    Type("sin(x");
    (void)ME_HandleKey(0x26, ME_kVirtualKey);
    EXPECT_EQ(mEditor->current->kind, ME_KIND_string);
    EXPECT_EQ(mEditor->mode, 0);
    (void)ME_HandleKey(0x26, ME_kVirtualKey);
    EXPECT_EQ(mEditor->current, mEditor->root);
    EXPECT_EQ(mEditor->mode, 0);
    // Down goes back into the argument.
    (void)ME_HandleKey(0x28, ME_kVirtualKey);
    EXPECT_EQ(mEditor->current->kind, ME_KIND_string);
}

TEST_F(Typing, NamesAndTextLiterals) {
    // After a quoted name a letter starts a new factor.
    Type("\"a\"b");
    ExpectTree(Node("times", {"string[(**)q\"a\"]", Id("b")}), "a text literal, then a letter");

    // Left arrow inside an unquoted name stops between its characters and then ends before the name.
    Restart();
    Type("ab");
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    EXPECT_EQ(mEditor->mode, 7);
    EXPECT_EQ(mEditor->selStart, 1);
    Type("+");
    ExpectTree(Id("ab"), "'+' does nothing inside an unquoted name");
    Type("x");
    ExpectTree(Id("axb"), "a letter is typed at the text caret");
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    EXPECT_EQ(mEditor->mode, 4);
    // In a quoted name the left arrow first stops at position 0 inside the quotes.
    Restart();
    Type("\"ab\"");
    EXPECT_EQ(mEditor->mode, 3);
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    EXPECT_EQ(mEditor->mode, 7);
    EXPECT_EQ(mEditor->selStart, 2);
    for (int i = 0; i < 2; ++i)
        (void)ME_HandleKey(0x25, ME_kVirtualKey);
    EXPECT_EQ(mEditor->mode, 7);
    EXPECT_EQ(mEditor->selStart, 0);
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    EXPECT_EQ(mEditor->mode, 4);

    // A name grows to 61 characters; pi typed as a name becomes the symbol.
    Restart();
    Type(std::string(70, 'a'));
    EXPECT_EQ(mEditor->root->name.size(), 61u);
    Restart();
    Type("pi");
    ME_FinishName();
    EXPECT_EQ(mEditor->root->kind, ME_KIND_char);
    EXPECT_EQ(mEditor->root->charCode, ME_SYMBOL_PI);
}

TEST(ME_KeyMap, KeysMapToTheirCommands) {
    ME_LibraryFixture library;
    ME_Editor* editor = ME_BeginEditing(0, 0, 0, 0);
    ME_SetCurrentEditor(editor);
    int rows = 0;
    while (ME_keyMap[rows].command != 0)
        ++rows;
    EXPECT_EQ(rows, ME_keyMapLength);

    struct SCase {
        std::int32_t key;
        std::uint32_t mask;
        std::int32_t command;
    };
    const SCase cases[] = {
        {0x2D, 0x10, 0x1613}, // Insert: add a switch case
        {'-', 0x00, 0x103A},  // minus with any mask
        {'-', 0x0B, 0x103A},
        {8, 0x1F, 0x1609}, // backspace deletes, escape clears, with any mask
        {27, 0x03, 0x2203},
        {0x25, 0x10, 0x1604}, // arrows
        {0x27, 0x10, 0x1603},
        {0x26, 0x10, 0x1601},
        {0x28, 0x10, 0x1602},
        {0x25, 0x12, 0x160D}, // shift arrows extend
        {0x25, 0x11, 0x2103}, // control arrows move terms
        {0x27, 0x15, 0x2101},
        {0x27, 0x13, 0x2102},
        {0x24, 0x10, 0x1611},
        {0x23, 0x10, 0x1612},
        {0x2E, 0x10, 0x1609},
        {0x09, 0x00, 0x1600}, // Tab, Shift+Tab, Alt+Tab
        {0x09, 0x02, 0x160E},
        {0x09, 0x04, 0x160F},
        {'p', 0x06, ME_SYMBOL_PI},
        {'p', 0x00, 'p'},
        {'P', 0x02, 'P'},
        {'p', 0x01, 0},            // a control letter means nothing
        {-71, 0x00, ME_SYMBOL_PI}, // Mac OS Roman pi, en dash, square root
        {-48, 0x00, 0x1900},
        {-61, 0x00, 0x1055},
        {0x0F, 0x03, 0x1908}, // rows reached only with their exact masks
        {0x0F, 0x01, 0},
        {0x01, 0x03, 0x1907},
        {0x01, 0x08, 0x1009},
        {0x01, 0x09, 0},
        {0x09, 0x03, 0x1092},
        {0x12, 0x03, 0x1055},
        {0x0C, 0x03, ME_SYMBOL_PI},
        {'(', 0x00, 0x1075},
        {'[', 0x00, 0x1075},
        {')', 0x00, 0x1610},
        {']', 0x00, 0x1610},
        {'+', 0x02, 0x100D},
        {'*', 0x00, 0x100B},
        {'^', 0x00, 0x107D},
        {'!', 0x00, 0x1035},
        {'|', 0x00, 0x1076},
        {'/', 0x00, 0x107C},
        {'=', 0x00, 0x1901},
        {'<', 0x00, 0x1905},
        {'>', 0x00, 0x1906},
        {'&', 0x00, 0x1907},
        {',', 0x00, 0x100F},
        {'~', 0x00, 0x105F},
        {' ', 0x00, ' '},
        {'"', 0x00, '"'},
        {'\\', 0x00, '\\'},
        {'7', 0x10, 0}, // a virtual key with a digit's code
        {'#', 0x00, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ME_MapKey(c.key, c.mask), c.command) << "key " << c.key << " mask " << c.mask;

    // In a text literal every printing character but the quote types itself, also with modifiers.
    (void)ME_HandleKey('"', 0);
    ASSERT_EQ(editor->mode, 7);
    EXPECT_EQ(ME_MapKey('+', 0), '+');
    EXPECT_EQ(ME_MapKey('(', 0x01), '(');
    EXPECT_EQ(ME_MapKey('"', 0), '"');
    EXPECT_EQ(ME_MapKey(0x25, 0x10), 0x1604);
    // After an unquoted name its characters type themselves with modifiers, unless virtual.
    ME_ReplaceNode(ME_NewIdentifier("x"), editor->root);
    ME_SetCaret(editor->root, 3);
    EXPECT_EQ(ME_MapKey('y', 0x01), 'y');
    EXPECT_EQ(ME_MapKey('_', 0x01), '_');
    EXPECT_EQ(ME_MapKey('y', 0x11), 0);

    // The fresh-slot flag: set by typing, cleared by caret commands.
    (void)ME_HandleKey('+', 0);
    EXPECT_TRUE(ME_State().caretOnFreshSlot);
    EXPECT_EQ(ME_HandleKey(0x25, 0x10), 0x1604);
    EXPECT_FALSE(ME_State().caretOnFreshSlot);
    EXPECT_EQ(ME_State().lastCommand, 0x1604);
    EXPECT_EQ(ME_State().previousCommand, 0x100D);
    EXPECT_EQ(ME_HandleKey('#', 0), 0) << "a key that means nothing runs nothing";
    EXPECT_EQ(ME_State().lastCommand, 0x1604);

    ME_SetCurrentEditor(nullptr);
    EXPECT_EQ(ME_HandleKey('x', 0), 0) << "nothing without a current record";
    ME_EndEditing(editor);
}

TEST_F(Typing, RandomKeysAndCommandsLeaveAValidTree) {
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> key(-128, 127);
    std::uniform_int_distribution<int> mask(0, 0x1F);
    std::uniform_int_distribution<int> command(0, 0x2300);
    const std::string typical = "x+1*2-y/(a^b)=,.\"q e)|!<>&~sin(mean(if(switch( and or pi";
    std::uniform_int_distribution<std::size_t> pick(0, typical.size() - 1);
    for (int round = 0; round < 40; ++round) {
        ME_ReplaceNode(ME_NewPrompt(nullptr, 0), mEditor->root);
        ME_SetCaret(mEditor->root, 0);
        for (int step = 0; step < 60; ++step) {
            const int kind = step % 4;
            if (kind == 0)
                (void)ME_HandleKey(key(random), static_cast<std::uint32_t>(mask(random)));
            else if (kind == 1)
                ME_DoCommand(command(random));
            else if (kind == 2)
                (void)ME_HandleKey(0x23 + static_cast<int>(random() % 12), ME_kVirtualKey);
            else
                (void)ME_HandleKey(typical[pick(random)], 0);
            ExpectValidTree("round " + std::to_string(round) + " step " + std::to_string(step));
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace

namespace {

TEST_F(Typing, UndoStepsFollowTheCaretMoves) {
    ME_ClearUndo();
    ME_Undo();
    EXPECT_EQ(TextOf(mEditor->root), "prompt[]") << "undo without a snapshot changes nothing";
    EXPECT_FALSE(ME_CanUndo());

    // Three letters typed into a new name are one step.
    Type("abc");
    ASSERT_TRUE(ME_CanUndo());
    ME_Undo();
    EXPECT_EQ(TextOf(mEditor->root), "prompt[]");
    EXPECT_EQ(mEditor->current, mEditor->root);
    EXPECT_EQ(mEditor->mode, 0);
    // A second undo redoes, with the caret after the name.
    ME_Undo();
    ExpectTree(Id("abc"), "redo");
    EXPECT_EQ(mEditor->current, mEditor->root);
    EXPECT_EQ(mEditor->mode, 3);

    // A letter, a caret move and another letter are two steps; the caret comes back along its path.
    Restart();
    ME_MarkUndoDue();
    Type("x+y");
    (void)ME_HandleKey(0x25, ME_kVirtualKey);
    ASSERT_EQ(mEditor->mode, 4);
    Type("2");
    ExpectTree(Node("plus", {Id("x"), Node("times", {Num("2"), Id("y")})}), "x+y, left, left, 2");
    ME_Undo();
    ExpectTree(Node("plus", {Id("x"), Id("y")}), "the digit undone");
    EXPECT_EQ(mEditor->current, mEditor->root->children[1]);
    EXPECT_EQ(mEditor->mode, 4);
    ME_Undo();
    ME_Undo();
    ExpectTree(Node("plus", {Id("x"), Id("y")}), "undo twice is the same state");

    // Two deletes in a row take one snapshot; a delete after another command takes a new one.
    Restart();
    Type("ab");
    ME_DoCommand(0x1609);
    Type("c");
    ME_DoCommand(0x1609);
    mEditor->root->name = "changed"; // what a second snapshot would hold
    ME_DoCommand(0x1609);
    ExpectTree(Id("change"), "the second delete acts");
    ME_Undo();
    ExpectTree(Id("ac"), "the snapshot of the first of two deletes");
}

} // namespace

namespace {

TEST_F(Typing, TemplatesOperatorsAndFunctionCommands) {
    const std::string x = Id("x");
    constexpr std::int32_t kUp = -1; // the up arrow: select the caret node
    struct SCase {
        const char* keys;
        std::vector<std::int32_t> commands;
        std::string text;
    };
    const std::string slot = "prompt[]";
    constexpr std::int32_t kSwitch = ME_CMD_ELEMENT + ME_KIND_switch - ME_KIND_BASE;
    constexpr std::int32_t kAggregate = ME_CMD_ELEMENT + ME_KIND_aggfxn - ME_KIND_BASE;
    const SCase cases[] = {
        {"x", {kUp, 0x18AA}, Node("power", {x, Num("2")})},
        {"x", {kUp, 0x18AB}, Node("power", {x, Num("3")})},
        {"x", {kUp, 0x18A9}, Node("over", {Num("1"), x})},
        {"x", {kUp, 0x18A9, 0x18A9}, x}, // the reciprocal of a reciprocal
        {"x", {0x18A9}, Node("times", {x, Node("over", {Num("1"), slot})})},
        {"x", {kUp, 0x18AC}, Node("power", {Id("e"), x})},
        {"x", {kUp, 0x18AD}, Node("power", {Num("2"), x})},
        {"x", {kUp, 0x18AE}, Node("power", {Num("10"), x})},
        {"x", {kUp, 0x18AF}, Node("sqrt", {x, Num("3")})},
        {"x", {kUp, 0x18B0}, Node("sqrt", {x, slot})},
        {"x", {kUp, 0x18B1}, Node("log", {x, Num("2")})},
        {"y", {kUp, 0x18B2}, Node("function", {Node("oppartial", {x}), Id("y")})},
        {"y", {kUp, 0x1809}, Node("function", {Node("optotal", {slot}), Id("y")})},
        {"x", {kUp, 0x1900}, Node("minus", {x})},
        {"x", {0x1092}, Node("if", {x, slot, slot})},
        {"x", {0x190A}, Node("leq", {x, slot})},
        {"x", {0x190C}, Node("notequal", {x, slot})},
        {"a", {0x1908, 'b', 0x1907, 'c'}, Node("vee", {Id("a"), Node("wedge", {Id("b"), Id("c")})})},
        {"2E5", {}, Node("sn", {Num("2"), Num("5")})},
        {"if(x>0", {}, Node("if", {Node("id", {Node("greaterthan", {x, Num("0")})}), slot, slot})},
        {"switch(", {}, Node("switch", {Node("id", {slot}), Node("id", {slot}), slot, slot})},
        // The switch command makes the switch its typed name makes; the selected node is the selector.
        {"x", {kUp, kSwitch}, Node("switch", {x, Node("id", {slot}), slot, slot})},
        {"x", {kSwitch}, Node("times", {x, Node("switch", {slot, Node("id", {slot}), slot, slot})})},
        // The aggregate call is a leaf, placed as a typed name is.
        {"x", {kUp, kAggregate}, "aggfxn[]"},
        {"x", {kAggregate}, Node("times", {x, "aggfxn[]"})},
        {"x,", {}, x}, // a comma outside calls and lists does nothing
        {"", {0x1000 + 10}, Node("list", {slot, slot})},
    };
    for (const SCase& c : cases) {
        Restart();
        Type(c.keys);
        for (std::int32_t command : c.commands) {
            if (command == kUp)
                (void)ME_HandleKey(0x26, ME_kVirtualKey);
            else
                ME_DoCommand(command);
        }
        ExpectTree(c.text, c.keys + std::string(" and ") + std::to_string(c.commands.size()) + " commands");
        ExpectValidTree(c.keys);
    }

    // After a factor that is not the last one: a sum splits the product, a product takes a factor there.
    struct SFactorCase {
        const char* keys;
        std::string text;
    };
    const SFactorCase factorCases[] = {
        {"+", Node("plus", {Id("a"), Id("b")})},
        {"-", Node("plus", {Id("a"), Node("minus", {Id("b")})})},
        {"*c", Node("times", {Id("a"), Id("c"), Id("b")})},
        {"^2", Node("times", {Node("power", {Id("a"), Num("2")}), Id("b")})},
        {"(", Node("times", {Id("a"), Node("id", {slot}), Id("b")})},
    };
    for (const SFactorCase& c : factorCases) {
        ME_ReplaceNode(ME_ParseText(Node("times", {Id("a"), Id("b")})), mEditor->root);
        ME_SetCaret(mEditor->root->children[0], 5);
        ASSERT_EQ(mEditor->mode, 5);
        Type(c.keys);
        ExpectTree(c.text, std::string("after a factor: ") + c.keys);
        ExpectValidTree(c.keys);
    }

    // A function applied to a node puts its content into parentheses.
    Restart();
    Type("x");
    EXPECT_FALSE(ME_ApplyFunction(mEditor->root, "nosuch"));
    ExpectTree(x, "an unknown function changes nothing");
    EXPECT_TRUE(ME_ApplyFunction(mEditor->root, "sin"));
    ExpectTree(Node("sin", {Node("id", {x})}), "sin applied");
    EXPECT_EQ(mEditor->current->kind, ME_KIND_string);
    EXPECT_EQ(mEditor->mode, 0);
    EXPECT_TRUE(ME_ApplyFunction(mEditor->root->children[0], "mean"));
    ExpectTree(Node("sin", {"customfxn\"mean\"[" + Node("id", {x}) + "]"}), "mean applied to parentheses");

    // Insert adds a case before the default of a switch.
    ME_ReplaceNode(ME_ParseText(Node("switch", {x, Num("1"), Num("2"), Num("3")})), mEditor->root);
    ME_SetCaret(mEditor->root->children[2], 0);
    (void)ME_HandleKey(0x2D, ME_kVirtualKey);
    ExpectTree(Node("switch", {x, Num("1"), Num("2"), Node("id", {slot}), slot, Num("3")}), "a switch case");
    EXPECT_EQ(mEditor->current, mEditor->root->children[3]->children[0]);
}

} // namespace

namespace {

TEST_F(Typing, SelectedMatrixCellsTakeTheCopyBufferCellByCell) {
    const auto matrix = [](std::initializer_list<std::string> iCells, int iRows, int iColumns) {
        std::string text = "matrix[" + std::to_string(iRows) + "," + std::to_string(iColumns) + ",";
        bool first = true;
        for (const std::string& cell : iCells) {
            text += (first ? "" : ",") + cell;
            first = false;
        }
        return text + "]";
    };
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), d = Id("d");
    const std::string start = matrix({a, b, Node("times", {c, Id("k")}), d}, 2, 2);
    struct SCase {
        std::string buffer;
        int selStart, selEnd;
        std::int32_t command;
        std::string text;
    };
    const SCase cases[] = {
        // The right column plus a 2 x 1 matrix.
        {matrix({Num("1"), Num("2")}, 2, 1), 1, 3, 0x100D,
         matrix({a, Node("plus", {b, Num("1")}), Node("times", {c, Id("k")}), Node("plus", {d, Num("2")})}, 2,
                2)},
        // The bottom row minus a 1 x 2 matrix.
        {matrix({Num("1"), Num("2")}, 1, 2), 2, 3, 0x103A,
         matrix({a, b, Node("plus", {Node("times", {c, Id("k")}), Node("minus", {Num("1")})}),
                 Node("plus", {d, Node("minus", {Num("2")})})},
                2, 2)},
        // Every cell times y: a product gets a further factor.
        {Id("y"), 0, 3, 0x100B,
         matrix({Node("times", {a, Id("y")}), Node("times", {b, Id("y")}),
                 Node("times", {c, Id("k"), Id("y")}), Node("times", {d, Id("y")})},
                2, 2)},
        {matrix({Num("1"), Num("2")}, 1, 2), 1, 3, 0x100D, start}, // another shape: nothing
        {matrix({Num("1")}, 1, 1), 0, 0, 0x100B, start},           // times a matrix: nothing
        {Id("y"), 0, 0, 0x107D, start},                            // other elements: nothing
    };
    for (const SCase& c : cases) {
        ME_ReplaceNode(ME_ParseText(start), mEditor->root);
        ME_FreeNode(ME_State().copyBuffer);
        ME_State().copyBuffer = ME_ParseText(c.buffer);
        mEditor->current = mEditor->root;
        mEditor->mode = 6;
        mEditor->selStart = static_cast<std::int16_t>(c.selStart);
        mEditor->selEnd = static_cast<std::int16_t>(c.selEnd);
        ME_DoCommand(c.command);
        ExpectTree(c.text, c.buffer);
        EXPECT_EQ(mEditor->mode, 6);
        EXPECT_EQ(mEditor->current, mEditor->root);
    }
}

} // namespace
