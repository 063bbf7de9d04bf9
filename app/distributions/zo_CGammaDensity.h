// zo_CGammaDensity.h - the formula function giving the gamma density.
#pragma once

#include "zo_CGammaDistnFunc.h"

/// The gamma density as a formula function.
class zo_CGammaDensity : public zo_CGammaDistnFunc {
public:
    zo_CGammaDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
