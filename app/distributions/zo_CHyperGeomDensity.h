// zo_CHyperGeomDensity.h - the formula function giving the hypergeometric probability.
#pragma once

#include "zo_CHyperGeomDistnFunc.h"

/// The hypergeometric probability as a formula function.
class zo_CHyperGeomDensity : public zo_CHyperGeomDistnFunc {
public:
    zo_CHyperGeomDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
