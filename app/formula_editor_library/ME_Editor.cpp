// ME_Editor.cpp: editor records, the library's start and stop, and layout invalidation.
#include "ME_Editor.h"

#include "ME_Handle.h"

namespace {

constexpr std::int32_t kHandleTableEntries = 65536;
// Whole units; ME_Startup multiplies them by 65536, so 24 is stored as 1572864.
constexpr std::int32_t kDefaultSizes[ME_kSizeTableLength] = {24, 24, 18, 12, 9, 9};

// Reverses ME_PackCorner for both corners. The casts to 16 bits restore the sign: a low half of
// 0xFFFF becomes -1.
ME_Rect16 PrivUnpackRect(std::uint32_t iTopLeft, std::uint32_t iBottomRight) {
    ME_Rect16 rect;
    rect.top = static_cast<std::int16_t>(iTopLeft & 0xFFFF);
    rect.left = static_cast<std::int16_t>(iTopLeft >> 16);
    rect.bottom = static_cast<std::int16_t>(iBottomRight & 0xFFFF);
    rect.right = static_cast<std::int16_t>(iBottomRight >> 16);
    return rect;
}

// The record takes ownership of the root, which ME_EndEditing frees. Its layout starts out
// invalid.
ME_Editor* PrivNewRecord(ME_Node* iRoot) {
    auto* editor = new ME_Editor;
    editor->root = iRoot;
    editor->changedFrom = iRoot;
    editor->layoutRoot = iRoot;
    editor->current = iRoot;
    // Points into the library state instead of copying, so a change to the size table reaches
    // every record made here.
    editor->sizeTable = ME_State().sizeTable;
    return editor;
}

} // namespace

ME_LibraryState& ME_State() {
    // Created on the first call and kept until the program ends, so the sizeTable pointers held by
    // records stay valid.
    static ME_LibraryState sState;
    return sState;
}

void ME_Startup() {
    ME_LibraryState& state = ME_State();
    if (!state.started) {
        state.started = true;
        // 0 / 0 and 1 / 0, as the evaluation operations expect them.
        volatile double zero = 0.0;
        // Reading the volatile zero makes both divisions happen at run time, where IEEE arithmetic
        // gives NaN and positive infinity.
        state.notANumber = zero / zero;
        state.infinity = 1.0 / zero;
        for (int i = 0; i < ME_kSizeTableLength; ++i)
            state.sizeTable[i] = kDefaultSizes[i] * 65536;
    }
    // Tested apart from started, because ME_Shutdown frees the handles but leaves started set; a
    // later start then makes only a new table and keeps the sizes.
    if (!ME_HandlesReady())
        (void)ME_InitHandles(kHandleTableEntries);
}

// Editor records are not freed here; their owners end them with ME_EndEditing. Pointers are nulled
// after freeing so that a later start does not meet freed trees.
void ME_Shutdown() {
    ME_LibraryState& state = ME_State();
    ME_FreeNode(state.copyBuffer);
    state.copyBuffer = nullptr;
    state.copyOperatorKind = 0;
    ME_FreeNode(state.rewriteRule);
    state.rewriteRule = nullptr;
    ME_ClearUndo();
    ME_FreeHandles();
}

void ME_ClearUndo() {
    ME_LibraryState& state = ME_State();
    ME_FreeNode(state.undoSnapshot);
    // A null snapshot is what makes ME_CanUndo false; the saved mode and selection may stay, as
    // they belong to a snapshot that is gone.
    state.undoSnapshot = nullptr;
    state.undoPath.clear();
    state.lastCommand = 0;
    state.previousCommand = 0;
}

ME_Editor* ME_BeginEditing(std::uint32_t iFrameTopLeft, std::uint32_t iFrameBottomRight,
                           std::uint32_t iClipTopLeft, std::uint32_t iClipBottomRight) {
    ME_Editor* editor = PrivNewRecord(ME_NewPrompt(nullptr, 0));
    editor->frame = PrivUnpackRect(iFrameTopLeft, iFrameBottomRight);
    editor->clip = PrivUnpackRect(iClipTopLeft, iClipBottomRight);
    ME_State().caretOnFreshSlot = true;
    return editor;
}

ME_Editor* ME_CopyExpression(const ME_Editor* iEditor) {
    // A null record or one without a tree yields a single prompt, which keeps the rule that root
    // is never null.
    ME_Node* root = iEditor && iEditor->root ? ME_CopyTree(iEditor->root) : ME_NewPrompt(nullptr, 0);
    return PrivNewRecord(root);
}

void ME_EndEditing(ME_Editor* iEditor) {
    if (!iEditor)
        return;
    ME_FreeNode(iEditor->root);
    delete iEditor;
}

ME_Editor* ME_GetCurrentEditor() {
    return ME_State().currentEditor;
}

void ME_SetCurrentEditor(ME_Editor* iEditor) {
    ME_LibraryState& state = ME_State();
    state.currentEditor = iEditor;
    // The origin is copied, so a frame changed later takes effect only when the record is set
    // again. Null leaves the last origin in place.
    if (iEditor) {
        state.originY = iEditor->frame.top;
        state.originX = iEditor->frame.left;
    }
}

void ME_SetWrapWidth(ME_Editor* iEditor, std::int32_t iPixels) {
    // Multiplies in 64 bits to avoid signed overflow; the result fits 16.16 only for widths below
    // 32768 pixels. 500 pixels become 32768000.
    iEditor->wrapWidth = static_cast<std::int32_t>(static_cast<std::int64_t>(iPixels) * 65536);
}

void ME_Invalidate(ME_Node* iNode) {
    ME_Editor* editor = ME_State().currentEditor;
    // Only one starting node can be remembered, so a second change before the next layout falls
    // back to the root, which covers both. This must precede the clearing of layoutValid, or each
    // change would look like a second one. A record must be current.
    editor->changedFrom = editor->layoutValid == 1 ? iNode : editor->root;
    editor->layoutRoot = editor->root;
    editor->layoutValid = 0;
    editor->root->width = 0;
    editor->root->ascent = 0;
    editor->root->descent = 0;
}

// Starts above the caret node because a change in it can alter the size and placement of the nodes
// around it. Needs a current record with a caret node.
void ME_InvalidateAroundCaret() {
    ME_Node* current = ME_State().currentEditor->current;
    if (current->parent && current->parent->parent)
        ME_Invalidate(current->parent->parent);
    else if (current->parent)
        ME_Invalidate(current->parent);
    else
        ME_Invalidate(current);
}

void ME_InvalidateCaretNode() {
    ME_Invalidate(ME_State().currentEditor->current);
}

void ME_InvalidateAll() {
    ME_Invalidate(ME_State().currentEditor->root);
}

bool ME_CanUndo() {
    const ME_LibraryState& state = ME_State();
    // The snapshot belongs to the library, not to a record, so this is true whichever record is
    // current.
    return state.currentEditor && state.undoSnapshot;
}

bool ME_CanCopy() {
    const ME_Editor* editor = ME_State().currentEditor;
    if (!editor || !editor->current || editor->current->kind == ME_KIND_prompt)
        return false;
    // The caret modes 3, 4 and 5 fall to the default and give false even when the caret node has
    // content.
    switch (editor->mode) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}
