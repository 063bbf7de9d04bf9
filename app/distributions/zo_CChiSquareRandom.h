// zo_CChiSquareRandom.h - the formula function giving the chi-square random draw.
#pragma once

#include "zo_CChiSquareDistnFunc.h"

/// The chi-square random draw as a formula function.
class zo_CChiSquareRandom : public zo_CChiSquareDistnFunc {
public:
    zo_CChiSquareRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
