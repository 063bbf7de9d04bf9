// The abs function.
#pragma once

#include "zo_CFormulaFunction.h"

/** abs(x): the absolute value; missing and error values stay, other non-numbers give the type error. */
class zo_CAbsFunction : public zo_CFormulaFunction {
public:
    zo_CAbsFunction() : zo_CFormulaFunction(false, true, 1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
