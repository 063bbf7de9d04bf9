// ME_VectorCalculus.h: gradient, divergence and curl written out in three coordinate systems, coordinate
// conversions of columns and vector letters split into components.
#pragma once

#include "app/formula_editor_library/ME_Node.h"

enum class ME_Coordinates { cartesian, spherical, cylindrical };

/// A "grad", "diver" or "curl" selection becomes its components in the coordinates, as ∂/∂q notation;
/// other selections (and divergence or curl of anything but a three-cell matrix) stay.
void ME_WriteOutVectorOperator(ME_Node* ioSelection, ME_Coordinates iSystem);
/// A three-cell matrix becomes the converted 3 × 1 column (codes 0x2025 to 0x2028); others stay.
void ME_ConvertCoordinates(ME_Node* ioSelection, int iCode);
/// Every vector letter (accent bits 1) becomes the column of its three indexed components.
void ME_SplitVectorComponents(ME_Node* ioSelection);
