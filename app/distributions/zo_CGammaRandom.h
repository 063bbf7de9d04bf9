// zo_CGammaRandom.h - the formula function giving the gamma random draw.
#pragma once

#include "zo_CGammaDistnFunc.h"

/// The gamma random draw as a formula function.
class zo_CGammaRandom : public zo_CGammaDistnFunc {
public:
    zo_CGammaRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
