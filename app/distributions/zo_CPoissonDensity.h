// zo_CPoissonDensity.h - the formula function giving the Poisson probability.
#pragma once

#include "zo_CPoissonDistnFunc.h"

/// The Poisson probability as a formula function.
class zo_CPoissonDensity : public zo_CPoissonDistnFunc {
public:
    zo_CPoissonDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
