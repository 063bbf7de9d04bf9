// zo_CFRandom.h - the formula function giving the F random draw.
#pragma once

#include "zo_CFDistnFunc.h"

/// The F random draw as a formula function.
class zo_CFRandom : public zo_CFDistnFunc {
public:
    zo_CFRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
