// ME_SingleStep.h: one rewrite step chosen by the kind of the selection.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

/// The step of the selection's kind: a sum as the negation of its negated terms, a derivative by one
/// level, a fraction split over its numerator, a power of an equation as an equation of powers, one
/// integration step, a sum over a sum as a sum of sums. Products (moving factors into their neighbour)
/// are left as they are.
void ME_SingleStep(ME_Node* ioSelection);
