// zo_CBinomialDistnFunc.cpp - base of the four formula functions of the binomial distribution.
#include "zo_CBinomialDistnFunc.h"

zo_CBinomialDistnFunc::zo_CBinomialDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kBinomial, iKind) {}

zo_CAttributeValue zo_CBinomialDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                         const zo_CAttributeValue* iArguments,
                                                         int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kBinomial, iKind, iArguments, iCount);
}
