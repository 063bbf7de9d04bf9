// zo_CUniformQuantile.h - the formula function giving the uniform quantile.
#pragma once

#include "zo_CUniformDistnFunc.h"

/// The uniform quantile as a formula function.
class zo_CUniformQuantile : public zo_CUniformDistnFunc {
public:
    zo_CUniformQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
