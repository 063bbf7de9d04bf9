// zo_CNormalRandom.cpp - the formula function giving the normal random draw.
#include "zo_CNormalRandom.h"

zo_CNormalRandom::zo_CNormalRandom() : zo_CNormalDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CNormalRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
