// zo_CChiSquareRandom.cpp - the formula function giving the chi-square random draw.
#include "zo_CChiSquareRandom.h"

zo_CChiSquareRandom::zo_CChiSquareRandom() : zo_CChiSquareDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CChiSquareRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
