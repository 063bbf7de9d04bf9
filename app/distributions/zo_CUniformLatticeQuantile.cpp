// zo_CUniformLatticeQuantile.cpp - the formula function giving the uniform lattice quantile.
#include "zo_CUniformLatticeQuantile.h"

zo_CUniformLatticeQuantile::zo_CUniformLatticeQuantile()
    : zo_CUniformLatticeDistnFunc(zo_EDistnKind::kQuantile) {}

zo_CAttributeValue zo_CUniformLatticeQuantile::Evaluate(const zo_CAttributeValue* iArguments,
                                                        int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kQuantile, iArguments, iCount);
}
