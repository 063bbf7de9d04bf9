// ME_CopyBuffer.h: the editor's copy buffer, shared by all expressions, and the Cut, Copy, Paste and Clear
// commands on the current record.
#pragma once

#include "ME_Handle.h"

/// Cut (modes 0, 1 and 2): the selection goes into the copy buffer (an operator as its kind) and leaves
/// the expression.
void ME_Cut();
/// Copy (modes 0, 1, 2 and 6): a copy of the selected node, range, operator or block of cells becomes the
/// copy buffer; the expression does not change.
void ME_Copy();
/// Paste: the copied operator is inserted as typing it would; a copied tree replaces the selection or
/// becomes a factor beside the caret, its children joining a parent of the same infix kind.
void ME_Paste();
/// Clear: selected matrix rows or columns are removed, selected characters of a name deleted, or the
/// selection made an empty slot.
void ME_Clear();
/// The first step of Clear in mode 6: a block spanning all rows removes its columns, one spanning all
/// columns its rows; any other block is left. Gives whether cells were removed.
bool ME_DeleteMatrixBlock();

/// Reads the text form in the handle (any program's clipboard text) into the copy buffer, which is empty
/// when the text does not parse; the copied operator is forgotten; the handle is disposed of.
void ME_SetCopyBufferFromText(ME_Handle iHandle);
/// The text form of the copy buffer in a new handle that the caller disposes of; no handle when the
/// buffer is empty (as after copying an operator).
[[nodiscard]] ME_Handle ME_GetCopyBufferText();
