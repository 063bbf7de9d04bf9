// ME_TermMoves.h: commands that move the caret's term or factor within its expression and across
// operators and equations, keeping the expression's value.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

#include <cstdint>

/// Whether the code is one of the term moves 0x2100 to 0x2109.
[[nodiscard]] bool ME_IsTermMoveCommand(std::int32_t iCode);
/// Runs a term move on the current record's caret node and invalidates the layout from the root.
void ME_RunTermMove(std::int32_t iCode);

/// Moves the caret node one place in direction iDirection (-1 left, +1 right), to the end of its parent
/// (iToEnd) or into the neighbouring node (iIntoNeighbour); at the edge of an operator it is carried
/// across it.
void ME_MoveTerm(int iDirection, bool iToEnd, bool iIntoNeighbour);
/// The caret node exchanges places with its neighbour in the direction.
void ME_SwapWithNeighbour(int iDirection);
/// A script becomes an upper index, or a factor moves from the denominator to the numerator.
void ME_RaiseIndexOrFactor();
/// A script becomes a lower index, or a factor moves from the numerator to the denominator.
void ME_LowerIndexOrFactor();

/// Multiplies the factor (which the tree takes over) next to the node, in the current direction, and
/// selects it.
void ME_MultiplyBeside(ME_Node* ioNode, ME_Node* iFactor);
/// The same on the side of the direction given (+1 after the node, -1 before it).
void ME_MultiplyBeside(ME_Node* ioNode, ME_Node* iFactor, int iDirection);
/// Multiplies the factor into the node, on the side facing the current direction.
void ME_MultiplyInto(ME_Node* ioNode, ME_Node* iFactor);
