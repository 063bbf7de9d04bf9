// Interval evaluation of a compiled program: an enclosure of its value over intervals of its locals.
#pragma once

#include <cstdint>

struct ME_Program;

/** A closed interval of doubles. */
struct zo_SInterval {
    double mLow = 0;
    double mHigh = 0;
};

/**
 * Runs the program in interval arithmetic with the local slots (iLocalCount of them, addressed by the
 * load-local and store-local opcodes) set to the given intervals, and writes an interval that contains
 * the program's value for every choice of the locals within theirs. A NaN bound at any step, a local
 * outside the slots or a stack deeper than 200 gives [NaN, NaN]. Calls, aggregates, conditionals,
 * identifiers and equality tests have no interval form and leave the accumulator as it is.
 */
void zo_EvaluateInterval(const ME_Program* iProgram, const zo_SInterval* iLocals, int32_t iLocalCount,
                         double& oLow, double& oHigh);
