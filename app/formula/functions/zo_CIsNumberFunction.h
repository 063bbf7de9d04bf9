// The isNumber function.
#pragma once

#include "zo_CFormulaFunction.h"

/** isNumber(x): true for an integer or a double that is not an error value. */
class zo_CIsNumberFunction : public zo_CFormulaFunction {
public:
    zo_CIsNumberFunction() : zo_CFormulaFunction(false, true, 1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
