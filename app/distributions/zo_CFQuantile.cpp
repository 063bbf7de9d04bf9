// zo_CFQuantile.cpp - the formula function giving the F quantile.
#include "zo_CFQuantile.h"

zo_CFQuantile::zo_CFQuantile() : zo_CFDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CFQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
