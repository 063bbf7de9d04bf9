// The exists function.
#pragma once

#include "zo_CFormulaFunction.h"

/** exists(x): false when x is missing or an error value, else true. */
class zo_CExistsFunction : public zo_CFormulaFunction {
public:
    zo_CExistsFunction() : zo_CFormulaFunction(false, true, 1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
