// zo_CHyperGeomDensity.cpp - the formula function giving the hypergeometric probability.
#include "zo_CHyperGeomDensity.h"

zo_CHyperGeomDensity::zo_CHyperGeomDensity() : zo_CHyperGeomDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CHyperGeomDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
