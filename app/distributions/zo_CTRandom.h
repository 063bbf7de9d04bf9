// zo_CTRandom.h - the formula function giving the Student's t random draw.
#pragma once

#include "zo_CTDistnFunc.h"

/// The Student's t random draw as a formula function.
class zo_CTRandom : public zo_CTDistnFunc {
public:
    zo_CTRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
