// zo_CNormalDensity.h - the formula function giving the normal density.
#pragma once

#include "zo_CNormalDistnFunc.h"

/// The normal density as a formula function.
class zo_CNormalDensity : public zo_CNormalDistnFunc {
public:
    zo_CNormalDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
