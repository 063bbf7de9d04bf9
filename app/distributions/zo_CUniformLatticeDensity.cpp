// zo_CUniformLatticeDensity.cpp - the formula function giving the uniform lattice probability.
#include "zo_CUniformLatticeDensity.h"

zo_CUniformLatticeDensity::zo_CUniformLatticeDensity()
    : zo_CUniformLatticeDistnFunc(zo_EDistnKind::kDensity) {}

zo_CAttributeValue zo_CUniformLatticeDensity::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kDensity, iArguments, iCount);
}
