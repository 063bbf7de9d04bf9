// ME_TermMovable.cpp: whether the caret node can be moved as a term or a factor.
#include "ME_TermMovable.h"

#include "ME_Editor.h"

namespace {

bool PrivIsLargeOperator(int iKind) {
    return iKind == ME_KIND_sum || iKind == ME_KIND_prod || iKind == ME_KIND_int || iKind == ME_KIND_oint;
}

} // namespace

bool ME_TermMovable() {
    const ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || !editor->current->parent)
        return false;
    const ME_Node* node = editor->current;
    const ME_Node* parent = node->parent;
    const int kind = parent->kind;
    if (kind == ME_KIND_plus || kind == ME_KIND_list || kind == ME_KIND_times || kind == ME_KIND_equal ||
        kind == ME_KIND_minus || kind == ME_KIND_id || kind == ME_KIND_over)
        return true;
    if (PrivIsLargeOperator(kind) && node->index == 0)
        return true;
    if (kind == ME_KIND_power && node->index == 0)
        return true;
    if (node->kind != ME_KIND_times)
        return false;
    // A product as a whole.
    if (kind == ME_KIND_plus || kind == ME_KIND_equal || kind == ME_KIND_over || kind == ME_KIND_id)
        return true;
    if (kind == ME_KIND_minus && parent->parent && parent->parent->kind == ME_KIND_plus)
        return true;
    if (PrivIsLargeOperator(kind) && node->index == 0)
        return true;
    return kind == ME_KIND_sqrt && parent->count == 1;
}
