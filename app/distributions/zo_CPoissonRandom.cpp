// zo_CPoissonRandom.cpp - the formula function giving the Poisson random draw.
#include "zo_CPoissonRandom.h"

zo_CPoissonRandom::zo_CPoissonRandom() : zo_CPoissonDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CPoissonRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
