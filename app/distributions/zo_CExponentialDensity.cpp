// zo_CExponentialDensity.cpp - the formula function giving the exponential density.
#include "zo_CExponentialDensity.h"

zo_CExponentialDensity::zo_CExponentialDensity() : zo_CExponentialDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CExponentialDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
