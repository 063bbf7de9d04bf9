// zo_CNormalDistnFunc.cpp - base of the four formula functions of the normal distribution.
#include "zo_CNormalDistnFunc.h"

zo_CNormalDistnFunc::zo_CNormalDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kNormal, iKind) {}

zo_CAttributeValue zo_CNormalDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                       const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kNormal, iKind, iArguments, iCount);
}
