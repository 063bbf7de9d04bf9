// zo_CFDensity.h - the formula function giving the F density.
#pragma once

#include "zo_CFDistnFunc.h"

/// The F density as a formula function.
class zo_CFDensity : public zo_CFDistnFunc {
public:
    zo_CFDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
