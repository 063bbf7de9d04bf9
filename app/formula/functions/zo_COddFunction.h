// The odd function.
#pragma once

#include "zo_CFormulaFunction.h"

/** odd(x): whether the whole number x is odd; the domain error for a fraction. */
class zo_COddFunction : public zo_CFormulaFunction {
public:
    zo_COddFunction() : zo_CFormulaFunction(false, true, 1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
