// zo_CChiSquareQuantile.h - the formula function giving the chi-square quantile.
#pragma once

#include "zo_CChiSquareDistnFunc.h"

/// The chi-square quantile as a formula function.
class zo_CChiSquareQuantile : public zo_CChiSquareDistnFunc {
public:
    zo_CChiSquareQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
