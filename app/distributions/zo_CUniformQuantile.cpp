// zo_CUniformQuantile.cpp - the formula function giving the uniform quantile.
#include "zo_CUniformQuantile.h"

zo_CUniformQuantile::zo_CUniformQuantile() : zo_CUniformDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CUniformQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
