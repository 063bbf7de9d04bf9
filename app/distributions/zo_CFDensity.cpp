// zo_CFDensity.cpp - the formula function giving the F density.
#include "zo_CFDensity.h"

zo_CFDensity::zo_CFDensity() : zo_CFDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CFDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
