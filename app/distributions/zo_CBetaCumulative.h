// zo_CBetaCumulative.h - the formula function giving the beta cumulative probability.
#pragma once

#include "zo_CBetaDistnFunc.h"

/// The beta cumulative probability as a formula function.
class zo_CBetaCumulative : public zo_CBetaDistnFunc {
public:
    zo_CBetaCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
