// ME_MatrixArithmetic.h: sums, products, negations, dot and cross products of matrices carried out.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

/// Post-order over the subtree: matrix operations are carried out where the shapes fit.
void ME_MatrixArithmetic(ME_Node* ioTree);
