// zo_CNormalCumulative.h - the formula function giving the normal cumulative probability.
#pragma once

#include "zo_CNormalDistnFunc.h"

/// The normal cumulative probability as a formula function.
class zo_CNormalCumulative : public zo_CNormalDistnFunc {
public:
    zo_CNormalCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
