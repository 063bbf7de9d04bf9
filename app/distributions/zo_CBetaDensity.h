// zo_CBetaDensity.h - the formula function giving the beta density.
#pragma once

#include "zo_CBetaDistnFunc.h"

/// The beta density as a formula function.
class zo_CBetaDensity : public zo_CBetaDistnFunc {
public:
    zo_CBetaDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
