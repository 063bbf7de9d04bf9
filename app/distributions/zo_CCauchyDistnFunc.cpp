// zo_CCauchyDistnFunc.cpp - base of the four formula functions of the Cauchy distribution.
#include "zo_CCauchyDistnFunc.h"

zo_CCauchyDistnFunc::zo_CCauchyDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kCauchy, iKind) {}

zo_CAttributeValue zo_CCauchyDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                       const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kCauchy, iKind, iArguments, iCount);
}
