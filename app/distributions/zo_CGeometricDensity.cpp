// zo_CGeometricDensity.cpp - the formula function giving the geometric probability.
#include "zo_CGeometricDensity.h"

zo_CGeometricDensity::zo_CGeometricDensity() : zo_CGeometricDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CGeometricDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
