// ME_CaretTests.cpp: where ME_SetCaret puts the caret of the current expression.
#include "ME_TestClient.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_ElementInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(ME_Caret, SetCaretNormalisesTheModeAndMovesIntoOperators) {
    ME_LibraryFixture library;
    ME_Editor* editor = ME_BeginEditing(0, 0, 0, 0);
    ME_SetCurrentEditor(editor);
    // 2 + sqrt(x) · y · z, sin(u), v!
    ME_Node* x = ME_NewIdentifier("x");
    ME_Node* y = ME_NewIdentifier("y");
    ME_Node* z = ME_NewIdentifier("z");
    ME_Node* root = ME_NewNode(ME_KIND_plus, 4);
    ME_Node* two = ME_NewNumber(2);
    ME_Node* product = ME_NewTernary(ME_KIND_times, ME_NewUnary(ME_KIND_sqrt, x), y, z);
    ME_Node* u = ME_NewIdentifier("u");
    ME_Node* sine = ME_NewUnary(ME_KIND_sin, u);
    ME_Node* v = ME_NewIdentifier("v");
    ME_Node* factorial = ME_NewUnary(ME_KIND_fact, v);
    int index = 0;
    for (ME_Node* term : {two, product, sine, factorial}) {
        root->children[static_cast<size_t>(index)] = term;
        term->parent = root;
        term->index = static_cast<std::int16_t>(index++);
    }
    ME_ReplaceNode(root, editor->root);
    root = editor->root;
    ME_Node* radical = product->children[0];
    ASSERT_EQ(product->parent, root);

    struct SCase {
        ME_Node* node;
        int code;
        ME_Node* current;
        int mode;
    };
    const SCase cases[] = {
        {root, 3, factorial, 3},      // after a sum: after its last term, which is postfix
        {root, 4, two, 4},            // before a sum: before its first term
        {product, 3, z, 3},           // after a product: after its last factor
        {product, 4, radical, 4},     // before a product: before the radical, not inside it
        {radical, 3, radical, 3},     // after a radical: stays after it
        {sine, 3, u, 3},              // after a prefix function: after its argument
        {sine, 4, sine, 4},           // before a prefix function: stays
        {factorial, 4, v, 4},         // before a postfix node: before its operand
        {factorial, 3, factorial, 3}, // after a postfix node: stays
        {y, 5, y, 5},                 // after a factor that is not the last one
        {z, 5, z, 3},                 // after the last factor
        {two, 5, two, 3},             // after a term of a sum
        {y, 0, y, 0},
        {x, 7, x, 7},
    };
    for (const SCase& c : cases) {
        ME_SetCaret(c.node, c.code);
        EXPECT_EQ(editor->current, c.current) << "code " << c.code;
        EXPECT_EQ(editor->mode, c.mode) << "code " << c.code;
    }
    ME_SetCaret(y, 5);
    ME_SetCaretKeepMode(z);
    EXPECT_EQ(editor->mode, 3) << "the kept mode is normalised again";
    ME_SelectCurrent();
    EXPECT_EQ(editor->current, z);
    EXPECT_EQ(editor->mode, 0);

    // A prompt is always selected.
    ME_Editor* empty = ME_BeginEditing(0, 0, 0, 0);
    ME_SetCurrentEditor(empty);
    ME_SetCaret(empty->root, 3);
    EXPECT_EQ(empty->mode, 0);
    ME_SetCurrentEditor(nullptr);
    ME_SetCaret(x, 3);
    EXPECT_EQ(empty->mode, 0) << "no current record: nothing";
    ME_EndEditing(empty);
    ME_EndEditing(editor);
}

} // namespace
