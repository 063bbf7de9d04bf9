// ME_CopyBufferTests.cpp: Cut, Copy, Paste and Clear, and the copy buffer's text for the clipboard.
#include "ME_EditorFixture.h"

#include "app/formula_editor_library/ME_CopyBuffer.h"
#include "app/formula_editor_library/ME_Handle.h"
#include "app/formula_editor_library/ME_Typing.h"
#include "app/formula_editor_library/ME_CTreeGuard.h"
#include "app/formula_editor_library/ME_Undo.h"

#include <cstring>

namespace {

using namespace me_test;

class CopyBuffer : public CEditorTest {
protected:
    /// The copy buffer's text form, empty when there is none.
    static std::string BufferText() {
        ME_Handle handle = ME_GetCopyBufferText();
        if (!handle)
            return "";
        std::string text(ME_HandleData(handle), static_cast<std::size_t>(ME_GetHandleSize(handle)));
        ME_DisposeHandle(handle);
        return text;
    }

    static void SetBufferText(const std::string& iText) {
        ME_Handle handle = ME_NewHandle(static_cast<std::int32_t>(iText.size()));
        ASSERT_NE(handle, nullptr);
        if (!iText.empty())
            std::memcpy(ME_HandleData(handle), iText.data(), iText.size());
        ME_SetCopyBufferFromText(handle);
    }
};

TEST_F(CopyBuffer, CopyTakesNodesRangesOperatorsAndBlocks) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c");
    const std::string sum = Node("plus", {a, b, c});
    Load(sum, {1}, 0);
    ME_DoCommand(ME_CMD_COPY);
    EXPECT_EQ(BufferText(), Canonical(b));
    // A caret or a text caret copies nothing: the buffer stays.
    for (int mode : {3, 4, 5, 7}) {
        Load(sum, {2}, mode);
        ME_DoCommand(ME_CMD_COPY);
        EXPECT_EQ(BufferText(), Canonical(b)) << "mode " << mode;
    }
    // A range becomes a node of its parent's kind, and its text is the range's, not the parent's.
    Load(sum, {}, 1);
    mEditor->selStart = 1;
    mEditor->selEnd = 2;
    ME_DoCommand(ME_CMD_COPY);
    EXPECT_EQ(BufferText(), Canonical(Node("plus", {b, c})));
    EXPECT_EQ(Text(), Canonical(sum)) << "copying changes nothing";
    // A block of matrix cells becomes a matrix.
    Load("matrix[2,2," + a + "," + b + "," + c + "," + Id("d") + "]", {}, 6);
    mEditor->selStart = 1;
    mEditor->selEnd = 3;
    ME_DoCommand(ME_CMD_COPY);
    EXPECT_EQ(BufferText(), Canonical("matrix[2,1," + b + "," + Id("d") + "]"));
    // An operator is copied as its kind: the buffer has no text, and Paste inserts the operator.
    Load(Node("plus", {a, b}), {}, 2);
    ME_DoCommand(ME_CMD_COPY);
    EXPECT_EQ(BufferText(), "");
    EXPECT_EQ(ME_State().copyOperatorKind, ME_KIND_plus);
    Load(Id("x"), {}, 3);
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(Text(), Canonical(Node("plus", {Id("x"), "prompt[]"})));
    EXPECT_EQ(mEditor->current, At({1}));
}

TEST_F(CopyBuffer, PastedSumsJoinASumAndStayWithinTheChildLimit) {
    const std::string a = Id("a"), b = Id("b"), x = Id("x"), y = Id("y");
    SetBufferText(Node("plus", {a, b}));
    Load(Node("plus", {x, y, "prompt[]"}), {2}, 0);
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(Text(), Canonical(Node("plus", {x, y, a, b})));
    EXPECT_EQ(mEditor->current, mEditor->root);
    EXPECT_EQ(mEditor->mode, 1);
    EXPECT_EQ(mEditor->selStart, 2);
    EXPECT_EQ(mEditor->selEnd, 3);
    // After a factor: a new factor holds the copy.
    Load(x, {}, 3);
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(Text(), Canonical(Node("times", {x, Node("plus", {a, b})})));
    EXPECT_EQ(mEditor->mode, 3);

    // A sum of 10,000 terms cannot take two more: the pasted sum stays one term, selected.
    std::string big = "plus[";
    for (int i = 0; i < ME_kMaxChildren; ++i)
        big += (i ? "," : "") + Num("1");
    Load(big + "]", {5}, 0);
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(mEditor->root->count, ME_kMaxChildren);
    EXPECT_EQ(At({5})->kind, ME_KIND_plus);
    EXPECT_EQ(mEditor->current, At({5}));
    EXPECT_EQ(mEditor->mode, 0);
    ExpectConsistent("a refused splice");
}

TEST_F(CopyBuffer, PasteWithAnOperatorSelectedOnlyJoinsTheSumAround) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c");
    SetBufferText(Id("x"));
    // A sum gathered from a run of terms, its operator selected: nothing is pasted, but the inner
    // sum's terms join the sum around it and the caret goes after the last of them.
    Load(Node("plus", {a, b, c}), {}, 1);
    mEditor->selStart = 0;
    mEditor->selEnd = 1;
    ME_GroupRange();
    ASSERT_EQ(Text(), Canonical(Node("plus", {Node("plus", {a, b}), c})));
    ME_SetCaret(mEditor->current, 2);
    ASSERT_EQ(mEditor->mode, 2);
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(Text(), Canonical(Node("plus", {a, b, c})));
    EXPECT_EQ(mEditor->current, At({1}));
    EXPECT_EQ(mEditor->mode, 3);
    EXPECT_EQ(BufferText(), Canonical(Id("x"))) << "the buffer stays";
    ExpectConsistent("an operator selection flattened");
    // Before a factor: the copy becomes a new factor in front of it, the caret after the copy.
    Load(Id("y"), {}, 4);
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(Text(), Canonical(Node("times", {Id("x"), Id("y")})));
    EXPECT_EQ(mEditor->current, At({0}));
    EXPECT_EQ(mEditor->mode, 3);
    // An operator of a sum that stands alone: nothing changes.
    Load(Node("plus", {a, b}), {}, 2);
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(Text(), Canonical(Node("plus", {a, b})));
    EXPECT_EQ(mEditor->mode, 2);
}

TEST_F(CopyBuffer, PasteThatWouldNestTooDeepIsRefused) {
    std::string deep = "prompt[]";
    for (int i = 0; i < 300; ++i)
        deep = Node("minus", {deep});
    SetBufferText(deep);
    Load(deep, {}, 0);
    ME_Node* slot = ME_LastLeaf(mEditor->root);
    ME_SetCaret(slot, 0);
    const std::string before = Text();
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(Text(), before);
    EXPECT_LE(ME_TreeDepth(mEditor->root), ME_kMaxTextDepth);
    EXPECT_EQ(mEditor->current, ME_LastLeaf(mEditor->root));
}

TEST_F(CopyBuffer, CutAndClear) {
    const std::string a = Id("a"), b = Id("b"), c = Id("c"), slot = "prompt[]";
    // Cut of a factor: into the buffer, and the factor's place closes up.
    Load(Node("times", {a, b, c}), {1}, 0);
    ME_DoCommand(ME_CMD_CUT);
    EXPECT_EQ(BufferText(), Canonical(b));
    EXPECT_EQ(Text(), Canonical(Node("times", {a, c})));
    // Cut of a term leaves its slot in the sum.
    Load(Node("plus", {a, b}), {1}, 0);
    ME_DoCommand(ME_CMD_CUT);
    EXPECT_EQ(Text(), Canonical(Node("plus", {a, slot})));
    // Cut with only a caret or on cells does nothing.
    for (int mode : {3, 4, 5, 6, 7}) {
        Load(Node("plus", {a, b}), {0}, mode);
        ME_DoCommand(ME_CMD_CUT);
        EXPECT_EQ(Text(), Canonical(Node("plus", {a, b}))) << "mode " << mode;
        EXPECT_EQ(BufferText(), Canonical(b)) << "mode " << mode;
    }
    // Cut of an operator keeps its operands.
    Load(Node("plus", {a, b}), {}, 2);
    ME_DoCommand(ME_CMD_CUT);
    EXPECT_EQ(Text(), Canonical(Node("times", {a, b})));
    EXPECT_EQ(ME_State().copyOperatorKind, ME_KIND_plus);

    // Clear of matrix cells: whole columns or whole rows go; another block stays.
    const auto matrix = [](int iRows, int iColumns, int iFirst) {
        std::string text = "matrix[" + std::to_string(iRows) + "," + std::to_string(iColumns);
        for (int i = 0; i < iRows * iColumns; ++i)
            text += "," + Num(std::to_string(iFirst + i));
        return text + "]";
    };
    struct SBlock {
        int selStart, selEnd;
        std::string result;
    };
    const SBlock blocks[] = {
        {1, 7,
         "matrix[3,2," + Num("0") + "," + Num("2") + "," + Num("3") + "," + Num("5") + "," + Num("6") + "," +
             Num("8") + "]"},
        {3, 5,
         "matrix[2,3," + Num("0") + "," + Num("1") + "," + Num("2") + "," + Num("6") + "," + Num("7") + "," +
             Num("8") + "]"},
        {0, 4, matrix(3, 3, 0)},
        {0, 8, matrix(3, 3, 0)},
    };
    for (const SBlock& block : blocks) {
        Load(matrix(3, 3, 0), {}, 6);
        mEditor->selStart = static_cast<std::int16_t>(block.selStart);
        mEditor->selEnd = static_cast<std::int16_t>(block.selEnd);
        ME_DoCommand(ME_CMD_CLEAR);
        EXPECT_EQ(Text(), Canonical(block.result)) << block.selStart << " to " << block.selEnd;
    }
    // Clear of characters in a name.
    Load(Id("abcd"), {}, 7);
    mEditor->selStart = 3;
    mEditor->selEnd = 1;
    ME_DoCommand(ME_CMD_CLEAR);
    EXPECT_EQ(Text(), Canonical(Id("ad")));
    EXPECT_EQ(mEditor->selStart, 1);
    EXPECT_EQ(mEditor->selEnd, 1);
}

TEST_F(CopyBuffer, ClipboardTextIsReadSafely) {
    SetBufferText(Node("plus", {Id("a"), Id("b")}));
    EXPECT_EQ(BufferText(), Canonical(Node("plus", {Id("a"), Id("b")})));
    for (const char* text :
         {"", "plus[", "over[num[1,\"1\"]]", "matrix[500,500]", "nonsense", "plus[prompt[]]x"}) {
        SCOPED_TRACE(text);
        ME_State().copyOperatorKind = ME_KIND_plus;
        SetBufferText(text);
        const bool reads = std::string(text) == "plus[prompt[]]x";
        EXPECT_EQ(ME_State().copyBuffer != nullptr, reads);
        EXPECT_EQ(ME_State().copyOperatorKind, 0);
    }
    std::string deep = "prompt[]";
    for (int i = 0; i < 600; ++i)
        deep = Node("id", {deep});
    SetBufferText(deep);
    EXPECT_EQ(ME_State().copyBuffer, nullptr);
    // Undo of a paste restores the tree.
    SetBufferText(Id("z"));
    Load(Node("plus", {Id("a"), Id("b")}), {0}, 0);
    ME_DoCommand(ME_CMD_PASTE);
    EXPECT_EQ(Text(), Canonical(Node("plus", {Id("z"), Id("b")})));
    ME_Undo();
    EXPECT_EQ(Text(), Canonical(Node("plus", {Id("a"), Id("b")})));
}

} // namespace
