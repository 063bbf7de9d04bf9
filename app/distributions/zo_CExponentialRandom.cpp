// zo_CExponentialRandom.cpp - the formula function giving the exponential random draw.
#include "zo_CExponentialRandom.h"

zo_CExponentialRandom::zo_CExponentialRandom() : zo_CExponentialDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CExponentialRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
