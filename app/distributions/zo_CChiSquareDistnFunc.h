// zo_CChiSquareDistnFunc.h - base of the four formula functions of the chi-square distribution.
#pragma once

#include "zo_CDistnFunc.h"

/// The chi-square family of the distribution functions: its four functions evaluate through it.
class zo_CChiSquareDistnFunc : public zo_CDistnFunc {
protected:
    explicit zo_CChiSquareDistnFunc(zo_EDistnKind iKind);

    /// The family's function of the kind, for the arguments.
    [[nodiscard]] static zo_CAttributeValue
    EvaluateFamily(zo_EDistnKind iKind, const zo_CAttributeValue* iArguments, int32_t iCount);
};
