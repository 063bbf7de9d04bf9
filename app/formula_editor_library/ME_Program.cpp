// ME_Program.cpp: compiled programs.
#include "ME_Program.h"

// Destroys nested sub-programs recursively before the instructions; an added sub-program's index
// is its list position.
ME_Program::~ME_Program() {
    mSubprograms.clear();
    mInstructions.clear();
}

std::size_t ME_Program::AddSubprogram(std::unique_ptr<ME_Program> iProgram) {
    mSubprograms.push_back(std::move(iProgram));
    return mSubprograms.size() - 1;
}
