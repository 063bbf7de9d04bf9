// The includes function.
#pragma once

#include "zo_CStringFunction.h"

/**
 * includes(a, b): whether the text of b occurs in the text of a, ignoring ASCII letter case; an empty b
 * occurs in every text.
 */
class zo_CIncludesFunction : public zo_CStringFunction {
public:
    zo_CIncludesFunction() : zo_CStringFunction(2, 2) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
