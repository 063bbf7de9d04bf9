// zo_CGammaRandom.cpp - the formula function giving the gamma random draw.
#include "zo_CGammaRandom.h"

zo_CGammaRandom::zo_CGammaRandom() : zo_CGammaDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CGammaRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
