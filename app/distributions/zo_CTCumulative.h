// zo_CTCumulative.h - the formula function giving the Student's t cumulative probability.
#pragma once

#include "zo_CTDistnFunc.h"

/// The Student's t cumulative probability as a formula function.
class zo_CTCumulative : public zo_CTDistnFunc {
public:
    zo_CTCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
