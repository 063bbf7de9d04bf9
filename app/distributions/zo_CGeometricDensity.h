// zo_CGeometricDensity.h - the formula function giving the geometric probability.
#pragma once

#include "zo_CGeometricDistnFunc.h"

/// The geometric probability as a formula function.
class zo_CGeometricDensity : public zo_CGeometricDistnFunc {
public:
    zo_CGeometricDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
