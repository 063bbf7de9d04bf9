// The modulo function.
#pragma once

#include "zo_CFormulaFunction.h"

/** modulo(a, b): a − floor(a / b) × b, whose sign is that of b; the domain error for b = 0. */
class zo_CModFunction : public zo_CFormulaFunction {
public:
    zo_CModFunction() : zo_CFormulaFunction(false, false, 2, 2) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
