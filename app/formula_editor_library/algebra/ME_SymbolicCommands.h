// ME_SymbolicCommands.h: the calculus and equation commands of the algebra entry, run within the size
// budget of their results.
#pragma once

#include "app/formula_editor_library/ME_NumbersToNormalize.h"

#include <cstdint>

constexpr std::int32_t ME_CMD_DIFFERENTIATE_EQUATIONS = 0x2000;
constexpr std::int32_t ME_CMD_DIFFERENTIATE = 0x2004;
constexpr std::int32_t ME_CMD_DIFFERENTIATE_STEP = 0x2005;
constexpr std::int32_t ME_CMD_INTEGRATE = 0x2006;
constexpr std::int32_t ME_CMD_PEEL_FIRST_TERM = 0x2009;
constexpr std::int32_t ME_CMD_WRITE_OUT = 0x200a;
constexpr std::int32_t ME_CMD_SUBSTITUTE = 0x200b;
constexpr std::int32_t ME_CMD_EXPAND_DEFINITION = 0x201b;
constexpr std::int32_t ME_CMD_TRIG_TO_SIN_COS = 0x201e;
constexpr std::int32_t ME_CMD_TRIG_TO_EXPONENTIALS = 0x201f;
constexpr std::int32_t ME_CMD_BRING_FORWARD = 0x200c;
constexpr std::int32_t ME_CMD_FACTOR_OUT = 0x200d;
constexpr std::int32_t ME_CMD_DIVIDE_STEP = 0x200e;
constexpr std::int32_t ME_CMD_APPLY_STEP = 0x2011;
constexpr std::int32_t ME_CMD_SOLVE_FOR_SELECTION = 0x2016;
constexpr std::int32_t ME_CMD_MATRIX_ARITHMETIC = 0x2017;
constexpr std::int32_t ME_CMD_ORDER_BY_DEGREE = 0x2018;
constexpr std::int32_t ME_CMD_ORDER_BY_DEGREE_RISING = 0x2019;
constexpr std::int32_t ME_CMD_APPLY_RULE = 0x2205;
constexpr std::int32_t ME_CMD_VECTOR_COMPONENTS = 0x2020;
constexpr std::int32_t ME_CMD_SERIES = 0x2021;
constexpr std::int32_t ME_CMD_VECTOR_OPERATORS_SPHERICAL = 0x2022;
constexpr std::int32_t ME_CMD_VECTOR_OPERATORS_CYLINDRICAL = 0x2023;
constexpr std::int32_t ME_CMD_VECTOR_OPERATORS_CARTESIAN = 0x2024;
constexpr std::int32_t ME_CMD_SPHERICAL_TO_CARTESIAN = 0x2025;
constexpr std::int32_t ME_CMD_CARTESIAN_TO_SPHERICAL = 0x2026;
constexpr std::int32_t ME_CMD_CYLINDRICAL_TO_CARTESIAN = 0x2027;
constexpr std::int32_t ME_CMD_CARTESIAN_TO_CYLINDRICAL = 0x2028;

/// Runs one of these commands on the current selection (mode 0) and tells whether the code is one of
/// them. A result past ME_kMaxResultNodes nodes or ME_kMaxChildren children of a node is discarded and
/// the selection stays; no derivative node outlives the command, and the switches are restored. With
/// oNumbers, a command whose last walk covered what it changed gives the numbers to normalise there.
bool ME_RunSymbolicCommand(std::int32_t iCode, ME_NumbersToNormalize* oNumbers = nullptr);
