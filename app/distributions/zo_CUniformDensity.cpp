// zo_CUniformDensity.cpp - the formula function giving the uniform density.
#include "zo_CUniformDensity.h"

zo_CUniformDensity::zo_CUniformDensity() : zo_CUniformDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CUniformDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
