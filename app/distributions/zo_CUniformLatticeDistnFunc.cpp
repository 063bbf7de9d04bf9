// zo_CUniformLatticeDistnFunc.cpp - base of the four formula functions of the uniform lattice distribution.
#include "zo_CUniformLatticeDistnFunc.h"

zo_CUniformLatticeDistnFunc::zo_CUniformLatticeDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kUniformLattice, iKind) {}

zo_CAttributeValue zo_CUniformLatticeDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                               const zo_CAttributeValue* iArguments,
                                                               int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kUniformLattice, iKind, iArguments, iCount);
}
