// zo_CExponentialDensity.h - the formula function giving the exponential density.
#pragma once

#include "zo_CExponentialDistnFunc.h"

/// The exponential density as a formula function.
class zo_CExponentialDensity : public zo_CExponentialDistnFunc {
public:
    zo_CExponentialDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
