// zo_CUniformLatticeDistnFunc.h - base of the four formula functions of the uniform lattice distribution.
#pragma once

#include "zo_CDistnFunc.h"

/// The uniform lattice family of the distribution functions: its four functions evaluate through it.
class zo_CUniformLatticeDistnFunc : public zo_CDistnFunc {
protected:
    explicit zo_CUniformLatticeDistnFunc(zo_EDistnKind iKind);

    /// The family's function of the kind, for the arguments.
    [[nodiscard]] static zo_CAttributeValue
    EvaluateFamily(zo_EDistnKind iKind, const zo_CAttributeValue* iArguments, int32_t iCount);
};
