// zo_CTDistnFunc.cpp - base of the four formula functions of the Student's t distribution.
#include "zo_CTDistnFunc.h"

zo_CTDistnFunc::zo_CTDistnFunc(zo_EDistnKind iKind) : zo_CDistnFunc(zo_EDistnFamily::kT, iKind) {}

zo_CAttributeValue zo_CTDistnFunc::EvaluateFamily(zo_EDistnKind iKind, const zo_CAttributeValue* iArguments,
                                                  int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kT, iKind, iArguments, iCount);
}
