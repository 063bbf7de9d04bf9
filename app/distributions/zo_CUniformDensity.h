// zo_CUniformDensity.h - the formula function giving the uniform density.
#pragma once

#include "zo_CUniformDistnFunc.h"

/// The uniform density as a formula function.
class zo_CUniformDensity : public zo_CUniformDistnFunc {
public:
    zo_CUniformDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
