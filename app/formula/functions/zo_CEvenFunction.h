// The even function.
#pragma once

#include "zo_CFormulaFunction.h"

/** even(x): whether the whole number x is even; the domain error for a fraction. */
class zo_CEvenFunction : public zo_CFormulaFunction {
public:
    zo_CEvenFunction() : zo_CFormulaFunction(false, true, 1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
