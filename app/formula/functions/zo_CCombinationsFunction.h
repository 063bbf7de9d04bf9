// The combinations function.
#pragma once

#include "zo_CFormulaFunction.h"

/**
 * combinations(n, k): the binomial coefficient for whole n, k ≥ 0 (1 for k = 0, 0 for k > n); the domain
 * error otherwise.
 */
class zo_CCombinationsFunction : public zo_CFormulaFunction {
public:
    zo_CCombinationsFunction() : zo_CFormulaFunction(false, false, 2, 2) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
