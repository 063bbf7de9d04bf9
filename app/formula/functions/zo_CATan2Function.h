// The atan2 function.
#pragma once

#include "zo_CFormulaFunction.h"

/**
 * atan2(a, b): the angle in radians, from −π to π, of the point with first coordinate a and second coordinate
 * b.
 */
class zo_CATan2Function : public zo_CFormulaFunction {
public:
    zo_CATan2Function() : zo_CFormulaFunction(false, false, 2, 2) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
