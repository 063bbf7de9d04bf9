// zo_CFQuantile.h - the formula function giving the F quantile.
#pragma once

#include "zo_CFDistnFunc.h"

/// The F quantile as a formula function.
class zo_CFQuantile : public zo_CFDistnFunc {
public:
    zo_CFQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
