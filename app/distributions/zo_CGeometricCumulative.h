// zo_CGeometricCumulative.h - the formula function giving the geometric cumulative probability.
#pragma once

#include "zo_CGeometricDistnFunc.h"

/// The geometric cumulative probability as a formula function.
class zo_CGeometricCumulative : public zo_CGeometricDistnFunc {
public:
    zo_CGeometricCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
