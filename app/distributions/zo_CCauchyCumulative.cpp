// zo_CCauchyCumulative.cpp - the formula function giving the Cauchy cumulative probability.
#include "zo_CCauchyCumulative.h"

zo_CCauchyCumulative::zo_CCauchyCumulative() : zo_CCauchyDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CCauchyCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
