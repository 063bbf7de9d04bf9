// The inRange function.
#pragma once

#include "zo_CFormulaFunction.h"

/** inRange(x, low, high): whether low ≤ x < high. */
class zo_CInRangeFunction : public zo_CFormulaFunction {
public:
    zo_CInRangeFunction() : zo_CFormulaFunction(false, false, 3, 3) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
