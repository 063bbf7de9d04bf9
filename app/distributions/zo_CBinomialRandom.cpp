// zo_CBinomialRandom.cpp - the formula function giving the binomial random draw.
#include "zo_CBinomialRandom.h"

zo_CBinomialRandom::zo_CBinomialRandom() : zo_CBinomialDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CBinomialRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
