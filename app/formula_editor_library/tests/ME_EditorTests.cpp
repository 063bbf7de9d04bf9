// ME_EditorTests.cpp: editor records, the library's start and stop, handles and the client installation.
#include "ME_TestClient.h"

#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Handle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The corners go in as packed pairs and come back as rectangles: 10, 20 and 110, 220 become the
// frame's left, top, right and bottom.
TEST(ME_Editor, NewRecordHoldsOnePromptAndShowsACaret) {
    ME_LibraryFixture library;
    // Cleared first, so that finding it true below shows that beginning the edit set it.
    ME_State().caretOnFreshSlot = false;
    ME_Editor* editor = ME_BeginEditing(ME_PackCorner(10, 20), ME_PackCorner(110, 220), ME_PackCorner(-5, 0),
                                        ME_PackCorner(300, 400));
    ASSERT_NE(editor->root, nullptr);
    EXPECT_EQ(editor->root->kind, ME_KIND_prompt);
    EXPECT_EQ(editor->root->parent, nullptr);
    EXPECT_EQ(editor->root->functionId, -1);
    EXPECT_EQ(editor->current, editor->root);
    EXPECT_EQ(editor->mode, 0);
    EXPECT_EQ(editor->lineCount, 1);
    // Widths are fixed point with 16 fraction bits: 10000 units are stored as 655,360,000, which
    // still fits in 32 bits.
    EXPECT_EQ(editor->wrapWidth, 10000 * 65536);
    EXPECT_EQ(editor->sizeTable, ME_State().sizeTable);
    EXPECT_EQ(editor->sizeTable[2], 18 * 65536);
    EXPECT_TRUE(ME_State().caretOnFreshSlot);
    EXPECT_EQ(editor->frame.left, 10);
    EXPECT_EQ(editor->frame.top, 20);
    EXPECT_EQ(editor->frame.right, 110);
    EXPECT_EQ(editor->frame.bottom, 220);
    EXPECT_EQ(editor->clip.left, -5);
    EXPECT_EQ(ME_GetCurrentEditor(), nullptr) << "a new record is not made current";

    // Making a record current copies the top left corner of its frame into the shared origin.
    ME_SetCurrentEditor(editor);
    EXPECT_EQ(ME_State().originX, 10);
    EXPECT_EQ(ME_State().originY, 20);
    ME_SetCurrentEditor(nullptr);
    EXPECT_EQ(ME_State().originX, 10) << "no record leaves the origin";
    EXPECT_EQ(ME_State().originY, 20);

    // The setter takes whole units and scales them itself: 300 is stored as 19,660,800.
    ME_SetWrapWidth(editor, 300);
    EXPECT_EQ(editor->wrapWidth, 300 * 65536);
    ME_EndEditing(editor);
}

TEST(ME_Editor, CopyExpressionDropsUserAdjustmentsAndRectangles) {
    ME_LibraryFixture library;
    ME_Editor* editor = ME_BeginEditing(ME_PackCorner(1, 2), ME_PackCorner(3, 4), 0, 0);
    ME_Node* x = ME_NewIdentifier("x");
    x->userX = 5 * 65536;
    x->marginTop = 2;
    // The sum takes over x and the number as its children, and the record then owns the sum, so
    // ending the record is the only cleanup needed.
    ME_ReplaceNode(ME_NewBinary(ME_KIND_plus, x, ME_NewNumber(1)), editor->root);
    ME_State().caretOnFreshSlot = false;

    ME_Editor* copy = ME_CopyExpression(editor);
    EXPECT_NE(copy->root, editor->root);
    // Equality has to ignore offsets and margins, because x was given both and the copy is
    // expected to have neither.
    EXPECT_TRUE(ME_TreesEqual(copy->root, editor->root));
    EXPECT_EQ(copy->root->children[0]->userX, 0);
    EXPECT_EQ(copy->root->children[0]->marginTop, 0);
    EXPECT_EQ(copy->current, copy->root);
    EXPECT_EQ(copy->frame.left, 0);
    EXPECT_EQ(copy->frame.bottom, 0);
    EXPECT_FALSE(ME_State().caretOnFreshSlot) << "copying leaves the fresh-slot flag";
    ME_EndEditing(copy);
    ME_EndEditing(editor);
}

TEST(ME_Editor, InvalidationWithAPendingChangeCountsFromTheRoot) {
    ME_LibraryFixture library;
    ME_Editor* editor = ME_BeginEditing(0, 0, 0, 0);
    ME_Node* one = ME_NewNumber(1);
    ME_Node* two = ME_NewNumber(2);
    // The tree is brackets around a sum of two numbers, which gives the numbers both a parent and
    // a grandparent.
    ME_ReplaceNode(ME_NewUnary(ME_KIND_id, ME_NewBinary(ME_KIND_plus, one, two)), editor->root);
    ME_SetCurrentEditor(editor);
    // A nonzero width makes the reset to 0 visible after the invalidation.
    editor->root->width = 50;

    // Set by hand to stand for a finished layout. The next invalidation then counts as the first
    // change and records its own node instead of the root.
    editor->layoutValid = 1;
    ME_Invalidate(two);
    EXPECT_EQ(editor->changedFrom, two);
    EXPECT_EQ(editor->layoutRoot, editor->root);
    EXPECT_EQ(editor->layoutValid, 0);
    EXPECT_EQ(editor->root->width, 0);
    ME_Invalidate(one);
    EXPECT_EQ(editor->changedFrom, editor->root) << "two changes without a layout";

    editor->layoutValid = 1;
    // From the number, one step up is the sum and two steps up are the brackets, which are the
    // root.
    editor->current = two;
    ME_InvalidateAroundCaret();
    EXPECT_EQ(editor->changedFrom, editor->root) << "the grandparent of the caret node";
    editor->layoutValid = 1;
    // The sum has a parent but no grandparent, so the change is counted from the root here too.
    editor->current = editor->root->children[0];
    ME_InvalidateAroundCaret();
    EXPECT_EQ(editor->changedFrom, editor->root);
    editor->layoutValid = 1;
    ME_InvalidateCaretNode();
    EXPECT_EQ(editor->changedFrom, editor->current);

    // Copying needs a non-prompt caret node in a copying mode.
    for (int mode = 0; mode < 8; ++mode) {
        // The caret is on the sum here, so the mode alone decides: 0, 1, 2, 6 and 7 allow copying,
        // 3, 4 and 5 do not.
        editor->mode = static_cast<std::int16_t>(mode);
        EXPECT_EQ(ME_CanCopy(), mode <= 2 || mode >= 6) << "mode " << mode;
    }
    editor->mode = 0;
    editor->current = one;
    EXPECT_TRUE(ME_CanCopy());
    // The tree was built by direct calls, not by commands or keys, so there is no step to undo.
    EXPECT_FALSE(ME_CanUndo());
    ME_SetCurrentEditor(nullptr);
    EXPECT_FALSE(ME_CanCopy());
    ME_EndEditing(editor);
}

TEST(ME_Editor, StartupComputesTheSpecialValues) {
    ME_LibraryFixture library;
    EXPECT_TRUE(std::isnan(ME_State().notANumber));
    EXPECT_TRUE(std::isinf(ME_State().infinity));
    // isinf accepts either sign, so the sign needs its own check.
    EXPECT_GT(ME_State().infinity, 0);
    EXPECT_TRUE(ME_HandlesReady());
}

TEST(ME_Client, SetClientReturnsThePreviousOne) {
    ME_TestClient first;
    ME_TestClient second;
    MEClientCallbacks* original = ME_SetClient(&first);
    EXPECT_EQ(ME_SetClient(&second), &first);
    EXPECT_EQ(ME_GetClient(), &second);
    // A value the lookup is not expected to give, so the check below shows that the call wrote the
    // id.
    std::int32_t id = -7;
    EXPECT_TRUE(ME_ClientFindFunction("zScore", id));
    EXPECT_EQ(id, kZScoreId);
    EXPECT_FALSE(ME_ClientIsAggregate(-1));
    // Looking up the same name twice gives the same result, while each literal lookup gives a
    // different one.
    EXPECT_EQ(ME_ClientLookupName(nullptr, "x"), ME_ClientLookupName(nullptr, "x"));
    EXPECT_NE(ME_ClientLookupLiteral(nullptr, "x"), ME_ClientLookupLiteral(nullptr, "x"));
    // Both test clients live on this function's stack, so the earlier client must be put back
    // before they are destroyed.
    EXPECT_EQ(ME_SetClient(original), &second);
}

class ME_Handles : public ::testing::Test {
protected:
    void SetUp() override {
        // A table left from earlier would make the initialisation fail. Freeing is also allowed
        // when there is no table, as happens after another test's teardown.
        ME_FreeHandles();
        ASSERT_TRUE(ME_InitHandles(65536));
    }
    void TearDown() override { ME_FreeHandles(); }
};

TEST_F(ME_Handles, EmptyHandleGetsAFreshBlockWhenResized) {
    EXPECT_FALSE(ME_InitHandles(10)) << "a table already exists";
    ME_Handle empty = ME_NewHandle(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(ME_GetHandleSize(empty), 0);
    // A handle of size 0 is valid but has no data block, so a null data pointer does not mean a
    // null handle.
    EXPECT_EQ(ME_HandleData(empty), nullptr);
    ME_SetHandleSize(empty, 5);
    ASSERT_NE(ME_HandleData(empty), nullptr);
    std::memcpy(ME_HandleData(empty), "hello", 5);
    ME_SetHandleSize(empty, 3);
    // After shrinking to 3 and growing to 4000, only the first 3 bytes are known; the rest of the
    // old text may not be relied on.
    ME_SetHandleSize(empty, 4000);
    EXPECT_EQ(std::memcmp(ME_HandleData(empty), "hel", 3), 0) << "contents up to the smaller size stay";
    EXPECT_EQ(ME_GetHandleSize(empty), 4000);
    ME_SetHandleSize(empty, 0);
    EXPECT_EQ(ME_HandleData(empty), nullptr);
    ME_DisposeHandle(empty);
    ME_DisposeHandle(nullptr);
}

TEST_F(ME_Handles, DisposedEntryIsReusedFirstAndKeepsItsSize) {
    ME_Handle a = ME_NewHandle(3);
    ME_Handle b = ME_NewHandle(7);
    ME_Handle c = ME_NewHandle(1);
    ME_DisposeHandle(b);
    EXPECT_EQ(ME_GetHandleSize(b), 7) << "until the entry is reused";
    // Now b and c are both free and c was freed last, so getting b next shows that position
    // decides, not the order of disposal.
    ME_DisposeHandle(c);
    ME_Handle again = ME_NewHandle(2);
    EXPECT_EQ(again, b) << "lowest free entry";
    EXPECT_EQ(ME_GetHandleSize(b), 2);
    EXPECT_EQ(ME_NewHandle(1), c);
    // A negative size is refused with a null handle.
    EXPECT_EQ(ME_NewHandle(-1), nullptr);
    (void)a;
}

TEST_F(ME_Handles, FullTableGivesNoHandle) {
    std::vector<ME_Handle> handles;
    for (int i = 0; i < 65536; ++i) {
        // Empty handles still take up an entry each, so the table fills without any data blocks.
        ME_Handle handle = ME_NewHandle(0);
        ASSERT_NE(handle, nullptr) << i;
        handles.push_back(handle);
    }
    EXPECT_EQ(ME_NewHandle(0), nullptr);
    // This leaves exactly one free entry, deep in the table, and the next request has to find it.
    ME_DisposeHandle(handles[40000]);
    EXPECT_EQ(ME_NewHandle(1), handles[40000]);
}

TEST(ME_HandlesWithoutTable, GiveNothing) {
    // Without the fixture, a table from an earlier test could still exist, so it is freed first.
    ME_FreeHandles();
    EXPECT_EQ(ME_NewHandle(4), nullptr);
}

} // namespace
