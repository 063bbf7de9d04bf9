// ME_Delete.cpp: the delete command and its building blocks.
#include "ME_Delete.h"

#include "ME_Caret.h"
#include "ME_CaretMoves.h"
#include "ME_CopyBuffer.h"
#include "ME_Editor.h"
#include "ME_ElementInfo.h"
#include "ME_Number.h"
#include "ME_Typing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

ME_Editor& Editor() {
    return *ME_GetCurrentEditor();
}

ME_Node* Child(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

std::uint8_t ClassOf(int iKind) {
    return ME_IsValidKind(iKind) ? ME_SyntaxClassOf(iKind) : std::uint8_t{ME_CLASS_ATOM};
}

void PlaceCaret(ME_Node* iNode, int iMode) {
    Editor().current = iNode;
    Editor().mode = static_cast<std::int16_t>(iMode);
}

bool IsSign(const ME_Node* iNode) {
    return iNode->kind == ME_KIND_minus || iNode->kind == ME_KIND_pm || iNode->kind == ME_KIND_mp;
}

/// A sign that is a later term of a sum.
bool IsLaterSignedTerm(const ME_Node* iNode) {
    return IsSign(iNode) && iNode->count == 1 && iNode->parent && iNode->parent->kind == ME_KIND_plus &&
           iNode->index >= 1;
}

/// The brackets of a function-like element ("sin" ... "sqrt", "ln", "exp", "customfxn" ... "switch").
bool IsFunctionBrackets(const ME_Node* iNode) {
    return ME_IsCallArguments(iNode);
}

bool IsLargeOperatorOrSubstitution(int iKind) {
    return iKind == ME_KIND_substitution || (iKind >= ME_KIND_sum && iKind <= ME_KIND_bigcap);
}

/// Replaces a one-child node by its child; the node keeps its record.
void Unwrap(ME_Node* ioNode) {
    ME_Node* child = Child(ioNode, 0);
    ME_RemoveChild(ioNode, 0);
    ME_MoveInto(child, ioNode);
}

/// Removes a prefix element selected as an operator.
void DeletePrefixOperator(ME_Node* ioNode, bool iForTyping) {
    if (IsLaterSignedTerm(ioNode)) {
        ME_Node* sum = ioNode->parent;
        const int index = ioNode->index;
        Unwrap(ioNode);
        ME_RemoveOperator(sum, index - 1);
        return;
    }
    Unwrap(ioNode);
    if (iForTyping)
        PlaceCaret(ioNode, 4);
    else
        ME_SetCaret(ioNode, 4);
}

void DeleteSelectedOperator(bool iForTyping) {
    ME_Editor& editor = Editor();
    if (editor.mode != 2)
        return;
    ME_Node* node = editor.current;
    const int kind = node->kind;
    if (ClassOf(kind) == ME_CLASS_PREFIX && node->count == 1) {
        DeletePrefixOperator(node, iForTyping);
    } else if (kind == ME_KIND_bullet || kind == ME_KIND_cross || kind == ME_KIND_div ||
               kind == ME_KIND_fract || ClassOf(kind) == ME_CLASS_INFIX) {
        ME_RemoveOperator(node, editor.selStart);
    }
}

void CutNumber(ME_Node* ioNumber) {
    ME_Number& number = *ioNumber->number;
    const std::size_t length = strnlen(number.typed, ME_kTypedLength);
    if (length <= 1 || !std::isfinite(number.value)) {
        ME_ClearToPrompt(ioNumber);
        return;
    }
    const std::string typed(number.typed, length - 1);
    ME_SetTyped(number, typed);
    number.value = ME_ValueOfTyped(typed);
}

void DeleteBackward() {
    ME_Node* node = Editor().current;
    for (;;) {
        if (node->kind == ME_KIND_string) {
            ME_DeleteLastNameCharacter();
            return;
        }
        if (IsFunctionBrackets(node)) {
            ME_ClearToPrompt(node->parent);
            return;
        }
        const std::uint8_t syntax = ClassOf(node->kind);
        if (node->count == 1 && (syntax == ME_CLASS_POSTFIX || syntax == ME_CLASS_ENCLOSING)) {
            if (node->kind == ME_KIND_id)
                Child(node, 0)->flattened = 1;
            Unwrap(node);
            ME_SetCaret(node, 3);
            return;
        }
        if (ME_IsEditableNumber(node)) {
            CutNumber(node);
            return;
        }
        if ((node->kind == ME_KIND_times || node->kind == ME_KIND_plus) && node->count > 0) {
            node = node->children.back();
            PlaceCaret(node, 3);
            continue;
        }
        break;
    }
    ME_ClearToPrompt(node);
    ME_Node* current = Editor().current;
    if (current->kind == ME_KIND_prompt && current->parent && current->parent->kind == ME_KIND_times)
        ME_CollapseEmptySlot();
}

void DeleteBefore() {
    ME_Node* node = Editor().current;
    for (;;) {
        ME_Node* parent = node->parent;
        if (!parent)
            return;
        const std::uint8_t syntax = ClassOf(parent->kind);
        if (parent->count == 1 && (syntax == ME_CLASS_PREFIX || syntax == ME_CLASS_ENCLOSING)) {
            DeletePrefixOperator(parent, false);
            return;
        }
        if ((syntax == ME_CLASS_INFIX || syntax == ME_CLASS_TEMPLATE) && node->index > 0) {
            ME_RemoveOperator(parent, node->index - 1);
            return;
        }
        if (node->index == 0 && (syntax == ME_CLASS_INFIX || syntax == ME_CLASS_POSTFIX)) {
            node = parent;
            continue;
        }
        return;
    }
}

void DeleteInName() {
    ME_Editor& editor = Editor();
    ME_Node* node = editor.current;
    const int length = static_cast<int>(node->name.size());
    const int low = std::min(editor.selStart, editor.selEnd);
    const int high = std::max(editor.selStart, editor.selEnd);
    if (length == 0 || (low <= 0 && high >= length)) {
        ME_ClearToPrompt(node);
        return;
    }
    if (editor.selStart == editor.selEnd) {
        if (editor.selStart <= 0)
            return;
        --editor.selStart;
    }
    ME_Clear();
}

/// The bit of the chem script at child position i (children follow the base in bit order).
int ChemBitAt(const ME_Node* iChem, int iIndex) {
    int position = 0;
    for (int bit = 0; bit < 4; ++bit) {
        if ((iChem->bits >> bit) & 1) {
            if (++position == iIndex)
                return bit;
        }
    }
    return -1;
}

/// A script element whose scripts are all of one kind becomes an "indexes".
void TensorToIndexesIfUniform(ME_Node* ioTensor) {
    if (ioTensor->kind != ME_KIND_tensor)
        return;
    const int indices = ioTensor->count - 1;
    if (indices <= 0)
        return;
    const std::uint32_t mask = indices >= 32 ? 0xFFFFFFFFu : (1u << indices) - 1;
    const std::uint32_t upper = ioTensor->bits & mask;
    if (upper != 0 && upper != mask)
        return;
    ioTensor->kind = ME_KIND_indexes;
    ioTensor->bits = 0;
    ioTensor->rows = static_cast<std::int16_t>(upper == 0 ? 0 : indices);
    ioTensor->columns = static_cast<std::int16_t>(upper == 0 ? indices : 0);
}

void CaretAfter(ME_Node* iNode) {
    ME_SetCaret(iNode, 3);
}

} // namespace

void ME_MakePrompt(ME_Node* ioNode) {
    ME_FreeDescendants(ioNode);
    ME_ReleaseContent(ioNode);
    ioNode->kind = ME_KIND_prompt;
    ioNode->charStyle = 0;
    ioNode->charCode = 0;
    ioNode->rows = 0;
    ioNode->columns = 0;
    ioNode->bits = 0;
    ioNode->variant = 0;
    ioNode->flattened = 0;
    ioNode->slant = 0;
    ioNode->weight = 0;
    ioNode->pointSize = 0;
    ioNode->font = 0;
    ioNode->quoted = 0;
    ioNode->functionId = -1;
}

void ME_ClearToPrompt(ME_Node* ioNode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !ioNode)
        return;
    if (!(ioNode == editor->root && ioNode->kind == ME_KIND_prompt))
        ME_MakePrompt(ioNode);
    PlaceCaret(ioNode, 0);
    if (ioNode->parent && ioNode->parent->kind == ME_KIND_times)
        ME_CollapseEmptySlot();
}

ME_Node* ME_RemoveSlot(ME_Node* ioNode, int iIndex) {
    if (iIndex < 0 || iIndex >= ioNode->count)
        return ioNode;
    const int kind = ioNode->kind;
    if (ioNode->count == 1) {
        Unwrap(ioNode);
        return ioNode;
    }
    if (ioNode->count == 2 && kind != ME_KIND_matrix &&
        !(kind >= ME_KIND_optotal && kind <= ME_KIND_bigcap)) {
        ME_DeleteChild(ioNode, iIndex);
        return ioNode;
    }
    ME_DropChild(ioNode, iIndex);
    return Child(ioNode, std::max(iIndex - 1, 0));
}

void ME_RemoveOperator(ME_Node* ioNode, int iIndex) {
    if (!ioNode || iIndex < 0 || iIndex + 1 >= ioNode->count)
        return;
    ME_Node* taken = Child(ioNode, iIndex);
    ME_Node* last = taken->kind == ME_KIND_times && taken->count > 0 ? taken->children.back() : taken;
    ME_RemoveChild(ioNode, iIndex);
    ME_Node* next = Child(ioNode, iIndex);
    ME_Node* product = next;
    if (next->kind == ME_KIND_times) {
        next->children.insert(next->children.begin(), taken);
        ME_Renumber(next, 0);
    } else {
        product = ME_NewNode(ME_KIND_times, 0);
        product->children = {taken, next};
        ME_Renumber(product, 0);
        ioNode->children[static_cast<std::size_t>(iIndex)] = product;
        ME_Renumber(ioNode, iIndex);
    }
    if (taken->kind == ME_KIND_times)
        (void)ME_SpliceChild(product, taken->index);
    if (ioNode->count == 1) {
        ME_RemoveChild(ioNode, 0);
        ME_MoveInto(product, ioNode);
    }
    ME_SetCaret(last, 5);
}

void ME_CollapseEmptySlot() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || editor->current->kind != ME_KIND_prompt)
        return;
    ME_Node* slot = editor->current;
    ME_Node* parent = slot->parent;
    if (!parent)
        return;
    int index = slot->index;
    ME_Node* minus = nullptr;
    if (parent->kind == ME_KIND_minus && parent->parent && parent->parent->kind == ME_KIND_plus) {
        minus = parent;
        index = parent->index;
        parent = parent->parent;
    }
    const int kind = parent->kind;
    if (kind == ME_KIND_id && IsFunctionBrackets(parent) && parent->parent->kind != ME_KIND_switch) {
        ME_ClearToPrompt(parent->parent);
        return;
    }
    if (kind == ME_KIND_indexes) {
        if (index == 0) {
            ME_CaretUp();
            return;
        }
        if (index <= parent->columns)
            --parent->columns;
        else
            --parent->rows;
        CaretAfter(ME_RemoveSlot(parent, index));
        return;
    }
    if (kind == ME_KIND_chem) {
        if (index == 0) {
            ME_CaretUp();
            return;
        }
        const int bit = ChemBitAt(parent, index);
        if (bit >= 0)
            parent->bits &= ~(1u << bit);
        ME_Node* before = ME_RemoveSlot(parent, index);
        if (parent->kind == ME_KIND_chem && (parent->bits & 0x5u) == 0) {
            // Only post-scripts are left: base, post-superscript, post-subscript in bit order.
            const bool hasSuper = (parent->bits & 0x2u) != 0;
            const bool hasSub = (parent->bits & 0x8u) != 0;
            if (hasSuper && hasSub && parent->count == 3)
                std::swap(parent->children[1], parent->children[2]);
            parent->kind = ME_KIND_indexes;
            parent->bits = 0;
            parent->rows = static_cast<std::int16_t>(hasSuper ? 1 : 0);
            parent->columns = static_cast<std::int16_t>(hasSub ? 1 : 0);
            ME_Renumber(parent, 0);
        }
        CaretAfter(before);
        return;
    }
    if (kind == ME_KIND_tensor) {
        if (index == 0) {
            ME_CaretUp();
            return;
        }
        // Child i's bit is i - 1; the bits of the later indices move down by one.
        const std::uint32_t low = index >= 2 ? parent->bits & ((1u << (index - 1)) - 1) : 0;
        const std::uint32_t high = index < 32 ? parent->bits >> index : 0;
        parent->bits = low | (index - 1 < 32 ? high << (index - 1) : 0);
        ME_Node* before = ME_RemoveSlot(parent, index);
        TensorToIndexesIfUniform(parent);
        CaretAfter(before);
        return;
    }
    if (kind == ME_KIND_matrix) {
        if ((parent->rows == 1 || parent->columns == 1) && parent->count > 1) {
            if (parent->rows == 1)
                --parent->columns;
            else
                --parent->rows;
            CaretAfter(ME_RemoveSlot(parent, index));
        } else {
            ME_CaretUp();
        }
        return;
    }
    if (kind == ME_KIND_id && parent->parent && parent->parent->kind == ME_KIND_switch) {
        ME_Node* sw = parent->parent;
        const int at = parent->index;
        if (at >= 3 && at % 2 == 1 && at + 1 < sw->count) {
            ME_DropChild(sw, at + 1);
            ME_DropChild(sw, at);
            ME_SetCaret(Child(sw, at - 1), 0);
            return;
        }
        // Any other brackets in a switch go as brackets elsewhere do (below).
    }
    if (kind == ME_KIND_if || kind == ME_KIND_switch)
        return;
    if (index > 0 || parent->count == 1 || !IsLargeOperatorOrSubstitution(kind)) {
        if (minus)
            Unwrap(minus);
        ME_Node* result = ME_RemoveSlot(parent, index);
        if (result == parent)
            ME_SetCaret(parent, index > 0 ? 3 : 4);
        else
            ME_SetCaret(index > 0 ? result : Child(parent, 0), index > 0 ? 3 : 4);
        return;
    }
    ME_CaretUp();
}

void ME_DeleteSelectedOperator() {
    if (ME_GetCurrentEditor())
        DeleteSelectedOperator(false);
}

void ME_DeleteSelectedOperatorForTyping() {
    if (ME_GetCurrentEditor())
        DeleteSelectedOperator(true);
}

void ME_DeleteLastNameCharacter() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || editor->current->kind != ME_KIND_string)
        return;
    ME_Node* node = editor->current;
    if (node->name.size() < 2) {
        ME_ClearToPrompt(node);
        return;
    }
    node->name.pop_back();
    if (node->quoted) {
        editor->mode = 7;
        editor->selStart = static_cast<std::int16_t>(node->name.size());
        editor->selEnd = editor->selStart;
    }
}

void ME_Delete() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    if (editor->mode == 1)
        ME_GroupRange();
    switch (editor->mode) {
    case 0:
        if (editor->current->kind == ME_KIND_prompt)
            ME_CollapseEmptySlot();
        else if (!IsFunctionBrackets(editor->current))
            ME_ClearToPrompt(editor->current);
        break;
    case 2:
        ME_DeleteSelectedOperator();
        break;
    case 3:
    case 5:
        DeleteBackward();
        break;
    case 4:
        DeleteBefore();
        break;
    case 6:
        ME_DeleteMatrixBlock();
        break;
    case 7:
        if (editor->current->kind == ME_KIND_string)
            DeleteInName();
        break;
    default:
        break;
    }
    ME_InvalidateAll();
}
