// zo_CBinomialQuantile.cpp - the formula function giving the binomial quantile.
#include "zo_CBinomialQuantile.h"

zo_CBinomialQuantile::zo_CBinomialQuantile() : zo_CBinomialDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CBinomialQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
