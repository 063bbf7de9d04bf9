// zo_CGammaQuantile.cpp - the formula function giving the gamma quantile.
#include "zo_CGammaQuantile.h"

zo_CGammaQuantile::zo_CGammaQuantile() : zo_CGammaDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CGammaQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
