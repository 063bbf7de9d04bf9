// ME_ScriptCommands.h: commands that add script, limit and matrix slots, switch variants and decorate
// characters at the caret of the current record.
#pragma once

#include <cstdint>

constexpr std::int16_t ME_CMD_ADD_MATRIX_ROW = 0x18A0;
constexpr std::int16_t ME_CMD_ADD_MATRIX_COLUMN = 0x18A1;
constexpr std::int16_t ME_CMD_ADD_SIBLING_SCRIPT = 0x18A4;
constexpr std::int16_t ME_CMD_ADD_SUPERSCRIPT = 0x18A5;
constexpr std::int16_t ME_CMD_ADD_SUBSCRIPT = 0x18A6;
constexpr std::int16_t ME_CMD_ADD_PRE_SUPERSCRIPT = 0x18A7;
constexpr std::int16_t ME_CMD_ADD_PRE_SUBSCRIPT = 0x18A8;
constexpr std::int16_t ME_CMD_ADD_OPERATOR_SLOT = 0x1902;
constexpr std::int16_t ME_CMD_CYCLE_VARIANT = 0x1904;

void ME_AddSubscript();
void ME_AddSuperscript();
void ME_AddPreSubscript();
void ME_AddPreSuperscript();
/// Another script of the same kind next to the caret's script of the nearest "indexes" or "tensor".
void ME_AddSiblingScript();
/// A row (column) of new slots for the nearest matrix; refused at 100 rows (columns).
void ME_AddMatrixRow();
void ME_AddMatrixColumn();
/// A limit, index or variable slot for the nearest operator that takes one.
void ME_AddOperatorSlot();
/// The caret node switches to its next variant.
void ME_CycleVariant();
/// The decorations 0x1500 to 0x1508: dots, accents, bar, primes, letter kinds.
void ME_DecorateCharacter(std::int32_t iCode);

/// Whether the code is one of the commands above (the dispatcher runs them with ME_RunScriptCommand).
[[nodiscard]] bool ME_IsScriptCommand(std::int32_t iCode);
/// Runs one of the commands above and invalidates the layout around the caret.
void ME_RunScriptCommand(std::int32_t iCode);
