// zo_CUniformLatticeRandom.cpp - the formula function giving the uniform lattice random draw.
#include "zo_CUniformLatticeRandom.h"

zo_CUniformLatticeRandom::zo_CUniformLatticeRandom() : zo_CUniformLatticeDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CUniformLatticeRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
