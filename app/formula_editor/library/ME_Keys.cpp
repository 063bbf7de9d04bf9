// ME_Keys.cpp: typed keys of the current expression.
#include "ME_Keys.h"

#include "ME_Caret.h"
#include "ME_Editor.h"
#include "ME_ElementInfo.h"
#include "ME_Node.h"
#include "ME_Number.h"

#include <cstring>

namespace {

// Turns typed letters, digits and underscores into name and number nodes of the current
// expression. The editor's mode decides how: 0 replaces the selected node by a new leaf, 3 extends
// the leaf before the caret, and other modes refuse the key. A true result means that the key was
// consumed, even when the leaf was full and the character was dropped.
constexpr std::size_t kLongestGrowingName = 60;
constexpr std::size_t kLongestGrowingNumber = 17;

bool IsNameStart(char iCharacter) {
    return (iCharacter >= 'a' && iCharacter <= 'z') || (iCharacter >= 'A' && iCharacter <= 'Z') ||
           iCharacter == '_';
}

bool IsDigit(char iCharacter) {
    return iCharacter >= '0' && iCharacter <= '9';
}

// The selected node gives way to a new leaf; the caret goes after it.
void ReplaceCurrent(ME_Editor& ioEditor, ME_Node* iLeaf) {
    ME_Node* current = ioEditor.current;
    ME_ReplaceNode(iLeaf, current);
    ME_Invalidate(current);
    ME_SetCaret(current, 3);
}

} // namespace

bool ME_HandleKey(char iCharacter, std::uint32_t iModifiers) {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current || iModifiers != 0)
        return false;
    ME_Node* current = editor->current;
    const bool name = IsNameStart(iCharacter);
    const bool digit = IsDigit(iCharacter);
    if (!name && !digit)
        return false;
    // A letter typed after a number clears this flag too, although the key is refused further
    // down.
    ME_State().caretOnFreshSlot = false;
    if (editor->mode == 0) {
        if (name) {
            ReplaceCurrent(*editor, ME_NewIdentifierFromChar(iCharacter));
        } else {
            ME_Node* number = ME_NewNumber(iCharacter - '0');
            // The typed text is set from the start, because later digits are appended to that text
            // and not to the value.
            ME_SetTyped(*number->number, ME_FormatGeneral(iCharacter - '0', ME_displayPrecision));
            ReplaceCurrent(*editor, number);
        }
        return true;
    }
    if (editor->mode != 3)
        return false;
    if (current->kind == ME_KIND_string && !current->quoted) {
        // The length is tested before appending, so a name of 60 characters still grows to 61 and
        // then stops.
        if (current->name.size() <= kLongestGrowingName)
            current->name.push_back(iCharacter);
        ME_Invalidate(current);
        return true;
    }
    if (current->kind == ME_KIND_num && current->number && !current->number->special && digit) {
        ME_Number& number = *current->number;
        const std::size_t length = std::strlen(number.typed);
        if (length <= kLongestGrowingNumber) {
            std::string typed(number.typed, length);
            typed.push_back(iCharacter);
            ME_SetTyped(number, typed);
            // The value is read afresh from the whole text to keep the two in agreement: 5 typed
            // after "12" gives the text "125", and the value is taken from that.
            number.value = ME_ValueOfTyped(typed);
        }
        ME_Invalidate(current);
        return true;
    }
    return false;
}
