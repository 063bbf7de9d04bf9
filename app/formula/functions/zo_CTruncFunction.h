// The trunc function.
#pragma once

#include "zo_CFormulaFunction.h"

/** trunc(x): x with its fraction removed toward zero. */
class zo_CTruncFunction : public zo_CFormulaFunction {
public:
    zo_CTruncFunction() : zo_CFormulaFunction(false, true, 1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
