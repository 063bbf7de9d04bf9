// zo_CHyperGeomDistnFunc.cpp - base of the four formula functions of the hypergeometric distribution.
#include "zo_CHyperGeomDistnFunc.h"

zo_CHyperGeomDistnFunc::zo_CHyperGeomDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kHyperGeom, iKind) {}

zo_CAttributeValue zo_CHyperGeomDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                          const zo_CAttributeValue* iArguments,
                                                          int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kHyperGeom, iKind, iArguments, iCount);
}
