// ME_AlgebraCommand.cpp: the algebra entry, its walk and the small commands.
#include "ME_AlgebraCommand.h"

#include "ME_AlgebraOptions.h"
#include "ME_RewriteRules.h"
#include "ME_Simplifier.h"
#include "ME_SymbolicCommands.h"
#include "ME_TermMoves.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_CopyBuffer.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_ElementInfo.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_Rewrite.h"
#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula_editor_library/ME_Typing.h"

#include <vector>

namespace {

// Runs one algebra command on the caret's selection and rewrites the expression tree in place.
// ME_AlgebraCommand calls RunEntry, which gathers a selected range into one node for all but the
// remember-rule command, runs the command once per selected matrix cell, and otherwise lets
// RunOnSelection choose the rewrite by its code. The rewrites steer the shared simplifier through
// library-wide switches, which scope objects put back when a case ends. Numbers reported by a
// command on a single selection are gathered on the way and handed to a last normalising pass over
// the whole tree.
constexpr std::int32_t kNothing1 = 0x2007;
constexpr std::uint16_t kLetterE = 0x65;

// Does no bounds check, so a caller must have tested the count first.
ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

bool IsLetterE(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_char) && iNode->charCode == kLetterE;
}

/// Simplifies the tree and normalises its signs.
void Tidy(ME_Node* ioTree) {
    ME_SimplifyTree(ioTree);
    ME_NormaliseSigns(ioTree);
}

// Rewrites a/b as a times b to the power -1, either at the selected node alone or throughout its
// subtree. The tree is tidied before, so that the pattern is sought in simplified form, and again
// after the change.
void DivisionToPowers(ME_Node* ioSelection, bool iTopOnly) {
    ME_StripParentheses(ioSelection);
    Tidy(ioSelection);
    const auto convert = [](ME_Node* iNode) {
        if (Is(iNode, ME_KIND_over) && iNode->count == 2) {
            // The node is changed in place: a stays child 0, and only child 1 gains the exponent,
            // so the walk's pointer to the node remains good.
            iNode->kind = ME_KIND_times;
            ME_RaiseTo(Kid(iNode, 1), ME_NewValueNumber(-1.0));
        }
    };
    if (iTopOnly)
        convert(ioSelection);
    else
        ME_WalkPostOrder(ioSelection, convert);
    Tidy(ioSelection);
}

// Looks for a power with a negative exponent in three forms, makes the exponent positive and then
// inverts the whole power: x^(-3) becomes x^3 and then 1/x^3. A power that matches none of the
// forms returns before the inversion.
void NegativePowersToFractions(ME_Node* ioSelection, bool iTopOnly) {
    ME_StripParentheses(ioSelection);
    Tidy(ioSelection);
    const auto convert = [](ME_Node* iNode) {
        if (!Is(iNode, ME_KIND_power) || iNode->count != 2)
            return;
        ME_Node* base = Kid(iNode, 0);
        ME_Node* e = Kid(iNode, 1);
        if (Is(e, ME_KIND_minus) && e->count == 1) {
            if (IsLetterE(base))
                return;
            // The operand leaves the minus node before it takes that node's place; still attached,
            // it would be part of the very content being replaced.
            ME_Node* u = Kid(e, 0);
            ME_RemoveChild(e, 0);
            ME_ReplaceNode(u, e);
        } else if (Is(e, ME_KIND_over) && e->count == 2 && Is(Kid(e, 0), ME_KIND_minus) &&
                   Kid(e, 0)->count == 1) {
            // A fraction with a negated numerator, as in x^(-a/b): dropping the minus gives
            // x^(a/b), which is then inverted.
            ME_Node* numerator = Kid(e, 0);
            ME_Node* u = Kid(numerator, 0);
            ME_RemoveChild(numerator, 0);
            ME_ReplaceNode(u, numerator);
        } else if (ME_IsPlainNumber(e) && ME_ValueOf(e) < 0.0 && !IsLetterE(base)) {
            ME_SetNumberValue(e, -ME_ValueOf(e));
        } else {
            return;
        }
        ME_Reciprocal(iNode);
    };
    if (iTopOnly)
        convert(ioSelection);
    else
        ME_WalkPostOrder(ioSelection, convert);
    Tidy(ioSelection);
}

// Swaps rows and columns of a matrix stored row by row. The check that rows times columns equals
// the number of children keeps every computed index in range; a node that fails it is left alone.
void Transpose(ME_Node* ioMatrix) {
    if (!Is(ioMatrix, ME_KIND_matrix) || ioMatrix->rows * ioMatrix->columns != ioMatrix->count)
        return;
    const int rows = ioMatrix->rows, columns = ioMatrix->columns;
    std::vector<ME_Node*> cells(ioMatrix->children.size());
    for (int r = 0; r < columns; ++r) {
        // Here r and c count in the new matrix. With 2 rows and 3 columns holding a b c d e f, the
        // old indices read are 0, 3, 1, 4, 2, 5, which gives a d, b e, c f.
        for (int c = 0; c < rows; ++c)
            cells[static_cast<std::size_t>(r * rows + c)] = Kid(ioMatrix, c * columns + r);
    }
    ioMatrix->children = std::move(cells);
    ioMatrix->rows = static_cast<std::int16_t>(columns);
    ioMatrix->columns = static_cast<std::int16_t>(rows);
    ME_Renumber(ioMatrix, 0);
}

// Marks each node as flattened and merges an infix node into a parent of the same kind, so a sum
// of a and (b + c) held as nested nodes becomes one sum of three. Children are visited before
// parents, so a merged child is already flat itself.
void Flatten(ME_Node* ioSelection) {
    ME_WalkPostOrder(ioSelection, [](ME_Node* iNode) {
        iNode->flattened = 1;
        const bool infix = ME_IsValidKind(iNode->kind) && ME_SyntaxClassOf(iNode->kind) == ME_CLASS_INFIX;
        for (int i = 0; infix && i < iNode->count;) {
            // After a splice the index stays, because the spliced child's own first operand now
            // stands there; it moves on only when nothing was merged.
            if (Kid(iNode, i)->kind == iNode->kind && ME_SpliceChild(iNode, i))
                continue;
            ++i;
        }
    });
}

/// The undo state of the library, held aside while commands run inside another one.
struct SUndoState {
    ME_Node* snapshot;
    std::int16_t mode, selStart, selEnd;
    std::vector<std::int16_t> path;
    bool due;
};

// Ownership of the snapshot passes to the returned record, which has no destructor, so each call
// needs a matching RestoreUndoState.
SUndoState TakeUndoState() {
    ME_LibraryState& state = ME_State();
    SUndoState held{state.undoSnapshot,        state.undoMode, state.undoSelStart, state.undoSelEnd,
                    std::move(state.undoPath), state.undoDue};
    // Must be null while other commands run: ME_SaveUndoState frees whatever snapshot it finds
    // here before storing its own.
    state.undoSnapshot = nullptr;
    state.undoPath.clear();
    return held;
}

// Frees the snapshot left by the commands in between and puts the held one back, with its path,
// caret mode, selection and due flag.
void RestoreUndoState(SUndoState ioHeld) {
    ME_LibraryState& state = ME_State();
    ME_FreeNode(state.undoSnapshot);
    state.undoSnapshot = ioHeld.snapshot;
    state.undoMode = ioHeld.mode;
    state.undoSelStart = ioHeld.selStart;
    state.undoSelEnd = ioHeld.selEnd;
    state.undoPath = std::move(ioHeld.path);
    state.undoDue = ioHeld.due;
}

void MakeEquation(ME_Editor& ioEditor) {
    // The commands run through the dispatcher take snapshots of their own; the command stays one undo
    // step, undone to the state before it.
    SUndoState held = TakeUndoState();
    ME_Node* root = ioEditor.root;
    // An equation has its second side cleared first; only then is the whole root selected and
    // copied.
    if (Is(root, ME_KIND_equal) && root->count >= 2) {
        ME_SetCaret(Kid(root, 1), 0);
        ME_Clear();
    }
    ME_SetCaret(ioEditor.root, 0);
    ME_DoCommand(ME_CMD_COPY);
    ME_DoCommand(ME_CMD_ELEMENT + ME_KIND_equal - ME_KIND_BASE);
    ME_DoCommand(ME_CMD_PASTE);
    ME_DoCommand(kNothing1);
    RestoreUndoState(std::move(held));
}

// Expands a single product, the first one met from the top down; in a·(b + c) + d·(e + f) that is
// the first term.
void ExpandFirstProduct(ME_Node* ioSelection) {
    ME_StripParentheses(ioSelection);
    {
        // The inner block ends both switches before the signs are normalised, so the later steps
        // run with the former settings.
        const ME_COptionScope expand(&ME_AlgebraOptions::optExpand, true);
        const ME_COptionScope once(&ME_AlgebraOptions::optExpandOnce, true);
        for (ME_Node* node = ioSelection; node; node = ME_NextInPreorder(node, ioSelection)) {
            if (node->kind == ME_KIND_times) {
                ME_SimplifyNode(node);
                // The walk must stop here, since simplifying may have rebuilt the nodes it would
                // go on from.
                break;
            }
        }
    }
    ME_NormaliseSigns(ioSelection);
    ME_InvalidateCaretNode();
}

void RunOnSelection(ME_Editor& ioEditor, std::int32_t iCode, ME_NumbersToNormalize* oNumbers) {
    ME_Node* selection = ioEditor.current;
    switch (iCode) {
    case ME_CMD_SIMPLIFY_KEEP_FRACTIONS: {
        const ME_COptionScope keep(&ME_AlgebraOptions::optKeepProductFractions, true);
        ME_SimplifySelection();
        break;
    }
    case ME_CMD_EXPAND: {
        // Equations move outward first, so that the expansion works on each side rather than on an
        // operation around an equation.
        ME_LiftEquations(selection);
        const ME_COptionScope expand(&ME_AlgebraOptions::optExpand, true);
        ME_SimplifySelection();
        break;
    }
    case ME_CMD_EXPAND_FIRST_PRODUCT:
        ExpandFirstProduct(selection);
        break;
    case ME_CMD_TRANSPOSE:
        Transpose(selection);
        break;
    case ME_CMD_LIFT_EQUATIONS:
        ME_LiftEquations(selection);
        ME_InvalidateCaretNode();
        break;
    case ME_CMD_DIVISION_TO_POWERS:
    case ME_CMD_DIVISION_TO_POWERS_TOP: {
        const bool top = iCode == ME_CMD_DIVISION_TO_POWERS_TOP;
        const ME_COptionScope only(&ME_AlgebraOptions::optDivisionTopOnly, top);
        DivisionToPowers(selection, top);
        break;
    }
    case ME_CMD_NEGATIVE_POWERS_TO_FRACTIONS:
    case ME_CMD_NEGATIVE_POWERS_TO_FRACTIONS_TOP: {
        const bool top = iCode == ME_CMD_NEGATIVE_POWERS_TO_FRACTIONS_TOP;
        const ME_COptionScope only(&ME_AlgebraOptions::optPowerTopOnly, top);
        NegativePowersToFractions(selection, top);
        break;
    }
    case ME_CMD_COMMON_DENOMINATOR: {
        const ME_COptionScope common(&ME_AlgebraOptions::optCommonDenominator, true);
        ME_SimplifySelection();
        ME_InvalidateCaretNode();
        break;
    }
    case ME_CMD_FLATTEN:
        Flatten(selection);
        ME_InvalidateCaretNode();
        break;
    default:
        // The symbolic commands get the first chance; a term move is tried only if they do not
        // take the code. A code known to neither changes nothing.
        if (ME_RunSymbolicCommand(iCode, oNumbers))
            break;
        if (ME_IsTermMoveCommand(iCode))
            ME_RunTermMove(iCode);
        break;
    }
}

/// With oNumbers, a command on one selection may give the numbers to normalise in what it changed.
void RunEntry(std::int32_t iCode, ME_NumbersToNormalize* oNumbers) {
    ME_Editor& editor = *ME_GetCurrentEditor();
    // Gathering comes before the mode is tested below, because a single node is what the rewrites
    // work on.
    if (editor.mode == 1 && iCode != ME_CMD_REMEMBER_RULE)
        ME_GroupRange();
    if (iCode == ME_CMD_MAKE_EQUATION) {
        MakeEquation(editor);
    } else if (iCode == ME_CMD_REMEMBER_RULE) {
        ME_RememberRule();
    } else if (editor.mode == 0) {
        RunOnSelection(editor, iCode, oNumbers);
    } else if (editor.mode == 6 && iCode != ME_CMD_REMEMBER_RULE) {
        ME_Node* matrix = editor.current;
        const std::int16_t selStart = editor.selStart, selEnd = editor.selEnd;
        if (Is(matrix, ME_KIND_matrix) && matrix->columns > 0 &&
            matrix->rows * matrix->columns == matrix->count && selStart >= 0 && selEnd < matrix->count) {
            const int columns = matrix->columns;
            // The two ends of the selection span a rectangle. With 3 columns, selStart 1 and
            // selEnd 5 give rows 0 to 1 and columns 1 to 2, which are cells 1, 2, 4 and 5.
            for (int row = selStart / columns; row <= selEnd / columns; ++row) {
                for (int column = selStart % columns; column <= selEnd % columns; ++column) {
                    // Mode and caret are set anew for each cell, as the command run on the
                    // previous cell may have moved them. Mode 0 also sends the nested call to the
                    // single-selection branch.
                    editor.mode = 0;
                    editor.current = Kid(matrix, row * columns + column);
                    RunEntry(iCode, nullptr);
                }
            }
        }
        // The cell runs leave the caret in a cell, so the matrix selection is put back as it was.
        editor.current = matrix;
        editor.mode = 6;
        editor.selStart = selStart;
        editor.selEnd = selEnd;
    }
    ME_InvalidateAroundCaret();
}

} // namespace

void ME_LiftEquations(ME_Node* ioTree) {
    if (!ioTree)
        return;
    ME_StripParentheses(ioTree);
    // Children come before parents, so an equation climbs one level at a time: 2·(x + (a = b))
    // becomes 2·((x + a) = (x + b)) and then 2·(x + a) = 2·(x + b).
    ME_WalkPostOrder(ioTree, [](ME_Node* iNode) {
        for (int i = 0; i < iNode->count; ++i) {
            const ME_Node* child = Kid(iNode, i);
            if (!Is(child, ME_KIND_equal) || child->count < 2)
                continue;
            const int sides = child->count;
            ME_Node* equation = ME_NewNode(ME_KIND_equal, 0);
            for (int j = 0; j < sides; ++j) {
                // The whole operation is copied once per side, and child i of the copy is the
                // equation that is then cut down to side j.
                ME_Node* copy = ME_CopyTree(iNode);
                // Sides after j go first, then those before it; the last deletion leaves side j alone.
                ME_Node* cut = Kid(copy, i);
                for (int k = j + 1; k < sides; ++k)
                    ME_DeleteChild(cut, j + 1);
                for (int k = 0; k < j; ++k)
                    ME_DeleteChild(cut, 0);
                equation->children.push_back(copy);
            }
            ME_Renumber(equation, 0);
            ME_ReplaceNode(equation, iNode);
        }
    });
}

void ME_AlgebraCommand(std::int32_t iCode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    ME_NumbersToNormalize known;
    RunEntry(iCode, &known);
    // The root is read after the command has run, and the pass covers the whole tree even when
    // only a part was selected.
    ME_NormalizeNumbers(editor->root, known);
}
