// zo_CHyperGeomRandom.cpp - the formula function giving the hypergeometric random draw.
#include "zo_CHyperGeomRandom.h"

zo_CHyperGeomRandom::zo_CHyperGeomRandom() : zo_CHyperGeomDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CHyperGeomRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
