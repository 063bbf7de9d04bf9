// zo_CTDensity.cpp - the formula function giving the Student's t density.
#include "zo_CTDensity.h"

zo_CTDensity::zo_CTDensity() : zo_CTDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CTDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
