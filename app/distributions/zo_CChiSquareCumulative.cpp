// zo_CChiSquareCumulative.cpp - the formula function giving the chi-square cumulative probability.
#include "zo_CChiSquareCumulative.h"

zo_CChiSquareCumulative::zo_CChiSquareCumulative() : zo_CChiSquareDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CChiSquareCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
