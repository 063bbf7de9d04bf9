// The bin function.
#pragma once

#include "zo_CStringFunction.h"

/**
 * bin(x [, width [, min [, max]]]): the label "b" and the 1-based number of the bin of x, bins width wide
 * from min (below min: bin 0; with a max, the last bin takes every larger x), padded with zeros to the label
 * width.
 */
class zo_CBinFunction : public zo_CStringFunction {
public:
    zo_CBinFunction() : zo_CStringFunction(1, 4) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
