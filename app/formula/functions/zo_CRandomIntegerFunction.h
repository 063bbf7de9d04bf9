// The randomInteger function.
#pragma once

#include "zo_CRandomFunction.h"

/**
 * randomInteger([a [, b]]): a whole number from ceil(low) to floor(high), both included, each equally likely
 * (the bounds as for random, exchanged when low > high); ceil(low) when no whole number lies between.
 */
class zo_CRandomIntegerFunction : public zo_CRandomFunction {
public:
    zo_CRandomIntegerFunction() = default;

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
