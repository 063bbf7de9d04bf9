// zo_CNormalCumulative.cpp - the formula function giving the normal cumulative probability.
#include "zo_CNormalCumulative.h"

zo_CNormalCumulative::zo_CNormalCumulative() : zo_CNormalDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CNormalCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
