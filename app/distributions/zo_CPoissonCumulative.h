// zo_CPoissonCumulative.h - the formula function giving the Poisson cumulative probability.
#pragma once

#include "zo_CPoissonDistnFunc.h"

/// The Poisson cumulative probability as a formula function.
class zo_CPoissonCumulative : public zo_CPoissonDistnFunc {
public:
    zo_CPoissonCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
