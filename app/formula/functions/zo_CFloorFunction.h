// The floor function.
#pragma once

#include "zo_CFormulaFunction.h"

/** floor(x): the largest whole number not above x. */
class zo_CFloorFunction : public zo_CFormulaFunction {
public:
    zo_CFloorFunction() : zo_CFormulaFunction(false, true, 1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
