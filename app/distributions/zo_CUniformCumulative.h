// zo_CUniformCumulative.h - the formula function giving the uniform cumulative probability.
#pragma once

#include "zo_CUniformDistnFunc.h"

/// The uniform cumulative probability as a formula function.
class zo_CUniformCumulative : public zo_CUniformDistnFunc {
public:
    zo_CUniformCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
