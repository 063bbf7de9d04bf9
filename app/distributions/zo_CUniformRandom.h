// zo_CUniformRandom.h - the formula function giving the uniform random draw.
#pragma once

#include "zo_CUniformDistnFunc.h"

/// The uniform random draw as a formula function.
class zo_CUniformRandom : public zo_CUniformDistnFunc {
public:
    zo_CUniformRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
