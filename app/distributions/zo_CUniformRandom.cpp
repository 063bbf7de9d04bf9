// zo_CUniformRandom.cpp - the formula function giving the uniform random draw.
#include "zo_CUniformRandom.h"

zo_CUniformRandom::zo_CUniformRandom() : zo_CUniformDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CUniformRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
