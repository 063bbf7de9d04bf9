// zo_CBetaDistnFunc.cpp - base of the four formula functions of the beta distribution.
#include "zo_CBetaDistnFunc.h"

zo_CBetaDistnFunc::zo_CBetaDistnFunc(zo_EDistnKind iKind) : zo_CDistnFunc(zo_EDistnFamily::kBeta, iKind) {}

zo_CAttributeValue zo_CBetaDistnFunc::EvaluateFamily(zo_EDistnKind iKind,
                                                     const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFunction(zo_EDistnFamily::kBeta, iKind, iArguments, iCount);
}
