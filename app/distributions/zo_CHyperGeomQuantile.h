// zo_CHyperGeomQuantile.h - the formula function giving the hypergeometric quantile.
#pragma once

#include "zo_CHyperGeomDistnFunc.h"

/// The hypergeometric quantile as a formula function.
class zo_CHyperGeomQuantile : public zo_CHyperGeomDistnFunc {
public:
    zo_CHyperGeomQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
