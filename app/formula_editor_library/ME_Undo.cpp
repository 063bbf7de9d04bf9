// ME_Undo.cpp: the one level of undo of the current expression.
#include "ME_Undo.h"

#include "ME_Caret.h"
#include "ME_Editor.h"

#include <utility>

namespace {

constexpr std::int32_t kDeleteCommand = 0x1609;

bool IsTermMove(std::int32_t iCode) {
    return iCode >= 0x2100 && iCode <= 0x2109;
}

} // namespace

void ME_SaveUndoState() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->root)
        return;
    ME_LibraryState& state = ME_State();
    ME_FreeNode(state.undoSnapshot);
    state.undoSnapshot = ME_CopyTree(editor->root);
    state.undoMode = editor->mode;
    state.undoSelStart = editor->selStart;
    state.undoSelEnd = editor->selEnd;
    state.undoPath.clear();
    for (const ME_Node* node = editor->current; node && node != editor->root; node = node->parent)
        state.undoPath.push_back(node->index);
}

void ME_SaveUndoStateIfDue() {
    ME_LibraryState& state = ME_State();
    if (!state.undoDue)
        return;
    ME_SaveUndoState();
    state.undoDue = false;
}

void ME_SaveUndoStateNow() {
    ME_SaveUndoState();
    ME_State().undoDue = true;
}

void ME_SaveUndoStateUnlessRepeated() {
    const ME_LibraryState& state = ME_State();
    const bool repeatedDelete =
        state.lastCommand == kDeleteCommand && state.previousCommand == kDeleteCommand;
    if (repeatedDelete || (IsTermMove(state.lastCommand) && IsTermMove(state.previousCommand)))
        return;
    ME_SaveUndoStateNow();
}

void ME_MarkUndoDue() {
    ME_State().undoDue = true;
}

void ME_Undo() {
    ME_LibraryState& state = ME_State();
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !state.undoSnapshot) {
        state.undoDue = true;
        return;
    }
    ME_Node* tree = std::exchange(state.undoSnapshot, nullptr);
    const std::int16_t mode = state.undoMode;
    const std::int16_t selStart = state.undoSelStart;
    const std::int16_t selEnd = state.undoSelEnd;
    const std::vector<std::int16_t> path = std::move(state.undoPath);
    ME_SaveUndoState();
    // The root record keeps its identity for those who hold it.
    ME_ReplaceNode(tree, editor->root);
    ME_Node* current = editor->root;
    auto step = path.rbegin();
    for (; step != path.rend() && *step >= 0 && *step < current->count; ++step)
        current = current->children[static_cast<std::size_t>(*step)];
    editor->current = current;
    // A path that no longer fits the tree (never made by the snapshot itself) selects where it stopped.
    editor->mode = step != path.rend() || current->kind == ME_KIND_prompt ? 0 : mode;
    editor->selStart = selStart;
    editor->selEnd = selEnd;
    state.undoDue = true;
    // The commands before the swap no longer run on into the next one: a delete after it is a step of its
    // own.
    state.lastCommand = 0;
    state.previousCommand = 0;
}

void ME_SelectAll() {
    ME_State().undoDue = true;
    if (ME_Editor* editor = ME_GetCurrentEditor())
        ME_SetCaret(editor->root, 0);
}
