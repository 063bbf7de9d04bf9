// ME_Instruction.h: the instruction record and opcodes of compiled formulas, shared by the compiler and the
// formula interpreter.
#pragma once

#include <cstdint>

/// Opcodes. The interpreter is an accumulator machine with one value stack: a push moves the accumulator
/// onto the stack and loads a new value; a binary opcode combines the stack top (left operand) with the
/// accumulator (right operand), pops the stack and leaves the result in the accumulator; a unary opcode
/// replaces the accumulator. The compiler emits neither the local-slot opcodes nor 11 and 12; 4, 5 and 7
/// are unassigned.
enum ME_Opcode : std::uint32_t {
    OP_PUSH = 0,        // push the accumulator, load the operand
    OP_LOAD_LOCAL = 1,  // push the accumulator, load local slot (operand)
    OP_STORE_LOCAL = 2, // local slot (operand) becomes a copy of the accumulator
    OP_SWAP = 3,        // exchange accumulator and stack top
    OP_ADD = 6,
    OP_MUL = 8,
    OP_DIV = 9,
    OP_POW = 10,
    OP_ATAN2 = 11, // atan2(left, right)
    OP_HYPOT = 12, // sqrt(left^2 + right^2)
    OP_DROP = 13,  // pop the stack top, keep the accumulator
    OP_NEG = 14,
    OP_ABS = 15,
    OP_SGN = 16,
    OP_SQRT = 17,
    OP_EXP = 18,
    OP_LOG10 = 19,
    OP_LN = 20,
    OP_FACT = 21,
    OP_SIN = 22,
    OP_COS = 23,
    OP_TAN = 24,
    OP_COT = 25,
    OP_SEC = 26,
    OP_CSC = 27,
    OP_ASIN = 28,
    OP_ACOS = 29,
    OP_ATAN = 30,
    OP_ACOT = 31,
    OP_ASEC = 32,
    OP_ACSC = 33,
    OP_SINH = 34,
    OP_COSH = 35,
    OP_TANH = 36,
    OP_COTH = 37,
    OP_SECH = 38,
    OP_CSCH = 39,
    OP_ASINH = 40,
    OP_ACOSH = 41,
    OP_ATANH = 42,
    OP_ACOTH = 43,
    OP_ASECH = 44,
    OP_ACSCH = 45,
    OP_EQ = 46,
    OP_LT = 47,
    OP_GT = 48,
    OP_NE = 49,
    OP_LE = 50,
    OP_GE = 51,
    OP_AND = 52,
    OP_OR = 53,
    OP_NOT = 54,
    OP_CALL = 55,           // stack: arguments (or one placeholder when the count is 0), count; A: id
    OP_CALL_AGGREGATE = 56, // stack: one sub-program index per argument, count, cache slot; A: id
    OP_IF = 57,             // stack: condition, then-value; A: else-value
    OP_SWITCH = 58,         // stack: selector, (case, value)*, default; A: operand count
    OP_IDENTIFIER = 59,     // A: identifier index, replaced by the identifier's value
    OP_END = 60,            // end of the program: the stack returns to its entry height
};

/// One instruction. The operand is meaningful for OP_PUSH, where it is the value: a constant, a function
/// id, an argument or operand count, a cache slot, an identifier index, or, for the argument pushes of an
/// aggregate call, the index of the argument's sub-program in the running program's list; and for the
/// local-slot opcodes, where it is the slot index. It is 0 for every other opcode.
struct ME_Instruction {
    std::uint32_t mOpcode = OP_END;
    double mOperand = 0.0;
};
