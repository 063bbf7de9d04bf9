// zo_CTQuantile.cpp - the formula function giving the Student's t quantile.
#include "zo_CTQuantile.h"

zo_CTQuantile::zo_CTQuantile() : zo_CTDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CTQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
