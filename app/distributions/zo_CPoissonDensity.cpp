// zo_CPoissonDensity.cpp - the formula function giving the Poisson probability.
#include "zo_CPoissonDensity.h"

zo_CPoissonDensity::zo_CPoissonDensity() : zo_CPoissonDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CPoissonDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
