// zo_CTQuantile.h - the formula function giving the Student's t quantile.
#pragma once

#include "zo_CTDistnFunc.h"

/// The Student's t quantile as a formula function.
class zo_CTQuantile : public zo_CTDistnFunc {
public:
    zo_CTQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
