// zo_CBetaRandom.h - the formula function giving the beta random draw.
#pragma once

#include "zo_CBetaDistnFunc.h"

/// The beta random draw as a formula function.
class zo_CBetaRandom : public zo_CBetaDistnFunc {
public:
    zo_CBetaRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
