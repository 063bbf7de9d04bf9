// zo_CExponentialCumulative.cpp - the formula function giving the exponential cumulative probability.
#include "zo_CExponentialCumulative.h"

zo_CExponentialCumulative::zo_CExponentialCumulative()
    : zo_CExponentialDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CExponentialCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
