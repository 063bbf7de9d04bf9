// zo_CFCumulative.h - the formula function giving the F cumulative probability.
#pragma once

#include "zo_CFDistnFunc.h"

/// The F cumulative probability as a formula function.
class zo_CFCumulative : public zo_CFDistnFunc {
public:
    zo_CFCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
