// ME_Keys.cpp: the editor's key map and command dispatcher.
#include "ME_Keys.h"

#include "ME_Caret.h"
#include "ME_CaretMoves.h"
#include "ME_CopyBuffer.h"
#include "ME_Delete.h"
#include "ME_Editor.h"
#include "ME_ElementInfo.h"
#include "ME_Layout.h"
#include "ME_Number.h"
#include "ME_ScriptCommands.h"
#include "ME_Selection.h"
#include "ME_SymbolInfo.h"
#include "ME_CTreeGuard.h"
#include "ME_Typing.h"
#include "ME_Undo.h"
#include "app/formula_editor_library/algebra/ME_AlgebraCommand.h"

namespace {

// Turns key presses into command codes and carries the commands out on the current editor's
// formula tree. ME_HandleKey reduces the key to a signed byte, asks ME_MapKey for a command and
// passes it to ME_DoCommand, which can also be called with a code directly. ME_DoCommand tries
// groups of commands in a fixed order, and the first that accepts the code ends the call;
// RunInsertion comes last and ignores codes it does not know. The editor's mode and current node
// decide whether a character extends a name or builds a new element. Undo snapshots are taken
// before the tree is changed.
constexpr std::int32_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr std::int32_t kHome = 0x24, kEnd = 0x23, kInsert = 0x2D, kDelete = 0x2E, kTab = 0x09;
constexpr std::int32_t kBackspace = 8, kEscape = 27;

// Gives an element kind its command code, its distance from ME_KIND_BASE added to ME_CMD_ELEMENT.
// RunInsertion applies the reverse formula, so the two must change together.
constexpr std::int16_t Element(int iKind) {
    return static_cast<std::int16_t>(ME_CMD_ELEMENT + iKind - ME_KIND_BASE);
}

bool IsLetter(std::int32_t iCode) {
    return (iCode >= 'a' && iCode <= 'z') || (iCode >= 'A' && iCode <= 'Z');
}

bool IsDigit(std::int32_t iCode) {
    return iCode >= '0' && iCode <= '9';
}

/// Letters, digits, '_' and '.': the characters of a name.
bool IsNameCharacter(std::int32_t iCode) {
    return IsLetter(iCode) || IsDigit(iCode) || iCode == '_' || iCode == '.';
}

bool IsIdentifier(const ME_Node* iNode) {
    return iNode && iNode->kind == ME_KIND_string;
}

// The test relies on the numeric order of the command codes. ME_CMD_DELETE is left out because it
// changes the tree and needs a snapshot, which caret moves do not take.
bool IsCaretCommand(std::int32_t iCode) {
    return iCode >= ME_CMD_NEXT_LEAF && iCode <= ME_CMD_END && iCode != ME_CMD_DELETE;
}

void RunCaretCommand(std::int32_t iCode) {
    switch (iCode) {
    case ME_CMD_NEXT_LEAF:
        ME_NextLeaf();
        break;
    case ME_CMD_UP:
    // The vertical extending commands share the plain caret calls, while the horizontal ones have
    // calls of their own.
    case ME_CMD_EXTEND_UP:
        ME_CaretUp();
        break;
    case ME_CMD_DOWN:
    case ME_CMD_EXTEND_DOWN:
        ME_CaretDown();
        break;
    case ME_CMD_RIGHT:
    case 0x1608:
        ME_CaretRight();
        break;
    case ME_CMD_LEFT:
    case 0x1607:
        ME_CaretLeft();
        break;
    case ME_CMD_LAST_CHILD:
        ME_CaretToLastChild();
        break;
    case ME_CMD_PREVIOUS_LEAF:
        ME_PreviousLeaf();
        break;
    case ME_CMD_NEXT_PROMPT:
        ME_NextPrompt();
        break;
    case ME_CMD_LEAVE_BRACKETS:
        ME_LeaveBrackets();
        break;
    case ME_CMD_HOME:
        ME_CaretHome();
        break;
    case ME_CMD_END:
        ME_CaretEnd();
        break;
    case ME_CMD_EXTEND_RIGHT:
        ME_ExtendRight();
        break;
    case ME_CMD_EXTEND_LEFT:
        ME_ExtendLeft();
        break;
    default:
        break;
    }
}

// The result 0 means that the code is no relation. IsInsertion and RunInsertion both use it as a
// test, so no relation may have kind 0.
int RelationKind(std::int32_t iCode) {
    switch (iCode) {
    case ME_CMD_EQUAL:
        return ME_KIND_equal;
    case ME_CMD_LESS:
        return ME_KIND_lessthan;
    case ME_CMD_GREATER:
        return ME_KIND_greaterthan;
    case ME_CMD_LESS_EQUAL:
        return ME_KIND_leq;
    case ME_CMD_GREATER_EQUAL:
        return ME_KIND_geq;
    case ME_CMD_NOT_EQUAL:
        return ME_KIND_notequal;
    default:
        return 0;
    }
}

/// Whether typing at the caret is refused in this mode (matrix cells or a text caret).
bool RefusesInsertion(const ME_Editor& iEditor) {
    return iEditor.mode == 6 || iEditor.mode == 7;
}

bool IsElementCommand(std::int32_t iCode) {
    return iCode == Element(ME_KIND_string) ||
           (iCode >= Element(ME_KIND_matrix) && iCode < ME_CMD_ELEMENT + ME_elementCount);
}

/// Whether the code is one of the commands that build the tree.
bool IsInsertion(std::int32_t iCode) {
    // Every branch of RunInsertion needs its codes listed here; a code missing from this test is
    // dropped before the branch is reached.
    return iCode == ME_decimalChar || iCode == ME_CMD_NEGATE || RelationKind(iCode) != 0 ||
           iCode == ME_CMD_AND || iCode == ME_CMD_OR || iCode == ME_CMD_TOTAL_DERIVATIVE ||
           iCode == ME_CMD_PARTIAL_DERIVATIVE ||
           (iCode >= ME_CMD_RECIPROCAL && iCode <= ME_CMD_PARTIAL_BY_X) || iCode == ME_CMD_IF ||
           ME_IsSymbolCode(iCode) || IsLetter(iCode) || iCode == '"' || iCode == '_' ||
           IsElementCommand(iCode) || IsDigit(iCode);
}

/// The commands that build the tree (steps after the name and text typing of the dispatcher), each after
/// a snapshot when one is due.
void RunInsertion(ME_Editor& ioEditor, std::int32_t iCode) {
    // Unknown codes leave before the snapshot, so they add nothing to the undo state.
    if (!IsInsertion(iCode))
        return;
    ME_Node* commaTarget = nullptr;
    if (iCode == Element(ME_KIND_comma)) {
        // The target is looked up before the snapshot, so a comma that has no place to go changes
        // nothing. Beyond this point commaTarget is non-null only for the comma command.
        commaTarget = ME_CommaTarget();
        if (!commaTarget)
            return;
    }
    ME_SaveUndoStateIfDue();
    if (iCode == ME_decimalChar) {
        ME_FinishName();
        ME_TypeDecimalPoint();
        ME_InvalidateAroundCaret();
    } else if (iCode == ME_CMD_NEGATE) {
        ME_FinishName();
        // The mode is read after ME_FinishName, so any change that call makes to it counts. A
        // refused command has still ended the name.
        if (RefusesInsertion(ioEditor))
            return;
        ME_Negate();
        ME_InvalidateAroundCaret();
    } else if (const int relation = RelationKind(iCode)) {
        ME_FinishName();
        ME_InsertRelation(relation);
        ME_InvalidateAll();
    } else if (iCode == ME_CMD_AND || iCode == ME_CMD_OR) {
        ME_FinishName();
        ME_InsertConnective(iCode == ME_CMD_AND ? ME_KIND_wedge : ME_KIND_vee);
        ME_InvalidateAll();
    } else if (iCode == ME_CMD_TOTAL_DERIVATIVE || iCode == ME_CMD_PARTIAL_DERIVATIVE) {
        ME_FinishName();
        ME_InsertDerivative(iCode == ME_CMD_TOTAL_DERIVATIVE ? ME_KIND_optotal : ME_KIND_oppartial);
        ME_InvalidateAroundCaret();
    } else if (iCode >= ME_CMD_RECIPROCAL && iCode <= ME_CMD_PARTIAL_BY_X) {
        ME_FinishName();
        ME_InsertTemplate(iCode);
        ME_InvalidateAroundCaret();
    } else if (iCode == ME_CMD_IF) {
        ME_FinishName();
        ME_InsertIf();
        ME_InvalidateAll();
    } else if (ME_IsSymbolCode(iCode) || IsLetter(iCode) || iCode == '"' || iCode == '_') {
        ME_FinishName();
        if (RefusesInsertion(ioEditor))
            return;
        ME_InsertCharacter(static_cast<std::uint16_t>(iCode));
        // This must precede the general element branch, which would insert the comma at the
        // present caret and not at the target found above.
        ME_InvalidateAroundCaret();
    } else if (commaTarget) {
        ME_FinishName();
        ME_SetCaret(commaTarget, 0);
        ME_InsertElement(ME_KIND_comma);
        ME_InvalidateAroundCaret();
    } else if (IsElementCommand(iCode)) {
        ME_FinishName();
        const int kind = ME_KIND_BASE + iCode - ME_CMD_ELEMENT;
        // Selected matrix cells take only the cellwise arithmetic, which invalidates what it changes.
        if (ioEditor.mode == 6) {
            ME_InsertElement(kind);
            return;
        }
        if (RefusesInsertion(ioEditor))
            return;
        // A function element inserted on a name first turns that name into a function. This is the
        // path of '(' and '[', which the key map gives the same command.
        if (kind == ME_KIND_id && IsIdentifier(ioEditor.current))
            ME_NameToFunction(ioEditor.current);
        ME_InsertElement(kind);
        ME_InvalidateAroundCaret();
    } else if (IsDigit(iCode)) {
        ME_FinishName();
        if (RefusesInsertion(ioEditor))
            return;
        // Passes the digit's value and not its character: '7' becomes 7.
        ME_InsertDigit(iCode - '0');
        ME_InvalidateAroundCaret();
    }
}

} // namespace

// Columns are modifiers, key and command; 0xFF accepts any modifiers, and a command of 0 ends the
// table. The first match wins, so order matters where key codes coincide. kDown is 0x28, which is
// also '(', and its row for modifiers 0x10 works only because it stands before the 0xFF row of
// '('. kInsert and '-' share 0x2D in the same way.
const ME_KeyMapRow ME_keyMap[] = {
    {0x06, 'p', ME_SYMBOL_PI},
    {0x10, kLeft, ME_CMD_LEFT},
    {0x10, kRight, ME_CMD_RIGHT},
    {0x10, kUp, ME_CMD_UP},
    {0x10, kDown, ME_CMD_DOWN},
    {0x10, kDelete, ME_CMD_DELETE},
    {0x12, kLeft, ME_CMD_EXTEND_LEFT},
    {0x12, kRight, ME_CMD_EXTEND_RIGHT},
    {0x12, kUp, ME_CMD_EXTEND_UP},
    {0x12, kDown, ME_CMD_EXTEND_DOWN},
    {0x11, kLeft, 0x2103},
    {0x11, kRight, 0x2100},
    {0x11, kUp, 0x2106},
    {0x11, kDown, 0x2107},
    {0x15, kLeft, 0x2104},
    {0x15, kRight, 0x2101},
    {0x15, kUp, 0x2106},
    {0x15, kDown, 0x2107},
    {0x13, kLeft, 0x2105},
    {0x13, kRight, 0x2102},
    {0x10, kHome, ME_CMD_HOME},
    {0x10, kEnd, ME_CMD_END},
    {0x10, kInsert, ME_CMD_ADD_SWITCH_CASE},
    {0xFF, ',', Element(ME_KIND_comma)},
    {0xFF, '<', ME_CMD_LESS},
    {0xFF, '>', ME_CMD_GREATER},
    {0xFF, -71, ME_SYMBOL_PI}, // Mac OS Roman pi
    {0x08, 0x01, Element(ME_KIND_atop)},
    {0xFF, '+', Element(ME_KIND_plus)},
    {0xFF, '*', Element(ME_KIND_times)},
    {0xFF, '^', Element(ME_KIND_power)},
    {0xFF, '!', Element(ME_KIND_fact)},
    {0xFF, '|', Element(ME_KIND_abs)},
    {0xFF, '(', Element(ME_KIND_id)},
    {0xFF, ')', ME_CMD_LEAVE_BRACKETS},
    {0xFF, '[', Element(ME_KIND_id)},
    {0xFF, ']', ME_CMD_LEAVE_BRACKETS},
    {0xFF, '/', Element(ME_KIND_over)},
    {0xFF, '=', ME_CMD_EQUAL},
    {0xFF, '-', Element(ME_KIND_minus)},
    {0xFF, '&', ME_CMD_AND},
    {0x03, 0x0F, ME_CMD_OR},
    {0x03, 0x01, ME_CMD_AND},
    {0x03, 0x09, ME_CMD_IF},
    {0x03, 0x12, Element(ME_KIND_sqrt)},
    {0x03, 0x0C, ME_SYMBOL_PI},
    {0xFF, '~', Element(ME_KIND_neg)},
    {0xFF, '~', Element(ME_KIND_neg)},
    {0xFF, -48, ME_CMD_NEGATE},         // Mac OS Roman en dash
    {0xFF, -61, Element(ME_KIND_sqrt)}, // Mac OS Roman square root
    {0x00, kTab, ME_CMD_NEXT_LEAF},
    {0x02, kTab, ME_CMD_PREVIOUS_LEAF},
    {0x04, kTab, ME_CMD_NEXT_PROMPT},
    {0, 0, 0},
};

std::int16_t ME_MapKey(std::int32_t iKey, std::uint32_t iModifiers) {
    const std::uint32_t m = iModifiers & 0x1F;
    const bool virtualKey = (m & ME_kVirtualKey) != 0;
    // Plain characters stand for themselves and never reach the table, so 'p' without modifiers is
    // a letter while 'p' with modifiers 0x06 can become pi.
    if ((m == 0 || m == ME_kShiftKey) &&
        (IsLetter(iKey) || IsDigit(iKey) || iKey == '.' || iKey == '\\' || iKey == '"' || iKey == ' ' ||
         iKey == ME_decimalChar || iKey == '_'))
        return static_cast<std::int16_t>(iKey);
    if (const ME_Editor* editor = ME_GetCurrentEditor(); editor && editor->current) {
        const ME_Node* current = editor->current;
        // Mode 7 counts as being in a name whatever the node is; mode 3 does so only on an
        // unquoted identifier.
        const bool inName =
            editor->mode == 7 || (editor->mode == 3 && IsIdentifier(current) && !current->quoted);
        if (inName && IsNameCharacter(iKey) && !virtualKey)
            return static_cast<std::int16_t>(iKey);
        // Inside a text literal, operators are ordinary text: '+' is returned as itself and not as
        // the plus element. The quote is left out here because the first test has already returned
        // it when it is typed plainly or with Shift.
        if (editor->mode == 7 && IsIdentifier(current) && current->quoted && !virtualKey && iKey >= 0x21 &&
            iKey <= 0x7E && iKey != '"')
            return static_cast<std::int16_t>(iKey);
    }
    if (iKey == kBackspace)
        return ME_CMD_DELETE;
    if (iKey == kEscape)
        return ME_CMD_CLEAR;
    // The modifiers must match exactly unless the row holds 0xFF; an additional modifier makes an
    // exact row fail.
    for (const ME_KeyMapRow* row = ME_keyMap; row->command != 0; ++row) {
        if (row->key == iKey && (row->modifiers == m || row->modifiers == 0xFF))
            return row->command;
    }
    return 0;
}

std::int16_t ME_HandleKey(std::int32_t iKey, std::uint32_t iModifiers) {
    if (!ME_GetCurrentEditor() || !ME_GetCurrentEditor()->current)
        return 0;
    // The sign matters because the table writes keys above 0x7F as negative numbers: byte 0xB9
    // becomes -71 and finds the pi row.
    const std::int32_t key = static_cast<std::int8_t>(static_cast<std::uint8_t>(iKey & 0xFF));
    const std::int16_t command = ME_MapKey(key, iModifiers);
    if (command == 0)
        return 0;
    // Set before the command runs, so the handlers already see the new value. A key without a
    // command leaves the flag alone.
    ME_State().caretOnFreshSlot = !IsCaretCommand(command);
    ME_DoCommand(command);
    return command;
}

void ME_DoCommand(std::int32_t iCode) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    ME_LibraryState& state = ME_State();
    // The history is shifted before any handler runs, so during a command lastCommand is the
    // command itself and previousCommand the one before it.
    state.previousCommand = state.lastCommand;
    state.lastCommand = iCode;
    ME_Node* current = editor->current;
    const bool identifier = IsIdentifier(current);
    const bool quoted = identifier && current->quoted;
    if (IsCaretCommand(iCode)) {
        // Moving the caret takes no snapshot but makes one due, so the next typing starts a new
        // undo step.
        ME_MarkUndoDue();
        ME_FinishName();
        RunCaretCommand(iCode);
        return;
    }
    // Layout adjustments, deleting, the copy buffer and the algebra commands have their own handlers; here
    // they take their snapshots.
    if (iCode >= 0x1700 && iCode <= 0x17FF) {
        ME_SaveUndoStateNow();
        ME_FinishName();
        ME_AdjustLayout(iCode);
        return;
    }
    // No command leaves a tree that the text form refuses; those that may build large trees are undone
    // when they pass its limits.
    const bool pastes = iCode == ME_CMD_PASTE || (iCode >= 0x2000 && iCode <= 0x2205 && iCode != ME_CMD_CUT &&
                                                  iCode != ME_CMD_COPY && iCode != ME_CMD_CLEAR);
    // This must stay a named local: it then lives until the function returns, whichever branch
    // below does so. Caret moves and layout adjustments have already returned and do not pass
    // through it.
    const ME_CTreeGuard guard(*editor, pastes);
    if (iCode == ME_CMD_DELETE) {
        ME_SaveUndoStateUnlessRepeated();
        ME_Delete();
        return;
    }
    // The cut, copy, paste and clear codes lie inside this numeric range and are excluded so that
    // they reach the next test.
    if (iCode >= 0x2000 && iCode <= 0x2205 && (iCode < ME_CMD_CUT || iCode > ME_CMD_CLEAR)) {
        ME_SaveUndoStateUnlessRepeated();
        ME_AlgebraCommand(iCode);
        return;
    }
    if (iCode == ME_CMD_ADD_SWITCH_CASE || (iCode >= ME_CMD_CUT && iCode <= ME_CMD_CLEAR)) {
        ME_SaveUndoStateNow();
        if (iCode == ME_CMD_ADD_SWITCH_CASE)
            ME_AddSwitchCase();
        else if (iCode == ME_CMD_CUT)
            ME_Cut();
        else if (iCode == ME_CMD_COPY)
            ME_Copy();
        else if (iCode == ME_CMD_PASTE)
            ME_Paste();
        else
            ME_Clear();
        return;
    }
    // The name is still being typed, so ME_FinishName is not called here, and the snapshot is
    // taken only when one is due. Consecutive letters can thus share one undo step.
    if (editor->mode == 3 && identifier && !quoted && IsNameCharacter(iCode)) {
        ME_SaveUndoStateIfDue();
        ME_AppendToName(static_cast<char>(iCode));
        ME_InvalidateAroundCaret();
        return;
    }
    // Must come before the insertion steps: the test below refuses a quote in quoted text, and
    // RunInsertion refuses it in mode 7, so the literal could not be closed by typing.
    if (iCode == '"' && editor->mode == 7 && quoted) {
        ME_MarkUndoDue();
        ME_FinishName();
        ME_SetCaret(current, 3);
        return;
    }
    // A text caret takes name characters, and in a text literal every printing character.
    if (editor->mode == 7 && identifier &&
        (IsNameCharacter(iCode) || (quoted && iCode != '"' && iCode >= 0x20 && iCode <= 0x7E))) {
        ME_SaveUndoStateIfDue();
        ME_InsertIntoName(static_cast<char>(iCode));
        ME_InvalidateAroundCaret();
        return;
    }
    // A space after a name may complete a connective word. If ME_AndOrWord does not accept the
    // name, the space goes on to the tests below.
    if (iCode == ' ' && editor->mode == 3 && identifier) {
        if (ME_AndOrWord(current)) {
            ME_InvalidateAll();
            return;
        }
    }
    if (ME_IsScriptCommand(iCode)) {
        ME_SaveUndoStateIfDue();
        ME_FinishName();
        ME_RunScriptCommand(iCode);
        return;
    }
    RunInsertion(*editor, iCode);
}
