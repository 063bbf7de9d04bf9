// zo_CExponentialDistnFunc.cpp - base of the four formula functions of the exponential distribution.
#include "zo_CExponentialDistnFunc.h"

zo_CExponentialDistnFunc::zo_CExponentialDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kExponential, iKind) {}

zo_CAttributeValue zo_CExponentialDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                            const zo_CAttributeValue* iArguments,
                                                            int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kExponential, iKind, iArguments, iCount);
}
