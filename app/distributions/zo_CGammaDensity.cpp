// zo_CGammaDensity.cpp - the formula function giving the gamma density.
#include "zo_CGammaDensity.h"

zo_CGammaDensity::zo_CGammaDensity() : zo_CGammaDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CGammaDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
