// Interval evaluation: enclosures of programs over intervals of their locals.
#include "app/formula/evaluation/zo_EvaluateInterval.h"

#include "app/formula_editor_library/ME_Program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Builds small stack programs by hand and checks the interval that zo_EvaluateInterval returns for
// them. P, L and O make the instructions that push a constant, load a local and apply an
// operation; a test emits them in order, closes the program with OP_END and passes the intervals
// of the locals by slot.
struct SCase {
    const char* name;
    std::vector<ME_Instruction> code;
    double low;
    double high;
};

ME_Instruction P(double iValue) { return {OP_PUSH, iValue}; }
ME_Instruction L(int iSlot) { return {OP_LOAD_LOCAL, static_cast<double>(iSlot)}; }
ME_Instruction O(uint32_t iOpcode) { return {iOpcode, 0}; }

} // namespace

TEST(EvaluateInterval, Enclosures)
{
    // Slot 0 is the x of the case names and slot 1 the y, which spans zero; slot 2 covers a full
    // period for the sine.
    const zo_SInterval locals[] = {{2, 3}, {-1, 2}, {0, 2 * std::numbers::pi}};
    // Ends alone do not settle a bound: y ^ 2 gives 1 and 4 at the ends of [-1, 2] but reaches 0
    // inside. A comparison gives [1, 1] when it holds throughout and [0, 1] when it holds for part
    // of the interval.
    const SCase cases[] = {
        {"x + 1", {L(0), P(1), O(OP_ADD)}, 3, 4},
        {"x * y", {L(0), L(1), O(OP_MUL)}, -3, 6},
        {"1 / x", {P(1), L(0), O(OP_DIV)}, 1.0 / 3, 0.5},
        {"-x", {L(0), O(OP_NEG)}, -3, -2},
        {"|y|", {L(1), O(OP_ABS)}, 0, 2},
        {"y ^ 2", {L(1), P(2), O(OP_POW)}, 0, 4},
        {"sin over a period", {L(2), O(OP_SIN)}, -1, 1},
        {"sqrt x", {L(0), O(OP_SQRT)}, std::sqrt(2.0), std::sqrt(3.0)},
        {"x <= 3", {L(0), P(3), O(OP_LE)}, 1, 1},
        {"y >= 0", {L(1), P(0), O(OP_GE)}, 0, 1},
        {"an identifier leaves the accumulator", {L(0), O(OP_IDENTIFIER)}, 2, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ME_Program program;
        for (const ME_Instruction& instruction : c.code)
            program.Emit(instruction.mOpcode, instruction.mOperand);
        program.Emit(OP_END);
        double low = 0;
        double high = 0;
        zo_EvaluateInterval(&program, locals, 3, low, high);
        EXPECT_NEAR(low, c.low, 1e-12);
        EXPECT_NEAR(high, c.high, 1e-12);
    }
}

TEST(EvaluateInterval, NaNEndsTheRun)
{
    const zo_SInterval locals[] = {{-3, -2}};
    // Three ways to get NaN: the root of a negative interval, which must survive the addition
    // after it, a load from slot 5 when one local is passed, and an addition with nothing on the
    // stack.
    for (const std::vector<ME_Instruction>& code : {std::vector<ME_Instruction>{L(0), O(OP_SQRT), P(1), O(OP_ADD)},
                                                    std::vector<ME_Instruction>{L(5)},
                                                    std::vector<ME_Instruction>{O(OP_ADD)}}) {
        ME_Program program;
        for (const ME_Instruction& instruction : code)
            program.Emit(instruction.mOpcode, instruction.mOperand);
        program.Emit(OP_END);
        double low = 0;
        double high = 0;
        zo_EvaluateInterval(&program, locals, 1, low, high);
        EXPECT_TRUE(std::isnan(low) && std::isnan(high));
    }
}
