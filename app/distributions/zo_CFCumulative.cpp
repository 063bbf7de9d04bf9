// zo_CFCumulative.cpp - the formula function giving the F cumulative probability.
#include "zo_CFCumulative.h"

zo_CFCumulative::zo_CFCumulative() : zo_CFDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CFCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
