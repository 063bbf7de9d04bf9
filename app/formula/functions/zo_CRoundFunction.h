// The round function.
#pragma once

#include "zo_CFormulaFunction.h"

/**
 * round(x [, digits]): x rounded to the digits (truncated; 0 when absent) after the point, ties to the even
 * neighbour.
 */
class zo_CRoundFunction : public zo_CFormulaFunction {
public:
    zo_CRoundFunction() : zo_CFormulaFunction(false, false, 1, 2) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
