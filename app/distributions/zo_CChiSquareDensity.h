// zo_CChiSquareDensity.h - the formula function giving the chi-square density.
#pragma once

#include "zo_CChiSquareDistnFunc.h"

/// The chi-square density as a formula function.
class zo_CChiSquareDensity : public zo_CChiSquareDistnFunc {
public:
    zo_CChiSquareDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
