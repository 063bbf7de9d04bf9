// The concat function.
#pragma once

#include "zo_CStringFunction.h"

/**
 * concat(x1, …, xn): the texts of the arguments joined in order (missing and error values add nothing);
 * missing when the result is empty.
 */
class zo_CConcatFunction : public zo_CStringFunction {
public:
    zo_CConcatFunction() : zo_CStringFunction(0, 1000) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
