// zo_CExponentialRandom.h - the formula function giving the exponential random draw.
#pragma once

#include "zo_CExponentialDistnFunc.h"

/// The exponential random draw as a formula function.
class zo_CExponentialRandom : public zo_CExponentialDistnFunc {
public:
    zo_CExponentialRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
