// ME_CopyBuffer.cpp: the copy buffer and the Cut, Copy, Paste and Clear commands.
#include "ME_CopyBuffer.h"

#include "ME_Caret.h"
#include "ME_Delete.h"
#include "ME_Editor.h"
#include "ME_ElementInfo.h"
#include "ME_TextForm.h"
#include "ME_Typing.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

ME_Node* Child(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

void SetCopyBuffer(ME_Node* iTree, int iOperatorKind) {
    ME_LibraryState& state = ME_State();
    ME_FreeNode(state.copyBuffer);
    state.copyBuffer = iTree;
    state.copyOperatorKind = static_cast<std::int16_t>(iOperatorKind);
}

/// The selected block of a matrix: its first and last row and column; false when the selection does not
/// describe a block of this matrix.
bool SelectedBlock(const ME_Editor& iEditor, int& oTop, int& oLeft, int& oBottom, int& oRight) {
    const ME_Node* matrix = iEditor.current;
    if (matrix->kind != ME_KIND_matrix || matrix->columns <= 0 || matrix->rows <= 0 ||
        matrix->rows * matrix->columns != matrix->count)
        return false;
    const int columns = matrix->columns;
    const int first = iEditor.selStart, last = iEditor.selEnd;
    if (first < 0 || last < 0 || first >= matrix->count || last >= matrix->count)
        return false;
    oTop = first / columns;
    oLeft = first % columns;
    oBottom = last / columns;
    oRight = last % columns;
    return oTop <= oBottom && oLeft <= oRight;
}

/// The selection becomes an empty slot, which leaves a parent of several children unless iKeepInSum
/// and that parent is a sum.
void EmptyTheSelection(ME_Editor& ioEditor, bool iKeepInSum) {
    ME_Node* node = ioEditor.current;
    if (node->kind != ME_KIND_prompt)
        ME_MakePrompt(node);
    ioEditor.current = node;
    ioEditor.mode = 0;
    ME_Node* parent = node->parent;
    if (parent && parent->count > 1 && !(iKeepInSum && parent->kind == ME_KIND_plus))
        ME_CollapseEmptySlot();
    else
        ME_SetCaret(node, 0);
}

bool IsRelationKind(int iKind) {
    return iKind == ME_KIND_equal || iKind == ME_KIND_lessthan || iKind == ME_KIND_greaterthan ||
           iKind == ME_KIND_leq || iKind == ME_KIND_geq || iKind == ME_KIND_notequal;
}

void InsertOperator(int iKind) {
    if (IsRelationKind(iKind))
        ME_InsertRelation(iKind);
    else if (iKind == ME_KIND_wedge || iKind == ME_KIND_vee)
        ME_InsertConnective(iKind);
    else
        ME_InsertElement(iKind);
}

/// The pasted node joins a parent of its own infix kind: its children are spliced in and become the
/// selection (or the caret goes after the last of them); a splice beyond the child limit is refused.
void FlattenPasted(ME_Editor& ioEditor) {
    ME_Node* node = ioEditor.current;
    ME_Node* parent = node->parent;
    if (!parent || parent->kind != node->kind || !ME_IsValidKind(node->kind) ||
        ME_SyntaxClassOf(node->kind) != ME_CLASS_INFIX)
        return;
    const int position = node->index;
    const int children = node->count;
    const int mode = ioEditor.mode;
    if (!ME_SpliceChild(parent, position))
        return;
    if (mode == 0) {
        ioEditor.current = parent;
        ioEditor.mode = 1;
        ioEditor.selStart = static_cast<std::int16_t>(position);
        ioEditor.selEnd = static_cast<std::int16_t>(position + children - 1);
    } else {
        ME_SetCaret(Child(parent, position + children - 1), 3);
    }
}

} // namespace

bool ME_DeleteMatrixBlock() {
    ME_Editor* editor = ME_GetCurrentEditor();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!editor || editor->mode != 6 || !SelectedBlock(*editor, top, left, bottom, right))
        return false;
    ME_Node* matrix = editor->current;
    const int rows = matrix->rows, columns = matrix->columns;
    const bool allRows = top == 0 && bottom == rows - 1;
    const bool allColumns = left == 0 && right == columns - 1;
    if (allRows == allColumns)
        return false;
    std::vector<ME_Node*> kept;
    kept.reserve(matrix->children.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            ME_Node* cell = Child(matrix, row * columns + column);
            const bool removed = allRows ? column >= left && column <= right : row >= top && row <= bottom;
            if (removed)
                ME_FreeNode(cell);
            else
                kept.push_back(cell);
        }
    }
    matrix->children = std::move(kept);
    if (allRows)
        matrix->columns = static_cast<std::int16_t>(columns - (right - left + 1));
    else
        matrix->rows = static_cast<std::int16_t>(rows - (bottom - top + 1));
    ME_Renumber(matrix, 0);
    ME_SetCaret(matrix, 0);
    ME_InvalidateAll();
    return true;
}

void ME_Cut() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    if (editor->mode == 1)
        ME_GroupRange();
    if (editor->mode != 0 && editor->mode != 2)
        return;
    if (editor->mode == 2) {
        SetCopyBuffer(nullptr, editor->current->kind);
        ME_DeleteSelectedOperator();
    } else {
        SetCopyBuffer(ME_CopyTreeWithLayout(editor->current), 0);
        EmptyTheSelection(*editor, true);
    }
    ME_InvalidateAll();
}

void ME_Copy() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    ME_Node* current = editor->current;
    switch (editor->mode) {
    case 6: {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (!SelectedBlock(*editor, top, left, bottom, right))
            return;
        ME_Node* block = ME_NewNode(ME_KIND_matrix, 0);
        block->rows = static_cast<std::int16_t>(bottom - top + 1);
        block->columns = static_cast<std::int16_t>(right - left + 1);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column)
                block->children.push_back(ME_CopyTree(Child(current, row * current->columns + column)));
        }
        ME_Renumber(block, 0);
        SetCopyBuffer(block, 0);
        break;
    }
    case 2:
        SetCopyBuffer(nullptr, current->kind);
        break;
    case 1: {
        const int first = std::min(editor->selStart, editor->selEnd);
        const int last = std::max(editor->selStart, editor->selEnd);
        if (first < 0 || last >= current->count)
            return;
        ME_Node* range = ME_NewNodeAt(nullptr, 0, current->kind, 0, current->functionId, current->font);
        for (int i = first; i <= last; ++i)
            range->children.push_back(ME_CopyTree(Child(current, i)));
        ME_Renumber(range, 0);
        SetCopyBuffer(range, 0);
        break;
    }
    case 0:
        SetCopyBuffer(ME_CopyTreeWithLayout(current), 0);
        break;
    default:
        break;
    }
}

void ME_Paste() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    const ME_LibraryState& state = ME_State();
    if (editor->mode == 1)
        ME_GroupRange();
    if (state.copyOperatorKind != 0) {
        InsertOperator(state.copyOperatorKind);
        ME_InvalidateAll();
        return;
    }
    if (!state.copyBuffer)
        return;
    const int mode = editor->mode;
    if (mode == 2 || mode == 6 || mode == 7) {
        // Nothing is pasted, but the current node still joins a parent of its own infix kind.
        FlattenPasted(*editor);
        ME_InvalidateAll();
        return;
    }
    if (mode != 0) {
        ME_InsertElement(ME_KIND_times);
        if (editor->current->kind != ME_KIND_prompt || editor->mode != 0)
            return;
    }
    ME_Node* slot = editor->current;
    ME_ReplaceNode(ME_CopyTreeWithLayout(state.copyBuffer), slot);
    if (mode == 0 || (slot->parent && slot->parent->kind == slot->kind && ME_IsValidKind(slot->kind) &&
                      ME_SyntaxClassOf(slot->kind) == ME_CLASS_INFIX))
        ME_SetCaret(slot, 0);
    else
        ME_SetCaret(slot, 3);
    FlattenPasted(*editor);
    ME_InvalidateAll();
}

void ME_Clear() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    if (editor->mode == 6) {
        (void)ME_DeleteMatrixBlock();
        return;
    }
    if (editor->mode == 7 && editor->selStart != editor->selEnd) {
        ME_Node* node = editor->current;
        const int length = static_cast<int>(node->name.size());
        const int low = std::clamp<int>(std::min(editor->selStart, editor->selEnd), 0, length);
        const int high = std::clamp<int>(std::max(editor->selStart, editor->selEnd), 0, length);
        node->name.erase(static_cast<std::size_t>(low), static_cast<std::size_t>(high - low));
        editor->selStart = static_cast<std::int16_t>(low);
        editor->selEnd = static_cast<std::int16_t>(low);
        ME_InvalidateAll();
        return;
    }
    if (editor->mode == 1)
        ME_GroupRange();
    if (editor->mode != 0 && editor->mode != 2)
        return;
    EmptyTheSelection(*editor, false);
    ME_InvalidateAll();
}

void ME_SetCopyBufferFromText(ME_Handle iHandle) {
    const char* data = ME_HandleData(iHandle);
    const std::int32_t size = ME_GetHandleSize(iHandle);
    ME_Node* tree =
        data && size > 0 ? ME_ParseText(std::string_view(data, static_cast<std::size_t>(size))) : nullptr;
    SetCopyBuffer(tree, 0);
    ME_DisposeHandle(iHandle);
}

ME_Handle ME_GetCopyBufferText() {
    const ME_Node* buffer = ME_State().copyBuffer;
    return buffer ? ME_WriteText(buffer) : nullptr;
}
