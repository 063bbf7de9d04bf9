// The beginsWith function.
#pragma once

#include "zo_CStringFunction.h"

/**
 * beginsWith(a, b): whether the text of a starts with the non-empty text of b, ignoring ASCII letter case.
 */
class zo_CBeginsWithFunction : public zo_CStringFunction {
public:
    zo_CBeginsWithFunction() : zo_CStringFunction(2, 2) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
