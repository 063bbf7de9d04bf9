// zo_CBetaCumulative.cpp - the formula function giving the beta cumulative probability.
#include "zo_CBetaCumulative.h"

zo_CBetaCumulative::zo_CBetaCumulative() : zo_CBetaDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CBetaCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
