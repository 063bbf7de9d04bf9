// The random function.
#pragma once

#include "zo_CFormulaFunction.h"

/**
 * random([a [, b]]): a uniform random number from low (0, or a when b is given) toward high (1, a, or b),
 * never reaching high.
 */
class zo_CRandomFunction : public zo_CFormulaFunction {
public:
    zo_CRandomFunction() : zo_CFormulaFunction(false, false, 0, 2) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
