// zo_CBinomialDensity.cpp - the formula function giving the binomial probability.
#include "zo_CBinomialDensity.h"

zo_CBinomialDensity::zo_CBinomialDensity() : zo_CBinomialDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CBinomialDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
