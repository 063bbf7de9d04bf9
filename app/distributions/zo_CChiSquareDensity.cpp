// zo_CChiSquareDensity.cpp - the formula function giving the chi-square density.
#include "zo_CChiSquareDensity.h"

zo_CChiSquareDensity::zo_CChiSquareDensity() : zo_CChiSquareDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CChiSquareDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
