// zo_CGeometricCumulative.cpp - the formula function giving the geometric cumulative probability.
#include "zo_CGeometricCumulative.h"

zo_CGeometricCumulative::zo_CGeometricCumulative() : zo_CGeometricDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CGeometricCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
