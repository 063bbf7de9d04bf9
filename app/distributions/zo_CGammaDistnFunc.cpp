// zo_CGammaDistnFunc.cpp - base of the four formula functions of the gamma distribution.
#include "zo_CGammaDistnFunc.h"

zo_CGammaDistnFunc::zo_CGammaDistnFunc(zo_EDistnKind iKind) : zo_CDistnFunc(zo_EDistnFamily::kGamma, iKind) {}

zo_CAttributeValue zo_CGammaDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                      const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kGamma, iKind, iArguments, iCount);
}
