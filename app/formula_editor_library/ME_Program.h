// ME_Program.h: a compiled formula, the program that the formula interpreter runs.
#pragma once

#include "ME_Instruction.h"

#include <memory>
#include <vector>

struct ME_Program;

/// The owned list of a program's argument sub-programs.
using ME_ProgramList = std::vector<std::unique_ptr<ME_Program>>;

/// A compiled program: instructions in execution order ending with OP_END, and the sub-programs that its
/// aggregate calls take as arguments, each a complete program of the same form. An aggregate argument push
/// carries the index of its sub-program in mSubprograms. A program owns its sub-programs; destroying it
/// destroys them first.
struct ME_Program {
    ME_Program() = default;
    ME_Program(const ME_Program&) = delete;
    ME_Program& operator=(const ME_Program&) = delete;
    ~ME_Program();

    /// Appends one instruction.
    void Emit(std::uint32_t iOpcode, double iOperand = 0.0) { mInstructions.push_back({iOpcode, iOperand}); }

    /// Appends a sub-program and returns its index.
    std::size_t AddSubprogram(std::unique_ptr<ME_Program> iProgram);

    /// The sub-program with that index, or null when there is none.
    [[nodiscard]] const ME_Program* GetSubprogram(std::size_t iIndex) const {
        return iIndex < mSubprograms.size() ? mSubprograms[iIndex].get() : nullptr;
    }

    std::vector<ME_Instruction> mInstructions;
    ME_ProgramList mSubprograms;
};
