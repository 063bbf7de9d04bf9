// zo_CGammaCumulative.cpp - the formula function giving the gamma cumulative probability.
#include "zo_CGammaCumulative.h"

zo_CGammaCumulative::zo_CGammaCumulative() : zo_CGammaDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CGammaCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
