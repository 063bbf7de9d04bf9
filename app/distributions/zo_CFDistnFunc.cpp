// zo_CFDistnFunc.cpp - base of the four formula functions of the F distribution.
#include "zo_CFDistnFunc.h"

zo_CFDistnFunc::zo_CFDistnFunc(zo_EDistnKind iKind) : zo_CDistnFunc(zo_EDistnFamily::kF, iKind) {}

zo_CAttributeValue zo_CFDistnFunc::EvaluateFamily(zo_EDistnKind iKind, const zo_CAttributeValue* iArguments,
                                                  int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kF, iKind, iArguments, iCount);
}
