// zo_CGammaCumulative.h - the formula function giving the gamma cumulative probability.
#pragma once

#include "zo_CGammaDistnFunc.h"

/// The gamma cumulative probability as a formula function.
class zo_CGammaCumulative : public zo_CGammaDistnFunc {
public:
    zo_CGammaCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
