// zo_CExponentialCumulative.h - the formula function giving the exponential cumulative probability.
#pragma once

#include "zo_CExponentialDistnFunc.h"

/// The exponential cumulative probability as a formula function.
class zo_CExponentialCumulative : public zo_CExponentialDistnFunc {
public:
    zo_CExponentialCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
