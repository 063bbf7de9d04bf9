// zo_CCauchyRandom.h - the formula function giving the Cauchy random draw.
#pragma once

#include "zo_CCauchyDistnFunc.h"

/// The Cauchy random draw as a formula function.
class zo_CCauchyRandom : public zo_CCauchyDistnFunc {
public:
    zo_CCauchyRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
