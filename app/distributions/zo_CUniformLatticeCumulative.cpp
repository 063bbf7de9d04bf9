// zo_CUniformLatticeCumulative.cpp - the formula function giving the uniform lattice cumulative probability.
#include "zo_CUniformLatticeCumulative.h"

zo_CUniformLatticeCumulative::zo_CUniformLatticeCumulative()
    : zo_CUniformLatticeDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CUniformLatticeCumulative::Evaluate(const zo_CAttributeValue* iArguments,
                                                          int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
