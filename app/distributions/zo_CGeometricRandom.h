// zo_CGeometricRandom.h - the formula function giving the geometric random draw.
#pragma once

#include "zo_CGeometricDistnFunc.h"

/// The geometric random draw as a formula function.
class zo_CGeometricRandom : public zo_CGeometricDistnFunc {
public:
    zo_CGeometricRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
