// zo_CChiSquareQuantile.cpp - the formula function giving the chi-square quantile.
#include "zo_CChiSquareQuantile.h"

zo_CChiSquareQuantile::zo_CChiSquareQuantile() : zo_CChiSquareDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CChiSquareQuantile::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
