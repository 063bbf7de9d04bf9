// zo_CBinomialCumulative.h - the formula function giving the binomial cumulative probability.
#pragma once

#include "zo_CBinomialDistnFunc.h"

/// The binomial cumulative probability as a formula function.
class zo_CBinomialCumulative : public zo_CBinomialDistnFunc {
public:
    zo_CBinomialCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
