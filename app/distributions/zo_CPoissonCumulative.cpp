// zo_CPoissonCumulative.cpp - the formula function giving the Poisson cumulative probability.
#include "zo_CPoissonCumulative.h"

zo_CPoissonCumulative::zo_CPoissonCumulative() : zo_CPoissonDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CPoissonCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
