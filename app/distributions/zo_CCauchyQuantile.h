// zo_CCauchyQuantile.h - the formula function giving the Cauchy quantile.
#pragma once

#include "zo_CCauchyDistnFunc.h"

/// The Cauchy quantile as a formula function.
class zo_CCauchyQuantile : public zo_CCauchyDistnFunc {
public:
    zo_CCauchyQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
