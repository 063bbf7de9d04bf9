// zo_CHyperGeomCumulative.cpp - the formula function giving the hypergeometric cumulative probability.
#include "zo_CHyperGeomCumulative.h"

zo_CHyperGeomCumulative::zo_CHyperGeomCumulative() : zo_CHyperGeomDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CHyperGeomCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
