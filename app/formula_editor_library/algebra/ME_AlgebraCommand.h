// ME_AlgebraCommand.h: the entry of the algebra commands (0x2000 to 0x2205 apart from the copy buffer's)
// and the small rewriting commands.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

#include <cstdint>

constexpr std::int32_t ME_CMD_SIMPLIFY_KEEP_FRACTIONS = 0x2001;
constexpr std::int32_t ME_CMD_EXPAND = 0x2002;
constexpr std::int32_t ME_CMD_EXPAND_FIRST_PRODUCT = 0x2003;
constexpr std::int32_t ME_CMD_TRANSPOSE = 0x200f;
constexpr std::int32_t ME_CMD_LIFT_EQUATIONS = 0x2010;
constexpr std::int32_t ME_CMD_DIVISION_TO_POWERS = 0x2012;
constexpr std::int32_t ME_CMD_DIVISION_TO_POWERS_TOP = 0x2013;
constexpr std::int32_t ME_CMD_NEGATIVE_POWERS_TO_FRACTIONS = 0x2014;
constexpr std::int32_t ME_CMD_NEGATIVE_POWERS_TO_FRACTIONS_TOP = 0x2015;
constexpr std::int32_t ME_CMD_COMMON_DENOMINATOR = 0x201a;
constexpr std::int32_t ME_CMD_FLATTEN = 0x201c;
constexpr std::int32_t ME_CMD_MAKE_EQUATION = 0x201d;
constexpr std::int32_t ME_CMD_REMEMBER_RULE = 0x2204;

/// Runs an algebra or term-move command on the selection of the current record: a selected range is
/// first gathered into one node; selected matrix cells run the command once each; the layout is
/// invalidated around the caret. Codes without a rewrite of their own here change nothing.
void ME_AlgebraCommand(std::int32_t iCode);

/// Moves equations outward through the operations around them: every node of the subtree with an
/// equation as a child becomes an equation of copies of itself, one per side.
void ME_LiftEquations(ME_Node* ioTree);
