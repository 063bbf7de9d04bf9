// zo_CNormalRandom.h - the formula function giving the normal random draw.
#pragma once

#include "zo_CNormalDistnFunc.h"

/// The normal random draw as a formula function.
class zo_CNormalRandom : public zo_CNormalDistnFunc {
public:
    zo_CNormalRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
