// zo_CHyperGeomQuantile.cpp - the formula function giving the hypergeometric quantile.
#include "zo_CHyperGeomQuantile.h"

zo_CHyperGeomQuantile::zo_CHyperGeomQuantile() : zo_CHyperGeomDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CHyperGeomQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
