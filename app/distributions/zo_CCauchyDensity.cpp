// zo_CCauchyDensity.cpp - the formula function giving the Cauchy density.
#include "zo_CCauchyDensity.h"

zo_CCauchyDensity::zo_CCauchyDensity() : zo_CCauchyDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CCauchyDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
