// The endsWith function.
#pragma once

#include "zo_CStringFunction.h"

/** endsWith(a, b): whether the text of a ends with the non-empty text of b, ignoring ASCII letter case. */
class zo_CEndsWithFunction : public zo_CStringFunction {
public:
    zo_CEndsWithFunction() : zo_CStringFunction(2, 2) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
