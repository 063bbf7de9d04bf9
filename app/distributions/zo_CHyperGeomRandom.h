// zo_CHyperGeomRandom.h - the formula function giving the hypergeometric random draw.
#pragma once

#include "zo_CHyperGeomDistnFunc.h"

/// The hypergeometric random draw as a formula function.
class zo_CHyperGeomRandom : public zo_CHyperGeomDistnFunc {
public:
    zo_CHyperGeomRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
