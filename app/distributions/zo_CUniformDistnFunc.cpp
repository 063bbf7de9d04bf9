// zo_CUniformDistnFunc.cpp - base of the four formula functions of the uniform distribution.
#include "zo_CUniformDistnFunc.h"

zo_CUniformDistnFunc::zo_CUniformDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kUniform, iKind) {}

zo_CAttributeValue zo_CUniformDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                        const zo_CAttributeValue* iArguments,
                                                        int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kUniform, iKind, iArguments, iCount);
}
