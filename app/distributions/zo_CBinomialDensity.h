// zo_CBinomialDensity.h - the formula function giving the binomial probability.
#pragma once

#include "zo_CBinomialDistnFunc.h"

/// The binomial probability as a formula function.
class zo_CBinomialDensity : public zo_CBinomialDistnFunc {
public:
    zo_CBinomialDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
