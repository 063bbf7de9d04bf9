// zo_CPoissonQuantile.cpp - the formula function giving the Poisson quantile.
#include "zo_CPoissonQuantile.h"

zo_CPoissonQuantile::zo_CPoissonQuantile() : zo_CPoissonDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CPoissonQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
