// zo_CFRandom.cpp - the formula function giving the F random draw.
#include "zo_CFRandom.h"

zo_CFRandom::zo_CFRandom() : zo_CFDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CFRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
