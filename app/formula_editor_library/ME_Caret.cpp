// ME_Caret.cpp: setting the caret of the current expression.
#include "ME_Caret.h"

#include "ME_Editor.h"
#include "ME_ElementInfo.h"

// Places the caret by writing the current node and mode of the current editor; without an editor
// nothing happens. The mode stored may differ from the one asked for, and the caret may end on a
// descendant of the given node. The two other setters go through ME_SetCaret and so get the same
// adjustments. ME_HasHighlight only reads the outcome.
void ME_SetCaret(ME_Node* iNode, int iCode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !iNode)
        return;
    ME_Node* node = iNode;
    int code = iCode;
    for (;;) {
        editor->current = node;
        int mode = code;
        if (node->kind == ME_KIND_prompt) {
            mode = 0;
        } else if (code == 5) {
            // Mode 5 survives only on a factor of a product that is not the last one: in a times b
            // it stays on a, but becomes 3 on b.
            const ME_Node* parent = node->parent;
            if (!parent || parent->kind != ME_KIND_times || parent->children.empty() ||
                parent->children.back() == node)
                mode = 3;
        }
        editor->mode = static_cast<std::int16_t>(mode);
        if (node->children.empty())
            return;
        const std::uint8_t syntax = ME_SyntaxClassOf(node->kind);
        if (mode == 3 && (syntax == ME_CLASS_INFIX || syntax == ME_CLASS_PREFIX) &&
            node->kind != ME_KIND_sqrt) {
            // Mode 3 moves on to the last operand, level by level, until a node without children
            // or of another class is reached.
            node = node->children.back();
            code = 3;
        } else if (mode == 4 && (syntax == ME_CLASS_INFIX || syntax == ME_CLASS_POSTFIX)) {
            // The mirror case: mode 4 descends through first operands, and postfix nodes take the
            // place of prefix ones.
            node = node->children.front();
            code = 4;
        } else {
            return;
        }
    }
}

void ME_SetCaretKeepMode(ME_Node* iNode) {
    if (ME_Editor* editor = ME_GetCurrentEditor())
        ME_SetCaret(iNode, editor->mode);
}

void ME_SelectCurrent() {
    if (ME_Editor* editor = ME_GetCurrentEditor())
        ME_SetCaret(editor->current, 0);
}

bool ME_HasHighlight() {
    const ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return false;
    switch (editor->mode) {
    case 0:
        return !(editor->current->kind == ME_KIND_prompt && ME_State().caretOnFreshSlot);
    case 1:
    case 2:
    case 6:
        return true;
    case 7:
        // Equal ends mean an empty selection, which shows no highlight.
        return editor->selStart != editor->selEnd;
    default:
        return false;
    }
}
