// zo_CNormalQuantile.h - the formula function giving the normal quantile.
#pragma once

#include "zo_CNormalDistnFunc.h"

/// The normal quantile as a formula function.
class zo_CNormalQuantile : public zo_CNormalDistnFunc {
public:
    zo_CNormalQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
