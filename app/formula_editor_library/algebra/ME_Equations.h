// ME_Equations.h: solving for the selection, factoring it out, ordering by degree and polynomial division.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

/// The degree of a term in x: its exponent of x, rounded, through signs, numerators and products.
[[nodiscard]] int ME_TermDegree(const ME_Node* iTerm, const ME_Node* iX);
/// Stable reordering of the sum's terms by degree in x, falling when optDescending is on.
void ME_OrderByDegree(ME_Node* ioSum, const ME_Node* iX);
/// Solves the enclosing equation for the selection.
void ME_SolveFor();
/// Factors the selection out of the terms of the enclosing sum that contain it.
void ME_FactorOut();
/// Orders the enclosing sum by the degree of the selection.
void ME_OrderEnclosingSum();
/// Factors the selection out of its sum, or moves the selected factor to the front of its product.
void ME_BringForward();
/// One step of polynomial division of the enclosing fraction in the selected variable.
void ME_DivideStep();
