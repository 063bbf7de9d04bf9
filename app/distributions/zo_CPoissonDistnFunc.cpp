// zo_CPoissonDistnFunc.cpp - base of the four formula functions of the Poisson distribution.
#include "zo_CPoissonDistnFunc.h"

zo_CPoissonDistnFunc::zo_CPoissonDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kPoisson, iKind) {}

zo_CAttributeValue zo_CPoissonDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                        const zo_CAttributeValue* iArguments,
                                                        int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kPoisson, iKind, iArguments, iCount);
}
