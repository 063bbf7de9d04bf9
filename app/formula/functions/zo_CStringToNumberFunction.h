// The stringToNumber function.
#pragma once

#include "zo_CStringFunction.h"

/**
 * stringToNumber(s): the number read from a text at its first digit, "-" or "." (grouping commas allowed);
 * missing when none reads; a value that is not text is returned as it is.
 */
class zo_CStringToNumberFunction : public zo_CStringFunction {
public:
    zo_CStringToNumberFunction() : zo_CStringFunction(1, 1) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
