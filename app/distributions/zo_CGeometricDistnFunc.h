// zo_CGeometricDistnFunc.h - base of the four formula functions of the geometric distribution.
#pragma once

#include "zo_CDistnFunc.h"

/// The geometric family of the distribution functions: its four functions evaluate through it.
class zo_CGeometricDistnFunc : public zo_CDistnFunc {
protected:
    explicit zo_CGeometricDistnFunc(zo_EDistnKind iKind);

    /// The family's function of the kind, for the arguments.
    [[nodiscard]] static zo_CAttributeValue
    EvaluateFamily(zo_EDistnKind iKind, const zo_CAttributeValue* iArguments, int32_t iCount);
};
