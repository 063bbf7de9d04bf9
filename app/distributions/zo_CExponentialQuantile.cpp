// zo_CExponentialQuantile.cpp - the formula function giving the exponential quantile.
#include "zo_CExponentialQuantile.h"

zo_CExponentialQuantile::zo_CExponentialQuantile() : zo_CExponentialDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CExponentialQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
