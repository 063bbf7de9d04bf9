// zo_CChiSquareDistnFunc.cpp - base of the four formula functions of the chi-square distribution.
#include "zo_CChiSquareDistnFunc.h"

zo_CChiSquareDistnFunc::zo_CChiSquareDistnFunc(zo_EDistnKind iKind)
    : zo_CDistnFunc(zo_EDistnFamily::kChiSquare, iKind) {}

zo_CAttributeValue zo_CChiSquareDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                          const zo_CAttributeValue* iArguments,
                                                          int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kChiSquare, iKind, iArguments, iCount);
}
