// zo_CBinomialQuantile.h - the formula function giving the binomial quantile.
#pragma once

#include "zo_CBinomialDistnFunc.h"

/// The binomial quantile as a formula function.
class zo_CBinomialQuantile : public zo_CBinomialDistnFunc {
public:
    zo_CBinomialQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
