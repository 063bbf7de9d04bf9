// zo_CGammaQuantile.h - the formula function giving the gamma quantile.
#pragma once

#include "zo_CGammaDistnFunc.h"

/// The gamma quantile as a formula function.
class zo_CGammaQuantile : public zo_CGammaDistnFunc {
public:
    zo_CGammaQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
