// zo_CGeometricQuantile.h - the formula function giving the geometric quantile.
#pragma once

#include "zo_CGeometricDistnFunc.h"

/// The geometric quantile as a formula function.
class zo_CGeometricQuantile : public zo_CGeometricDistnFunc {
public:
    zo_CGeometricQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
