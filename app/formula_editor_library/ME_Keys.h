// ME_Keys.h: the editor's command codes, its key map and the command dispatcher.
#pragma once

#include <cstdint>

// Command codes: printable characters type themselves; the others are the editor's commands.
constexpr std::int16_t ME_CMD_ELEMENT = 0x1000;    // + element index: insert the element
constexpr std::int16_t ME_CMD_IF = 0x1092;         // insert "if"
constexpr std::int16_t ME_CMD_SYMBOL = 0x1300;     // + symbol index: insert the symbol
constexpr std::int16_t ME_CMD_DECORATION = 0x1500; // to 0x1508: character decorations
constexpr std::int16_t ME_CMD_NEXT_LEAF = 0x1600;  // to 0x1612: caret and selection
constexpr std::int16_t ME_CMD_UP = 0x1601;
constexpr std::int16_t ME_CMD_DOWN = 0x1602;
constexpr std::int16_t ME_CMD_RIGHT = 0x1603;
constexpr std::int16_t ME_CMD_LEFT = 0x1604;
constexpr std::int16_t ME_CMD_LAST_CHILD = 0x1606;
constexpr std::int16_t ME_CMD_DELETE = 0x1609;
constexpr std::int16_t ME_CMD_EXTEND_UP = 0x160A;
constexpr std::int16_t ME_CMD_EXTEND_DOWN = 0x160B;
constexpr std::int16_t ME_CMD_EXTEND_RIGHT = 0x160C;
constexpr std::int16_t ME_CMD_EXTEND_LEFT = 0x160D;
constexpr std::int16_t ME_CMD_PREVIOUS_LEAF = 0x160E;
constexpr std::int16_t ME_CMD_NEXT_PROMPT = 0x160F;
constexpr std::int16_t ME_CMD_LEAVE_BRACKETS = 0x1610;
constexpr std::int16_t ME_CMD_HOME = 0x1611;
constexpr std::int16_t ME_CMD_END = 0x1612;
constexpr std::int16_t ME_CMD_ADD_SWITCH_CASE = 0x1613;
constexpr std::int16_t ME_CMD_TOTAL_DERIVATIVE = 0x1809;
constexpr std::int16_t ME_CMD_PARTIAL_DERIVATIVE = 0x180A;
constexpr std::int16_t ME_CMD_RECIPROCAL = 0x18A9; // to 0x18B2: templates
constexpr std::int16_t ME_CMD_PARTIAL_BY_X = 0x18B2;
constexpr std::int16_t ME_CMD_NEGATE = 0x1900;
constexpr std::int16_t ME_CMD_EQUAL = 0x1901;
constexpr std::int16_t ME_CMD_LESS = 0x1905;
constexpr std::int16_t ME_CMD_GREATER = 0x1906;
constexpr std::int16_t ME_CMD_AND = 0x1907;
constexpr std::int16_t ME_CMD_OR = 0x1908;
constexpr std::int16_t ME_CMD_LESS_EQUAL = 0x190A;
constexpr std::int16_t ME_CMD_GREATER_EQUAL = 0x190B;
constexpr std::int16_t ME_CMD_NOT_EQUAL = 0x190C;
constexpr std::int16_t ME_CMD_CUT = 0x2200;
constexpr std::int16_t ME_CMD_COPY = 0x2201;
constexpr std::int16_t ME_CMD_PASTE = 0x2202;
constexpr std::int16_t ME_CMD_CLEAR = 0x2203;

// Bits of the modifier mask.
constexpr std::uint32_t ME_kVirtualKey = 0x10; // the key is a virtual-key code, not a character
constexpr std::uint32_t ME_kShiftKey = 0x02;

/// One row of the key map: a key with a modifier mask (0xFF: any) and its command.
struct ME_KeyMapRow {
    std::uint8_t modifiers;
    std::int32_t key;
    std::int16_t command;
};

/// Rows of the key map in search order, ended by a row whose command is 0.
extern const ME_KeyMapRow ME_keyMap[];
constexpr int ME_keyMapLength = 53;

/// The command of a key with its modifier mask in the current record's caret state, or 0 when the key
/// means nothing.
[[nodiscard]] std::int16_t ME_MapKey(std::int32_t iKey, std::uint32_t iModifiers);

/// Maps the key (taken as a signed 8-bit value) and runs its command on the current record; gives the
/// command, 0 when the key means nothing or no record is current.
std::int16_t ME_HandleKey(std::int32_t iKey, std::uint32_t iModifiers);

/// Runs one command on the current record; commands that do not apply there do nothing.
void ME_DoCommand(std::int32_t iCode);
