// zo_CUniformCumulative.cpp - the formula function giving the uniform cumulative probability.
#include "zo_CUniformCumulative.h"

zo_CUniformCumulative::zo_CUniformCumulative() : zo_CUniformDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CUniformCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
