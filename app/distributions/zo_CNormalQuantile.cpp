// zo_CNormalQuantile.cpp - the formula function giving the normal quantile.
#include "zo_CNormalQuantile.h"

zo_CNormalQuantile::zo_CNormalQuantile() : zo_CNormalDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CNormalQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
