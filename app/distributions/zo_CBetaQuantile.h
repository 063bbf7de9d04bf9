// zo_CBetaQuantile.h - the formula function giving the beta quantile.
#pragma once

#include "zo_CBetaDistnFunc.h"

/// The beta quantile as a formula function.
class zo_CBetaQuantile : public zo_CBetaDistnFunc {
public:
    zo_CBetaQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
