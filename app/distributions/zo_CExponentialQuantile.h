// zo_CExponentialQuantile.h - the formula function giving the exponential quantile.
#pragma once

#include "zo_CExponentialDistnFunc.h"

/// The exponential quantile as a formula function.
class zo_CExponentialQuantile : public zo_CExponentialDistnFunc {
public:
    zo_CExponentialQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
