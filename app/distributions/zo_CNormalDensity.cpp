// zo_CNormalDensity.cpp - the formula function giving the normal density.
#include "zo_CNormalDensity.h"

zo_CNormalDensity::zo_CNormalDensity() : zo_CNormalDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CNormalDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
