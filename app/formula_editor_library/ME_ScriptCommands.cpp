// ME_ScriptCommands.cpp: script, limit, matrix, variant and decoration commands.
#include "ME_ScriptCommands.h"

#include "ME_Caret.h"
#include "ME_Editor.h"
#include "ME_ElementInfo.h"
#include "ME_SymbolInfo.h"
#include "ME_TextForm.h"
#include "ME_Typing.h"

#include <bit>

namespace {

// Edits the expression around the editor's current node: it adds script, matrix and operator
// slots, changes variants and sets character decorations. ME_RunScriptCommand dispatches a code to
// one of the public functions, which check that there is an editor and a current node before the
// helpers use them unchecked. Script elements keep their base as child 0 and describe the other
// children by rows and columns (indexes) or by bits (chem, tensor). These fields and the child
// order must change together, or later commands take one script for another.
constexpr int kMostTensorIndices = 31; // one mask bit per index

// Dereferences the current editor without a check, so callers must have made sure that there is
// one.
ME_Editor& Editor() {
    return *ME_GetCurrentEditor();
}

ME_Node* Child(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

/// Inserts a new slot at the position and selects it.
ME_Node* NewSlotAt(ME_Node* ioNode, int iIndex) {
    ME_InsertPrompt(ioNode, iIndex);
    ME_Node* slot = Child(ioNode, iIndex);
    ME_SetCaret(slot, 0);
    return slot;
}

// Children are the base, then columns subscripts, then rows superscripts. The new slot goes after
// the last subscript: with one of each, columns becomes 2, the slot is child 2 and the superscript
// moves to child 3.
void IndexesGetsSubscript(ME_Node* ioNode) {
    if (ioNode->columns >= ME_kMaxMatrixDimension)
        return;
    ++ioNode->columns;
    NewSlotAt(ioNode, ioNode->columns);
}

// Superscripts end the child list, so the new one goes at count and no other child shifts.
void IndexesGetsSuperscript(ME_Node* ioNode) {
    if (ioNode->rows >= ME_kMaxMatrixDimension)
        return;
    ++ioNode->rows;
    NewSlotAt(ioNode, ioNode->count);
}

// Child k of a tensor is upper when bit k - 1 is set. With two indices present the new one is
// child 3 and uses bit 2; the bit is cleared explicitly for a lower index, so that no stale value
// decides its side.
void TensorGetsIndex(ME_Node* ioNode, bool iUpper) {
    const int indices = ioNode->count - 1;
    if (indices >= kMostTensorIndices)
        return;
    if (iUpper)
        ioNode->bits |= 1u << indices;
    else
        ioNode->bits &= ~(1u << indices);
    NewSlotAt(ioNode, ioNode->count);
}

/// Wraps the node into a new script element with one new slot, which is selected.
void WrapWithScript(ME_Node* ioNode, int iKind) {
    // The node to wrap may be an ancestor of the caret's node, so it is made current before
    // ME_Wrap is called.
    Editor().current = ioNode;
    ME_Node* wrapper = ME_Wrap(iKind, 2, 0);
    if (!wrapper)
        return;
    // The layout fields start from zero here; the caller then records which script the one new
    // slot is.
    wrapper->rows = 0;
    wrapper->columns = 0;
    wrapper->bits = 0;
}

bool ChemHas(const ME_Node* iChem, int iBit) {
    return (iChem->bits >> iBit) & 1u;
}

// Chooses the element that receives the script, in order: the indexes element around the node, the
// node itself, a free corner of a chem element, or else a new indexes element. For x with the
// single subscript i and the caret on i, a superscript goes to x, but a subscript wraps i and so
// becomes a subscript of i.
void AddScript(bool iSubscript) {
    ME_Editor& editor = Editor();
    const int mode = editor.mode;
    if (mode == 1 || mode == 4 || mode == 6 || mode == 7)
        return;
    // Chem bits stand for pre-superscript (0), post-superscript (1), pre-subscript (2) and
    // post-subscript (3). The children after the base follow the same order, one for each set bit.
    const int postBit = iSubscript ? 3 : 1;
    ME_Node* p = editor.current;
    ME_Node* q = p->parent;
    if (Is(q, ME_KIND_chem) && !ChemHas(q, postBit)) {
        p = q;
        q = p->parent;
    }
    const auto gets = [iSubscript](ME_Node* ioIndexes) {
        if (iSubscript)
            IndexesGetsSubscript(ioIndexes);
        else
            IndexesGetsSuperscript(ioIndexes);
    };
    // A script of the other sort, or for a superscript also the base, passes the command on to the
    // surrounding element. Positions up to columns are the base and the subscripts, those above it
    // superscripts.
    const bool amongOthers = Is(q, ME_KIND_indexes) && mode == 0 && p->parent == q &&
                             (iSubscript ? p->index > q->columns : p->index <= q->columns);
    if (amongOthers) {
        gets(q);
    } else if (Is(p, ME_KIND_indexes)) {
        gets(p);
    } else if (Is(q, ME_KIND_indexes) && (iSubscript ? q->columns : q->rows) == 0) {
        gets(q);
    } else if (Is(p, ME_KIND_chem) && !ChemHas(p, postBit)) {
        // The slot's position is one past the base plus the number of lower bits set. With both
        // pre-scripts and a post-superscript present (0x7), the post-subscript becomes child 4.
        const int at = iSubscript ? 1 + std::popcount(p->bits & 0x7u) : 1 + static_cast<int>(ChemHas(p, 0));
        p->bits |= 1u << postBit;
        NewSlotAt(p, at);
    } else {
        WrapWithScript(p, ME_KIND_indexes);
        // p was not an indexes element before this branch, so the kind shows whether the wrapping
        // took place.
        if (Is(p, ME_KIND_indexes)) {
            p->columns = iSubscript ? 1 : 0;
            p->rows = iSubscript ? 0 : 1;
        }
    }
}

// Pre-scripts exist in chem elements, so an indexes element with at most one script of each sort
// is first converted into one. A larger one does not fit the four corners and is wrapped whole as
// the base of a new chem element.
void AddPreScript(bool iSubscript) {
    ME_Editor& editor = Editor();
    if (editor.mode == 1 || editor.mode == 4)
        return;
    const int bit = iSubscript ? 2 : 0;
    ME_Node* p = editor.current;
    ME_Node* q = p->parent;
    const auto smallIndexes = [](const ME_Node* iNode) {
        return Is(iNode, ME_KIND_indexes) && iNode->columns <= 1 && iNode->rows <= 1 &&
               iNode->count == iNode->rows + iNode->columns + 1;
    };
    // From the base of a chem or small indexes element the command moves up to that element, so
    // that the pre-script joins the existing scripts instead of nesting inside the base.
    if (q && p->index == 0 && !Is(p, ME_KIND_indexes) && !Is(p, ME_KIND_chem) &&
        (Is(q, ME_KIND_chem) || smallIndexes(q)))
        p = q;
    if (smallIndexes(p)) {
        const bool hasSub = p->columns == 1;
        const bool hasSuper = p->rows == 1;
        // Children base, subscript, superscript become base, post-superscript, post-subscript.
        if (hasSub && hasSuper)
            std::swap(p->children[1], p->children[2]);
        ME_Renumber(p, 0);
        p->kind = ME_KIND_chem;
        p->rows = 0;
        p->columns = 0;
        // An element with both scripts gets 0xA. A pre-subscript added next goes to child 2,
        // between the post-superscript and the post-subscript, and makes it 0xE.
        p->bits = (hasSuper ? 0x2u : 0u) | (hasSub ? 0x8u : 0u);
    }
    if (Is(p, ME_KIND_chem) && !ChemHas(p, bit)) {
        const int at = iSubscript ? 1 + static_cast<int>(ChemHas(p, 0)) + static_cast<int>(ChemHas(p, 1)) : 1;
        p->bits |= 1u << bit;
        NewSlotAt(p, at);
        return;
    }
    WrapWithScript(p, ME_KIND_chem);
    if (Is(p, ME_KIND_chem))
        p->bits = 1u << bit;
}

// Stops at the innermost matrix, even when its dimensions do not match its child count; then it
// gives null rather than trying an outer one. Callers can therefore compute cell positions from
// rows and columns.
ME_Node* NearestMatrix() {
    ME_Node* node = Editor().current;
    while (node && node->kind != ME_KIND_matrix)
        node = node->parent;
    if (node && (node->rows <= 0 || node->columns <= 0 || node->rows * node->columns != node->count))
        return nullptr;
    return node;
}

bool IsLargeOperatorElement(int iKind) {
    // The range test relies on the large operator kinds being numbered without a gap between sum
    // and bigcap.
    return (iKind >= ME_KIND_sum && iKind <= ME_KIND_bigcap) || iKind == ME_KIND_extended;
}

bool TakesOperatorSlot(int iKind) {
    return iKind == ME_KIND_substitution || IsLargeOperatorElement(iKind) || iKind == ME_KIND_log ||
           iKind == ME_KIND_sqrt || iKind == ME_KIND_grad || iKind == ME_KIND_optotal ||
           iKind == ME_KIND_oppartial;
}

/// An "over" in slash position: both parts leaves, the exponent of a power directly or under a minus.
bool InSlashPosition(const ME_Node* iOver) {
    // The child count is tested first, because the two Child calls need both children to be there.
    if (iOver->count != 2 || Child(iOver, 0)->count != 0 || Child(iOver, 1)->count != 0)
        return false;
    const ME_Node* exponent = iOver;
    if (Is(exponent->parent, ME_KIND_minus))
        exponent = exponent->parent;
    return Is(exponent->parent, ME_KIND_power) && exponent->index == 1;
}

/// Toggles an accent value in the two bits at the shift: set, or cleared when it is the value already.
void ToggleAccent(ME_Node* ioNode, int iShift, int iValue) {
    const int current = (ioNode->charStyle >> iShift) & 3;
    const int next = current == iValue ? 0 : iValue;
    ioNode->charStyle = static_cast<std::uint16_t>((ioNode->charStyle & ~(3u << iShift)) |
                                                   (static_cast<unsigned>(next) << iShift));
}

void CycleTwoBits(ME_Node* ioNode, int iShift) {
    const int next = (((ioNode->charStyle >> iShift) & 3) + 1) & 3;
    ioNode->charStyle = static_cast<std::uint16_t>((ioNode->charStyle & ~(3u << iShift)) |
                                                   (static_cast<unsigned>(next) << iShift));
}

/// The letter-kind and vector-arrow decorations on every leaf of a subtree.
void DecorateLeaves(ME_Node* iTree, std::int32_t iCode, bool iEveryLeaf) {
    for (ME_Node* node = iTree; node; node = ME_NextInPreorder(node, iTree)) {
        if (node->count != 0)
            continue;
        if (iCode == 0x1508) {
            if (node->kind == ME_KIND_char && !ME_IsSymbolCode(node->charCode))
                node->kind = ME_KIND_dummy;
            else if (node->kind == ME_KIND_dummy)
                node->kind = ME_KIND_char;
        } else if (node->kind == ME_KIND_char || (iEveryLeaf && node->kind == ME_KIND_dummy)) {
            ToggleAccent(node, 0, 1);
        }
    }
}

} // namespace

void ME_AddSubscript() {
    if (ME_GetCurrentEditor() && Editor().current)
        AddScript(true);
}

void ME_AddSuperscript() {
    if (ME_GetCurrentEditor() && Editor().current)
        AddScript(false);
}

void ME_AddPreSubscript() {
    if (ME_GetCurrentEditor() && Editor().current)
        AddPreScript(true);
}

void ME_AddPreSuperscript() {
    if (ME_GetCurrentEditor() && Editor().current)
        AddPreScript(false);
}

void ME_AddSiblingScript() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || editor->mode == 6 || editor->mode == 7)
        return;
    ME_Node* script = editor->current;
    ME_Node* owner = script->parent;
    // The climb keeps script one level below owner, so that at the end script is the owner's
    // direct child and its index tells which sort of script the caret was in.
    while (owner && owner->kind != ME_KIND_indexes && owner->kind != ME_KIND_tensor) {
        script = owner;
        owner = owner->parent;
    }
    if (!owner)
        return;
    const int index = script->index;
    ME_SetCaret(owner, 0);
    if (owner->kind == ME_KIND_indexes) {
        if (index > owner->columns)
            IndexesGetsSuperscript(owner);
        else
            IndexesGetsSubscript(owner);
    } else {
        // The new index goes to the same side as the one the caret was in; from the base it is a
        // lower one. The range test keeps the shift between 0 and 31.
        TensorGetsIndex(owner, index >= 1 && index <= 32 && ((owner->bits >> (index - 1)) & 1u));
    }
}

void ME_AddMatrixRow() {
    ME_Node* matrix = ME_GetCurrentEditor() ? NearestMatrix() : nullptr;
    if (!matrix || matrix->rows >= ME_kMaxMatrixDimension)
        return;
    // Cells are stored row by row, so the old count is the index of the new row's first cell: 6 in
    // a matrix of 2 rows and 3 columns.
    const int first = matrix->count;
    for (int column = 0; column < matrix->columns; ++column)
        ME_InsertPrompt(matrix, matrix->count);
    ++matrix->rows;
    ME_SetCaret(Child(matrix, first), 0);
}

void ME_AddMatrixColumn() {
    ME_Node* matrix = ME_GetCurrentEditor() ? NearestMatrix() : nullptr;
    if (!matrix || matrix->columns >= ME_kMaxMatrixDimension)
        return;
    const int columns = matrix->columns;
    // Going from the last row up keeps the remaining insert positions valid. With 2 rows and 3
    // columns the slots go in at 6 and then at 3; the caret ends in the last cell, at the bottom
    // of the new column.
    for (int row = matrix->rows; row-- > 0;)
        ME_InsertPrompt(matrix, (row + 1) * columns);
    ++matrix->columns;
    ME_SetCaret(Child(matrix, matrix->count - 1), 0);
}

void ME_AddOperatorSlot() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    ME_Node* node = editor->current;
    // Stops at the nearest ancestor whose kind can take a slot, even if it is already full, so an
    // outer operator is not extended instead. Without such an ancestor it ends at the root, and
    // takes is false.
    while (node->parent && !TakesOperatorSlot(node->kind))
        node = node->parent;
    const int kind = node->kind;
    const bool takes =
        kind == ME_KIND_optotal || kind == ME_KIND_oppartial ||
        ((kind == ME_KIND_substitution || IsLargeOperatorElement(kind)) && node->count <= 2) ||
        ((kind == ME_KIND_log || kind == ME_KIND_sqrt || kind == ME_KIND_grad) && node->count == 1);
    if (takes && node->count < ME_kMaxChildren)
        NewSlotAt(node, node->count);
}

// A fraction in slash position goes from over with variant 0 to over with variant 1, then div,
// then over again. Elsewhere it goes over, fract, div, over. The variant is reset on leaving over,
// so that the cycle starts again from 0.
void ME_CycleVariant() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    ME_Node* node = editor->current;
    switch (node->kind) {
    case ME_KIND_times:
        node->kind = ME_KIND_cdot;
        break;
    case ME_KIND_cdot:
        node->kind = ME_KIND_times;
        break;
    case ME_KIND_lparen:
    case ME_KIND_rparen:
    case ME_KIND_id:
        node->variant = static_cast<std::uint8_t>((node->variant + 1) % 3);
        break;
    case ME_KIND_over:
        if (InSlashPosition(node)) {
            if (node->variant == 0) {
                node->variant = 1;
            } else {
                node->kind = ME_KIND_div;
                node->variant = 0;
            }
        } else {
            node->kind = ME_KIND_fract;
            node->variant = 0;
        }
        break;
    case ME_KIND_div:
        node->kind = ME_KIND_over;
        break;
    case ME_KIND_fract:
        node->kind = ME_KIND_div;
        break;
    default:
        node->variant = node->variant == 0 ? 1 : 0;
        break;
    }
}

void ME_DecorateCharacter(std::int32_t iCode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || iCode < 0x1500 || iCode > 0x1508)
        return;
    if (editor->mode == 1)
        ME_GroupRange();
    // The mode and the current node are read after ME_GroupRange, so that the rest works on the
    // state it leaves.
    const int mode = editor->mode;
    if (mode == 2 || mode == 7)
        return;
    ME_Node* node = editor->current;
    if (iCode == 0x1505 || iCode == 0x1508) {
        // A dummy chosen directly is decorated, while dummies inside a larger selection are passed
        // over by the accent command.
        const bool everyLeaf = node->kind == ME_KIND_dummy;
        if (mode == 6 && node->kind == ME_KIND_matrix && node->columns > 0 &&
            node->rows * node->columns == node->count) {
            const int columns = node->columns;
            const int first = editor->selStart, last = editor->selEnd;
            if (first < 0 || last >= node->count)
                return;
            // selStart and selEnd are two corners of a block of cells. With 4 columns, cells 1 and
            // 6 give rows 0 to 1 and columns 1 to 2, that is cells 1, 2, 5 and 6.
            for (int row = first / columns; row <= last / columns; ++row) {
                for (int column = first % columns; column <= last % columns; ++column) {
                    ME_Node* cell = Child(node, row * columns + column);
                    DecorateLeaves(cell, iCode, cell->kind == ME_KIND_dummy);
                }
            }
        } else if (mode != 6) {
            DecorateLeaves(node, iCode, everyLeaf);
        }
        return;
    }
    if (node->kind != ME_KIND_char && node->kind != ME_KIND_dummy) {
        // The overline is the one remaining decoration for other nodes: it becomes an element
        // around the node, whereas a character carries it as bit 6 of its style.
        if (iCode == 0x1502 && mode != 6) {
            editor->mode = 0;
            ME_Wrap(ME_KIND_overline, 1, 0);
        }
        return;
    }
    // The style fields are separate: bits 0-1 accent, 2-3 and 4-5 cycled values, 6 overline, 7-8 a
    // second exclusive pair. Codes 0x1501 and 0x1504 share bits 0-1 with 0x1505, so each replaces
    // the others.
    switch (iCode) {
    case 0x1500:
        CycleTwoBits(node, 2);
        break;
    case 0x1501:
        ToggleAccent(node, 0, 3);
        break;
    case 0x1502:
        node->charStyle ^= 1u << 6;
        break;
    case 0x1503:
        CycleTwoBits(node, 4);
        break;
    case 0x1504:
        ToggleAccent(node, 0, 2);
        break;
    case 0x1506:
        ToggleAccent(node, 7, 1);
        break;
    case 0x1507:
        ToggleAccent(node, 7, 2);
        break;
    default:
        break;
    }
}

// The codes from sibling script to pre-subscript are tested as a range. A new command needs a
// place here as well as a case in ME_RunScriptCommand.
bool ME_IsScriptCommand(std::int32_t iCode) {
    return iCode == ME_CMD_ADD_MATRIX_ROW || iCode == ME_CMD_ADD_MATRIX_COLUMN ||
           (iCode >= ME_CMD_ADD_SIBLING_SCRIPT && iCode <= ME_CMD_ADD_PRE_SUBSCRIPT) ||
           iCode == ME_CMD_ADD_OPERATOR_SLOT || iCode == ME_CMD_CYCLE_VARIANT ||
           (iCode >= 0x1500 && iCode <= 0x1508);
}

void ME_RunScriptCommand(std::int32_t iCode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    switch (iCode) {
    case ME_CMD_ADD_MATRIX_ROW:
        ME_AddMatrixRow();
        break;
    case ME_CMD_ADD_MATRIX_COLUMN:
        ME_AddMatrixColumn();
        break;
    case ME_CMD_ADD_SIBLING_SCRIPT:
        ME_AddSiblingScript();
        break;
    case ME_CMD_ADD_SUPERSCRIPT:
        ME_AddSuperscript();
        break;
    case ME_CMD_ADD_SUBSCRIPT:
        ME_AddSubscript();
        break;
    case ME_CMD_ADD_PRE_SUPERSCRIPT:
        ME_AddPreSuperscript();
        break;
    case ME_CMD_ADD_PRE_SUBSCRIPT:
        ME_AddPreSubscript();
        break;
    case ME_CMD_ADD_OPERATOR_SLOT:
        ME_AddOperatorSlot();
        break;
    case ME_CMD_CYCLE_VARIANT:
        ME_CycleVariant();
        break;
    default:
        // Codes without a case end up here; ME_DecorateCharacter ignores those outside 0x1500 to
        // 0x1508.
        ME_DecorateCharacter(iCode);
        break;
    }
    // Runs after every command, including one that returned early without a change.
    ME_InvalidateAroundCaret();
}
