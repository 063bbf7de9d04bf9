// The stringLength function.
#pragma once

#include "zo_CStringFunction.h"

/** stringLength(x): the number of characters of the text of x (0 for a missing or error value). */
class zo_CNumCharsFunction : public zo_CStringFunction {
public:
    zo_CNumCharsFunction() : zo_CStringFunction(1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
