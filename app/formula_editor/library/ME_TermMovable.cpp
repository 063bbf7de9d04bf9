// ME_TermMovable.cpp: whether a term move would act at the caret.
#include "ME_TermMovable.h"

#include "ME_Editor.h"
#include "ME_ElementInfo.h"

namespace {

// Decides from the caret node's parent, without changing the tree, whether a term can be moved.
// Without a current expression or a caret node, or with the caret at the root, the answer is
// false. Some parent kinds are enough by themselves; for large operators and powers the caret's
// index among the children counts as well.
bool IsLargeOperator(int iKind) {
    return iKind == ME_KIND_sum || iKind == ME_KIND_prod || iKind == ME_KIND_int || iKind == ME_KIND_oint;
}

} // namespace

bool ME_TermMovable() {
    const ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || !editor->current->parent)
        return false;
    const ME_Node* caret = editor->current;
    const ME_Node* parent = caret->parent;
    const int kind = parent->kind;
    if (kind == ME_KIND_plus || kind == ME_KIND_list || kind == ME_KIND_times || kind == ME_KIND_equal ||
        kind == ME_KIND_minus || kind == ME_KIND_id || kind == ME_KIND_over)
        return true;
    // Child 0 is the operator's body; a caret at index 1, for example, does not pass this test.
    if (IsLargeOperator(kind) && caret->index == 0)
        return true;
    // Child 0 is the base, so a caret in the exponent does not pass.
    if (kind == ME_KIND_power && caret->index == 0)
        return true;
    if (kind != ME_KIND_times || !parent->parent)
        return false;
    const ME_Node* outer = parent->parent;
    const int outerKind = outer->kind;
    return outerKind == ME_KIND_plus || outerKind == ME_KIND_equal ||
           (outerKind == ME_KIND_minus && outer->parent && outer->parent->kind == ME_KIND_plus) ||
           (IsLargeOperator(outerKind) && parent->index == 0) ||
           (outerKind == ME_KIND_sqrt && outer->count == 1) || outerKind == ME_KIND_over ||
           outerKind == ME_KIND_id;
}
