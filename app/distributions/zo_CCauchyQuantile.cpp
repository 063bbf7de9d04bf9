// zo_CCauchyQuantile.cpp - the formula function giving the Cauchy quantile.
#include "zo_CCauchyQuantile.h"

zo_CCauchyQuantile::zo_CCauchyQuantile() : zo_CCauchyDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CCauchyQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
