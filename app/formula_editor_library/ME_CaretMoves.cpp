// ME_CaretMoves.cpp: moving the caret of the current expression with the keyboard.
#include "ME_CaretMoves.h"

#include "ME_Caret.h"
#include "ME_Editor.h"
#include "ME_ElementInfo.h"
#include "ME_Node.h"
#include "ME_Typing.h"
#include "ME_Undo.h"

namespace {

// Moves the caret by rewriting the current editor's caret node, mode code and selection ends. Each
// public move first checks through Editor() that there is an editor with a caret node, and
// otherwise does nothing. The left and right steps branch on the mode, then on the syntax class of
// the node or its parent, and mostly hand the target to ME_SetCaret, which normalises it. Places
// inside a name are written directly by TextCaret. Some moves run others first, such as narrowing
// a range to one end child, so the caret node has to be read again after such a call.
ME_Editor* Editor() {
    ME_Editor* editor = ME_GetCurrentEditor();
    return editor && editor->current ? editor : nullptr;
}

// A kind that is not valid counts as an atom, so ME_SyntaxClassOf is asked only about valid kinds.
std::uint8_t ClassOf(const ME_Node* iNode) {
    return ME_IsValidKind(iNode->kind) ? ME_SyntaxClassOf(iNode->kind) : std::uint8_t{ME_CLASS_ATOM};
}

// Gives null for an index out of range, which lets callers pass selStart or selStart + 1 without
// checking it first.
ME_Node* Child(const ME_Node* iNode, int iIndex) {
    return iIndex >= 0 && iIndex < iNode->count ? iNode->children[static_cast<std::size_t>(iIndex)] : nullptr;
}

// Sets both selection ends to one position, which makes the selection empty. The position counts
// the characters before the caret: in "ab", 1 lies between a and b. Callers keep it within the
// name or replace the caret right afterwards.
void TextCaret(ME_Editor& ioEditor, ME_Node* iNode, int iPosition) {
    ioEditor.current = iNode;
    ioEditor.mode = 7;
    ioEditor.selStart = static_cast<std::int16_t>(iPosition);
    ioEditor.selEnd = static_cast<std::int16_t>(iPosition);
}

int NameLength(const ME_Node* iNode) {
    return static_cast<int>(iNode->name.size());
}

/// The call whose argument list holds the node, or null.
ME_Node* EnclosingCall(ME_Node* iNode) {
    // The search starts at the parent, so a node that is itself an argument list does not find its
    // own call this way.
    for (ME_Node* node = iNode->parent; node; node = node->parent) {
        if (ME_IsCallArguments(node))
            return node->parent;
    }
    return nullptr;
}

/// Climbs from the node over the kinds that a caret leaves at their end; null past the root.
template <typename Passes> ME_Node* ClimbFrom(ME_Node* iNode, Passes iPasses) {
    // The start node is tested as well, so it is the result when it does not pass.
    ME_Node* node = iNode;
    while (node && iPasses(node))
        node = node->parent;
    return node;
}

// The square root is left out so that a climb stops there and the caret can stand after it, in
// line with the exception ME_SetCaret makes.
bool IsPrefixNotRoot(const ME_Node* iNode) {
    return ClassOf(iNode) == ME_CLASS_PREFIX && iNode->kind != ME_KIND_sqrt;
}

/// The caret after the node reached by climbing from p over prefix (not "sqrt") and infix nodes.
void AfterClimbRight(ME_Node* iParent) {
    // If every ancestor passes, the climb ends in null and the caret stays. After b in a + b with
    // the plus as root, there is nowhere further to go.
    if (ME_Node* node = ClimbFrom(
            iParent, [](const ME_Node* n) { return IsPrefixNotRoot(n) || ClassOf(n) == ME_CLASS_INFIX; }))
        ME_SetCaret(node, 3);
}

/// The caret onto the node after a step right: into enclosing and prefix nodes, over postfix operands.
void StepOnto(ME_Node* iNext) {
    // For a postfix node the caret lands after the operand but still before the end of the whole
    // node, so the next step right can pass the postfix part.
    const std::uint8_t syntax = ClassOf(iNext);
    if ((syntax == ME_CLASS_ENCLOSING || syntax == ME_CLASS_PREFIX) && iNext->count > 0)
        ME_SetCaret(Child(iNext, 0), 4);
    else if (syntax == ME_CLASS_POSTFIX && iNext->count > 0)
        ME_SetCaret(Child(iNext, 0), 3);
    else
        ME_SetCaret(iNext, 3);
}

/// Entering a node from the left (the caret before it).
void EnterFromLeft(ME_Editor& ioEditor, ME_Node* iNode) {
    if (iNode->kind == ME_KIND_string) {
        // Position 0 is a place of its own only in a quoted name. In an unquoted one it equals the
        // caret before the node, so the step passes the first character: "ab" is entered at 1, and
        // "a" is left behind at once.
        if (iNode->quoted)
            TextCaret(ioEditor, iNode, 0);
        else if (NameLength(iNode) > 1)
            TextCaret(ioEditor, iNode, 1);
        else
            ME_SetCaret(iNode, 3);
        return;
    }
    const std::uint8_t syntax = ClassOf(iNode);
    if ((syntax == ME_CLASS_PREFIX || syntax == ME_CLASS_ENCLOSING) && iNode->count > 0)
        ME_SetCaret(Child(iNode, 0), 4);
    else
        ME_SetCaret(iNode, 3);
}

/// An arrow from a selected node: a node's caret goes beside it; a prompt's to the nearest leaf beside it,
/// or out of the call whose argument list holds it.
void FromSelected(ME_Node* iCurrent, bool iRight) {
    const int beside = iRight ? 3 : 4;
    if (iCurrent->kind != ME_KIND_prompt) {
        ME_SetCaret(iCurrent, beside);
    } else if (ME_Node* node = iRight ? ME_NextAfter(iCurrent) : ME_PreviousBefore(iCurrent)) {
        // The leaf is approached from the near side: 7 - 3 = 4 puts the caret before the next leaf
        // on the way right, and 7 - 4 = 3 after the previous leaf on the way left.
        ME_SetCaret(iRight ? ME_FirstLeaf(node) : ME_LastLeaf(node), 7 - beside);
    } else if (ME_Node* call = EnclosingCall(iCurrent)) {
        ME_SetCaret(call, beside);
    }
}

void PrivCaretLeft(ME_Editor& ioEditor) {
    ME_Node* current = ioEditor.current;
    ME_Node* parent = current->parent;
    switch (ioEditor.mode) {
    case 0:
        FromSelected(current, false);
        break;
    case 1:
        // ME_CaretDown selects child selStart of the range and so changes the caret node. The next
        // line must therefore read ioEditor.current and not the local copy.
        ME_CaretDown();
        ME_SetCaret(ioEditor.current, 4);
        break;
    case 2:
        if (ClassOf(current) == ME_CLASS_INFIX) {
            // An operator selection holds the index of the operand to its left. In a + b + c with
            // selStart 1, left goes after b and right, using selStart + 1, before c.
            if (ME_Node* operand = Child(current, ioEditor.selStart))
                ME_SetCaret(operand, 3);
        } else if (ClassOf(current) == ME_CLASS_PREFIX) {
            ME_SetCaret(current, 4);
        }
        break;
    case 3:
    case 5: {
        const std::uint8_t syntax = ClassOf(current);
        // Mirrors EnterFromLeft: a quoted name is entered after its last character, an unquoted
        // one before it. "abc" is entered at 3 when quoted and at 2 when not, while a single
        // unquoted character is stepped over whole.
        if (current->kind == ME_KIND_string) {
            if (current->quoted)
                TextCaret(ioEditor, current, NameLength(current));
            else if (NameLength(current) > 1)
                TextCaret(ioEditor, current, NameLength(current) - 1);
            else
                ME_SetCaret(current, 4);
        } else if ((syntax == ME_CLASS_POSTFIX || syntax == ME_CLASS_ENCLOSING) && current->count > 0) {
            ME_SetCaret(Child(current, 0), 3);
        } else if (syntax == ME_CLASS_PREFIX && current->count > 0) {
            ME_SetCaret(Child(current, 0), 4);
        } else {
            ME_SetCaret(current, 4);
        }
        break;
    }
    case 4:
        if (!parent)
            break;
        if (ClassOf(parent) == ME_CLASS_PREFIX || ClassOf(parent) == ME_CLASS_ENCLOSING) {
            ME_SetCaret(parent, 4);
        } else if (ME_Node* previous = ME_PreviousBefore(current)) {
            // The last leaf is used so that the caret ends up deep in the previous subtree,
            // directly beside what was passed.
            ME_SetCaret(ME_LastLeaf(previous), 3);
        } else if (ME_Node* node = ClimbFrom(parent, [](const ME_Node* n) {
                       // With nothing earlier, the enclosing infix and postfix nodes are skipped,
                       // because a caret before them would be normalised back to before their
                       // first child.
                       return ClassOf(n) == ME_CLASS_POSTFIX || ClassOf(n) == ME_CLASS_INFIX;
                   })) {
            ME_SetCaret(node, 4);
        }
        break;
    case 6:
        ME_CaretDown();
        break;
    case 7: {
        // Counts from selEnd, so a selection of several characters collapses to one place left of
        // its end.
        const int position = ioEditor.selEnd - 1;
        TextCaret(ioEditor, current, position);
        // The step leaves the name below 0 when it is quoted and already at 0 when it is not: from
        // 1 in an unquoted "ab" the caret goes before the name.
        if (position < 0 || (position == 0 && !current->quoted))
            ME_SetCaret(current, 4);
        break;
    }
    default:
        break;
    }
}

} // namespace

void ME_CaretRight() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    ME_Node* current = editor->current;
    ME_Node* parent = current->parent;
    switch (editor->mode) {
    case 0:
        FromSelected(current, true);
        break;
    case 1:
        ME_CaretToLastChild();
        ME_SetCaret(editor->current, 3);
        break;
    case 2:
        if (ClassOf(current) == ME_CLASS_INFIX) {
            // The operand to the right of the operator has the index after selStart.
            if (ME_Node* operand = Child(current, editor->selStart + 1))
                ME_SetCaret(operand, 4);
        } else if (ClassOf(current) == ME_CLASS_PREFIX && current->count > 0) {
            ME_SetCaret(Child(current, 0), 4);
        }
        break;
    case 3:
        if (!parent)
            break;
        // The square root has to be tested before the prefix class, or a caret at the end of its
        // content would skip the place after the root.
        if (ClassOf(parent) == ME_CLASS_POSTFIX || parent->kind == ME_KIND_sqrt) {
            ME_SetCaret(parent, 3);
        } else if (ClassOf(parent) == ME_CLASS_PREFIX) {
            if (ME_Node* next = ME_NextAfter(current))
                StepOnto(next);
            else
                AfterClimbRight(parent);
        } else if (ClassOf(parent) == ME_CLASS_ENCLOSING) {
            ME_SetCaret(parent, 3);
        } else if (ME_Node* next = ME_NextAfter(current)) {
            ME_SetCaret(next, 4);
        } else {
            AfterClimbRight(parent);
        }
        break;
    case 4:
        EnterFromLeft(*editor, current);
        break;
    case 5:
        if (parent && ClassOf(parent) == ME_CLASS_POSTFIX) {
            ME_SetCaret(parent, 3);
        } else if (ME_Node* next = ME_NextAfter(current)) {
            // From between two factors a name is entered directly, without a stop before it: with
            // "ab" as the next factor the caret goes to position 1. Other factors are handled by
            // StepOnto.
            if (next->kind == ME_KIND_string)
                EnterFromLeft(*editor, next);
            else
                StepOnto(next);
        }
        break;
    case 6:
        ME_CaretToLastChild();
        break;
    case 7: {
        const int position = editor->selEnd + 1;
        TextCaret(*editor, current, position);
        // Position equal to the length is still inside a quoted name but already outside an
        // unquoted one. For "ab", a step to 2 stays inside only with quotes, and a step to 3
        // leaves.
        if (position > NameLength(current) || (position == NameLength(current) && !current->quoted))
            ME_SetCaret(current, 3);
        break;
    }
    default:
        break;
    }
}

void ME_CaretLeft() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    PrivCaretLeft(*editor);
    // The caret never stops between a function's name and its parentheses.
    if (ME_IsCallArguments(editor->current) && (editor->mode == 0 || editor->mode == 4))
        PrivCaretLeft(*editor);
}

void ME_CaretUp() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    // Going up takes two stages: a caret first selects its own node, and only a node already
    // selected gives way to its parent.
    if (editor->mode != 0) {
        ME_SelectCurrent();
        return;
    }
    ME_Node* parent = editor->current->parent;
    if (!parent)
        return;
    ME_SetCaret(ME_IsCallArguments(parent) ? parent->parent : parent, 0);
}

void ME_CaretDown() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    ME_Node* current = editor->current;
    const int mode = editor->mode;
    if (current->count == 0) {
        if (mode == 0) {
            ME_SetCaret(current, 3);
        } else if (mode == 3 && current->parent) {
            // The climb starts at the parent and here passes the square root too, unlike the step
            // right. Without a node to stop at, the caret stays.
            if (ME_Node* node = ClimbFrom(current->parent, [](const ME_Node* n) {
                    return ClassOf(n) == ME_CLASS_PREFIX || ClassOf(n) == ME_CLASS_INFIX;
                }))
                ME_SetCaret(node, 3);
        }
        return;
    }
    if (mode == 2)
        return;
    if (mode == 1 || mode == 6) {
        if (ME_Node* child = Child(current, editor->selStart))
            ME_SetCaret(child, 0);
        return;
    }
    ME_Node* first = Child(current, 0);
    // Skips the parentheses of a call, so that going down from f(x) reaches x and not the argument
    // list around it.
    if (ME_IsCallParent(current->kind) && first->kind == ME_KIND_id && first->count > 0)
        first = Child(first, 0);
    ME_SetCaretKeepMode(first);
}

void ME_CaretToLastChild() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    ME_Node* current = editor->current;
    if (editor->mode == 1 || editor->mode == 6) {
        // The far end of the range is used here, whereas ME_CaretDown takes selStart.
        if (ME_Node* child = Child(current, editor->selEnd))
            ME_SetCaret(child, 0);
    } else if (current->count > 0 && editor->mode != 2) {
        ME_SetCaretKeepMode(current->children.back());
    }
}

void ME_NextLeaf() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    ME_Node* next = ME_NextAfter(editor->current);
    ME_SetCaret(ME_FirstLeaf(next ? next : editor->root), 0);
}

void ME_PreviousLeaf() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    ME_Node* previous = ME_PreviousBefore(editor->current);
    ME_SetCaret(ME_LastLeaf(previous ? previous : editor->root), 0);
}

void ME_NextPrompt() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    for (ME_Node* node = ME_NextInPreorder(editor->current, editor->root); node;
         node = ME_NextInPreorder(node, editor->root)) {
        if (node->kind == ME_KIND_prompt) {
            ME_SetCaret(node, 0);
            return;
        }
    }
    // Starts over from the root. This pass can reach the starting node again, so a lone prompt
    // stays selected, and without a prompt nothing changes.
    for (ME_Node* node = editor->root; node; node = ME_NextInPreorder(node, editor->root)) {
        if (node->kind == ME_KIND_prompt) {
            ME_SetCaret(node, 0);
            return;
        }
    }
}

void ME_CaretHome() {
    if (Editor()) {
        ME_SelectAll();
        ME_CaretLeft();
    }
}

void ME_CaretEnd() {
    if (Editor()) {
        ME_SelectAll();
        ME_CaretRight();
    }
}

void ME_LeaveBrackets() {
    ME_Editor* editor = Editor();
    if (!editor)
        return;
    // The search begins above the caret node, so a repeated call moves out by one more level of
    // parentheses.
    for (ME_Node* node = editor->current->parent; node; node = node->parent) {
        if (node->kind == ME_KIND_id) {
            editor->current = node;
            editor->mode = 3;
            return;
        }
    }
}
