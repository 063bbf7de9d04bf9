// zo_CCauchyDensity.h - the formula function giving the Cauchy density.
#pragma once

#include "zo_CCauchyDistnFunc.h"

/// The Cauchy density as a formula function.
class zo_CCauchyDensity : public zo_CCauchyDistnFunc {
public:
    zo_CCauchyDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
