// zo_CPoissonQuantile.h - the formula function giving the Poisson quantile.
#pragma once

#include "zo_CPoissonDistnFunc.h"

/// The Poisson quantile as a formula function.
class zo_CPoissonQuantile : public zo_CPoissonDistnFunc {
public:
    zo_CPoissonQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
