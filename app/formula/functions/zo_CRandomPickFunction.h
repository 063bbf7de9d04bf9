// The randomPick function.
#pragma once

#include "zo_CFormulaFunction.h"

/** randomPick(x1, …, xn): a copy of one argument, of any kind, chosen with equal probability. */
class zo_CRandomPickFunction : public zo_CFormulaFunction {
public:
    zo_CRandomPickFunction() : zo_CFormulaFunction(false, false, 1, 1000) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
