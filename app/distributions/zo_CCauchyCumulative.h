// zo_CCauchyCumulative.h - the formula function giving the Cauchy cumulative probability.
#pragma once

#include "zo_CCauchyDistnFunc.h"

/// The Cauchy cumulative probability as a formula function.
class zo_CCauchyCumulative : public zo_CCauchyDistnFunc {
public:
    zo_CCauchyCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
