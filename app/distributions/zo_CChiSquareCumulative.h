// zo_CChiSquareCumulative.h - the formula function giving the chi-square cumulative probability.
#pragma once

#include "zo_CChiSquareDistnFunc.h"

/// The chi-square cumulative probability as a formula function.
class zo_CChiSquareCumulative : public zo_CChiSquareDistnFunc {
public:
    zo_CChiSquareCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
