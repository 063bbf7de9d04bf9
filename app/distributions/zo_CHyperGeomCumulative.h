// zo_CHyperGeomCumulative.h - the formula function giving the hypergeometric cumulative probability.
#pragma once

#include "zo_CHyperGeomDistnFunc.h"

/// The hypergeometric cumulative probability as a formula function.
class zo_CHyperGeomCumulative : public zo_CHyperGeomDistnFunc {
public:
    zo_CHyperGeomCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
