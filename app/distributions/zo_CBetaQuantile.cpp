// zo_CBetaQuantile.cpp - the formula function giving the beta quantile.
#include "zo_CBetaQuantile.h"

zo_CBetaQuantile::zo_CBetaQuantile() : zo_CBetaDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CBetaQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
