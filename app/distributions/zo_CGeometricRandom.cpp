// zo_CGeometricRandom.cpp - the formula function giving the geometric random draw.
#include "zo_CGeometricRandom.h"

zo_CGeometricRandom::zo_CGeometricRandom() : zo_CGeometricDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CGeometricRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
