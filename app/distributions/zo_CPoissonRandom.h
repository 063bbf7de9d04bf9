// zo_CPoissonRandom.h - the formula function giving the Poisson random draw.
#pragma once

#include "zo_CPoissonDistnFunc.h"

/// The Poisson random draw as a formula function.
class zo_CPoissonRandom : public zo_CPoissonDistnFunc {
public:
    zo_CPoissonRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
