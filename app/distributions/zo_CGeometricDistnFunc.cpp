// zo_CGeometricDistnFunc.cpp - base of the four formula functions of the geometric distribution.
#include "zo_CGeometricDistnFunc.h"

zo_CGeometricDistnFunc::zo_CGeometricDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kGeometric, iKind) {}

zo_CAttributeValue zo_CGeometricDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                          const zo_CAttributeValue* iArguments,
                                                          int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kGeometric, iKind, iArguments, iCount);
}
