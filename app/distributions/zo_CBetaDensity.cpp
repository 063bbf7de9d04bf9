// zo_CBetaDensity.cpp - the formula function giving the beta density.
#include "zo_CBetaDensity.h"

zo_CBetaDensity::zo_CBetaDensity() : zo_CBetaDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CBetaDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
