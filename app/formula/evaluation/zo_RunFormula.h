// The formula interpreter: runs a compiled program for one case, or for a block of cases.
#pragma once

#include "app/formula/namespaces/zo_CNamespace.h"

#include "app/data/attributes/zo_CAttributeValue.h"

#include <cstdint>

struct ME_Program;

/**
 * Runs the program for the case on the accumulator and the process-wide operand stack and returns its
 * value. Never throws: a malformed program gives error 4, a bad argument count 5, anything else 0, and
 * the stack is back at its entry height however the run ends. Runs nest (identifier values and
 * aggregate arguments may run other programs). GUI thread only.
 */
[[nodiscard]] zo_CAttributeValue zo_RunFormula(const ME_Program* iProgram, zo_CNamespace::SData* iData,
                                               zo_CNamespace* iNamespace, int32_t iCase);

/** The run loop itself; lets exceptions pass. */
[[nodiscard]] zo_CAttributeValue zo_ExecuteProgram(const ME_Program* iProgram, zo_CNamespace::SData* iData,
                                                   zo_CNamespace* iNamespace, int32_t iCase);

/**
 * The values of the program for the cases iFirstCase .. iFirstCase + iCount - 1, the same as one
 * zo_RunFormula per case. Programs of numbers, case-independent names and identifiers that give blocks
 * of numbers, under +, ×, / and negation, summary aggregate calls and one final comparison, run over the
 * whole block at once; any other program, and any case whose block value is not a plain number, runs
 * case by case.
 */
void zo_RunFormulaBlock(const ME_Program* iProgram, zo_CNamespace::SData* iData, zo_CNamespace* iNamespace,
                        int32_t iFirstCase, int32_t iCount, zo_CAttributeValue* oValues);

/**
 * Whether each case's value is the boolean true, as zo_RunFormulaBlock's values would tell: 1 or 0 in
 * oPassing. A program that ends in a comparison gives its answers without boxing them.
 */
void zo_RunFormulaPassing(const ME_Program* iProgram, zo_CNamespace::SData* iData, zo_CNamespace* iNamespace,
                          int32_t iFirstCase, int32_t iCount, uint8_t* oPassing);
/** As zo_RunFormulaBlock, as numbers: NaN where a value is not a number (errors included). */
void zo_RunFormulaNumbers(const ME_Program* iProgram, zo_CNamespace::SData* iData, zo_CNamespace* iNamespace,
                          int32_t iFirstCase, int32_t iCount, double* oNumbers);

/**
 * The program's values for the cases iFirstCase .. iFirstCase + iCount - 1 as plain numbers, when it runs
 * over blocks: true, with oNumbers[k] the double of case iFirstCase + k when that case's value is a number
 * that is not an error, and NaN for every other case (whose value a zo_RunFormula of its own gives); with
 * iExact, NaN also wherever the value may be an integer rather than a double. False, with nothing written,
 * for a program that runs case by case (and under zo_CReferenceEvaluationScope). *oNaNFree (when given) is
 * set only where no number written is a NaN (it may be clear where none is). With oCopy, the same numbers
 * are also written there (when true is answered), bypassing the cache where the machine allows. May throw.
 */
[[nodiscard]] bool zo_RunFormulaPlainNumbers(const ME_Program* iProgram, zo_CNamespace* iNamespace,
                                             int32_t iFirstCase, int32_t iCount, double* oNumbers,
                                             bool iExact = false, bool* oNaNFree = nullptr,
                                             double* oCopy = nullptr);

/**
 * Whether the program runs over blocks of numbers with arithmetic steps alone on constants and identifiers
 * (no function call), outside a reference evaluation: computing its cases again costs about a read of them.
 */
[[nodiscard]] bool zo_IsPlainArithmetic(const ME_Program* iProgram);

/** The identifier a program only reads (outside a reference evaluation); -1 for any other program. */
[[nodiscard]] int32_t zo_PlainIdentifierOf(const ME_Program* iProgram);
/**
 * For a program that only names a column of packed doubles, the column's iCount numbers from iFirstCase read
 * where they are kept (the numbers zo_RunFormulaPlainNumbers gives without iExact), valid until its cases or
 * values next change; null for any other program.
 */
[[nodiscard]] const double* zo_ViewPlainNumbers(const ME_Program* iProgram, zo_CNamespace* iNamespace,
                                                int32_t iFirstCase, int32_t iCount);
/**
 * For a program that only names an identifier, how many of the cases iFirstCase .. iFirstCase + iCount - 1,
 * from the first on, its namespace knows at once to give the empty value (a run of a stored column that
 * holds nothing); 0 for any other program.
 */
[[nodiscard]] int32_t zo_CountEmptyCases(const ME_Program* iProgram, zo_CNamespace* iNamespace,
                                         int32_t iFirstCase, int32_t iCount);
/**
 * As zo_RunFormulaPlainNumbers without iExact, where the numbers may be read where they are kept: true with
 * oNumbers at iCount numbers, in ioBuffer or (for a program that only names a column of packed doubles) in
 * the column itself, valid until its cases or values next change. May throw.
 */
[[nodiscard]] bool zo_RunFormulaPlainNumberRun(const ME_Program* iProgram, zo_CNamespace* iNamespace,
                                               int32_t iFirstCase, int32_t iCount, double* ioBuffer,
                                               const double*& oNumbers);
/** The number of values on the operand stack (for tests). */
[[nodiscard]] size_t zo_GetOperandStackHeight();

/** Asserts that evaluation runs on the thread that evaluated first. */
void zo_AssertEvaluationThread();
