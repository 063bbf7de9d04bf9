// zo_CBetaRandom.cpp - the formula function giving the beta random draw.
#include "zo_CBetaRandom.h"

zo_CBetaRandom::zo_CBetaRandom() : zo_CBetaDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CBetaRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
