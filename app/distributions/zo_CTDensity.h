// zo_CTDensity.h - the formula function giving the Student's t density.
#pragma once

#include "zo_CTDistnFunc.h"

/// The Student's t density as a formula function.
class zo_CTDensity : public zo_CTDistnFunc {
public:
    zo_CTDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
