// zo_CGeometricQuantile.cpp - the formula function giving the geometric quantile.
#include "zo_CGeometricQuantile.h"

zo_CGeometricQuantile::zo_CGeometricQuantile() : zo_CGeometricDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CGeometricQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
