// zo_CBinomialRandom.h - the formula function giving the binomial random draw.
#pragma once

#include "zo_CBinomialDistnFunc.h"

/// The binomial random draw as a formula function.
class zo_CBinomialRandom : public zo_CBinomialDistnFunc {
public:
    zo_CBinomialRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
