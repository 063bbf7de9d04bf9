// zo_CBinomialCumulative.cpp - the formula function giving the binomial cumulative probability.
#include "zo_CBinomialCumulative.h"

zo_CBinomialCumulative::zo_CBinomialCumulative() : zo_CBinomialDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CBinomialCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
