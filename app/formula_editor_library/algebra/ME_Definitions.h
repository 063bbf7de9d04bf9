// ME_Definitions.h: constructs written by their definitions, power series and the rewrites of
// trigonometric and hyperbolic functions.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

/// The factorial the definitions evaluate n! with; the formula language installs its own at start-up.
/// Without one, factorials stay as written.
using ME_FactorialFunction = double (*)(double);
void ME_SetFactorial(ME_FactorialFunction iFactorial);

/// Writes the selection by its definition (powers, sums, products, substitutions, logarithms,
/// factorials, determinants, binomial coefficients).
void ME_ExpandDefinition(ME_Node* ioSelection);
/// An exponential, sine or cosine becomes its power series; other nodes stay.
void ME_PowerSeries(ME_Node* ioSelection);
/// tan, cot, sec, csc and their hyperbolic forms in terms of sin and cos, through the subtree.
void ME_TrigToSinCos(ME_Node* ioTree);
/// sin, cos, tan and their hyperbolic forms as exponentials, through the subtree.
void ME_TrigToExponentials(ME_Node* ioTree);
