// The sqrt function.
#pragma once

#include "zo_CFormulaFunction.h"

/** sqrt(x): the square root; below 0 the domain error; missing and error values stay. */
class zo_CSqrtFunction : public zo_CFormulaFunction {
public:
    zo_CSqrtFunction() : zo_CFormulaFunction(false, true, 1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
