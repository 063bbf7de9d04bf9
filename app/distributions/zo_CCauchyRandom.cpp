// zo_CCauchyRandom.cpp - the formula function giving the Cauchy random draw.
#include "zo_CCauchyRandom.h"

zo_CCauchyRandom::zo_CCauchyRandom() : zo_CCauchyDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CCauchyRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
