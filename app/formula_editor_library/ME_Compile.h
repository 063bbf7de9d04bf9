// ME_Compile.h: the compiler from expression trees to instruction programs.
#pragma once

#include "ME_Node.h"
#include "ME_Program.h"

#include <memory>

/// Error codes of the constants the compiler emits (in the low byte of an error value).
constexpr int ME_kNameErrorCode = 1;
constexpr int ME_kFormatErrorCode = 3;
constexpr int ME_kArgCountErrorCode = 5;

/// The error value with the code in its low byte: the single-precision NaN 0x7FFFFFFF widened to double.
[[nodiscard]] double ME_ErrorConstant(int iCode);

/// Compiles the tree into a new program for the client context (the formula's namespace). Never fails:
/// every subexpression leaves exactly one value, and what cannot be translated becomes an error constant
/// with its children's values dropped (empty slots, relations without two sides, comma lists outside a
/// call's argument list, unknown function names, and elements without a run-time meaning). Identifier
/// indices come from the client; each aggregate call site gets a fresh cache slot from the client and its
/// arguments become sub-programs. The tree is not changed.
[[nodiscard]] std::unique_ptr<ME_Program> ME_Compile(const ME_Node* iRoot, void* iContext);
